// Stage 46, the station waiting room's flap board, as a player meets it: the nine towns matched
// from entry to stage 47, the press of the last match locking the board and opening the
// lost-property hatch on the key; choosing, dropping and matching flaps, with the arrivals of the
// later towns that answer again and the last town's seal; every flap and the key within a
// finger's reach; and the room starting afresh after a detour through the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/46_board/board.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
using Frames = std::vector<int>;
namespace room = kh::stages::board;

struct FlapBoard : test::GameFixture {
    // Boots with stage 46 the highest reached and plays on from the menu into it.
    void enter() { enterStage(46, 100); }
    static std::string tile(int row, int pair) {
        return "valikCH41" + std::to_string(row) + "_" + std::to_string(pair);
    }
    static std::string kombi(int pair) { return "kombiSX" + std::to_string(pair); }
    // Turns a town's departure, then its arrival.
    void match(int pair) {
        d->tap(tile(1, pair));
        d->tap(tile(2, pair));
    }
    // The frames of all eighteen flaps, departures (towns 1 to 9) then arrivals.
    Frames tileFrames() {
        Frames out;
        for (int r : {1, 2})
            for (int k = 1; k <= room::kPairs; ++k) out.push_back(frame(tile(r, k)));
        return out;
    }
    std::vector<bool> flags() {
        std::vector<bool> out;
        for (int k = 1; k <= room::kPairs; ++k) out.push_back(flag(kombi(k)));
        return out;
    }
    bool watching() { return root().runtime().root().hasListener(EventType::Press, "setel"); }
    // The scene as every entry finds it: every flap face down and pressable, no town matched,
    // the hatch shut with no key, an empty bar, the closed door.
    void expectFresh(const std::string& why) {
        EXPECT_EQ(tileFrames(), Frames(18, room::kFaceDown)) << why;
        EXPECT_EQ(flags(), std::vector<bool>(9, false)) << why;
        EXPECT_FALSE(flag("raibikCH41")) << why;
        EXPECT_EQ(frame("hatch"), room::kHatchShut) << why;
        EXPECT_FALSE(visible("itCH41_1")) << why;
        EXPECT_FALSE(visible("asiCH41_1")) << why;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("pesaCH41_" + std::to_string(k)), 1) << why;
        EXPECT_EQ(frame("levelCH41"), 1) << why;
        EXPECT_TRUE(watching()) << why;
        for (int r : {1, 2})
            for (int k = 1; k <= room::kPairs; ++k)
                EXPECT_TRUE(root().screenObject(tile(r, k))->pointerEnabled()) << why << r << k;
    }
};

TEST_F(FlapBoard, MatchingEveryTownLocksTheBoardOpensTheHatchOnTheKeyAndLeadsIntoStage47) {
    enter();
    expectFresh("entry");
    for (int k = 1; k <= room::kPairs; ++k) {
        d->tap(tile(1, k));
        EXPECT_EQ(frame(tile(1, k)), room::kTurned) << k;
        d->tap(tile(2, k));
        // The last town, matched from its arrival, is sealed on both flaps.
        int matched = k == 9 ? room::kSealed : room::kTurned;
        EXPECT_EQ(frame(tile(1, k)), matched) << k;
        EXPECT_EQ(frame(tile(2, k)), matched) << k;
        for (int j = 1; j <= room::kPairs; ++j) EXPECT_EQ(flag(kombi(j)), j <= k) << k << j;
        // The press that matches the ninth town solves the board, with no tick between.
        bool last = k == 9;
        EXPECT_EQ(soundNames(), last ? (Sounds{"puzzleVahetus", "kromps", "poss"})
                                     : (Sounds{"puzzleVahetus", "kromps"}))
            << k;
        EXPECT_EQ(flag("raibikCH41"), last) << k;
        EXPECT_EQ(visible("itCH41_1"), last) << k;
        EXPECT_EQ(frame("hatch"), last ? room::kHatchOpen : room::kHatchShut) << k;
        EXPECT_EQ(watching(), !last) << k;
    }
    // The solved board is locked: a press on any flap lands on the board behind and changes
    // nothing.
    const Frames solved = tileFrames();
    for (int r : {1, 2})
        for (int k = 1; k <= room::kPairs; ++k) {
            auto o = root().screenObject(tile(r, k));
            EXPECT_FALSE(o->pointerEnabled()) << r << k;
            EXPECT_FALSE(o->childrenPointerEnabled()) << r << k;
            EXPECT_EQ(d->tapAt(o->x(), o->y())["target"].asString(), "board") << r << k;
        }
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(tileFrames(), solved);

    d->tap("itCH41_1");
    d->tap("asiCH41_1");
    d->tap("uksCH41");
    EXPECT_EQ(frame("levelCH41"), 2);
    EXPECT_FALSE(visible("asiCH41_1"));
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH41");
    EXPECT_EQ(tickUntilScreen("lefkalv47", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 48);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 48);
}

TEST_F(FlapBoard, AFlapIsTurnedAloneAndMatchesOnlyWithTheSameTownInTheOtherRow) {
    // Frames are listed departures 1..9 then arrivals 1..9.
    auto frames = [](std::initializer_list<std::pair<int, int>> turned, int f = 2) {
        Frames out(18, 1);
        for (auto [row, pair] : turned) out[(row - 1) * 9 + pair - 1] = f;
        return out;
    };
    struct Case {
        const char* what;
        std::vector<std::string> taps;
        Sounds sounds;  // what the taps play, all together
        Frames frames;
        std::vector<int> matched;  // towns whose flag is set
    } cases[] = {
        {"a departure, then its arrival: the town is matched",
         {tile(1, 3), tile(2, 3)},
         {"puzzleVahetus", "kromps"},
         frames({{1, 3}, {2, 3}}),
         {3}},
        {"a departure, then another town's arrival: only the arrival stays turned",
         {tile(1, 3), tile(2, 5)},
         {"puzzleVahetus", "puzzleVahetus"},
         frames({{2, 5}}),
         {}},
        {"the turned flap again stays turned",
         {tile(2, 7), tile(2, 7)},
         {"puzzleVahetus", "puzzleVahetus"},
         frames({{2, 7}}),
         {}},
        {"two departures never match: the second turns the first back",
         {tile(1, 1), tile(1, 2)},
         {"puzzleVahetus", "puzzleVahetus"},
         frames({{1, 2}}),
         {}},
        {"a new choice turns back every unmatched flap, the matched stay",
         {tile(1, 4), tile(2, 4), tile(1, 1), tile(2, 8)},
         {"puzzleVahetus", "kromps", "puzzleVahetus", "puzzleVahetus"},
         frames({{1, 4}, {2, 4}, {2, 8}}),
         {4}},
        {"a matched town's arrival from 4 on answers again and keeps the other choice",
         {tile(1, 6), tile(2, 6), tile(1, 2), tile(2, 6)},
         {"puzzleVahetus", "kromps", "puzzleVahetus", "kromps"},
         frames({{1, 6}, {2, 6}, {1, 2}}),
         {6}},
        {"a matched town's flaps below 4 do nothing",
         {tile(1, 2), tile(2, 2), tile(2, 2), tile(1, 2)},
         {"puzzleVahetus", "kromps"},
         frames({{1, 2}, {2, 2}}),
         {2}},
        {"the last town matched from its arrival is sealed and then ignores both flaps",
         {tile(1, 9), tile(2, 9), tile(2, 9), tile(1, 9)},
         {"puzzleVahetus", "kromps"},
         frames({{1, 9}, {2, 9}}, 3),
         {9}},
        {"the last town matched from its departure stays turned",
         {tile(2, 9), tile(1, 9)},
         {"puzzleVahetus", "kromps"},
         frames({{1, 9}, {2, 9}}),
         {9}},
        {"then its arrival answers again and seals both flaps",
         {tile(2, 9), tile(1, 9), tile(2, 9)},
         {"puzzleVahetus", "kromps", "kromps"},
         frames({{1, 9}, {2, 9}}, 3),
         {9}},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        for (auto& t : c.taps) d->tap(t);
        EXPECT_EQ(soundNames(), c.sounds) << c.what;
        EXPECT_EQ(tileFrames(), c.frames) << c.what;
        std::vector<bool> want(9, false);
        for (int k : c.matched) want[k - 1] = true;
        EXPECT_EQ(flags(), want) << c.what;
        EXPECT_FALSE(flag("raibikCH41")) << c.what;
        EXPECT_FALSE(visible("itCH41_1")) << c.what;
        EXPECT_TRUE(watching()) << c.what;
    }
}

TEST_F(FlapBoard, EveryFlapAndTheKeyAreFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    for (int k = 1; k <= room::kPairs; ++k) match(k);
    std::vector<std::string> targets{"uksCH41", "itCH41_1"};
    for (int r : {1, 2})
        for (int k = 1; k <= room::kPairs; ++k) targets.push_back(tile(r, k));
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
        EXPECT_TRUE(box.intersected(L::kCaptionPlate).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
        EXPECT_EQ(box.intersected(screen).h, box.h) << name;
    }
    // No two flaps overlap, so a finger on one never turns its neighbour.
    for (size_t i = 2; i < targets.size(); ++i)
        for (size_t j = i + 1; j < targets.size(); ++j) {
            auto a = root().screenObject(targets[i]), b = root().screenObject(targets[j]);
            Rect ra = a->worldMatrix().applyToRect(a->selfBounds());
            Rect rb = b->worldMatrix().applyToRect(b->selfBounds());
            EXPECT_TRUE(ra.intersected(rb).empty()) << targets[i] << " " << targets[j];
        }
    // The key lies in the open hatch and takes the press in its middle.
    auto key = root().screenObject("itCH41_1");
    EXPECT_EQ(d->tapAt(key->x(), key->y())["target"].asString(), "itCH41_1");
    EXPECT_TRUE(visible("asiCH41_1"));
}

TEST_F(FlapBoard, LeavingThroughTheOptionsPanelAndComingBackStartsTheBoardAfresh) {
    for (const char* way : {"valikud.goTo", "valikud.levInside"}) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        // Halfway through the board, a flap turned, then out.
        for (int k = 1; k <= 4; ++k) match(k);
        d->tap(tile(2, 9));
        d->tap("optionsBut");
        d->tap(way);
        EXPECT_EQ(d->watchers()["press"].asNumber(), 0) << way;
        EXPECT_FALSE(watching()) << way;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            for (int i = 0; i < 3; ++i) d->tap("nextButton");  // stage 46 is on the fourth page
            d->tap("levels.lv46");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv46")) << way;
        d->tick(100);
        expectFresh(way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << way;
        EXPECT_EQ(d->watchers()["press"].asNumber(), watchers["press"].asNumber()) << way;
        // One handler a flap and one watcher: solving again plays each sound once.
        soundNames();
        for (int k = 1; k <= 8; ++k) match(k);
        EXPECT_EQ(soundNames().size(), 16u) << way;
        match(9);
        EXPECT_EQ(soundNames(), (Sounds{"puzzleVahetus", "kromps", "poss"})) << way;
        EXPECT_TRUE(visible("itCH41_1")) << way;
        EXPECT_EQ(frame("hatch"), room::kHatchOpen) << way;
    }
}

}  // namespace
}  // namespace kh
