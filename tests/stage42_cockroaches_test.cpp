// Stage 42, the kitchen with cockroaches: the slipper squashing all seven from entry to the next
// screen, with each splat where the screen was pressed and the last squash opening the door;
// presses that squash nothing; the cockroaches running their rounds and taking presses only
// where they are drawn; rounds clear of the bar, banner and buttons; and the room starting
// afresh after a detour through the options panel.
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

constexpr int kRoaches = 7;

std::string roach(int k) {
    return "prussakasCH37_" + std::to_string(k);
}

struct Kitchen : test::GameFixture {
    void enter() { enterStage(42, 100); }
    // The splats in the sparkle container (the slipper's sparkle lies there too).
    std::vector<ObjPtr> splatObjects() {
        std::vector<ObjPtr> out;
        for (const ObjPtr& o : root().screenObject("kogumCH37")->children())
            if (o->name().rfind("mutukas", 0) == 0) out.push_back(o);
        return out;
    }
    size_t splats() { return splatObjects().size(); }
    void pickSlipper() {
        d->tap("itCH37_2");
        d->tap("asiCH37_2");
        soundNames();
    }
    // Presses cockroach k where it is drawn now; returns the point pressed.
    Point squash(int k) {
        driver::HitPoint h = d->hitPoint(roach(k));
        EXPECT_TRUE(h.ok) << roach(k) << ": " << h.error;
        d->tapAt(h.point.x, h.point.y);
        return h.point;
    }
};

TEST_F(Kitchen, TheSlipperSquashesAllSevenAndTheLastSquashOpensTheDoor) {
    enter();
    double pressWatchers = d->watchers()["press"].asNumber();
    EXPECT_FALSE(visible("itCH37_1"));
    EXPECT_FALSE(visible("asiCH37_1"));
    // Without the slipper the door is locked.
    d->tap("uksCH37");
    EXPECT_EQ(soundNames(), Sounds{"uksKinni"});
    EXPECT_EQ(frame("levelCH37"), 1);

    d->tap("itCH37_2");
    d->tap("asiCH37_2");
    EXPECT_EQ(soundNames(), Sounds{"collectItem"});
    EXPECT_EQ(frame("pesaCH37_2"), 2);
    for (int k = 1; k <= kRoaches; ++k) {
        d->tick(7);  // they keep running between squashes
        Point at = squash(k);
        EXPECT_EQ(soundNames(), k < kRoaches ? Sounds{"smash"} : (Sounds{"smash", "uksAvaneb"}))
            << k;
        EXPECT_FALSE(visible(roach(k))) << k;
        EXPECT_FALSE(d->get(roach(k))["playing"].asBool()) << k;
        // The slipper stays picked for the next one.
        EXPECT_TRUE(visible("asiCH37_2")) << k;
        EXPECT_EQ(frame("pesaCH37_2"), 2) << k;
        // The splat lies exactly where the screen was pressed, and lets presses through.
        ASSERT_EQ(splats(), static_cast<size_t>(k));
        std::string splat = d->field("mutukSlash")["value"].asString();
        auto obj = splatObjects().back();
        EXPECT_EQ(obj->name(), splat);
        EXPECT_EQ(obj->x(), at.x) << k;
        EXPECT_EQ(obj->y(), at.y) << k;
        EXPECT_FALSE(d->get(splat)["pointer"].asBool()) << k;
        EXPECT_FALSE(d->get(splat)["children"].asBool()) << k;
        EXPECT_NE(d->tapAt(at.x, at.y)["target"].asString(), splat) << k;
        soundNames();
        EXPECT_EQ(frame("levelCH37"), k < kRoaches ? 1 : 2) << k;
    }
    EXPECT_EQ(d->watchers()["press"].asNumber(), pressWatchers - 1);  // yolo is done
    // Further presses anywhere open nothing more and play nothing.
    d->tapAt(400, 200);
    EXPECT_TRUE(soundNames().empty());

    d->tap("uksCH37");
    EXPECT_EQ(tickUntilScreen("lefkalv43", 100), 69);
    EXPECT_EQ(d->watchers()["press"].asNumber(), 0);
}

TEST_F(Kitchen, APressOnACockroachWithoutTheSlipperPickedSquashesNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> taps;  // what the player did with the slipper first
    } cases[] = {
        {"left on the floor", {}},
        {"taken, not picked", {"itCH37_2"}},
        {"picked, then put back", {"itCH37_2", "asiCH37_2", "asiCH37_2"}},
    };
    for (const Case& c : cases) {
        host.reset();
        enter();
        for (const std::string& t : c.taps) d->tap(t);
        soundNames();
        for (int k = 1; k <= kRoaches; ++k) squash(k);
        EXPECT_TRUE(soundNames().empty()) << c.what;
        EXPECT_EQ(splats(), 0u) << c.what;
        for (int k = 1; k <= kRoaches; ++k) {
            EXPECT_TRUE(visible(roach(k))) << c.what << " " << k;
            EXPECT_TRUE(d->get(roach(k))["playing"].asBool()) << c.what << " " << k;
        }
        EXPECT_EQ(frame("levelCH37"), 1) << c.what;
    }
}

TEST_F(Kitchen, CockroachesRunTheirRoundsAndAreHitOnlyWhereDrawn) {
    enter();
    pickSlipper();
    for (int k = 1; k <= kRoaches; ++k) {
        driver::HitPoint before = d->hitPoint(roach(k));
        ASSERT_TRUE(before.ok) << k;
        // A second later it has run off: the same spot is bare floor or wall, and a press
        // there squashes nothing.
        d->tick(30);
        driver::HitPoint now = d->hitPoint(roach(k));
        ASSERT_TRUE(now.ok) << k;
        EXPECT_TRUE(now.point.x != before.point.x || now.point.y != before.point.y) << k;
        if (root().runtime().hitTest(before.point) != root().screenObject(roach(k))) {
            d->tapAt(before.point.x, before.point.y);
            EXPECT_TRUE(visible(roach(k))) << k;
        }
    }
    // A press just beside a cockroach, inside the box it is drawn in but off its body and
    // legs, misses it.
    auto o = root().screenObject(roach(3));
    Rect box = o->worldMatrix().applyToRect(o->selfBounds());
    Point corner{box.x + 1, box.y + 1};
    ASSERT_NE(root().runtime().hitTest(corner), o);
    d->tapAt(corner.x, corner.y);
    EXPECT_TRUE(visible(roach(3)));
    EXPECT_TRUE(soundNames().empty());
    EXPECT_EQ(splats(), 0u);
}

TEST_F(Kitchen, EveryRoundStaysFingerSizedAndClearOfTheBarBannerAndButtons) {
    enter();
    const Rect options{L::kOptions.x - L::kOptionsSize / 2, L::kOptions.y - L::kOptionsSize / 2,
                       L::kOptionsSize, L::kOptionsSize};
    for (int k = 1; k <= kRoaches; ++k) {
        auto c = root().screenObject(roach(k));
        auto clip = std::dynamic_pointer_cast<Clip>(c);
        ASSERT_TRUE(clip) << k;
        auto door = root().screenObject("uksCH37");
        Rect doorBox = door->worldMatrix().applyToRect(door->selfBounds());
        for (int f = 1; f <= clip->totalFrames(); ++f) {
            Rect b = clip->art().frameBounds(f);
            Rect box{b.x + c->x(), b.y + c->y(), b.w, b.h};
            ASSERT_GE(box.w, L::kMinTap) << k << " frame " << f;
            ASSERT_GE(box.h, L::kMinTap) << k << " frame " << f;
            ASSERT_TRUE(box.intersected(L::kBanner).empty()) << k << " frame " << f;
            ASSERT_TRUE(box.intersected(L::kTray).empty()) << k << " frame " << f;
            ASSERT_TRUE(box.intersected(L::kCaptionPlate).empty()) << k << " frame " << f;
            ASSERT_TRUE(box.intersected(options).empty()) << k << " frame " << f;
            ASSERT_TRUE(box.intersected(doorBox).empty()) << k << " frame " << f;
            ASSERT_GE(box.y, L::kPlayArea.y) << k << " frame " << f;
        }
    }
    for (const char* name : {"uksCH37", "itCH37_2"}) {
        auto o = root().screenObject(name);
        Rect box = o->worldMatrix().applyToRect(o->selfBounds());
        EXPECT_GE(box.w, L::kMinTap) << name;
        EXPECT_GE(box.h, L::kMinTap) << name;
        EXPECT_TRUE(box.intersected(L::kBanner).empty()) << name;
        EXPECT_TRUE(box.intersected(L::kTray).empty()) << name;
    }
}

TEST_F(Kitchen, LeavingThroughTheOptionsPanelAndComingBackStartsTheRoomAfresh) {
    struct Case {
        const char* way;  // valikud.goTo (menu) or valikud.levInside (stage select)
        int squashed;     // cockroaches squashed before leaving (7: the door is open)
    } cases[] = {{"valikud.goTo", 3}, {"valikud.levInside", kRoaches}};
    for (const Case& c : cases) {
        host.reset();
        enter();
        auto watchers = d->watchers();
        pickSlipper();
        for (int k = 1; k <= c.squashed; ++k) squash(k);
        d->tick(5);
        d->tap("optionsBut");
        d->tap(c.way);
        EXPECT_EQ(d->watchers()["tick"].asNumber(), 0) << c.way;
        EXPECT_EQ(d->watchers()["press"].asNumber(), 0) << c.way;
        if (d->screenLabel() == "menuScreen") {
            d->tap("playPanel.playBut");
        } else {
            d->tap("nextButton");  // stage 42 is on the select's third page
            d->tap("nextButton");
            d->tap("levels.lv42");
        }
        ASSERT_TRUE(d->expectScreen("lefkalv42")) << c.way;
        d->tick(100);
        EXPECT_EQ(d->watchers()["press"].asNumber(), watchers["press"].asNumber()) << c.way;
        EXPECT_EQ(d->watchers()["tick"].asNumber(), watchers["tick"].asNumber()) << c.way;
        for (int k = 1; k <= kRoaches; ++k) {
            EXPECT_TRUE(visible(roach(k))) << c.way << " " << k;
            EXPECT_TRUE(d->get(roach(k))["playing"].asBool()) << c.way << " " << k;
            EXPECT_TRUE(d->get(roach(k))["pointer"].asBool()) << c.way << " " << k;
        }
        EXPECT_EQ(splats(), 0u) << c.way;
        EXPECT_TRUE(d->field("mutukSlash")["value"].isNull()) << c.way;
        EXPECT_TRUE(visible("itCH37_2")) << c.way;
        EXPECT_FALSE(visible("asiCH37_2")) << c.way;
        EXPECT_FALSE(visible("itCH37_1")) << c.way;
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(frame("pesaCH37_" + std::to_string(k)), 1) << c.way << " " << k;
        EXPECT_EQ(frame("levelCH37"), 1) << c.way;
        soundNames();
        // The new visit plays through again: every cockroach takes the slipper once more.
        pickSlipper();
        for (int k = 1; k <= kRoaches; ++k) squash(k);
        Sounds expected(kRoaches, "smash");
        expected.push_back("uksAvaneb");
        EXPECT_EQ(soundNames(), expected) << c.way;
        EXPECT_EQ(frame("levelCH37"), 2) << c.way;
    }
}

}  // namespace
}  // namespace kh
