// The cheap ways of drawing the art: picture patterns (Painter::setPattern), repeated tiles,
// gradients drawn small and stretched, and soft layers painted as one picture. Each must give
// the picture that drawing it the plain way gives, to within rounding or a few levels of 255.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "assets/art/materials.h"
#include "platform/art.h"
#include "platform/display.h"
#include "platform/render/painter.h"
#include "platform/render/pixel_buffer.h"

namespace kh {
namespace {

using art::col;
using Draw = std::function<void(Painter&)>;

std::shared_ptr<const ArtClass> artOf(Draw fn) {
    auto a = std::make_shared<ArtClass>();
    a->name = "drawing";
    a->draw = [fn = std::move(fn)](Painter& p, int) { fn(p); };
    return a;
}

// What `fn` draws into a w x h buffer, with `m` from its units to the buffer's pixels.
std::unique_ptr<PixelBuffer> drawn(const Draw& fn, int w, int h, const Matrix& m = {}) {
    auto buf = std::make_unique<PixelBuffer>(w, h, 0);
    Clip clip(artOf(fn), nullptr);
    buf->draw(clip, m);
    return buf;
}

// The largest difference of one channel between two pictures, premultiplied (so faint pixels
// count as little as they show), over the pixels `where` takes (all by default).
int maxDifference(const PixelBuffer& a, const PixelBuffer& b,
                  const std::function<bool(int, int)>& where = {}) {
    auto channels = [](uint32_t argb, int out[4]) {
        int alpha = argb >> 24;
        out[0] = alpha;
        for (int i = 0; i < 3; ++i) out[i + 1] = ((argb >> (16 - 8 * i)) & 0xff) * alpha / 255;
    };
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (where && !where(x, y)) continue;
            int ca[4], cb[4];
            channels(a.pixel(x, y), ca);
            channels(b.pixel(x, y), cb);
            for (int i = 0; i < 4; ++i) worst = std::max(worst, std::abs(ca[i] - cb[i]));
        }
    return worst;
}

// --- Picture patterns ---

TEST(PicturePattern, RepeatsOnThePixelGridAndPadsBeyondItsEdges) {
    // A 4x4 tile with one red pixel at (1, 2), repeated from the origin.
    PatternImage tile(4, 4);
    tile.draw([](Painter& p) { p.fillRect(1, 2, 1, 1, Color::rgb(0xff0000)); });
    auto tiled = drawn(
        [&](Painter& p) {
            p.newPath();
            p.rect(0, 0, 20, 12);
            p.setPattern(tile, {}, PatternExtend::Repeat, false);
            p.fill();
        },
        20, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 20; ++x)
            EXPECT_EQ(tiled->pixel(x, y), x % 4 == 1 && y % 4 == 2 ? 0xffff0000u : 0u)
                << x << "," << y;

    // Two pixels, red then blue, stretched ten times: beyond the picture its edges go on.
    PatternImage pair(2, 1);
    pair.draw([](Painter& p) {
        p.fillRect(0, 0, 1, 1, Color::rgb(0xff0000));
        p.fillRect(1, 0, 1, 1, Color::rgb(0x0000ff));
    });
    auto padded = drawn(
        [&](Painter& p) {
            p.newPath();
            p.rect(0, 0, 40, 30);
            p.setPattern(pair, Matrix::scaling(10, 10), PatternExtend::Pad, false);
            p.fill();
        },
        40, 30);
    EXPECT_EQ(padded->pixel(5, 5), 0xffff0000u);
    EXPECT_EQ(padded->pixel(15, 5), 0xff0000ffu);
    EXPECT_EQ(padded->pixel(35, 25), 0xff0000ffu);  // right of and below the picture
}

TEST(PicturePattern, GoesThroughTheColourTransformAndAlphaFactorAsAColourDoes) {
    PatternImage white(2, 2);
    white.draw([](Painter& p) { p.fillRect(0, 0, 2, 2, Color::rgb(0xffffff, 0.8)); });
    ColorTransform tint;
    tint.setColor(0x33cc66);
    tint.alphaMultiplier = 0.9;
    auto paint = [&](bool pattern) {
        return drawn(
            [&](Painter& p) {
                p.setColorTransform(tint);
                p.setAlphaFactor(0.5);
                p.newPath();
                p.rect(0, 0, 8, 8);
                if (pattern)
                    p.setPattern(white, {}, PatternExtend::Repeat, false);
                else
                    p.setColor(Color::rgb(0xffffff, 0.8));
                p.fill();
            },
            8, 8);
    };
    EXPECT_LE(maxDifference(*paint(true), *paint(false)), 1);
}

TEST(PicturePattern, TakesPressesWhereItIsPaintedEvenWhereItIsClear) {
    PatternImage clear(4, 4);
    auto a = artOf([&](Painter& p) {
        p.newPath();
        p.rect(0, 0, 30, 30);
        p.setPattern(clear, {}, PatternExtend::Repeat, true);
        p.fill();
    });
    EXPECT_TRUE(a->frameHits(1, {15, 15}));
    EXPECT_FALSE(a->frameHits(1, {45, 15}));
}

TEST(PicturePattern, DrawingOneChangesNothingOnScreen) {
    // Art draws its pictures while the renderer draws a frame: a frame at rest must stay so.
    uint64_t before = displayVersion();
    PatternImage image(16, 16);
    image.draw([](Painter& p) { p.fillRect(0, 0, 16, 16, Color::rgb(0x123456)); });
    EXPECT_EQ(displayVersion(), before);
}

// --- A repeated tile against every copy drawn ---

// One period of a wallpaper-like pattern, 36 by 72: a diamond, and a dot that reaches into
// the period to the left and the one above.
void cell(Painter& p) {
    p.newPath();
    p.polygon({{18, 29}, {23, 36}, {18, 43}, {13, 36}});
    p.setColor(Color::rgb(0x553311, 0.4));
    p.fill();
    p.fillCircle(1, 2, 3.5, Color::rgb(0x225588, 0.6));
}

void everyCopy(Painter& p, const Rect& area) {
    p.save();
    p.newPath();
    p.rect(area.x, area.y, area.w, area.h);
    p.clip();
    for (double y = area.y - 72; y < area.bottom() + 72; y += 72)
        for (double x = area.x - 36; x < area.right() + 36; x += 36) {
            p.save();
            p.translate(x, y);
            cell(p);
            p.restore();
        }
    p.restore();
}

TEST(RepeatPattern, GivesThePictureOfEveryCopyUnderEveryTransform) {
    const Rect area{0, 0, 300, 200};
    struct Case {
        const char* name;
        Matrix m;
    } cases[] = {
        {"scale 1", Matrix::scaling(1, 1)},
        {"scale 2", Matrix::scaling(2, 2)},
        {"scale 1.5 off the pixel grid", Matrix{1.5, 0, 0, 1.5, 0.3, 0.7}},
        {"scale 1.37, no whole tile", Matrix::scaling(1.37, 1.37)},
        {"turned (drawn copy by copy)", Matrix::rotation(10) * Matrix::scaling(1, 1)},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tiled = drawn(
            [&](Painter& p) {
                art::repeatPattern(p, area, {0, 0}, 36, 72, cell);
            },
            420, 320, c.m);
        auto copies = drawn([&](Painter& p) { everyCopy(p, area); }, 420, 320, c.m);
        // The area's own edge is antialiased a little differently by a clip than by a fill;
        // inside it the pictures agree.
        Matrix toUnits = c.m.inverted();
        Rect inner{area.x + 1, area.y + 1, area.w - 2, area.h - 2};
        auto inside = [&](int x, int y) {
            return inner.contains(toUnits.apply({x + 0.5, y + 0.5}));
        };
        // The stretched tile of a scale that gives no whole tile is smoothed a little.
        int allowed = std::string(c.name).find("1.37") != std::string::npos ? 40 : 2;
        EXPECT_LE(maxDifference(*tiled, *copies, inside), allowed);
    }
}

// --- Gradients drawn small ---

struct GradientCase {
    const char* name;
    double scale;
    std::vector<GradientStop> stops;
    double r0, r1;
};

TEST(SmallGradients, StayWithinAFewLevelsOfTheGradientWorkedOutExactly) {
    const GradientCase cases[] = {
        // A room's vignette: soft, over the whole screen.
        {"vignette, scale 1", 1, {{0, col(0x1c120d, 0)}, {1, col(0x1c120d, 0.5)}}, 200, 560},
        {"vignette, scale 2", 2, {{0, col(0x1c120d, 0)}, {1, col(0x1c120d, 0.5)}}, 200, 560},
        // A wall lit by a lamp, opaque, three stops.
        {"wall, scale 2",
         2,
         {{0, col(0xf2d9a6)}, {0.45, col(0xd9b57a)}, {1, col(0x8a6a40)}},
         10,
         620},
        // The lamp going out: from clear to dark in a ring, dark beyond it; the narrow ring
        // is too steep to draw small and is worked out exactly.
        {"closing lamp, scale 2", 2, {{0, col(0x140d0a, 0)}, {1, col(0x140d0a, 1)}}, 10, 130},
        {"nearly closed lamp, scale 1", 1, {{0, col(0x140d0a, 0)}, {1, col(0x140d0a, 1)}}, 2, 42},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix m = Matrix::scaling(c.scale, c.scale);
        int w = static_cast<int>(400 * c.scale), h = static_cast<int>(240 * c.scale);
        art::Shape screen = art::Shape::rect(0, 0, 400, 240);
        auto small = drawn(
            [&](Painter& p) {
                art::radialFill(p, screen, 180, 110, c.r0, 180, 110, c.r1, c.stops);
            },
            w, h, m);
        auto exact = drawn(
            [&](Painter& p) {
                screen.trace(p);
                p.setRadialGradient(180, 110, c.r0, 180, 110, c.r1, c.stops);
                p.fill();
            },
            w, h, m);
        EXPECT_LE(maxDifference(*small, *exact), 4);
    }
}

TEST(SmallGradients, SlantingLinearGradientsToo) {
    const std::vector<GradientStop> stops = {
        {0, col(0xd39a5c)}, {0.45, col(0xa8693c)}, {1, col(0x6c3d22, 0.7)}};
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        const Rect box{10, 20, 300, 180};
        auto fill = [&](bool small) {
            return [&, small](Painter& p) {
                p.newPath();
                p.roundRect(box.x, box.y, box.w, box.h, 20);
                if (small)
                    art::setLinearSource(p, box, box.x, box.y, box.x + box.w * 0.35, box.bottom(),
                                         stops);
                else
                    p.setLinearGradient(box.x, box.y, box.x + box.w * 0.35, box.bottom(), stops);
                p.fill();
            };
        };
        Matrix m = Matrix::scaling(scale, scale);
        int w = static_cast<int>(330 * scale), h = static_cast<int>(210 * scale);
        EXPECT_LE(maxDifference(*drawn(fill(true), w, h, m), *drawn(fill(false), w, h, m)), 4);
    }
}

TEST(SoftLayers, PaintTheSamePictureAsEachLayerInTurn) {
    const Rect area{0, 0, 400, 240};
    const std::vector<GradientStop> vignette = {
        {0, col(0x1c120d, 0)}, {0.6, col(0x1c120d, 0.27)}, {1, col(0x1c120d, 0.6)}};
    auto base = [](Painter& p) { p.fillRect(0, 0, 400, 240, Color::rgb(0x8a6a40)); };
    auto layered = [&](Painter& p) {
        base(p);
        art::SoftLayers light(area);
        light.wash(col(0x140d0a, 0.5));
        light.radial(200, 108, 80, 200, 108, 240, vignette);
        light.pool(60, 80, 70, 0xffe2a0, 0.3);
        light.paint(p);
    };
    auto oneByOne = [&](Painter& p) {
        base(p);
        p.fillRect(0, 0, 400, 240, col(0x140d0a, 0.5));
        p.newPath();
        p.rect(0, 0, 400, 240);
        p.setRadialGradient(200, 108, 80, 200, 108, 240, vignette);
        p.fill();
        p.newPath();
        p.circle(60, 80, 70);
        p.setRadialGradient(
            60, 80, 0, 60, 80, 70,
            {{0, col(0xffe2a0, 0.3)}, {0.45, col(0xffe2a0, 0.3 * 0.45)}, {1, col(0xffe2a0, 0)}});
        p.fill();
    };
    for (double scale : {1.0, 2.0}) {
        SCOPED_TRACE(scale);
        Matrix m = Matrix::scaling(scale, scale);
        int w = static_cast<int>(400 * scale), h = static_cast<int>(240 * scale);
        EXPECT_LE(maxDifference(*drawn(layered, w, h, m), *drawn(oneByOne, w, h, m)), 4);
    }
}

}  // namespace
}  // namespace kh
