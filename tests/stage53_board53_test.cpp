// Stage 53, the post office's sorting rack, as a player meets it: the nine letters matched with
// their replies from entry to stage 54, the press of the last match locking the rack and opening
// the registered drawer on the key; choosing, dropping and matching letters, with the replies of
// the later pairs that answer again and the last pair's franking; every letter and the key
// within a finger's reach; and the room starting afresh after a detour through the options
// panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/53_board/board53.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
using Frames = std::vector<int>;
namespace room = kh::stages::board53;

struct SortingRack : test::GameFixture {
    // Boots with stage 53 the highest reached and plays on from the menu into it.
    void enter() { enterStage(53, 100); }
    static std::string tile(int row, int pair) {
        return "valikCH53" + std::to_string(row) + "_" + std::to_string(pair);
    }
    static std::string kombi(int pair) { return "kombitfx" + std::to_string(pair); }
    // Turns a letter over, then its reply.
    void match(int pair) {
        d->tap(tile(1, pair));
        d->tap(tile(2, pair));
    }
    // The frames of all eighteen letters, the upper row (pairs 1 to 9) then the lower.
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
    bool watching() { return root().runtime().root().hasListener(EventType::Press, "vettel"); }
    // The scene as every entry finds it: every letter face down and pressable, no pair matched,
    // the drawer shut with no key, an empty bar, the closed door.
    void expectFresh(const std::string& why) {
        EXPECT_EQ(tileFrames(), Frames(18, room::kFaceDown)) << why;
        EXPECT_EQ(flags(), std::vector<bool>(9, false)) << why;
        EXPECT_FALSE(flag("raibikCH53")) << why;
        EXPECT_EQ(frame("drawer"), room::kDrawerShut) << why;
        EXPECT_FALSE(visible("itCH53_1")) << why;
        EXPECT_FALSE(visible("asiCH53_1")) << why;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("pesaCH53_" + std::to_string(k)), 1) << why;
        EXPECT_EQ(frame("levelCH53"), 1) << why;
        EXPECT_TRUE(watching()) << why;
        for (int r : {1, 2})
            for (int k = 1; k <= room::kPairs; ++k)
                EXPECT_TRUE(root().screenObject(tile(r, k))->pointerEnabled()) << why << r << k;
    }
};

TEST_F(SortingRack, MatchingEveryLetterLocksTheRackOpensTheDrawerOnTheKeyAndLeadsIntoStage54) {
    enter();
    expectFresh("entry");
    // In no particular order: the last pair matched is not pair 9, and the press that matches
    // it, whichever it is, solves the rack.
    const int order[room::kPairs] = {5, 9, 1, 2, 3, 4, 6, 7, 8};
    std::vector<bool> want(9, false);
    for (int i = 0; i < room::kPairs; ++i) {
        const int k = order[i];
        d->tap(tile(1, k));
        EXPECT_EQ(frame(tile(1, k)), room::kTurned) << k;
        d->tap(tile(2, k));
        want[k - 1] = true;
        // Pair 9, matched from its reply, is franked on both letters.
        const int matched = k == 9 ? room::kFranked : room::kTurned;
        EXPECT_EQ(frame(tile(1, k)), matched) << k;
        EXPECT_EQ(frame(tile(2, k)), matched) << k;
        EXPECT_EQ(flags(), want) << k;
        const bool last = i == room::kPairs - 1;
        EXPECT_EQ(soundNames(), last ? (Sounds{"puzzleVahetus", "kromps", "poss"})
                                     : (Sounds{"puzzleVahetus", "kromps"}))
            << k;
        EXPECT_EQ(flag("raibikCH53"), last) << k;
        EXPECT_EQ(visible("itCH53_1"), last) << k;
        EXPECT_EQ(frame("drawer"), last ? room::kDrawerOpen : room::kDrawerShut) << k;
        EXPECT_EQ(watching(), !last) << k;
    }
    // The solved rack is locked: a press on any letter lands on the rack behind it and changes
    // nothing, not even the replies that answered again before.
    const Frames solved = tileFrames();
    for (int r : {1, 2})
        for (int k = 1; k <= room::kPairs; ++k) {
            auto o = root().screenObject(tile(r, k));
            EXPECT_FALSE(o->pointerEnabled()) << r << k;
            EXPECT_FALSE(o->childrenPointerEnabled()) << r << k;
            EXPECT_EQ(d->tapAt(o->x(), o->y())["target"].asString(), "rack") << r << k;
        }
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(tileFrames(), solved);

    d->tap("itCH53_1");
    d->tap("asiCH53_1");
    d->tap("uksCH53");
    EXPECT_EQ(frame("levelCH53"), 2);
    EXPECT_FALSE(visible("asiCH53_1"));
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH53");
    EXPECT_EQ(tickUntilScreen("lefkalv54", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 55);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 55);
}

TEST_F(SortingRack, ALetterIsTurnedAloneAndMatchesOnlyWithItsReply) {
    // Frames are listed upper row 1..9 then lower row 1..9.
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
        std::vector<int> matched;  // pairs whose flag is set
    } cases[] = {
        {"a letter, then its reply: the pair is matched",
         {tile(1, 3), tile(2, 3)},
         {"puzzleVahetus", "kromps"},
         frames({{1, 3}, {2, 3}}),
         {3}},
        {"a reply, then its letter: the pair is matched too",
         {tile(2, 7), tile(1, 7)},
         {"puzzleVahetus", "kromps"},
         frames({{1, 7}, {2, 7}}),
         {7}},
        {"a letter, then another pair's reply: only the reply stays turned",
         {tile(1, 3), tile(2, 5)},
         {"puzzleVahetus", "puzzleVahetus"},
         frames({{2, 5}}),
         {}},
        {"the turned letter again stays turned",
         {tile(2, 7), tile(2, 7)},
         {"puzzleVahetus", "puzzleVahetus"},
         frames({{2, 7}}),
         {}},
        {"two letters of the same row never match: the second turns the first back",
         {tile(1, 1), tile(1, 2)},
         {"puzzleVahetus", "puzzleVahetus"},
         frames({{1, 2}}),
         {}},
        {"a new choice turns back every unmatched letter, the matched stay",
         {tile(1, 4), tile(2, 4), tile(1, 1), tile(2, 8)},
         {"puzzleVahetus", "kromps", "puzzleVahetus", "puzzleVahetus"},
         frames({{1, 4}, {2, 4}, {2, 8}}),
         {4}},
        {"a matched pair 6's reply answers again and keeps the other choice",
         {tile(1, 6), tile(2, 6), tile(1, 2), tile(2, 6)},
         {"puzzleVahetus", "kromps", "puzzleVahetus", "kromps"},
         frames({{1, 6}, {2, 6}, {1, 2}}),
         {6}},
        {"a matched pair 2's letters do nothing",
         {tile(1, 2), tile(2, 2), tile(2, 2), tile(1, 2)},
         {"puzzleVahetus", "kromps"},
         frames({{1, 2}, {2, 2}}),
         {2}},
        {"pair 9 matched from its reply is franked and then ignores both letters",
         {tile(1, 9), tile(2, 9), tile(2, 9), tile(1, 9)},
         {"puzzleVahetus", "kromps"},
         frames({{1, 9}, {2, 9}}, 3),
         {9}},
        {"pair 9 matched from its letter stays turned",
         {tile(2, 9), tile(1, 9)},
         {"puzzleVahetus", "kromps"},
         frames({{1, 9}, {2, 9}}),
         {9}},
        {"then its reply answers again and franks both letters",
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
        EXPECT_FALSE(flag("raibikCH53")) << c.what;
        EXPECT_FALSE(visible("itCH53_1")) << c.what;
        EXPECT_TRUE(watching()) << c.what;
    }
}

TEST_F(SortingRack, EveryLetterAndTheKeyAreFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    for (int k = 1; k <= room::kPairs; ++k) match(k);
    std::vector<std::string> targets{"uksCH53", "itCH53_1"};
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
    // No two letters overlap, so a finger on one never turns its neighbour.
    for (size_t i = 2; i < targets.size(); ++i)
        for (size_t j = i + 1; j < targets.size(); ++j) {
            auto a = root().screenObject(targets[i]), b = root().screenObject(targets[j]);
            Rect ra = a->worldMatrix().applyToRect(a->selfBounds());
            Rect rb = b->worldMatrix().applyToRect(b->selfBounds());
            EXPECT_TRUE(ra.intersected(rb).empty()) << targets[i] << " " << targets[j];
        }
    // The key lies in the open drawer and takes the press in its middle.
    auto key = root().screenObject("itCH53_1");
    EXPECT_EQ(d->tapAt(key->x(), key->y())["target"].asString(), "itCH53_1");
    EXPECT_TRUE(visible("asiCH53_1"));
}

TEST_F(SortingRack, LeavingThroughTheOptionsPanelAndComingBackStartsTheRackAfresh) {
    for (const char* way : {"valikud.goTo", "valikud.levInside"}) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        // Halfway through the rack, a letter turned, then out.
        for (int k = 1; k <= 4; ++k) match(k);
        d->tap(tile(2, 9));
        d->tap("optionsBut");
        d->tap(way);
        EXPECT_EQ(d->watchers()["press"].asNumber(), 0) << way;
        EXPECT_FALSE(watching()) << way;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            for (int i = 0; i < 3; ++i) d->tap("nextButton");  // stage 53 is on the fourth page
            d->tap("levels.lv53");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv53")) << way;
        d->tick(100);
        expectFresh(way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << way;
        EXPECT_EQ(d->watchers()["press"].asNumber(), watchers["press"].asNumber()) << way;
        // One handler a letter and one watcher: solving again plays each sound once.
        soundNames();
        for (int k = 1; k <= 8; ++k) match(k);
        EXPECT_EQ(soundNames().size(), 16u) << way;
        match(9);
        EXPECT_EQ(soundNames(), (Sounds{"puzzleVahetus", "kromps", "poss"})) << way;
        EXPECT_TRUE(visible("itCH53_1")) << way;
        EXPECT_EQ(frame("drawer"), room::kDrawerOpen) << way;
    }
}

}  // namespace
}  // namespace kh
