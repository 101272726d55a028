// Stage 50, the card parlour: the winning hand's ranks set on the casket's four suit dials and
// played from entry to the next screen, the dial that goes round from the king to the ace, the
// dials that keep turning until the tick that finds them right, the locked dials once solved,
// and the room starting afresh after a detour through the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

const std::vector<std::string> kDials = {"arro1", "arro2", "arro3", "arro4"};
// The hand's card of each dial's suit (hearts, spades, diamonds, clubs): 7, 4, 3 and 6. Rank r
// shows on frame r.
const std::vector<int> kRanks = {7, 4, 3, 6};

struct CardParlour : test::GameFixture {
    void enter() { enterStage(50); }
    // From the ace, rank r is r - 1 taps away.
    void setHand() {
        for (size_t i = 0; i < kDials.size(); ++i) tapTimes(kDials[i], kRanks[i] - 1);
    }
};

TEST_F(CardParlour, TheWinningHandOpensTheCasketAndItsKeyOpensTheDoor) {
    enter();
    for (auto& dial : kDials) EXPECT_EQ(frame(dial), 1) << dial;
    EXPECT_FALSE(visible("itCH55_1"));
    EXPECT_FALSE(visible("asiCH55_1"));
    EXPECT_EQ(frame("cardTable"), 1);
    double watchers = d->watchers()["tick"].asNumber();

    setHand();
    EXPECT_EQ(soundNames(), Sounds(16, "puzzleVahetus"));
    // ops sees the hand on the next tick, not before.
    EXPECT_FALSE(visible("itCH55_1"));
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_TRUE(visible("itCH55_1"));
    EXPECT_EQ(frame("cardTable"), 2);
    EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers - 1);  // ops detached itself

    // Locked, pointer and children: a finger on a dial turns nothing and plays nothing.
    d->tick(30);
    for (auto& dial : kDials) {
        EXPECT_FALSE(d->get(dial)["pointer"].asBool()) << dial;
        EXPECT_FALSE(d->get(dial)["children"].asBool()) << dial;
        EXPECT_FALSE(d->execute("tap " + dial)->ok) << dial;
        d->tapAt(d->get(dial)["x"].asNumber(), d->get(dial)["y"].asNumber());
    }
    for (size_t i = 0; i < kDials.size(); ++i) EXPECT_EQ(frame(kDials[i]), kRanks[i]);
    EXPECT_TRUE(soundNames().empty());

    // The door stays shut without the key in hand.
    d->tap("uksCH55");
    EXPECT_EQ(frame("levelCH55"), 1);
    soundNames();
    d->tap("itCH55_1");
    EXPECT_FALSE(visible("itCH55_1"));
    EXPECT_TRUE(visible("asiCH55_1"));
    d->tap("asiCH55_1");
    EXPECT_EQ(frame("pesaCH55_1"), 2);
    d->tap("uksCH55");
    EXPECT_EQ(frame("levelCH55"), 2);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH55");
    EXPECT_EQ(tickUntilScreen("lefkalv51", 100), 69);
}

TEST_F(CardParlour, ADialGoesRoundFromTheKingToTheAceAndTurnsUntilTheTickFindsTheHand) {
    enter();
    // Ace to king, then the ace again: every tap a click.
    std::vector<int> seen, expected;
    for (int i = 0; i < 13; ++i) {
        d->tap("arro2");
        seen.push_back(frame("arro2"));
    }
    for (int f = 2; f <= 13; ++f) expected.push_back(f);
    expected.push_back(1);
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(soundNames(), Sounds(13, "puzzleVahetus"));

    // The hand set and then one dial moved on before any tick: the casket stays shut and the
    // dials keep turning, however long it waits; once the dial comes round again it opens.
    setHand();
    d->tap("arro4");
    EXPECT_EQ(frame("arro4"), 7);
    d->tick(30);
    EXPECT_FALSE(visible("itCH55_1"));
    EXPECT_EQ(frame("cardTable"), 1);
    EXPECT_TRUE(d->get("arro4")["pointer"].asBool());
    soundNames();
    tapTimes("arro4", 12);  // 7 to the king, the ace, and on to 6
    EXPECT_EQ(frame("arro4"), 6);
    EXPECT_EQ(soundNames(), Sounds(12, "puzzleVahetus"));
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_TRUE(visible("itCH55_1"));
}

TEST_F(CardParlour, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    for (bool solved : {false, true}) {
        enter();
        double watchers = d->watchers()["tick"].asNumber();
        if (solved) {
            setHand();
            d->tick();
            d->tap("itCH55_1");
        } else {
            tapTimes("arro1", 5);
            tapTimes("arro3", 12);
        }
        d->tap("optionsBut");
        d->tap(solved ? "valikud.levInside" : "valikud.goTo");
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << solved;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else {
            for (int i = 0; i < 3; ++i) d->tap("nextButton");  // stage 50 is on the fourth page
            d->tap("levels.lv50");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv50"));
        for (auto& dial : kDials) {
            EXPECT_EQ(frame(dial), 1) << dial;
            EXPECT_TRUE(d->get(dial)["pointer"].asBool()) << dial;
            EXPECT_TRUE(d->get(dial)["children"].asBool()) << dial;
        }
        EXPECT_FALSE(visible("itCH55_1")) << solved;
        EXPECT_FALSE(visible("asiCH55_1")) << solved;
        EXPECT_EQ(frame("pesaCH55_1"), 1) << solved;
        EXPECT_EQ(frame("cardTable"), 1) << solved;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers) << solved;
        soundNames();
        setHand();
        d->tick();
        EXPECT_EQ(soundNames().back(), "poss");
        EXPECT_TRUE(visible("itCH55_1")) << solved;
    }
}

TEST_F(CardParlour, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    game::GameRoot& root = driver::gameOf(*host).root();
    std::vector<std::string> names = kDials;
    names.push_back("uksCH55");
    names.push_back("itCH55_1");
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
