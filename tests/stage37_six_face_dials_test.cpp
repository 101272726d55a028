// Stage 37, the theatre dressing room of four mask dials: the playbill's cast set from entry to
// the next screen, a dial going round its six faces, the two dials that share the weeping face,
// the taps the solved dials ignore, and the room starting afresh after a detour through the
// options panel.
#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

const std::vector<std::string> kDials = {"kaar1", "kaar2", "kaar3", "kaar4"};
// The faces of the playbill's cast, 1 to 4: astonished, asleep, weeping, weeping.
const int kCast[4] = {3, 4, 2, 2};

struct DressingRoom : test::GameFixture {
    void enter() { enterStage(37); }
    void setCast() {
        for (int i = 0; i < 4; ++i) tapTimes(kDials[i], kCast[i] - 1);
    }
};

TEST_F(DressingRoom, ThePlaybillsCastOpensTheJewelBoxAndTheKeyOpensTheDoor) {
    enter();
    for (auto& dial : kDials) EXPECT_EQ(frame(dial), 1) << dial;
    EXPECT_FALSE(visible("itCH32_1"));
    EXPECT_FALSE(visible("asiCH32_1"));
    double watchers = d->watchers()["tick"].asNumber();

    setCast();
    EXPECT_EQ(soundNames(), Sounds(7, "puzzleVahetus"));
    // poxx sees the faces on the next tick, not before.
    EXPECT_FALSE(visible("itCH32_1"));
    EXPECT_EQ(frame("jewelBox"), 1);
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_TRUE(visible("itCH32_1"));
    EXPECT_EQ(frame("jewelBox"), 2);
    EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers - 1);

    // The solved dials lock their pointer only, and hold nothing else a press could reach.
    for (auto& dial : kDials) {
        EXPECT_FALSE(d->get(dial)["pointer"].asBool()) << dial;
        EXPECT_TRUE(d->get(dial)["children"].asBool()) << dial;
        EXPECT_FALSE(d->execute("tap " + dial)->ok) << dial;
    }
    d->tapAt(d->get("kaar2")["x"].asNumber(), d->get("kaar2")["y"].asNumber());
    EXPECT_EQ(frame("kaar2"), 4);
    EXPECT_TRUE(soundNames().empty());

    d->tap("itCH32_1");
    d->tap("asiCH32_1");
    d->tap("uksCH32");
    EXPECT_EQ(frame("levelCH32"), 2);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH32");
    EXPECT_EQ(tickUntilScreen("lefkalv38", 100), 69);
}

TEST_F(DressingRoom, ADialGoesRoundItsSixFacesAndTheWeepingPairMustBothBeSet) {
    enter();
    for (auto& dial : kDials) {
        for (int expected : {2, 3, 4, 5, 6, 1, 2}) {
            d->tap(dial);
            EXPECT_EQ(frame(dial), expected) << dial;
        }
        EXPECT_EQ(soundNames(), Sounds(7, "puzzleVahetus")) << dial;
    }
    // kaar3 and kaar4 both want the weeping face: either one a face past it opens nothing,
    // however long the room waits; brought round to it, the box opens on the next tick.
    for (const char* offDial : {"kaar3", "kaar4"}) {
        enter();
        setCast();
        d->tap(offDial);
        d->tick(30);
        EXPECT_FALSE(visible("itCH32_1")) << offDial;
        EXPECT_EQ(frame("jewelBox"), 1) << offDial;
        tapTimes(offDial, 5);
        EXPECT_FALSE(visible("itCH32_1")) << offDial;
        d->tick();
        EXPECT_TRUE(visible("itCH32_1")) << offDial;
    }
}

TEST_F(DressingRoom, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    for (bool solved : {false, true}) {
        host.reset();
        enter();
        double watchers = d->watchers()["tick"].asNumber();
        if (solved) {
            setCast();
            d->tick();
            d->tap("itCH32_1");
        } else {
            tapTimes("kaar1", 2);
            tapTimes("kaar3", 1);
        }
        d->tap("optionsBut");
        d->tap(solved ? "valikud.levInside" : "valikud.goTo");
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << solved;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            d->tap("nextButton");  // stage 37 is on the select's third page
            d->tap("nextButton");
            d->tap("levels.lv37");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv37"));
        for (auto& dial : kDials) {
            EXPECT_EQ(frame(dial), 1) << dial;
            EXPECT_TRUE(d->get(dial)["pointer"].asBool()) << dial;
        }
        EXPECT_FALSE(visible("itCH32_1")) << solved;
        EXPECT_FALSE(visible("asiCH32_1")) << solved;
        EXPECT_EQ(frame("jewelBox"), 1) << solved;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers) << solved;
        soundNames();
        setCast();
        d->tick();
        Sounds expected(7, "puzzleVahetus");
        expected.push_back("poss");
        EXPECT_EQ(soundNames(), expected) << solved;
        EXPECT_TRUE(visible("itCH32_1")) << solved;
    }
}

TEST_F(DressingRoom, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    game::GameRoot& root = driver::gameOf(*host).root();
    for (const char* name : {"uksCH32", "kaar1", "kaar2", "kaar3", "kaar4", "itCH32_1"}) {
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
