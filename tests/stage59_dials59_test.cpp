// Stage 59, the astronomer's attic: the night log's five moons set on the star chest's dials and
// played from entry to the next screen, the dial that waxes from full back to new and never
// closes its shutter again, a setting one phase off that opens nothing, the dials left alone
// once solved, and the room starting afresh after a detour through the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

const std::vector<std::string> kDials = {"mes1", "mes2", "mes3", "mes4", "mes5"};
// The log's nights I to V: gibbous, full, crescent, new and half moon. The shutter is frame 1
// and the phases new to full frames 2 to 6.
const std::vector<int> kLoggedFrames = {5, 6, 3, 2, 4};

struct Attic : test::GameFixture {
    void enter() { enterStage(59); }
    // The fewest taps from the shutter to the logged moons.
    void setLoggedMoons() {
        for (size_t i = 0; i < kDials.size(); ++i) tapTimes(kDials[i], kLoggedFrames[i] - 1);
    }
};

TEST_F(Attic, TheLoggedMoonsOpenTheChestAndItsKeyOpensTheDoor) {
    enter();
    for (auto& dial : kDials) EXPECT_EQ(frame(dial), 1) << dial;
    EXPECT_FALSE(visible("itCH52_1"));
    EXPECT_EQ(frame("starChest"), 1);
    double watchers = d->watchers()["tick"].asNumber();
    // Without the key the door only rattles.
    d->tap("uksCH52");
    EXPECT_EQ(frame("levelCH52"), 1);
    EXPECT_EQ(soundNames(), Sounds{"uksKinni"});
    d->tick(60);
    soundNames();

    setLoggedMoons();
    EXPECT_EQ(soundNames(), Sounds(15, "puzzleVahetus"));
    // The watcher sees the moons on the next tick, not before.
    EXPECT_FALSE(visible("itCH52_1"));
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_TRUE(visible("itCH52_1"));
    EXPECT_EQ(frame("starChest"), 2);
    EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers - 1);  // gfd detached itself

    // Locked by their pointer only: the dials' art holds nothing pressable of its own, so a
    // finger on a dial turns nothing and plays nothing.
    d->tick(30);
    for (auto& dial : kDials) {
        EXPECT_FALSE(d->get(dial)["pointer"].asBool()) << dial;
        EXPECT_TRUE(d->get(dial)["children"].asBool()) << dial;
        EXPECT_FALSE(d->execute("tap " + dial)->ok) << dial;
        d->tapAt(d->get(dial)["x"].asNumber(), d->get(dial)["y"].asNumber());
    }
    for (size_t i = 0; i < kDials.size(); ++i) EXPECT_EQ(frame(kDials[i]), kLoggedFrames[i]);
    EXPECT_TRUE(soundNames().empty());

    d->tap("itCH52_1");
    d->tap("asiCH52_1");
    EXPECT_EQ(frame("pesaCH52_1"), 2);
    EXPECT_EQ(frame("pesaCH52_2"), 1);
    EXPECT_EQ(frame("pesaCH52_3"), 1);
    d->tap("uksCH52");
    EXPECT_EQ(frame("levelCH52"), 2);
    EXPECT_FALSE(visible("asiCH52_1"));
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH52");
    EXPECT_EQ(tickUntilScreen("lefkalv60", 100), 69);
}

TEST_F(Attic, ADialWaxesFromFullBackToNewAndNeverClosesItsShutterAgain) {
    enter();
    for (auto& dial : kDials) {
        for (int expected : {2, 3, 4, 5, 6, 2, 3, 4, 5, 6, 2}) {
            d->tap(dial);
            EXPECT_EQ(frame(dial), expected) << dial;
        }
        EXPECT_EQ(soundNames(), Sounds(11, "puzzleVahetus")) << dial;
    }
    // Each dial one phase off its night in turn opens nothing and gives no signal; put right by
    // going round (its night's frame again after five taps), the chest opens on the next tick.
    for (size_t wrong = 0; wrong < kDials.size(); ++wrong) {
        enter();
        setLoggedMoons();
        d->tap(kDials[wrong]);
        soundNames();
        d->tick(30);
        EXPECT_FALSE(visible("itCH52_1")) << wrong;
        EXPECT_EQ(frame("starChest"), 1) << wrong;
        EXPECT_TRUE(soundNames().empty()) << wrong;
        tapTimes(kDials[wrong], 4);
        EXPECT_EQ(frame(kDials[wrong]), kLoggedFrames[wrong]) << wrong;
        d->tick();
        EXPECT_TRUE(visible("itCH52_1")) << wrong;
        EXPECT_EQ(frame("starChest"), 2) << wrong;
    }
}

TEST_F(Attic, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    // Left half set, and left solved with the key still in the chest.
    for (bool solved : {false, true}) {
        enter();
        double watchers = d->watchers()["tick"].asNumber();
        if (solved) {
            setLoggedMoons();
            d->tick();
            ASSERT_TRUE(visible("itCH52_1"));
        } else {
            tapTimes("mes1", 3);
            tapTimes("mes5", 7);
        }
        d->tap("optionsBut");
        d->tap(solved ? "valikud.levInside" : "valikud.goTo");
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << solved;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            for (int page = 0; page < 3; ++page) d->tap("nextButton");  // the fourth page
            d->tap("levels.lv59");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv59"));
        for (auto& dial : kDials) {
            EXPECT_EQ(frame(dial), 1) << dial;
            EXPECT_TRUE(d->get(dial)["pointer"].asBool()) << dial;
        }
        EXPECT_FALSE(visible("itCH52_1")) << solved;
        EXPECT_FALSE(visible("asiCH52_1")) << solved;
        EXPECT_EQ(frame("starChest"), 1) << solved;
        EXPECT_EQ(frame("pesaCH52_1"), 1) << solved;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers) << solved;
        // One watcher of this visit: solving again opens the chest once, with one sound.
        soundNames();
        setLoggedMoons();
        d->tick();
        EXPECT_EQ(soundNames().back(), "poss");
        EXPECT_TRUE(visible("itCH52_1")) << solved;
        d->tick();
        EXPECT_TRUE(soundNames().empty()) << solved;
    }
}

TEST_F(Attic, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    game::GameRoot& root = driver::gameOf(*host).root();
    for (const char* name : {"uksCH52", "mes1", "mes2", "mes3", "mes4", "mes5", "itCH52_1"}) {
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
