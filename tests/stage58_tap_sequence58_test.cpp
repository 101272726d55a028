// Stage 58, the nursery's counting blocks, as a player meets it: the blocks pressed in the
// slate's order, one dot to twelve, go down one by one and show the key on the toy chest, which
// opens the way to stage 59; a wrong block at any point lifts them all and the count starts again
// from one; pressed blocks take no more taps once the count is done; and the nursery starts
// afresh after a detour through the options panel.
#include "assets/art/layout.h"
#include "framework/stage.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/58_tap_sequence/tap_sequence58.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
namespace L = kh::art::layout;
namespace room = kh::stages::tap_sequence58;

std::string block(int k) {
    return "tas" + std::to_string(k);
}

struct CountingBlocks : test::GameFixture {
    void enter() {
        enterStage(58, 100);
        d->ads();
    }
    game::StageUnit& unit() { return root().stages().stage(58); }
    std::string entry() { return d->field("meieStringCH48")["value"].asString(); }
    int pressedBlocks() {
        int n = 0;
        for (int k = 1; k <= room::kBlocks; ++k) n += frame(block(k)) == room::kTapped;
        return n;
    }
    // The blocks of one to `upTo` dots, in the slate's order.
    void count(int upTo) {
        for (int k = 1; k <= upTo; ++k) d->tap(block(k));
    }
    void expectInitialScene(const std::string& why) {
        EXPECT_EQ(pressedBlocks(), 0) << why;
        EXPECT_EQ(entry(), "") << why;
        for (int k = 1; k <= room::kBlocks; ++k) {
            EXPECT_TRUE(d->get(block(k))["pointer"].asBool()) << why << " " << k;
            EXPECT_TRUE(root().screenObject(block(k))->childrenPointerEnabled()) << why << " " << k;
        }
        EXPECT_FALSE(visible("itCH48_1")) << why;
        EXPECT_FALSE(visible("asiCH48_1")) << why;
        EXPECT_EQ(frame("pesaCH48_1"), 1) << why;
        EXPECT_EQ(frame("levelCH48"), 1) << why;
    }
};

TEST_F(CountingBlocks, CountingOneToTwelveShowsTheKeyAndTheDoorLeadsToStageFiftyNine) {
    enter();
    expectInitialScene("entry");
    // Before the key, the door only rattles.
    d->tap("uksCH48");
    EXPECT_EQ(frame("levelCH48"), 1);
    soundNames();
    std::string expected;
    for (int k = 1; k <= room::kBlocks; ++k) {
        d->tap(block(k));
        bool last = k == room::kBlocks;
        EXPECT_EQ(soundNames(), last ? (Sounds{"puzzleVahetus", "poss"}) : Sounds{"puzzleVahetus"})
            << k;
        expected += block(k);
        EXPECT_EQ(entry(), expected) << k;
        EXPECT_EQ(pressedBlocks(), k) << k;
        EXPECT_EQ(visible("itCH48_1"), last) << k;
    }
    EXPECT_EQ(entry(), "tas1tas2tas3tas4tas5tas6tas7tas8tas9tas10tas11tas12");
    // Solved: no block takes another tap, and the entry stays as it was.
    for (int k = 1; k <= room::kBlocks; ++k) {
        EXPECT_FALSE(d->get(block(k))["pointer"].asBool()) << k;
        EXPECT_FALSE(root().screenObject(block(k))->childrenPointerEnabled()) << k;
        EXPECT_FALSE(d->execute("tap " + block(k))->ok) << k;
    }
    EXPECT_EQ(pressedBlocks(), room::kBlocks);
    EXPECT_EQ(entry(), expected);
    EXPECT_TRUE(soundNames().empty());

    d->tap("itCH48_1");
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});
    EXPECT_FALSE(visible("itCH48_1"));
    EXPECT_TRUE(visible("asiCH48_1"));
    d->tap("asiCH48_1");
    EXPECT_EQ(frame("pesaCH48_1"), 2);
    d->tap("uksCH48");
    EXPECT_EQ(frame("levelCH48"), 2);
    EXPECT_FALSE(visible("asiCH48_1"));
    EXPECT_EQ(frame("pesaCH48_1"), 1);
    EXPECT_EQ(soundNames(), Sounds{"uksAvaneb"});
    d->tap("uksCH48");
    EXPECT_TRUE(root().konteiner->numChildren() > 0);
    EXPECT_EQ(tickUntilScreen("lefkalv59", 100), 69);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 60);  // stage 59 entered
    EXPECT_EQ(unit().attachedCount(), 0u);
}

TEST_F(CountingBlocks, AWrongBlockLiftsThemAllAndTheCountStartsAgainFromOne) {
    // Each case: the count followed first (its first `right` blocks), then the wrong block.
    struct Case {
        const char* what;
        int right;
        int wrong;
    } cases[] = {
        {"two dots first", 0, 2},
        {"the one dot twice", 1, 1},
        {"ten dots after one, not two", 1, 10},
        {"a pressed block again, late in the count", 7, 4},
        {"twelve dots with eleven skipped", 10, 12},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        count(c.right);
        soundNames();
        d->tap(block(c.wrong));
        EXPECT_EQ(soundNames(), (Sounds{"puzzleVahetus", "negative"})) << c.what;
        EXPECT_EQ(entry(), "") << c.what;
        EXPECT_EQ(pressedBlocks(), 0) << c.what;
        EXPECT_FALSE(visible("itCH48_1")) << c.what;
        // Going on where the count broke off is wrong too: it starts again from one dot.
        if (c.right > 0) {
            d->tap(block(c.right + 1));
            EXPECT_EQ(pressedBlocks(), 0) << c.what;
            EXPECT_EQ(soundNames().back(), "negative") << c.what;
        }
        count(room::kBlocks);
        EXPECT_TRUE(visible("itCH48_1")) << c.what;
    }
}

TEST_F(CountingBlocks, LeavingThroughTheOptionsPanelAndComingBackStartsTheNurseryAfresh) {
    struct Case {
        const char* what;
        int pressed;      // blocks of the count pressed before leaving
        bool takeKey;     // and the key taken and selected
        const char* way;  // valikud.goTo (menu) or valikud.levInside (stage select)
    } cases[] = {
        {"half the count, by the menu", 6, false, "valikud.goTo"},
        {"solved with the key selected, by the stage select", 12, true, "valikud.levInside"},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        count(c.pressed);
        if (c.takeKey) {
            d->tap("itCH48_1");
            d->tap("asiCH48_1");
        }
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(unit().attachedCount(), 0u) << c.what;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else {
            for (int i = 0; i < 3; ++i) d->tap("nextButton");  // stage 58 is on the last page
            d->tap("levels.lv58");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv58")) << c.what;
        expectInitialScene(c.what);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << c.what;
        EXPECT_EQ(root().screenObject("kogumCH48")->numChildren(), 0u) << c.what;
        // The first block of the new visit begins a new count, not the old one's.
        d->tap(block(1));
        EXPECT_EQ(entry(), "tas1") << c.what;
        for (int k = 2; k <= room::kBlocks; ++k) d->tap(block(k));
        EXPECT_TRUE(visible("itCH48_1")) << c.what;
    }
}

TEST_F(CountingBlocks, EveryTapTargetIsFingerSizedClearOfTheBannerAndOfEachOther) {
    enter();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    std::vector<std::string> names = {"uksCH48", "itCH48_1"};
    for (int k = 1; k <= room::kBlocks; ++k) names.push_back(block(k));
    std::vector<Rect> blocks;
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
        if (name.rfind("tas", 0) == 0) blocks.push_back(box);
    }
    // Each block its own target: no finger lands on two, even where they stand stacked.
    for (size_t i = 0; i < blocks.size(); ++i)
        for (size_t j = i + 1; j < blocks.size(); ++j)
            EXPECT_TRUE(blocks[i].intersected(blocks[j]).empty()) << i + 1 << " and " << j + 1;
    // A finger just inside the top edge of each block's face lands on that block, not on the
    // block stacked above it: counting by those presses solves the lock.
    for (int k = 1; k <= room::kBlocks; ++k) {
        auto o = root().screenObject(block(k));
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        d->tapAt(box.x + box.w / 2, box.y + 3);
        EXPECT_EQ(pressedBlocks(), k) << k;
    }
    EXPECT_TRUE(visible("itCH48_1"));
}

}  // namespace
}  // namespace kh
