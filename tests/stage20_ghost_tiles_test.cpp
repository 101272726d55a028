// Stage 20, the ghost tiles, as a player meets it: the fewest taps that stand the portrait's nine
// tiles upright and the switching off that brings the lady with the key, through the door to
// stage 21; the switch that only switches before the picture is whole; the lady who comes on the
// first switching off after it, however the lamp stood before, and once only; solved tiles that
// ignore taps; the dark, the light and the lady that never stand in a finger's way; and the room
// starting afresh after a detour through the options panel.
#include "assets/art/layout.h"
#include "framework/stage.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/20_ghost_tiles/ghost_tiles.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
namespace L = kh::art::layout;
namespace room = kh::stages::ghost_tiles;

const char* const kTiles[] = {"ty1", "ty2", "ty3", "ty4", "ty5", "ty6", "ty7", "ty8", "ty9"};
constexpr double kStart[] = {90, 180, 180, 180, 90, 180, 90, 180, 90};
// The fewest taps that stand each tile upright from its start: 22 in all.
constexpr int kFewest[] = {3, 2, 2, 2, 3, 2, 3, 2, 3};

struct GhostTiles : test::GameFixture {
    void enter() { enterStage(20, 100); }
    game::StageUnit& unit() { return root().stages().stage(20); }
    double rotation(const std::string& name) { return d->get(name)["rotation"].asNumber(); }
    void turn(const std::string& tile, int taps) {
        for (int i = 0; i < taps; ++i) d->tap(tile);
    }
    void solve() {
        for (int i = 0; i < 9; ++i) turn(kTiles[i], kFewest[i]);
    }
    // The lamp as the player sees it: its light, the dark over the room, the switch's lever and
    // the glow of its luminous paint.
    void expectLamp(bool on, const std::string& why) {
        EXPECT_EQ(visible("valgusCH8"), on) << why;
        EXPECT_EQ(visible("darkness"), !on) << why;
        EXPECT_DOUBLE_EQ(d->get("lyliti")["alpha"].asNumber(), on ? 0.3 : 1) << why;
        EXPECT_EQ(frame("lyliti"), on ? room::kSwitchOn : room::kSwitchOff) << why;
    }
    // The initial scene: every tile at its start angle, pressable and plainly blended, the lamp
    // lit, no lady and no key, an empty bar, both flags down.
    void expectInitialScene(const std::string& why) {
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(rotation(kTiles[i]), kStart[i]) << why << " " << kTiles[i];
            EXPECT_TRUE(d->get(kTiles[i])["pointer"].asBool()) << why << " " << kTiles[i];
            EXPECT_TRUE(d->get(kTiles[i])["children"].asBool()) << why << " " << kTiles[i];
            EXPECT_EQ(d->get(kTiles[i])["blend"].asString(), "normal") << why << " " << kTiles[i];
        }
        expectLamp(true, why);
        EXPECT_FALSE(visible("vaim")) << why;
        EXPECT_FALSE(visible("itCH8_1")) << why;
        EXPECT_FALSE(visible("asiCH8_1")) << why;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("pesaCH8_" + std::to_string(k)), 1) << why;
        EXPECT_EQ(frame("levelCH8"), 1) << why;
        EXPECT_FALSE(flag("solvedCH8")) << why;
        EXPECT_FALSE(flag("kylaline")) << why;
    }
};

TEST_F(GhostTiles, TheFewestTapsMakeThePortraitWholeAndInTheDarkTheLadyBringsTheKeyToStage21) {
    enter();
    expectInitialScene("entry");
    int taps = 0;
    for (int i = 0; i < 9; ++i) {
        for (int t = 1; t <= kFewest[i]; ++t) {
            d->tap(kTiles[i]);
            ++taps;
            bool last = i == 8 && t == kFewest[i];
            EXPECT_EQ(soundNames(),
                      last ? (Sounds{"puzzleVahetus", "poss"}) : Sounds{"puzzleVahetus"})
                << kTiles[i] << " tap " << t;
            EXPECT_EQ(flag("solvedCH8"), last) << kTiles[i] << " tap " << t;
        }
        EXPECT_EQ(rotation(kTiles[i]), 0) << kTiles[i];
    }
    EXPECT_EQ(taps, 22);
    // Whole: the tiles lock and take the overlay look; nothing else shows while the lamp is lit.
    for (const char* tile : kTiles) {
        EXPECT_EQ(d->get(tile)["blend"].asString(), "overlay") << tile;
        EXPECT_FALSE(d->get(tile)["pointer"].asBool()) << tile;
        EXPECT_FALSE(d->get(tile)["children"].asBool()) << tile;
    }
    EXPECT_FALSE(visible("itCH8_1"));
    EXPECT_FALSE(visible("vaim"));
    expectLamp(true, "solved");

    // Lamp off: she comes, with the key.
    d->tap("lyliti");
    EXPECT_EQ(soundNames(), Sounds{"vise4"});
    expectLamp(false, "the lady comes");
    EXPECT_TRUE(flag("kylaline"));
    EXPECT_TRUE(visible("vaim"));
    EXPECT_EQ(frame("vaim"), 2);
    EXPECT_TRUE(d->get("vaim")["playing"].asBool());
    EXPECT_TRUE(visible("itCH8_1"));
    d->tick(room::kGhostFrames + 5);
    EXPECT_EQ(frame("vaim"), room::kGhostFrames);
    EXPECT_FALSE(d->get("vaim")["playing"].asBool());

    d->tap("itCH8_1");
    d->tap("asiCH8_1");
    d->tap("uksCH8");
    EXPECT_EQ(frame("levelCH8"), 2);
    EXPECT_FALSE(visible("asiCH8_1"));
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH8");
    EXPECT_EQ(tickUntilScreen("lefkalv21", 100), 69);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 22);
    EXPECT_EQ(unit().attachedCount(), 0u);
}

TEST_F(GhostTiles, BeforeThePortraitIsWholeTheSwitchOnlySwitches) {
    enter();
    turn("ty1", 3);  // one tile upright, the others still turned away
    soundNames();
    for (int i = 1; i <= 6; ++i) {
        bool on = i % 2 == 0;
        d->tap("lyliti");
        EXPECT_EQ(soundNames(), Sounds{"swis"}) << "switching " << i;
        expectLamp(on, "switching " + std::to_string(i));
        EXPECT_FALSE(visible("vaim")) << i;
        EXPECT_FALSE(visible("itCH8_1")) << i;
        EXPECT_FALSE(flag("kylaline")) << i;
    }
    EXPECT_FALSE(flag("solvedCH8"));
    EXPECT_EQ(rotation("ty1"), 0);
    EXPECT_EQ(rotation("ty2"), 180);
}

TEST_F(GhostTiles, TheLadyComesOnTheFirstSwitchingOffAfterThePortraitIsWholeAndOnlyThen) {
    // Each case switches the lamp a number of times before the last tile stands upright; the
    // lady comes on the first switching off after that, which is the first or the second
    // switching from then on, as the lamp stood.
    struct Case {
        const char* what;
        int before;       // switchings before the portrait is whole
        int ladyComesOn;  // which switching after it brings her
    } cases[] = {
        {"lamp lit throughout", 0, 1},
        {"switched off and on again first", 2, 1},
        {"off and on twice first", 4, 1},
        {"whole in the dark: on, then off", 1, 2},
        {"whole in the dark after three switchings", 3, 2},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        turn("ty5", 4);  // round a whole turn and back to its start
        for (int i = 0; i < c.before; ++i) d->tap("lyliti");
        solve();
        ASSERT_TRUE(flag("solvedCH8")) << c.what;
        soundNames();
        bool on = c.before % 2 == 0;
        // The lady's switching, and four more: those only switch, and she does not come again.
        for (int s = 1; s <= c.ladyComesOn + 4; ++s) {
            on = !on;
            d->tap("lyliti");
            bool lady = s == c.ladyComesOn;
            EXPECT_EQ(soundNames(), Sounds{lady ? "vise4" : "swis"}) << c.what << ", " << s;
            expectLamp(on, std::string(c.what) + ", switching " + std::to_string(s));
            EXPECT_EQ(flag("kylaline"), s >= c.ladyComesOn) << c.what << ", " << s;
            EXPECT_EQ(visible("vaim"), s >= c.ladyComesOn) << c.what << ", " << s;
            EXPECT_EQ(visible("itCH8_1"), s >= c.ladyComesOn) << c.what << ", " << s;
            if (lady) {
                EXPECT_EQ(frame("vaim"), 2) << c.what;
                d->tick(10);  // she plays on and is not started again by later switchings
            } else if (s > c.ladyComesOn) {
                EXPECT_GT(frame("vaim"), 10) << c.what << ", " << s;
            }
        }
    }
}

TEST_F(GhostTiles, OnceTakenTheKeyIsNotBroughtAgain) {
    enter();
    solve();
    d->tap("lyliti");
    d->tap("itCH8_1");
    EXPECT_TRUE(visible("asiCH8_1"));
    soundNames();
    for (int i = 0; i < 4; ++i) d->tap("lyliti");
    EXPECT_EQ(soundNames(), (Sounds{"swis", "swis", "swis", "swis"}));
    EXPECT_FALSE(visible("itCH8_1"));
    EXPECT_TRUE(visible("asiCH8_1"));
}

TEST_F(GhostTiles, SolvedTilesIgnoreTaps) {
    enter();
    solve();
    soundNames();
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(d->execute(std::string("tap ") + kTiles[i])->ok) << kTiles[i];
        // A finger on the tile lands on the frame behind it, which does nothing.
        d->tapAt(room::kPortraitX + (i % 3 - 1) * room::kTilePitch,
                 room::kPortraitY + (i / 3 - 1) * room::kTilePitch);
        for (const char* other : kTiles) EXPECT_EQ(rotation(other), 0) << kTiles[i];
    }
    EXPECT_TRUE(soundNames().empty());
    EXPECT_FALSE(visible("itCH8_1"));
}

TEST_F(GhostTiles, TheDarkTheLightAndTheLadyTakeNoPresses) {
    enter();
    auto targetAt = [&](double x, double y) { return d->tapAt(x, y)["target"].asString(); };
    // Lit: a tile and the switch under the lamp's glow.
    EXPECT_EQ(targetAt(room::kPortraitX, room::kPortraitY), "ty5");
    d->tap("ty5");
    d->tap("ty5");  // ty5 upright again after the finger's tap: 90 + 3 quarters
    // In the dark: the tile and the switch still take the finger.
    EXPECT_EQ(targetAt(room::kSwitchX, room::kSwitchY), "lyliti");
    expectLamp(false, "switched off by a finger on the plate");
    EXPECT_EQ(targetAt(room::kPortraitX - room::kTilePitch, room::kPortraitY), "ty4");
    EXPECT_EQ(rotation("ty4"), -90);
    // Solved in the dark, on, off: the lady stands over the key, and the key takes the finger.
    EXPECT_EQ(targetAt(room::kSwitchX, room::kSwitchY), "lyliti");
    for (int i = 0; i < 9; ++i)
        if (i != 4) turn(kTiles[i], i == 3 ? 1 : kFewest[i]);
    ASSERT_TRUE(flag("solvedCH8"));
    EXPECT_EQ(targetAt(room::kSwitchX, room::kSwitchY), "lyliti");
    ASSERT_TRUE(flag("kylaline"));
    d->tick(20);
    EXPECT_EQ(targetAt(room::kKeyX, room::kKeyY), "itCH8_1");
    EXPECT_TRUE(visible("asiCH8_1"));
}

TEST_F(GhostTiles, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    struct Case {
        const char* what;
        bool solve;       // whole, the lady come and the key held, else a few turns in the dark
        const char* way;  // valikud.goTo (menu) or valikud.levInside (stage select)
    } cases[] = {
        {"part turned in the dark, by the menu", false, "valikud.goTo"},
        {"whole, the key held, by the stage select", true, "valikud.levInside"},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        if (c.solve) {
            solve();
            d->tap("lyliti");
            d->tap("itCH8_1");
            d->tap("asiCH8_1");
        } else {
            turn("ty2", 1);
            turn("ty9", 2);
            d->tap("lyliti");
        }
        d->tick(3);
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(unit().attachedCount(), 0u) << c.what;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << c.what;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else {
            d->tap("nextButton");  // stage 20 is on the second page
            d->tap("levels.lv20");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv20")) << c.what;
        expectInitialScene(c.what);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << c.what;
        EXPECT_EQ(root().screenObject("kogumCH8")->numChildren(), 0u) << c.what;
        // The new visit solves as the first did, and the lady comes again.
        soundNames();
        solve();
        d->tap("lyliti");
        EXPECT_TRUE(visible("itCH8_1")) << c.what;
        Sounds heard = soundNames();
        EXPECT_EQ(heard.size(), 24u) << c.what;  // 22 turns, the chime and the lady
        EXPECT_EQ(heard.back(), "vise4") << c.what;
    }
}

TEST_F(GhostTiles, EveryTapTargetIsFingerSizedAndClearOfTheBanner) {
    enter();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    std::vector<std::string> names(std::begin(kTiles), std::end(kTiles));
    for (const char* name : {"lyliti", "itCH8_1", "uksCH8"}) names.push_back(name);
    for (const std::string& name : names) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
    }
}

}  // namespace
}  // namespace kh
