// Stage 56, the parlour safe, as a player meets it: the solution from entry to stage 57, the
// keypad's refusals and its close keys, a wrong digit in front that never opens the safe, the
// safe that ignores taps once open, the locked door at every step before the key, the room
// starting afresh after a detour through the options panel, and tap targets a finger can hit.
#include "assets/art/layout.h"
#include "framework/stage.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/56_keypad/keypad56.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
namespace L = kh::art::layout;
namespace room = kh::stages::keypad56;

struct ParlourSafe : test::GameFixture {
    void enter() { enterStage(56, 100); }
    game::StageUnit& unit() { return root().stages().stage(56); }
    bool pointer(const std::string& name) { return d->get(name)["pointer"].asBool(); }
    std::string entry() { return d->field("vastusCH35")["value"].asString(); }
    std::string display() { return d->get("kalkulaatorCH35.cArvCH35")["text"].asString(); }
    void key(const std::string& k) { d->tap("kalkulaatorCH35." + k); }
    void type(const std::string& digits) {
        for (char c : digits) key(std::string("nmz") + c);
    }
    // Runs moves: a child name of the keypad, "tick", or an object of the screen.
    void play(const std::vector<std::string>& moves) {
        for (auto& m : moves)
            if (m == "tick")
                d->tick();
            else if (m.rfind("nmz", 0) == 0 || m.rfind("ca", 0) == 0)
                key(m);
            else
                d->tap(m);
    }
    // The initial scene: the door at its first step, the safe shut and pressable, the key
    // hidden in it, the keypad hidden and empty, the pictures on their own frames, an empty bar.
    void expectInitialScene(const std::string& why) {
        EXPECT_EQ(frame("levelCH35"), room::kStart) << why;
        EXPECT_EQ(frame("seifCH35"), room::kSafeShut) << why;
        EXPECT_TRUE(pointer("seifCH35")) << why;
        EXPECT_FALSE(visible("itCH35_1")) << why;
        EXPECT_FALSE(visible("kalkulaatorCH35")) << why;
        EXPECT_EQ(entry(), "") << why;
        EXPECT_EQ(display(), "") << why;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(frame("pilt" + std::to_string(i + 1)), room::kPictureOrder[i]) << why;
        EXPECT_FALSE(visible("asiCH35_1")) << why;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("pesaCH35_" + std::to_string(k)), 1) << why;
    }
};

TEST_F(ParlourSafe, TheSolutionPlaysFromEntryIntoStageFiftySeven) {
    enter();
    expectInitialScene("entry");

    d->tap("seifCH35");
    EXPECT_EQ(soundNames(), Sounds{"puzzleVahetus"});
    EXPECT_TRUE(visible("kalkulaatorCH35"));
    type("318");
    EXPECT_EQ(display(), "318");
    EXPECT_EQ(soundNames(), (Sounds{"beep", "beep", "beep"}));
    EXPECT_FALSE(visible("itCH35_1"));  // not before the next tick
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"kirstLahti"});
    EXPECT_FALSE(visible("kalkulaatorCH35"));
    EXPECT_TRUE(visible("itCH35_1"));
    EXPECT_EQ(frame("seifCH35"), room::kSafeOpen);
    EXPECT_FALSE(pointer("seifCH35"));
    EXPECT_EQ(frame("levelCH35"), room::kCodeEntered);
    // The keypad went with the lock: there is no fourth digit to type.
    EXPECT_FALSE(d->execute("tap kalkulaatorCH35.nmz1")->ok);

    d->tap("itCH35_1");
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});
    EXPECT_TRUE(visible("asiCH35_1"));
    d->tap("asiCH35_1");
    EXPECT_EQ(frame("pesaCH35_1"), 2);
    d->tap("uksCH35");
    EXPECT_EQ(soundNames(), Sounds{"uksAvaneb"});
    EXPECT_EQ(frame("levelCH35"), room::kDoorOpen);
    EXPECT_FALSE(visible("asiCH35_1"));
    EXPECT_EQ(frame("pesaCH35_1"), 1);
    d->tap("uksCH35");
    EXPECT_EQ(tickUntilScreen("lefkalv57", 100), 69);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 58);
    EXPECT_EQ(unit().attachedCount(), 0u);
}

TEST_F(ParlourSafe, TheKeypadRefusesAFifthDigitAndItsCloseKeysClearTheEntry) {
    // Each case: keys pressed on the open keypad, then the entry (and display), whether the
    // keypad is still shown, and the sounds of the keys. None of them opens the safe.
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        const char* entry;
        bool shown;
        Sounds sounds;
    } cases[] = {
        {"a fifth digit",
         {"nmz1", "nmz2", "nmz4", "nmz5", "nmz6"},
         "1245",
         true,
         {"beep", "beep", "beep", "beep", "negative"}},
        {"delete on an empty entry", {"nmzC"}, "", true, {"beep"}},
        {"delete the last digit", {"nmz3", "nmz1", "nmzC"}, "3", true, {"beep", "beep", "beep"}},
        {"a wrong digit in front of the code",
         {"nmz9", "nmz3", "nmz1", "nmz8"},
         "9318",
         true,
         {"beep", "beep", "beep", "beep"}},
        {"the code with a digit too many, refused",
         {"nmz3", "nmz1", "nmz7", "nmz8", "nmz8"},
         "3178",
         true,
         {"beep", "beep", "beep", "beep", "negative"}},
        {"the cross", {"nmz3", "nmz1", "caSule"}, "", false, {"beep", "beep", "puzzleVahetus"}},
        {"the back key",
         {"nmz3", "nmz1", "caTagasi"},
         "",
         false,
         {"beep", "beep", "puzzleVahetus"}},
    };
    enter();
    for (auto& c : cases) {
        if (!visible("kalkulaatorCH35")) d->tap("seifCH35");
        for (int i = 0; i < 5; ++i) key("nmzC");  // a fresh entry
        soundNames();
        for (auto& k : c.keys) key(k);
        EXPECT_EQ(soundNames(), c.sounds) << c.what;
        EXPECT_EQ(entry(), c.entry) << c.what;
        EXPECT_EQ(display(), c.entry) << c.what;
        EXPECT_EQ(visible("kalkulaatorCH35"), c.shown) << c.what;
        d->tick(3);
        EXPECT_FALSE(visible("itCH35_1")) << c.what;
        EXPECT_EQ(frame("levelCH35"), room::kStart) << c.what;
        if (!c.shown) {
            d->tap("seifCH35");  // opened again: an empty display
            EXPECT_EQ(display(), "") << c.what;
        }
    }
    // Tapping the safe while the keypad is up only clicks; the entry stays.
    type("3");
    soundNames();
    d->tap("seifCH35");
    EXPECT_EQ(soundNames(), Sounds{"puzzleVahetus"});
    EXPECT_EQ(entry(), "3");
    EXPECT_TRUE(visible("kalkulaatorCH35"));
    // A wrong digit in front, deleted, leaves the code to open the safe.
    key("nmzC");
    type("9318");
    d->tick(2);
    EXPECT_FALSE(visible("itCH35_1"));
    for (int i = 0; i < 4; ++i) key("nmzC");
    type("318");
    d->tick();
    EXPECT_TRUE(visible("itCH35_1"));
}

TEST_F(ParlourSafe, TheOpenSafeIgnoresTaps) {
    enter();
    d->tap("seifCH35");
    type("318");
    d->tick();
    d->tap("itCH35_1");  // the key lay in the safe
    soundNames();
    EXPECT_FALSE(d->execute("tap seifCH35")->ok);
    d->tapAt(room::kSafeX - 50, L::kFloorY - 40);  // on the safe, beside the empty shelf
    d->tick(3);
    EXPECT_TRUE(soundNames().empty());
    EXPECT_FALSE(visible("kalkulaatorCH35"));
    EXPECT_EQ(frame("seifCH35"), room::kSafeOpen);
    EXPECT_EQ(d->watchers()["tick"].asNumber(), 0);  // the answer watcher went with the lock
}

TEST_F(ParlourSafe, TheDoorStaysLockedUntilTheKeyIsUsedOnIt) {
    // At each step before the key is used the door only rattles, once while its sound lasts.
    struct Case {
        const char* what;
        std::vector<std::string> setup;
        int level;
    } cases[] = {
        {"at the start", {}, room::kStart},
        {"the keypad up, the code typed", {"seifCH35", "nmz3", "nmz1", "nmz8"}, room::kStart},
        {"the safe open, key in it",
         {"seifCH35", "nmz3", "nmz1", "nmz8", "tick"},
         room::kCodeEntered},
        {"the key held, not selected",
         {"seifCH35", "nmz3", "nmz1", "nmz8", "tick", "itCH35_1"},
         room::kCodeEntered},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        play(c.setup);
        ASSERT_EQ(frame("levelCH35"), c.level) << c.what;
        soundNames();
        // While the keypad is up, the door still shows beside it.
        d->tap("uksCH35");
        d->tap("uksCH35");
        EXPECT_EQ(soundNames(), Sounds{"uksKinni"}) << c.what;
        EXPECT_EQ(frame("levelCH35"), c.level) << c.what;
        EXPECT_EQ(d->screenLabel(), "lefkalv56") << c.what;
    }
}

TEST_F(ParlourSafe, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    struct Case {
        const char* what;
        std::vector<std::string> moves;
        const char* way;  // valikud.goTo (menu) or valikud.levInside (stage select)
    } cases[] = {
        // Left with two digits on the open keypad.
        {"keypad open, by the menu", {"seifCH35", "nmz3", "nmz1"}, "valikud.goTo"},
        // Left with the whole code typed, the tick before the safe opens.
        {"code typed, by the stage select",
         {"seifCH35", "nmz3", "nmz1", "nmz8"},
         "valikud.levInside"},
        // Left with the key in hand, selected.
        {"key selected, by the menu",
         {"seifCH35", "nmz3", "nmz1", "nmz8", "tick", "itCH35_1", "asiCH35_1"},
         "valikud.goTo"},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        play(c.moves);
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(unit().attachedCount(), 0u) << c.what;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << c.what;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            for (int page = 1; page < 4; ++page) d->tap("nextButton");  // its fourth page
            d->tap("levels.lv56");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv56")) << c.what;
        d->tick(3);
        expectInitialScene(c.what);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << c.what;
        EXPECT_EQ(root().screenObject("kogumCH35")->numChildren(), 0u) << c.what;
        // The new visit plays as the first did.
        d->tap("seifCH35");
        type("318");
        d->tick();
        EXPECT_TRUE(visible("itCH35_1")) << c.what;
        EXPECT_EQ(frame("levelCH35"), room::kCodeEntered) << c.what;
    }
}

TEST_F(ParlourSafe, EveryTapTargetIsFingerSizedAndClearOfTheBannerTrayAndOptions) {
    enter();
    d->tap("seifCH35");  // the keypad's keys as they pop up
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    const Rect options{L::kOptions.x - L::kOptionsSize / 2, L::kOptions.y - L::kOptionsSize / 2,
                       L::kOptionsSize, L::kOptionsSize};
    auto keypad = root().screenObject("kalkulaatorCH35");
    ASSERT_TRUE(keypad);
    std::vector<std::pair<std::string, ObjPtr>> targets;
    for (const char* name : {"seifCH35", "itCH35_1", "uksCH35", "kalkulaatorCH35"})
        targets.emplace_back(name, root().screenObject(name));
    for (const char* k : {"nmz0", "nmz1", "nmz2", "nmz3", "nmz4", "nmz5", "nmz6", "nmz7", "nmz8",
                          "nmz9", "nmzC", "caSule", "caTagasi"})
        targets.emplace_back(k, keypad->child(k));
    for (auto& [name, o] : targets) {
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_TRUE(box.intersected(options).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
        EXPECT_EQ(box.intersected(screen).h, box.h) << name;
    }
}

}  // namespace
}  // namespace kh
