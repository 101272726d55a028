// Stage 41, the kitchen dresser of turned plates, as a player meets it: the nine pictures set
// right shelf against shelf from entry to stage 42, the drawer opening on the key at the press of
// the last pair and the plates locked after it; choosing, dropping and matching plates, the lower
// plates of the later pairs that ring again, and the gilded last pair; every plate and the key
// within a finger's reach; and the room starting afresh after a detour through the options
// panel.
#include <map>

#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/41_nine_pairs/nine_pairs.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
using Frames = std::vector<int>;
namespace room = kh::stages::nine_pairs;

struct KitchenDresser : test::GameFixture {
    // Boots with stage 41 the highest reached and plays on from the menu into it.
    void enter() { enterStage(41, 100); }
    static std::string tile(int row, int pair) {
        return "valikCH39" + std::to_string(row) + "_" + std::to_string(pair);
    }
    static std::string kombi(int pair) { return "kombiSZ" + std::to_string(pair); }
    // A tap at an object's place, whatever takes it there (a locked plate does not).
    driver::Reply tapOver(const std::string& name) {
        auto o = root().screenObject(name);
        return d->tapAt(o->x(), o->y());
    }
    void match(int pair) {
        d->tap(tile(1, pair));
        d->tap(tile(2, pair));
    }
    // The frames of all eighteen plates, the upper shelf (row 1) then the lower (row 2).
    Frames tileFrames() {
        Frames out;
        for (int r : {1, 2})
            for (int k = 1; k <= room::kPairs; ++k) out.push_back(frame(tile(r, k)));
        return out;
    }
    // Every plate turned to the wall but those named.
    static Frames framesWith(const std::map<std::string, int>& turned) {
        Frames out;
        for (int r : {1, 2})
            for (int k = 1; k <= room::kPairs; ++k) {
                auto it = turned.find(tile(r, k));
                out.push_back(it == turned.end() ? room::kTurned : it->second);
            }
        return out;
    }
    std::vector<bool> flags() {
        std::vector<bool> out;
        for (int k = 1; k <= room::kPairs; ++k) out.push_back(flag(kombi(k)));
        return out;
    }
    static std::vector<bool> flagsWith(std::initializer_list<int> matched) {
        std::vector<bool> out(room::kPairs, false);
        for (int k : matched) out[k - 1] = true;
        return out;
    }
    // The scene as every entry finds it: every plate turned, no pair set right, the drawer shut
    // with no key, an empty bar, the watcher on.
    void expectFresh(const std::string& why) {
        EXPECT_EQ(tileFrames(), Frames(18, room::kTurned)) << why;
        EXPECT_EQ(flags(), flagsWith({})) << why;
        EXPECT_FALSE(flag("raibikCH39")) << why;
        EXPECT_EQ(frame("drawer"), room::kDrawerShut) << why;
        EXPECT_FALSE(visible("itCH39_1")) << why;
        EXPECT_FALSE(visible("asiCH39_1")) << why;
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(frame("pesaCH39_" + std::to_string(k)), 1) << why;
        EXPECT_EQ(frame("levelCH39"), 1) << why;
        for (int r : {1, 2})
            for (int k = 1; k <= room::kPairs; ++k) {
                EXPECT_TRUE(d->get(tile(r, k))["pointer"].asBool()) << why << tile(r, k);
                EXPECT_TRUE(d->get(tile(r, k))["children"].asBool()) << why << tile(r, k);
            }
        EXPECT_TRUE(root().runtime().root().hasListener(EventType::Press, "vetel")) << why;
    }
};

TEST_F(KitchenDresser, SettingEveryPairRightOpensTheDrawerOnTheKeyAndLeadsIntoStage42) {
    enter();
    expectFresh("entry");
    for (int k = 1; k <= room::kPairs; ++k) {
        d->tap(tile(1, k));
        EXPECT_EQ(frame(tile(1, k)), room::kFaceUp) << k;
        d->tap(tile(2, k));
        // The last pair, set right from its lower plate, is gilded.
        int matched = k == room::kPairs ? room::kGilded : room::kFaceUp;
        EXPECT_EQ(frame(tile(1, k)), matched) << k;
        EXPECT_EQ(frame(tile(2, k)), matched) << k;
        for (int j = 1; j <= room::kPairs; ++j) EXPECT_EQ(flag(kombi(j)), j <= k) << k << " " << j;
        // The press that matches the last pair opens the drawer at once, with no tick between.
        bool last = k == room::kPairs;
        EXPECT_EQ(soundNames(), last ? (Sounds{"puzzleVahetus", "kromps", "poss"})
                                     : (Sounds{"puzzleVahetus", "kromps"}))
            << k;
        EXPECT_EQ(flag("raibikCH39"), last) << k;
        EXPECT_EQ(visible("itCH39_1"), last) << k;
        EXPECT_EQ(frame("drawer"), last ? room::kDrawerOpen : room::kDrawerShut) << k;
    }
    // Solved: the watcher is gone and every plate is locked, so none reacts any more (the
    // lower plates of pairs 4 to 8 would otherwise ring again).
    EXPECT_FALSE(root().runtime().root().hasListener(EventType::Press, "vetel"));
    Frames solved = tileFrames();
    for (int r : {1, 2})
        for (int k = 1; k <= room::kPairs; ++k) {
            EXPECT_FALSE(d->get(tile(r, k))["pointer"].asBool()) << tile(r, k);
            EXPECT_FALSE(d->get(tile(r, k))["children"].asBool()) << tile(r, k);
            EXPECT_NE(tapOver(tile(r, k))["target"].asString(), tile(r, k)) << tile(r, k);
        }
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(tileFrames(), solved);
    EXPECT_EQ(flags(), flagsWith({1, 2, 3, 4, 5, 6, 7, 8, 9}));

    d->tap("itCH39_1");
    d->tap("asiCH39_1");
    EXPECT_EQ(frame("pesaCH39_1"), 2);
    d->tap("uksCH39");
    EXPECT_EQ(frame("levelCH39"), 2);
    EXPECT_FALSE(visible("asiCH39_1"));
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH39");
    EXPECT_EQ(tickUntilScreen("lefkalv42", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 43);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 43);
}

TEST_F(KitchenDresser, APlateIsChosenAloneAndMatchesOnlyItsPartnerOnTheOtherShelf) {
    const int up = room::kFaceUp, gilt = room::kGilded;
    struct Case {
        const char* what;
        std::vector<std::string> taps;
        Sounds sounds;                     // what the taps play, all together
        std::map<std::string, int> faces;  // the plates turned round; the rest face the wall
        std::vector<bool> matched;
    } cases[] = {
        {"upper plate 3, then lower plate 3: pair 3 is set right",
         {tile(1, 3), tile(2, 3)},
         {"puzzleVahetus", "kromps"},
         {{tile(1, 3), up}, {tile(2, 3), up}},
         flagsWith({3})},
        {"upper plate 3, then lower plate 5: only lower plate 5 is turned",
         {tile(1, 3), tile(2, 5)},
         {"puzzleVahetus", "puzzleVahetus"},
         {{tile(2, 5), up}},
         flagsWith({})},
        {"the chosen plate again stays chosen",
         {tile(2, 7), tile(2, 7)},
         {"puzzleVahetus", "puzzleVahetus"},
         {{tile(2, 7), up}},
         flagsWith({})},
        {"the lower plate of matched pair 6 rings again and keeps the other choice",
         {tile(1, 6), tile(2, 6), tile(1, 1), tile(2, 6)},
         {"puzzleVahetus", "kromps", "puzzleVahetus", "kromps"},
         {{tile(1, 6), up}, {tile(2, 6), up}, {tile(1, 1), up}},
         flagsWith({6})},
        {"both plates of matched pair 2 do nothing",
         {tile(2, 2), tile(1, 2), tile(1, 4), tile(2, 2), tile(1, 2)},
         {"puzzleVahetus", "kromps", "puzzleVahetus"},
         {{tile(1, 2), up}, {tile(2, 2), up}, {tile(1, 4), up}},
         flagsWith({2})},
        {"pair 9 set right from its lower plate is gilded",
         {tile(1, 9), tile(2, 9)},
         {"puzzleVahetus", "kromps"},
         {{tile(1, 9), gilt}, {tile(2, 9), gilt}},
         flagsWith({9})},
        {"pair 9 set right from its upper plate is plain",
         {tile(2, 9), tile(1, 9)},
         {"puzzleVahetus", "kromps"},
         {{tile(1, 9), up}, {tile(2, 9), up}},
         flagsWith({9})},
        {"then its lower plate rings again and gilds the pair",
         {tile(2, 9), tile(1, 9), tile(2, 9)},
         {"puzzleVahetus", "kromps", "kromps"},
         {{tile(1, 9), gilt}, {tile(2, 9), gilt}},
         flagsWith({9})},
        {"a gilded pair ignores both its plates",
         {tile(1, 9), tile(2, 9), tile(1, 5), tile(2, 9), tile(1, 9)},
         {"puzzleVahetus", "kromps", "puzzleVahetus"},
         {{tile(1, 9), gilt}, {tile(2, 9), gilt}, {tile(1, 5), up}},
         flagsWith({9})},
        {"a new choice turns every unmatched plate back, the matched stay",
         {tile(1, 4), tile(2, 4), tile(1, 8), tile(2, 1)},
         {"puzzleVahetus", "kromps", "puzzleVahetus", "puzzleVahetus"},
         {{tile(1, 4), up}, {tile(2, 4), up}, {tile(2, 1), up}},
         flagsWith({4})},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        for (auto& t : c.taps) d->tap(t);
        EXPECT_EQ(soundNames(), c.sounds) << c.what;
        EXPECT_EQ(tileFrames(), framesWith(c.faces)) << c.what;
        EXPECT_EQ(flags(), c.matched) << c.what;
        EXPECT_FALSE(flag("raibikCH39")) << c.what;
        EXPECT_FALSE(visible("itCH39_1")) << c.what;
    }
}

TEST_F(KitchenDresser, EveryPlateAndTheKeyAreFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    std::vector<std::string> targets{"uksCH39"};
    for (int r : {1, 2})
        for (int k = 1; k <= room::kPairs; ++k) targets.push_back(tile(r, k));
    // A plate takes presses over its whole square, corners too.
    for (auto& name : std::vector<std::string>(targets.begin() + 1, targets.end())) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        EXPECT_EQ(d->tapAt(o->x() - 24, o->y() + 24)["target"].asString(), name) << name;
    }
    for (int k = 1; k <= room::kPairs; ++k) match(k);
    targets.push_back("itCH39_1");
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    const Rect options{L::kOptions.x - L::kOptionsSize / 2, L::kOptions.y - L::kOptionsSize / 2,
                       L::kOptionsSize, L::kOptionsSize};
    std::vector<Rect> boxes;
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
    // The key lies in the open drawer and takes the press in its middle.
    auto key = root().screenObject("itCH39_1");
    EXPECT_EQ(d->tapAt(key->x(), key->y())["target"].asString(), "itCH39_1");
    EXPECT_TRUE(visible("asiCH39_1"));
}

TEST_F(KitchenDresser, LeavingThroughTheOptionsPanelAndComingBackStartsTheDresserAfresh) {
    struct Case {
        const char* way;
        int pairsDone;  // progress made before leaving
    } cases[] = {{"valikud.goTo", 4}, {"valikud.levInside", 9}};
    for (auto& c : cases) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        for (int k = 1; k <= c.pairsDone; ++k) match(k);
        tapOver(tile(1, 7));  // a plate left chosen, or on a solved board a press that misses
        if (c.pairsDone == room::kPairs) {
            d->tap("itCH39_1");
            d->tap("asiCH39_1");
        }
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(d->watchers()["press"].asNumber(), 0) << c.way;
        EXPECT_FALSE(root().runtime().root().hasListener(EventType::Press, "vetel")) << c.way;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            d->tap("nextButton");  // stage 41 is on the select's third page
            d->tap("nextButton");
            d->tap("levels.lv41");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv41")) << c.way;
        expectFresh(c.way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << c.way;
        EXPECT_EQ(d->watchers()["press"].asNumber(), watchers["press"].asNumber()) << c.way;
        // One handler a plate and one watcher: solving again plays each sound once.
        soundNames();
        for (int k = 1; k < room::kPairs; ++k) match(k);
        EXPECT_EQ(soundNames().size(), 16u) << c.way;
        match(room::kPairs);
        EXPECT_EQ(soundNames(), (Sounds{"puzzleVahetus", "kromps", "poss"})) << c.way;
        EXPECT_TRUE(visible("itCH39_1")) << c.way;
    }
}

}  // namespace
}  // namespace kh
