// Stage 43, the door remote, as a player meets it: the button held until the ring is full opens
// the door, a press lifted or slid off before then is lost without a sound, the door rattles
// locked until the remote has opened it, and the room starts afresh after a detour through the
// options panel.
#include <functional>

#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

constexpr int kRemoteFrames = 60;  // frame 1 at rest, 60 the ring full

struct DoorRemote : test::GameFixture {
    void enter() { enterStage(43); }
    bool playing(const std::string& name) { return d->get(name)["playing"].asBool(); }
    bool remoteListens(const char* key, EventType type = EventType::Press) {
        return root().screenObject("pultCH42")->hasListener(type, key);
    }
    // The remote at rest, the door shut and locked, the bar empty.
    void expectInitialRoom(const std::string& what) {
        EXPECT_EQ(frame("pultCH42"), 1) << what;
        EXPECT_FALSE(playing("pultCH42")) << what;
        EXPECT_EQ(frame("levelCH42"), 1) << what;
        EXPECT_EQ(frame("receiver"), 1) << what;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("pesaCH42_" + std::to_string(k)), 1) << what;
        EXPECT_EQ(root().screenObject("kogumCH42")->numChildren(), 0u) << what;
        EXPECT_TRUE(remoteListens("puksCH42")) << what;
        EXPECT_TRUE(remoteListens("puksCH42_2", EventType::Release)) << what;
        EXPECT_TRUE(remoteListens("puksCH42_2", EventType::PointerOut)) << what;
    }
    // Holds the remote from rest through to frame 60: the door opens on that very tick.
    void holdToTheEnd(const std::string& what) {
        d->press("pultCH42");
        d->tick(kRemoteFrames - 2);
        EXPECT_EQ(frame("pultCH42"), kRemoteFrames - 1) << what;
        EXPECT_EQ(frame("levelCH42"), 1) << what;
        EXPECT_TRUE(soundNames().empty()) << what;
        d->tick();
        EXPECT_EQ(frame("pultCH42"), kRemoteFrames) << what;
        EXPECT_EQ(frame("levelCH42"), 2) << what;
        EXPECT_EQ(soundNames(), (Sounds{"uksAvaneb", "poss"})) << what;
    }
};

TEST_F(DoorRemote, HoldingTheRemoteOpensTheDoorAndLeadsIntoStageFortyFour) {
    enter();
    expectInitialRoom("entry");
    auto onEntry = d->watchers();

    // Held down, the remote plays on; the finger moving about on it keeps the press.
    d->press("pultCH42");
    d->tick(20);
    EXPECT_TRUE(playing("pultCH42"));
    d->move("pultCH42");
    d->tick(38);
    EXPECT_EQ(frame("pultCH42"), kRemoteFrames - 1);
    EXPECT_TRUE(soundNames().empty());
    d->tick();
    EXPECT_EQ(frame("pultCH42"), kRemoteFrames);
    EXPECT_FALSE(playing("pultCH42"));  // it stops by itself
    EXPECT_EQ(frame("levelCH42"), 2);
    EXPECT_EQ(frame("receiver"), 2);
    EXPECT_EQ(soundNames(), (Sounds{"uksAvaneb", "poss"}));
    EXPECT_EQ(root().myFXChan->soundName(), "poss");
    EXPECT_FALSE(remoteListens("puksCH42"));
    EXPECT_EQ(d->watchers()["tick"].asNumber(), onEntry["tick"].asNumber() - 1);  // seda is gone

    // Lifting the finger now loses nothing; pressing the remote again does nothing at all.
    d->release("pultCH42");
    EXPECT_EQ(frame("pultCH42"), kRemoteFrames);
    d->tap("pultCH42");
    d->tick(5);
    EXPECT_EQ(frame("pultCH42"), kRemoteFrames);
    EXPECT_FALSE(playing("pultCH42"));
    EXPECT_TRUE(soundNames().empty());
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("pesaCH42_" + std::to_string(k)), 1);

    d->tap("uksCH42");
    EXPECT_EQ(tickUntilScreen("lefkalv44", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 45);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 45);
    EXPECT_EQ(d->field("anCH42")["value"].asString(), "animatisoonCH43");
}

TEST_F(DoorRemote, APressLostBeforeTheRingIsFullRewindsTheRemoteSilently) {
    // Each way of losing the press, on the last frame before the end and early on: the remote
    // is back at rest, the door stays shut, and a new press has to go the whole way again.
    struct Case {
        const char* what;
        int heldTicks;
        std::function<void(driver::Driver&)> lose;
    } cases[] = {
        {"lifted on frame 59", kRemoteFrames - 2, [](driver::Driver& d) { d.release("pultCH42"); }},
        {"lifted early", 5, [](driver::Driver& d) { d.release("pultCH42"); }},
        {"slid onto the wall", kRemoteFrames - 2,
         [](driver::Driver& d) {
             d.moveAt(150, 320);
             d.releaseAt(150, 320);
         }},
        {"slid onto the door", 30,
         [](driver::Driver& d) {
             d.move("uksCH42");
             d.release("uksCH42");
         }},
        {"slid off the screen", kRemoteFrames - 2,
         [](driver::Driver& d) {
             d.leave();
             d.enter();
             d.releaseAt(150, 320);
         }},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        d->press("pultCH42");
        d->tick(c.heldTicks);
        EXPECT_EQ(frame("pultCH42"), 1 + c.heldTicks) << c.what;
        c.lose(*d);
        EXPECT_EQ(frame("pultCH42"), 1) << c.what;
        EXPECT_FALSE(playing("pultCH42")) << c.what;
        d->tick(kRemoteFrames);
        EXPECT_EQ(frame("pultCH42"), 1) << c.what;
        EXPECT_EQ(frame("levelCH42"), 1) << c.what;
        EXPECT_TRUE(soundNames().empty()) << c.what;
        holdToTheEnd(c.what);
    }
}

TEST_F(DoorRemote, AFingerOnTheRemoteHoldsItAsThePointerDoes) {
    // On a phone the first finger down is the pointer: lifted early it loses the press, kept
    // down it opens the door.
    enter();
    d->touchBegin(1, "pultCH42");
    d->tick(kRemoteFrames - 2);
    d->touchEnd(1);
    EXPECT_EQ(frame("pultCH42"), 1);
    EXPECT_TRUE(soundNames().empty());
    d->touchBegin(2, "pultCH42");
    d->tick(kRemoteFrames - 1);
    EXPECT_EQ(frame("levelCH42"), 2);
    EXPECT_EQ(soundNames(), (Sounds{"uksAvaneb", "poss"}));
    d->touchEnd(2);
    EXPECT_EQ(frame("pultCH42"), kRemoteFrames);
}

TEST_F(DoorRemote, TheDoorRattlesLockedUntilTheRemoteHasOpenedIt) {
    enter();
    for (bool afterALostPress : {false, true}) {
        if (afterALostPress) {
            d->press("pultCH42");
            d->tick(30);
            d->release("pultCH42");
        }
        for (int i = 0; i < 4; ++i) d->tap("uksCH42");
        EXPECT_EQ(soundNames(), Sounds{"uksKinni"}) << afterALostPress;
        EXPECT_EQ(frame("levelCH42"), 1) << afterALostPress;
        EXPECT_EQ(d->screenLabel(), "lefkalv43") << afterALostPress;
        int ticks = 0;
        while (num("gPosition") == 1 && ticks < 90) d->tick(), ++ticks;
        EXPECT_GT(ticks, 0) << afterALostPress;
    }
}

TEST_F(DoorRemote, LeavingThroughTheOptionsPanelAndComingBackStartsAfresh) {
    // Left with the press lost midway, and left with the door open (its watcher and the
    // remote's press handler already gone): each time the room comes back whole and plays again.
    struct Case {
        const char* way;
        bool solved;
    } cases[] = {{"valikud.goTo", false}, {"valikud.levInside", true}};
    for (auto& c : cases) {
        host.reset();
        enter();
        auto onEntry = d->watchers();
        if (c.solved) {
            holdToTheEnd(c.way);
            d->release("pultCH42");
        } else {
            d->press("pultCH42");
            d->tick(30);
            d->release("pultCH42");
        }
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << c.way;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            d->tap("nextButton");  // stage 43 is on the select's third page
            d->tap("nextButton");
            d->tap("levels.lv43");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv43")) << c.way;
        soundNames();
        EXPECT_EQ(d->watchers()["tick"].asNumber(), onEntry["tick"].asNumber()) << c.way;
        expectInitialRoom(c.way);
        holdToTheEnd(c.way);
    }
}

TEST_F(DoorRemote, TheRemoteAndTheDoorAreFingerSizedAndClearOfTheBanner) {
    namespace L = kh::art::layout;
    enter();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    for (const char* name : {"uksCH42", "pultCH42"}) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
    }
    // The remote's hit point is the remote itself, not something lying over it.
    EXPECT_EQ(d->tap("pultCH42")["target"].asString(), "pultCH42");
}

}  // namespace
}  // namespace kh
