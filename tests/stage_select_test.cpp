// The stage select: which stages can be entered, the pages, the way back and the offer.
#include "game_test_support.h"

namespace kh {
namespace {

using test::GameFixture;

struct Select : GameFixture {
    // The store is written before boot so that the game starts with this counter. The counter is
    // one above the highest stage that can be entered: 2 opens stage 1 alone, 61 opens all sixty.
    void open(int counter) {
        writeStore("kasAlgusJubaOlnud=1\nlevelsUnlocked=" + std::to_string(counter) + "\n");
        boot();
        d->tick();
        d->tap("levButton");
        ASSERT_TRUE(d->expectScreen("selectScreen"));
    }
    std::string lv(int n) { return "levels.lv" + std::to_string(n); }
};

TEST_F(Select, AFreshInstallOffersOnlyStageOne) {
    open(2);
    EXPECT_EQ(d->get(lv(1))["alpha"].asNumber(), 1);
    for (int n = 2; n <= 60; ++n) {
        EXPECT_EQ(d->get(lv(n))["alpha"].asNumber(), 0.5) << n;
        EXPECT_FALSE(d->get(lv(n))["pointer"].asBool()) << n;
    }
    EXPECT_FALSE(d->execute("tap " + lv(2))->ok);  // dimmed: nothing is pressed
    EXPECT_TRUE(d->expectScreen("selectScreen"));
    d->tap(lv(1));
    EXPECT_TRUE(d->expectScreen("lefkalv1"));
    EXPECT_TRUE(d->get("optionsBut")["visible"].asBool());
}

TEST_F(Select, EveryStageReachedCanBeEnteredWithoutRaisingTheCounter) {
    // Both sides of the first page break (15 and 16), a stage on each later page, and the last
    // stage.
    for (int n : {1, 15, 16, 31, 47, 60}) {
        host.reset();
        open(61);
        // Fifteen stages to a page, and the select opens on page one: stage 15 gives 14 / 15 + 1 =
        // 1 and no tap, 16 gives 2 and one tap, 60 gives 4 and three taps.
        for (int page = 1; page < (n - 1) / 15 + 1; ++page) d->tap("nextButton");
        d->tap(lv(n));
        EXPECT_TRUE(d->expectScreen("lefkalv" + std::to_string(n)));
        EXPECT_EQ(num("numberOfButtons"), 61);
    }
}

TEST_F(Select, PagingForwardAndBackAndPageOneOnEveryEntry) {
    open(61);
    // Each page shifts the strip by 800, so the fourth and last stands at -2400, where the next
    // button goes away.
    struct Step {
        const char* button;
        double x;
        bool prev, next;
    } steps[] = {{"nextButton", -800, true, true},   {"nextButton", -1600, true, true},
                 {"nextButton", -2400, true, false}, {"prevButton", -1600, true, true},
                 {"prevButton", -800, true, true},   {"prevButton", 0, false, true}};
    EXPECT_FALSE(d->get("prevButton")["visible"].asBool());
    for (auto& s : steps) {
        d->tap(s.button);
        EXPECT_EQ(d->get("levels")["x"].asNumber(), s.x) << s.button;
        EXPECT_EQ(d->get("prevButton")["visible"].asBool(), s.prev) << s.x;
        EXPECT_EQ(d->get("nextButton")["visible"].asBool(), s.next) << s.x;
    }
    // The steps above end on page one; without moving off it, the check for x = 0 after coming
    // back would prove nothing.
    d->tap("nextButton");
    d->tap("backsButton");
    EXPECT_TRUE(d->expectScreen("menuScreen"));
    d->tap("levButton");
    EXPECT_EQ(d->get("levels")["x"].asNumber(), 0);
    EXPECT_FALSE(d->get("prevButton")["visible"].asBool());
}

TEST_F(Select, TheOfferOpensTheFirstSiblingGame) {
    open(2);
    // Discards the sounds made on the way here, so the last check sees only what the offer's tap
    // plays.
    soundNames();
    d->tap("goffer");
    auto links = d->links()["links"].asArray();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_NE(links[0].asString().find("/store/apps/details?id="), std::string::npos);
    EXPECT_TRUE(soundNames().empty());
}

}  // namespace
}  // namespace kh
