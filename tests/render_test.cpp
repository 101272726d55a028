// Pixels at the points where drawing the tree can go wrong: tints, the overlay mode, masks,
// rotation about the registration point, group alpha, and the window's frames.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "platform/art.h"
#include "platform/display.h"
#include "platform/render/painter.h"
#include "platform/render/pixel_buffer.h"
#include "platform/render/raster_cache.h"
#include "platform/render/renderer.h"
#include "platform/render/screenshot.h"
#include "support/test_scene.h"

namespace kh {
namespace {

int chan(uint32_t argb, int shift) {
    return static_cast<int>((argb >> shift) & 0xff);
}

// Compares a straight ARGB pixel with an expected one, channel by channel, within `tol`.
::testing::AssertionResult near(uint32_t got, uint32_t want, int tol = 2) {
    for (int s : {24, 16, 8, 0}) {
        if (std::abs(chan(got, s) - chan(want, s)) > tol) {
            char buf[96];
            std::snprintf(buf, sizeof buf, "got %08x, want %08x (+-%d)", got, want, tol);
            return ::testing::AssertionFailure() << buf;
        }
    }
    return ::testing::AssertionSuccess();
}

// Two frames of the same size alike: no channel more than 4 levels apart (what compositing a
// kept picture rounds by) and fewer than one pixel in a thousand more than one level apart; a
// misplaced, stale or missing picture differs by far more, over many pixels.
::testing::AssertionResult framesAlike(const FrameRenderer& a, const FrameRenderer& b, int w,
                                       int h) {
    int worst = 0, off = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int d = 0;
            for (int s : {24, 16, 8, 0})
                d = std::max(d, std::abs(chan(a.pixel(x, y), s) - chan(b.pixel(x, y), s)));
            worst = std::max(worst, d);
            off += d > 1;
        }
    }
    if (worst <= 4 && off < w * h / 1000) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "worst difference " << worst << ", " << off << " pixels off by more than one level";
}

class RenderTest : public ::testing::Test {
  protected:
    // A clip of a one-frame art class drawn by `fn`.
    ClipPtr clip(const std::string& name, std::function<void(Painter&)> fn) {
        ArtClass a;
        a.name = name;
        a.draw = [fn](Painter& p, int) { fn(p); };
        lib.add(a);
        return lib.createClip(name);
    }
    ClipPtr rect(const std::string& name, double x, double y, double w, double h, Color c) {
        return clip(name, [=](Painter& p) { p.fillRect(x, y, w, h, c); });
    }
    // The busy test screen, under a root of its own (`busy` holds its parts).
    std::shared_ptr<DisplayObject> busyScreen(BusyScreen& busy) {
        addBusyScreenArt(lib);
        busy = buildBusyScreen(lib);
        auto root = DisplayObject::makeContainer();
        root->addChild(busy.root);
        return root;
    }
    ArtLibrary lib;
};

TEST_F(RenderTest, FlatTintPaintsOneColourAndKeepsAlpha) {
    // Opaque blue on the left, half-transparent red on the right; then a tint of green.
    auto vector = clip("TwoTone", [](Painter& p) {
        p.fillRect(0, 0, 10, 10, Color::rgb(0x0000ff));
        p.fillRect(10, 0, 10, 10, Color::rgb(0xff0000, 0.5));
    });
    auto pixels = std::make_shared<PixelBuffer>(20, 10, 0xff0000ffu);
    for (int y = 0; y < 10; ++y)
        for (int x = 10; x < 20; ++x) pixels->setPixel(x, y, x < 15 ? 0x80ff0000u : 0u);
    auto bitmap = std::make_shared<BitmapView>(pixels);

    ColorTransform tint;
    tint.setColor(0x00ff00);
    ColorTransform halfRed;  // not flat: halves red and adds blue
    halfRed.redMultiplier = 0.5;
    halfRed.blueOffset = 100;

    struct Case {
        const char* what;
        ObjPtr obj;
        ColorTransform ct;
        uint32_t opaque, half;  // at x 5 and at x 12
    } cases[] = {
        {"vector, tint", vector, tint, 0xff00ff00u, 0x8000ff00u},
        {"bitmap, tint", bitmap, tint, 0xff00ff00u, 0x8000ff00u},
        {"bitmap, not flat", bitmap, halfRed, 0xff0000ffu, 0x80800064u},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.obj->setColorTransform(c.ct);
        PixelBuffer out(20, 10);
        out.draw(*c.obj, Matrix::translation(-c.obj->x(), -c.obj->y()));
        EXPECT_TRUE(near(out.pixel(5, 5), c.opaque));
        EXPECT_TRUE(near(out.pixel(12, 5), c.half));
        if (c.obj == bitmap) {
            EXPECT_EQ(out.pixel(17, 5), 0u) << "erased pixels stay erased";
        }
    }

    // A tint on a parent reaches every child, over the child's own transform.
    auto parent = DisplayObject::makeContainer();
    ColorTransform brighten;
    brighten.redOffset = 255;
    vector->setColorTransform(brighten);
    parent->addChild(vector);
    parent->setColorTransform(tint);
    PixelBuffer out(20, 10);
    out.draw(*parent);
    EXPECT_TRUE(near(out.pixel(5, 5), 0xff00ff00u));
    EXPECT_TRUE(near(out.pixel(12, 5), 0x8000ff00u));
}

TEST_F(RenderTest, OverlayBlendsWithWhatLiesBeneath) {
    auto scene = DisplayObject::makeContainer();
    scene->addChild(rect("Dark", 0, 0, 10, 10, Color::rgb(0x404040)));
    scene->addChild(rect("Light", 10, 0, 10, 10, Color::rgb(0xc0c0c0)));
    auto top = rect("Orange", 0, 0, 20, 10, Color::rgb(0xff8000));
    top->setBlendMode(BlendMode::Overlay);
    scene->addChild(top);
    PixelBuffer out(20, 10, 0xffffffffu);
    out.draw(*scene);

    // Overlay: 2*s*d where the backdrop is dark, 1 - 2*(1-s)*(1-d) where it is light.
    auto overlay = [](int s, int d) {
        double sf = s / 255.0, df = d / 255.0;
        double r = df <= 0.5 ? 2 * sf * df : 1 - 2 * (1 - sf) * (1 - df);
        return static_cast<uint32_t>(std::lround(r * 255));
    };
    auto expect = [&](int d) {
        return 0xff000000u | overlay(0xff, d) << 16 | overlay(0x80, d) << 8 | overlay(0x00, d);
    };
    EXPECT_TRUE(near(out.pixel(5, 5), expect(0x40)));
    EXPECT_TRUE(near(out.pixel(15, 5), expect(0xc0)));
    EXPECT_FALSE(near(out.pixel(5, 5), 0xffff8000u, 20)) << "drawn over, not overlaid";
}

TEST_F(RenderTest, MaskShowsOnlyWhereItsPixelsHaveAlpha) {
    // The mask: 40x40 opaque pixels from (20, 20), a disc of radius 8 erased at its centre, and a
    // half-transparent band in its bottom rows.
    auto maskPixels = std::make_shared<PixelBuffer>(40, 40, 0xffffffffu);
    auto hole = clip("Hole", [](Painter& p) { p.fillCircle(0, 0, 8, Color::rgb(0)); });
    maskPixels->draw(*hole, Matrix::translation(20, 20), DrawBlend::Erase);
    for (int y = 36; y < 40; ++y)
        for (int x = 0; x < 40; ++x) maskPixels->setPixel(x, y, 0x80ffffffu);
    auto mask = std::make_shared<BitmapView>(maskPixels);
    mask->setPosition(20, 20);

    auto scene = DisplayObject::makeContainer();
    auto content = DisplayObject::makeContainer();  // the masked object, moved by its parent
    content->setPosition(5, 0);
    auto blue = rect("Blue", -5, 0, 100, 100, Color::rgb(0x0000ff));
    content->addChild(blue);
    scene->addChild(content);
    scene->addChild(mask);
    content->setMask(mask);
    ASSERT_TRUE(mask->isMask());

    PixelBuffer out(100, 100);
    out.draw(*scene);
    struct Probe {
        int x, y;
        uint32_t want;
        const char* where;
    } probes[] = {
        {25, 25, 0xff0000ffu, "inside the mask"},
        {40, 40, 0u, "in the erased disc"},
        {30, 58, 0x800000ffu, "in the half-transparent band"},
        {10, 10, 0u, "outside the mask"},
        {70, 30, 0u, "outside the mask, right"},
    };
    for (auto& p : probes) EXPECT_TRUE(near(out.pixel(p.x, p.y), p.want)) << p.where;

    // The mask follows its own placement, not the masked object's.
    mask->setPosition(50, 20);
    PixelBuffer moved(100, 100);
    moved.draw(*scene);
    EXPECT_TRUE(near(moved.pixel(25, 25), 0u));
    EXPECT_TRUE(near(moved.pixel(55, 25), 0xff0000ffu));
    EXPECT_TRUE(near(moved.pixel(70, 40), 0u)) << "the erased disc moved along";

    // Unmasked again, the mask is an ordinary object once more and is drawn.
    content->setMask(nullptr);
    PixelBuffer plain(100, 100);
    plain.draw(*scene);
    EXPECT_TRUE(near(plain.pixel(10, 10), 0xff0000ffu));
    EXPECT_TRUE(near(plain.pixel(55, 25), 0xffffffffu));
}

TEST_F(RenderTest, RotationAndScaleTurnAboutTheRegistrationPoint) {
    // A bar through the registration point: (-10, -5) to (40, 5), placed at (50, 50).
    struct Case {
        double rotation, scale;
        int inX, inY;    // a point the bar now covers
        int outX, outY;  // a point it does not
    } cases[] = {
        {0, 1, 85, 50, 30, 50},   {90, 1, 50, 85, 85, 50},   {180, 1, 15, 50, 85, 50},
        {-90, 1, 50, 15, 85, 50}, {90, 0.5, 50, 65, 50, 75}, {45, 1, 64, 64, 85, 50},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rotation " << c.rotation << " scale " << c.scale);
        auto bar = rect("Bar", -10, -5, 50, 10, Color::rgb(0xff0000));
        bar->setPosition(50, 50);
        bar->setRotation(c.rotation);
        bar->setScale(c.scale);
        auto scene = DisplayObject::makeContainer();
        scene->addChild(bar);
        PixelBuffer out(100, 100);
        out.draw(*scene);
        EXPECT_TRUE(near(out.pixel(c.inX, c.inY), 0xffff0000u));
        EXPECT_EQ(out.pixel(c.outX, c.outY), 0u);
        EXPECT_TRUE(near(out.pixel(50, 50), 0xffff0000u)) << "the registration point stays put";
    }
}

TEST_F(RenderTest, AlphaAppliesToTheGroupNotToEachChild) {
    auto red = Color::rgb(0xff0000);
    auto group = DisplayObject::makeContainer();
    group->addChild(rect("Left", 0, 0, 30, 10, red));
    group->addChild(rect("Right", 20, 0, 30, 10, red));  // overlaps the left from x 20 to 30
    group->setAlpha(0.5);
    // One drawing whose own strokes cross.
    auto cross = std::make_shared<Drawing>();
    cross->lineStyle(6, red);
    cross->moveTo(0, 30);
    cross->lineTo(40, 30);
    cross->moveTo(20, 20);
    cross->lineTo(20, 40);
    cross->setAlpha(0.5);
    auto scene = DisplayObject::makeContainer();
    scene->addChild(group);
    scene->addChild(cross);

    PixelBuffer out(60, 50);
    out.draw(*scene);
    EXPECT_TRUE(near(out.pixel(10, 5), 0x80ff0000u));
    EXPECT_TRUE(near(out.pixel(25, 5), 0x80ff0000u)) << "overlap shows no darker";
    EXPECT_TRUE(near(out.pixel(5, 30), 0x80ff0000u));
    EXPECT_TRUE(near(out.pixel(20, 30), 0x80ff0000u)) << "crossing strokes show no darker";

    // Nested alphas multiply; alpha 0 draws nothing.
    auto outer = DisplayObject::makeContainer();
    outer->addChild(group);
    outer->setAlpha(0.5);
    PixelBuffer nested(60, 50);
    nested.draw(*outer);
    EXPECT_TRUE(near(nested.pixel(25, 5), 0x40ff0000u));
    outer->setAlpha(0);
    PixelBuffer none(60, 50);
    none.draw(*outer);
    EXPECT_EQ(none.pixel(25, 5), 0u);
}

TEST_F(RenderTest, FramesDrawOnlyWhenSomethingChanged) {
    auto root = DisplayObject::makeContainer();
    auto box = rect("Box", 0, 0, 100, 100, Color::rgb(0x00ff00));
    root->addChild(box);
    FrameRenderer frames;
    EXPECT_TRUE(frames.render(*root, 800, 480));
    EXPECT_FALSE(frames.render(*root, 800, 480)) << "a screen at rest is not drawn again";
    box->setX(10);
    EXPECT_TRUE(frames.render(*root, 800, 480));
    EXPECT_TRUE(near(frames.pixel(5, 5), 0xffffffffu)) << "the stage colour where the box was";
    EXPECT_TRUE(frames.render(*root, 1000, 480)) << "a new size";
    EXPECT_FALSE(frames.render(*root, 1000, 480));
    frames.invalidate();
    EXPECT_TRUE(frames.render(*root, 1000, 480));
    EXPECT_EQ(frames.framesDrawn(), 4u);
}

TEST_F(RenderTest, WindowsShowThePictureCentredWithBars) {
    struct Case {
        int w, h;
        double scale, offX, offY;
    } cases[] = {{800, 480, 1, 0, 0},
                 {1600, 960, 2, 0, 0},
                 {1000, 480, 1, 100, 0},
                 {800, 600, 1, 0, 60},
                 {1200, 1000, 1.5, 0, 140},
                 {400, 240, 0.5, 0, 0},
                 // The filled side comes out a hair short in floating point: no bar of -1.
                 {411, 480, 411 / 800.0, 0, std::floor((480 - 480 * (411 / 800.0)) / 2)}};
    for (auto& c : cases) {
        Viewport v = Viewport::fit(c.w, c.h);
        EXPECT_DOUBLE_EQ(v.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(v.offsetX, c.offX) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(v.offsetY, c.offY) << c.w << "x" << c.h;
        Point corner = v.toLogical({c.offX + 800 * c.scale, c.offY + 480 * c.scale});
        EXPECT_NEAR(corner.x, 800, 1e-9);
        EXPECT_NEAR(corner.y, 480, 1e-9);
    }

    auto root = DisplayObject::makeContainer();
    root->addChild(rect("Full", 0, 0, 800, 480, Color::rgb(0x336699)));
    auto spill = rect("Spill", -50, 0, 50, 480, Color::rgb(0xff0000));  // left of the screen
    root->addChild(spill);
    FrameRenderer frames;
    frames.render(*root, 1000, 480);
    EXPECT_TRUE(near(frames.pixel(50, 240), 0xff000000u)) << "bar, and nothing spills into it";
    EXPECT_TRUE(near(frames.pixel(150, 240), 0xff336699u));
    EXPECT_TRUE(near(frames.pixel(950, 240), 0xff000000u));
}

TEST_F(RenderTest, VectorArtIsDrawnAtTheTargetResolution) {
    // Half a unit wide: at scale 2 it fills one pixel exactly; a scaled-up 800x480 picture would
    // give two half-covered pixels.
    auto root = DisplayObject::makeContainer();
    root->addChild(rect("Sliver", 10, 10, 0.5, 10, Color::rgb(0x000000)));
    FrameRenderer frames;
    frames.render(*root, 1600, 960);
    EXPECT_TRUE(near(frames.pixel(20, 30), 0xff000000u));
    EXPECT_TRUE(near(frames.pixel(21, 30), 0xffffffffu));
}

TEST_F(RenderTest, KeptPicturesOfStillArtLookLikeDrawingAfresh) {
    BusyScreen busy;
    auto root = busyScreen(busy);
    busy.ball->setPosition(401.3, 425.7);  // off the pixel grid at any scale
    RasterCache& cache = RasterCache::instance();
    for (auto [w, h] : {std::pair{800, 480}, {1200, 720}, {1000, 700}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        cache.clear();
        cache.setBudget(0);  // nothing can be kept: every clip drawn from its art
        FrameRenderer fresh;
        fresh.render(*root, w, h);
        cache.setBudget(size_t(16) << 20);
        FrameRenderer kept;
        for (int i = 0; i < 3; ++i) {
            kept.invalidate();
            kept.render(*root, w, h);
        }
        EXPECT_GT(cache.stats().hits, 0u) << "still clips came from kept pictures";
        // Compositing a kept picture rounds differently from drawing in place, by a few levels
        // at most.
        EXPECT_TRUE(framesAlike(fresh, kept, w, h));
    }
    // A clip that goes to another frame shows that frame, not the kept one.
    FrameRenderer frames;
    std::vector<uint32_t> shades;
    for (int frame : {1, 2, 1}) {
        busy.lamp->showFrame(frame);
        for (int i = 0; i < 3; ++i) {
            frames.invalidate();
            frames.render(*root, 800, 480);
        }
        shades.push_back(frames.pixel(640, 130));
    }
    EXPECT_FALSE(near(shades[0], shades[1], 20)) << "the lamp's two frames look alike";
    EXPECT_TRUE(near(shades[0], shades[2], 0));
}

// The window's frame, once drawn into the window's own pixels, keeps none of the pictures it
// copied: a picture the cache lets go (its budget full, or cleared) is freed at once, not held
// beside the budget until the next frame, which a screen at rest may never draw.
TEST_F(RenderTest, AWindowFrameHoldsNoKeptPictureOnceDrawn) {
    BusyScreen busy;
    auto root = busyScreen(busy);
    RasterCache& cache = RasterCache::instance();
    cache.clear();
    FrameRenderer window;
    std::vector<uint32_t> pixels(800 * 480);
    for (int i = 0; i < 3; ++i) {
        window.invalidate();
        ASSERT_TRUE(window.renderInto(*root, pixels.data(), 800, 480, 800 * 4));
    }
    // The kept pictures a frame of this screen copies, as recorded (the scratch card's pixels
    // are the scene's own).
    window.record(*root, 800, 480);
    std::vector<std::weak_ptr<const Image>> copied;
    for (auto& img : window.frameList().images())
        if (img != busy.scratch->image()) copied.push_back(img);
    ASSERT_FALSE(copied.empty()) << "the busy screen's still clips come from kept pictures";

    window.invalidate();
    ASSERT_TRUE(window.renderInto(*root, pixels.data(), 800, 480, 800 * 4));
    cache.clear();
    for (auto& img : copied) EXPECT_TRUE(img.expired()) << "a picture outlived the cache";
}

// A page without threads makes the next screen's pictures between frames, on its own thread:
// a step a call with no time given (a picture, or a band of rows of a large one), all of them
// with time enough; the first frame of that screen copies them, and a picture made band by band
// shows as one drawn afresh.
TEST_F(RenderTest, PicturesMadeBetweenFramesOnTheCallingThreadAreCopiedByTheNextFrame) {
    BusyScreen busy;
    auto root = busyScreen(busy);
    RasterCache& cache = RasterCache::instance();
    size_t shippedBudget = cache.budget();
    const int w = 1600, h = 960;

    cache.clear();
    cache.setBudget(0);  // nothing kept: every clip drawn from its art
    FrameRenderer fresh;
    fresh.render(*root, w, h);

    cache.clear();
    cache.setBudget(size_t(64) << 20);
    FrameRenderer window;
    window.render(*DisplayObject::makeContainer(), w, h);  // the window's scale, known
    const Matrix toPixels = window.viewport().matrix();
    cache.setUpcoming(root, Matrix{});
    const RasterCache::Stats before = cache.stats();

    // No time given: one step a call, so the background (the whole screen) takes several.
    int calls = 0;
    while (cache.preparing() || calls == 0) {
        cache.prepareSome(toPixels, 0);
        cache.takeInPrepared();
        ++calls;
        ASSERT_LE(cache.stats().prepared - before.prepared, static_cast<uint64_t>(calls));
        ASSERT_LT(calls, 2000) << "the pictures are never done";
    }
    const RasterCache::Stats ahead = cache.stats();
    EXPECT_GT(ahead.prepared - before.prepared, 1u);
    EXPECT_GT(static_cast<uint64_t>(calls), ahead.prepared - before.prepared)
        << "no picture was made in bands";

    // The screen is entered: its first frame copies what was made and makes nothing.
    cache.setUpcoming(nullptr, Matrix{});
    window.invalidate();
    window.render(*root, w, h);
    const RasterCache::Stats shown = cache.stats();
    EXPECT_EQ(shown.made, ahead.made) << "a picture was made on the frame, not ahead";
    EXPECT_GT(shown.hits, ahead.hits);
    // Band edges leave no seam and nothing is left out of a band: the frame is the one drawn
    // afresh, within the few levels that copying a picture rounds by.
    EXPECT_TRUE(framesAlike(fresh, window, w, h));

    // Time enough: every queued picture is made in one call.
    cache.clear();
    window.invalidate();
    window.render(*DisplayObject::makeContainer(), w, h);
    cache.setUpcoming(root, Matrix{});
    cache.prepareSome(toPixels, 1e9);
    EXPECT_FALSE(cache.preparing());
    cache.takeInPrepared();
    EXPECT_GT(cache.stats().prepared, 1u);

    cache.setBudget(shippedBudget);
    cache.clear();
}

TEST_F(RenderTest, WhatAnOpaqueBackgroundCoversIsNotDrawn) {
    // Beneath: an object that draws itself afresh whenever it is drawn (only clips are kept as
    // pictures, and a clip's art is recorded once a frame) and counts its drawings.
    struct Under : DisplayObject {
        explicit Under(int* counter) : drawn(counter) {}
        Rect selfBounds() const override { return {0, 0, 800, 480}; }
        void drawSelf(Painter& p) const override {
            ++*drawn;
            p.fillRect(0, 0, 800, 480, Color::rgb(0xff0000));
        }
        int* drawn;
    };
    int drawn = 0;
    auto under = std::make_shared<Under>(&drawn);
    // The room's art takes clearly longer to draw than its picture takes to copy (a picture is
    // kept only then): a wall of many shapes in one colour.
    auto room = clip("Room", [](Painter& p) {
        p.fillRect(0, 0, 800, 480, Color::rgb(0x336699));
        for (int i = 0; i < 600; ++i)
            p.fillCircle(20 + i % 30 * 26, 20 + i / 30 * 22, 9, Color::rgb(0x336699));
    });
    auto root = DisplayObject::makeContainer();
    root->addChild(under);
    auto layer = DisplayObject::makeContainer();  // the room sits one level down, as screens do
    layer->addChild(room);
    root->addChild(layer);
    auto spot = rect("Spot", 0, 0, 20, 20, Color::rgb(0xffff00));
    spot->setPosition(100, 100);
    root->addChild(spot);
    RasterCache::instance().clear();
    FrameRenderer frames;
    auto frame = [&] {
        under->advanceTick();
        spot->setX(spot->x() + 1);  // something changes every frame
        frames.render(*root, 1200, 720);
    };
    for (int i = 0; i < 4; ++i) frame();  // until the room's picture is kept
    int before = drawn;
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(drawn, before) << "covered by the room's opaque picture";
    EXPECT_TRUE(near(frames.pixel(600, 100), 0xff336699u));
    EXPECT_TRUE(near(frames.pixel(int(spot->x() * 1.5) + 5, 155), 0xffffff00u));

    // A room that lets light through covers nothing.
    room->setAlpha(0.5);
    for (int i = 0; i < 2; ++i) frame();
    EXPECT_GT(drawn, before);
    EXPECT_TRUE(near(frames.pixel(600, 100), 0xff99334cu, 3)) << "half the room over the red";
}

TEST_F(RenderTest, ScreenshotsHaveTheAskedSize) {
    auto root = DisplayObject::makeContainer();
    root->addChild(rect("Box", 0, 0, 100, 100, Color::rgb(0x00ff00)));
    std::string path = ::testing::TempDir() + "keyhole_render_shot.png";
    // PNG: the width and height are big-endian words at bytes 16 and 20.
    auto size = [&](uint32_t& w, uint32_t& h) {
        std::ifstream f(path, std::ios::binary);
        unsigned char b[24] = {};
        f.read(reinterpret_cast<char*>(b), 24);
        w = b[16] << 24 | b[17] << 16 | b[18] << 8 | b[19];
        h = b[20] << 24 | b[21] << 16 | b[22] << 8 | b[23];
        return f.good() && b[1] == 'P' && b[2] == 'N' && b[3] == 'G';
    };
    struct Case {
        double scale;
        uint32_t w, h;
    } cases[] = {{1, 800, 480}, {2, 1600, 960}, {0.5, 400, 240}, {1.25, 1000, 600}};
    for (auto& c : cases) {
        ASSERT_TRUE(writeScreenshot(*root, path, c.scale)) << c.scale;
        uint32_t w = 0, h = 0;
        ASSERT_TRUE(size(w, h));
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
    }
    for (double bad : {0.0, -1.0, double(NAN), double(INFINITY), 100.0})
        EXPECT_FALSE(writeScreenshot(*root, path, bad)) << bad;
    EXPECT_FALSE(writeScreenshot(*root, "/nonexistent-dir/x.png", 1));
    std::remove(path.c_str());
}

}  // namespace
}  // namespace kh
