// Stage 30, the clockmaker's workshop: the work order's twelve hours played from entry to the
// next screen (clock I already right at one o'clock and never touched), a clock going round its
// twelve hours, a near miss that opens nothing, the taps the solved clocks ignore, and the room
// starting afresh after a detour through the options panel.
#include <algorithm>
#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/30_twelve_dials/twelve_dials.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
using stages::twelve_dials::kOrderedHours;

std::vector<std::string> clocks() {
    std::vector<std::string> out;
    for (int k = 1; k <= 12; ++k) out.push_back("pl" + std::to_string(k));
    return out;
}

struct Workshop : test::GameFixture {
    void enter() { enterStage(30); }
    // Every clock from one o'clock to the hour the work order gives it, the fewest taps each:
    // 66 taps, none on pl9, which is to show one o'clock.
    void setTheOrder() {
        for (int k = 0; k < 12; ++k) tapTimes(clocks()[k], kOrderedHours[k] - 1);
    }
};

TEST_F(Workshop, TheWorkOrdersHoursOpenTheDrawerAndTheKeyOpensTheDoor) {
    enter();
    for (auto& c : clocks()) EXPECT_EQ(frame(c), 1) << c;
    EXPECT_FALSE(visible("itCH18_1"));
    double watchers = d->watchers()["tick"].asNumber();

    setTheOrder();
    EXPECT_EQ(soundNames(), Sounds(66, "puzzleVahetus"));
    const int expected[12] = {10, 6, 5, 12, 7, 3, 9, 8, 1, 11, 2, 4};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(frame(clocks()[k]), expected[k]) << clocks()[k];
    // The watcher sees the set on the next tick, not before.
    EXPECT_FALSE(visible("itCH18_1"));
    EXPECT_EQ(frame("rack"), 1);
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_TRUE(visible("itCH18_1"));
    EXPECT_EQ(frame("rack"), 2);
    EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers - 1);  // joxxCH17 detached itself

    // Solved clocks take no more presses, neither themselves nor through anything they hold.
    for (auto& c : clocks()) {
        EXPECT_FALSE(d->get(c)["pointer"].asBool()) << c;
        EXPECT_FALSE(d->get(c)["children"].asBool()) << c;
        EXPECT_FALSE(d->execute("tap " + c)->ok) << c;
    }
    d->tapAt(d->get("pl4")["x"].asNumber(), d->get("pl4")["y"].asNumber());
    EXPECT_EQ(frame("pl4"), 12);
    d->tick(5);
    EXPECT_TRUE(soundNames().empty());

    d->tap("itCH18_1");
    d->tap("asiCH18_1");
    d->tap("uksCH18");
    EXPECT_EQ(frame("levelCH18"), 2);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH18");
    EXPECT_EQ(tickUntilScreen("lefkalv31", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 32);
}

TEST_F(Workshop, AClockGoesRoundItsTwelveHoursAndBackToOne) {
    enter();
    for (auto& c : clocks()) {
        for (int expected : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2}) {
            d->tap(c);
            EXPECT_EQ(frame(c), expected) << c;
        }
        EXPECT_EQ(soundNames(), Sounds(13, "puzzleVahetus")) << c;
        EXPECT_FALSE(d->get(c)["playing"].asBool()) << c;
    }
}

TEST_F(Workshop, OnlyTheWholeSetOpensTheDrawer) {
    // Eleven clocks right and one an hour out, for each clock in turn (pl9 the one taken off
    // one o'clock): nothing opens however long the room waits; putting it right opens it.
    for (int wrong = 0; wrong < 12; ++wrong) {
        host.reset();
        enter();
        setTheOrder();
        const std::string c = clocks()[wrong];
        d->tap(c);
        d->tick(30);
        EXPECT_FALSE(visible("itCH18_1")) << c;
        EXPECT_EQ(frame("rack"), 1) << c;
        tapTimes(c, 11);  // round the dial to the ordered hour again
        d->tick();
        EXPECT_TRUE(visible("itCH18_1")) << c;
    }
    // pl9 taken once round the whole dial is back on one o'clock and counts as right.
    host.reset();
    enter();
    tapTimes("pl9", 12);
    EXPECT_EQ(frame("pl9"), 1);
    setTheOrder();
    d->tick();
    EXPECT_TRUE(visible("itCH18_1"));
}

TEST_F(Workshop, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    // Left half set, and left solved with the key still in the drawer.
    for (bool solved : {false, true}) {
        host.reset();
        enter();
        double watchers = d->watchers()["tick"].asNumber();
        if (solved) {
            setTheOrder();
            d->tick();
        } else {
            tapTimes("pl1", 4);
            tapTimes("pl7", 2);
        }
        d->tap("optionsBut");
        d->tap(solved ? "valikud.levInside" : "valikud.goTo");
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << solved;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            d->tap("nextButton");
            d->tap("levels.lv30");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv30"));
        for (auto& c : clocks()) {
            EXPECT_EQ(frame(c), 1) << c;
            EXPECT_TRUE(d->get(c)["pointer"].asBool()) << c;
            EXPECT_TRUE(d->get(c)["children"].asBool()) << c;
        }
        EXPECT_FALSE(visible("itCH18_1")) << solved;
        EXPECT_FALSE(visible("asiCH18_1")) << solved;
        EXPECT_EQ(frame("rack"), 1) << solved;
        EXPECT_EQ(frame("pesaCH18_1"), 1) << solved;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers) << solved;
        // One watcher of this visit: solving again opens the drawer once, with one sound.
        soundNames();
        setTheOrder();
        d->tick();
        Sounds heard = soundNames();
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "poss"), 1) << solved;
        EXPECT_TRUE(visible("itCH18_1")) << solved;
    }
}

TEST_F(Workshop, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    game::GameRoot& root = driver::gameOf(*host).root();
    std::vector<std::string> targets = clocks();
    targets.push_back("uksCH18");
    targets.push_back("itCH18_1");
    for (auto& name : targets) {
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
