// Stage 47, the lamp room, as a player meets it: the card's row of lamps lit from entry to stage
// 48, the cupboard opening on the key at the next tick and the lamps locked after it; what each
// lamp switches, in any order and twice over; every lamp and the key within a finger's reach; and
// the room starting afresh after a detour through the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/47_light_pattern/light_pattern.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
using Frames = std::vector<int>;
namespace room = kh::stages::light_pattern;

constexpr int D = room::kDark, O = room::kLit;

struct HangingLamps : test::GameFixture {
    // Boots with stage 47 the highest reached and plays on from the menu into it.
    void enter() { enterStage(47, 100); }
    static std::string lamp(int k) { return "bal" + std::to_string(k); }
    Frames lamps() {
        Frames out;
        for (int k = 1; k <= room::kLamps; ++k) out.push_back(frame(lamp(k)));
        return out;
    }
    // A tap at an object's place, whatever takes it there (a locked lamp does not).
    driver::Reply tapOver(const std::string& name) {
        auto o = root().screenObject(name);
        return d->tapAt(o->x(), o->y());
    }
    void solve() {
        for (int k : {2, 3, 4}) d->tap(lamp(k));
        d->tick();
    }
    // The scene as every entry finds it: every lamp dark and pressable, the cupboard shut with
    // no key, an empty bar, the watcher on.
    void expectFresh(const std::string& why) {
        EXPECT_EQ(lamps(), Frames(room::kLamps, D)) << why;
        for (int k = 1; k <= room::kLamps; ++k) {
            EXPECT_TRUE(d->get(lamp(k))["pointer"].asBool()) << why << k;
            EXPECT_TRUE(d->get(lamp(k))["children"].asBool()) << why << k;
        }
        EXPECT_EQ(frame("keyBox"), room::kBoxShut) << why;
        EXPECT_FALSE(visible("itCH43_1")) << why;
        EXPECT_FALSE(visible("asiCH43_1")) << why;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("pesaCH43_" + std::to_string(k)), 1) << why;
        EXPECT_EQ(frame("levelCH43"), 1) << why;
        EXPECT_TRUE(root().runtime().root().hasListener(EventType::Tick, "joxxCH43")) << why;
    }
};

TEST_F(HangingLamps, LightingTheCardsRowOpensTheCupboardOnTheKeyAndLeadsIntoStage48) {
    enter();
    expectFresh("entry");
    // The card's row is the one the room wants.
    EXPECT_EQ(Frames(std::begin(room::kPattern), std::end(room::kPattern)),
              (Frames{O, O, D, O, O}));
    d->tap(lamp(2));
    EXPECT_EQ(lamps(), (Frames{O, D, O, D, D}));
    d->tap(lamp(3));
    EXPECT_EQ(lamps(), (Frames{O, O, O, O, D}));
    d->tap(lamp(4));
    EXPECT_EQ(lamps(), (Frames{O, O, D, O, O}));
    EXPECT_EQ(soundNames(), (Sounds{"scratch", "scratch", "scratch"}));
    // The watcher sees the row on the next tick.
    EXPECT_FALSE(visible("itCH43_1"));
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_TRUE(visible("itCH43_1"));
    EXPECT_EQ(frame("keyBox"), room::kBoxOpen);
    EXPECT_FALSE(root().runtime().root().hasListener(EventType::Tick, "joxxCH43"));
    // Locked: no lamp takes a press any more, and the row stays as it is.
    for (int k = 1; k <= room::kLamps; ++k) {
        EXPECT_FALSE(d->get(lamp(k))["pointer"].asBool()) << k;
        EXPECT_FALSE(d->get(lamp(k))["children"].asBool()) << k;
        EXPECT_NE(tapOver(lamp(k))["target"].asString(), lamp(k)) << k;
    }
    d->tick(5);
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(lamps(), (Frames{O, O, D, O, O}));

    d->tap("itCH43_1");
    d->tap("asiCH43_1");
    EXPECT_EQ(frame("pesaCH43_1"), 2);
    d->tap("uksCH43");
    EXPECT_EQ(frame("levelCH43"), 2);
    EXPECT_FALSE(visible("asiCH43_1"));
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH43");
    EXPECT_EQ(tickUntilScreen("lefkalv48", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 49);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 49);
}

TEST_F(HangingLamps, ALampSwitchesItsNeighboursOnlyAndTheRowOpensTheCupboardInAnyOrder) {
    struct Case {
        const char* what;
        std::vector<int> taps;
        Frames lamps;  // after the taps and a tick
        bool solved;
    } cases[] = {
        {"the end lamp 1 switches lamp 2 alone", {1}, {D, O, D, D, D}, false},
        {"the end lamp 5 switches lamp 4 alone", {5}, {D, D, D, O, D}, false},
        {"the middle lamp switches lamps 2 and 4", {3}, {D, O, D, O, D}, false},
        {"a lamp tapped twice gives the row back", {3, 3}, {D, D, D, D, D}, false},
        {"twice over a lit row gives it back", {2, 5, 2}, {D, D, D, O, D}, false},
        {"lamps 2 and 4 alone leave the middle one dark", {2, 4}, {O, D, D, D, O}, false},
        {"lamps 2, 3 and 4", {2, 3, 4}, {O, O, D, O, O}, true},
        {"lamps 4, 3 and 2", {4, 3, 2}, {O, O, D, O, O}, true},
        {"lamps 3, 2 and 4", {3, 2, 4}, {O, O, D, O, O}, true},
        {"lamps 3, 4 and 2", {3, 4, 2}, {O, O, D, O, O}, true},
        {"lamps 2, 4 and 3", {2, 4, 3}, {O, O, D, O, O}, true},
        {"lamps 4, 2 and 3", {4, 2, 3}, {O, O, D, O, O}, true},
        {"the row reached the long way round", {1, 2, 5, 3, 1, 4, 5}, {O, O, D, O, O}, true},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        for (int k : c.taps) d->tap(lamp(k));
        d->tick();
        EXPECT_EQ(lamps(), c.lamps) << c.what;
        Sounds sounds(c.taps.size(), "scratch");
        if (c.solved) sounds.push_back("poss");
        EXPECT_EQ(soundNames(), sounds) << c.what;
        EXPECT_EQ(visible("itCH43_1"), c.solved) << c.what;
        EXPECT_EQ(frame("keyBox"), c.solved ? room::kBoxOpen : room::kBoxShut) << c.what;
        EXPECT_EQ(root().runtime().root().hasListener(EventType::Tick, "joxxCH43"), !c.solved)
            << c.what;
    }
}

TEST_F(HangingLamps, EveryLampAndTheKeyAreFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    std::vector<std::string> targets{"uksCH43"};
    for (int k = 1; k <= room::kLamps; ++k) targets.push_back(lamp(k));
    // A lamp takes presses on its globe's rim and its cap, not only its middle.
    for (int k = 1; k <= room::kLamps; ++k) {
        auto o = root().screenObject(lamp(k));
        ASSERT_TRUE(o) << k;
        EXPECT_EQ(d->tapAt(o->x() - 20, o->y() + 18)["target"].asString(), lamp(k)) << k;
        EXPECT_EQ(d->tapAt(o->x(), o->y() - 34)["target"].asString(), lamp(k)) << k;
    }
    host.reset();
    enter();
    solve();
    targets.push_back("itCH43_1");
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    const Rect options{L::kOptions.x - L::kOptionsSize / 2, L::kOptions.y - L::kOptionsSize / 2,
                       L::kOptionsSize, L::kOptionsSize};
    for (auto& name : targets) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_TRUE(box.intersected(options).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
        EXPECT_EQ(box.intersected(screen).h, box.h) << name;
    }
    // The key lies in the open cupboard and takes the press in its middle.
    auto key = root().screenObject("itCH43_1");
    EXPECT_EQ(d->tapAt(key->x(), key->y())["target"].asString(), "itCH43_1");
    EXPECT_TRUE(visible("asiCH43_1"));
}

TEST_F(HangingLamps, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    struct Case {
        const char* way;
        bool solvedFirst;  // progress made before leaving: two lamps lit, or the key held
    } cases[] = {{"valikud.goTo", false}, {"valikud.levInside", true}};
    for (auto& c : cases) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        if (c.solvedFirst) {
            solve();
            d->tap("itCH43_1");
            d->tap("asiCH43_1");
        } else {
            d->tap(lamp(3));
        }
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(d->watchers()["press"].asNumber(), 0) << c.way;
        EXPECT_FALSE(root().runtime().root().hasListener(EventType::Tick, "joxxCH43")) << c.way;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            d->tap("nextButton");  // stage 47 is on the select's fourth page
            d->tap("nextButton");
            d->tap("nextButton");
            d->tap("levels.lv47");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv47")) << c.way;
        expectFresh(c.way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << c.way;
        EXPECT_EQ(d->watchers()["press"].asNumber(), watchers["press"].asNumber()) << c.way;
        // One handler a lamp and one watcher: each tap switches once and sounds once.
        soundNames();
        d->tap(lamp(2));
        EXPECT_EQ(lamps(), (Frames{O, D, O, D, D})) << c.way;
        d->tap(lamp(3));
        d->tap(lamp(4));
        d->tick();
        EXPECT_EQ(soundNames(), (Sounds{"scratch", "scratch", "scratch", "poss"})) << c.way;
        EXPECT_TRUE(visible("itCH43_1")) << c.way;
    }
}

}  // namespace
}  // namespace kh
