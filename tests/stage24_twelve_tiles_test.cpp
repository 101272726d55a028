// Stage 24, the twelve tiles, as a player meets it: the tiles pressed in the order of the sea
// chart's route turn gold one by one and show the key, which opens the way to stage 25 through an
// advert; a wrong tile at any point pops them all out and the route starts again from its first
// island; pressed-in tiles take no more taps; and the cabin starts afresh after a detour through
// the options panel.
#include "assets/art/layout.h"
#include "framework/stage.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/24_twelve_tiles/twelve_tiles.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
namespace L = kh::art::layout;
namespace room = kh::stages::twelve_tiles;

std::string tile(int k) {
    return "ga" + std::to_string(k);
}

struct TwelveTiles : test::GameFixture {
    void enter() {
        enterStage(24, 100);
        d->ads();
    }
    game::StageUnit& unit() { return root().stages().stage(24); }
    std::string entry() { return d->field("meieString")["value"].asString(); }
    int tappedTiles() {
        int n = 0;
        for (int k = 1; k <= room::kTiles; ++k) n += frame(tile(k)) == room::kTapped;
        return n;
    }
    // The first `upTo` tiles of the chart's route.
    void followRoute(int upTo) {
        for (int i = 0; i < upTo; ++i) d->tap(tile(room::kRoute[i]));
    }
    void expectInitialScene(const std::string& why) {
        EXPECT_EQ(tappedTiles(), 0) << why;
        EXPECT_EQ(entry(), "") << why;
        for (int k = 1; k <= room::kTiles; ++k) {
            EXPECT_TRUE(d->get(tile(k))["pointer"].asBool()) << why << " " << k;
            EXPECT_TRUE(root().screenObject(tile(k))->childrenPointerEnabled()) << why << " " << k;
        }
        EXPECT_FALSE(visible("itCH11_1")) << why;
        EXPECT_FALSE(visible("asiCH11_1")) << why;
        EXPECT_EQ(frame("pesaCH11_1"), 1) << why;
        EXPECT_EQ(frame("levelCH11"), 1) << why;
    }
};

TEST_F(TwelveTiles, TheChartsRouteShowsTheKeyAndTheDoorLeadsThroughAnAdvertToStageTwentyFive) {
    enter();
    expectInitialScene("entry");
    // The whole route as one entry: names joined with no separator.
    std::string expected;
    for (int i = 0; i < 8; ++i) {
        d->tap(tile(room::kRoute[i]));
        bool last = i == 7;
        EXPECT_EQ(soundNames(), last ? (Sounds{"puzzleVahetus", "poss"}) : Sounds{"puzzleVahetus"})
            << i;
        expected += tile(room::kRoute[i]);
        EXPECT_EQ(entry(), expected) << i;
        EXPECT_EQ(frame(tile(room::kRoute[i])), room::kTapped) << i;
        EXPECT_EQ(tappedTiles(), i + 1) << i;
        EXPECT_EQ(visible("itCH11_1"), last) << i;
    }
    EXPECT_EQ(entry(), "ga11ga2ga3ga6ga10ga4ga12ga8");
    // Solved: every tile, the four off the route too, takes no more taps.
    for (int k = 1; k <= room::kTiles; ++k) {
        EXPECT_FALSE(d->get(tile(k))["pointer"].asBool()) << k;
        EXPECT_FALSE(root().screenObject(tile(k))->childrenPointerEnabled()) << k;
        EXPECT_FALSE(d->execute("tap " + tile(k))->ok) << k;
    }
    for (int k : {1, 5, 7, 9}) EXPECT_EQ(frame(tile(k)), room::kUntapped) << k;
    EXPECT_EQ(tappedTiles(), 8);
    EXPECT_TRUE(soundNames().empty());

    d->tap("itCH11_1");
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});
    EXPECT_FALSE(visible("itCH11_1"));
    d->tap("asiCH11_1");
    d->tap("uksCH11");
    EXPECT_EQ(frame("levelCH11"), 2);
    EXPECT_FALSE(visible("asiCH11_1"));
    EXPECT_EQ(soundNames(), Sounds{"uksAvaneb"});
    EXPECT_EQ(d->ads()["interstitials"].asNumber(), 0);
    // Walking through asks for the advert at once, with the exit animation already playing.
    d->tap("uksCH11");
    EXPECT_EQ(d->ads()["interstitials"].asNumber(), 1);
    EXPECT_TRUE(root().konteiner->numChildren() > 0);
    EXPECT_EQ(tickUntilScreen("lefkalv25", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 26);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 26);
    EXPECT_EQ(unit().attachedCount(), 0u);
}

TEST_F(TwelveTiles, AWrongTilePopsThemAllOutAndTheRouteStartsAgainFromItsFirstIsland) {
    // Each case: the route followed first (its first `right` tiles), then the wrong tile.
    struct Case {
        const char* what;
        int right;
        int wrong;
    } cases[] = {
        {"the sun first, not the boat", 0, 1},
        {"the boat twice", 1, 11},
        {"a tile off the route late in it", 5, 9},
        {"a gold tile again", 6, 3},
        {"the last island skipped for the one before", 7, 12},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        followRoute(c.right);
        soundNames();
        d->tap(tile(c.wrong));
        EXPECT_EQ(soundNames(), (Sounds{"puzzleVahetus", "negative"})) << c.what;
        EXPECT_EQ(entry(), "") << c.what;
        EXPECT_EQ(tappedTiles(), 0) << c.what;
        EXPECT_FALSE(visible("itCH11_1")) << c.what;
        // Going on where the run broke off is wrong too: the route starts again from island one.
        if (c.right > 0) {
            d->tap(tile(room::kRoute[c.right]));
            EXPECT_EQ(tappedTiles(), 0) << c.what;
            EXPECT_EQ(soundNames().back(), "negative") << c.what;
        }
        followRoute(8);
        EXPECT_TRUE(visible("itCH11_1")) << c.what;
    }
}

TEST_F(TwelveTiles, LeavingThroughTheOptionsPanelAndComingBackStartsTheCabinAfresh) {
    struct Case {
        const char* what;
        int pressed;      // tiles of the route pressed before leaving
        bool takeKey;     // and the key taken and selected
        const char* way;  // valikud.goTo (menu) or valikud.levInside (stage select)
    } cases[] = {
        {"half the route, by the menu", 4, false, "valikud.goTo"},
        {"solved with the key selected, by the stage select", 8, true, "valikud.levInside"},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        followRoute(c.pressed);
        if (c.takeKey) {
            d->tap("itCH11_1");
            d->tap("asiCH11_1");
        }
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(unit().attachedCount(), 0u) << c.what;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else {
            d->tap("nextButton");  // stage 24 is on the select's second page
            d->tap("levels.lv24");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv24")) << c.what;
        expectInitialScene(c.what);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << c.what;
        EXPECT_EQ(root().screenObject("kogumCH11")->numChildren(), 0u) << c.what;
        EXPECT_EQ(d->ads()["interstitials"].asNumber(), 0) << c.what;
        // The first tile of the new visit begins a new run, not the old one's.
        d->tap(tile(room::kRoute[0]));
        EXPECT_EQ(entry(), "ga11") << c.what;
        for (int i = 1; i < 8; ++i) d->tap(tile(room::kRoute[i]));
        EXPECT_TRUE(visible("itCH11_1")) << c.what;
    }
}

TEST_F(TwelveTiles, EveryTapTargetIsFingerSizedClearOfTheBannerAndOfEachOther) {
    enter();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    std::vector<std::string> names = {"uksCH11", "itCH11_1"};
    for (int k = 1; k <= room::kTiles; ++k) names.push_back(tile(k));
    std::vector<Rect> tiles;
    for (auto& name : names) {
        auto o = root().screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kCaptionPlate).empty()) << name;
        EXPECT_EQ(box.intersected(screen).w, box.w) << name;
        if (name.rfind("ga", 0) == 0) tiles.push_back(box);
    }
    // Each tile its own target: no finger lands on two tiles.
    for (size_t i = 0; i < tiles.size(); ++i)
        for (size_t j = i + 1; j < tiles.size(); ++j)
            EXPECT_TRUE(tiles[i].intersected(tiles[j]).empty()) << i + 1 << " and " << j + 1;
}

}  // namespace
}  // namespace kh
