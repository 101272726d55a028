// Stage 31, the nursery's memory cabinet, as a player meets it: the four pictures matched with
// their words from entry to stage 32, the music box opening on the key at the press of the last
// match and a solved board that stays quiet; choosing, dropping and matching cards; every card
// and the key within a finger's reach; and the room starting afresh after a detour through the
// options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/31_pair_board/pair_board_room.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
using Frames = std::vector<int>;
namespace room = kh::stages::pair_board_room;

struct MemoryCabinet : test::GameFixture {
    // Boots with stage 31 the highest reached and plays on from the menu into it.
    void enter() { enterStage(31, 100); }
    static std::string tile(int row, int pair) {
        return "valikCH36" + std::to_string(row) + "_" + std::to_string(pair);
    }
    static std::string kombi(int pair) { return "kombiS" + std::to_string(pair); }
    void match(int pair) {
        d->tap(tile(1, pair));
        d->tap(tile(2, pair));
    }
    // The frames of all eight cards, the top row (pictures) then the bottom row (words).
    Frames tileFrames() {
        Frames out;
        for (int r : {1, 2})
            for (int k = 1; k <= 4; ++k) out.push_back(frame(tile(r, k)));
        return out;
    }
    std::vector<bool> flags() {
        std::vector<bool> out;
        for (int k = 1; k <= 4; ++k) out.push_back(flag(kombi(k)));
        return out;
    }
    // The scene as every entry finds it: every card face down, no pair matched, the box shut
    // with no key, an empty bar.
    void expectFresh(const std::string& why) {
        EXPECT_EQ(tileFrames(), Frames(8, room::kFaceDown)) << why;
        EXPECT_EQ(flags(), std::vector<bool>(4, false)) << why;
        EXPECT_FALSE(flag("raibik")) << why;
        EXPECT_EQ(frame("musicBox"), room::kBoxShut) << why;
        EXPECT_FALSE(visible("itCH36_1")) << why;
        EXPECT_FALSE(visible("asiCH36_1")) << why;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("pesaCH36_" + std::to_string(k)), 1) << why;
        EXPECT_EQ(frame("levelCH36"), 1) << why;
        EXPECT_TRUE(root().runtime().root().hasListener(EventType::Press, "tete")) << why;
    }
};

TEST_F(MemoryCabinet, MatchingEveryPictureWithItsWordOpensTheBoxOnTheKeyAndLeadsIntoStage32) {
    enter();
    expectFresh("entry");
    for (int k = 1; k <= 4; ++k) {
        d->tap(tile(1, k));
        EXPECT_EQ(frame(tile(1, k)), room::kChosen) << k;
        d->tap(tile(2, k));
        EXPECT_EQ(frame(tile(1, k)), room::kMatched) << k;
        EXPECT_EQ(frame(tile(2, k)), room::kMatched) << k;
        for (int j = 1; j <= 4; ++j) EXPECT_EQ(flag(kombi(j)), j <= k) << k << " " << j;
        // The press that matches the last pair opens the box at once, with no tick between.
        bool last = k == 4;
        EXPECT_EQ(soundNames(), last ? (Sounds{"puzzleVahetus", "kromps", "poss"})
                                     : (Sounds{"puzzleVahetus", "kromps"}))
            << k;
        EXPECT_EQ(flag("raibik"), last) << k;
        EXPECT_EQ(visible("itCH36_1"), last) << k;
        EXPECT_EQ(frame("musicBox"), last ? room::kBoxOpen : room::kBoxShut) << k;
    }
    // The solved board keeps its watcher and its cards, and every card stays quiet.
    EXPECT_TRUE(root().runtime().root().hasListener(EventType::Press, "tete"));
    for (int r : {1, 2})
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(d->tap(tile(r, k))["target"].asString(), tile(r, k)) << r << " " << k;
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(tileFrames(), Frames(8, room::kMatched));
    EXPECT_TRUE(flag("raibik"));

    d->tap("itCH36_1");
    d->tap("asiCH36_1");
    d->tap("uksCH36");
    EXPECT_EQ(frame("levelCH36"), 2);
    EXPECT_FALSE(visible("asiCH36_1"));
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH36");
    EXPECT_EQ(tickUntilScreen("lefkalv32", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 33);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 33);
}

TEST_F(MemoryCabinet, ACardIsChosenAloneAndMatchesOnlyWithItsPartner) {
    struct Case {
        const char* what;
        std::vector<std::string> taps;
        Sounds sounds;  // what the taps play, all together
        Frames frames;  // the top row, then the bottom row
        std::vector<bool> matched;
    } cases[] = {
        {"a picture, then another pair's word: only the word is chosen",
         {tile(1, 1), tile(2, 2)},
         {"puzzleVahetus", "puzzleVahetus"},
         {1, 1, 1, 1, 1, 2, 1, 1},
         {false, false, false, false}},
        {"then the word's own picture matches the pair",
         {tile(1, 1), tile(2, 2), tile(1, 2)},
         {"puzzleVahetus", "puzzleVahetus", "kromps"},
         {1, 3, 1, 1, 1, 3, 1, 1},
         {false, true, false, false}},
        {"the chosen card again stays chosen",
         {tile(2, 3), tile(2, 3)},
         {"puzzleVahetus", "puzzleVahetus"},
         {1, 1, 1, 1, 1, 1, 2, 1},
         {false, false, false, false}},
        {"a word first, then its picture",
         {tile(2, 4), tile(1, 4)},
         {"puzzleVahetus", "kromps"},
         {1, 1, 1, 3, 1, 1, 1, 3},
         {false, false, false, true}},
        {"a matched pair's cards ignore taps and keep the other choice",
         {tile(1, 1), tile(2, 1), tile(1, 3), tile(1, 1), tile(2, 1)},
         {"puzzleVahetus", "kromps", "puzzleVahetus"},
         {3, 1, 2, 1, 3, 1, 1, 1},
         {true, false, false, false}},
        {"a new choice turns every unmatched card down, the matched stay",
         {tile(1, 2), tile(2, 2), tile(1, 1), tile(2, 4)},
         {"puzzleVahetus", "kromps", "puzzleVahetus", "puzzleVahetus"},
         {1, 3, 1, 1, 1, 3, 1, 2},
         {false, true, false, false}},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        for (auto& t : c.taps) d->tap(t);
        EXPECT_EQ(soundNames(), c.sounds) << c.what;
        EXPECT_EQ(tileFrames(), c.frames) << c.what;
        EXPECT_EQ(flags(), c.matched) << c.what;
        EXPECT_FALSE(flag("raibik")) << c.what;
        EXPECT_FALSE(visible("itCH36_1")) << c.what;
    }
}

TEST_F(MemoryCabinet, EveryCardAndTheKeyAreFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    for (int k = 1; k <= 4; ++k) match(k);
    std::vector<std::string> targets{"uksCH36", "itCH36_1"};
    for (int r : {1, 2})
        for (int k = 1; k <= 4; ++k) targets.push_back(tile(r, k));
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
    // The key lies over the open box and takes the press in its middle.
    auto key = root().screenObject("itCH36_1");
    EXPECT_EQ(d->tapAt(key->x(), key->y())["target"].asString(), "itCH36_1");
    EXPECT_TRUE(visible("asiCH36_1"));
}

TEST_F(MemoryCabinet, LeavingThroughTheOptionsPanelAndComingBackStartsTheCabinetAfresh) {
    for (const char* way : {"valikud.goTo", "valikud.levInside"}) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        // The board solved, the key taken and selected, then out.
        for (int k = 1; k <= 4; ++k) match(k);
        d->tap("itCH36_1");
        d->tap("asiCH36_1");
        d->tap("optionsBut");
        d->tap(way);
        EXPECT_EQ(d->watchers()["press"].asNumber(), 0) << way;
        EXPECT_FALSE(root().runtime().root().hasListener(EventType::Press, "tete")) << way;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            d->tap("nextButton");  // stage 31 is on the select's third page
            d->tap("nextButton");
            d->tap("levels.lv31");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv31")) << way;
        expectFresh(way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << way;
        EXPECT_EQ(d->watchers()["press"].asNumber(), watchers["press"].asNumber()) << way;
        // One handler a card and one watcher: solving again plays each sound once.
        soundNames();
        for (int k = 1; k <= 3; ++k) match(k);
        EXPECT_EQ(soundNames().size(), 6u) << way;
        match(4);
        EXPECT_EQ(soundNames(), (Sounds{"puzzleVahetus", "kromps", "poss"})) << way;
        EXPECT_TRUE(visible("itCH36_1")) << way;
    }
}

}  // namespace
}  // namespace kh
