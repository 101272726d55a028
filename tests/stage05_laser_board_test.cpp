// Stage 5, the laser board, as a player meets it: the solution from entry to stage 6, the board's
// choosing and matching, the door that wants both every beam off and the key, and the room
// starting afresh after a detour through the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

struct LaserBoard : test::GameFixture {
    // Boots with stage 5 the highest reached and plays on from the menu into it.
    void enter() { enterStage(5); }
    static std::string tile(int row, int pair) {
        return "valik" + std::to_string(row) + "_" + std::to_string(pair);
    }
    static std::string beam(int pair) { return "laser" + std::to_string(pair); }
    static std::string kombi(int pair) { return "kombi" + std::to_string(pair); }
    void match(int pair) {
        d->tap(tile(1, pair));
        d->tap(tile(2, pair));
    }
    // The frames of all eight tiles, row 1 then row 2, and of the four beams.
    std::vector<int> tileFrames() {
        std::vector<int> out;
        for (int r : {1, 2})
            for (int k = 1; k <= 4; ++k) out.push_back(frame(tile(r, k)));
        return out;
    }
    std::vector<int> beamFrames() {
        std::vector<int> out;
        for (int k = 1; k <= 4; ++k) out.push_back(frame(beam(k)));
        return out;
    }
};

TEST_F(LaserBoard, TheSolutionSwitchesTheBeamsOffOneByOneAndLeadsIntoStageSix) {
    enter();
    EXPECT_EQ(tileFrames(), std::vector<int>(8, 1));
    EXPECT_EQ(beamFrames(), std::vector<int>(4, 1));
    EXPECT_TRUE(visible("itCH4_1"));
    EXPECT_FALSE(visible("asiCH4_1"));
    for (int k = 1; k <= 4; ++k) {
        d->tap(tile(1, k));
        EXPECT_EQ(frame(tile(1, k)), 2) << k;
        d->tap(tile(2, k));
        EXPECT_EQ(soundNames(), (Sounds{"puzzleVahetus", "lazer"})) << k;
        EXPECT_EQ(frame(tile(1, k)), 3) << k;
        EXPECT_EQ(frame(tile(2, k)), 3) << k;
        // Only this pair's beam goes off, with its flag.
        for (int j = 1; j <= 4; ++j) {
            EXPECT_EQ(frame(beam(j)), j <= k ? 2 : 1) << k << " " << j;
            EXPECT_EQ(flag(kombi(j)), j <= k) << k << " " << j;
        }
    }
    d->tap("itCH4_1");
    d->tap("asiCH4_1");
    d->tap("uksCH4");
    EXPECT_EQ(frame("levelCH4"), 2);
    EXPECT_FALSE(visible("asiCH4_1"));
    EXPECT_EQ(frame("pesaCH4_1"), 1);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));

    d->tap("uksCH4");
    EXPECT_EQ(root().exitAnimation(4)->className(), "animatisoonCH5");
    EXPECT_EQ(tickUntilScreen("lefkalv6", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 7);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 7);
}

TEST_F(LaserBoard, AChoiceIsDroppedByTheNextTapAndMatchedPairsStayMatched) {
    enter();
    // Two tiles of different pairs: only the second stays chosen, each after the reset sound.
    d->tap(tile(1, 1));
    d->tap(tile(2, 3));
    EXPECT_EQ(soundNames(), (Sounds{"puzzleVahetus", "puzzleVahetus"}));
    EXPECT_EQ(tileFrames(), (std::vector<int>{1, 1, 1, 1, 1, 1, 2, 1}));
    // The chosen tile again: the reset runs and it is chosen still.
    d->tap(tile(2, 3));
    EXPECT_EQ(soundNames(), Sounds{"puzzleVahetus"});
    EXPECT_EQ(frame(tile(2, 3)), 2);
    // A pair matches from its bottom-row tile first as well.
    d->tap(tile(1, 3));
    EXPECT_EQ(soundNames(), Sounds{"lazer"});
    EXPECT_EQ(beamFrames(), (std::vector<int>{1, 1, 2, 1}));
    // Either tile of the matched pair does nothing, even with another tile chosen.
    d->tap(tile(1, 2));
    soundNames();
    for (int r : {1, 2}) {
        d->tap(tile(r, 3));
        EXPECT_TRUE(soundNames().empty()) << r;
        EXPECT_EQ(tileFrames(), (std::vector<int>{1, 2, 3, 1, 1, 1, 3, 1})) << r;
    }
    // Later resets leave the matched pair and its beam as they are.
    d->tap(tile(2, 4));
    d->tap(tile(1, 1));
    EXPECT_EQ(tileFrames(), (std::vector<int>{2, 1, 3, 1, 1, 1, 3, 1}));
    EXPECT_EQ(beamFrames(), (std::vector<int>{1, 1, 2, 1}));
    EXPECT_TRUE(flag(kombi(3)));
    EXPECT_FALSE(flag(kombi(1)));
}

TEST_F(LaserBoard, TheDoorWantsEveryBeamOffAndTheKeySelected) {
    struct Case {
        const char* what;
        int pairs;        // pairs matched first (1 to pairs)
        bool take, pick;  // the key taken, and selected
        Sounds sounds;    // what a tap on the door plays
        bool opens;
    } cases[] = {
        {"nothing done", 0, false, false, {"uksKinni"}, false},
        {"the beams off, the key on the floor", 4, false, false, {"uksKinni"}, false},
        {"the beams off, the key held", 4, true, false, {"uksKinni"}, false},
        {"three beams off, the key selected", 3, true, true, {}, false},
        {"every beam on, the key selected", 0, true, true, {}, false},
        {"the beams off, the key selected", 4, true, true, {"uksAvaneb"}, true},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        for (int k = 1; k <= c.pairs; ++k) match(k);
        if (c.take) d->tap("itCH4_1");
        if (c.pick) d->tap("asiCH4_1");
        soundNames();
        d->tap("uksCH4");
        EXPECT_EQ(soundNames(), c.sounds) << c.what;
        EXPECT_EQ(frame("levelCH4"), c.opens ? 2 : 1) << c.what;
        // The key is used up only by the door that opens.
        EXPECT_EQ(visible("asiCH4_1"), c.take && !c.opens) << c.what;
        EXPECT_EQ(frame("pesaCH4_1"), c.pick && !c.opens ? 2 : 1) << c.what;
        d->tick(5);
        EXPECT_EQ(d->screenLabel(), "lefkalv5") << c.what;
    }
}

TEST_F(LaserBoard, TheBeamsTakeNoneOfTheDoorsPresses) {
    enter();
    // On each beam, in the middle of the doorway and on its emitter over the jamb.
    for (int k = 1; k <= 4; ++k) {
        auto b = root().screenObject(beam(k));
        ASSERT_TRUE(b);
        for (double dx : {0.0, 80.0}) {
            auto reply = d->tapAt(b->x() + dx, b->y());
            EXPECT_EQ(reply["target"].asString(), "uksCH4") << k << " " << dx;
        }
    }
    EXPECT_EQ(soundNames(), Sounds{"uksKinni"});  // the rattle, once under quick taps
}

TEST_F(LaserBoard, LeavingThroughTheOptionsPanelAndComingBackStartsTheBoardAfresh) {
    for (const char* way : {"valikud.goTo", "valikud.levInside"}) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        // Three pairs matched, a tile chosen, the key taken and selected.
        for (int k = 1; k <= 3; ++k) match(k);
        d->tap(tile(2, 4));
        d->tap("itCH4_1");
        d->tap("asiCH4_1");
        d->tap("optionsBut");
        d->tap(way);
        EXPECT_EQ(d->watchers()["press"].asNumber(), 0) << way;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else
            d->tap("levels.lv5");
        ASSERT_TRUE(d->expectScreen("lefkalv5"));
        EXPECT_EQ(tileFrames(), std::vector<int>(8, 1)) << way;
        EXPECT_EQ(beamFrames(), std::vector<int>(4, 1)) << way;
        for (int k = 1; k <= 4; ++k) EXPECT_FALSE(flag(kombi(k))) << way << " " << k;
        EXPECT_TRUE(visible("itCH4_1")) << way;
        EXPECT_FALSE(visible("asiCH4_1")) << way;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("pesaCH4_" + std::to_string(k)), 1) << way;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << way;
        EXPECT_EQ(d->watchers()["press"].asNumber(), watchers["press"].asNumber()) << way;
        // One handler a tile: a match plays its sound once, and the door is locked again.
        soundNames();
        match(1);
        EXPECT_EQ(soundNames(), (Sounds{"puzzleVahetus", "lazer"})) << way;
        d->tap("uksCH4");
        EXPECT_EQ(soundNames(), Sounds{"uksKinni"}) << way;
        EXPECT_EQ(frame("levelCH4"), 1) << way;
    }
}

TEST_F(LaserBoard, EveryTapTargetIsFingerSizedAndClearOfTheBannerAndTray) {
    namespace L = kh::art::layout;
    enter();
    std::vector<std::string> targets{"uksCH4", "itCH4_1"};
    for (int r : {1, 2})
        for (int k = 1; k <= 4; ++k) targets.push_back(tile(r, k));
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    for (auto& name : targets) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
        EXPECT_EQ(box.intersected(screen).h, box.h) << name;
    }
    // Every tile can be tapped where it stands: nothing covers any of them.
    for (int r : {1, 2})
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(d->tap(tile(r, k))["target"].asString(), tile(r, k)) << r << " " << k;
}

}  // namespace
}  // namespace kh
