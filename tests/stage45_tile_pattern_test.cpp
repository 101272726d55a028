// Stage 45, the tiled bathroom: the tiler's plan copied onto the splashback from entry to the next
// screen, each tile going round its designs, a splashback one tile off that opens nothing, the
// keyhole tiles that never turn, and the room starting afresh after a detour through the options
// panel.
#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

struct Tile {
    const char* name;
    int target;  // the design the plan shows there: 1 star, 2 flower, 3 diamond
};
// The plan, read off its drawing: every turning tile and its design.
const std::vector<Tile> kPlan = {{"must2", 2},  {"must3", 2},  {"must6", 3},  {"must8", 1},
                                 {"must9", 2},  {"must11", 2}, {"must12", 3}, {"must15", 3},
                                 {"must17", 3}, {"must18", 2}};
const std::vector<std::string> kKeyholeTiles = {"must5", "must14"};

struct TiledBathroom : test::GameFixture {
    void enter() { enterStage(45); }
    // Every tile starts on the star: each takes target - 1 taps.
    int copyPlan() {
        int taps = 0;
        for (const Tile& t : kPlan) {
            tapTimes(t.name, t.target - 1);
            taps += t.target - 1;
        }
        return taps;
    }
    std::vector<std::string> allTiles() {
        std::vector<std::string> out = kKeyholeTiles;
        for (const Tile& t : kPlan) out.push_back(t.name);
        return out;
    }
};

TEST_F(TiledBathroom, CopyingThePlanDropsTheKeyAndTheKeyOpensTheDoor) {
    enter();
    for (const std::string& tile : allTiles()) EXPECT_EQ(frame(tile), 1) << tile;
    EXPECT_FALSE(visible("itCH34_1"));
    EXPECT_FALSE(visible("asiCH34_1"));
    double watchers = d->watchers()["tick"].asNumber();

    // must8 stays on its star: it is never tapped.
    int taps = copyPlan();
    EXPECT_EQ(soundNames(), Sounds(taps, "lazz"));
    // fggg sees the copy on the next tick, not before.
    EXPECT_FALSE(visible("itCH34_1"));
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_TRUE(visible("itCH34_1"));
    EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers - 1);

    // The whole splashback is set fast, the keyhole tiles too; no tile turns or sounds.
    for (const std::string& tile : allTiles()) {
        EXPECT_FALSE(d->get(tile)["pointer"].asBool()) << tile;
        EXPECT_FALSE(d->get(tile)["children"].asBool()) << tile;
        EXPECT_FALSE(d->execute("tap " + tile)->ok) << tile;
    }
    d->tapAt(d->get("must12")["x"].asNumber(), d->get("must12")["y"].asNumber());
    EXPECT_EQ(frame("must12"), 3);
    EXPECT_TRUE(soundNames().empty());

    d->tap("itCH34_1");
    d->tap("asiCH34_1");
    EXPECT_EQ(frame("pesaCH34_1"), 2);
    EXPECT_EQ(frame("pesaCH34_2"), 1);
    EXPECT_EQ(frame("pesaCH34_3"), 1);
    d->tap("uksCH34");
    EXPECT_EQ(frame("levelCH34"), 2);
    EXPECT_FALSE(visible("asiCH34_1"));
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH34");
    EXPECT_EQ(tickUntilScreen("lefkalv46", 100), 69);
}

TEST_F(TiledBathroom, EachTileGoesRoundItsDesignsAndBackToTheStar) {
    struct Case {
        const char* tile;
        int designs;
    };
    for (Case c : {Case{"must8", 3}, Case{"must17", 3}, Case{"must6", 4}, Case{"must15", 4}}) {
        enter();
        for (int expected = 2; expected <= c.designs; ++expected) {
            d->tap(c.tile);
            ASSERT_EQ(frame(c.tile), expected) << c.tile;
        }
        d->tap(c.tile);
        EXPECT_EQ(frame(c.tile), 1) << c.tile;
        d->tap(c.tile);
        EXPECT_EQ(frame(c.tile), 2) << c.tile;
        EXPECT_EQ(soundNames(), Sounds(c.designs + 1, "lazz")) << c.tile;
    }
}

TEST_F(TiledBathroom, ASplashbackOneTileOffOpensNothingUntilThatTileComesRound) {
    // A tile a design past the plan, then on round to it again: a three-design tile, a
    // four-design one and must8, whose star the plan keeps.
    struct Case {
        const char* tile;
        int designs;
    };
    for (Case c : {Case{"must8", 3}, Case{"must18", 3}, Case{"must6", 4}}) {
        enter();
        copyPlan();
        d->tap(c.tile);
        d->tick(30);
        EXPECT_FALSE(visible("itCH34_1")) << c.tile;
        EXPECT_TRUE(d->get(c.tile)["pointer"].asBool()) << c.tile;
        Sounds heard = soundNames();
        EXPECT_EQ(heard.back(), "lazz") << c.tile;  // a wrong splashback gives no signal
        tapTimes(c.tile, c.designs - 1);
        d->tick();
        EXPECT_TRUE(visible("itCH34_1")) << c.tile;
        EXPECT_EQ(soundNames().back(), "poss") << c.tile;
    }
}

TEST_F(TiledBathroom, TheKeyholeTilesNeverTurn) {
    enter();
    for (const std::string& tile : kKeyholeTiles) {
        d->tapAt(d->get(tile)["x"].asNumber(), d->get(tile)["y"].asNumber());
        EXPECT_EQ(frame(tile), 1) << tile;
        EXPECT_EQ(d->get(tile)["frames"].asNumber(), 1) << tile;
    }
    EXPECT_TRUE(soundNames().empty());
}

TEST_F(TiledBathroom, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    for (bool solved : {false, true}) {
        host.reset();
        enter();
        double watchers = d->watchers()["tick"].asNumber();
        if (solved) {
            copyPlan();
            d->tick();
            d->tap("itCH34_1");
            d->tap("asiCH34_1");
        } else {
            tapTimes("must2", 2);
            tapTimes("must15", 3);
        }
        d->tap("optionsBut");
        d->tap(solved ? "valikud.levInside" : "valikud.goTo");
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << solved;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            d->tap("nextButton");  // stage 45 is on the select's third page
            d->tap("nextButton");
            d->tap("levels.lv45");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv45"));
        for (const std::string& tile : allTiles()) {
            EXPECT_EQ(frame(tile), 1) << tile;
            EXPECT_TRUE(d->get(tile)["pointer"].asBool()) << tile;
            EXPECT_TRUE(d->get(tile)["children"].asBool()) << tile;
        }
        EXPECT_FALSE(visible("itCH34_1")) << solved;
        EXPECT_FALSE(visible("asiCH34_1")) << solved;
        EXPECT_EQ(frame("pesaCH34_1"), 1) << solved;
        EXPECT_EQ(frame("levelCH34"), 1) << solved;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers) << solved;
        soundNames();
        copyPlan();
        d->tick();
        EXPECT_EQ(soundNames().back(), "poss") << solved;
        EXPECT_TRUE(visible("itCH34_1")) << solved;
    }
}

TEST_F(TiledBathroom, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    game::GameRoot& root = driver::gameOf(*host).root();
    std::vector<std::string> targets = {"uksCH34", "itCH34_1"};
    for (const Tile& t : kPlan) targets.push_back(t.name);
    for (const std::string& name : targets) {
        auto o = root.screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(L::kPlayArea).h, box.h) << name;
    }
    // The key on the rim is clear of the tiles above it.
    auto key = root.screenObject("itCH34_1");
    Rect keyBox = key->worldMatrix().applyToRect(key->selfBounds());
    for (const Tile& t : kPlan) {
        auto o = root.screenObject(t.name);
        EXPECT_TRUE(o->worldMatrix().applyToRect(o->selfBounds()).intersected(keyBox).empty())
            << t.name;
    }
}

}  // namespace
}  // namespace kh
