// Stage 40, the chained shed door, as a player meets it: the saw put together and fuelled in
// the bar, each chain sawn only while the finger stays on it, the pauses when it lifts or slides
// off, the saw's own sound stopped whatever else played meanwhile, the door that opens only once
// both chains are down, and a fresh room after a detour through the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "platform/sound/sound.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

constexpr int kCutFrame = 150, kChainFrames = 180;

struct ChainedShed : test::GameFixture {
    void enter() { enterStage(40); }
    bool playing(const std::string& name) { return d->get(name)["playing"].asBool(); }
    // Chain k shows the saw and the sparks on it (they are held only by the uncut frames).
    bool sawing(int k) {
        auto chain = root().screenObject("kett" + std::to_string(k));
        auto saw = chain ? chain->child("varin" + std::to_string(k)) : nullptr;
        auto sparks = chain ? chain->child("sade" + std::to_string(k)) : nullptr;
        bool on = saw && saw->visible();
        EXPECT_EQ(sparks && sparks->visible(), on);
        return on;
    }
    void takeAll() {
        for (const char* item : {"itCH54_2", "itCH54_3", "itCH54_4"}) d->tap(item);
    }
    // Takes the three items, fits the bar and pours the fuel: the saw is ready, selected.
    void ready() {
        takeAll();
        for (const char* icon : {"asiCH54_3", "asiCH54_2", "asiCH54_4", "asiCH54_2"}) d->tap(icon);
        ASSERT_EQ(frame("asiCH54_2"), 2);
        ASSERT_TRUE(flag("bensiini"));
        ASSERT_EQ(frame("pesaCH54_2"), 2);
        soundNames();
    }
    // Presses chain k with the saw ready: the saw starts on a channel of its own.
    std::shared_ptr<SoundChannel> startSawing(int k) {
        d->press("kett" + std::to_string(k));
        EXPECT_EQ(soundNames(), Sounds{"chainSaw"});
        EXPECT_TRUE(sawing(k));
        EXPECT_TRUE(playing("kett" + std::to_string(k)));
        return root().myFXChan;
    }
};

TEST_F(ChainedShed, TheSolutionPlaysFromEntryIntoStageFortyOne) {
    enter();
    for (const char* icon : {"asiCH54_1", "asiCH54_2", "asiCH54_3", "asiCH54_4", "itCH54_1"})
        EXPECT_FALSE(visible(icon)) << icon;
    for (int k : {1, 2}) {
        EXPECT_EQ(frame("kett" + std::to_string(k)), 1);
        EXPECT_FALSE(sawing(k));
    }
    EXPECT_FALSE(flag("bensiini"));

    // The fuel can's icon and its sparkle are at slot 1.
    takeAll();
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "collectItem", "collectItem"}));
    auto kogum = root().screenObject("kogumCH54");
    ASSERT_EQ(kogum->numChildren(), 3u);
    EXPECT_EQ(kogum->childAt(2)->x(), d->get("pesaCH54_1")["x"].asNumber());
    EXPECT_EQ(d->get("asiCH54_4")["x"].asNumber(), d->get("pesaCH54_1")["x"].asNumber());

    // The bar selected, then the saw: the bar is fitted and the saw stays in hand.
    d->tap("asiCH54_3");
    EXPECT_EQ(frame("pesaCH54_3"), 2);
    d->tap("asiCH54_2");
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});
    EXPECT_FALSE(visible("asiCH54_3"));
    EXPECT_EQ(frame("pesaCH54_3"), 1);
    EXPECT_EQ(frame("asiCH54_2"), 2);
    EXPECT_EQ(frame("pesaCH54_2"), 2);
    // The fuel selected unselects the saw; the saw then takes the fuel and is selected again.
    d->tap("asiCH54_4");
    EXPECT_EQ(frame("pesaCH54_1"), 2);
    EXPECT_EQ(frame("pesaCH54_2"), 1);
    d->tap("asiCH54_2");
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});
    EXPECT_TRUE(flag("bensiini"));
    EXPECT_FALSE(visible("asiCH54_4"));
    EXPECT_EQ(frame("pesaCH54_1"), 1);
    EXPECT_EQ(frame("pesaCH54_2"), 2);
    EXPECT_EQ(kogum->numChildren(), 5u);

    // 149 ticks of holding cut the first chain; it falls and rests on its last frame.
    auto saw = startSawing(1);
    d->tick(kCutFrame - 2);
    EXPECT_EQ(frame("kett1"), kCutFrame - 1);
    EXPECT_TRUE(soundNames().empty());
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"chainLopp"});
    EXPECT_FALSE(saw->playing());
    EXPECT_FALSE(sawing(1));
    EXPECT_FALSE(d->get("kett1")["pointer"].asBool());
    EXPECT_EQ(frame("kett1"), kCutFrame + 1);
    d->releaseAt(600, 172);
    EXPECT_TRUE(soundNames().empty());
    // While it falls the door is still locked.
    d->tap("uksCH54");
    EXPECT_EQ(soundNames(), Sounds{"uksKinni"});
    EXPECT_EQ(frame("levelCH54"), 1);

    // The second chain; a tap on the door during its fall is still the locked door.
    startSawing(2);
    d->tick(kCutFrame - 1);
    EXPECT_EQ(soundNames(), Sounds{"chainLopp"});
    d->releaseAt(600, 258);
    int ticks = 0;
    while (frame("kett2") != kChainFrames && ticks < 100) {
        if (ticks == 10) {
            while (num("gPosition") != 0 && ticks < 90) d->tick(), ++ticks;
            soundNames();
            d->tap("uksCH54");
            EXPECT_EQ(soundNames(), Sounds{"uksKinni"});
        }
        d->tick();
        ++ticks;
    }
    EXPECT_EQ(frame("kett1"), kChainFrames);
    d->tick(10);
    EXPECT_EQ(frame("kett2"), kChainFrames);  // they rest where they fell
    // Both down: the chains' handlers and the watcher are gone.
    for (const char* c : {"kett1", "kett2"})
        EXPECT_FALSE(root().screenObject(c)->hasListener(EventType::Press,
                                                         c[4] == '1' ? "jopCH54_1" : "zopCH54_1"));
    EXPECT_FALSE(d->runtime().root().hasListener(EventType::Tick, "kops"));
    EXPECT_EQ(frame("levelCH54"), 1);

    for (int wait = 0; num("gPosition") != 0 && wait < 90; ++wait) d->tick();
    soundNames();
    d->tap("uksCH54");
    EXPECT_EQ(soundNames(), Sounds{"uksAvaneb"});
    EXPECT_EQ(frame("levelCH54"), 2);
    d->tap("uksCH54");
    EXPECT_EQ(tickUntilScreen("lefkalv41", 100), 69);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 42);
}

TEST_F(ChainedShed, TheChainIgnoresASawThatIsNotReady) {
    struct Case {
        const char* what;
        std::vector<std::string> taps;
    } cases[] = {
        {"nothing in hand", {}},
        {"bar fitted, not fuelled", {"itCH54_2", "itCH54_3", "asiCH54_3", "asiCH54_2"}},
        {"fuelled, no bar", {"itCH54_2", "itCH54_4", "asiCH54_4", "asiCH54_2"}},
        {"ready but put down",
         {"itCH54_2", "itCH54_3", "itCH54_4", "asiCH54_3", "asiCH54_2", "asiCH54_4", "asiCH54_2",
          "asiCH54_2"}},
        {"ready, the fuel's slot selected instead",
         {"itCH54_2", "itCH54_3", "itCH54_4", "asiCH54_3", "asiCH54_2", "asiCH54_4"}},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        for (auto& t : c.taps) d->tap(t);
        soundNames();
        for (const char* chain : {"kett1", "kett2"}) {
            d->press(chain);
            d->tick(20);
            EXPECT_EQ(frame(chain), 1) << c.what << " " << chain;
            d->release(chain);
        }
        EXPECT_FALSE(sawing(1)) << c.what;
        EXPECT_FALSE(sawing(2)) << c.what;
        EXPECT_TRUE(soundNames().empty()) << c.what;
    }
}

TEST_F(ChainedShed, LiftingOrSlidingOffPausesAndTheNextPressGoesOnFromTheNotch) {
    struct Case {
        const char* what;
        std::function<void(driver::Driver&)> pause, after;
    } cases[] = {
        {"lifted", [](driver::Driver& d) { d.release("kett1"); }, [](driver::Driver&) {}},
        {"slid onto the wall", [](driver::Driver& d) { d.moveAt(400, 200); },
         [](driver::Driver& d) { d.releaseAt(400, 200); }},
        {"slid onto the door", [](driver::Driver& d) { d.moveAt(600, 120); },
         [](driver::Driver& d) { d.releaseAt(600, 120); }},
        {"slid off the screen", [](driver::Driver& d) { d.leave(); },
         [](driver::Driver& d) {
             d.enter();
             d.releaseAt(400, 200);
         }},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        ready();
        auto first = startSawing(1);
        d->tick(100);
        EXPECT_EQ(frame("kett1"), 101) << c.what;
        c.pause(*d);
        EXPECT_EQ(soundNames(), Sounds{"chainLopp"}) << c.what;
        EXPECT_FALSE(first->playing()) << c.what;
        EXPECT_FALSE(sawing(1)) << c.what;
        EXPECT_FALSE(playing("kett1")) << c.what;
        c.after(*d);
        d->tick(30);
        EXPECT_EQ(frame("kett1"), 101) << c.what;
        EXPECT_TRUE(soundNames().empty()) << c.what;
        // The remaining 49 ticks cut it.
        auto second = startSawing(1);
        EXPECT_NE(second->id(), first->id()) << c.what;
        d->tick(48);
        EXPECT_EQ(frame("kett1"), kCutFrame - 1) << c.what;
        EXPECT_TRUE(second->playing()) << c.what;
        d->tick();
        EXPECT_EQ(soundNames(), Sounds{"chainLopp"}) << c.what;
        EXPECT_EQ(frame("kett1"), kCutFrame + 1) << c.what;
        EXPECT_FALSE(second->playing()) << c.what;
    }
}

TEST_F(ChainedShed, TheSawStopsOnItsOwnChannelWhateverElseStartedMeanwhile) {
    struct Case {
        const char* what;
        int ticksBefore;
        std::function<void(driver::Driver&)> stop;
    } cases[] = {
        {"lifted", 10, [](driver::Driver& d) { d.release("kett1"); }},
        {"slid off", 10, [](driver::Driver& d) { d.moveAt(400, 200); }},
        {"cut through", kCutFrame - 2, [](driver::Driver& d) { d.tick(); }},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        ready();
        auto saw = startSawing(1);
        d->tick(c.ticksBefore);
        auto other = root().playEffect(sfx::coin);
        ASSERT_TRUE(other && other->playing()) << c.what;
        c.stop(*d);
        EXPECT_FALSE(saw->playing()) << c.what;
        EXPECT_TRUE(other->playing()) << c.what;
    }
}

TEST_F(ChainedShed, TheDoorWithTheChainsOnRattlesUnlessSlotOneIsSelected) {
    struct Case {
        const char* what;
        std::vector<std::string> taps;
        Sounds heard;
    } cases[] = {
        {"empty-handed", {}, {"uksKinni"}},
        {"the saw selected", {"itCH54_2", "asiCH54_2"}, {"uksKinni"}},
        {"the fuel selected", {"itCH54_4", "asiCH54_4"}, {}},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        for (auto& t : c.taps) d->tap(t);
        soundNames();
        for (int i = 0; i < 3; ++i) d->tap("uksCH54");
        EXPECT_EQ(soundNames(), c.heard) << c.what;
        EXPECT_EQ(frame("levelCH54"), 1) << c.what;
        EXPECT_EQ(d->screenLabel(), "lefkalv40") << c.what;
    }
}

TEST_F(ChainedShed, LeavingThroughTheOptionsPanelAndComingBackStartsAfresh) {
    // Left with the first chain half sawn, and left with it fallen: each time the room comes
    // back whole, nothing of the visit attached or sounding, and plays again.
    struct Case {
        const char* way;
        int sawTicks;
    } cases[] = {{"valikud.goTo", 60}, {"valikud.levInside", kCutFrame + 40}};
    for (auto& c : cases) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        ready();
        auto saw = startSawing(1);
        d->tick(c.sawTicks);
        d->tap("optionsBut");  // the finger leaves the chain for the options button
        EXPECT_FALSE(saw->playing()) << c.way;
        d->tap(c.way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << c.way;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else {
            d->tap("nextButton");  // stage 40 is on the select's third page
            d->tap("nextButton");
            d->tap("levels.lv40");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv40"));
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << c.way;
        EXPECT_FALSE(flag("bensiini")) << c.way;
        for (int k : {1, 2}) {
            std::string chain = "kett" + std::to_string(k);
            EXPECT_EQ(frame(chain), 1) << c.way;
            EXPECT_TRUE(d->get(chain)["pointer"].asBool()) << c.way;
            EXPECT_FALSE(sawing(k)) << c.way;
        }
        for (const char* item : {"itCH54_2", "itCH54_3", "itCH54_4"})
            EXPECT_TRUE(visible(item)) << c.way << " " << item;
        for (const char* icon : {"asiCH54_2", "asiCH54_3", "asiCH54_4"})
            EXPECT_FALSE(visible(icon)) << c.way << " " << icon;
        EXPECT_EQ(frame("asiCH54_2"), 1) << c.way;
        EXPECT_EQ(root().screenObject("kogumCH54")->numChildren(), 0u) << c.way;
        // The new visit saws from the first notch and cuts the chain in 149 ticks.
        soundNames();
        ready();
        startSawing(1);
        d->tick(kCutFrame - 1);
        EXPECT_EQ(soundNames(), Sounds{"chainLopp"}) << c.way;
        EXPECT_EQ(frame("kett1"), kCutFrame + 1) << c.way;
    }
}

TEST_F(ChainedShed, EveryTapTargetIsFingerSizedAndClearOfTheBanner) {
    namespace L = kh::art::layout;
    enter();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    for (const char* name : {"uksCH54", "kett1", "kett2", "itCH54_2", "itCH54_3", "itCH54_4"}) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
        EXPECT_EQ(d->tap(name)["target"].asString(), name) << name;
    }
}

}  // namespace
}  // namespace kh
