// Stage 12, the dripping tap: sixteen drops caught in the bottle float its key out. The solution
// from entry to stage 13 with the advert on the way out, both orders of bottle and tap, the
// drops into the empty basin that count nothing, the taps that do nothing, and a fresh scullery
// after a detour through the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

struct Scullery : test::GameFixture {
    void enter() {
        enterStage(12, 100);
        d->ads();
    }
    int drops() { return static_cast<int>(num("loemeCH16")); }
    void standBottle() {
        d->tap("itCH16_2");
        d->tap("asiCH16_2");
        d->tap("itCH16_1");
    }
};

TEST_F(Scullery, SixteenDropsFloatTheKeyOutAndTheDoorLeadsThroughAnAdvertToStageThirteen) {
    // Either order: the bottle stood first and the tap opened, or the tap first.
    for (bool tapFirst : {false, true}) {
        host.reset();
        enter();
        EXPECT_EQ(drops(), 0);
        if (tapFirst) {
            d->tap("kraan");
            EXPECT_EQ(frame("kraan"), 2) << tapFirst;
            EXPECT_EQ(soundNames(), Sounds{"kraaniK"});
            standBottle();
            EXPECT_EQ(soundNames(), (Sounds{"collectItem", "poss"}));
        } else {
            standBottle();
            EXPECT_EQ(soundNames(), (Sounds{"collectItem", "poss"}));
            EXPECT_EQ(frame("kraan"), 1);
            d->tap("kraan");
            EXPECT_EQ(soundNames(), Sounds{"kraaniK"});
        }
        EXPECT_EQ(frame("kraan"), 3) << tapFirst;
        EXPECT_EQ(frame("itCH16_1"), 2);
        EXPECT_FALSE(visible("asiCH16_2"));
        EXPECT_EQ(frame("pesaCH16_2"), 1);

        // One counted drop per loop of the drip, each raising the water in the bottle.
        int ticks = 0, last = 0;
        std::vector<int> gaps;
        while (drops() < 15 && ticks < 1000) {
            d->tick(), ++ticks;
            if (drops() != static_cast<int>(gaps.size())) {
                gaps.push_back(ticks - last), last = ticks;
                EXPECT_EQ(soundNames(), Sounds{"wDrip2"}) << drops();
                EXPECT_EQ(frame("itCH16_1.bottle"), 1 + drops());
            }
        }
        ASSERT_EQ(drops(), 15);
        for (size_t i = 1; i < gaps.size(); ++i) EXPECT_EQ(gaps[i], 24) << i;
        EXPECT_EQ(frame("itCH16_1"), 2);
        EXPECT_EQ(frame("kraan"), 3);
        double watchers = d->watchers()["tick"].asNumber();
        // The sixteenth: the cork pops and the key is ready; the drips stop.
        d->tick(24);
        EXPECT_EQ(drops(), 16);
        EXPECT_EQ(soundNames(), (Sounds{"wDrip2", "cracker"}));
        EXPECT_EQ(frame("kraan"), 4);
        EXPECT_EQ(frame("itCH16_1"), 3);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers - 1);
        d->tick(60);
        EXPECT_EQ(drops(), 16);
        EXPECT_TRUE(soundNames().empty());

        d->tap("itCH16_1");
        EXPECT_EQ(soundNames(), Sounds{"collectItem"});
        EXPECT_EQ(frame("itCH16_1"), 4);
        EXPECT_TRUE(visible("itCH16_1"));
        EXPECT_TRUE(visible("asiCH16_1"));
        EXPECT_EQ(root().effektne->x(), root().screenObject("pesaCH16_1")->x());
        d->tap("itCH16_1");  // taken once
        EXPECT_TRUE(soundNames().empty());
        d->tap("asiCH16_1");
        d->tap("uksCH16");
        EXPECT_EQ(frame("levelCH16"), 2);
        EXPECT_EQ(soundNames(), Sounds{"uksAvaneb"});
        EXPECT_EQ(d->ads()["interstitials"].asNumber(), 0);
        // Walking through asks for the advert at once, with the exit animation already playing.
        d->tap("uksCH16");
        EXPECT_EQ(d->ads()["interstitials"].asNumber(), 1);
        EXPECT_TRUE(root().konteiner->numChildren() > 0);
        EXPECT_EQ(tickUntilScreen("lefkalv13", 100), 69);
        EXPECT_EQ(num("numberOfButtons"), 14);
        EXPECT_EQ(d->ads()["interstitials"].asNumber(), 0);
    }
}

TEST_F(Scullery, DropsIntoTheEmptyBasinSplashButCountNothing) {
    enter();
    d->tap("kraan");
    soundNames();
    d->tick(24 * 5);
    Sounds splashes = soundNames();
    EXPECT_EQ(splashes.size(), 5u);
    for (auto& s : splashes) EXPECT_EQ(s, "wDrip");
    EXPECT_EQ(drops(), 0);
    EXPECT_EQ(frame("itCH16_1"), 1);
    // The tap stays open once opened.
    d->tap("kraan");
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(frame("kraan"), 2);
}

TEST_F(Scullery, TheTapAndThePlaceUnderItIgnoreTheWrongTaps) {
    // Each case: what is done first, then one tap that must change nothing.
    struct Case {
        const char* what;
        std::vector<std::string> setup;
        const char* tap;
    } cases[] = {
        {"place, nothing held", {}, "itCH16_1"},
        {"place, bottle held not selected", {"itCH16_2"}, "itCH16_1"},
        {"place, bottle filling", {"itCH16_2", "asiCH16_2", "itCH16_1", "kraan"}, "itCH16_1"},
        {"tap, already filling", {"itCH16_2", "asiCH16_2", "itCH16_1", "kraan"}, "kraan"},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        for (auto& t : c.setup) d->tap(t);
        d->tick(3);
        int tapFrame = frame("kraan"), placeFrame = frame("itCH16_1");
        bool bottleHeld = visible("asiCH16_2");
        soundNames();
        d->tap(c.tap);
        EXPECT_TRUE(soundNames().empty()) << c.what;
        EXPECT_EQ(frame("kraan"), tapFrame) << c.what;
        EXPECT_EQ(frame("itCH16_1"), placeFrame) << c.what;
        EXPECT_EQ(visible("asiCH16_2"), bottleHeld) << c.what;
        EXPECT_FALSE(visible("asiCH16_1")) << c.what;
        EXPECT_EQ(frame("levelCH16"), 1) << c.what;
    }
}

TEST_F(Scullery, LeavingThroughTheOptionsPanelMidFillAndComingBackStartsAfresh) {
    for (const char* way : {"valikud.goTo", "valikud.levInside"}) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        standBottle();
        d->tap("kraan");
        d->tick(60);
        ASSERT_GT(drops(), 0);
        d->tap("optionsBut");
        d->tap(way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << way;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else
            d->tap("levels.lv12");
        ASSERT_TRUE(d->expectScreen("lefkalv12")) << way;
        EXPECT_EQ(drops(), 0) << way;
        EXPECT_EQ(frame("kraan"), 1) << way;
        EXPECT_EQ(frame("itCH16_1"), 1) << way;
        EXPECT_TRUE(visible("itCH16_2")) << way;
        EXPECT_FALSE(visible("asiCH16_1")) << way;
        EXPECT_FALSE(visible("asiCH16_2")) << way;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("pesaCH16_" + std::to_string(k)), 1) << way;
        EXPECT_EQ(root().screenObject("kogumCH16")->numChildren(), 0u) << way;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << way;
        d->tick(100);
        EXPECT_EQ(drops(), 0) << way;  // no watcher of the old visit counts on
        EXPECT_EQ(d->ads()["interstitials"].asNumber(), 0) << way;
    }
}

TEST_F(Scullery, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    for (const char* name : {"uksCH16", "kraan", "itCH16_1", "itCH16_2"}) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
    }
    // The basin's front lip lies over the place under the tap but never takes its taps.
    EXPECT_TRUE(d->execute("tap itCH16_1")->ok);
}

}  // namespace
}  // namespace kh
