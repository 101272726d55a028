// Stage 18, the clock room: twenty-four taps take the clock's hand once round its dial and the
// door swings open by itself. The whole day from entry to stage 19, the clock that is done after
// it, the door that only rattles before it, the targets a finger can reach, and a fresh room
// after a detour through the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

struct ClockRoom : test::GameFixture {
    void enter() { enterStage(18, 100); }
    void tapClock(int times) {
        for (int i = 0; i < times; ++i) d->tap("kellCH27");
    }
};

TEST_F(ClockRoom, ADayRoundTheDialOpensTheDoorAndItLeadsToStageNineteen) {
    enter();
    EXPECT_EQ(frame("kellCH27"), 1);
    EXPECT_EQ(frame("akenCH27"), 1);
    // Twenty-three hours tick by, the window's sky going along frame for frame.
    for (int hour = 1; hour <= 23; ++hour) {
        d->tap("kellCH27");
        EXPECT_EQ(soundNames(), Sounds{"loikama"}) << hour;
        EXPECT_EQ(frame("kellCH27"), 1 + hour);
        EXPECT_EQ(frame("akenCH27"), 1 + hour);
        EXPECT_EQ(frame("levelCH27"), 1) << hour;
    }
    // The twenty-fourth brings the hand back to midnight and opens the door, without the tick.
    d->tap("kellCH27");
    EXPECT_EQ(soundNames(), Sounds{"uksAvaneb"});
    EXPECT_EQ(frame("kellCH27"), 25);
    EXPECT_EQ(frame("akenCH27"), 25);
    EXPECT_EQ(frame("levelCH27"), 2);
    // The day is done: more taps do nothing at all.
    tapClock(3);
    d->tick(10);
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(frame("kellCH27"), 25);
    EXPECT_EQ(frame("akenCH27"), 25);
    EXPECT_EQ(frame("levelCH27"), 2);
    EXPECT_FALSE(d->get("kellCH27")["playing"].asBool());
    EXPECT_FALSE(d->get("akenCH27")["playing"].asBool());
    // The bar stayed empty all along.
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("pesaCH27_" + std::to_string(k)), 1);
    EXPECT_EQ(root().screenObject("kogumCH27")->numChildren(), 0u);

    d->tap("uksCH27");
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(tickUntilScreen("lefkalv19", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 20);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 20);
    EXPECT_EQ(d->get("mitmesLevel")["text"].asString(), "stage 19");
    for (int i = 0; i < 40 && root().konteiner->numChildren() > 0; ++i) d->tick();
    EXPECT_EQ(root().konteiner->numChildren(), 0u);
}

TEST_F(ClockRoom, BeforeTheDayIsDoneTheDoorOnlyRattles) {
    // However far the hand has gone, short of the whole day: the locked sound, once under quick
    // taps, and again once it has ended; the door stays shut and the clock where it was.
    for (int taps : {0, 12, 23}) {
        host.reset();
        enter();
        tapClock(taps);
        soundNames();
        for (int i = 0; i < 4; ++i) d->tap("uksCH27");
        EXPECT_EQ(soundNames(), Sounds{"uksKinni"}) << taps;
        EXPECT_EQ(frame("levelCH27"), 1) << taps;
        EXPECT_EQ(frame("kellCH27"), 1 + taps) << taps;
        EXPECT_EQ(frame("akenCH27"), 1 + taps) << taps;
        EXPECT_EQ(d->screenLabel(), "lefkalv18");
        int ticks = 0;
        while (num("gPosition") == 1 && ticks < 90) d->tick(), ++ticks;
        d->tap("uksCH27");
        EXPECT_EQ(soundNames(), Sounds{"uksKinni"}) << taps;
        EXPECT_TRUE(root().konteiner->numChildren() == 0) << taps;  // no exit started
    }
}

TEST_F(ClockRoom, LeavingThroughTheOptionsPanelAndComingBackStartsTheDayAfresh) {
    // Left half way through the day, and left with the door already open.
    struct Case {
        int taps;
        const char* way;  // valikud.goTo (menu) or valikud.levInside (stage select)
    } cases[] = {{12, "valikud.goTo"}, {24, "valikud.levInside"}};
    for (auto& c : cases) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        tapClock(c.taps);
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << c.taps;
        EXPECT_EQ(d->watchers()["press"].asNumber(), 0) << c.taps;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else {
            d->tap("nextButton");  // stage 18 is on the second page
            d->tap("levels.lv18");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv18"));
        EXPECT_EQ(frame("kellCH27"), 1) << c.taps;
        EXPECT_EQ(frame("akenCH27"), 1) << c.taps;
        EXPECT_EQ(frame("levelCH27"), 1) << c.taps;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("pesaCH27_" + std::to_string(k)), 1) << c.taps;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << c.taps;
        EXPECT_EQ(d->watchers()["press"].asNumber(), watchers["press"].asNumber()) << c.taps;
        EXPECT_TRUE(root().screenObject("kellCH27")->hasListener(EventType::Press, "clCH27"));
        // One tap is one hour again: the new clock has one handler, and the old one none.
        d->tick(100);
        soundNames();
        d->tap("kellCH27");
        EXPECT_EQ(soundNames(), Sounds{"loikama"}) << c.taps;
        EXPECT_EQ(frame("kellCH27"), 2) << c.taps;
        EXPECT_EQ(frame("akenCH27"), 2) << c.taps;
        d->tap("uksCH27");
        EXPECT_EQ(soundNames(), Sounds{"uksKinni"}) << c.taps;
    }
}

TEST_F(ClockRoom, TheClockAndTheDoorAreFingerSizedAndClearOfTheBannerAndTray) {
    namespace L = kh::art::layout;
    enter();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    for (const char* name : {"kellCH27", "uksCH27"}) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_GE(box.y, L::kPlayArea.y) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
    }
    // The note by the door stays in sight once the door has swung open.
    tapClock(24);
    ASSERT_EQ(frame("levelCH27"), 2);
    auto note = root().screenObject("note");
    auto door = root().screenObject("levelCH27");
    ASSERT_TRUE(note && door);
    Rect noteBox = note->worldMatrix().applyToRect(note->selfBounds());
    Rect doorBox = door->worldMatrix().applyToRect(door->selfBounds());
    EXPECT_TRUE(noteBox.intersected(doorBox).empty());
}

}  // namespace
}  // namespace kh
