// Stage 28, the ship's cabin of four flag dials: the painting's flags hoisted from entry to the
// next screen, the dial that wraps from the fifth flag to the first, two dials sharing the
// fifth flag, the taps the solved dials ignore, and the room starting afresh after a detour
// through the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

const std::vector<std::string> kDials = {"l1", "l2", "l3", "l4"};
// The flags the painting's ship flies, top to bottom.
const int kFlags[4] = {3, 2, 5, 5};

struct FourDials : test::GameFixture {
    void enter() { enterStage(28); }
    void hoist() {
        for (int i = 0; i < 4; ++i) tapTimes(kDials[i], kFlags[i] - 1);
    }
};

TEST_F(FourDials, ThePaintingsFlagsDropTheHatchAndTheKeyOpensTheDoor) {
    enter();
    for (auto& dial : kDials) EXPECT_EQ(frame(dial), 1) << dial;
    EXPECT_FALSE(visible("itCH20_1"));
    double watchers = d->watchers()["tick"].asNumber();

    hoist();
    EXPECT_EQ(soundNames(), Sounds(11, "puzzleVahetus"));
    // joxxCH20 sees the flags on the next tick, not before.
    EXPECT_FALSE(visible("itCH20_1"));
    EXPECT_EQ(frame("locker"), 1);
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_TRUE(visible("itCH20_1"));
    EXPECT_EQ(frame("locker"), 2);
    EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers - 1);

    for (auto& dial : kDials) {
        EXPECT_FALSE(d->get(dial)["pointer"].asBool()) << dial;
        EXPECT_FALSE(d->execute("tap " + dial)->ok) << dial;
    }
    d->tapAt(d->get("l3")["x"].asNumber(), d->get("l3")["y"].asNumber());
    EXPECT_EQ(frame("l3"), 5);
    EXPECT_TRUE(soundNames().empty());

    d->tap("itCH20_1");
    d->tap("asiCH20_1");
    d->tap("uksCH20");
    EXPECT_EQ(frame("levelCH20"), 2);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH20");
    EXPECT_EQ(tickUntilScreen("lefkalv29", 100), 69);
}

TEST_F(FourDials, ADialCyclesItsFiveFlagsAndWrapsToTheFirst) {
    enter();
    for (auto& dial : kDials) {
        for (int expected : {2, 3, 4, 5, 1, 2}) {
            d->tap(dial);
            EXPECT_EQ(frame(dial), expected) << dial;
        }
        EXPECT_EQ(soundNames(), Sounds(6, "puzzleVahetus")) << dial;
    }
    // The two dials that share the fifth flag: either one left short opens nothing.
    for (const char* shortDial : {"l3", "l4"}) {
        enter();
        hoist();
        d->tap(shortDial);  // round to the first flag
        d->tick(30);
        EXPECT_FALSE(visible("itCH20_1")) << shortDial;
        tapTimes(shortDial, 4);
        d->tick();
        EXPECT_TRUE(visible("itCH20_1")) << shortDial;
    }
}

TEST_F(FourDials, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    for (bool solved : {false, true}) {
        host.reset();
        enter();
        double watchers = d->watchers()["tick"].asNumber();
        if (solved) {
            hoist();
            d->tick();
        } else {
            tapTimes("l2", 3);
            tapTimes("l4", 1);
        }
        d->tap("optionsBut");
        d->tap(solved ? "valikud.levInside" : "valikud.goTo");
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << solved;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else {
            d->tap("nextButton");  // stage 28 is on the select's second page
            d->tap("levels.lv28");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv28"));
        for (auto& dial : kDials) {
            EXPECT_EQ(frame(dial), 1) << dial;
            EXPECT_TRUE(d->get(dial)["pointer"].asBool()) << dial;
        }
        EXPECT_FALSE(visible("itCH20_1")) << solved;
        EXPECT_FALSE(visible("asiCH20_1")) << solved;
        EXPECT_EQ(frame("locker"), 1) << solved;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers) << solved;
        soundNames();
        hoist();
        d->tick();
        EXPECT_EQ(soundNames().back(), "poss");
        EXPECT_TRUE(visible("itCH20_1")) << solved;
    }
}

TEST_F(FourDials, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    game::GameRoot& root = driver::gameOf(*host).root();
    for (const char* name : {"uksCH20", "l1", "l2", "l3", "l4", "itCH20_1"}) {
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
