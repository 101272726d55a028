// Stage 26, the lamp room: three hand-plates held at once light the lamps, and a fourth finger
// takes the hammer, breaks the cabinet's glass, takes the key and opens the door. Lifting any
// finger puts every lamp out; the door answers only while all three plates are held; the skip
// button leaves from any state; and the room's touch input goes with it, on every way out.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "platform/runtime.h"
#include "platform/sdl/desktop_input.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

struct LampRoom : test::GameFixture {
    void enter() { enterStage(26, 100); }
    int lighting() { return frame("valgustusCH14"); }
    // Finger `id` goes down on `name` and stays.
    void hold(int id, const std::string& name) { ASSERT_TRUE(d->touchBegin(id, name).ok) << name; }
    // A touch of its own finger on `name`: down and up again.
    void touch(const std::string& name, int id = 9) {
        hold(id, name);
        d->touchEnd(id);
    }
    void lift(int id) { d->touchEnd(id); }
    // Fingers 1 to 3 on the plates in `plates` (1 based), put down afresh.
    void holdPlates(std::vector<int> plates) {
        for (int k : plates) hold(k, "sitt" + std::to_string(k));
    }
    void liftPlates(std::vector<int> plates) {
        for (int k : plates) lift(k);
    }
    // Takes the hammer under lamp II and selects it.
    void takeHammer() {
        holdPlates({2});
        touch("itCH14_2");
        lift(2);
        touch("asiCH14_2");
    }
    // Breaks the glass under lamp I with the hammer selected.
    void breakGlass() {
        holdPlates({1});
        touch("itCH14_1");
        lift(1);
    }
    // On the screens after this room, a finger's touch is a press: it opens the options panel
    // and goes on to the menu, and the mouse's tap plays on from there.
    void pressesWorkOnTheNextScreens() {
        touch("optionsBut", 1);
        touch("valikud.goTo", 1);
        EXPECT_EQ(d->screenLabel(), "menuScreen");
        d->tap("playPanel.playBut");
        EXPECT_EQ(d->screenLabel(), "lefkalv27");
    }
    double keyAlpha() { return d->get("itCH14_1")["alpha"].asNumber(); }
};

TEST_F(LampRoom, FourFingersPlayTheRoomIntoStageTwentySeven) {
    enter();
    EXPECT_TRUE(root().runtime().touchPointMode());
    EXPECT_EQ(lighting(), 1);
    EXPECT_LT(keyAlpha(), 1);  // behind the glass

    takeHammer();
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});
    EXPECT_FALSE(visible("itCH14_2"));
    EXPECT_TRUE(visible("asiCH14_2"));
    EXPECT_EQ(frame("pesaCH14_2"), 2);

    breakGlass();
    EXPECT_EQ(soundNames(), Sounds{"shatter"});
    EXPECT_TRUE(visible("klaasiKoht"));
    EXPECT_FALSE(visible("cabinetPane"));
    EXPECT_EQ(keyAlpha(), 1);
    EXPECT_FALSE(visible("asiCH14_2"));
    EXPECT_EQ(frame("pesaCH14_2"), 1);
    EXPECT_TRUE(visible("itCH14_1"));  // the key is still in the cabinet

    holdPlates({1});
    touch("itCH14_1");
    lift(1);
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});
    EXPECT_FALSE(visible("itCH14_1"));
    EXPECT_TRUE(visible("asiCH14_1"));
    ASSERT_TRUE(root().effektne);
    EXPECT_EQ(root().effektne->x(), root().screenObject("pesaCH14_1")->x());

    // The key selected, three fingers on the plates, the fourth on the door.
    touch("asiCH14_1");
    holdPlates({1, 2, 3});
    EXPECT_EQ(lighting(), 8);
    touch("uksCH14", 4);
    EXPECT_EQ(soundNames(), Sounds{"uksAvaneb"});
    EXPECT_EQ(frame("levelCH14"), 2);
    EXPECT_FALSE(visible("asiCH14_1"));
    EXPECT_EQ(frame("pesaCH14_1"), 1);
    // That finger's lift put the lamps out: the plates must be held afresh to walk through.
    EXPECT_EQ(lighting(), 1);
    touch("uksCH14", 4);
    EXPECT_EQ(d->screenLabel(), "lefkalv26");
    liftPlates({1, 2, 3});
    holdPlates({1, 2, 3});
    hold(4, "uksCH14");
    EXPECT_EQ(tickUntilScreen("lefkalv27", 100), 69);  // the exit animation's frame 70
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 28);
    // The next room has its plain presses back.
    EXPECT_FALSE(root().runtime().touchPointMode());
    EXPECT_EQ(d->watchers()["touch"].asNumber(), 0);
    for (int id = 1; id <= 4; ++id) lift(id);
    d->tick(40);
    pressesWorkOnTheNextScreens();
}

TEST_F(LampRoom, AMousePlaysItWithParkedFingersAndTheLeftButton) {
    enter();
    DesktopInput mouse(d->runtime());
    auto at = [&](const std::string& name) {
        auto o = root().screenObject(name);
        Rect b = o->worldMatrix().applyToRect(o->selfBounds());
        return Point{b.x + b.w / 2, b.y + b.h / 2};
    };
    auto click = [&](const std::string& name) {
        mouse.leftDown(at(name), true);
        mouse.leftUp(at(name), true);
    };
    // A right click parks a finger on a plate, and a second one there lifts it.
    auto park = [&](std::vector<int> plates) {
        for (int k : plates) mouse.rightClick(at("sitt" + std::to_string(k)), true);
    };
    park({2});
    EXPECT_EQ(lighting(), 3);
    click("itCH14_2");
    park({2});
    d->tick(20);  // the take's sparkle has played out over the slot
    click("asiCH14_2");
    park({1});
    EXPECT_EQ(lighting(), 2);
    click("itCH14_1");
    EXPECT_TRUE(visible("klaasiKoht"));
    park({1});
    park({1});
    click("itCH14_1");
    park({1});
    EXPECT_TRUE(visible("asiCH14_1"));
    d->tick(20);
    click("asiCH14_1");
    park({1, 2, 3});
    EXPECT_EQ(lighting(), 8);
    click("uksCH14");
    EXPECT_EQ(frame("levelCH14"), 2);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "shatter", "collectItem", "uksAvaneb"}));
    park({1, 2, 3});  // lifted
    EXPECT_TRUE(mouse.parked().empty());
    park({1, 2, 3});
    click("uksCH14");
    EXPECT_EQ(tickUntilScreen("lefkalv27", 100), 69);
}

TEST_F(LampRoom, TheLightingFollowsThePlatesHeldAndAnyLiftPutsItOut) {
    enter();
    // Each case: fingers put down on plates in this order (a plate may be touched twice), the
    // lighting frame then; then lifting `liftId` gives frame 1 whatever else stays down.
    struct Case {
        std::vector<int> down;
        int frame;
    } cases[] = {
        {{}, 1},     {{1}, 2},       {{2}, 3},       {{3}, 4},       {{1, 2}, 5},
        {{2, 1}, 5}, {{1, 3}, 6},    {{3, 1}, 6},    {{2, 3}, 7},    {{3, 2}, 7},
        {{1, 1}, 2}, {{1, 2, 3}, 8}, {{3, 2, 1}, 8}, {{2, 3, 1}, 8}, {{2, 2, 3}, 7},
    };
    for (auto& c : cases) {
        std::string what;
        for (int k : c.down) what += std::to_string(k);
        int id = 1;
        for (int k : c.down) hold(id++, "sitt" + std::to_string(k));
        EXPECT_EQ(lighting(), c.frame) << what;
        for (int k = 1; k <= 3; ++k) {
            bool held = std::find(c.down.begin(), c.down.end(), k) != c.down.end();
            EXPECT_EQ(frame("sitt" + std::to_string(k)), held ? 2 : 1) << what << " plate " << k;
        }
        if (c.down.empty()) continue;
        // The last finger down comes up: every lamp goes out, the others' included.
        lift(id - 1);
        EXPECT_EQ(lighting(), 1) << what;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("sitt" + std::to_string(k)), 1) << what;
        // Fingers still resting count again only when put down afresh.
        for (int i = 1; i < id - 1; ++i) lift(i);
    }
    // A finger lifted off the plates, on the wall, puts the lamps out too.
    holdPlates({1, 2});
    EXPECT_EQ(lighting(), 5);
    d->touchBeginAt(5, 300, 90);
    lift(5);
    EXPECT_EQ(lighting(), 1);
    liftPlates({1, 2});
    // Lifting from plate 2 while plate 1 stays down shows frame 1, not frame 2.
    holdPlates({1, 2});
    lift(2);
    EXPECT_EQ(lighting(), 1);
    lift(1);
    EXPECT_TRUE(soundNames().empty());
}

TEST_F(LampRoom, TheHammerAndTheGlassAnswerOnlyUnderTheirLamps) {
    // Each case: plates held while one touch lands on the item; whether it takes or breaks.
    struct Case {
        const char* what;
        bool hammerFirst;  // the hammer is taken and selected before the touch
        bool selectIt;     // ... and left selected
        std::vector<int> plates;
        const char* target;
        bool acts;
    } cases[] = {
        {"hammer, no lamp", false, false, {}, "itCH14_2", false},
        {"hammer, lamp I", false, false, {1}, "itCH14_2", false},
        {"hammer, lamp III", false, false, {3}, "itCH14_2", false},
        {"hammer, lamps I and II", false, false, {1, 2}, "itCH14_2", true},
        {"glass, hammer selected, no lamp", true, true, {}, "itCH14_1", false},
        {"glass, hammer selected, lamps II and III", true, true, {2, 3}, "itCH14_1", false},
        {"glass, hammer held not selected, lamp I", true, false, {1}, "itCH14_1", false},
        {"glass, hammer selected, lamps I and III", true, true, {1, 3}, "itCH14_1", true},
        {"glass, nothing held, lamp I", false, false, {1}, "itCH14_1", false},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        if (c.hammerFirst) {
            takeHammer();
            if (!c.selectIt) touch("asiCH14_2");
        }
        soundNames();
        holdPlates(c.plates);
        touch(c.target);
        liftPlates(c.plates);
        bool hammer = std::string(c.target) == "itCH14_2";
        Sounds want;
        if (c.acts) want = {hammer ? "collectItem" : "shatter"};
        EXPECT_EQ(soundNames(), want) << c.what;
        if (hammer) {
            EXPECT_EQ(visible("itCH14_2"), !c.acts) << c.what;
            EXPECT_EQ(visible("asiCH14_2"), c.acts) << c.what;
        } else {
            EXPECT_EQ(visible("klaasiKoht"), c.acts) << c.what;
            EXPECT_EQ(keyAlpha() == 1, c.acts) << c.what;
            EXPECT_EQ(visible("asiCH14_2"), c.hammerFirst && !c.acts) << c.what;
            EXPECT_EQ(frame("pesaCH14_2"), c.selectIt && !c.acts ? 2 : 1) << c.what;
            EXPECT_TRUE(visible("itCH14_1")) << c.what;  // breaking does not take the key
        }
    }
    // With the glass broken, the key still waits for lamp I.
    host.reset();
    enter();
    takeHammer();
    breakGlass();
    soundNames();
    for (std::vector<int> plates : {std::vector<int>{}, {2}, {2, 3}}) {
        holdPlates(plates);
        touch("itCH14_1");
        liftPlates(plates);
        EXPECT_TRUE(visible("itCH14_1")) << plates.size();
    }
    EXPECT_TRUE(soundNames().empty());
    EXPECT_FALSE(visible("asiCH14_1"));
}

TEST_F(LampRoom, TheDoorAnswersOnlyWhileAllThreePlatesAreHeld) {
    struct Case {
        const char* what;
        bool keySelected;
        std::vector<int> plates;
        Sounds sounds;  // from three quick touches on the door
    } cases[] = {
        {"key selected, two plates", true, {1, 2}, {}},
        {"key selected, one plate", true, {3}, {}},
        {"key selected, no plate", true, {}, {}},
        {"key held not selected, all three", false, {1, 2, 3}, {"uksKinni"}},
        {"key held not selected, no plate", false, {}, {"uksKinni"}},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        takeHammer();
        breakGlass();
        holdPlates({1});
        touch("itCH14_1");
        lift(1);
        if (c.keySelected) touch("asiCH14_1");
        soundNames();
        for (int i = 0; i < 3; ++i) {
            holdPlates(c.plates);
            touch("uksCH14", 4);
            liftPlates(c.plates);
        }
        EXPECT_EQ(soundNames(), c.sounds) << c.what;
        EXPECT_EQ(frame("levelCH14"), 1) << c.what;
        EXPECT_EQ(frame("pesaCH14_1"), c.keySelected ? 2 : 1) << c.what;
        EXPECT_TRUE(visible("asiCH14_1")) << c.what;
    }
    // The open door with fewer than three plates held rattles its locked sound and stays.
    touch("asiCH14_1");
    holdPlates({1, 2, 3});
    touch("uksCH14", 4);
    liftPlates({1, 2, 3});
    ASSERT_EQ(frame("levelCH14"), 2);
    soundNames();
    d->tick(60);
    holdPlates({1, 2});
    touch("uksCH14", 4);
    liftPlates({1, 2});
    EXPECT_EQ(soundNames(), Sounds{"uksKinni"});
    d->tick(100);
    EXPECT_EQ(d->screenLabel(), "lefkalv26");
    EXPECT_EQ(frame("levelCH14"), 2);
}

TEST_F(LampRoom, TheSkipButtonLeavesFromAnyStateAtFrameSeventy) {
    struct Case {
        const char* what;
        int fingers;  // plates held while skipping
        bool doorOpen;
    } cases[] = {{"at entry", 0, false}, {"two plates held", 2, false}, {"door open", 0, true}};
    for (auto& c : cases) {
        host.reset();
        enter();
        if (c.doorOpen) {
            takeHammer();
            breakGlass();
            holdPlates({1});
            touch("itCH14_1");
            lift(1);
            touch("asiCH14_1");
            holdPlates({1, 2, 3});
            touch("uksCH14", 4);
            liftPlates({1, 2, 3});
            ASSERT_EQ(frame("levelCH14"), 2) << c.what;
        }
        for (int k = 1; k <= c.fingers; ++k) hold(k, "sitt" + std::to_string(k));
        soundNames();
        d->tap("skipLevelCH14");
        // Left at once: nothing of the room answers any more, the touch input is given back.
        EXPECT_EQ(d->watchers()["touch"].asNumber(), 0) << c.what;
        EXPECT_FALSE(root().runtime().touchPointMode()) << c.what;
        EXPECT_EQ(tickUntilScreen("lefkalv27", 100), 69) << c.what;
        EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 28) << c.what;
        for (int k = 1; k <= c.fingers; ++k) lift(k);
        d->tick(40);
        pressesWorkOnTheNextScreens();
    }
}

TEST_F(LampRoom, LeavingThroughTheOptionsPanelAndComingBackStartsAfresh) {
    for (const char* way : {"valikud.goTo", "valikud.levInside"}) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        EXPECT_GT(watchers["touch"].asNumber(), 0);
        takeHammer();
        breakGlass();
        hold(1, "sitt1");  // a finger still resting on plate I as the player leaves
        d->tap("optionsBut");
        d->tap(way);
        EXPECT_FALSE(root().runtime().touchPointMode()) << way;
        EXPECT_EQ(d->watchers()["touch"].asNumber(), 0) << way;
        lift(1);
        // The other screens take presses, and a finger there is a press as well.
        if (d->screenLabel() == "menuScreen") {
            touch("playPanel.playBut", 1);
        } else {
            touch("nextButton", 1);  // stage 26 is on the select's second page
            touch("levels.lv26", 1);
        }
        ASSERT_TRUE(d->expectScreen("lefkalv26")) << way;
        d->tick(100);
        EXPECT_TRUE(root().runtime().touchPointMode()) << way;
        EXPECT_EQ(d->watchers()["touch"].asNumber(), watchers["touch"].asNumber()) << way;
        EXPECT_EQ(lighting(), 1) << way;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("sitt" + std::to_string(k)), 1) << way;
        EXPECT_TRUE(visible("itCH14_2")) << way;
        EXPECT_TRUE(visible("itCH14_1")) << way;
        EXPECT_TRUE(visible("cabinetPane")) << way;
        EXPECT_FALSE(visible("klaasiKoht")) << way;
        EXPECT_LT(keyAlpha(), 1) << way;
        for (int k = 1; k <= 2; ++k) {
            EXPECT_FALSE(visible("asiCH14_" + std::to_string(k))) << way;
            EXPECT_EQ(frame("pesaCH14_" + std::to_string(k)), 1) << way;
        }
        EXPECT_EQ(root().screenObject("kogumCH14")->numChildren(), 0u) << way;
        // The fresh room plays: lamp II and a finger take the hammer.
        takeHammer();
        EXPECT_TRUE(visible("asiCH14_2")) << way;
    }
}

TEST_F(LampRoom, EveryTouchTargetIsFingerSizedAndClearOfTheBannerAndTray) {
    namespace L = kh::art::layout;
    enter();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    const Rect options{L::kOptions.x - L::kOptionsSize / 2, L::kOptions.y - L::kOptionsSize / 2,
                       L::kOptionsSize, L::kOptionsSize};
    for (const char* name :
         {"sitt1", "sitt2", "sitt3", "itCH14_1", "itCH14_2", "uksCH14", "skipLevelCH14"}) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_TRUE(box.intersected(options).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
        // What a finger there meets is the target itself, not the lighting or the pane.
        Point mid{box.x + box.w / 2, box.y + box.h / 2};
        EXPECT_EQ(root().runtime().hitTest(mid), o) << name;
    }
}

}  // namespace
}  // namespace kh
