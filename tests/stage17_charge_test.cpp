// Stage 17, the charge, as a player meets it: the pot, the powder and the wire built up in that
// order and fired from the box, the blast that opens the door by itself and one tap that then
// leaves for stage 18; the things used out of order and the box pushed too early, which do
// nothing; the closed door; and the room starting afresh after a detour through the options
// panel, even in the middle of the blast.
#include "assets/art/layout.h"
#include "framework/stage.h"
#include "game_test_support.h"
#include "platform/sound/sound.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/17_charge/charge.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
namespace L = kh::art::layout;
namespace room = kh::stages::charge;

struct Charge : test::GameFixture {
    void enter() { enterStage(17, 100); }
    game::StageUnit& unit() { return root().stages().stage(17); }
    bool blastPlaying() { return d->get("pauk.pauk2")["playing"].asBool(); }
    void takeAll() {
        for (int k = 1; k <= 3; ++k) d->tap("itCH29_" + std::to_string(k));
        soundNames();
    }
    // Selects item k and taps `target` with it.
    void use(int k, const std::string& target) {
        d->tap("asiCH29_" + std::to_string(k));
        d->tap(target);
    }
    // The charge built as far as its frame `to` (1 to 4), the things it took used up.
    void buildTo(int to) {
        if (to >= room::kPotPlaced) use(3, "pauk");
        if (to >= room::kFilled) use(1, "pauk");
        if (to >= room::kWired) use(2, "pomm");
        ASSERT_EQ(frame("pauk"), to);
        soundNames();
    }
    void expectInitialScene(const std::string& why) {
        for (int k = 1; k <= 3; ++k) {
            std::string s = std::to_string(k);
            EXPECT_TRUE(visible("itCH29_" + s)) << why << " " << k;
            EXPECT_FALSE(visible("asiCH29_" + s)) << why << " " << k;
            EXPECT_EQ(frame("pesaCH29_" + s), 1) << why << " " << k;
        }
        EXPECT_EQ(frame("pauk"), room::kMarked) << why;
        EXPECT_EQ(frame("pauk.pauk2"), 1) << why;
        EXPECT_FALSE(blastPlaying()) << why;
        EXPECT_EQ(frame("levelCH29"), 1) << why;
    }
};

TEST_F(Charge, PotPowderAndWireThenTheBoxBlowTheDoorOpenAndOneTapLeavesForStageEighteen) {
    enter();
    expectInitialScene("entry");
    double tickWatchers = d->watchers()["tick"].asNumber();
    takeAll();
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(visible("asiCH29_" + std::to_string(k))) << k;

    // One thing selected at a time: the pot chosen after the powder leaves only the pot.
    d->tap("asiCH29_1");
    d->tap("asiCH29_3");
    EXPECT_EQ(frame("pesaCH29_1"), 1);
    EXPECT_EQ(frame("pesaCH29_3"), 2);
    d->tap("pauk");
    EXPECT_EQ(frame("pauk"), room::kPotPlaced);
    use(1, "pauk");
    EXPECT_EQ(frame("pauk"), room::kFilled);
    use(2, "pomm");
    EXPECT_EQ(frame("pauk"), room::kWired);
    EXPECT_EQ(soundNames(), (Sounds{"kromps", "kromps", "kromps"}));
    for (int k = 1; k <= 3; ++k) {
        EXPECT_FALSE(visible("asiCH29_" + std::to_string(k))) << k;
        EXPECT_EQ(frame("pesaCH29_" + std::to_string(k)), 1) << k;
    }
    EXPECT_FALSE(blastPlaying());

    // Fire: the blast and its popping at once, the popping left on the effects channel.
    d->tap("pomm");
    EXPECT_EQ(soundNames(), (Sounds{"plahvatus", "popping"}));
    EXPECT_EQ(root().effectsChannel()->soundName(), "popping");
    EXPECT_EQ(frame("pauk"), room::kFired);
    EXPECT_EQ(frame("pauk.pauk2"), 2);
    EXPECT_TRUE(blastPlaying());
    d->tap("pomm");  // the box fires once
    d->tap("pauk");
    EXPECT_TRUE(soundNames().empty());

    // The door opens by itself on the tick the blast reaches its frame 11, silently.
    int ticks = 0;
    while (frame("levelCH29") == 1 && ticks < 60) d->tick(), ++ticks;
    EXPECT_EQ(ticks, room::kDoorBlown - 2);
    EXPECT_EQ(frame("pauk.pauk2"), room::kDoorBlown);
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(d->watchers()["tick"].asNumber(), tickWatchers - 1);  // hod detached itself
    // The blast plays out and rests on its last frame; the door stays open.
    d->tick(room::kBlastFrames);
    EXPECT_EQ(frame("pauk.pauk2"), room::kBlastFrames);
    EXPECT_FALSE(blastPlaying());
    EXPECT_EQ(frame("levelCH29"), 2);

    d->tap("uksCH29");
    EXPECT_EQ(tickUntilScreen("lefkalv18", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 19);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 19);
    EXPECT_EQ(unit().attachedCount(), 0u);
}

TEST_F(Charge, ThingsOutOfOrderAndTheBoxPushedTooEarlyDoNothing) {
    // Each case: the charge built to a frame, then one thing selected (0: none) and one tap.
    struct Case {
        const char* what;
        int builtTo, item;
        const char* tap;
    } cases[] = {
        {"powder before the pot", room::kMarked, 1, "pauk"},
        {"wire before the pot", room::kMarked, 2, "pomm"},
        {"wire on the charge, not the box", room::kFilled, 2, "pauk"},
        {"wire before the powder", room::kPotPlaced, 2, "pomm"},
        {"charge tapped, the pot held unselected", room::kMarked, 0, "pauk"},
        {"charge tapped, the powder held unselected", room::kPotPlaced, 0, "pauk"},
        {"pot on the box", room::kMarked, 3, "pomm"},
        {"powder on the box", room::kPotPlaced, 1, "pomm"},
        {"box pushed with nothing built", room::kMarked, 0, "pomm"},
        {"box pushed with the pot alone", room::kPotPlaced, 0, "pomm"},
        {"box pushed unwired", room::kFilled, 0, "pomm"},
        {"charge tapped while wired", room::kWired, 0, "pauk"},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        takeAll();
        buildTo(c.builtTo);
        std::string icon = "asiCH29_" + std::to_string(c.item);
        bool held = c.item > 0;
        if (held) {
            ASSERT_TRUE(visible(icon)) << c.what;
            d->tap(icon);
        }
        d->tap(c.tap);
        EXPECT_TRUE(soundNames().empty()) << c.what;
        EXPECT_EQ(frame("pauk"), c.builtTo) << c.what;
        EXPECT_FALSE(blastPlaying()) << c.what;
        if (held) {
            EXPECT_TRUE(visible(icon)) << c.what;
            EXPECT_EQ(frame("pesaCH29_" + std::to_string(c.item)), 2) << c.what;
        }
        d->tick(room::kDoorBlown + 2);
        EXPECT_EQ(frame("levelCH29"), 1) << c.what;
    }
}

TEST_F(Charge, TheClosedDoorRattlesOnceAndKeepsQuietWithThePowderSelected) {
    enter();
    for (int i = 0; i < 3; ++i) d->tap("uksCH29");
    EXPECT_EQ(soundNames(), Sounds{"uksKinni"});
    EXPECT_EQ(frame("levelCH29"), 1);
    // Wait out the locked sound's gate, then with slot 1 selected the door says nothing.
    int ticks = 0;
    while (num("gPosition") == 1 && ticks < 90) d->tick(), ++ticks;
    takeAll();
    d->tap("asiCH29_1");
    d->tap("uksCH29");
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(frame("levelCH29"), 1);
    d->tap("asiCH29_1");
    d->tap("uksCH29");
    EXPECT_EQ(soundNames(), Sounds{"uksKinni"});
    EXPECT_EQ(frame("levelCH29"), 1);
}

TEST_F(Charge, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    struct Case {
        const char* what;
        int builtTo;      // how far the charge was built
        bool fire;        // and fired, leaving before the door opens
        const char* way;  // valikud.goTo (menu) or valikud.levInside (stage select)
    } cases[] = {
        {"filled, the wire selected, by the menu", room::kFilled, false, "valikud.goTo"},
        {"in the middle of the blast, by the stage select", room::kWired, true,
         "valikud.levInside"},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        takeAll();
        buildTo(c.builtTo);
        if (c.fire) {
            d->tap("pomm");
            d->tick(3);
            ASSERT_TRUE(blastPlaying()) << c.what;
        } else {
            d->tap("asiCH29_2");
        }
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(unit().attachedCount(), 0u) << c.what;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << c.what;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else
            d->tap("nextButton"), d->tap("levels.lv17");  // stage 17 is on the second page
        ASSERT_TRUE(d->expectScreen("lefkalv17")) << c.what;
        expectInitialScene(c.what);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << c.what;
        EXPECT_EQ(root().screenObject("kogumCH29")->numChildren(), 0u) << c.what;
        // No watcher of the old visit opens the new door; the new visit builds and fires anew.
        d->tick(room::kBlastFrames);
        EXPECT_EQ(frame("levelCH29"), 1) << c.what;
        takeAll();
        buildTo(room::kWired);
        d->tap("pomm");
        d->tick(room::kDoorBlown - 2);
        EXPECT_EQ(frame("levelCH29"), 2) << c.what;
    }
}

TEST_F(Charge, EveryTapTargetIsFingerSizedAndClearOfTheBanner) {
    enter();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    for (const char* name : {"itCH29_1", "itCH29_2", "itCH29_3", "pauk", "pomm", "uksCH29"}) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
    }
    // The blast takes no presses: with the door open, a tap on the door walks through it.
    takeAll();
    buildTo(room::kWired);
    d->tap("pomm");
    d->tick(room::kDoorBlown - 2);
    auto reply = d->execute("tap uksCH29");
    ASSERT_TRUE(reply->ok);
    EXPECT_EQ(tickUntilScreen("lefkalv18", 100), 69);
}

}  // namespace
}  // namespace kh
