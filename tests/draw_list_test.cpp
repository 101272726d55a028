// Draw lists: the shape a list gives for hit tests and bounds, against the pixels cairo paints
// from the same list; and recorded drawings replayed, against the same drawing painted by cairo
// directly, as the painter did before it recorded.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "platform/art.h"
#include "platform/display.h"
#include "platform/render/draw_list.h"
#include "platform/render/image.h"
#include "platform/render/painter.h"
#include "platform/render/path_geometry.h"
#include "platform/render/pixel_buffer.h"
#include "platform/render/render_backend.h"
#include "support/test_scene.h"

namespace kh {
namespace {

using Draw = std::function<void(Painter&)>;

// Runs `fn` against a painter that writes into a list, so nothing is painted yet. The same `Draw`
// can be recorded again each time a fresh list is needed.
DrawList recorded(const Draw& fn) {
    DrawList list;
    Painter p(list);
    fn(p);
    return list;
}

// The list drawn with `m` from its units to the picture's pixels.
std::unique_ptr<Image> raster(const DrawList& list, int w, int h, const Matrix& m,
                              const ColorTransform& ct = {}) {
    // `rasterize` takes no transform, so the list is first copied into a second one with the
    // matrix and colour change worked in.
    DrawList placed;
    placed.append(list, m, ct, 1);
    // The checks read alpha 0 as "not painted", so they count on a new picture starting clear.
    auto img = std::make_unique<Image>(w, h);
    rasterize(placed, *img);
    return img;
}

// A point outside the picture counts as clear, so a caller need not clip its sampling. Alpha is
// the top byte of the pixel word: 0x80112233 gives 0x80, or 128.
int alphaAt(const Image& img, int x, int y) {
    if (x < 0 || y < 0 || x >= img.width() || y >= img.height()) return 0;
    return static_cast<int>(img.row(y)[x] >> 24);
}

// One drawing and what its hit shape is held against. A separate `probe` is needed only where the
// shape is meant to differ from the painted pixels, as with text, which answers on its whole line
// box and not just on its glyphs.
struct ShapeCase {
    const char* name;
    Draw draw;   // what is recorded and asked
    Draw probe;  // what cairo paints for comparison (the drawing itself when empty)
};

// Each case is asked the same question twice: the list's shape says whether a point is hit, and
// the painted picture says whether the pixel there is solid. The bounds are then compared with the
// extent of the painted pixels.
TEST(ListShapes, HitTestsAndBoundsAgreeWithWhatCairoPaints) {
    const Color ink = Color::rgb(0x202020);
    auto letters = std::make_shared<PixelBuffer>(30, 12, 0);  // clear but for one pixel
    letters->setPixel(3, 3, 0xff000000u);
    // Keep every drawing within -50..50 on both axes. That is the span both pictures below show:
    // 400 pixels at 4 a unit, and 100 pixels at 1 a unit. Anything beyond it would be cut off in
    // the picture but still counted in the bounds.
    const ShapeCase cases[] = {
        {"filled path with curves",
         [&](Painter& p) {
             p.newPath();
             p.moveTo(-30, 10);
             // The control points reach y -40, but the curve's top is only at (10 - 120 - 120 +
             // 10) / 8 = -27.5. Bounds taken from the control points would be 12.5 units out, far
             // past the tolerance of 1.
             p.curveTo(-30, -40, 30, -40, 30, 10);
             // The lower edge bows up into the shape, to y 2.5 in the middle, so a point such as
             // (0, 6) lies between the ends and yet must miss.
             p.quadTo(0, -5, -30, 10);
             p.closePath();
             p.setColor(ink);
             p.fill();
         },
         {}},
        {"stroke with round caps and joins",
         [&](Painter& p) {
             p.newPath();
             p.moveTo(-35, 20);
             p.lineTo(0, -25);
             p.lineTo(5, 25);
             p.curveTo(15, 0, 25, 0, 35, -10);
             p.setLineWidth(7);
             p.setLineCap(LineCap::Round);
             p.setLineJoin(LineJoin::Round);
             p.setColor(ink);
             p.stroke();
         },
         {}},
        {"stroke with butt caps and miter joins",
         [&](Painter& p) {
             p.newPath();
             p.polygon({{-35, 20}, {-15, -20}, {5, 20}, {25, -20}});
             p.moveTo(-40, 35);
             p.lineTo(40, 30);
             // Cap and join are left unset here, so this case also relies on butt caps and miter
             // joins being what a new painter starts with.
             p.setLineWidth(5);
             p.setColor(ink);
             p.stroke();
         },
         {}},
        {"dashed stroke with square caps",
         [&](Painter& p) {
             p.newPath();
             p.moveTo(-40, 0);
             p.lineTo(40, 0);
             p.lineTo(40, 30);
             p.setLineWidth(4);
             p.setLineCap(LineCap::Square);
             p.setDash({9, 6}, 3);
             p.setColor(ink);
             p.stroke();
         },
         {}},
        {"fill clipped by a circle",
         [&](Painter& p) {
             p.save();
             p.newPath();
             p.circle(0, 0, 25);
             p.clip();
             p.fillRect(0, -40, 80, 80, ink);  // the circle's right half
             p.restore();
             p.fillRect(-40, 30, 10, 10, ink);  // after the clip is gone
         },
         {}},
        {"turned and scaled",
         [&](Painter& p) {
             p.save();
             p.translate(5, -3);
             p.rotate(30);
             p.scale(1.5, 0.7);
             p.fillRect(-20, -10, 30, 20, ink);
             p.newPath();
             p.ellipse(10, 20, 12, 6);
             // The width is measured in the stretched space: a pen 3 wide becomes 4.5 along the
             // scaled x axis and 2.1 along y. A hit test with one fixed distance from the path
             // would be wrong on both.
             p.setLineWidth(3);
             p.setColor(ink);
             p.stroke();
             p.restore();
         },
         {}},
        {"arcs each way",
         [&](Painter& p) {
             p.newPath();
             // Starting at the arc's centre and closing the path makes a slice of 90 degrees;
             // without this point the closed arc would be only the segment beyond its chord.
             p.moveTo(0, 0);
             p.arc(0, 0, 30, -30, 60);
             p.closePath();
             p.moveTo(-5, 5);
             p.arcNegative(-5, 5, 20, 200, 100);  // the long way round
             p.closePath();
             p.setColor(ink);
             p.fill();
         },
         {}},
        {"turned text takes presses on its line box",
         [&](Painter& p) {
             p.save();
             p.rotate(-20);
             p.setFont(16, FontWeight::Bold);
             p.setColor(ink);
             p.text(-30, 5, "Key 12");
             p.restore();
         },
         [&](Painter& p) {
             p.save();
             p.rotate(-20);
             p.setFont(16, FontWeight::Bold);
             // The widths and heights are those of the current font, so it has to be set before
             // they are asked for, and set the same as in the drawing.
             double w = p.textWidth("Key 12"), a = p.fontAscent(), d = p.fontDescent();
             // Text is placed by its baseline, here y 5, so the line box starts one ascent above
             // that and is ascent plus descent high.
             p.fillRect(-30, 5 - a, w, a + d, ink);
             p.restore();
         }},
        {"a picture takes presses over its rectangle, clear or not",
         [&](Painter& p) {
             p.save();
             p.scale(2, 2);
             // The buffer is 30 by 12, so at twice the size its corner lands on (-20, -10) and it
             // covers 60 by 24 units, the rectangle the probe fills.
             p.drawBuffer(*letters, -10, -5);
             p.restore();
         },
         [&](Painter& p) { p.fillRect(-20, -10, 60, 24, ink); }},
    };
    // Pictures at four pixels a unit, the units' origin at the centre.
    constexpr int kSize = 400;
    constexpr double kScale = 4;
    // Maps (0, 0) to pixel (200, 200) and (-50, -50) to (0, 0); for example (10, -5) lands on
    // (240, 180).
    const Matrix toPixels{kScale, 0, 0, kScale, kSize / 2.0, kSize / 2.0};
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list = recorded(c.draw);
        ListShape shape(list);
        auto painted =
            raster(c.probe ? recorded(c.probe) : recorded(c.draw), kSize, kSize, toPixels);
        int agreed = 0, disagreed = 0, onShape = 0;
        // A step of 0.9 units is 3.6 pixels, so the points fall at varying places within their
        // pixels. There are 111 on each axis, from -49.7 to 49.3, all of them inside the picture.
        for (double y = -49.7; y < 50; y += 0.9)
            for (double x = -49.7; x < 50; x += 0.9) {
                Point px = toPixels.apply({x, y});
                // The pixel coordinates here run from about 1.2 upwards, so cutting off the
                // fraction is the same as rounding down, and this is the same pixel whose centre
                // is worked out below.
                int a = alphaAt(*painted, static_cast<int>(px.x), static_cast<int>(px.y));
                // Points whose pixel the edge crosses are left out: either answer is right.
                if (a > 5 && a < 250) continue;
                // The pixel's centre, where cairo sampled the coverage.
                Point centre =
                    toPixels.inverted().apply({std::floor(px.x) + 0.5, std::floor(px.y) + 0.5});
                // The shape is asked about the pixel's centre and not the point itself: x -49.7 is
                // pixel position 1.2, whose centre 1.5 is -49.625 in units.
                bool hit = shape.hits(centre);
                // Alphas from 6 to 249 were skipped above, so what is left is either clear or
                // solid, and a single threshold tells the two apart.
                if (hit == (a >= 250))
                    ++agreed;
                else
                    ++disagreed;
                // Adds 1 for a solid pixel and 0 for a clear one.
                onShape += a >= 250;
            }
        // Not one point may disagree; edge pixels are already left out, so there is no rounding
        // left to allow for.
        EXPECT_EQ(disagreed, 0) << "of " << agreed + disagreed << " points";
        // Without this a case that painted nothing would pass, as an empty shape agrees with an
        // empty picture everywhere.
        EXPECT_GT(onShape, 100) << "the case draws almost nothing";

        // Bounds: the painted pixels' extent at one pixel a unit, within a pixel.
        auto flat = raster(c.probe ? recorded(c.probe) : recorded(c.draw), 100, 100,
                           Matrix::translation(50, 50));
        // The extent starts inside out, so the first painted pixel sets all four sides.
        int x0 = 100, y0 = 100, x1 = -1, y1 = -1;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                if (alphaAt(*flat, x, y) > 0)
                    x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x),
                    y1 = std::max(y1, y);
        // The bounds are in units about the origin, and adding 50 brings them to the pixels of the
        // flat picture.
        Rect b = shape.bounds();
        EXPECT_NEAR(b.x + 50, x0, 1);
        EXPECT_NEAR(b.y + 50, y0, 1);
        // `x1` is the last painted pixel, and its far edge is one further. A shape from -20 to 40
        // paints pixels 30 to 89, and 40 + 50 is 89 + 1.
        EXPECT_NEAR(b.right() + 50, x1 + 1, 1);
        EXPECT_NEAR(b.bottom() + 50, y1 + 1, 1);
    }
}

// The same `draw` answers both kinds of question: `frameHits` and `frameBounds` go by what it
// draws in hit mode, `frameDrawnBounds` by what it draws otherwise.
TEST(ListShapes, ArtThatDrawsOtherwiseInHitModeTakesPressesOnItsHitShape) {
    // Light that takes no presses: drawn, but left out in hit mode.
    ArtClass a;
    a.name = "lamp";
    a.draw = [](Painter& p, int) {
        p.fillRect(0, 0, 10, 10, Color::rgb(0x333333));
        if (!p.hitMode()) p.fillCircle(5, 5, 30, Color::rgb(0xffffcc, 0.3));
    };
    EXPECT_TRUE(a.frameHits(1, {5, 5}));
    // This point is 20 from the light's centre, well within its radius of 30, but 15 below the
    // square, so only the light could take it.
    EXPECT_FALSE(a.frameHits(1, {5, 25})) << "the light took a press";
    EXPECT_NEAR(a.frameBounds(1).w, 10, 1e-9);
    // The circle spans x -25 to 35 and takes in the whole square, hence 60.
    EXPECT_NEAR(a.frameDrawnBounds(1).w, 60, 1e-6) << "the drawing's bounds hold the light";
}

// --- Replayed lists against cairo painting directly ---

using CairoDraw = std::function<void(cairo_t*)>;

// The same drawing written twice, once for the painter and once as plain cairo calls. A change to
// one side needs the same change on the other; angles are in degrees for the painter and in
// radians for cairo.
struct CairoCase {
    const char* name;
    Draw painter;
    CairoDraw cairo;
};

// Gives a picture that cairo painted with no list in between, to hold replayed lists against.
std::unique_ptr<Image> paintedByCairo(const CairoDraw& fn, int w, int h) {
    auto img = std::make_unique<Image>(w, h);
    // Cairo draws straight into the image's own memory, with no copy, so it needs the image's
    // stride and the image must outlive the surface.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(img->pixels()), CAIRO_FORMAT_ARGB32, w, h, img->stride());
    cairo_t* cr = cairo_create(s);
    fn(cr);
    cairo_destroy(cr);
    // Any drawing cairo still holds back has to reach the memory before the pixels are read.
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    return img;
}

// The largest gap in any single channel of any pixel, not a sum: 0xff102030 against 0xff112430
// gives 4. The loops run over the size of `a`, so `b` must be at least as large.
int worstDifference(const Image& a, const Image& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int s : {0, 8, 16, 24})
                worst = std::max(worst, std::abs(int((a.row(y)[x] >> s) & 0xff) -
                                                 int((b.row(y)[x] >> s) & 0xff)));
    return worst;
}

// Most cases change the space after setting the source or the path, since a list has to remember
// which space each of them was given in.
TEST(ReplayedLists, PaintWhatCairoPaintsDirectly) {
    const double kDeg = M_PI / 180;
    const std::vector<GradientStop> stops = {{0, Color::rgb(0xff3300)}, {1, Color::rgb(0x0033ff)}};
    auto cairoStops = [](cairo_pattern_t* pat) {
        // The same colours as `stops`, written as fractions: 0x33 / 255 is exactly 0.2.
        cairo_pattern_add_color_stop_rgba(pat, 0, 1, 0.2, 0, 1);
        cairo_pattern_add_color_stop_rgba(pat, 1, 0, 0.2, 1, 1);
    };
    // Two of the tile's quarters stay clear, so the comparison covers the gaps between the squares
    // as well as their colours.
    PatternImage tile(4, 4);
    tile.draw([](Painter& p) {
        p.fillRect(0, 0, 2, 2, Color::rgb(0x00aa00));
        p.fillRect(2, 2, 2, 2, Color::rgb(0xaa00aa));
    });
    const CairoCase cases[] = {
        {"a gradient set, then the space changes before the fill",
         [&](Painter& p) {
             p.newPath();
             p.rect(10, 10, 80, 60);
             // The gradient and the rectangle both belong to the space in force when they are
             // given. The move and stretch that follow must shift neither; a list that applied the
             // matrix of the fill to them would paint both in the wrong place.
             p.setLinearGradient(10, 10, 90, 50, stops);
             p.translate(20, 5);
             p.scale(2, 0.5);
             p.fill();
         },
         [&](cairo_t* cr) {
             cairo_rectangle(cr, 10, 10, 80, 60);
             cairo_pattern_t* g = cairo_pattern_create_linear(10, 10, 90, 50);
             cairoStops(g);
             cairo_set_source(cr, g);
             // Setting the source took a reference of its own, so the pattern can be let go at
             // once. The other cases do the same.
             cairo_pattern_destroy(g);
             cairo_translate(cr, 20, 5);
             cairo_scale(cr, 2, 0.5);
             cairo_fill(cr);
         }},
        {"a slanting gradient set, then a stroke in a stretched space",
         [&](Painter& p) {
             p.setLinearGradient(0, 0, 100, 30, stops);
             p.save();
             p.translate(50, 40);
             p.scale(1.8, 0.6);
             p.rotate(25);
             p.newPath();
             p.circle(0, 0, 22);
             // The pen is stretched along with the circle: 6 units become 10.8 across and 3.6
             // down. The gradient, set before the save, is not stretched.
             p.setLineWidth(6);
             p.stroke();
             p.restore();
         },
         [&](cairo_t* cr) {
             cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 100, 30);
             cairoStops(g);
             cairo_set_source(cr, g);
             cairo_pattern_destroy(g);
             cairo_save(cr);
             cairo_translate(cr, 50, 40);
             cairo_scale(cr, 1.8, 0.6);
             cairo_rotate(cr, 25 * kDeg);
             cairo_new_sub_path(cr);
             cairo_arc(cr, 0, 0, 22, 0, 2 * M_PI);
             cairo_close_path(cr);
             cairo_set_line_width(cr, 6);
             cairo_stroke(cr);
             cairo_restore(cr);
         }},
        {"a radial gradient, then a turned and scaled stroke",
         [&](Painter& p) {
             // The two circles' centres are 5 apart, so this is not the one-centre kind that the
             // large fills further down cover.
             p.setRadialGradient(50, 40, 5, 55, 40, 45, stops);
             p.translate(50, 40);
             p.rotate(40);
             p.scale(1.5, 1.5);
             p.newPath();
             p.roundRect(-20, -12, 40, 24, 6);
             p.setLineWidth(5);
             p.stroke();
         },
         [&](cairo_t* cr) {
             cairo_pattern_t* g = cairo_pattern_create_radial(50, 40, 5, 55, 40, 45);
             cairoStops(g);
             cairo_set_source(cr, g);
             cairo_pattern_destroy(g);
             cairo_translate(cr, 50, 40);
             cairo_rotate(cr, 40 * kDeg);
             cairo_scale(cr, 1.5, 1.5);
             double x = -20, y = -12, w = 40, h = 24, r = 6;
             cairo_new_sub_path(cr);
             // Cairo joins each arc to the end of the one before with a straight line, so the
             // sides need no calls of their own; closing the path draws the last one, along the
             // top.
             cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
             cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
             cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
             cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
             cairo_close_path(cr);
             cairo_set_line_width(cr, 5);
             cairo_stroke(cr);
         }},
        {"a repeating picture, then the space moves before the fill",
         [&](Painter& p) {
             p.newPath();
             p.rect(5, 5, 90, 70);
             // The matrix takes the tile's pixels to units, so the 4 pixel tile repeats every 12
             // units. The move by 7 comes later and must leave the pattern where it is.
             p.setPattern(tile, Matrix::scaling(3, 3), PatternExtend::Repeat, false);
             p.translate(7, 0);
             p.fill();
         },
         [&](cairo_t* cr) {
             cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
             cairo_t* t = cairo_create(s);
             cairo_rectangle(t, 0, 0, 2, 2);
             cairo_set_source_rgb(t, 0, 0xaa / 255.0, 0);
             cairo_fill(t);
             cairo_rectangle(t, 2, 2, 2, 2);
             cairo_set_source_rgb(t, 0xaa / 255.0, 0, 0xaa / 255.0);
             cairo_fill(t);
             cairo_destroy(t);
             cairo_rectangle(cr, 5, 5, 90, 70);
             cairo_pattern_t* pat = cairo_pattern_create_for_surface(s);
             cairo_matrix_t m;
             // Cairo's pattern matrix goes the other way, from the drawing's space to the tile's
             // pixels, so it is the inverse of the painter's: a third instead of 3.
             cairo_matrix_init_scale(&m, 1 / 3.0, 1 / 3.0);
             cairo_pattern_set_matrix(pat, &m);
             cairo_pattern_set_extend(pat, CAIRO_EXTEND_REPEAT);
             cairo_pattern_set_filter(pat, CAIRO_FILTER_NEAREST);
             cairo_set_source(cr, pat);
             cairo_pattern_destroy(pat);
             // The context holds the pattern and the pattern holds the surface, so the tile stays
             // alive until the fill is done.
             cairo_surface_destroy(s);
             cairo_translate(cr, 7, 0);
             cairo_fill(cr);
         }},
        {"arcs whose ends wrap, an ellipse and a dash",
         [&](Painter& p) {
             p.newPath();
             // The end angle lies below the start, so it counts as 45 + 360 = 405 and the arc
             // sweeps 105 degrees. The next arc runs downwards from 20 to 300 - 360 = -60, a sweep
             // of 80. No new path or move comes between them, so a straight line joins the two.
             p.arc(30, 30, 20, 300, 45);
             p.arcNegative(70, 30, 15, 20, 300);
             p.setLineWidth(3);
             p.setColor(Color::rgb(0x112233));
             p.stroke();
             p.save();
             p.translate(50, 60);
             p.rotate(-15);
             p.newPath();
             p.ellipse(0, 0, 30, 10);
             p.setDash({7, 3}, 2);
             p.setLineWidth(2);
             p.stroke();
             p.restore();
         },
         [&](cairo_t* cr) {
             cairo_arc(cr, 30, 30, 20, 300 * kDeg, 45 * kDeg);
             cairo_arc_negative(cr, 70, 30, 15, 20 * kDeg, 300 * kDeg);
             cairo_set_line_width(cr, 3);
             cairo_set_source_rgb(cr, 0x11 / 255.0, 0x22 / 255.0, 0x33 / 255.0);
             cairo_stroke(cr);
             cairo_save(cr);
             cairo_translate(cr, 50, 60);
             cairo_rotate(cr, -15 * kDeg);
             cairo_save(cr);
             // The ellipse is a unit circle in a stretched space. That space is restored before
             // the stroke, since otherwise the pen and the dashes would be stretched 30 by 10 as
             // well.
             cairo_scale(cr, 30, 10);
             cairo_new_sub_path(cr);
             cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
             cairo_close_path(cr);
             cairo_restore(cr);
             double dash[] = {7, 3};
             cairo_set_dash(cr, dash, 2, 2);
             cairo_set_line_width(cr, 2);
             cairo_stroke(cr);
             cairo_restore(cr);
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        DrawList list = recorded(c.painter);
        auto replayed = raster(list, 100, 80, {});
        auto direct = paintedByCairo(c.cairo, 100, 80);
        // Up to 2 steps of 255 in a channel are allowed, as the two ways may round differently.
        EXPECT_LE(worstDifference(*replayed, *direct), 2);
    }
}

// Large fills with radial gradients about one centre have their colours made by the backend
// itself rather than by pixman: the same pixels, to within rounding, as cairo paints them, in a
// turned and stretched space, through a clip, with stops inside 0..1 padded beyond them, with
// the circles the wrong way round, with the gradient still the source after the fill, and over
// more rows than the backend makes at a time.
TEST(ReplayedLists, LargeRadialFillsPaintWhatCairoPaints) {
    // Stops are kept as plain numbers so that the painter's list and cairo's pattern are both
    // filled from the same ones.
    struct Stop {
        double offset;
        uint32_t rgb;
        double alpha;
    };
    struct RadialCase {
        const char* name;
        double cx, cy, r0, r1;
        std::vector<Stop> stops;
        double turnDeg = 0, sx = 1, sy = 1;  // about the gradient's centre
        bool clipped = false;                // to a band across the fill
        bool strokeAfter = false;            // the path kept and stroked with the same gradient
        bool wholePicture = false;  // the fill covers the picture (else a circle about the centre)
    };
    const RadialCase cases[] = {
        {.name = "a soft light fading out",
         .cx = 110,
         .cy = 80,
         .r0 = 6,
         .r1 = 90,
         .stops = {{0, 0xfff2c8, 0.35}, {1, 0xfff2c8, 0}}},
        {.name = "three stops from the centre, turned and stretched",
         .cx = 110,
         .cy = 80,
         .r0 = 0,
         .r1 = 70,
         .stops = {{0, 0xffd27a, 1}, {0.6, 0xff8a3a, 0.7}, {1, 0x803000, 0}},
         .turnDeg = 30,
         .sx = 1.6,
         .sy = 0.7},
        {.name = "stops inside 0..1, through a clip",
         .cx = 110,
         .cy = 80,
         .r0 = 10,
         .r1 = 60,
         .stops = {{0.2, 0x2d6a9f, 1}, {0.8, 0x7a3f8f, 0.5}},
         .clipped = true},
        {.name = "the outer circle first, then a stroke with the same source",
         .cx = 110,
         .cy = 80,
         .r0 = 80,
         .r1 = 5,
         .stops = {{0, 0xb0413e, 1}, {1, 0x6d2230, 1}},
         .turnDeg = -20,
         .sx = 1.3,
         .sy = 1.3,
         .strokeAfter = true},
        {.name = "a wall's light over the whole picture, then a stroke",
         .cx = 420,
         .cy = 60,
         .r0 = 10,
         .r1 = 520,
         .stops = {{0, 0xfff2c8, 0.9}, {0.45, 0x6a5a48, 1}, {1, 0x2a2018, 1}},
         .strokeAfter = true,
         .wholePicture = true},
        {.name = "the same light, the path not kept",
         .cx = 420,
         .cy = 60,
         .r0 = 10,
         .r1 = 520,
         .stops = {{0, 0xfff2c8, 0.9}, {0.45, 0x6a5a48, 1}, {1, 0x2a2018, 1}},
         .wholePicture = true},
    };
    const int kW = 640, kH = 480;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GradientStop> stops;
        for (auto& s : c.stops) stops.push_back({s.offset, Color::rgb(s.rgb, s.alpha)});
        DrawList list = recorded([&](Painter& p) {
            // An opaque ground lies under the gradient, so the fading stops are blended with a
            // colour and a mistake in their alpha shows up in the colour channels too.
            p.fillRect(0, 0, kW, kH, Color::rgb(0x304050));
            if (c.clipped) {
                p.newPath();
                // The band covers rows 50 to 109. The circle about y 80 with radius 95 reaches
                // from -15 to 175, so the clip cuts it above and below.
                p.rect(0, 50, kW, 60);
                p.clip();
            }
            p.translate(c.cx, c.cy);
            p.rotate(c.turnDeg);
            p.scale(c.sx, c.sy);
            // Moving to the centre, turning, scaling and moving back leaves the centre itself in
            // place, so both the fill and its gradient turn and stretch about that point.
            p.translate(-c.cx, -c.cy);
            p.newPath();
            if (c.wholePicture)
                p.rect(0, 0, kW, kH);
            else
                p.circle(c.cx, c.cy, 95);
            // The outer radii of the circle cases are all below 95, so the rim is painted with the
            // colour padded beyond the gradient's end. In the whole picture cases the far corner
            // is about 594 from the centre, beyond the radius of 520.
            p.setRadialGradient(c.cx, c.cy, c.r0, c.cx, c.cy, c.r1, stops);
            if (c.strokeAfter) {
                // Both the path and the gradient must survive the fill, or the stroke would have
                // no outline or the wrong colour.
                p.fillPreserve();
                p.setLineWidth(8);
                p.stroke();
            } else {
                p.fill();
            }
        });
        auto direct = paintedByCairo(
            [&](cairo_t* cr) {
                cairo_set_source_rgb(cr, 0x30 / 255.0, 0x40 / 255.0, 0x50 / 255.0);
                cairo_paint(cr);
                if (c.clipped) {
                    cairo_rectangle(cr, 0, 50, kW, 60);
                    cairo_clip(cr);
                }
                cairo_translate(cr, c.cx, c.cy);
                cairo_rotate(cr, c.turnDeg * M_PI / 180);
                cairo_scale(cr, c.sx, c.sy);
                cairo_translate(cr, -c.cx, -c.cy);
                if (c.wholePicture) {
                    cairo_rectangle(cr, 0, 0, kW, kH);
                } else {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, c.cx, c.cy, 95, 0, 2 * M_PI);
                    cairo_close_path(cr);
                }
                cairo_pattern_t* g =
                    cairo_pattern_create_radial(c.cx, c.cy, c.r0, c.cx, c.cy, c.r1);
                for (auto& s : c.stops) {
                    // The colour goes through the same conversion as on the painter's side, so
                    // only the painting is compared and not how a colour is read.
                    Color col = Color::rgb(s.rgb, s.alpha);
                    cairo_pattern_add_color_stop_rgba(g, s.offset, col.r, col.g, col.b, col.a);
                }
                cairo_set_source(cr, g);
                cairo_pattern_destroy(g);
                if (c.strokeAfter) {
                    cairo_fill_preserve(cr);
                    cairo_set_line_width(cr, 8);
                    cairo_stroke(cr);
                } else {
                    cairo_fill(cr);
                }
            },
            kW, kH);
        // The list was recorded in the picture's own pixels, so it is rasterized as it is, with no
        // placing first.
        Image replayed(kW, kH);
        rasterize(list, replayed);
        EXPECT_LE(worstDifference(replayed, *direct), 1);
    }
}

TEST(ReplayedLists, ArtDrawnAtItsPlaceAndColourLooksAsPaintedThereDirectly) {
    // Every piece of the busy test screen, recorded once and drawn turned, scaled and tinted,
    // against the same drawing recorded with that transform and colour from the start.
    ArtLibrary lib;
    addBusyScreenArt(lib);
    ColorTransform warm;
    // Red is scaled, blue is shifted and alpha is scaled, so a multiplier or an offset lost on
    // either way shows in some channel.
    warm.redMultiplier = 0.8;
    warm.blueOffset = 40;
    warm.alphaMultiplier = 0.9;
    const Matrix place =
        Matrix::translation(150, 110) * Matrix::rotation(17) * Matrix::scaling(1.3, 0.9);
    for (auto& name : lib.classNames()) {
        SCOPED_TRACE(name);
        auto art = lib.find(name);
        if (!art || !art->draw) continue;
        // Frames count from 1, so the last one is `frames` itself.
        for (int frame = 1; frame <= art->frames; ++frame) {
            DrawList viaList;
            {
                Painter p(viaList);
                p.setMatrix(place);
                p.setColorTransform(warm);
                p.setAlphaFactor(0.8);
                // The frame's list knows nothing of this place or tint; `drawList` has to work the
                // painter's matrix, colour change and alpha into what was already recorded. Below,
                // the same state is set before the art draws, so each call meets it as it is made.
                p.drawList(*art->frameList(frame));
            }
            DrawList direct;
            {
                Painter p(direct);
                p.setMatrix(place);
                p.setColorTransform(warm);
                p.setAlphaFactor(0.8);
                art->draw(p, frame);
            }
            Image a(300, 220), b(300, 220);
            rasterize(viaList, a);
            rasterize(direct, b);
            EXPECT_LE(worstDifference(a, b), 1) << "frame " << frame;
        }
    }
}

// A large picture made a band of rows at a time draws, in each band, only what can reach it;
// through the band's clip the pixels are those of the whole drawing.
TEST(ReplayedLists, ABandLeavesOutOnlyWhatCannotReachIt) {
    ArtLibrary lib;
    addBusyScreenArt(lib);
    const Matrix place =
        Matrix::translation(20, 15) * Matrix::rotation(9) * Matrix::scaling(1.6, 1.6);
    // 400 is not a multiple of 37: there are 11 bands, and the last starts at row 370 and runs 7
    // rows past the picture's end.
    const int w = 520, h = 400, rows = 37;  // bands that cut through shapes and strokes
    size_t whole = 0, inBands = 0;
    for (auto& name : lib.classNames()) {
        SCOPED_TRACE(name);
        auto art = lib.find(name);
        if (!art || !art->draw) continue;
        DrawList shown;
        shown.append(*art->frameList(1), place, {}, 1);
        // With text drawn beside it, on another band.
        Painter(shown).text(30, 380, "Keyhole 42");
        // Builds the list for one band: a clip to its rows, then the drawing, either cut down to
        // what can reach the band or whole. The two differ in nothing else, so any difference in
        // the pixels comes from what was left out.
        auto bandOf = [&](int y0, bool within) {
            DrawList band;
            band.op(DrawOp::Save);
            band.op(DrawOp::BeginPath);
            band.op(DrawOp::Rect);
            // The rectangle's numbers are written apart from its operation, in the order x, y,
            // width, height.
            band.nums({0, double(y0), double(w), double(rows)});
            band.op(DrawOp::Clip);
            if (within)
                band.appendWithin(shown, {0, double(y0), double(w), double(rows)});
            else
                band.append(shown, Matrix{}, {}, 1);
            band.op(DrawOp::Restore);
            return band;
        };
        // All the bands go into the same two pictures, so after the loop each holds the whole
        // drawing, put together from its strips.
        Image a(w, h), b(w, h);
        for (int y0 = 0; y0 < h; y0 += rows) {
            DrawList cut = bandOf(y0, true), full = bandOf(y0, false);
            renderBackend().replay(cut, PixelTarget::of(a));
            renderBackend().replay(full, PixelTarget::of(b));
            // Both counts include the same five operations for the clip and its save and restore
            // in each band.
            inBands += cut.ops().size();
            whole += full.ops().size();
        }
        // No tolerance here: both lists run through the same backend and the same clip, so leaving
        // out what cannot reach the band must not change a single pixel.
        EXPECT_EQ(worstDifference(a, b), 0);
    }
    // The cut lists must come to less than three quarters of the full ones, say under 750
    // operations of 1000. A cut that copied everything would pass the pixel check and fail here,
    // and so would a library with nothing to draw, as both counts would stay 0.
    EXPECT_LT(inBands * 4, whole * 3) << "the bands drew nearly everything every time";
}

}  // namespace
}  // namespace kh
