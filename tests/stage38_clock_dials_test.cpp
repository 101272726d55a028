// Stage 38, the railway waiting room: the ticket's train set on the next-train board from entry
// to the next screen, the hour dial going round its day and the minute dial its hour, a near
// miss that opens nothing, the taps the solved dials ignore, and the room starting afresh after
// a detour through the options panel.
#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

// The Harbourside train leaves at 13:45: the hour dial's frame 14, the minute dial's frame 10.
constexpr int kHourFrame = 14, kMinuteFrame = 10;

struct WaitingRoom : test::GameFixture {
    void enter() { enterStage(38); }
    void setTrain() {
        tapTimes("padd1", kHourFrame - 1);
        tapTimes("padd2", kMinuteFrame - 1);
    }
};

TEST_F(WaitingRoom, TheTicketsTrainRollsUpTheShutterAndTheKeyOpensTheDoor) {
    enter();
    EXPECT_EQ(frame("padd1"), 1);
    EXPECT_EQ(frame("padd2"), 1);
    EXPECT_EQ(frame("tiks"), 1);
    EXPECT_FALSE(visible("itCH58_1"));
    double watchers = d->watchers()["tick"].asNumber();

    setTrain();
    EXPECT_EQ(soundNames(), Sounds(kHourFrame - 1 + kMinuteFrame - 1, "puzzleVahetus"));
    // gss sees the time on the next tick: the shutter and the key together, not before.
    EXPECT_EQ(frame("tiks"), 1);
    EXPECT_FALSE(visible("itCH58_1"));
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_EQ(frame("tiks"), 2);
    EXPECT_TRUE(visible("itCH58_1"));
    EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers - 1);

    for (const char* dial : {"padd1", "padd2"}) {
        EXPECT_FALSE(d->get(dial)["pointer"].asBool()) << dial;
        EXPECT_FALSE(d->get(dial)["children"].asBool()) << dial;
        EXPECT_FALSE(d->execute(std::string("tap ") + dial)->ok) << dial;
    }
    d->tapAt(d->get("padd2")["x"].asNumber(), d->get("padd2")["y"].asNumber());
    EXPECT_EQ(frame("padd2"), kMinuteFrame);
    EXPECT_TRUE(soundNames().empty());

    d->tap("itCH58_1");
    d->tap("asiCH58_1");
    EXPECT_EQ(frame("pesaCH58_1"), 2);
    EXPECT_EQ(frame("pesaCH58_2"), 1);
    EXPECT_EQ(frame("pesaCH58_3"), 1);
    d->tap("uksCH58");
    EXPECT_EQ(frame("levelCH58"), 2);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH58");
    EXPECT_EQ(tickUntilScreen("lefkalv39", 100), 69);
}

TEST_F(WaitingRoom, EachDialGoesRoundItsFaceAndBackToTheTop) {
    struct Case {
        const char* dial;
        int last;
    };
    for (Case c : {Case{"padd1", 24}, Case{"padd2", 12}}) {
        enter();
        for (int expected = 2; expected <= c.last; ++expected) {
            d->tap(c.dial);
            ASSERT_EQ(frame(c.dial), expected) << c.dial;
        }
        d->tap(c.dial);
        EXPECT_EQ(frame(c.dial), 1) << c.dial;
        d->tap(c.dial);
        EXPECT_EQ(frame(c.dial), 2) << c.dial;
        EXPECT_EQ(soundNames(), Sounds(c.last + 1, "puzzleVahetus")) << c.dial;
    }
}

TEST_F(WaitingRoom, ATimeOffByOneStepOpensNothing) {
    // Each dial a step past its mark, then a whole turn back round to it.
    struct Case {
        const char* dial;
        int steps;
    };
    for (Case c : {Case{"padd1", 24}, Case{"padd2", 12}}) {
        enter();
        setTrain();
        d->tap(c.dial);
        d->tick(30);
        EXPECT_EQ(frame("tiks"), 1) << c.dial;
        EXPECT_FALSE(visible("itCH58_1")) << c.dial;
        tapTimes(c.dial, c.steps - 1);
        d->tick();
        EXPECT_EQ(frame("tiks"), 2) << c.dial;
        EXPECT_TRUE(visible("itCH58_1")) << c.dial;
    }
}

TEST_F(WaitingRoom, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    for (bool solved : {false, true}) {
        host.reset();
        enter();
        double watchers = d->watchers()["tick"].asNumber();
        if (solved) {
            setTrain();
            d->tick();
            d->tap("itCH58_1");
            d->tap("asiCH58_1");
        } else {
            tapTimes("padd1", 5);
            tapTimes("padd2", 2);
        }
        d->tap("optionsBut");
        d->tap(solved ? "valikud.levInside" : "valikud.goTo");
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << solved;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            d->tap("nextButton");  // stage 38 is on the select's third page
            d->tap("nextButton");
            d->tap("levels.lv38");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv38"));
        for (const char* dial : {"padd1", "padd2"}) {
            EXPECT_EQ(frame(dial), 1) << dial;
            EXPECT_TRUE(d->get(dial)["pointer"].asBool()) << dial;
            EXPECT_TRUE(d->get(dial)["children"].asBool()) << dial;
        }
        EXPECT_EQ(frame("tiks"), 1) << solved;
        EXPECT_FALSE(visible("itCH58_1")) << solved;
        EXPECT_FALSE(visible("asiCH58_1")) << solved;
        EXPECT_EQ(frame("pesaCH58_1"), 1) << solved;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers) << solved;
        soundNames();
        setTrain();
        d->tick();
        EXPECT_EQ(soundNames().back(), "poss");
        EXPECT_EQ(frame("tiks"), 2) << solved;
        EXPECT_TRUE(visible("itCH58_1")) << solved;
    }
}

TEST_F(WaitingRoom, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    game::GameRoot& root = driver::gameOf(*host).root();
    for (const char* name : {"uksCH58", "padd1", "padd2", "itCH58_1"}) {
        auto o = root.screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(L::kPlayArea).h, box.h) << name;
    }
}

}  // namespace
}  // namespace kh
