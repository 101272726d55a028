// Stage 57, the observatory of four star dials: the chart's star counts set from entry to the
// next screen, the dials turning flat gold and keeping their frames, a dial going round its ten
// numbers, a dial a number off opening nothing, and the room starting afresh after a detour
// through the options panel.
#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "game_test_support.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

using Sounds = std::vector<std::string>;

const std::vector<std::string> kDials = {"moh1", "moh2", "moh3", "moh4"};
// Stars in the moon's, the sun's, the planet's and the comet's constellations.
const int kStars[4] = {7, 3, 4, 9};

struct Observatory : test::GameFixture {
    void enter() { enterStage(57); }
    bool tinted(const std::string& name) { return d->get(name)["tinted"].asBool(); }
    void setStars() {
        for (int i = 0; i < 4; ++i) tapTimes(kDials[i], kStars[i] - 1);
    }
    // True when `name` is painted in flat FFCC00 with its alpha left as it was.
    bool flatGold(const std::string& name) {
        auto o = driver::gameOf(*host).root().screenObject(name);
        if (!o) return false;
        const ColorTransform& ct = o->colorTransform();
        return ct.redMultiplier == 0 && ct.greenMultiplier == 0 && ct.blueMultiplier == 0 &&
               ct.redOffset == 0xff && ct.greenOffset == 0xcc && ct.blueOffset == 0 &&
               ct.alphaMultiplier == 1 && ct.alphaOffset == 0;
    }
    void expectFresh(const std::string& why) {
        for (auto& dial : kDials) {
            EXPECT_EQ(frame(dial), 1) << dial << ' ' << why;
            EXPECT_FALSE(tinted(dial)) << dial << ' ' << why;
            EXPECT_TRUE(d->get(dial)["pointer"].asBool()) << dial << ' ' << why;
        }
        EXPECT_FALSE(visible("itCH45_1")) << why;
        EXPECT_FALSE(visible("asiCH45_1")) << why;
        EXPECT_EQ(frame("desk"), 1) << why;
        EXPECT_EQ(num("colorTransformCH45"), 0xffcc00) << why;
    }
};

TEST_F(Observatory, TheStarCountsLightTheDialsGoldAndTheKeyFromTheCabinetOpensTheDoor) {
    enter();
    expectFresh("entry");
    double watchers = d->watchers()["tick"].asNumber();
    d->tap("uksCH45");
    EXPECT_EQ(frame("levelCH45"), 1);
    soundNames();

    setStars();
    EXPECT_EQ(soundNames(), Sounds(19, "puzzleVahetus"));
    // voxx sees the counts on the next tick, not before.
    EXPECT_FALSE(visible("itCH45_1"));
    EXPECT_FALSE(tinted("moh1"));
    d->tick();
    EXPECT_EQ(soundNames(), Sounds{"poss"});
    EXPECT_TRUE(visible("itCH45_1"));
    EXPECT_EQ(frame("desk"), 2);
    EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers - 1);

    // Flat gold on their own frames, pointer locked, children left on, and nothing of them takes
    // a finger: a tap over a dial turns nothing and sounds nothing.
    d->tick(30);
    for (int i = 0; i < 4; ++i) {
        const std::string& dial = kDials[i];
        EXPECT_TRUE(flatGold(dial)) << dial;
        EXPECT_EQ(frame(dial), kStars[i]) << dial;
        EXPECT_FALSE(d->get(dial)["pointer"].asBool()) << dial;
        EXPECT_TRUE(d->get(dial)["children"].asBool()) << dial;
        EXPECT_FALSE(d->execute("tap " + dial)->ok) << dial;
        d->tapAt(d->get(dial)["x"].asNumber(), d->get(dial)["y"].asNumber());
        EXPECT_EQ(frame(dial), kStars[i]) << dial;
    }
    EXPECT_TRUE(soundNames().empty());

    d->tap("itCH45_1");
    d->tap("asiCH45_1");
    d->tap("uksCH45");
    EXPECT_EQ(frame("levelCH45"), 2);
    EXPECT_EQ(soundNames(), (Sounds{"collectItem", "uksAvaneb"}));
    for (auto& dial : kDials) EXPECT_TRUE(flatGold(dial)) << dial;
    d->tap("uksCH45");
    EXPECT_GT(tickUntilScreen("lefkalv58", 100), 0);
}

TEST_F(Observatory, ADialCountsToTenAndWrapsAndOneDialOffOpensNothing) {
    enter();
    for (auto& dial : kDials) {
        for (int expected : {2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2}) {
            d->tap(dial);
            EXPECT_EQ(frame(dial), expected) << dial;
        }
        EXPECT_EQ(soundNames(), Sounds(11, "puzzleVahetus")) << dial;
    }
    // Each dial one past its count in turn leaves the room dark however long it waits; brought
    // round to its count, the cabinet opens on the next tick.
    for (int wrong = 0; wrong < 4; ++wrong) {
        enter();
        setStars();
        d->tap(kDials[wrong]);
        d->tick(30);
        EXPECT_FALSE(visible("itCH45_1")) << wrong;
        EXPECT_FALSE(tinted("moh1")) << wrong;
        EXPECT_EQ(frame("desk"), 1) << wrong;
        tapTimes(kDials[wrong], 9);
        EXPECT_EQ(frame(kDials[wrong]), kStars[wrong]) << wrong;
        d->tick();
        EXPECT_TRUE(visible("itCH45_1")) << wrong;
        for (auto& dial : kDials) EXPECT_TRUE(flatGold(dial)) << dial << ' ' << wrong;
    }
}

TEST_F(Observatory, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    struct Case {
        bool solved;
        const char* way;
    };
    for (const Case& c : {Case{false, "valikud.goTo"}, Case{true, "valikud.levInside"},
                          Case{true, "valikud.goTo"}}) {
        enter();
        double watchers = d->watchers()["tick"].asNumber();
        if (c.solved) {
            setStars();
            d->tick();
            ASSERT_TRUE(flatGold("moh1")) << c.way;
            d->tap("itCH45_1");
        } else {
            tapTimes("moh1", 4);
            tapTimes("moh3", 2);
        }
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << c.way;
        EXPECT_EQ(d->watchers()["press"].asNumber(), 0) << c.way;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            d->tap("nextButton");  // stage 57 is on the select's fourth page
            d->tap("nextButton");
            d->tap("nextButton");
            d->tap("levels.lv57");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv57")) << c.way;
        expectFresh(c.way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers) << c.way;
        // One handler a dial and one watcher: each tap turns once and sounds once.
        soundNames();
        setStars();
        d->tick();
        Sounds expected(19, "puzzleVahetus");
        expected.push_back("poss");
        EXPECT_EQ(soundNames(), expected) << c.way;
        EXPECT_TRUE(visible("itCH45_1")) << c.way;
    }
}

TEST_F(Observatory, EveryTapTargetIsFingerSizedAndClearOfTheBarAndBanner) {
    namespace L = kh::art::layout;
    enter();
    game::GameRoot& root = driver::gameOf(*host).root();
    for (const char* name : {"uksCH45", "moh1", "moh2", "moh3", "moh4", "itCH45_1"}) {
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
