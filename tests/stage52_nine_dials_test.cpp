// Stage 52, the nursery: the abacus's bead counts set on the nine counting blocks and played
// from entry to the next screen, the first block glued on one dot, a block that goes round from
// nine dots to one and never back to its plain face, the locked blocks once solved, and the room
// starting afresh after a detour through the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

std::string block(int k) {
    return "kg" + std::to_string(k);
}

struct Nursery : test::GameFixture {
    void enter() { enterStage(52); }
    void tapAtCentre(const std::string& name) {
        d->tapAt(d->get(name)["x"].asNumber(), d->get(name)["y"].asNumber());
    }
    // Block k wants the k beads of its rod, k dots on frame k + 1: k taps from its plain face.
    void setCounts() {
        for (int k = 2; k <= 9; ++k) tapTimes(block(k), k);
    }
};

TEST_F(Nursery, TheAbacusCountsOpenTheToyChestAndItsKeyOpensTheDoor) {
    enter();
    EXPECT_EQ(frame("kg1"), 2);
    for (int k = 2; k <= 9; ++k) EXPECT_EQ(frame(block(k)), 1) << k;
    EXPECT_FALSE(visible("itCH47_1"));
    EXPECT_FALSE(visible("asiCH47_1"));
    EXPECT_EQ(frame("toyChest"), 1);
    double watchers = d->watchers()["tick"].asNumber();

    setCounts();
    EXPECT_EQ(soundNames(), Sounds(44, "puzzleVahetus"));
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(frame(block(k)), k + 1) << k;
    // hoik sees the counts on the next tick, not before.
    EXPECT_FALSE(visible("itCH47_1"));
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_TRUE(visible("itCH47_1"));
    EXPECT_EQ(frame("toyChest"), 2);
    EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers - 1);  // hoik detached itself

    // Locked, pointer and children: a finger on a block turns nothing and plays nothing.
    for (int k = 1; k <= 9; ++k) {
        EXPECT_FALSE(d->get(block(k))["pointer"].asBool()) << k;
        EXPECT_FALSE(d->get(block(k))["children"].asBool()) << k;
        EXPECT_FALSE(d->execute("tap " + block(k))->ok) << k;
        tapAtCentre(block(k));
        EXPECT_EQ(frame(block(k)), k + 1) << k;
    }
    EXPECT_TRUE(soundNames().empty());

    d->tap("itCH47_1");
    d->tap("asiCH47_1");
    EXPECT_EQ(frame("pesaCH47_1"), 2);
    d->tap("uksCH47");
    EXPECT_EQ(frame("levelCH47"), 2);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH47");
    EXPECT_EQ(tickUntilScreen("lefkalv53", 100), 69);
}

TEST_F(Nursery, TheGluedBlockNeverTurnsAndAnotherGoesRoundFromNineToOne) {
    enter();
    // The first block takes no press, by name or by finger, and stays on one dot.
    EXPECT_FALSE(d->get("kg1")["pointer"].asBool());
    EXPECT_FALSE(d->get("kg1")["children"].asBool());
    EXPECT_FALSE(d->execute("tap kg1")->ok);
    for (int i = 0; i < 3; ++i) tapAtCentre("kg1");
    EXPECT_EQ(frame("kg1"), 2);
    EXPECT_TRUE(soundNames().empty());

    // A block goes one to nine dots, then one again, never back to its plain face.
    for (int k : {2, 9}) {
        std::vector<int> seen, expected;
        for (int i = 0; i < 18; ++i) {
            d->tap(block(k));
            seen.push_back(frame(block(k)));
        }
        for (int round = 0; round < 2; ++round)
            for (int f = 2; f <= 10; ++f) expected.push_back(f);
        EXPECT_EQ(seen, expected) << k;
        EXPECT_EQ(soundNames(), Sounds(18, "puzzleVahetus")) << k;
    }

    // Eight blocks right and one a dot over opens nothing, however long it waits.
    enter();
    setCounts();
    d->tap("kg5");  // five dots on to six
    d->tick(30);
    EXPECT_FALSE(visible("itCH47_1"));
    EXPECT_EQ(frame("toyChest"), 1);
    tapTimes("kg5", 8);  // round through nine and one dot to five again
    EXPECT_EQ(frame("kg5"), 6);
    d->tick();
    EXPECT_TRUE(visible("itCH47_1"));
}

TEST_F(Nursery, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    for (bool solved : {false, true}) {
        enter();
        double watchers = d->watchers()["tick"].asNumber();
        if (solved) {
            setCounts();
            d->tick();
            d->tap("itCH47_1");
        } else {
            tapTimes("kg3", 4);
            tapTimes("kg8", 11);
        }
        d->tap("optionsBut");
        d->tap(solved ? "valikud.levInside" : "valikud.goTo");
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << solved;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else {
            for (int i = 0; i < 3; ++i) d->tap("nextButton");  // stage 52 is on the fourth page
            d->tap("levels.lv52");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv52"));
        EXPECT_EQ(frame("kg1"), 2) << solved;
        EXPECT_FALSE(d->get("kg1")["pointer"].asBool()) << solved;
        for (int k = 2; k <= 9; ++k) {
            EXPECT_EQ(frame(block(k)), 1) << k;
            EXPECT_TRUE(d->get(block(k))["pointer"].asBool()) << k;
            EXPECT_TRUE(d->get(block(k))["children"].asBool()) << k;
        }
        EXPECT_FALSE(visible("itCH47_1")) << solved;
        EXPECT_FALSE(visible("asiCH47_1")) << solved;
        EXPECT_EQ(frame("pesaCH47_1"), 1) << solved;
        EXPECT_EQ(frame("toyChest"), 1) << solved;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers) << solved;
        soundNames();
        setCounts();
        d->tick();
        EXPECT_EQ(soundNames().back(), "poss");
        EXPECT_TRUE(visible("itCH47_1")) << solved;
    }
}

TEST_F(Nursery, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    game::GameRoot& root = driver::gameOf(*host).root();
    std::vector<std::string> names = {"uksCH47", "itCH47_1"};
    for (int k = 2; k <= 9; ++k) names.push_back(block(k));
    for (const std::string& name : names) {
        auto o = root.screenObject(name);
        ASSERT_TRUE(o) << name;
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
        EXPECT_EQ(box.intersected(L::kPlayArea).h, box.h) << name;
    }
}

}  // namespace
}  // namespace kh
