// Stage 8, the gun cupboard, as a player meets it: the rifle from the cupboard held on the door
// until the padlock is shot away, the pauses when the finger lifts or slides off, the burst's
// own sound stopped whatever else played meanwhile, the locked door, and a fresh room after a
// detour through the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "platform/sound/sound.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

constexpr int kProgressFrames = 61;  // the shooting progress: frame 1 at rest, 61 the lock gone
constexpr int kGivingWayFrames = 44;

struct GunCupboard : test::GameFixture {
    void enter() { enterStage(8); }
    bool playing(const std::string& name) { return d->get(name)["playing"].asBool(); }
    // Opens the cupboard, takes the rifle and selects it.
    void armed() {
        d->tap("kapiUks");
        d->tap("itCH15_1");
        d->tap("asiCH15_1");
        ASSERT_EQ(frame("pesaCH15_1"), 2);
        soundNames();
    }
    // Presses the door with the rifle selected: the burst starts, on a channel of its own.
    std::shared_ptr<SoundChannel> startShooting() {
        d->press("uksCH15");
        auto sounds = d->sounds()["sounds"].asArray();
        EXPECT_EQ(sounds.size(), 1u);
        if (sounds.empty()) return nullptr;
        EXPECT_EQ(sounds[0].get("name")->asString(), "shotter");
        EXPECT_EQ(sounds[0].get("loops")->asNumber(), 50);
        EXPECT_EQ(root().myFXChan->id(), sounds[0].get("channel")->asNumber());
        EXPECT_TRUE(visible("ak47"));
        EXPECT_TRUE(playing("tulista"));
        return root().myFXChan;
    }
};

TEST_F(GunCupboard, TheSolutionPlaysFromEntryIntoStageNine) {
    enter();
    EXPECT_EQ(frame("levelCH15"), 1);
    EXPECT_FALSE(visible("itCH15_1"));
    EXPECT_FALSE(visible("asiCH15_1"));
    EXPECT_FALSE(visible("ak47"));
    EXPECT_EQ(frame("tulista"), 1);
    EXPECT_FALSE(playing("tulista"));

    // The cupboard opens once and shows the rifle.
    d->tap("kapiUks");
    EXPECT_EQ(soundNames(), Sounds{"slide"});
    EXPECT_EQ(frame("levelCH15"), 2);
    EXPECT_TRUE(visible("itCH15_1"));
    EXPECT_FALSE(d->get("kapiUks")["pointer"].asBool());
    d->tap("itCH15_1");
    d->tap("asiCH15_1");
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});

    // Held on the door, the rifle fires until the progress reaches its last frame.
    auto shots = startShooting();
    ASSERT_TRUE(shots);
    int ticks = 0;
    while (visible("tulista") && ticks < 200) {
        d->tick();
        ++ticks;
        if (visible("tulista")) {
            EXPECT_TRUE(soundNames().empty()) << ticks;
        }
    }
    EXPECT_EQ(ticks, kProgressFrames - 1);
    // The lock is shot away on that tick: the burst stops, the lock cracks and drops.
    EXPECT_EQ(soundNames(), (Sounds{"cracker", "hitGround"}));
    EXPECT_FALSE(shots->playing());
    EXPECT_EQ(root().myFXChan->soundName(), "hitGround");
    EXPECT_FALSE(visible("ak47"));
    EXPECT_EQ(frame("levelCH15"), 3);
    EXPECT_FALSE(visible("asiCH15_1"));
    EXPECT_EQ(frame("pesaCH15_1"), 1);
    EXPECT_FALSE(root().screenObject("uksCH15")->hasListener(EventType::Release, "gogo2"));
    d->release("uksCH15");
    EXPECT_TRUE(soundNames().empty());

    // The door gives way by itself; tapped before it has, it is still locked.
    EXPECT_EQ(frame("levelCH15.uksik"), 1);
    d->tap("uksCH15");
    EXPECT_EQ(soundNames(), Sounds{"uksKinni"});
    EXPECT_EQ(d->screenLabel(), "lefkalv8");
    ticks = 0;
    while (frame("levelCH15.uksik") != kGivingWayFrames && ticks < 100) d->tick(), ++ticks;
    EXPECT_EQ(ticks, kGivingWayFrames - 1);
    d->tick(10);
    EXPECT_EQ(frame("levelCH15.uksik"), kGivingWayFrames);  // it stays open

    d->tap("uksCH15");
    EXPECT_EQ(tickUntilScreen("lefkalv9", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 10);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 10);
    EXPECT_EQ(d->field("anCH15")["value"].asString(), "animatisoonCH8");
}

TEST_F(GunCupboard, LiftingOrSlidingOffPausesAndANewPressGoesOn) {
    struct Case {
        const char* what;
        std::function<void(driver::Driver&)> pause, after;
    } cases[] = {
        {"lifted", [](driver::Driver& d) { d.release("uksCH15"); }, [](driver::Driver&) {}},
        {"slid onto the wall", [](driver::Driver& d) { d.moveAt(400, 200); },
         [](driver::Driver& d) { d.releaseAt(400, 200); }},
        {"slid off the screen", [](driver::Driver& d) { d.leave(); },
         [](driver::Driver& d) {
             d.enter();
             d.releaseAt(400, 200);
         }},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        armed();
        auto first = startShooting();
        ASSERT_TRUE(first) << c.what;
        d->tick(10);
        EXPECT_EQ(frame("tulista"), 11) << c.what;
        c.pause(*d);
        EXPECT_FALSE(first->playing()) << c.what;
        EXPECT_FALSE(visible("ak47")) << c.what;
        EXPECT_FALSE(playing("tulista")) << c.what;
        c.after(*d);
        d->tick(30);
        EXPECT_EQ(frame("tulista"), 11) << c.what;
        EXPECT_TRUE(soundNames().empty()) << c.what;
        // Pressing again starts the burst from its beginning; the holes go on from where they
        // stopped.
        auto second = startShooting();
        ASSERT_TRUE(second) << c.what;
        EXPECT_NE(second->id(), first->id()) << c.what;
        EXPECT_EQ(second->position(), 0) << c.what;
        d->tick(5);
        EXPECT_EQ(frame("tulista"), 16) << c.what;
        EXPECT_TRUE(second->playing()) << c.what;
        d->release("uksCH15");
        EXPECT_FALSE(second->playing()) << c.what;
    }
}

TEST_F(GunCupboard, TheBurstStopsOnItsOwnChannelWhateverElseStartedMeanwhile) {
    // Another effect starts while the rifle fires; pausing or shooting the lock away must stop
    // the burst, and leave the other effect playing.
    struct Case {
        const char* what;
        int ticksBefore;
        std::function<void(driver::Driver&)> stop;
    } cases[] = {
        {"lifted", 10, [](driver::Driver& d) { d.release("uksCH15"); }},
        {"slid off", 10, [](driver::Driver& d) { d.moveAt(400, 200); }},
        {"the lock shot away", kProgressFrames - 2, [](driver::Driver& d) { d.tick(); }},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        armed();
        auto shots = startShooting();
        ASSERT_TRUE(shots) << c.what;
        d->tick(c.ticksBefore);
        auto other = root().playEffect(sfx::coin);
        ASSERT_TRUE(other && other->playing()) << c.what;
        c.stop(*d);
        EXPECT_FALSE(shots->playing()) << c.what;
        EXPECT_TRUE(other->playing()) << c.what;
    }
}

TEST_F(GunCupboard, TheDoorWithoutTheRifleSelectedRattlesOncePerSound) {
    struct Case {
        const char* what;
        std::vector<std::string> setup;
    } cases[] = {
        {"cupboard shut", {}},
        {"rifle in the cupboard", {"kapiUks"}},
        {"rifle held, not selected", {"kapiUks", "itCH15_1"}},
        {"rifle selected and put back", {"kapiUks", "itCH15_1", "asiCH15_1", "asiCH15_1"}},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        for (auto& t : c.setup) d->tap(t);
        soundNames();
        for (int i = 0; i < 4; ++i) d->tap("uksCH15");
        EXPECT_EQ(soundNames(), Sounds{"uksKinni"}) << c.what;
        EXPECT_FALSE(visible("ak47")) << c.what;
        EXPECT_EQ(frame("tulista"), 1) << c.what;
        EXPECT_FALSE(playing("tulista")) << c.what;
        int ticks = 0;
        while (num("gPosition") == 1 && ticks < 90) d->tick(), ++ticks;
        EXPECT_GT(ticks, 0) << c.what;
        d->tap("uksCH15");
        EXPECT_EQ(soundNames(), Sounds{"uksKinni"}) << c.what;
    }
}

TEST_F(GunCupboard, LeavingThroughTheOptionsPanelAndComingBackStartsAfresh) {
    // Left midway (paused with holes in the lock) and left with the lock shot away (its
    // watcher and release handler detached): each time the room comes back whole and plays
    // again.
    struct Case {
        const char* way;
        int shootTicks;
    } cases[] = {{"valikud.goTo", 10}, {"valikud.levInside", kProgressFrames}};
    for (auto& c : cases) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        armed();
        startShooting();
        d->tick(c.shootTicks);
        d->release("uksCH15");
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << c.way;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else
            d->tap("levels.lv8");
        ASSERT_TRUE(d->expectScreen("lefkalv8"));
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << c.way;
        EXPECT_EQ(frame("levelCH15"), 1) << c.way;
        EXPECT_TRUE(d->get("kapiUks")["pointer"].asBool()) << c.way;
        EXPECT_FALSE(visible("itCH15_1")) << c.way;
        EXPECT_FALSE(visible("asiCH15_1")) << c.way;
        EXPECT_EQ(frame("pesaCH15_1"), 1) << c.way;
        EXPECT_FALSE(visible("ak47")) << c.way;
        EXPECT_TRUE(visible("tulista")) << c.way;
        EXPECT_EQ(frame("tulista"), 1) << c.way;
        EXPECT_EQ(root().screenObject("kogumCH15")->numChildren(), 0u) << c.way;
        // The new visit shoots, pauses on release and shoots the lock away again.
        soundNames();
        armed();
        auto shots = startShooting();
        d->tick(10);
        d->release("uksCH15");
        ASSERT_TRUE(shots) << c.way;
        EXPECT_FALSE(shots->playing()) << c.way;
        EXPECT_EQ(frame("tulista"), 11) << c.way;
        startShooting();
        d->tick(kProgressFrames - 11);
        EXPECT_EQ(frame("levelCH15"), 3) << c.way;
        EXPECT_EQ(soundNames(), (Sounds{"cracker", "hitGround"})) << c.way;
    }
}

TEST_F(GunCupboard, EveryTapTargetIsFingerSizedAndClearOfTheBanner) {
    namespace L = kh::art::layout;
    enter();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    for (const char* name : {"uksCH15", "kapiUks", "itCH15_1"}) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
    }
    // The rifle stands inside the cupboard's door, so the tap that opens the cupboard is where
    // the rifle then is.
    d->tap("kapiUks");
    EXPECT_EQ(d->tap("itCH15_1")["target"].asString(), "itCH15_1");
}

}  // namespace
}  // namespace kh
