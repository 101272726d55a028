// Stage 16, the eight marks, as a player meets it: the marks tapped from one pip to eight light
// one by one and show the key, which opens the way to stage 17; a wrong mark at any point puts
// them all out and the count starts again from one; solved marks take no more taps; and the room
// starts afresh after a detour through the options panel.
#include "assets/art/layout.h"
#include "framework/stage.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"
#include "stages/16_eight_marks/eight_marks.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;
namespace L = kh::art::layout;
namespace room = kh::stages::eight_marks;

std::string mark(int k) {
    return "sel" + std::to_string(k);
}

struct EightMarks : test::GameFixture {
    void enter() { enterStage(16, 100); }
    game::StageUnit& unit() { return root().stages().stage(16); }
    std::string entry() { return d->field("meieStringCH23")["value"].asString(); }
    int litMarks() {
        int lit = 0;
        for (int k = 1; k <= room::kMarks; ++k) lit += frame(mark(k)) == room::kLit;
        return lit;
    }
    void tapInOrder(int upTo) {
        for (int k = 1; k <= upTo; ++k) d->tap(mark(k));
    }
    void expectInitialScene(const std::string& why) {
        EXPECT_EQ(litMarks(), 0) << why;
        EXPECT_EQ(entry(), "") << why;
        for (int k = 1; k <= room::kMarks; ++k)
            EXPECT_TRUE(d->get(mark(k))["pointer"].asBool()) << why << " " << k;
        EXPECT_FALSE(visible("itCH23_1")) << why;
        EXPECT_FALSE(visible("asiCH23_1")) << why;
        EXPECT_EQ(frame("pesaCH23_1"), 1) << why;
        EXPECT_EQ(frame("levelCH23"), 1) << why;
    }
};

TEST_F(EightMarks, TheMarksFromOnePipToEightShowTheKeyThatOpensTheWayToStageSeventeen) {
    enter();
    expectInitialScene("entry");
    std::string expected;
    for (int k = 1; k <= room::kMarks; ++k) {
        d->tap(mark(k));
        bool last = k == room::kMarks;
        EXPECT_EQ(soundNames(), last ? (Sounds{"puzzleVahetus", "poss"}) : Sounds{"puzzleVahetus"})
            << k;
        expected += mark(k);
        EXPECT_EQ(entry(), expected) << k;
        EXPECT_EQ(litMarks(), k) << k;
        EXPECT_EQ(visible("itCH23_1"), last) << k;
    }
    // Solved: the marks stay lit and take no more taps, not even on what they hold.
    for (int k = 1; k <= room::kMarks; ++k) {
        EXPECT_FALSE(d->get(mark(k))["pointer"].asBool()) << k;
        EXPECT_FALSE(root().screenObject(mark(k))->childrenPointerEnabled()) << k;
        EXPECT_FALSE(d->execute("tap " + mark(k))->ok) << k;
    }
    EXPECT_EQ(litMarks(), room::kMarks);
    EXPECT_TRUE(soundNames().empty());

    d->tap("itCH23_1");
    d->tap("asiCH23_1");
    d->tap("uksCH23");
    EXPECT_EQ(frame("levelCH23"), 2);
    EXPECT_FALSE(visible("asiCH23_1"));
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    d->tap("uksCH23");
    EXPECT_EQ(tickUntilScreen("lefkalv17", 100), 69);
    EXPECT_EQ(num("numberOfButtons"), 18);
    EXPECT_EQ(d->store()["disk"].get("levelsUnlocked")->asNumber(), 18);
    EXPECT_EQ(unit().attachedCount(), 0u);
}

TEST_F(EightMarks, AWrongMarkPutsThemAllOutAndTheCountStartsAgainFromOne) {
    // Each case: the correct run made first (marks 1 to `right`), then the wrong mark.
    struct Case {
        const char* what;
        int right;
        int wrong;
    } cases[] = {
        {"a wrong first mark", 0, 2},
        {"the same mark twice", 1, 1},
        {"a skipped mark late in the run", 5, 7},
        {"a lit mark again before the last", 7, 3},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        tapInOrder(c.right);
        soundNames();
        d->tap(mark(c.wrong));
        EXPECT_EQ(soundNames(), (Sounds{"puzzleVahetus", "negative"})) << c.what;
        EXPECT_EQ(entry(), "") << c.what;
        EXPECT_EQ(litMarks(), 0) << c.what;
        EXPECT_FALSE(visible("itCH23_1")) << c.what;
        // Going on where the run broke off is wrong too: the count starts again from one.
        if (c.right > 0) {
            d->tap(mark(c.right + 1));
            EXPECT_EQ(litMarks(), 0) << c.what;
            EXPECT_EQ(soundNames().back(), "negative") << c.what;
        }
        tapInOrder(room::kMarks);
        EXPECT_TRUE(visible("itCH23_1")) << c.what;
    }
}

TEST_F(EightMarks, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    struct Case {
        const char* what;
        int lit;          // marks lit in order before leaving
        bool takeKey;     // and the key taken and selected
        const char* way;  // valikud.goTo (menu) or valikud.levInside (stage select)
    } cases[] = {
        {"half lit, by the menu", 4, false, "valikud.goTo"},
        {"solved with the key selected, by the stage select", 8, true, "valikud.levInside"},
    };
    for (auto& c : cases) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        tapInOrder(c.lit);
        if (c.takeKey) {
            d->tap("itCH23_1");
            d->tap("asiCH23_1");
        }
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(unit().attachedCount(), 0u) << c.what;
        if (d->screenLabel() == "menuScreen")
            d->tap("playPanel.playBut");
        else {
            d->tap("nextButton");  // stage 16 is on the second page of the stage select
            d->tap("levels.lv16");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv16")) << c.what;
        expectInitialScene(c.what);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << c.what;
        EXPECT_EQ(root().screenObject("kogumCH23")->numChildren(), 0u) << c.what;
        // The first mark of the new visit begins a new run, not the old one's.
        d->tap(mark(1));
        EXPECT_EQ(entry(), "sel1") << c.what;
        for (int k = 2; k <= room::kMarks; ++k) d->tap(mark(k));
        EXPECT_TRUE(visible("itCH23_1")) << c.what;
    }
}

TEST_F(EightMarks, EveryTapTargetIsFingerSizedClearOfTheBannerAndOfEachOther) {
    enter();
    const Rect screen{0, 0, L::kScreenW, L::kScreenH};
    std::vector<std::string> names = {"uksCH23", "itCH23_1"};
    for (int k = 1; k <= room::kMarks; ++k) names.push_back(mark(k));
    std::vector<Rect> marks;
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
        if (name.rfind("sel", 0) == 0) marks.push_back(box);
    }
    // Each mark's own target: no finger lands on two marks.
    for (size_t i = 0; i < marks.size(); ++i)
        for (size_t j = i + 1; j < marks.size(); ++j)
            EXPECT_TRUE(marks[i].intersected(marks[j]).empty()) << i + 1 << " and " << j + 1;
}

}  // namespace
}  // namespace kh
