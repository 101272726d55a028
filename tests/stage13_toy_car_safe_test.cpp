// Stage 13, the toy car and the safe, as a player meets it: the solution from entry to stage 14,
// the code that waits for the clock, the keypad's refusals, the safe that ignores taps once open,
// items that do nothing on the wrong thing, the locked door at every step, and the room starting
// afresh after a detour through the options panel.
#include "assets/art/layout.h"
#include "framework/stage.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/13_toy_car_safe/toy_car_safe.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
namespace L = kh::art::layout;
namespace room = kh::stages::toy_car_safe;

struct ToyCarSafe : test::GameFixture {
    void enter() { enterStage(13, 100); }
    game::StageUnit& unit() { return root().stages().stage(13); }
    bool pointer(const std::string& name) { return d->get(name)["pointer"].asBool(); }
    std::string entry() { return d->field("vastus")["value"].asString(); }
    std::string display() { return d->get("kalkulaator.cArv")["text"].asString(); }
    void type(const std::string& digits) {
        for (char c : digits) d->tap(std::string("kalkulaator.nm") + c);
    }
    // The sounds started since the last call, with their loop counts.
    std::vector<std::pair<std::string, int>> soundsWithLoops() {
        std::vector<std::pair<std::string, int>> out;
        for (auto& s : d->sounds()["sounds"].asArray())
            out.emplace_back(s.get("name")->asString(),
                             static_cast<int>(s.get("loops")->asNumber()));
        return out;
    }
    // The battery into the car: the card and the hands are uncovered.
    void powerCar() {
        d->tap("itCH13_3");
        d->tap("asiCH13_3");
        d->tap("manguAuto");
    }
    // The hands onto the clock.
    void setClock() {
        d->tap("itCH13_2");
        d->tap("asiCH13_2");
        d->tap("kellCH13");
    }
    // The initial scene: the car parked with its hatch empty, the card and the hands hidden, the
    // bare clock, the safe shut and pressable, the keypad hidden and empty, an empty bar.
    void expectInitialScene(const std::string& why) {
        EXPECT_EQ(frame("levelCH13"), room::kStart) << why;
        EXPECT_EQ(frame("manguAuto"), 1) << why;
        EXPECT_FALSE(d->get("manguAuto")["playing"].asBool()) << why;
        EXPECT_TRUE(pointer("manguAuto")) << why;
        EXPECT_FALSE(visible("peidus")) << why;
        EXPECT_TRUE(visible("itCH13_3")) << why;
        EXPECT_FALSE(visible("itCH13_2")) << why;
        EXPECT_FALSE(visible("itCH13_1")) << why;
        EXPECT_EQ(frame("kellCH13"), room::kClockBare) << why;
        EXPECT_EQ(frame("seif"), 1) << why;
        EXPECT_TRUE(pointer("seif")) << why;
        EXPECT_FALSE(visible("kalkulaator")) << why;
        EXPECT_EQ(entry(), "") << why;
        EXPECT_EQ(display(), "") << why;
        for (int k = 1; k <= 3; ++k) {
            EXPECT_FALSE(visible("asiCH13_" + std::to_string(k))) << why;
            EXPECT_EQ(frame("pesaCH13_" + std::to_string(k)), 1) << why;
        }
    }
};

TEST_F(ToyCarSafe, TheSolutionPlaysFromEntryIntoStageFourteen) {
    enter();
    expectInitialScene("entry");

    // The battery powers the car, which drives out of its garage onto the card and the hands.
    powerCar();
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "bounce"}));
    EXPECT_EQ(frame("levelCH13"), room::kCarUsed);
    EXPECT_TRUE(visible("peidus"));
    EXPECT_TRUE(visible("itCH13_2"));
    EXPECT_FALSE(visible("asiCH13_3"));
    EXPECT_EQ(frame("pesaCH13_3"), 1);
    EXPECT_FALSE(pointer("manguAuto"));
    d->tick(room::kCarFrames + 5);
    EXPECT_EQ(frame("manguAuto"), room::kCarFrames);  // parked at the end of the shelf

    // The hands on the clock: it beeps twice, as one sound looped twice.
    setClock();
    EXPECT_EQ(soundsWithLoops(),
              (std::vector<std::pair<std::string, int>>{{"collectItem", 1}, {"beep", 2}}));
    EXPECT_EQ(frame("kellCH13"), room::kClockSet);
    EXPECT_FALSE(visible("asiCH13_2"));
    EXPECT_EQ(frame("pesaCH13_2"), 1);

    // The code on the safe's keypad: it opens on the next tick.
    d->tap("seif");
    EXPECT_TRUE(visible("kalkulaator"));
    type("7046");
    EXPECT_EQ(display(), "7046");
    EXPECT_EQ(soundNames(), (Sounds{"puzzleVahetus", "beep", "beep", "beep", "beep"}));
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"kirstLahti"});
    EXPECT_FALSE(visible("kalkulaator"));
    EXPECT_TRUE(visible("itCH13_1"));
    EXPECT_EQ(frame("seif"), 2);  // its door stands open on the key
    EXPECT_EQ(frame("levelCH13"), room::kSafeOpen);

    // The key opens the door; the open door leads on.
    d->tap("itCH13_1");
    d->tap("asiCH13_1");
    d->tap("uksCH13");
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    EXPECT_EQ(frame("levelCH13"), room::kDoorOpen);
    EXPECT_FALSE(visible("asiCH13_1"));
    EXPECT_EQ(frame("pesaCH13_1"), 1);
    d->tap("uksCH13");
    EXPECT_EQ(tickUntilScreen("lefkalv14", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 15);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 15);
    EXPECT_EQ(unit().attachedCount(), 0u);
}

TEST_F(ToyCarSafe, TheCodeWaitsForTheClockAndOpensOnTheFirstTickBothHold) {
    enter();
    powerCar();
    d->tap("seif");
    type("7046");
    soundNames();
    d->tick(10);
    EXPECT_TRUE(soundNames().empty());
    EXPECT_FALSE(visible("itCH13_1"));
    EXPECT_TRUE(visible("kalkulaator"));
    EXPECT_EQ(frame("levelCH13"), room::kCarUsed);
    // The clock stands clear of the keypad: it is set with the code still on the display.
    setClock();
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "beep"}));
    EXPECT_FALSE(visible("itCH13_1"));  // not before the next tick
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"kirstLahti"});
    EXPECT_TRUE(visible("itCH13_1"));
    EXPECT_EQ(frame("levelCH13"), room::kSafeOpen);
}

TEST_F(ToyCarSafe, TheKeypadRefusesAFifthDigitAndEitherCloseKeyClearsTheEntry) {
    // Each case: keys pressed on the open keypad, then the entry, the display, whether the
    // keypad is still shown, and the sounds of the keys.
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        const char* entry;
        bool shown;
        Sounds sounds;
    } cases[] = {
        {"a fifth digit",
         {"nm1", "nm2", "nm3", "nm4", "nm5"},
         "1234",
         true,
         {"beep", "beep", "beep", "beep", "negative"}},
        {"delete on an empty entry", {"nmC"}, "", true, {"beep"}},
        {"delete the last digit", {"nm7", "nm0", "nmC"}, "7", true, {"beep", "beep", "beep"}},
        {"the cross", {"nm7", "nm0", "cSule"}, "", false, {"beep", "beep", "puzzleVahetus"}},
        {"the back key", {"nm7", "nm0", "cTagasi"}, "", false, {"beep", "beep", "puzzleVahetus"}},
    };
    enter();
    powerCar();
    setClock();  // with the clock set, only the code stands between the player and the key
    for (auto& c : cases) {
        if (!visible("kalkulaator")) d->tap("seif");
        for (int i = 0; i < 5; ++i) d->tap("kalkulaator.nmC");  // a fresh entry
        soundNames();
        for (auto& k : c.keys) d->tap("kalkulaator." + k);
        EXPECT_EQ(soundNames(), c.sounds) << c.what;
        EXPECT_EQ(entry(), c.entry) << c.what;
        EXPECT_EQ(display(), c.entry) << c.what;
        EXPECT_EQ(visible("kalkulaator"), c.shown) << c.what;
        d->tick(3);
        EXPECT_FALSE(visible("itCH13_1")) << c.what;
        if (!c.shown) {
            d->tap("seif");  // opened again: an empty display
            EXPECT_EQ(display(), "") << c.what;
        }
    }
    // A code started, closed and typed again whole still opens the safe.
    type("70");
    d->tap("kalkulaator.cTagasi");
    d->tap("seif");
    type("7046");
    d->tick();
    EXPECT_TRUE(visible("itCH13_1"));
}

TEST_F(ToyCarSafe, TheOpenSafeIgnoresTaps) {
    enter();
    powerCar();
    setClock();
    d->tap("seif");
    type("7046");
    d->tick();
    d->tap("itCH13_1");  // the key lay over the safe
    soundNames();
    EXPECT_FALSE(pointer("seif"));
    EXPECT_FALSE(d->execute("tap seif")->ok);
    d->tapAt(room::kSafeX, L::kFloorY - 60);
    d->tick(3);
    EXPECT_TRUE(soundNames().empty());
    EXPECT_FALSE(visible("kalkulaator"));
    EXPECT_EQ(frame("levelCH13"), room::kSafeOpen);
    EXPECT_EQ(d->watchers()["tick"].asNumber(), 0);  // the answer watcher went with the lock
}

TEST_F(ToyCarSafe, ItemsDoNothingOnTheWrongThingOrUnselected) {
    // Each case: the moves first, then one tap that must change nothing and play nothing.
    struct Case {
        const char* what;
        std::vector<std::string> setup;
        const char* tap;
    } cases[] = {
        {"car, nothing held", {}, "manguAuto"},
        {"car, battery held not selected", {"itCH13_3"}, "manguAuto"},
        {"clock, nothing held", {}, "kellCH13"},
        {"clock, battery selected", {"itCH13_3", "asiCH13_3"}, "kellCH13"},
        {"clock, hands held not selected",
         {"itCH13_3", "asiCH13_3", "manguAuto", "itCH13_2"},
         "kellCH13"},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        for (auto& t : c.setup) d->tap(t);
        int level = frame("levelCH13");
        std::vector<bool> held, chosen;
        for (int k = 1; k <= 3; ++k) {
            held.push_back(visible("asiCH13_" + std::to_string(k)));
            chosen.push_back(frame("pesaCH13_" + std::to_string(k)) == 2);
        }
        soundNames();
        d->tap(c.tap);
        d->tick(3);
        EXPECT_TRUE(soundNames().empty()) << c.what;
        EXPECT_EQ(frame("levelCH13"), level) << c.what;
        EXPECT_EQ(frame("kellCH13"), room::kClockBare) << c.what;
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(visible("asiCH13_" + std::to_string(k)), held[k - 1]) << c.what << k;
            EXPECT_EQ(frame("pesaCH13_" + std::to_string(k)) == 2, chosen[k - 1]) << c.what << k;
        }
        if (level == room::kStart) {
            EXPECT_FALSE(visible("peidus")) << c.what;
            EXPECT_EQ(frame("manguAuto"), 1) << c.what;
        }
    }
}

TEST_F(ToyCarSafe, TheDoorStaysLockedUntilTheKeyIsUsedOnIt) {
    // At each step before the key is used the door only rattles, once while its sound lasts.
    struct Case {
        const char* what;
        std::vector<std::string> setup;
        int level;
    } cases[] = {
        {"at the start", {}, room::kStart},
        {"the car used, hands selected",
         {"itCH13_3", "asiCH13_3", "manguAuto", "itCH13_2", "asiCH13_2"},
         room::kCarUsed},
        {"the safe open, key held not selected",
         {"itCH13_3", "asiCH13_3", "manguAuto", "itCH13_2", "asiCH13_2", "kellCH13", "seif",
          "kalkulaator.nm7", "kalkulaator.nm0", "kalkulaator.nm4", "kalkulaator.nm6", "tick",
          "itCH13_1"},
         room::kSafeOpen},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        for (auto& t : c.setup)
            if (t == "tick")
                d->tick();
            else
                d->tap(t);
        ASSERT_EQ(frame("levelCH13"), c.level) << c.what;
        soundNames();
        d->tap("uksCH13");
        d->tap("uksCH13");
        EXPECT_EQ(soundNames(), Sounds{"uksKinni"}) << c.what;
        EXPECT_EQ(frame("levelCH13"), c.level) << c.what;
        EXPECT_EQ(d->screenLabel(), "lefkalv13") << c.what;
    }
}

TEST_F(ToyCarSafe, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    struct Case {
        const char* what;
        std::vector<std::string> moves;
        const char* way;  // valikud.goTo (menu) or valikud.levInside (stage select)
    } cases[] = {
        // Left with the car still driving and a code on the open keypad.
        {"car driving, keypad open, by the menu",
         {"itCH13_3", "asiCH13_3", "manguAuto", "seif", "kalkulaator.nm7", "kalkulaator.nm0"},
         "valikud.goTo"},
        // Left with the clock set and the whole code typed, the tick before the safe opens.
        {"code typed, by the stage select",
         {"itCH13_3", "asiCH13_3", "manguAuto", "itCH13_2", "asiCH13_2", "kellCH13", "seif",
          "kalkulaator.nm7", "kalkulaator.nm0", "kalkulaator.nm4", "kalkulaator.nm6"},
         "valikud.levInside"},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        for (auto& m : c.moves) d->tap(m);
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(unit().attachedCount(), 0u) << c.what;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << c.what;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else
            d->tap("levels.lv13");
        ASSERT_TRUE(d->expectScreen("lefkalv13")) << c.what;
        d->tick(3);
        expectInitialScene(c.what);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << c.what;
        EXPECT_EQ(root().screenObject("kogumCH13")->numChildren(), 0u) << c.what;
        // The new visit plays as the first did.
        powerCar();
        setClock();
        d->tap("seif");
        type("7046");
        d->tick();
        EXPECT_TRUE(visible("itCH13_1")) << c.what;
    }
}

TEST_F(ToyCarSafe, EveryTapTargetIsFingerSizedAndClearOfTheBanner) {
    enter();
    d->tap("seif");  // the keypad's keys as they pop up
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    auto keypad = root().screenObject("kalkulaator");
    ASSERT_TRUE(keypad);
    std::vector<std::pair<std::string, ObjPtr>> targets;
    for (const char* name : {"manguAuto", "kellCH13", "seif", "itCH13_1", "itCH13_2", "itCH13_3",
                             "uksCH13", "kalkulaator"})
        targets.emplace_back(name, root().screenObject(name));
    for (const char* key : {"nm0", "nm1", "nm2", "nm3", "nm4", "nm5", "nm6", "nm7", "nm8", "nm9",
                            "nmC", "cSule", "cTagasi"})
        targets.emplace_back(key, keypad->child(key));
    for (auto& [name, o] : targets) {
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
        EXPECT_EQ(box.intersected(screen).h, box.h) << name;
    }
}

}  // namespace
}  // namespace kh
