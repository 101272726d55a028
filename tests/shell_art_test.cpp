// The art of the shell screens: every class the menu, panel, stage select and final screen
// create exists; the options panel holds its eleven controls and none that a mode shows is
// covered; the intro rests empty, covers the screen while it plays and stops at its end; the
// stage strip holds its sixty buttons in order on their pages; the final doors take presses
// while they are still invisible.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/gallery.h"
#include "platform/art.h"
#include "platform/display.h"
#include "platform/render/pixel_buffer.h"
#include "platform/runtime.h"
#include "stages/rooms.h"

namespace kh {
namespace {

struct ShellArt : ::testing::Test {
    static ArtLibrary& lib() {
        static ArtLibrary* l = [] {
            auto* a = new ArtLibrary;
            registerAllArt(*a);
            return a;
        }();
        return *l;
    }
    // How many of the sampled pixels of a screen-sized picture have the given alpha.
    static constexpr int kSamples = 267 * 160;
    static int countAlpha(const PixelBuffer& b, int alpha) {
        int n = 0;
        for (int y = 0; y < 480; y += 3)
            for (int x = 0; x < 800; x += 3)
                if (b.alphaAt(x, y) == alpha) ++n;
        return n;
    }
};

TEST_F(ShellArt, EveryClassTheShellScreensCreateExists) {
    std::vector<std::string> names = {
        "esitaust1",      "esitaust2",      "optionsPanel",   "menuBackdrop", "menuPicture1",
        "menuPicture2",   "playPanel",      "levButton",      "optButton",    "videoKlipp",
        "selectBackdrop", "levelStrip",     "prevButton",     "nextButton",   "backsButton",
        "gofferButton",   "finalRoom",      "linkDoor1",      "linkDoor2",    "linkDoor3",
        "finalItemIcon1", "finalItemIcon2", "finalItemIcon3", "rateButton",   "homeButton"};
    for (auto& n : names) {
        auto cls = lib().find(n);
        ASSERT_TRUE(cls) << n;
        EXPECT_TRUE(cls->draw) << n << " draws nothing";
    }
    auto play = lib().createClip("playPanel");
    ASSERT_TRUE(play);
    EXPECT_TRUE(play->child("playBut")) << "the Play button inside the play panel";
    // Full-screen pieces cover the screen from their top left.
    for (const char* n :
         {"esitaust1", "esitaust2", "menuBackdrop", "selectBackdrop", "finalRoom"}) {
        Rect b = lib().find(n)->frameBounds(1);
        EXPECT_LE(b.x, 0) << n;
        EXPECT_LE(b.y, 0) << n;
        EXPECT_GE(b.right(), 800) << n;
        EXPECT_GE(b.bottom(), 480) << n;
    }
}

// The options panel on the screen, as the game holds it.
struct PanelOnScreen : ShellArt {
    std::unique_ptr<Runtime> rt;
    ClipPtr panel;
    void SetUp() override {
        rt = std::make_unique<Runtime>(lib());
        panel = lib().createClip("optionsPanel");
        ASSERT_TRUE(panel);
        rt->root().addChild(panel);
    }
    // Shows exactly these children and places the panel.
    void mode(double x, const std::vector<std::string>& shown) {
        panel->setPosition(x, 263);
        for (auto& c : panel->children()) {
            bool on = false;
            for (auto& s : shown) on = on || s == c->name();
            c->setVisible(on);
        }
    }
};

const std::vector<std::string> kPanelChildren = {"klose", "tausts",    "moreEsc",       "levInside",
                                                 "goTo",  "uusGoTo",   "mySoundButton", "mySoundFX",
                                                 "howTo", "boxOfHelp", "backster"};

TEST_F(PanelOnScreen, HoldsItsElevenControlsAndTheTogglesHaveTwoFrames) {
    for (auto& n : kPanelChildren) EXPECT_TRUE(panel->child(n)) << n;
    for (const char* t : {"mySoundButton", "mySoundFX"}) {
        auto c = panel->clip(t);
        ASSERT_TRUE(c) << t;
        EXPECT_EQ(c->totalFrames(), 2) << t;
        EXPECT_FALSE(c->playing()) << t << " must rest on frame 1";
        EXPECT_EQ(c->currentFrame(), 1) << t;
    }
}

TEST_F(PanelOnScreen, EveryShownControlIsPressableInEveryMode) {
    struct Mode {
        const char* what;
        double x;
        std::vector<std::string> shown;
        std::vector<std::string> buttons;  // the shown ones that must take presses
    };
    const std::vector<Mode> modes = {
        {"menu",
         260,
         {"uusGoTo", "moreEsc", "mySoundButton", "mySoundFX", "howTo"},
         {"uusGoTo", "moreEsc", "mySoundButton", "mySoundFX", "howTo"}},
        {"stage",
         397,
         {"klose", "tausts", "moreEsc", "levInside", "mySoundButton", "mySoundFX", "howTo", "goTo"},
         {"klose", "moreEsc", "levInside", "mySoundButton", "mySoundFX", "howTo", "goTo"}},
        {"help on the menu", 260, {"boxOfHelp", "backster"}, {"backster"}},
        {"help on a stage",
         397,
         {"klose", "tausts", "boxOfHelp", "backster"},
         {"klose", "backster"}},
    };
    for (auto& m : modes) {
        mode(m.x, m.shown);
        for (auto& name : m.buttons) {
            auto b = panel->child(name);
            Rect r = b->bounds();
            EXPECT_GE(r.w, 40) << m.what << ": " << name;
            EXPECT_GE(r.h, 40) << m.what << ": " << name;
            Point centre{r.x + r.w / 2, r.y + r.h / 2};
            auto hit = rt->hitTest(centre);
            EXPECT_EQ(hit, b) << m.what << ": " << name << " is covered by "
                              << (hit ? hit->name() : "nothing");
        }
        // Everything shown lies on the screen and above the banner at the bottom.
        Rect all = panel->bounds();
        EXPECT_GE(all.x, 0) << m.what;
        EXPECT_LE(all.right(), 800) << m.what;
        EXPECT_GE(all.y, 0) << m.what;
        EXPECT_LE(all.bottom(), 430) << m.what;
    }
}

TEST_F(ShellArt, ClosedPanelIsEntirelyAboveTheScreenAndTheHelpFitsItsBox) {
    // Closed at y -160 with every child shown (the help stays shown when a stage closes the
    // panel over it): not a pixel of it, shadows included, may reach the screen.
    for (double x : {260.0, 397.0}) {
        auto b = renderArtFrame(lib(), "optionsPanel", 1, 800, 480, {x, -160});
        EXPECT_EQ(countAlpha(*b, 0), kSamples) << "panel at x " << x;
    }
    auto panel = lib().createClip("optionsPanel");
    Rect help = panel->child("boxOfHelp")->bounds(panel.get());
    EXPECT_LE(help.w, 520);
    EXPECT_LE(help.h, 330);
    Rect own = lib().find("optionsPanel")->frameBounds(1);
    EXPECT_LE(own.w, 340);
    EXPECT_LE(own.h, 300);
}

TEST_F(ShellArt, IntroRestsEmptyCoversTheScreenWhilePlayingAndStopsAtItsEnd) {
    auto intro = lib().find("videoKlipp");
    ASSERT_TRUE(intro);
    ASSERT_GE(intro->frames, 93);
    auto* rest = intro->markAt(1);
    ASSERT_TRUE(rest);
    EXPECT_EQ(rest->kind, TimelineMark::Kind::Stop);
    auto* end = intro->markAt(intro->frames);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->kind, TimelineMark::Kind::Stop);
    auto clip = lib().createClip("videoKlipp");
    EXPECT_FALSE(clip->playing());

    auto first = renderArtFrame(lib(), "videoKlipp", 1, 800, 480, {0, 0});
    EXPECT_EQ(countAlpha(*first, 0), kSamples) << "frame 1 must draw nothing";
    std::vector<int> frames;
    for (int f = 2; f <= intro->frames; f += 7) frames.push_back(f);
    frames.push_back(93);
    for (int f : frames) {
        auto b = renderArtFrame(lib(), "videoKlipp", f, 800, 480, {0, 0});
        EXPECT_EQ(countAlpha(*b, 255), kSamples) << "frame " << f << " leaves the screen uncovered";
    }
    // The hand-off frame is dark, so entering stage 1 there is a clean cut.
    auto handOff = renderArtFrame(lib(), "videoKlipp", 93, 800, 480, {0, 0});
    for (Point p : {Point{5, 5}, Point{400, 240}, Point{795, 475}}) {
        uint32_t px = handOff->pixel(int(p.x), int(p.y));
        int lum = ((px >> 16) & 0xff) + ((px >> 8) & 0xff) + (px & 0xff);
        EXPECT_LT(lum, 3 * 40) << "at " << p.x << "," << p.y;
    }
}

TEST_F(ShellArt, StripHoldsSixtyButtonsFifteenAPageInStageOrder) {
    auto strip = lib().createClip("levelStrip");
    ASSERT_TRUE(strip);
    Point prev{-1, -1};
    for (int n = 1; n <= 60; ++n) {
        auto b = strip->child("lv" + std::to_string(n));
        ASSERT_TRUE(b) << "lv" << n;
        EXPECT_FALSE(b->childrenPointerEnabled()) << "lv" << n;
        int page = (n - 1) / 15;
        Rect r = b->bounds(strip.get());
        EXPECT_GE(r.x, page * 800 + 92) << "lv" << n << " under the previous-page button";
        EXPECT_LE(r.right(), page * 800 + 708) << "lv" << n << " under the next-page button";
        EXPECT_GE(r.y, 82) << "lv" << n << " under the top buttons";
        EXPECT_LE(r.bottom(), 430) << "lv" << n << " in the banner";
        EXPECT_GE(r.w, 80) << "lv" << n;
        EXPECT_GE(r.h, 70) << "lv" << n;
        // Reading order within a page: right along a row, then down to the next row.
        Point c{b->x() - page * 800, b->y()};
        if (n % 15 != 1) {
            bool after = c.y > prev.y || (c.y == prev.y && c.x > prev.x);
            EXPECT_TRUE(after) << "lv" << n << " comes before lv" << n - 1;
        }
        prev = c;
        // Neighbours on a page do not overlap.
        if (n % 15 != 1) {
            Rect before = strip->child("lv" + std::to_string(n - 1))->bounds(strip.get());
            EXPECT_TRUE(before.intersected(r).empty()) << "lv" << n - 1 << " and lv" << n;
        }
    }
    // Each number is drawn in its own button.
    EXPECT_NE(lib().find("stageButton7"), lib().find("stageButton8"));
}

TEST_F(ShellArt, ClosedDoorsTakePressesOverTheWholeDoorway) {
    Runtime rt(lib());
    const double doorX[3] = {190, 400, 610};
    for (int k = 1; k <= 3; ++k) {
        auto d = lib().create("linkDoor" + std::to_string(k));
        d->setName("linkDoor" + std::to_string(k));
        d->setPosition(doorX[k - 1], 362);
        d->setAlpha(0);
        rt.root().addChild(d);
    }
    for (int k = 0; k < 3; ++k) {
        double x = doorX[k];
        // Across the doorway, near its edges, its top and the floor.
        for (Point p : {Point{x, 250}, Point{x - 58, 300}, Point{x + 58, 300}, Point{x, 140},
                        Point{x - 50, 357}, Point{x + 50, 357}}) {
            auto hit = rt.hitTest(p);
            ASSERT_TRUE(hit) << "door " << k + 1 << " at " << p.x << "," << p.y;
            EXPECT_EQ(hit->name(), "linkDoor" + std::to_string(k + 1));
        }
    }
    // Between the doorways a press reaches no door.
    EXPECT_FALSE(rt.hitTest({295, 250}));
}

TEST_F(ShellArt, FinalItemIconsFitTheirSlots) {
    for (int k = 1; k <= 3; ++k) {
        auto c = lib().find("finalItemIcon" + std::to_string(k));
        ASSERT_TRUE(c);
        // What it draws stays inside the 44 unit box about its centre.
        auto b = renderArtFrame(lib(), c->name, 1, 60, 60, {30, 30});
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 60; ++x)
                if (b->alphaAt(x, y) > 0) {
                    EXPECT_GE(x, 8) << c->name;
                    EXPECT_LT(x, 52) << c->name;
                    EXPECT_GE(y, 8) << c->name;
                    EXPECT_LT(y, 52) << c->name;
                }
    }
}

}  // namespace
}  // namespace kh
