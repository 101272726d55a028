// Stage 23, the aquarium: the fish counts set on the dials and played from entry to the next
// screen, the dial that wraps from ten to one, the gold dials that ignore taps and keep their
// tint, and the room starting afresh after a detour through the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

const std::vector<std::string> kDials = {"nnb1", "nnb2", "nnb3", "nnb4"};
// Five round fish, four angelfish, two starfish and three long fish.
const std::vector<int> kCounts = {5, 4, 2, 3};

struct Aquarium : test::GameFixture {
    void enter() { enterStage(23); }
    bool tinted(const std::string& name) { return d->get(name)["tinted"].asBool(); }
    // The fewest taps from frame 1 to the fish counts.
    void setCombination() {
        for (size_t i = 0; i < kDials.size(); ++i) tapTimes(kDials[i], kCounts[i] - 1);
    }
};

TEST_F(Aquarium, TheFishCountsTurnTheDialsToGoldAndTheKeyFromTheChestOpensTheDoor) {
    enter();
    for (auto& dial : kDials) {
        EXPECT_EQ(frame(dial), 1) << dial;
        EXPECT_FALSE(tinted(dial)) << dial;
    }
    EXPECT_FALSE(visible("itCH17_1"));
    EXPECT_EQ(frame("aquarium"), 1);
    EXPECT_EQ(num("colorTransformCH17"), 0xffcc00);
    double watchers = d->watchers()["tick"].asNumber();

    setCombination();
    EXPECT_EQ(soundNames(), Sounds(10, "puzzleVahetus"));
    for (size_t i = 0; i < kDials.size(); ++i) EXPECT_EQ(frame(kDials[i]), kCounts[i]);
    // The watcher sees the combination on the next tick, not before.
    EXPECT_FALSE(visible("itCH17_1"));
    EXPECT_FALSE(tinted("nnb1"));
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_TRUE(visible("itCH17_1"));
    EXPECT_EQ(frame("aquarium"), 2);
    EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers - 1);  // joxx detached itself

    // Gold, locked and staying so: a finger on a dial lands on the stand beneath.
    d->tick(60);
    for (auto& dial : kDials) {
        EXPECT_TRUE(tinted(dial)) << dial;
        EXPECT_FALSE(d->get(dial)["pointer"].asBool()) << dial;
        EXPECT_FALSE(d->execute("tap " + dial)->ok) << dial;
        d->tapAt(d->get(dial)["x"].asNumber(), d->get(dial)["y"].asNumber());
    }
    for (size_t i = 0; i < kDials.size(); ++i) EXPECT_EQ(frame(kDials[i]), kCounts[i]);
    EXPECT_TRUE(soundNames().empty());

    d->tap("itCH17_1");
    d->tap("asiCH17_1");
    d->tap("uksCH17");
    EXPECT_EQ(frame("levelCH17"), 2);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    // The dials keep their gold until the room is left.
    for (auto& dial : kDials) EXPECT_TRUE(tinted(dial)) << dial;
    d->tap("uksCH17");
    EXPECT_EQ(tickUntilScreen("lefkalv24", 100), 69);
}

TEST_F(Aquarium, ADialCountsUpToTenAndWrapsToOne) {
    enter();
    for (auto& dial : kDials) {
        for (int expected : {2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}) {
            d->tap(dial);
            EXPECT_EQ(frame(dial), expected) << dial;
        }
        EXPECT_EQ(soundNames(), Sounds(11, "puzzleVahetus")) << dial;
        EXPECT_FALSE(d->get(dial)["playing"].asBool()) << dial;
    }
    // Each dial one off its count in turn opens nothing, however long it waits; the last dial
    // put right opens the chest on the next tick.
    for (size_t wrong = 0; wrong < kDials.size(); ++wrong) {
        enter();
        setCombination();
        d->tap(kDials[wrong]);
        d->tick(30);
        EXPECT_FALSE(visible("itCH17_1")) << wrong;
        EXPECT_FALSE(tinted("nnb1")) << wrong;
        EXPECT_EQ(frame("aquarium"), 1) << wrong;
        tapTimes(kDials[wrong], 9);  // round through ten and back to its count
        EXPECT_EQ(frame(kDials[wrong]), kCounts[wrong]);
        d->tick();
        EXPECT_TRUE(visible("itCH17_1")) << wrong;
        EXPECT_TRUE(tinted(kDials[wrong])) << wrong;
    }
}

TEST_F(Aquarium, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    // Left half set, and left solved with the key still on the chest.
    for (bool solved : {false, true}) {
        enter();
        double watchers = d->watchers()["tick"].asNumber();
        if (solved) {
            setCombination();
            d->tick();
            ASSERT_TRUE(tinted("nnb1"));
        } else {
            tapTimes("nnb1", 4);
            tapTimes("nnb3", 1);
        }
        d->tap("optionsBut");
        d->tap(solved ? "valikud.levInside" : "valikud.goTo");
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << solved;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else {
            d->tap("nextButton");  // stage 23 is on the select's second page
            d->tap("levels.lv23");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv23"));
        for (auto& dial : kDials) {
            EXPECT_EQ(frame(dial), 1) << dial;
            EXPECT_TRUE(d->get(dial)["pointer"].asBool()) << dial;
            EXPECT_FALSE(tinted(dial)) << dial;
        }
        EXPECT_FALSE(visible("itCH17_1")) << solved;
        EXPECT_FALSE(visible("asiCH17_1")) << solved;
        EXPECT_EQ(frame("aquarium"), 1) << solved;
        EXPECT_EQ(frame("pesaCH17_1"), 1) << solved;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers) << solved;
        // One watcher of this visit: solving again lights the tank once, with one sound.
        soundNames();
        setCombination();
        d->tick();
        EXPECT_EQ(soundNames().back(), "poss");
        EXPECT_TRUE(visible("itCH17_1")) << solved;
        d->tick();
        EXPECT_TRUE(soundNames().empty()) << solved;
    }
}

TEST_F(Aquarium, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    game::GameRoot& root = driver::gameOf(*host).root();
    for (const char* name : {"uksCH17", "nnb1", "nnb2", "nnb3", "nnb4", "itCH17_1"}) {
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
