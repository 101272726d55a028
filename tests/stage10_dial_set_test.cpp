// Stage 10, the chest of dice dials: the combination from the still life played from entry to
// the next screen, the dial that wraps from five pips to one, the taps the solved dials ignore,
// and the room starting afresh after a detour through the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

const std::vector<std::string> kDials = {"uhu1", "uhu2", "uhu3", "uhu4"};

struct DialSet : test::GameFixture {
    void enter() { enterStage(10); }
    // The fewest taps from frame 1 to the still life's 3, 2, 4 and 5 flowers.
    void setCombination() {
        tapTimes("uhu1", 2);
        tapTimes("uhu2", 1);
        tapTimes("uhu3", 3);
        tapTimes("uhu4", 4);
    }
};

TEST_F(DialSet, TheStillLifesCombinationOpensTheDrawerAndTheKeyOpensTheDoor) {
    enter();
    for (auto& dial : kDials) EXPECT_EQ(frame(dial), 1) << dial;
    EXPECT_FALSE(visible("itCH22_1"));
    double watchers = d->watchers()["tick"].asNumber();

    setCombination();
    EXPECT_EQ(soundNames(), Sounds(10, "puzzleVahetus"));
    EXPECT_EQ(frame("uhu1"), 3);
    EXPECT_EQ(frame("uhu2"), 2);
    EXPECT_EQ(frame("uhu3"), 4);
    EXPECT_EQ(frame("uhu4"), 5);
    // The watcher sees the combination on the next tick, not before.
    EXPECT_FALSE(visible("itCH22_1"));
    EXPECT_EQ(frame("chest"), 1);
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_TRUE(visible("itCH22_1"));
    EXPECT_EQ(frame("chest"), 2);
    EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers - 1);  // joxxCH22 detached itself

    // Solved dials take no more presses: a finger on one lands on the chest beneath.
    for (auto& dial : kDials) {
        EXPECT_FALSE(d->get(dial)["pointer"].asBool()) << dial;
        EXPECT_FALSE(d->execute("tap " + dial)->ok) << dial;
    }
    d->tapAt(d->get("uhu4")["x"].asNumber(), d->get("uhu4")["y"].asNumber());
    EXPECT_EQ(frame("uhu4"), 5);
    EXPECT_TRUE(soundNames().empty());

    d->tap("itCH22_1");
    d->tap("asiCH22_1");
    d->tap("uksCH22");
    EXPECT_EQ(frame("levelCH22"), 2);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH22");
    EXPECT_EQ(tickUntilScreen("lefkalv11", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 12);
}

TEST_F(DialSet, ADialCyclesThroughItsFivePipsAndWrapsToOne) {
    enter();
    // Each dial on its own: frames 2, 3, 4, 5, then back to 1, a click every tap.
    for (auto& dial : kDials) {
        for (int expected : {2, 3, 4, 5, 1, 2}) {
            d->tap(dial);
            EXPECT_EQ(frame(dial), expected) << dial;
        }
        EXPECT_EQ(soundNames(), Sounds(6, "puzzleVahetus")) << dial;
        EXPECT_FALSE(d->get(dial)["playing"].asBool()) << dial;
    }
    // Three dials right and one wrong opens nothing, however long it waits.
    enter();
    tapTimes("uhu1", 2);
    tapTimes("uhu2", 1);
    tapTimes("uhu3", 3);
    tapTimes("uhu4", 5);  // round to 1 again
    d->tick(30);
    EXPECT_FALSE(visible("itCH22_1"));
    EXPECT_EQ(frame("chest"), 1);
    tapTimes("uhu4", 4);
    d->tick();
    EXPECT_TRUE(visible("itCH22_1"));
}

TEST_F(DialSet, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    // Left half set, and left solved with the key still in the drawer.
    for (bool solved : {false, true}) {
        host.reset();
        enter();
        double watchers = d->watchers()["tick"].asNumber();
        if (solved) {
            setCombination();
            d->tick();
        } else {
            tapTimes("uhu1", 2);
            tapTimes("uhu3", 1);
        }
        d->tap("optionsBut");
        d->tap(solved ? "valikud.levInside" : "valikud.goTo");
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << solved;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else
            d->tap("levels.lv10");
        ASSERT_TRUE(d->expectScreen("lefkalv10"));
        for (auto& dial : kDials) {
            EXPECT_EQ(frame(dial), 1) << dial;
            EXPECT_TRUE(d->get(dial)["pointer"].asBool()) << dial;
        }
        EXPECT_FALSE(visible("itCH22_1")) << solved;
        EXPECT_FALSE(visible("asiCH22_1")) << solved;
        EXPECT_EQ(frame("chest"), 1) << solved;
        EXPECT_EQ(frame("pesaCH22_1"), 1) << solved;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers) << solved;
        // One watcher of this visit: solving again opens the drawer once, with one sound.
        soundNames();
        setCombination();
        d->tick();
        EXPECT_EQ(soundNames().back(), "poss");
        EXPECT_TRUE(visible("itCH22_1")) << solved;
    }
}

TEST_F(DialSet, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    game::GameRoot& root = driver::gameOf(*host).root();
    for (const char* name : {"uksCH22", "uhu1", "uhu2", "uhu3", "uhu4", "itCH22_1"}) {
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
