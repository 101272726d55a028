// Stage 34, the schoolroom: the blackboard's six answers set on the desk's number wheels and
// played from entry to the next screen, the wheel that goes round from 9 to 1 and never shows
// its blank face again, the wheels locked once solved, and the room starting afresh after a
// detour through the options panel.
#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

const std::vector<std::string> kWheels = {"numi1", "numi2", "numi3", "numi4", "numi5", "numi6"};
// The answers 2, 1, 4, 5, 3 and 1 of the board's sums: the digit d shows on frame d + 1.
const std::vector<int> kAnswerFrames = {3, 2, 5, 6, 4, 2};

struct Schoolroom : test::GameFixture {
    void enter() { enterStage(34); }
    // The fewest taps from the blank face to the answers.
    void setAnswers() {
        for (size_t i = 0; i < kWheels.size(); ++i) tapTimes(kWheels[i], kAnswerFrames[i] - 1);
    }
};

TEST_F(Schoolroom, TheBoardsAnswersOpenTheDrawerAndItsKeyOpensTheDoor) {
    enter();
    for (auto& wheel : kWheels) EXPECT_EQ(frame(wheel), 1) << wheel;
    EXPECT_FALSE(visible("itCH59_1"));
    EXPECT_EQ(frame("desk"), 1);
    double watchers = d->watchers()["tick"].asNumber();

    setAnswers();
    EXPECT_EQ(soundNames(), Sounds(16, "puzzleVahetus"));
    // The watcher sees the answers on the next tick, not before.
    EXPECT_FALSE(visible("itCH59_1"));
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_TRUE(visible("itCH59_1"));
    EXPECT_EQ(frame("desk"), 2);
    EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers - 1);  // ruik detached itself

    // Locked, pointer and children: a finger on a wheel turns nothing and plays nothing.
    d->tick(30);
    for (auto& wheel : kWheels) {
        EXPECT_FALSE(d->get(wheel)["pointer"].asBool()) << wheel;
        EXPECT_FALSE(d->get(wheel)["children"].asBool()) << wheel;
        EXPECT_FALSE(d->execute("tap " + wheel)->ok) << wheel;
        d->tapAt(d->get(wheel)["x"].asNumber(), d->get(wheel)["y"].asNumber());
    }
    for (size_t i = 0; i < kWheels.size(); ++i) EXPECT_EQ(frame(kWheels[i]), kAnswerFrames[i]);
    EXPECT_TRUE(soundNames().empty());

    d->tap("itCH59_1");
    d->tap("asiCH59_1");
    EXPECT_EQ(frame("pesaCH59_1"), 2);
    EXPECT_EQ(frame("pesaCH59_2"), 1);
    EXPECT_EQ(frame("pesaCH59_3"), 1);
    d->tap("uksCH59");
    EXPECT_EQ(frame("levelCH59"), 2);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH59");
    EXPECT_EQ(tickUntilScreen("lefkalv35", 100), 69);
}

TEST_F(Schoolroom, AWheelGoesRoundFromNineToOneAndNeverShowsItsBlankFaceAgain) {
    enter();
    for (auto& wheel : kWheels) {
        for (int expected : {2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2}) {
            d->tap(wheel);
            EXPECT_EQ(frame(wheel), expected) << wheel;
        }
        EXPECT_EQ(soundNames(), Sounds(19, "puzzleVahetus")) << wheel;
    }
    // Each wheel one off its answer in turn opens nothing; put right by going round (its
    // answer's frame again after nine taps), the drawer opens on the next tick. numi2 and numi6
    // share the answer 1, the first face of the round.
    for (size_t wrong = 0; wrong < kWheels.size(); ++wrong) {
        enter();
        setAnswers();
        d->tap(kWheels[wrong]);
        d->tick(30);
        EXPECT_FALSE(visible("itCH59_1")) << wrong;
        EXPECT_EQ(frame("desk"), 1) << wrong;
        tapTimes(kWheels[wrong], 8);
        EXPECT_EQ(frame(kWheels[wrong]), kAnswerFrames[wrong]) << wrong;
        d->tick();
        EXPECT_TRUE(visible("itCH59_1")) << wrong;
        EXPECT_EQ(frame("desk"), 2) << wrong;
    }
}

TEST_F(Schoolroom, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    // Left half set, and left solved with the key still in the drawer.
    for (bool solved : {false, true}) {
        enter();
        double watchers = d->watchers()["tick"].asNumber();
        if (solved) {
            setAnswers();
            d->tick();
            ASSERT_TRUE(visible("itCH59_1"));
        } else {
            tapTimes("numi1", 4);
            tapTimes("numi6", 12);
        }
        d->tap("optionsBut");
        d->tap(solved ? "valikud.levInside" : "valikud.goTo");
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << solved;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else {
            d->tap("nextButton");  // stage 34 is on the select's third page
            d->tap("nextButton");
            d->tap("levels.lv34");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv34"));
        for (auto& wheel : kWheels) {
            EXPECT_EQ(frame(wheel), 1) << wheel;
            EXPECT_TRUE(d->get(wheel)["pointer"].asBool()) << wheel;
            EXPECT_TRUE(d->get(wheel)["children"].asBool()) << wheel;
        }
        EXPECT_FALSE(visible("itCH59_1")) << solved;
        EXPECT_FALSE(visible("asiCH59_1")) << solved;
        EXPECT_EQ(frame("desk"), 1) << solved;
        EXPECT_EQ(frame("pesaCH59_1"), 1) << solved;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers) << solved;
        // One watcher of this visit: solving again opens the drawer once, with one sound.
        soundNames();
        setAnswers();
        d->tick();
        EXPECT_EQ(soundNames().back(), "poss");
        EXPECT_TRUE(visible("itCH59_1")) << solved;
        d->tick();
        EXPECT_TRUE(soundNames().empty()) << solved;
    }
}

TEST_F(Schoolroom, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    game::GameRoot& root = driver::gameOf(*host).root();
    for (const char* name :
         {"uksCH59", "numi1", "numi2", "numi3", "numi4", "numi5", "numi6", "itCH59_1"}) {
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
