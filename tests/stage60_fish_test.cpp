// Stage 60, the aquarium in the front hall: netting the twelve striped goldfish from entry to the
// final screen, with the key on the gravel and the exit switching at its frame 33; a spotted
// fish touched letting every goldfish go; the fish to catch being exactly the striped ones the
// plaque shows, each a finger wide and clear of the others, the bar, the banner and the door;
// the unlock counter raised to 61; and the room starting afresh after a detour through the
// options panel.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
namespace L = kh::art::layout;

constexpr int kFish = 25;
// The twelve to catch, as the plaque over the tank shows them: the striped goldfish.
const std::vector<int> kRight = {3, 4, 8, 9, 11, 14, 16, 17, 18, 19, 24, 25};
const std::vector<int> kWrong = {1, 2, 5, 6, 7, 10, 12, 13, 15, 20, 21, 22, 23};

// The catches of `count` goldfish, then the key showing.
Sounds catchesThenKey(size_t count) {
    Sounds out(count, "miner");
    out.push_back("poss");
    return out;
}

std::string fish(int k) {
    return "kalaCH57_" + std::to_string(k);
}

struct FrontHallAquarium : test::GameFixture {
    void enter() { enterStage(60, 100); }
    // Nets the first `count` goldfish, in the order of their numbers.
    void catchGoldfish(size_t count) {
        for (size_t i = 0; i < count && i < kRight.size(); ++i) d->tap(fish(kRight[i]));
    }
    // A press on the middle of fish k, wherever it lands.
    std::string pressMiddleOf(int k) {
        auto o = root().screenObject(fish(k));
        return d->tapAt(o->x(), o->y())["target"].asString();
    }
};

TEST_F(FrontHallAquarium, NettingTheTwelveGoldfishShowsTheKeyAndTheDoorLeadsToTheFinalScreen) {
    enter();
    double tickWatchers = d->watchers()["tick"].asNumber();
    EXPECT_FALSE(visible("itCH57_1"));
    EXPECT_FALSE(visible("asiCH57_1"));
    for (int k = 1; k <= kFish; ++k) EXPECT_EQ(frame(fish(k)), 1) << k;
    d->tap("uksCH57");
    EXPECT_EQ(soundNames(), Sounds{"uksKinni"});

    for (size_t i = 0; i < kRight.size(); ++i) {
        int k = kRight[i];
        d->tap(fish(k));
        EXPECT_EQ(soundNames(), Sounds{"miner"}) << k;
        EXPECT_EQ(frame(fish(k)), 2) << k;
        // A goldfish in the net stays there and says nothing.
        d->tap(fish(k));
        EXPECT_TRUE(soundNames().empty()) << k;
        EXPECT_EQ(frame(fish(k)), 2) << k;
        EXPECT_EQ(d->field("caughtCH57")["value"].asNumber(), static_cast<double>(i + 1));
        if (i + 1 < kRight.size()) {
            d->tick();
            EXPECT_FALSE(visible("itCH57_1")) << k;
            EXPECT_TRUE(soundNames().empty()) << k;
        }
    }
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_TRUE(visible("itCH57_1"));
    EXPECT_EQ(d->watchers()["tick"].asNumber(), tickWatchers - 1);  // kopli is done
    // From now on no fish reacts: presses on them land elsewhere and change nothing.
    for (int k = 1; k <= kFish; ++k) {
        EXPECT_FALSE(d->get(fish(k))["pointer"].asBool()) << k;
        EXPECT_NE(pressMiddleOf(k), fish(k)) << k;
    }
    d->tick(30);
    EXPECT_TRUE(soundNames().empty());
    for (int k : kRight) EXPECT_EQ(frame(fish(k)), 2) << k;
    for (int k : kWrong) {
        EXPECT_EQ(frame(fish(k)), 1) << k;
        EXPECT_FALSE(d->get(fish(k))["playing"].asBool()) << k;
    }

    d->tap("itCH57_1");
    d->tap("asiCH57_1");
    d->tap("uksCH57");
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    EXPECT_EQ(frame("levelCH57"), 2);
    d->tap("uksCH57");
    // The exit switches on its frame 33, then plays out over the final screen and goes.
    EXPECT_EQ(tickUntilScreen("l6pp", 60), 32);
    ClipPtr exit = root().exitAnimation(57);
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->currentFrame(), 33);
    d->tick(26);
    EXPECT_TRUE(exit->parent());
    d->tick(1);
    EXPECT_FALSE(exit->parent());
    EXPECT_EQ(d->watchers()["tick"].asNumber(), 0);
    EXPECT_TRUE(d->expectScreen("l6pp"));
    EXPECT_TRUE(visible("asiCH00_1"));
    EXPECT_FALSE(visible("optionsBut"));
}

TEST_F(FrontHallAquarium, TouchingASpottedFishLetsEveryGoldfishGo) {
    struct Case {
        size_t caught;  // goldfish in the net before the touch
        int wrong;      // the spotted fish touched
    } cases[] = {{0, 1}, {1, 13}, {11, 23}, {11, 2}};
    for (const Case& c : cases) {
        host.reset();
        enter();
        catchGoldfish(c.caught);
        d->tick();
        soundNames();
        d->tap(fish(c.wrong));
        EXPECT_EQ(soundNames(), Sounds{"negative"}) << c.wrong;
        for (int k : kRight) EXPECT_EQ(frame(fish(k)), 1) << c.caught << " " << k;
        // The touched fish darts off from frame 2 and comes back to rest.
        EXPECT_EQ(frame(fish(c.wrong)), 2) << c.wrong;
        EXPECT_TRUE(d->get(fish(c.wrong))["playing"].asBool()) << c.wrong;
        d->tick(20);
        EXPECT_FALSE(d->get(fish(c.wrong))["playing"].asBool()) << c.wrong;
        EXPECT_EQ(frame(fish(c.wrong)), 18) << c.wrong;
        EXPECT_TRUE(d->get(fish(c.wrong))["pointer"].asBool()) << c.wrong;
        // The last goldfish alone no longer finishes it; all twelve again do.
        d->tap(fish(kRight.back()));
        d->tick();
        EXPECT_FALSE(visible("itCH57_1")) << c.caught;
        soundNames();
        catchGoldfish(kRight.size());
        d->tick();
        EXPECT_EQ(soundNames(), catchesThenKey(kRight.size() - 1)) << c.caught;
        EXPECT_TRUE(visible("itCH57_1")) << c.caught;
    }
}

TEST_F(FrontHallAquarium, TheFishToCatchAreTheStripedOnesAndEachIsAFingerWideAndApart) {
    enter();
    const Rect options{L::kOptions.x - L::kOptionsSize / 2, L::kOptions.y - L::kOptionsSize / 2,
                       L::kOptionsSize, L::kOptionsSize};
    auto door = root().screenObject("uksCH57");
    Rect doorBox = door->worldMatrix().applyToRect(door->selfBounds());
    std::vector<Rect> boxes;
    for (int k = 1; k <= kFish; ++k) {
        auto c = std::dynamic_pointer_cast<Clip>(root().screenObject(fish(k)));
        ASSERT_TRUE(c) << k;
        bool right = std::find(kRight.begin(), kRight.end(), k) != kRight.end();
        EXPECT_EQ(c->art().name, right ? "goldfishCH57" : "bluefishCH57") << k;
        Rect box = c->worldMatrix().applyToRect(c->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << k;
        EXPECT_GE(box.h, L::kMinTap) << k;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << k;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << k;
        EXPECT_TRUE(box.intersected(options).empty()) << k;
        EXPECT_TRUE(box.intersected(doorBox).empty()) << k;
        EXPECT_GE(box.y, L::kPlayArea.y) << k;
        EXPECT_LE(box.y + box.h, L::kPlayArea.y + L::kPlayArea.h) << k;
        boxes.push_back(box);
    }
    // Every point of a fish takes the press for that fish alone: a finger never lands on two.
    for (int k = 1; k <= kFish; ++k) {
        const Rect& b = boxes[k - 1];
        for (double y = b.y + 1; y < b.y + b.h; y += 3)
            for (double x = b.x + 1; x < b.x + b.w; x += 3) {
                ObjPtr hit = root().runtime().hitTest({x, y});
                if (hit != root().screenObject(fish(k))) continue;
                for (int other = 1; other <= kFish; ++other) {
                    if (other == k) continue;
                    auto o = std::dynamic_pointer_cast<Clip>(root().screenObject(fish(other)));
                    Point local{(x - o->x()) / o->scaleX(), (y - o->y()) / o->scaleY()};
                    ASSERT_FALSE(o->art().frameHits(1, local))
                        << "fish " << k << " and " << other << " at " << x << "," << y;
                }
            }
    }
    // The key that shows on the gravel is a finger wide too, clear of the bar and banner.
    auto key = root().screenObject("itCH57_1");
    Rect keyBox = key->worldMatrix().applyToRect(key->selfBounds());
    EXPECT_GE(keyBox.w, L::kMinTap);
    EXPECT_GE(keyBox.h, L::kMinTap);
    EXPECT_TRUE(keyBox.intersected(L::kBanner).empty());
    EXPECT_TRUE(keyBox.intersected(L::kTray).empty());
}

TEST_F(FrontHallAquarium, TheFirstEntryRaisesTheStagesReachedTo61AndSavesIt) {
    writeStore("kasAlgusJubaOlnud=1\nlevelsUnlocked=60\n");
    boot();
    d->tick();
    root().goTo("lefkalv60");
    d->tick();
    EXPECT_EQ(root().unlockValue(57), 61);
    EXPECT_EQ(root().stagesReached(), 61);
    std::ifstream in(std::filesystem::path(dir.path()) / "myData");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("levelsUnlocked=61"), std::string::npos) << text.str();
}

TEST_F(FrontHallAquarium, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    struct Case {
        const char* way;  // valikud.goTo (menu) or valikud.levInside (stage select)
        size_t caught;    // goldfish netted before leaving (12: the key is showing)
    } cases[] = {{"valikud.goTo", 5}, {"valikud.levInside", 12}};
    for (const Case& c : cases) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        catchGoldfish(c.caught);
        d->tap(fish(kWrong[0]));  // a spotted fish still darting as the room is left
        catchGoldfish(c.caught);
        d->tick(2);
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << c.way;
        EXPECT_EQ(d->watchers()["press"].asNumber(), 0) << c.way;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            for (int i = 0; i < 3; ++i) d->tap("nextButton");  // stage 60 is on the fourth page
            d->tap("levels.lv60");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv60")) << c.way;
        d->tick(100);
        EXPECT_EQ(d->watchers()["press"].asNumber(), watchers["press"].asNumber()) << c.way;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << c.way;
        for (int k = 1; k <= kFish; ++k) {
            EXPECT_EQ(frame(fish(k)), 1) << c.way << " " << k;
            EXPECT_TRUE(d->get(fish(k))["pointer"].asBool()) << c.way << " " << k;
        }
        EXPECT_EQ(d->field("caughtCH57")["value"].asNumber(), 0) << c.way;
        EXPECT_FALSE(visible("itCH57_1")) << c.way;
        EXPECT_FALSE(visible("asiCH57_1")) << c.way;
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(frame("pesaCH57_" + std::to_string(k)), 1) << c.way << " " << k;
        EXPECT_EQ(frame("levelCH57"), 1) << c.way;
        soundNames();
        // The new visit plays through again.
        catchGoldfish(kRight.size());
        d->tick();
        EXPECT_EQ(soundNames(), catchesThenKey(kRight.size())) << c.way;
        EXPECT_TRUE(visible("itCH57_1")) << c.way;
    }
}

}  // namespace
}  // namespace kh
