// Stage 32, the counting house: the abacus's bead counts set on the strongbox's dials and played
// from entry to the next screen, the dial that wraps from ten to one, the gold dials that ignore
// taps and keep their tint, and the room starting afresh after a detour through the options
// panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

const std::vector<std::string> kDials = {"mmB1", "mmB2", "mmB3", "mmB4"};
// Four round beads, four square, five triangles and six diamonds.
const std::vector<int> kCounts = {4, 4, 5, 6};

struct CountingHouse : test::GameFixture {
    void enter() { enterStage(32); }
    bool tinted(const std::string& name) { return d->get(name)["tinted"].asBool(); }
    // The fewest taps from frame 1 to the bead counts.
    void setCombination() {
        for (size_t i = 0; i < kDials.size(); ++i) tapTimes(kDials[i], kCounts[i] - 1);
    }
};

TEST_F(CountingHouse, TheBeadCountsTurnTheDialsToGoldAndTheKeyInTheStrongboxOpensTheDoor) {
    enter();
    for (auto& dial : kDials) {
        EXPECT_EQ(frame(dial), 1) << dial;
        EXPECT_FALSE(tinted(dial)) << dial;
    }
    EXPECT_FALSE(visible("itCH40_1"));
    EXPECT_EQ(frame("strongbox"), 1);
    EXPECT_EQ(num("colorTransformCH40"), 0xffcc00);
    double watchers = d->watchers()["tick"].asNumber();

    setCombination();
    EXPECT_EQ(soundNames(), Sounds(15, "puzzleVahetus"));
    for (size_t i = 0; i < kDials.size(); ++i) EXPECT_EQ(frame(kDials[i]), kCounts[i]);
    // The watcher sees the combination on the next tick, not before.
    EXPECT_FALSE(visible("itCH40_1"));
    EXPECT_FALSE(tinted("mmB1"));
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_TRUE(visible("itCH40_1"));
    EXPECT_EQ(frame("strongbox"), 2);
    EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers - 1);  // kass detached itself

    // Gold, locked and staying so: a finger on a dial lands on the strongbox beneath.
    d->tick(60);
    for (auto& dial : kDials) {
        EXPECT_TRUE(tinted(dial)) << dial;
        EXPECT_FALSE(d->get(dial)["pointer"].asBool()) << dial;
        EXPECT_TRUE(d->get(dial)["children"].asBool()) << dial;
        EXPECT_FALSE(d->execute("tap " + dial)->ok) << dial;
        d->tapAt(d->get(dial)["x"].asNumber(), d->get(dial)["y"].asNumber());
    }
    for (size_t i = 0; i < kDials.size(); ++i) EXPECT_EQ(frame(kDials[i]), kCounts[i]);
    EXPECT_TRUE(soundNames().empty());

    d->tap("itCH40_1");
    d->tap("asiCH40_1");
    d->tap("uksCH40");
    EXPECT_EQ(frame("levelCH40"), 2);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    for (auto& dial : kDials) EXPECT_TRUE(tinted(dial)) << dial;
    d->tap("uksCH40");
    EXPECT_EQ(tickUntilScreen("lefkalv33", 100), 69);
}

TEST_F(CountingHouse, ADialCountsUpToTenAndWrapsToOne) {
    enter();
    for (auto& dial : kDials) {
        for (int expected : {2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}) {
            d->tap(dial);
            EXPECT_EQ(frame(dial), expected) << dial;
        }
        EXPECT_EQ(soundNames(), Sounds(11, "puzzleVahetus")) << dial;
    }
    // Each dial one off its count in turn opens nothing, however long it waits; the last dial
    // put right opens the strongbox on the next tick.
    for (size_t wrong = 0; wrong < kDials.size(); ++wrong) {
        enter();
        setCombination();
        d->tap(kDials[wrong]);
        d->tick(30);
        EXPECT_FALSE(visible("itCH40_1")) << wrong;
        EXPECT_FALSE(tinted("mmB1")) << wrong;
        EXPECT_EQ(frame("strongbox"), 1) << wrong;
        tapTimes(kDials[wrong], 9);  // round through ten and back to its count
        EXPECT_EQ(frame(kDials[wrong]), kCounts[wrong]);
        d->tick();
        EXPECT_TRUE(visible("itCH40_1")) << wrong;
        EXPECT_TRUE(tinted(kDials[wrong])) << wrong;
    }
}

TEST_F(CountingHouse, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    // Left half set, and left solved with the key still on the gold.
    for (bool solved : {false, true}) {
        enter();
        double watchers = d->watchers()["tick"].asNumber();
        if (solved) {
            setCombination();
            d->tick();
            ASSERT_TRUE(tinted("mmB1"));
        } else {
            tapTimes("mmB1", 4);
            tapTimes("mmB3", 1);
        }
        d->tap("optionsBut");
        d->tap(solved ? "valikud.levInside" : "valikud.goTo");
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << solved;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else {
            d->tap("nextButton");  // stage 32 is on the select's third page
            d->tap("nextButton");
            d->tap("levels.lv32");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv32"));
        for (auto& dial : kDials) {
            EXPECT_EQ(frame(dial), 1) << dial;
            EXPECT_TRUE(d->get(dial)["pointer"].asBool()) << dial;
            EXPECT_FALSE(tinted(dial)) << dial;
        }
        EXPECT_FALSE(visible("itCH40_1")) << solved;
        EXPECT_FALSE(visible("asiCH40_1")) << solved;
        EXPECT_EQ(frame("strongbox"), 1) << solved;
        EXPECT_EQ(frame("pesaCH40_1"), 1) << solved;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers) << solved;
        // One watcher of this visit: solving again opens the strongbox once, with one sound.
        soundNames();
        setCombination();
        d->tick();
        EXPECT_EQ(soundNames().back(), "poss");
        EXPECT_TRUE(visible("itCH40_1")) << solved;
        d->tick();
        EXPECT_TRUE(soundNames().empty()) << solved;
    }
}

TEST_F(CountingHouse, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    game::GameRoot& root = driver::gameOf(*host).root();
    for (const char* name : {"uksCH40", "mmB1", "mmB2", "mmB3", "mmB4", "itCH40_1"}) {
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
