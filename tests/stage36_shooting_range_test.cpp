// Stage 36, the shooting range, as a player meets it: the pistol taken and selected, ten targets
// knocked down within one attempt of the scoreboard's clock, the door opening by itself and
// leading through an advert to stage 37; the attempt that runs out, its pause and the next
// attempt; the shots that must do nothing, and the room starting afresh after a detour through
// the options panel in every state of the game.
#include <cmath>

#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

constexpr int kAttemptEnd = 329, kPauseEnd = 629, kWon = 630;

struct ShootingRange : test::GameFixture {
    void enter() { enterStage(36); }
    bool pointer(const std::string& name) { return d->get(name)["pointer"].asBool(); }
    bool playing(const std::string& name) { return d->get(name)["playing"].asBool(); }
    std::string text(const std::string& name) { return d->get(name)["text"].asString(); }
    static std::string target(int i) { return "tuli" + std::to_string(i); }
    // Takes the pistol and selects it: the game starts.
    void arm() {
        d->tap("itCH44_2");
        d->tap("asiCH44_2");
        ASSERT_EQ(frame("pesaCH44_2"), 2);
        soundNames();
    }
    // The bullet holes in the sparkle container (the pistol's sparkle lies there too).
    std::vector<ObjPtr> holes() {
        std::vector<ObjPtr> out;
        auto kogum = root().screenObject("kogumCH44");
        for (size_t i = 0; kogum && i < kogum->numChildren(); ++i) {
            auto c = std::dynamic_pointer_cast<Clip>(kogum->childAt(i));
            if (c && c->art().name == "kuulCH44") out.push_back(c);
        }
        return out;
    }
    void hitTargets(int from, int to) {
        for (int i = from; i <= to; ++i)
            EXPECT_EQ(d->tap(target(i))["target"].asString(), target(i));
    }
    // Ticks until the timer shows `f` (it is playing), at most a whole attempt and pause.
    int tickToTimer(int f) {
        int ticks = 0;
        while (frame("lugerCH44") != f && ticks < 700) d->tick(), ++ticks;
        return ticks;
    }
    // The room as every entry finds it.
    void expectFresh(const std::string& what) {
        EXPECT_FALSE(visible("lugerCH44")) << what;
        EXPECT_EQ(frame("lugerCH44"), 1) << what;
        EXPECT_FALSE(playing("lugerCH44")) << what;
        EXPECT_FALSE(visible("pihtasCH44")) << what;
        EXPECT_FALSE(visible("mituTextCH44")) << what;
        EXPECT_EQ(text("pihtasCH44"), "0") << what;
        EXPECT_EQ(num("mituPihtasCH44"), 0) << what;
        EXPECT_FALSE(flag("alustatudCH44")) << what;
        EXPECT_TRUE(visible("itCH44_2")) << what;
        EXPECT_FALSE(visible("itCH44_1")) << what;
        EXPECT_FALSE(visible("asiCH44_2")) << what;
        EXPECT_EQ(frame("pesaCH44_2"), 1) << what;
        EXPECT_EQ(frame("levelCH44"), 1) << what;
        EXPECT_FALSE(pointer("uksCH44")) << what;
        EXPECT_FALSE(pointer("kogumCH44")) << what;
        EXPECT_FALSE(d->get("kogumCH44")["children"].asBool()) << what;
        EXPECT_EQ(root().screenObject("kogumCH44")->numChildren(), 0u) << what;
        for (int i = 1; i <= 10; ++i) {
            EXPECT_EQ(frame(target(i)), 1) << what << i;
            EXPECT_TRUE(pointer(target(i))) << what << i;
        }
    }
};

TEST_F(ShootingRange, TenHitsInOneAttemptOpenTheDoorWhichLeadsThroughAnAdvertToStage37) {
    enter();
    expectFresh("entry");
    // Taking the pistol starts nothing.
    d->tap("itCH44_2");
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});
    d->tick(20);
    EXPECT_FALSE(flag("alustatudCH44"));
    EXPECT_FALSE(visible("lugerCH44"));
    EXPECT_EQ(frame("lugerCH44"), 1);
    // Its first selection starts the clock and shows the count.
    d->tap("asiCH44_2");
    EXPECT_EQ(soundNames(), Sounds{"together"});
    EXPECT_TRUE(flag("alustatudCH44"));
    EXPECT_TRUE(visible("lugerCH44"));
    EXPECT_TRUE(playing("lugerCH44"));
    EXPECT_TRUE(visible("pihtasCH44"));
    EXPECT_TRUE(visible("mituTextCH44"));
    EXPECT_EQ(text("mituTextCH44"), "/ 10");
    d->tick(30);
    EXPECT_EQ(frame("lugerCH44"), 31);

    // Each target falls once, with both sounds, and the count follows.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(d->tap(target(i))["target"].asString(), target(i));
        EXPECT_EQ(soundNames(), (Sounds{"puzzleVahetus", "sniper"})) << i;
        EXPECT_EQ(frame(target(i)), 2);
        EXPECT_FALSE(pointer(target(i)));
        EXPECT_EQ(num("mituPihtasCH44"), i);
        EXPECT_EQ(text("pihtasCH44"), std::to_string(i));
    }
    EXPECT_EQ(holes().size(), 10u);
    EXPECT_EQ(d->field("joodik")["value"].asString(), "kuulCH44");
    EXPECT_EQ(frame("levelCH44"), 1);  // decided on the tick, not on the press
    double tickWatchers = d->watchers()["tick"].asNumber();
    d->tick();
    EXPECT_EQ(soundNames(), (Sounds{"together", "uksAvaneb"}));
    EXPECT_EQ(frame("levelCH44"), 2);
    EXPECT_EQ(frame("lugerCH44"), kWon);
    EXPECT_FALSE(playing("lugerCH44"));
    EXPECT_TRUE(pointer("uksCH44"));
    EXPECT_EQ(root().screenObject("kogumCH44")->numChildren(), 0u);
    EXPECT_EQ(text("pihtasCH44"), "10");
    EXPECT_EQ(d->watchers()["tick"].asNumber(), tickWatchers - 1);  // the game's watcher is gone
    d->tick(40);
    EXPECT_EQ(frame("lugerCH44"), kWon);
    EXPECT_TRUE(soundNames().empty());

    // After the win the pistol only clicks, on every surface.
    for (const char* s : {"floorCH44", "kaldusCH44", "aknadCH44.jaba", "aknadCH44.jamaCH44"}) {
        d->tap(s);
        EXPECT_EQ(soundNames(), Sounds{"gunClick"}) << s;
    }
    EXPECT_TRUE(holes().empty());
    EXPECT_EQ(text("pihtasCH44"), "10");

    // The open door: the advert first, then the way out.
    EXPECT_EQ(d->ads()["interstitials"].asNumber(), 0);
    EXPECT_EQ(d->tap("uksCH44")["target"].asString(), "uksCH44");
    EXPECT_EQ(d->ads()["interstitials"].asNumber(), 1);
    EXPECT_EQ(tickUntilScreen("lefkalv37", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 38);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 38);
}

TEST_F(ShootingRange, TheClockRunsOnWhateverTheSelectionAndASecondSelectionRestartsNothing) {
    enter();
    arm();
    d->tick(50);
    d->tap("asiCH44_2");  // put down
    EXPECT_EQ(frame("pesaCH44_2"), 1);
    d->tick(50);
    EXPECT_EQ(frame("lugerCH44"), 101);
    d->tap("asiCH44_2");  // picked up again
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(frame("pesaCH44_2"), 2);
    EXPECT_EQ(frame("pesaCH44_1"), 1);
    EXPECT_EQ(frame("pesaCH44_3"), 1);
    d->tick();
    EXPECT_EQ(frame("lugerCH44"), 102);
}

TEST_F(ShootingRange, ShotsLeaveHolesWhereTheyLandStretchedAsTheSurfaceIsSeen) {
    struct Case {
        const char* surface;  // as the press reports its target
        double x, y, scaleX, scaleY;
    } cases[] = {
        {"levelCH44", 70, 300, 1, 1},       // the door, under its idle button
        {"jamaCH44", 340, 74, 1, 1},        // the window's frame
        {"jaba", 280, 120, 0.75, 0.75},     // its panes
        {"kaldusCH44", 600, 340, 1, 0.5},   // the slanted backstop
        {"floorCH44", 640, 450, 1.5, 0.7},  // the floor
    };
    // Without the pistol selected (held and put down again) every shot does nothing.
    enter();
    arm();
    d->tap("asiCH44_2");
    for (auto& c : cases) {
        EXPECT_EQ(d->tapAt(c.x, c.y)["target"].asString(), c.surface);
        EXPECT_TRUE(soundNames().empty()) << c.surface;
    }
    EXPECT_EQ(d->tap("tuli4")["target"].asString(), "tuli4");
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(frame("tuli4"), 1);
    EXPECT_EQ(num("mituPihtasCH44"), 0);
    EXPECT_TRUE(holes().empty());

    d->tap("asiCH44_2");
    soundNames();
    for (auto& c : cases) {
        EXPECT_EQ(d->tapAt(c.x, c.y)["target"].asString(), c.surface);
        EXPECT_EQ(soundNames(), Sounds{"sniper"}) << c.surface;
        auto all = holes();
        ASSERT_FALSE(all.empty()) << c.surface;
        auto& h = all.back();
        EXPECT_EQ(h->x(), c.x) << c.surface;
        EXPECT_EQ(h->y(), c.y) << c.surface;
        EXPECT_EQ(h->scaleX(), c.scaleX) << c.surface;
        EXPECT_EQ(h->scaleY(), c.scaleY) << c.surface;
    }
    // Holes never stand in the way of a shot: one on the door, then the door again there.
    EXPECT_EQ(d->tapAt(70, 300)["target"].asString(), "levelCH44");
    EXPECT_EQ(soundNames(), Sounds{"sniper"});  // never the locked door
    // A target counts once: a second shot at it goes through to the backstop behind.
    EXPECT_EQ(d->tap("tuli4")["target"].asString(), "tuli4");
    soundNames();
    auto at = root().screenObject("tuli4");
    EXPECT_EQ(d->tapAt(at->x(), at->y())["target"].asString(), "kaldusCH44");
    EXPECT_EQ(soundNames(), Sounds{"sniper"});
    EXPECT_EQ(num("mituPihtasCH44"), 1);
    // The target takes shots where it is drawn: beside its round plate, inside its box, the
    // shot lands on the backstop.
    double r = 27 * std::sqrt(0.5) + 4;
    EXPECT_EQ(d->tapAt(root().screenObject("tuli5")->x() + r,
                       root().screenObject("tuli5")->y() - r)["target"]
                  .asString(),
              "kaldusCH44");
    EXPECT_EQ(frame("tuli5"), 1);
}

TEST_F(ShootingRange, TheTenthHitOnTheLastTickOfAnAttemptStillWins) {
    enter();
    arm();
    EXPECT_EQ(tickToTimer(kAttemptEnd - 1), kAttemptEnd - 2);
    hitTargets(1, 10);
    soundNames();
    d->tick();
    EXPECT_EQ(soundNames(), (Sounds{"together", "uksAvaneb"}));
    EXPECT_EQ(frame("lugerCH44"), kWon);
    EXPECT_EQ(frame("levelCH44"), 2);
    EXPECT_EQ(frame("tuli10"), 2);
}

TEST_F(ShootingRange, NineHitsRunOutIntoAPauseAndTheNextAttemptStartsClean) {
    enter();
    arm();
    hitTargets(1, 9);
    d->tapAt(600, 340);  // and a miss on the backstop
    EXPECT_EQ(holes().size(), 10u);
    soundNames();
    // The attempt ends on the tick that shows its last frame: 328 ticks after the start.
    EXPECT_EQ(tickToTimer(kAttemptEnd), kAttemptEnd - 1);
    EXPECT_EQ(soundNames(), Sounds{"mjau"});
    EXPECT_EQ(text("pihtasCH44"), "0");
    EXPECT_EQ(num("mituPihtasCH44"), 0);
    EXPECT_TRUE(playing("lugerCH44"));
    for (int i = 1; i <= 10; ++i) {
        EXPECT_EQ(frame(target(i)), 1) << i;
        EXPECT_FALSE(pointer(target(i))) << i;
        EXPECT_FALSE(d->get(target(i))["children"].asBool()) << i;
    }
    EXPECT_EQ(holes().size(), 10u);  // the lost attempt's holes stay through the pause
    EXPECT_EQ(frame("levelCH44"), 1);

    // In the pause the pistol clicks, leaves no hole, and a target takes no shot.
    d->tick();
    EXPECT_EQ(frame("lugerCH44"), kAttemptEnd + 1);
    for (auto [x, y] : {std::pair{70.0, 300.0}, {600.0, 340.0}, {640.0, 450.0}}) {
        d->tapAt(x, y);
        EXPECT_EQ(soundNames(), Sounds{"gunClick"}) << x;
    }
    auto t3 = root().screenObject("tuli3");
    EXPECT_EQ(d->tapAt(t3->x(), t3->y())["target"].asString(), "kaldusCH44");
    EXPECT_EQ(soundNames(), Sounds{"gunClick"});
    EXPECT_EQ(frame("tuli3"), 1);
    EXPECT_EQ(num("mituPihtasCH44"), 0);
    EXPECT_EQ(holes().size(), 10u);

    // The next attempt: the holes go, the targets take shots, the clock starts over on the tick
    // that would show the pause's last frame.
    EXPECT_EQ(tickToTimer(1), kPauseEnd - (kAttemptEnd + 1));
    EXPECT_EQ(soundNames(), Sounds{"together"});
    EXPECT_EQ(frame("lugerCH44"), 1);
    EXPECT_TRUE(playing("lugerCH44"));
    EXPECT_TRUE(holes().empty());
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(pointer(target(i))) << i;
    d->tick();
    EXPECT_EQ(frame("lugerCH44"), 2);
    // And it is won as the first one could have been.
    hitTargets(1, 10);
    soundNames();
    d->tick();
    EXPECT_EQ(soundNames(), (Sounds{"together", "uksAvaneb"}));
    EXPECT_EQ(frame("levelCH44"), 2);
}

TEST_F(ShootingRange, LeavingThroughTheOptionsPanelInAnyStateStartsTheRoomAfresh) {
    struct Case {
        const char* state;
        const char* way;
        std::function<void(ShootingRange&)> reach;
    } cases[] = {
        {"not started", "valikud.goTo", [](ShootingRange& t) { t.d->tap("itCH44_2"); }},
        {"attempt running", "valikud.levInside",
         [](ShootingRange& t) {
             t.arm();
             t.hitTargets(1, 4);
         }},
        {"pause", "valikud.goTo",
         [](ShootingRange& t) {
             t.arm();
             t.hitTargets(1, 3);
             t.tickToTimer(kAttemptEnd + 5);
         }},
        {"won", "valikud.levInside",
         [](ShootingRange& t) {
             t.arm();
             t.hitTargets(1, 10);
             t.d->tick();
         }},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        c.reach(*this);
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << c.state;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            d->tap("nextButton");  // stage 36 is on the select's third page
            d->tap("nextButton");
            d->tap("levels.lv36");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv36")) << c.state;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << c.state;
        expectFresh(c.state);
        // The new visit plays: the first selection starts its own clock.
        soundNames();
        arm();
        EXPECT_TRUE(playing("lugerCH44")) << c.state;
        d->tick(3);
        EXPECT_EQ(frame("lugerCH44"), 4) << c.state;
        hitTargets(1, 10);
        d->tick();
        EXPECT_EQ(frame("levelCH44"), 2) << c.state;
    }
}

TEST_F(ShootingRange, EveryTapTargetIsFingerSizedAndClearOfTheBannerAndTheTray) {
    namespace L = kh::art::layout;
    enter();
    const Rect options{L::kOptions.x - L::kOptionsSize / 2, L::kOptions.y - L::kOptionsSize / 2,
                       L::kOptionsSize, L::kOptionsSize};
    std::vector<std::string> names = {"itCH44_2", "levelCH44", "kaldusCH44"};
    for (int i = 1; i <= 10; ++i) names.push_back(target(i));
    for (auto& name : names) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_TRUE(box.intersected(options).empty()) << name;
    }
}

}  // namespace
}  // namespace kh
