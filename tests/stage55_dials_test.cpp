// Stage 55, the games parlour of five dice under glass lids: the chalkboard's last throw set from
// entry to the next screen, a die going round its six faces, the lids that always let a tap
// through to their die, a die turned past the throw before the watcher sees it, and the room
// starting afresh after a detour through the options panel.
#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

const std::vector<std::string> kDice = {"zumi1", "zumi2", "zumi3", "zumi4", "zumi5"};
// The chalkboard's tallies for dice 1 to 5.
const int kThrow[5] = {5, 2, 2, 2, 4};

struct GamesParlour : test::GameFixture {
    void enter() { enterStage(55); }
    void setThrow() {
        for (int i = 0; i < 5; ++i) tapTimes(kDice[i], kThrow[i] - 1);
    }
    // A tap where a finger would find the object `name`, and what it landed on.
    std::string tapOver(const std::string& name) {
        auto o = d->get(name);
        auto r = d->tapAt(o["x"].asNumber(), o["y"].asNumber());
        return r["target"].isString() ? r["target"].asString() : "";
    }
    void expectFresh(const std::string& why) {
        for (auto& die : kDice) {
            EXPECT_EQ(frame(die), 1) << die << ' ' << why;
            EXPECT_TRUE(d->get(die)["pointer"].asBool()) << die << ' ' << why;
        }
        EXPECT_FALSE(visible("itCH60_1")) << why;
        EXPECT_FALSE(visible("asiCH60_1")) << why;
        EXPECT_EQ(frame("table"), 1) << why;
        EXPECT_EQ(frame("pesaCH60_1"), 1) << why;
    }
};

TEST_F(GamesParlour, TheLastThrowOpensTheDrawerAndTheKeyOpensTheDoor) {
    enter();
    expectFresh("entry");
    double watchers = d->watchers()["tick"].asNumber();
    // Before the dice are set the door stays shut.
    d->tap("uksCH60");
    EXPECT_EQ(frame("levelCH60"), 1);
    soundNames();

    setThrow();
    EXPECT_EQ(soundNames(), Sounds(10, "puzzleVahetus"));
    // muiga sees the throw on the next tick, not before.
    EXPECT_FALSE(visible("itCH60_1"));
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_TRUE(visible("itCH60_1"));
    EXPECT_EQ(frame("table"), 2);
    EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers - 1);

    // The solved dice are locked, pointer and children, and a tap over one changes nothing.
    for (auto& die : kDice) {
        EXPECT_FALSE(d->get(die)["pointer"].asBool()) << die;
        EXPECT_FALSE(d->get(die)["children"].asBool()) << die;
        EXPECT_NE(tapOver(die), die) << die;
    }
    for (int i = 0; i < 5; ++i) EXPECT_EQ(frame(kDice[i]), kThrow[i]) << kDice[i];
    EXPECT_TRUE(soundNames().empty());

    d->tap("itCH60_1");
    d->tap("asiCH60_1");
    d->tap("uksCH60");
    EXPECT_EQ(frame("levelCH60"), 2);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH60");
    EXPECT_GT(tickUntilScreen("lefkalv56", 100), 0);
}

TEST_F(GamesParlour, ADieGoesRoundItsSixFacesThroughItsGlassLid) {
    enter();
    for (int i = 1; i <= 5; ++i) {
        std::string lid = "er" + std::to_string(i), die = kDice[i - 1];
        EXPECT_FALSE(d->get(lid)["pointer"].asBool()) << lid;
        EXPECT_FALSE(d->get(lid)["children"].asBool()) << lid;
        // The lid covers the die, yet every tap over it lands on the die and turns it.
        for (int expected : {2, 3, 4, 5, 6, 1, 2}) {
            EXPECT_EQ(tapOver(lid), die) << lid;
            EXPECT_EQ(frame(die), expected) << die;
        }
        EXPECT_EQ(soundNames(), Sounds(7, "puzzleVahetus")) << die;
    }
}

TEST_F(GamesParlour, ADieTurnedPastTheThrowBeforeTheNextTickOpensNothing) {
    // The dice still take taps until the tick that sees the throw: a die turned on at once
    // leaves the drawer shut however long the room waits, and turned back round it opens it.
    for (int k = 0; k < 5; ++k) {
        host.reset();
        enter();
        setThrow();
        d->tap(kDice[k]);
        d->tick(30);
        EXPECT_FALSE(visible("itCH60_1")) << kDice[k];
        EXPECT_EQ(frame("table"), 1) << kDice[k];
        EXPECT_TRUE(d->get(kDice[k])["pointer"].asBool()) << kDice[k];
        tapTimes(kDice[k], 5);
        EXPECT_EQ(frame(kDice[k]), kThrow[k]) << kDice[k];
        d->tick();
        EXPECT_TRUE(visible("itCH60_1")) << kDice[k];
    }
}

TEST_F(GamesParlour, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    struct Case {
        bool solved;
        const char* way;
    };
    for (const Case& c : {Case{false, "valikud.goTo"}, Case{true, "valikud.levInside"},
                          Case{true, "valikud.goTo"}}) {
        host.reset();
        enter();
        double watchers = d->watchers()["tick"].asNumber();
        if (c.solved) {
            setThrow();
            d->tick();
            d->tap("itCH60_1");
            d->tap("asiCH60_1");
        } else {
            tapTimes("zumi1", 2);
            tapTimes("zumi4", 3);
        }
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << c.way;
        EXPECT_EQ(d->watchers()["press"].asNumber(), 0) << c.way;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            d->tap("nextButton");  // stage 55 is on the select's fourth page
            d->tap("nextButton");
            d->tap("nextButton");
            d->tap("levels.lv55");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv55")) << c.way;
        expectFresh(c.way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers) << c.way;
        // One handler a die and one watcher: each tap turns once and sounds once.
        soundNames();
        setThrow();
        d->tick();
        Sounds expected(10, "puzzleVahetus");
        expected.push_back("poss");
        EXPECT_EQ(soundNames(), expected) << c.way;
        EXPECT_TRUE(visible("itCH60_1")) << c.way;
    }
}

TEST_F(GamesParlour, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    game::GameRoot& root = driver::gameOf(*host).root();
    for (const char* name : {"uksCH60", "zumi1", "zumi2", "zumi3", "zumi4", "zumi5", "itCH60_1"}) {
        auto o = root.screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(L::kPlayArea).h, box.h) << name;
    }
}

}  // namespace
}  // namespace kh
