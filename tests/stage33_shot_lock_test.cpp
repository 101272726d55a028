// Stage 33, the gun room: the bullet pressed into the case makes a round, the round loads the
// revolver, and the revolver shoots the padlock off the door. The chain played from entry into
// stage 34; the presses in the bar that combine rather than select; the padlock and the door
// before and after the shot; the room fresh again after leaving through the options panel; and
// the tap targets.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "platform/runtime.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

struct GunRoom : test::GameFixture {
    void enter() { enterStage(33, 100); }
    // Taps in turn, letting each sparkle play out so the slots are free to tap again.
    void taps(const std::vector<std::string>& names) {
        for (auto& n : names) {
            d->tap(n);
            d->tick(20);
        }
    }
    void takeAll() { taps({"itCH31_1", "itCH31_2", "itCH31_3"}); }
    // The bar at a glance: slots 1 to 3 ("121"), then each icon as its frame or "-" if hidden.
    std::string bar() {
        std::string s;
        for (int k = 1; k <= 3; ++k) s += std::to_string(frame("pesaCH31_" + std::to_string(k)));
        s += " ";
        for (int k = 1; k <= 3; ++k) {
            std::string icon = "asiCH31_" + std::to_string(k);
            s += visible(icon) ? std::to_string(frame(icon)) : "-";
        }
        return s;
    }
    size_t sparkles() { return root().screenObject("kogumCH31")->numChildren(); }
    double sparkleX() { return root().effektne->x(); }
    double slotX(int k) { return root().screenObject("pesaCH31_" + std::to_string(k))->x(); }
};

TEST_F(GunRoom, TheRoundLoadsTheRevolverWhichShootsThePadlockOffIntoStageThirtyFour) {
    enter();
    EXPECT_EQ(bar(), "111 ---");
    EXPECT_EQ(frame("tulistaLukku"), 1);
    takeAll();
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "collectItem", "collectItem"}));
    EXPECT_EQ(bar(), "111 111");
    for (int k = 1; k <= 3; ++k) EXPECT_FALSE(visible("itCH31_" + std::to_string(k)));

    // The bullet in hand, pressed on the case: a round.
    d->tap("asiCH31_3");
    EXPECT_EQ(bar(), "112 111");
    d->tap("asiCH31_1");
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});
    EXPECT_EQ(bar(), "111 21-");
    EXPECT_EQ(sparkleX(), slotX(1));
    d->tick(20);

    // The round in hand, pressed on the revolver: loaded, and the revolver stays in hand.
    d->tap("asiCH31_1");
    EXPECT_EQ(bar(), "211 21-");
    d->tap("asiCH31_2");
    EXPECT_EQ(soundNames(), (Sounds{"reload", "collectItem"}));
    EXPECT_EQ(bar(), "121 -2-");
    EXPECT_EQ(sparkleX(), slotX(2));

    // So the next press on the padlock shoots at once; the one after opens the door.
    d->tap("tulistaLukku");
    EXPECT_EQ(soundNames(), Sounds{"glock"});
    EXPECT_EQ(frame("tulistaLukku"), 2);
    EXPECT_EQ(bar(), "111 ---");
    EXPECT_EQ(frame("levelCH31"), 1);
    d->tap("tulistaLukku");
    EXPECT_EQ(soundNames(), Sounds{"uksAvaneb"});
    EXPECT_FALSE(visible("tulistaLukku"));
    EXPECT_EQ(frame("levelCH31"), 2);

    d->tap("uksCH31");
    EXPECT_EQ(tickUntilScreen("lefkalv34", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 35);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 35);
    // Nothing of the room stays attached once the exit animation has played out.
    d->tick(40);
    EXPECT_EQ(root().konteiner->numChildren(), 0u);
    EXPECT_FALSE(root().runtime().root().hasListener(EventType::Tick, "loppCH31"));
}

TEST_F(GunRoom, PressesInTheBarCombineOnlyTheRightPairs) {
    // Each case: the presses made first (after taking all three), then one press on an icon,
    // the bar it leaves, the sounds it plays and whether it adds a sparkle.
    struct Case {
        const char* what;
        std::vector<std::string> before;
        const char* press;
        const char* bar;
        Sounds sounds;
    } cases[] = {
        {"case, nothing in hand: selected", {}, "asiCH31_1", "211 111", {}},
        {"case again: put back", {"asiCH31_1"}, "asiCH31_1", "111 111", {}},
        {"case with the bullet in hand: filled",
         {"asiCH31_3"},
         "asiCH31_1",
         "111 21-",
         {"collectItem"}},
        {"revolver with the empty case in hand: only selected",
         {"asiCH31_1"},
         "asiCH31_2",
         "121 111",
         {}},
        {"revolver with the bullet in hand: only selected",
         {"asiCH31_3"},
         "asiCH31_2",
         "121 111",
         {}},
        {"revolver again: put back", {"asiCH31_2"}, "asiCH31_2", "111 111", {}},
        {"bullet with the case in hand: selected alone", {"asiCH31_1"}, "asiCH31_3", "112 111", {}},
        {"bullet with the revolver in hand: selected alone",
         {"asiCH31_2"},
         "asiCH31_3",
         "112 111",
         {}},
        {"bullet again: put back", {"asiCH31_3"}, "asiCH31_3", "111 111", {}},
        {"revolver with the round held, not in hand: only selected",
         {"asiCH31_3", "asiCH31_1"},
         "asiCH31_2",
         "121 21-",
         {}},
        {"round with the revolver in hand: selected",
         {"asiCH31_3", "asiCH31_1", "asiCH31_2"},
         "asiCH31_1",
         "211 21-",
         {}},
        {"loaded revolver in hand, pressed: put back",
         {"asiCH31_3", "asiCH31_1", "asiCH31_1", "asiCH31_2"},
         "asiCH31_2",
         "111 -2-",
         {}},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        takeAll();
        taps(c.before);
        soundNames();
        size_t before = sparkles();
        d->tap(c.press);
        EXPECT_EQ(bar(), c.bar) << c.what;
        EXPECT_EQ(soundNames(), c.sounds) << c.what;
        EXPECT_EQ(sparkles(), before + c.sounds.size()) << c.what;
        EXPECT_EQ(frame("tulistaLukku"), 1) << c.what;
    }
}

TEST_F(GunRoom, ThePadlockAndTheDoorBeforeAndAfterTheShot) {
    // Before the shot: what is in hand, then a tap on the padlock or the door, and the sounds
    // it plays; nothing opens and the padlock holds.
    struct Case {
        const char* what;
        std::vector<std::string> before;
        const char* tap;
        Sounds sounds;
    } cases[] = {
        {"padlock, nothing taken", {}, "tulistaLukku", {}},
        {"padlock, the unloaded revolver in hand", {"itCH31_2", "asiCH31_2"}, "tulistaLukku", {}},
        {"padlock, the round in hand",
         {"itCH31_1", "itCH31_3", "asiCH31_3", "asiCH31_1", "asiCH31_1"},
         "tulistaLukku",
         {}},
        {"padlock, the loaded revolver held, not in hand",
         {"itCH31_1", "itCH31_2", "itCH31_3", "asiCH31_3", "asiCH31_1", "asiCH31_1", "asiCH31_2",
          "asiCH31_2"},
         "tulistaLukku",
         {}},
        {"door, nothing taken", {}, "uksCH31", {"uksKinni"}},
        {"door, the revolver in hand", {"itCH31_2", "asiCH31_2"}, "uksCH31", {"uksKinni"}},
        {"door, the case in hand", {"itCH31_1", "asiCH31_1"}, "uksCH31", {}},
        {"door, the round in hand",
         {"itCH31_1", "itCH31_3", "asiCH31_3", "asiCH31_1", "asiCH31_1"},
         "uksCH31",
         {}},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        taps(c.before);
        std::string before = bar();
        soundNames();
        d->tap(c.tap);
        EXPECT_EQ(soundNames(), c.sounds) << c.what;
        EXPECT_EQ(bar(), before) << c.what;
        EXPECT_EQ(frame("tulistaLukku"), 1) << c.what;
        EXPECT_TRUE(visible("tulistaLukku")) << c.what;
        EXPECT_EQ(frame("levelCH31"), 1) << c.what;
    }

    // After the shot the door itself opens, with no key anywhere, and then leads on.
    host.reset();
    enter();
    takeAll();
    taps({"asiCH31_3", "asiCH31_1", "asiCH31_1"});
    d->tap("asiCH31_2");
    d->tap("tulistaLukku");
    soundNames();
    d->tap("uksCH31");
    EXPECT_EQ(soundNames(), Sounds{"uksAvaneb"});
    EXPECT_EQ(frame("levelCH31"), 2);
    EXPECT_FALSE(visible("tulistaLukku"));
    EXPECT_EQ(bar(), "111 ---");
    d->tap("uksCH31");
    EXPECT_EQ(tickUntilScreen("lefkalv34", 100), 69);
}

TEST_F(GunRoom, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    for (const char* way : {"valikud.goTo", "valikud.levInside"}) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        // The padlock shot, the door still shut.
        takeAll();
        taps({"asiCH31_3", "asiCH31_1", "asiCH31_1"});
        d->tap("asiCH31_2");
        d->tap("tulistaLukku");
        d->tick(5);
        d->tap("optionsBut");
        d->tap(way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << way;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            d->tap("nextButton");  // stage 33 is on the third page
            d->tap("nextButton");
            d->tap("levels.lv33");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv33"));
        d->tick(100);
        soundNames();
        EXPECT_EQ(bar(), "111 ---") << way;
        for (int k = 1; k <= 3; ++k) EXPECT_TRUE(visible("itCH31_" + std::to_string(k))) << way;
        EXPECT_TRUE(visible("tulistaLukku")) << way;
        EXPECT_EQ(frame("tulistaLukku"), 1) << way;
        EXPECT_EQ(frame("levelCH31"), 1) << way;
        EXPECT_EQ(sparkles(), 0u) << way;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << way;
        EXPECT_EQ(d->watchers()["press"].asNumber(), watchers["press"].asNumber()) << way;
        // Each icon and the padlock answer once: a handler left from the first visit would
        // toggle the slot back or shoot twice.
        takeAll();
        d->tap("asiCH31_2");
        EXPECT_EQ(bar(), "121 111") << way;
        d->tap("tulistaLukku");
        EXPECT_TRUE(soundNames() == Sounds({"collectItem", "collectItem", "collectItem"})) << way;
        EXPECT_EQ(frame("tulistaLukku"), 1) << way;
        d->tap("uksCH31");
        EXPECT_EQ(soundNames(), Sounds{"uksKinni"}) << way;
    }
}

TEST_F(GunRoom, EveryTapTargetIsFingerSizedAndClearOfTheBanner) {
    namespace L = kh::art::layout;
    enter();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    for (const char* name : {"itCH31_1", "itCH31_2", "itCH31_3", "tulistaLukku", "uksCH31"}) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
        // And a press on it lands on it.
        EXPECT_TRUE(d->execute(std::string("tap ") + name)->ok) << name;
    }
}

}  // namespace
}  // namespace kh
