// Stage 22, the heap in the doorway: curtains open, the bell brings the girl with her sign to the
// window, a match sets the heap alight and, once it has burnt down, the doorway leads to stage
// 23. The order that must hold, the door that waits for the fire, and a fresh room after a detour
// through the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/22_fire/fire.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
constexpr int kWindowLast = stages::fire::kWindowFrames, kHeapLast = stages::fire::kHeapFrames;

struct BurningHeap : test::GameFixture {
    void enter() { enterStage(22, 100); }
    bool playing(const std::string& name) { return d->get(name)["playing"].asBool(); }
    void play(const std::vector<std::string>& taps) {
        for (auto& t : taps) d->tap(t);
    }
    // Ticks until `name` shows `last`; the ticks it took.
    int tickUntilFrame(const std::string& name, int last, int limit = 200) {
        int ticks = 0;
        while (frame(name) != last && ticks < limit) d->tick(), ++ticks;
        return ticks;
    }
    // Matches taken, curtains open, the bell rung and the girl's sign shown.
    void ringAndWait() {
        play({"itCH19_1", "kardinad", "kellCH19"});
        tickUntilFrame("aken", kWindowLast);
        soundNames();
    }
};

TEST_F(BurningHeap, CurtainsBellAndMatchBurnTheHeapAndTheDoorwayLeadsToStageTwentyThree) {
    enter();
    d->tap("uksCH19");  // the heap blocks the way
    EXPECT_EQ(soundNames(), Sounds{"uksKinni"});
    d->tick(100);

    play({"itCH19_1", "kardinad"});
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "scratch"}));
    EXPECT_EQ(frame("kardinad"), 2);
    d->tap("kellCH19");
    EXPECT_EQ(soundNames(), Sounds{"gong"});
    EXPECT_TRUE(playing("aken"));
    // The window plays from frame 2 to its last and stays there.
    EXPECT_EQ(tickUntilFrame("aken", kWindowLast), kWindowLast - 2);
    d->tick(30);
    EXPECT_EQ(frame("aken"), kWindowLast);
    EXPECT_TRUE(soundNames().empty());

    // Drawn shut again (a tap on the gathered left curtain), the curtains keep the match from
    // the heap; opened again, it lights.
    d->tapAt(190, 176);
    EXPECT_EQ(frame("kardinad"), 1);
    d->tap("asiCH19_1");
    soundNames();
    d->tap("loke");
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(frame("loke"), 1);
    d->tap("kardinad");
    EXPECT_EQ(soundNames(), Sounds{"scratch"});
    EXPECT_EQ(frame("pesaCH19_1"), 2);
    d->tap("loke");
    EXPECT_EQ(soundNames(), Sounds{"poleb"});
    EXPECT_TRUE(playing("loke"));
    EXPECT_FALSE(visible("asiCH19_1"));
    EXPECT_EQ(frame("pesaCH19_1"), 1);

    // While it burns the way is still shut.
    d->tick(20);
    d->tap("uksCH19");
    EXPECT_EQ(soundNames(), Sounds{"uksKinni"});
    EXPECT_EQ(d->screenLabel(), "lefkalv22");
    EXPECT_EQ(root().konteiner->numChildren(), 0u);
    tickUntilFrame("loke", kHeapLast);
    d->tick(30);
    EXPECT_EQ(frame("loke"), kHeapLast);

    // Burnt down: the door leaves at once, with no opening sound.
    soundNames();
    d->tap("uksCH19");
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(root().konteiner->numChildren(), 1u);
    EXPECT_EQ(tickUntilScreen("lefkalv23", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 24);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 24);
    EXPECT_EQ(d->get("mitmesLevel")["text"].asString(), "stage 23");
}

TEST_F(BurningHeap, TheOrderHoldsCurtainsThenBellThenFire) {
    // Each case: what is done first (with ticks, "tick N"), then one tap that must change nothing.
    struct Case {
        const char* what;
        std::vector<std::string> setup;
        const char* tap;
    } cases[] = {
        {"bell, curtains closed", {"itCH19_1"}, "kellCH19"},
        {"bell, curtains opened and closed again", {"kardinad", "kardinad"}, "kellCH19"},
        {"heap, curtains closed, match selected", {"itCH19_1", "asiCH19_1"}, "loke"},
        {"heap, bell not rung", {"itCH19_1", "kardinad", "asiCH19_1"}, "loke"},
        {"heap, window not finished",
         {"itCH19_1", "kardinad", "kellCH19", "tick 20", "asiCH19_1"},
         "loke"},
        {"heap, window finished, match held not selected",
         {"itCH19_1", "kardinad", "kellCH19", "tick 70"},
         "loke"},
        {"heap, window finished, curtains drawn shut again",
         {"itCH19_1", "kardinad", "kellCH19", "tick 70", "kardinad", "asiCH19_1"},
         "loke"},
        {"bell a second time", {"kardinad", "kellCH19", "tick 70"}, "kellCH19"},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        for (auto& t : c.setup) {
            if (t.rfind("tick ", 0) == 0)
                d->tick(std::stoi(t.substr(5)));
            else
                d->tap(t);
        }
        soundNames();
        int window = frame("aken");
        bool windowPlaying = playing("aken");
        bool match = visible("asiCH19_1");
        int slot = frame("pesaCH19_1");
        d->tap(c.tap);
        EXPECT_TRUE(soundNames().empty()) << c.what;
        EXPECT_EQ(frame("loke"), 1) << c.what;
        EXPECT_FALSE(playing("loke")) << c.what;
        EXPECT_EQ(visible("asiCH19_1"), match) << c.what;
        EXPECT_EQ(frame("pesaCH19_1"), slot) << c.what;
        EXPECT_EQ(playing("aken"), windowPlaying) << c.what;
        if (!windowPlaying) {
            EXPECT_EQ(frame("aken"), window) << c.what;
        }
    }
}

TEST_F(BurningHeap, TheDoorWaitsForTheFireToBurnOut) {
    // Each case: how far the room has come, and whether the door answers with the locked sound
    // (never while the match is selected); it never leaves before the heap has burnt down.
    struct Case {
        const char* what;
        bool light, select;
        int ticks;
        bool locked;
    } cases[] = {
        {"heap unlit", false, false, 0, true},
        {"heap unlit, match selected", false, true, 0, false},
        {"heap burning", true, false, 10, true},
        {"heap one frame from burnt out", true, false, kHeapLast - 3, true},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        ringAndWait();
        if (c.light || c.select) d->tap("asiCH19_1");
        if (c.light) d->tap("loke");
        d->tick(c.ticks);
        soundNames();
        d->tap("uksCH19");
        EXPECT_EQ(soundNames(), c.locked ? Sounds{"uksKinni"} : Sounds{}) << c.what;
        EXPECT_EQ(root().konteiner->numChildren(), 0u) << c.what;
        EXPECT_NE(frame("loke"), kHeapLast) << c.what;
        d->tick(5);
        EXPECT_EQ(d->screenLabel(), "lefkalv22") << c.what;
    }
}

TEST_F(BurningHeap, LeavingThroughTheOptionsPanelWhileItBurnsAndComingBackStartsAfresh) {
    for (const char* way : {"valikud.goTo", "valikud.levInside"}) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        ringAndWait();
        play({"asiCH19_1", "loke"});
        d->tick(10);
        ASSERT_TRUE(playing("loke"));
        d->tap("optionsBut");
        d->tap(way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << way;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            d->tap("nextButton");  // stage 22 is on the select's second page
            d->tap("levels.lv22");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv22")) << way;
        for (const char* clip : {"kardinad", "aken", "loke", "kellCH19"}) {
            EXPECT_EQ(frame(clip), 1) << way << " " << clip;
            EXPECT_FALSE(playing(clip)) << way << " " << clip;
        }
        EXPECT_TRUE(visible("itCH19_1")) << way;
        EXPECT_FALSE(visible("asiCH19_1")) << way;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("pesaCH19_" + std::to_string(k)), 1) << way;
        EXPECT_EQ(root().screenObject("kogumCH19")->numChildren(), 0u) << way;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << way;
        // The bell rings again on the new visit.
        soundNames();
        play({"kardinad", "kellCH19"});
        EXPECT_EQ(soundNames(), (Sounds{"scratch", "gong"})) << way;
    }
}

TEST_F(BurningHeap, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    for (const char* name : {"uksCH19", "kardinad", "kellCH19", "loke", "itCH19_1"}) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
    }
    // The heap leaves part of the doorway free for the door's own taps.
    EXPECT_TRUE(d->execute("tap uksCH19")->ok);
}

}  // namespace
}  // namespace kh
