// Stage 21, the window onto the garden: the hammer breaks the pane, the glove clears the frame and
// the player climbs out into stage 22. The door that never opens, the taps on the window that do
// nothing, the one item selected at a time, and a fresh room after a detour through the options
// panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

struct GardenWindow : test::GameFixture {
    void enter() { enterStage(21, 100); }
    void play(const std::vector<std::string>& taps) {
        for (auto& t : taps) d->tap(t);
    }
};

TEST_F(GardenWindow, HammerThenGloveOpenTheWindowAndTheGardenLeadsToStageTwentyTwo) {
    enter();
    play({"itCH30_1", "itCH30_2"});
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "collectItem"}));
    EXPECT_TRUE(visible("asiCH30_1"));
    EXPECT_TRUE(visible("asiCH30_2"));

    // One item at a time: the hammer selected after the glove leaves only the hammer selected.
    d->tap("asiCH30_1");
    d->tap("asiCH30_2");
    EXPECT_EQ(frame("pesaCH30_1"), 1);
    EXPECT_EQ(frame("pesaCH30_2"), 2);

    d->tap("akenCH30");
    EXPECT_EQ(soundNames(), Sounds{"shatter"});
    EXPECT_EQ(frame("akenCH30"), 2);
    EXPECT_FALSE(visible("asiCH30_2"));
    EXPECT_EQ(frame("pesaCH30_2"), 1);
    EXPECT_TRUE(visible("asiCH30_1"));  // the glove is still held, unselected
    EXPECT_EQ(frame("pesaCH30_1"), 1);

    d->tap("asiCH30_1");
    d->tap("akenCH30");
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_EQ(frame("akenCH30"), 3);
    EXPECT_FALSE(visible("asiCH30_1"));
    EXPECT_EQ(frame("pesaCH30_1"), 1);
    d->tick(30);
    EXPECT_EQ(frame("akenCH30"), 3);  // it stays open
    EXPECT_EQ(d->screenLabel(), "lefkalv21");

    // Out through the window: the door never moved, and the exit plays as through a door.
    d->tap("akenCH30");
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(frame("levelCH30"), 1);
    EXPECT_EQ(root().konteiner->numChildren(), 1u);
    EXPECT_EQ(tickUntilScreen("lefkalv22", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 23);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 23);
    EXPECT_EQ(d->get("mitmesLevel")["text"].asString(), "stage 22");
    for (int i = 0; i < 40 && root().konteiner->numChildren() > 0; ++i) d->tick();
    EXPECT_EQ(root().konteiner->numChildren(), 0u);
}

TEST_F(GardenWindow, TheDoorNeverOpensWhateverIsSelected) {
    // Each case: what is done first, and whether the door answers with its locked rattle (it is
    // silent while the glove, item 1, is selected).
    struct Case {
        const char* what;
        std::vector<std::string> setup;
        bool rattles;
    } cases[] = {
        {"nothing held", {}, true},
        {"both held, none selected", {"itCH30_1", "itCH30_2"}, true},
        {"hammer selected", {"itCH30_2", "asiCH30_2"}, true},
        {"glove selected", {"itCH30_1", "asiCH30_1"}, false},
        {"window open",
         {"itCH30_1", "itCH30_2", "asiCH30_2", "akenCH30", "asiCH30_1", "akenCH30"},
         true},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        play(c.setup);
        soundNames();
        int pane = frame("akenCH30");
        d->tap("uksCH30");
        EXPECT_EQ(soundNames(), c.rattles ? Sounds{"uksKinni"} : Sounds{}) << c.what;
        d->tick(100);
        d->tap("uksCH30");  // once the locked sound is over, the second tap is just the same
        EXPECT_EQ(soundNames(), c.rattles ? Sounds{"uksKinni"} : Sounds{}) << c.what;
        d->tick(100);
        EXPECT_EQ(frame("levelCH30"), 1) << c.what;
        EXPECT_EQ(frame("akenCH30"), pane) << c.what;
        EXPECT_EQ(d->screenLabel(), "lefkalv21") << c.what;
        EXPECT_EQ(root().konteiner->numChildren(), 0u) << c.what;
    }
}

TEST_F(GardenWindow, TheWindowIgnoresTheWrongTaps) {
    // Each case: what is done first, then a tap on the window that must change nothing.
    struct Case {
        const char* what;
        std::vector<std::string> setup;
    } cases[] = {
        {"whole, nothing held", {}},
        {"whole, glove selected", {"itCH30_1", "asiCH30_1"}},
        {"whole, hammer held not selected", {"itCH30_2"}},
        {"broken, nothing selected", {"itCH30_1", "itCH30_2", "asiCH30_2", "akenCH30"}},
        {"broken, glove unselected again",
         {"itCH30_1", "itCH30_2", "asiCH30_2", "akenCH30", "asiCH30_1", "asiCH30_1"}},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        play(c.setup);
        soundNames();
        int pane = frame("akenCH30");
        bool glove = visible("asiCH30_1"), hammer = visible("asiCH30_2");
        int slot1 = frame("pesaCH30_1");
        d->tap("akenCH30");
        d->tick(5);
        EXPECT_TRUE(soundNames().empty()) << c.what;
        EXPECT_EQ(frame("akenCH30"), pane) << c.what;
        EXPECT_EQ(visible("asiCH30_1"), glove) << c.what;
        EXPECT_EQ(visible("asiCH30_2"), hammer) << c.what;
        EXPECT_EQ(frame("pesaCH30_1"), slot1) << c.what;
        EXPECT_EQ(root().konteiner->numChildren(), 0u) << c.what;
    }
}

TEST_F(GardenWindow, LeavingThroughTheOptionsPanelAndComingBackStartsAfresh) {
    for (const char* way : {"valikud.goTo", "valikud.levInside"}) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        play({"itCH30_1", "itCH30_2", "asiCH30_2", "akenCH30", "asiCH30_1"});
        ASSERT_EQ(frame("akenCH30"), 2);
        d->tap("optionsBut");
        d->tap(way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << way;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            d->tap("nextButton");  // stage 21 is on the select's second page
            d->tap("levels.lv21");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv21")) << way;
        EXPECT_EQ(frame("akenCH30"), 1) << way;
        EXPECT_EQ(frame("levelCH30"), 1) << way;
        EXPECT_TRUE(visible("itCH30_1")) << way;
        EXPECT_TRUE(visible("itCH30_2")) << way;
        EXPECT_FALSE(visible("asiCH30_1")) << way;
        EXPECT_FALSE(visible("asiCH30_2")) << way;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("pesaCH30_" + std::to_string(k)), 1) << way;
        EXPECT_EQ(root().screenObject("kogumCH30")->numChildren(), 0u) << way;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << way;
        // The new visit answers the window once, as on a first entry.
        soundNames();
        play({"itCH30_2", "asiCH30_2", "akenCH30"});
        EXPECT_EQ(soundNames(), (Sounds{"collectItem", "shatter"})) << way;
    }
}

TEST_F(GardenWindow, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    for (const char* name : {"uksCH30", "akenCH30", "itCH30_1", "itCH30_2"}) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
    }
}

}  // namespace
}  // namespace kh
