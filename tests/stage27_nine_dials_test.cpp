// Stage 27, the kitchen of nine picture dials: the sampler's grid set from entry to the next
// screen, the dial that wraps from its last picture to its first and never back to the blank
// tile, the taps the solved dials ignore, and the room starting afresh after a detour through
// the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

// The sampler's pictures as dial frames, row by row: cat, sun, bird; fish, flower, cup; moon,
// tree, house.
const int kTargets[9] = {6, 2, 7, 4, 9, 10, 3, 5, 8};

std::string dial(int k) {
    return "con" + std::to_string(k);
}

struct NineDials : test::GameFixture {
    void enter() { enterStage(27); }
    // From the blank tile, frame f is f - 1 taps away.
    void setGrid() {
        for (int k = 1; k <= 9; ++k) tapTimes(dial(k), kTargets[k - 1] - 1);
    }
};

TEST_F(NineDials, TheSamplersGridOpensTheCupboardAndTheKeyOpensTheDoor) {
    enter();
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(frame(dial(k)), 1) << k;
    EXPECT_FALSE(visible("itCH28_1"));
    double watchers = d->watchers()["tick"].asNumber();

    setGrid();
    EXPECT_EQ(soundNames(), Sounds(45, "puzzleVahetus"));
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(frame(dial(k)), kTargets[k - 1]) << k;
    // ebpona sees the grid on the next tick, not before.
    EXPECT_FALSE(visible("itCH28_1"));
    EXPECT_EQ(frame("dresser"), 1);
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_TRUE(visible("itCH28_1"));
    EXPECT_EQ(frame("dresser"), 2);
    EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers - 1);

    // Solved dials take no more presses; their children stay pressable (they hold none).
    for (int k = 1; k <= 9; ++k) {
        EXPECT_FALSE(d->get(dial(k))["pointer"].asBool()) << k;
        EXPECT_FALSE(d->execute("tap " + dial(k))->ok) << k;
    }
    d->tapAt(d->get("con5")["x"].asNumber(), d->get("con5")["y"].asNumber());
    EXPECT_EQ(frame("con5"), kTargets[4]);
    EXPECT_TRUE(soundNames().empty());

    d->tap("itCH28_1");
    d->tap("asiCH28_1");
    d->tap("uksCH28");
    EXPECT_EQ(frame("levelCH28"), 2);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH28");
    EXPECT_EQ(tickUntilScreen("lefkalv28", 100), 69);
}

TEST_F(NineDials, ADialCyclesTheNinePicturesAndNeverReturnsToTheBlankTile) {
    enter();
    // Round twice: 2 to 10, then 2 again, every tap a click and never frame 1.
    for (int k : {1, 9}) {
        std::vector<int> seen;
        for (int i = 0; i < 18; ++i) {
            d->tap(dial(k));
            seen.push_back(frame(dial(k)));
        }
        std::vector<int> expected;
        for (int round = 0; round < 2; ++round)
            for (int f = 2; f <= 10; ++f) expected.push_back(f);
        EXPECT_EQ(seen, expected) << k;
        EXPECT_EQ(soundNames(), Sounds(18, "puzzleVahetus")) << k;
    }
    // Eight right and one a picture short opens nothing, however long it waits.
    enter();
    setGrid();
    d->tap("con6");  // the cup goes round to the sun
    EXPECT_EQ(frame("con6"), 2);
    d->tick(30);
    EXPECT_FALSE(visible("itCH28_1"));
    EXPECT_EQ(frame("dresser"), 1);
    tapTimes("con6", 8);
    d->tick();
    EXPECT_TRUE(visible("itCH28_1"));
}

TEST_F(NineDials, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    for (bool solved : {false, true}) {
        host.reset();
        enter();
        double watchers = d->watchers()["tick"].asNumber();
        if (solved) {
            setGrid();
            d->tick();
        } else {
            tapTimes("con1", 3);
            tapTimes("con8", 1);
        }
        d->tap("optionsBut");
        d->tap(solved ? "valikud.levInside" : "valikud.goTo");
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << solved;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else {
            d->tap("nextButton");  // stage 27 is on the select's second page
            d->tap("levels.lv27");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv27"));
        for (int k = 1; k <= 9; ++k) {
            EXPECT_EQ(frame(dial(k)), 1) << k;
            EXPECT_TRUE(d->get(dial(k))["pointer"].asBool()) << k;
        }
        EXPECT_FALSE(visible("itCH28_1")) << solved;
        EXPECT_FALSE(visible("asiCH28_1")) << solved;
        EXPECT_EQ(frame("dresser"), 1) << solved;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers) << solved;
        soundNames();
        setGrid();
        d->tick();
        EXPECT_EQ(soundNames().back(), "poss");
        EXPECT_TRUE(visible("itCH28_1")) << solved;
    }
}

TEST_F(NineDials, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    game::GameRoot& root = driver::gameOf(*host).root();
    std::vector<std::string> names = {"uksCH28", "itCH28_1"};
    for (int k = 1; k <= 9; ++k) names.push_back(dial(k));
    for (const std::string& name : names) {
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
