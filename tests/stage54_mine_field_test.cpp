// Stage 54, the mine field: the detector's handle and coil are put together in the bar, and the
// detector held over the mine the wall map rings opens it onto the key. The whole room played
// from entry to stage 55; the detector made either way round; the mines ignoring a finger
// without the detector in use; a dummy's alarm, during which no mine answers, and the dummy
// going off again once it has run out; and a fresh cellar after leaving through the options
// panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "platform/runtime.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/54_mine_field/mine_field.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
using Taps = std::vector<std::string>;

namespace S = kh::stages::mine_field;

std::string slot(int k) {
    return "pesaCH56_" + std::to_string(k);
}
std::string icon(int k) {
    return "asiCH56_" + std::to_string(k);
}
std::string mine(int k) {
    return "miin" + std::to_string(k);
}

const char* const kWarning = "hoiatusCH56";

struct MineField : test::GameFixture {
    void enter() { enterStage(54, 100); }
    bool playing(const std::string& name) { return d->get(name)["playing"].asBool(); }
    size_t sparkles() { return root().screenObject("kogumCH56")->numChildren(); }
    void settle() { d->tick(20); }
    void takeHalves() {
        d->tap("itCH56_2");
        d->tap("itCH56_3");
        settle();
        soundNames();
    }
    void play(const Taps& taps) {
        for (const std::string& t : taps) {
            d->tap(t);
            settle();
        }
    }
    // The scene items shown, the icons shown (with their frames), the slots' frames, the
    // mines (1 at rest, x a dummy gone off, 2 the right one found) and the warning (its frame,
    // or "-" while hidden).
    std::string scene() {
        std::string s;
        for (int k = 1; k <= 3; ++k) s += visible("itCH56_" + std::to_string(k)) ? "1" : "0";
        s += " ";
        for (int k = 1; k <= 3; ++k) s += visible(icon(k)) ? std::to_string(frame(icon(k))) : "-";
        s += " ";
        for (int k = 1; k <= 3; ++k) s += std::to_string(frame(slot(k)));
        s += " ";
        for (int k = 1; k <= 8; ++k) {
            int f = frame(mine(k));
            s += f == 1 ? '1' : k == S::kRightMine ? static_cast<char>('0' + f) : 'x';
        }
        s += " ";
        return s + (visible(kWarning) ? std::to_string(frame(kWarning)) : std::string("-"));
    }
};

const char* const kFresh = "011 --- 111 11111111 -";
// The halves taken, the coil selected and the handle pressed: the detector in slot 2, selected.
const Taps kDetectorInSlot2 = {icon(3), icon(2), icon(2)};

TEST_F(MineField, TheDetectorFindsTheRingedMineAndItsKeyOpensTheDoorToStageFiftyFive) {
    enter();
    EXPECT_EQ(scene(), kFresh);

    // The handle and the coil go into slots 2 and 3, each with its sparkle.
    d->tap("itCH56_2");
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});
    EXPECT_EQ(root().effektne->x(), root().screenObject(slot(2))->x());
    d->tap("itCH56_3");
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});
    EXPECT_EQ(root().effektne->x(), root().screenObject(slot(3))->x());
    settle();
    EXPECT_EQ(scene(), "000 -11 111 11111111 -");

    // The coil selected, a press on the handle puts the detector together in slot 2.
    d->tap(icon(3));
    EXPECT_EQ(scene(), "000 -11 112 11111111 -");
    size_t before = sparkles();
    d->tap(icon(2));
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});
    EXPECT_EQ(scene(), "000 -2- 111 11111111 -");
    EXPECT_EQ(sparkles(), before + 1);
    EXPECT_EQ(root().effektne->x(), root().screenObject(slot(2))->x());
    settle();

    // Held over the ringed mine, the detector pings, the mine opens onto the key and the
    // detector leaves the bar.
    d->tap(icon(2));
    EXPECT_EQ(scene(), "000 -2- 121 11111111 -");
    d->tap(mine(S::kRightMine));
    EXPECT_EQ(soundNames(), (Sounds{"miner", "poss"}));
    EXPECT_EQ(scene(), "100 --- 111 11111211 -");
    EXPECT_EQ(frame(kWarning), 2);
    // Found, nothing in the field answers any more, however long one waits: the right mine
    // takes no presses at all, and the dummies wait for a warning that never comes back.
    auto found = root().screenObject(mine(S::kRightMine));
    EXPECT_FALSE(found->pointerEnabled());
    EXPECT_FALSE(found->childrenPointerEnabled());
    EXPECT_NE(d->tapAt(found->x(), found->y())["target"].asString(), mine(S::kRightMine));
    auto tapDummies = [&] {
        for (int k = 1; k <= 8; ++k)
            if (k != S::kRightMine) d->tap(mine(k));
    };
    tapDummies();
    d->tick(200);
    tapDummies();
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(scene(), "100 --- 111 11111211 -");
    EXPECT_EQ(frame(kWarning), 2);

    // The key from the mine opens the door, and through it into stage 55, saved at once.
    auto key = root().screenObject("itCH56_1");
    EXPECT_EQ(d->tapAt(key->x(), key->y())["target"].asString(), "itCH56_1");
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});
    settle();
    d->tap(icon(1));
    EXPECT_EQ(frame(slot(1)), 2);
    d->tap("uksCH56");
    EXPECT_EQ(soundNames(), Sounds{"uksAvaneb"});
    EXPECT_EQ(frame("levelCH56"), 2);
    EXPECT_FALSE(visible(icon(1)));
    d->tap("uksCH56");
    EXPECT_GT(tickUntilScreen("lefkalv55", 100), 0);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 56);
}

TEST_F(MineField, EitherHalfBecomesTheDetectorAndOnlyTheDetectorInUseWakesAMine) {
    // Each case: the taps after both halves are taken, the scene then, and whether a press on
    // the ringed mine (and on a dummy) then finds it.
    struct Case {
        const char* what;
        Taps taps;
        const char* after;
        bool finds;
    } cases[] = {
        {"coil selected, handle pressed, detector selected in slot 2", kDetectorInSlot2,
         "000 -2- 121 11111111 -", true},
        {"handle selected, coil pressed, detector selected in slot 3",
         {icon(2), icon(3), icon(3)},
         "000 --2 112 11111111 -",
         true},
        {"nothing selected", {}, "000 -11 111 11111111 -", false},
        {"the handle alone selected", {icon(2)}, "000 -11 121 11111111 -", false},
        {"the coil alone selected", {icon(3)}, "000 -11 112 11111111 -", false},
        {"the detector held, not selected", {icon(3), icon(2)}, "000 -2- 111 11111111 -", false},
        {"the detector selected and unselected",
         {icon(2), icon(3), icon(3), icon(3)},
         "000 --2 111 11111111 -",
         false},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        takeHalves();
        play(c.taps);
        EXPECT_EQ(scene(), c.after) << c.what;
        soundNames();
        if (c.finds) {
            d->tap(mine(S::kRightMine));
            EXPECT_EQ(soundNames(), (Sounds{"miner", "poss"})) << c.what;
            EXPECT_EQ(scene(), "100 --- 111 11111211 -") << c.what;
        } else {
            for (int k : {1, S::kRightMine, 8}) d->tap(mine(k));
            d->tick(5);
            EXPECT_TRUE(soundNames().empty()) << c.what;
            EXPECT_EQ(scene(), c.after) << c.what;
        }
    }
    // The mines take no presses before the halves are even taken.
    host.reset();
    enter();
    d->tap(mine(S::kRightMine));
    d->tap(mine(2));
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(scene(), kFresh);
}

TEST_F(MineField, ADummySetsOffTheAlarmAndNoMineAnswersUntilItHasRunOut) {
    enter();
    takeHalves();
    play(kDetectorInSlot2);
    soundNames();
    d->tap(mine(3));
    EXPECT_EQ(soundNames(), Sounds{"miner"});
    EXPECT_EQ(scene(), "000 -2- 121 11x11111 2");
    EXPECT_TRUE(playing(mine(3)));
    EXPECT_TRUE(playing(kWarning));
    // The dummy bursts and stops with its dud flag up; the detector stays in hand.
    d->tick(S::kMineFrames);
    EXPECT_EQ(frame(mine(3)), S::kMineSpent);
    EXPECT_FALSE(playing(mine(3)));

    // Through the whole alarm, to the tick its warning is hidden on its last frame, every mine
    // ignores the detector, the right one too: 148 ticks after the dummy went off.
    for (int at : {40, 100, S::kWarningEnd - 1, S::kWarningEnd}) {
        while (frame(kWarning) < at) d->tick();
        ASSERT_EQ(frame(kWarning), at);
        EXPECT_EQ(visible(kWarning), at < S::kWarningEnd) << at;
        for (int k = 1; k <= 8; ++k) d->tap(mine(k));
        EXPECT_TRUE(soundNames().empty()) << "warning on frame " << at;
        EXPECT_EQ(scene().substr(0, 20), "000 -2- 121 11x11111") << at;
    }
    // The next tick takes the warning back to rest, by itself: a dummy goes off again.
    d->tick();
    EXPECT_EQ(frame(kWarning), 1);
    EXPECT_FALSE(playing(kWarning));
    EXPECT_FALSE(visible(kWarning));
    d->tap(mine(3));
    EXPECT_EQ(soundNames(), Sounds{"miner"});
    EXPECT_EQ(frame(mine(3)), 2);
    EXPECT_EQ(scene(), "000 -2- 121 11x11111 2");
    // A second alarm runs out as the first did; then the ringed mine is found.
    d->tick(S::kWarningEnd - 1);
    EXPECT_EQ(frame(kWarning), 1);
    d->tap(mine(S::kRightMine));
    EXPECT_EQ(soundNames(), (Sounds{"miner", "poss"}));
    EXPECT_EQ(scene(), "100 --- 111 11x11211 -");
}

TEST_F(MineField, LeavingThroughTheOptionsPanelAndComingBackStartsTheFieldAfresh) {
    for (const char* way : {"valikud.goTo", "valikud.levInside"}) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        // The detector in hand, a dummy gone off, its alarm running.
        takeHalves();
        play(kDetectorInSlot2);
        d->tap(mine(1));
        ASSERT_EQ(scene(), "000 -2- 121 x1111111 2") << way;
        d->tap("optionsBut");
        d->tap(way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << way;
        EXPECT_EQ(d->watchers()["press"].asNumber(), 0) << way;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            for (int i = 0; i < 3; ++i) d->tap("nextButton");  // stage 54 is on the fourth page
            d->tap("levels.lv54");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv54")) << way;
        d->tick(100);
        EXPECT_EQ(scene(), kFresh) << way;
        EXPECT_EQ(frame(kWarning), 1) << way;
        EXPECT_EQ(frame("levelCH56"), 1) << way;
        EXPECT_EQ(sparkles(), 0u) << way;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << way;
        EXPECT_EQ(d->watchers()["press"].asNumber(), watchers["press"].asNumber()) << way;
        // One handler each: the new visit plays as the first, each sound once.
        soundNames();
        takeHalves();
        play({icon(2), icon(3), icon(3), mine(S::kRightMine)});
        EXPECT_EQ(soundNames(), (Sounds{"collectItem", "miner", "poss"})) << way;
        EXPECT_EQ(scene(), "100 --- 111 11111211 -") << way;
    }
}

TEST_F(MineField, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    auto check = [&](const std::string& name) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
        EXPECT_EQ(box.intersected(screen).h, box.h) << name;
    };
    for (const char* name : {"uksCH56", "itCH56_1", "itCH56_2", "itCH56_3"}) check(name);
    for (int k = 1; k <= 8; ++k) check(mine(k));
    // Each mine's middle finds that mine, and the table, map and crate take no presses.
    for (int k = 1; k <= 8; ++k) {
        auto m = root().screenObject(mine(k));
        EXPECT_EQ(d->tapAt(m->x(), m->y())["target"].asString(), mine(k));
    }
    EXPECT_EQ(d->tapAt(300, 370)["target"].asString(), "room");
    EXPECT_EQ(d->tapAt(246, 136)["target"].asString(), "room");
}

}  // namespace
}  // namespace kh
