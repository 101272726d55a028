// Stage 44, the ball track, as a player meets it: tilting rolls the ball along the alley between
// its buttons, each end touched in the chart's order lights the next lamp, a wrong end puts them
// all out, an end counts again only once the ball has rolled back off it, and the seventh lamp
// brings the key out on the shelf. Also the room starting afresh after the options panel, with
// its accelerometer listener and watcher gone on every way out.
#include <algorithm>

#include "assets/art/layout.h"
#include "game_test_support.h"
#include "platform/runtime.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

// Where to roll the ball: far past either end (it stops at the buttons) or to an x on the way.
constexpr double kHardLeft = -400, kHardRight = 1200;

struct BallTrackRoom : test::GameFixture {
    // Boots with stages up to 44 reached and plays from the menu into stage 44; the
    // accelerometer is asked for updates every `intervalMs` until then.
    void enter(double intervalMs = 25) {
        writeStore("kasAlgusJubaOlnud=1\nlevelsUnlocked=45\n");
        boot();
        d->runtime().accelerometer().setRequestedInterval(intervalMs);
        d->tick();
        d->tap("playPanel.playBut");
        ASSERT_TRUE(d->expectScreen("lefkalv44"));
        soundNames();
    }
    bool flag(const std::string& name) { return d->field(name)["value"].asBool(); }
    double ballX() { return d->get("pall")["x"].asNumber(); }
    int lamps() { return frame("tulukesed"); }
    // Three ticks are 100 ms of game time, four updates of the accelerometer at 25 ms, each
    // moving the ball by 15 units a g: the phone is tilted for them so that the ball goes
    // straight to `x` (or stops at a button on the way), then laid flat for a tick.
    void rollTo(double x) {
        d->tilt((ballX() - x) / 60, 0, 1);
        d->tick(3);
        d->tilt(0, 0, 1);
        d->tick();
    }
    // Rolls to the end and back to the middle, so that the end counts again next time.
    void touch(bool right) {
        rollTo(right ? kHardRight : kHardLeft);
        ASSERT_EQ(ballX(), right ? 637 : 53);
    }
};

TEST_F(BallTrackRoom, TheChartsOrderLightsTheLampsAndTheKeyOpensTheDoorIntoStage45) {
    enter(100);
    EXPECT_EQ(d->field("my_accCH50")["value"].asString(), "onAccUpdateCH50");
    EXPECT_EQ(d->runtime().accelerometer().requestedInterval(), 25);
    EXPECT_EQ(ballX(), 345);
    EXPECT_EQ(lamps(), 1);
    EXPECT_FALSE(visible("itCH50_1"));
    EXPECT_FALSE(flag("vasakP"));
    EXPECT_FALSE(flag("paremP"));

    // Left, right, right, right, left, left: a lamp and a pop each, the end's button pushed in
    // and let out again as the ball rolls back off it.
    const bool order[] = {false, true, true, true, false, false};
    for (int i = 0; i < 6; ++i) {
        bool right = order[i];
        const std::string button = right ? "nupz2" : "nupz1";
        touch(right);
        EXPECT_EQ(lamps(), i + 2) << i;
        EXPECT_EQ(soundNames(), Sounds{"popz"}) << i;
        EXPECT_TRUE(flag(right ? "paremP" : "vasakP")) << i;
        EXPECT_TRUE(d->get(button)["playing"].asBool()) << i;  // being pushed in
        d->tick(10);
        EXPECT_EQ(frame(button), 4) << i;  // in, and it stays in while the ball rests there
        EXPECT_TRUE(soundNames().empty()) << i;
        rollTo(345);
        EXPECT_FALSE(flag(right ? "paremP" : "vasakP")) << i;
        d->tick(5);
        EXPECT_EQ(frame(button), 8) << i;  // out again
    }
    EXPECT_FALSE(visible("itCH50_1"));

    // The seventh, right: rolled just onto the button, which the tick after sees. Its lamp, the
    // key on the shelf at once, and the ball put back 10 units off the button, which comes out;
    // nothing more counts.
    rollTo(637);
    EXPECT_EQ(lamps(), 8);
    EXPECT_EQ(soundNames(), (Sounds{"popz", "poss"}));
    EXPECT_TRUE(visible("itCH50_1"));
    EXPECT_NEAR(ballX(), 627, 1e-9);
    EXPECT_NEAR(d->get("pallShine")["x"].asNumber(), 627, 1e-9);
    EXPECT_EQ(frame("nupz2"), 5);
    EXPECT_TRUE(d->get("nupz2")["playing"].asBool());

    // Once the key is out the ball still rolls, and the ends do nothing.
    touch(false);
    touch(true);
    touch(false);
    EXPECT_EQ(ballX(), 53);
    EXPECT_EQ(lamps(), 8);
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(frame("nupz1"), 8);  // up: the finished watcher pushes no button

    d->tap("itCH50_1");
    d->tap("asiCH50_1");
    d->tap("uksCH50");
    EXPECT_EQ(frame("levelCH50"), 2);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));

    // Walking through: the listener goes with the cleanup, the interval the visit found comes
    // back, and stage 45 follows on the exit animation's switch frame.
    d->tap("uksCH50");
    EXPECT_TRUE(d->field("my_accCH50")["value"].isNull());
    EXPECT_EQ(d->watchers()["accelerometer"].asNumber(), 0);
    EXPECT_EQ(d->runtime().accelerometer().requestedInterval(), 100);
    d->tilt(-1, 0, 1);
    d->tick(5);
    EXPECT_EQ(ballX(), 53);
    EXPECT_EQ(tickUntilScreen("lefkalv45", 100), 64);
    EXPECT_EQ(num("numberOfButtons"), 46);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 46);
}

TEST_F(BallTrackRoom, WrongEndsPutTheLampsOutAndAnEndCountsOnceUntilTheBallLeavesIt) {
    // Each case: where the ball is rolled, in turn, from the middle of the alley; then the lamps'
    // frame and every sound on the way.
    struct Case {
        const char* what;
        std::vector<double> moves;
        int lamps;
        Sounds sounds;
    } cases[] = {
        {"the right end first", {kHardRight}, 1, {"negative"}},
        {"the right end first, twice over",
         {kHardRight, 345, kHardRight},
         1,
         {"negative", "negative"}},
        {"a wrong end starts the order over",
         {kHardLeft, 345, kHardRight, 345, kHardLeft, 345, kHardLeft},
         2,
         {"popz", "popz", "negative", "popz"}},
        {"the left end, backed off short of x 192 and on it again",
         {kHardLeft, 192, kHardLeft},
         2,
         {"popz"}},
        {"the left end, backed off past x 192 and on it again: a wrong second touch",
         {kHardLeft, 193, kHardLeft},
         1,
         {"popz", "negative"}},
        {"the right end, backed off only to x 497 and on it again",
         {kHardLeft, kHardRight, 497, kHardRight},
         3,
         {"popz", "popz"}},
        {"the right end, backed off below x 497 and on it again",
         {kHardLeft, kHardRight, 496, kHardRight},
         4,
         {"popz", "popz", "popz"}},
        {"a wrong end on the last touch",
         {kHardLeft, kHardRight, 345, kHardRight, 345, kHardRight, 345, kHardLeft, 345, kHardLeft,
          345, kHardLeft},
         1,
         {"popz", "popz", "popz", "popz", "popz", "popz", "negative"}},
        {"just short of either end", {61, 629}, 1, {}},
        {"exactly at x 60", {60}, 2, {"popz"}},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        Sounds heard;
        for (double x : c.moves) {
            rollTo(x);
            EXPECT_GE(ballX(), 53) << c.what;
            EXPECT_LE(ballX(), 637) << c.what;
            for (auto& s : soundNames()) heard.push_back(s);
        }
        EXPECT_EQ(lamps(), c.lamps) << c.what;
        EXPECT_EQ(heard, c.sounds) << c.what;
        EXPECT_FALSE(visible("itCH50_1")) << c.what;
    }
}

TEST_F(BallTrackRoom, LeavingThroughTheOptionsPanelStopsTheRoomAndComingBackStartsItAfresh) {
    for (const char* way : {"valikud.goTo", "valikud.levInside"}) {
        host.reset();
        enter(100);
        auto watchers = d->watchers();
        EXPECT_EQ(watchers["accelerometer"].asNumber(), 1) << way;
        // Midway: three lamps lit and the ball resting on the right button.
        touch(false);
        touch(true);
        touch(true);
        ASSERT_EQ(lamps(), 3) << way;
        ASSERT_TRUE(flag("paremP")) << way;
        d->tap("optionsBut");
        d->tap(way);
        EXPECT_EQ(d->watchers()["accelerometer"].asNumber(), 0) << way;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << way;
        EXPECT_EQ(d->runtime().accelerometer().requestedInterval(), 100) << way;
        soundNames();
        d->tilt(3, 0, 1);
        d->tick(30);
        d->tilt(0, 0, 1);
        EXPECT_TRUE(soundNames().empty()) << way;

        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else {
            d->tap("nextButton");  // stage 44 is on the select's third page
            d->tap("nextButton");
            d->tap("levels.lv44");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv44"));
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << way;
        EXPECT_EQ(d->watchers()["accelerometer"].asNumber(), 1) << way;
        EXPECT_EQ(d->runtime().accelerometer().requestedInterval(), 25) << way;
        EXPECT_EQ(ballX(), 345) << way;
        EXPECT_EQ(d->get("pall")["rotation"].asNumber(), 0) << way;
        EXPECT_EQ(lamps(), 1) << way;
        EXPECT_EQ(frame("nupz1"), 1) << way;
        EXPECT_EQ(frame("nupz2"), 1) << way;
        EXPECT_FALSE(flag("vasakP")) << way;
        EXPECT_FALSE(flag("paremP")) << way;
        EXPECT_FALSE(visible("itCH50_1")) << way;
        EXPECT_FALSE(visible("asiCH50_1")) << way;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("pesaCH50_" + std::to_string(k)), 1) << way;
        // One listener rolls the ball, not two: 60 units for a g over three ticks.
        d->tilt(1, 0, 1);
        d->tick(3);
        d->tilt(0, 0, 1);
        EXPECT_EQ(ballX(), 285) << way;
        // And the first touch counts from the start: the left end lights a lamp.
        touch(false);
        EXPECT_EQ(lamps(), 2) << way;
    }
}

TEST_F(BallTrackRoom, TheDoorAndTheKeyAreFingerSizedAndClearOfTheBanner) {
    namespace L = kh::art::layout;
    enter();
    const bool order[] = {false, true, true, true, false, false, true};
    for (bool right : order) {
        touch(right);
        rollTo(345);
    }
    ASSERT_TRUE(visible("itCH50_1"));
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    for (const char* name : {"uksCH50", "itCH50_1"}) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
    }
    // The ball, the alley and its buttons take no presses: a tap on the door over the right
    // button's post still reaches the door.
    soundNames();
    d->tapAt(672, 340);
    EXPECT_EQ(soundNames(), Sounds{"uksKinni"});
}

}  // namespace
}  // namespace kh
