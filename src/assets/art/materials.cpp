#include "assets/art/materials.h"

#include <algorithm>
#include <cmath>

namespace kh::art {

Shape Shape::rect(double x, double y, double w, double h) {
    return {{x, y, w, h}, [=](Painter& p) { p.rect(x, y, w, h); }};
}
Shape Shape::roundRect(double x, double y, double w, double h, double r) {
    return {{x, y, w, h}, [=](Painter& p) { p.roundRect(x, y, w, h, r); }};
}
Shape Shape::ellipse(double cx, double cy, double rx, double ry) {
    return {{cx - rx, cy - ry, 2 * rx, 2 * ry}, [=](Painter& p) { p.ellipse(cx, cy, rx, ry); }};
}
Shape Shape::polygon(std::vector<Point> pts) {
    Rect b;
    if (!pts.empty()) {
        double l = pts[0].x, t = pts[0].y, r = l, bo = t;
        for (auto& q : pts) {
            l = std::min(l, q.x), t = std::min(t, q.y);
            r = std::max(r, q.x), bo = std::max(bo, q.y);
        }
        b = {l, t, r - l, bo - t};
    }
    return {b, [pts = std::move(pts)](Painter& p) { p.polygon(pts); }};
}
Shape Shape::arch(double x, double y, double w, double h) {
    return {{x, y, w, h}, [=](Painter& p) {
                double r = w / 2;
                p.moveTo(x, y + h);
                p.lineTo(x, y + r);
                p.arc(x + r, y + r, r, 180, 360);
                p.lineTo(x + w, y + h);
                p.closePath();
            }};
}

uint32_t mix(uint32_t a, uint32_t b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto ch = [&](int sh) {
        double ca = (a >> sh) & 0xff, cb = (b >> sh) & 0xff;
        return static_cast<uint32_t>(std::lround(ca + (cb - ca) * t)) << sh;
    };
    return ch(16) | ch(8) | ch(0);
}

Tone tone::of(uint32_t hex) {
    return {mix(hex, pal::kHighlight, 0.35), hex, mix(hex, pal::kInk, 0.45)};
}

void shadedFill(Painter& p, const Shape& s, const Tone& t) {
    const Rect& b = s.box;
    s.trace(p);
    setLinearSource(p, b, b.x, b.y, b.x + b.w * 0.35, b.bottom(),
                    {{0, col(t.light)}, {0.45, col(t.base)}, {1, col(t.dark)}});
    p.fill();
}

void outline(Painter& p, const Shape& s, double weight) {
    s.trace(p);
    p.setLineJoin(LineJoin::Round);
    p.setLineCap(LineCap::Round);
    p.setLineWidth(weight);
    p.setColor(col(pal::kInk));
    p.stroke();
}

void rimLight(Painter& p, const Shape& s, double weight, double alpha) {
    if (p.hitMode()) return;
    // The shape's edge, seen only inside the shape and only where it faces the upper left:
    // stroke it shifted down-right, clipped to the shape itself.
    p.save();
    s.trace(p);
    p.clip();
    p.translate(weight * 0.9, weight * 0.9);
    s.trace(p);
    p.translate(-weight * 0.9, -weight * 0.9);
    p.setLineWidth(weight * 2);
    const Rect& b = s.box;
    setLinearSource(p, b, b.x, b.y, b.right(), b.bottom(),
                    {{0, col(pal::kHighlight, alpha)},
                     {0.5, col(pal::kHighlight, alpha * 0.35)},
                     {0.75, col(pal::kHighlight, 0)}});
    p.stroke();
    p.restore();
}

namespace {

// Art is recorded once and shown at every window size, so what it draws cannot depend on the
// window: the choices below are made for the art shown at this scale (the usual window, 1600 by
// 960 pixels), with the art's own transform. The pictures they make are sized in units, fine
// enough for the gradient's steepness at any scale.
constexpr double kReferenceScale = 2;

Matrix atReferenceScale(const Painter& p) {
    return Matrix::scaling(kReferenceScale, kReferenceScale) * p.matrix();
}

// Below this many pixels on screen a gradient is set directly: stretching a small picture would
// save less than it costs.
constexpr double kSmallGradientPx = 64 * 64;
// One pixel of the small picture stands for up to this many units, each way (16 pixels on a
// screen at scale 2)...
constexpr double kGradientTexelUnits = 8;
// ...and for no more than keeps it within about this many levels (of 255) of the gradient
// worked out exactly, where it bends at a stop or at the centre of a circle.
constexpr double kGradientLevels = 1.5;
// The small picture is never larger than this many pixels.
constexpr double kMaxGradientTexels = 512 * 512;

// A circle traced as Painter::circle traces it.
Shape roundPath(double cx, double cy, double r) {
    return {{cx - r, cy - r, 2 * r, 2 * r}, [=](Painter& p) { p.circle(cx, cy, r); }};
}

// The steepest change of colour along the gradient, in levels (of 255, premultiplied) per unit,
// for a gradient whose colours change over `length` units.
double steepestChange(const std::vector<GradientStop>& stops, double length) {
    double steepest = 0;
    for (size_t i = 1; i < stops.size(); ++i) {
        const Color &a = stops[i - 1].color, &b = stops[i].color;
        double change = std::max({std::abs(a.r * a.a - b.r * b.a), std::abs(a.g * a.a - b.g * b.a),
                                  std::abs(a.b * a.a - b.b * b.a), std::abs(a.a - b.a)}) *
                        255;
        double span = (stops[i].offset - stops[i - 1].offset) * length;
        if (change > 0) steepest = std::max(steepest, span > 0 ? change / span : 1e9);
    }
    return steepest;
}

// Sets as the source a small picture of what `gradient` paints over `area`, stretched smoothly
// over it; false (nothing set) where the area is small on screen or the picture would not be
// smaller than the screen's pixels. Its colours change over `length` units at the least, and
// only within `changing`: beyond it they are those at its edge.
bool setSmallGradient(Painter& p, const Rect& area, const Rect& changing, double length,
                      const std::vector<GradientStop>& stops,
                      const std::function<void(Painter&)>& gradient) {
    if (p.hitMode() || area.empty() || changing.empty()) return false;
    Matrix m = atReferenceScale(p);
    // Screen pixels per unit along the more stretched axis.
    double scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    if (!(scale > 0) || area.w * area.h * std::abs(m.determinant()) < kSmallGradientPx)
        return false;
    // The side of one pixel of the small picture, in units. Where the gradient bends, smooth
    // sampling is off by up to about a third of the change across one of its pixels.
    double steepest = steepestChange(stops, std::max(length, 1e-3));
    double texel = kGradientTexelUnits;
    if (steepest > 0) texel = std::min(texel, kGradientLevels / (0.35 * steepest));
    // Two pixels of margin all round, so smooth sampling at the area's edges, and a path that
    // strays a little beyond its box, read true colours; past them the picture's edge goes on.
    if (texel * scale < 1.5) {
        // Too steep to draw small. Where it changes over a small part of the area only (a
        // point of light closing in the dark), a picture of that part at the screen's own
        // resolution still spares working the gradient out over all the rest.
        if (changing.w * changing.h * 4 > area.w * area.h) return false;
        texel = 1 / scale;
    }
    const Rect& pic = changing;
    double x0 = pic.x - 2 * texel, y0 = pic.y - 2 * texel;
    double w = std::ceil(pic.w / texel) + 4, h = std::ceil(pic.h / texel) + 4;
    if (w * h > kMaxGradientTexels) return false;
    PatternImage small(static_cast<int>(w), static_cast<int>(h));
    small.draw([&](Painter& sp) {
        sp.scale(1 / texel, 1 / texel);
        sp.translate(-x0, -y0);
        sp.newPath();
        sp.rect(x0, y0, w * texel, h * texel);
        gradient(sp);
        sp.fill();
    });
    p.setPattern(small, Matrix{texel, 0, 0, texel, x0, y0}, PatternExtend::Pad, true);
    return true;
}

}  // namespace

bool setLinearSource(Painter& p, const Rect& area, double x0, double y0, double x1, double y1,
                     const std::vector<GradientStop>& stops) {
    // Gradients that run straight across or down are cheap as they are.
    auto direct = [&](Painter& q) { q.setLinearGradient(x0, y0, x1, y1, stops); };
    if (x0 != x1 && y0 != y1 &&
        setSmallGradient(p, area, area, std::hypot(x1 - x0, y1 - y0), stops, direct))
        return true;
    direct(p);
    return false;
}

bool setRadialSource(Painter& p, const Rect& area, double cx0, double cy0, double r0, double cx1,
                     double cy1, double r1, const std::vector<GradientStop>& stops) {
    auto direct = [&](Painter& q) { q.setRadialGradient(cx0, cy0, r0, cx1, cy1, r1, stops); };
    // Between circles that are not concentric the colours change faster on one side.
    double apart = std::hypot(cx1 - cx0, cy1 - cy0);
    double length = std::abs(r1 - r0) - apart;
    // With the inner circle inside the outer one, beyond the outer circle lies the last colour.
    Rect changing = area;
    if (!stops.empty() && r0 + apart <= r1) {
        changing = area.intersected({cx1 - r1, cy1 - r1, 2 * r1, 2 * r1});
        if (changing.empty()) {
            p.setColor(stops.back().color);
            return false;
        }
    }
    if (setSmallGradient(p, area, changing, length, stops, direct)) return true;
    direct(p);
    return false;
}

void radialFill(Painter& p, const Shape& s, double cx0, double cy0, double r0, double cx1,
                double cy1, double r1, const std::vector<GradientStop>& stops) {
    s.trace(p);
    setRadialSource(p, s.box, cx0, cy0, r0, cx1, cy1, r1, stops);
    p.fill();
}

namespace {

std::vector<GradientStop> poolStops(uint32_t colour, double alpha) {
    return {{0, col(colour, alpha)}, {0.45, col(colour, alpha * 0.45)}, {1, col(colour, 0)}};
}

}  // namespace

void SoftLayers::wash(Color c) {
    layers_.push_back({Layer::Kind::Wash, c, 0, 0, 0, 0, 0, 0, {}});
}

void SoftLayers::radial(double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                        std::vector<GradientStop> stops) {
    layers_.push_back({Layer::Kind::Radial, {}, cx0, cy0, r0, cx1, cy1, r1, std::move(stops)});
}

void SoftLayers::pool(double cx, double cy, double r, uint32_t colour, double alpha) {
    layers_.push_back({Layer::Kind::Pool, {}, cx, cy, 0, cx, cy, r, poolStops(colour, alpha)});
}

// One layer painted over `over`, its gradient worked out for every pixel.
void SoftLayers::drawLayer(Painter& p, const Layer& l, const Rect& over) const {
    p.newPath();
    p.rect(over.x, over.y, over.w, over.h);
    switch (l.kind) {
        case Layer::Kind::Wash:
            p.setColor(l.colour);
            break;
        case Layer::Kind::Radial:
            p.setRadialGradient(l.cx0, l.cy0, l.r0, l.cx1, l.cy1, l.r1, l.stops);
            break;
        case Layer::Kind::Pool:
            p.clip();
            p.circle(l.cx1, l.cy1, l.r1);
            p.setRadialGradient(l.cx0, l.cy0, l.r0, l.cx1, l.cy1, l.r1, l.stops);
            break;
    }
    p.fill();
}

void SoftLayers::paint(Painter& p) const {
    if (layers_.empty() || area_.empty()) return;
    if (p.hitMode()) {
        // Light takes no presses; a wash does, over its area.
        for (auto& l : layers_)
            if (l.kind == Layer::Kind::Wash)
                p.fillRect(area_.x, area_.y, area_.w, area_.h, l.colour);
        return;
    }
    Matrix m = atReferenceScale(p);
    double scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    // As fine as the steepest of the gradients needs (see setSmallGradient).
    double texel = kGradientTexelUnits;
    for (auto& l : layers_) {
        if (l.kind == Layer::Kind::Wash) continue;
        double length = std::abs(l.r1 - l.r0) - std::hypot(l.cx1 - l.cx0, l.cy1 - l.cy0);
        double steepest = steepestChange(l.stops, std::max(length, 1e-3));
        if (steepest > 0) texel = std::min(texel, kGradientLevels / (0.35 * steepest));
    }
    double x0 = area_.x - 2 * texel, y0 = area_.y - 2 * texel;
    double w = std::ceil(area_.w / texel) + 4, h = std::ceil(area_.h / texel) + 4;
    bool small = area_.w * area_.h * std::abs(m.determinant()) >= kSmallGradientPx &&
                 texel * scale >= 1.5 && w * h <= kMaxGradientTexels;
    if (!small) {
        for (auto& l : layers_) {
            p.save();
            drawLayer(p, l, area_);
            p.restore();
        }
        return;
    }
    PatternImage picture(static_cast<int>(w), static_cast<int>(h));
    // Every layer over the whole picture, margin included, so the area's edges read true
    // colours; only the area is painted with it.
    Rect whole{x0, y0, w * texel, h * texel};
    picture.draw([&](Painter& sp) {
        sp.scale(1 / texel, 1 / texel);
        sp.translate(-x0, -y0);
        for (auto& l : layers_) {
            sp.save();
            drawLayer(sp, l, whole);
            sp.restore();
        }
    });
    p.newPath();
    p.rect(area_.x, area_.y, area_.w, area_.h);
    p.setPattern(picture, Matrix{texel, 0, 0, texel, x0, y0}, PatternExtend::Pad, true);
    p.fill();
}

void repeatPattern(Painter& p, const Rect& area, Point origin, double periodW, double periodH,
                   const std::function<void(Painter&)>& cell) {
    if (area.empty() || !(periodW > 0) || !(periodH > 0)) return;
    // Every copy whose period touches the area, with one period of margin for what a copy
    // draws into its neighbours.
    p.save();
    p.newPath();
    p.rect(area.x, area.y, area.w, area.h);
    p.clip();
    double i0 = std::floor((area.x - origin.x) / periodW) - 1;
    double j0 = std::floor((area.y - origin.y) / periodH) - 1;
    for (double j = j0; origin.y + j * periodH < area.bottom() + periodH; ++j)
        for (double i = i0; origin.x + i * periodW < area.right() + periodW; ++i) {
            p.save();
            p.translate(origin.x + i * periodW, origin.y + j * periodH);
            cell(p);
            p.restore();
        }
    p.restore();
}

void contactShadow(Painter& p, double cx, double cy, double rx, double ry, double alpha) {
    if (p.hitMode()) return;
    p.save();
    p.translate(cx + rx * 0.08, cy);
    p.scale(1, ry / rx);
    radialFill(p, roundPath(0, 0, rx), 0, 0, 0, 0, 0, rx,
               {{0, col(pal::kShadow, alpha)},
                {0.6, col(pal::kShadow, alpha * 0.6)},
                {1, col(pal::kShadow, 0)}});
    p.restore();
}

void selectionGlow(Painter& p, const Shape& s, double radius) {
    if (p.hitMode()) return;
    p.setLineJoin(LineJoin::Round);
    const int steps = 6;
    for (int i = steps; i >= 1; --i) {
        double w = radius * 2 * i / steps;
        s.trace(p);
        p.setLineWidth(w);
        p.setColor(col(pal::kGlow, 0.10 + 0.05 * (steps - i)));
        p.stroke();
    }
    s.trace(p);
    p.setLineWidth(2.2);
    p.setColor(col(pal::kGlowCore));
    p.stroke();
}

void lightPool(Painter& p, double cx, double cy, double r, uint32_t colour, double alpha) {
    if (p.hitMode()) return;
    // The light has faded out at the circle's edge: a small picture of it may fill the square
    // around it, which costs less than filling the circle.
    p.newPath();
    if (setRadialSource(p, {cx - r, cy - r, 2 * r, 2 * r}, cx, cy, 0, cx, cy, r,
                        poolStops(colour, alpha)))
        p.rect(cx - r, cy - r, 2 * r, 2 * r);
    else
        p.circle(cx, cy, r);
    p.fill();
}

namespace {

// A grain line across a board, a gently waving line, added to the current path.
void grainLine(Painter& p, double x0, double y0, double len, bool vertical, double wave,
               double phase) {
    const int n = 8;
    for (int i = 0; i <= n; ++i) {
        double t = len * i / n;
        double off = std::sin(phase + i * 0.9) * wave;
        double x = vertical ? x0 + off : x0 + t;
        double y = vertical ? y0 + t : y0 + off;
        if (i == 0)
            p.moveTo(x, y);
        else
            p.lineTo(x, y);
    }
}

}  // namespace

void wood(Painter& p, const Shape& s, const Tone& t, bool vertical, int planks, double weight) {
    shadedFill(p, s, t);
    if (!p.hitMode()) {
        const Rect& b = s.box;
        p.save();
        s.trace(p);
        p.clip();
        planks = std::max(1, planks);
        double span = vertical ? b.w : b.h;
        double boardW = span / planks;
        auto boardStart = [&](int k) { return (vertical ? b.x : b.y) + k * boardW; };
        p.setLineCap(LineCap::Round);
        // Each board slightly different in tone, so planks read as separate boards.
        if (planks > 1)
            for (int k = 0; k < planks; ++k) {
                double start = boardStart(k), shade = ((k * 37) % 5) / 5.0;
                p.newPath();
                if (vertical)
                    p.rect(start, b.y, boardW, b.h);
                else
                    p.rect(b.x, start, b.w, boardW);
                p.setColor(col(shade > 0.5 ? t.light : t.dark, 0.10 + 0.06 * shade));
                p.fill();
            }
        // Grain: three or four fine wavy lines per board, a knot on some boards, and the seams
        // between them. On boards wide enough the grain lines keep clear of one another, of
        // the seams and of the next board, so all the boards' lines are one stroke, their knots
        // another, their seams a third; a knot may cross its board's grain and is drawn over
        // it, as before. On narrow boards the waves of neighbouring lines cross and each line
        // is a stroke of its own, so the crossings are inked twice.
        int lines = std::max(2, static_cast<int>(boardW / 9));
        const double wave = 1.6, grainW = kLineFine * 0.8;
        bool apart = boardW / (lines + 1) > 2 * wave + grainW + 0.5;
        p.setLineWidth(grainW);
        p.setColor(col(t.dark, 0.45));
        p.newPath();
        for (int k = 0; k < planks; ++k)
            for (int g = 1; g <= lines; ++g) {
                double across = boardStart(k) + boardW * g / (lines + 1);
                double phase = k * 1.7 + g * 2.3;
                if (vertical)
                    grainLine(p, across, b.y, b.h, true, wave, phase);
                else
                    grainLine(p, b.x, across, b.w, false, wave, phase);
                if (!apart) {
                    p.stroke();
                    p.newPath();
                }
            }
        p.stroke();
        p.newPath();
        for (int k = 0; k < planks; ++k) {
            if ((k * 7 + 3) % 3 != 0) continue;
            double start = boardStart(k);
            double kx = vertical ? start + boardW * 0.55 : b.x + b.w * (0.3 + 0.1 * k);
            double ky = vertical ? b.y + b.h * (0.3 + 0.13 * (k % 4)) : start + boardW * 0.5;
            p.ellipse(kx, ky, vertical ? 2.2 : 4.5, vertical ? 4.5 : 2.2);
        }
        p.setColor(col(t.dark, 0.55));
        p.setLineWidth(kLineFine);
        p.stroke();
        if (planks > 1) {
            p.newPath();
            for (int k = 1; k < planks; ++k) {
                double start = boardStart(k);
                if (vertical) {
                    p.moveTo(start, b.y);
                    p.lineTo(start, b.bottom());
                } else {
                    p.moveTo(b.x, start);
                    p.lineTo(b.right(), start);
                }
            }
            p.setLineWidth(kLineFine * 1.4);
            p.setColor(col(pal::kInk, 0.65));
            p.stroke();
        }
        p.restore();
        rimLight(p, s, 2.2, 0.45);
    }
    outline(p, s, weight);
}

void metal(Painter& p, const Shape& s, const Tone& t, double weight) {
    const Rect& b = s.box;
    s.trace(p);
    setLinearSource(p, b, b.x, b.y, b.x + b.w * 0.5, b.bottom(),
                    {{0, col(t.light)},
                     {0.3, col(t.base)},
                     {0.5, col(t.light)},
                     {0.62, col(t.base)},
                     {1, col(t.dark)}});
    p.fill();
    if (!p.hitMode()) {
        p.save();
        s.trace(p);
        p.clip();
        // A bright diagonal streak across the upper left.
        p.newPath();
        double x0 = b.x + b.w * 0.15, y0 = b.y;
        p.polygon({{x0, y0},
                   {x0 + b.w * 0.18, y0},
                   {x0 - b.w * 0.05, b.bottom()},
                   {x0 - b.w * 0.23, b.bottom()}});
        p.setColor(col(pal::kHighlight, 0.28));
        p.fill();
        p.restore();
        rimLight(p, s, 1.6, 0.7);
    }
    outline(p, s, weight);
}

void glass(Painter& p, const Shape& s, double weight) {
    const Rect& b = s.box;
    s.trace(p);
    setLinearSource(p, b, b.x, b.y, b.right(), b.bottom(),
                    {{0, col(pal::kWhite, 0.55)},
                     {0.35, col(pal::kGlass, pal::kGlassAlpha)},
                     {1, col(mix(pal::kGlass, pal::kBlue, 0.4), pal::kGlassAlpha + 0.15)}});
    p.fill();
    if (!p.hitMode()) {
        p.save();
        s.trace(p);
        p.clip();
        // Two reflection streaks.
        double x0 = b.x + b.w * 0.2;
        p.newPath();
        p.polygon({{x0, b.y},
                   {x0 + b.w * 0.16, b.y},
                   {x0 - b.w * 0.2, b.bottom()},
                   {x0 - b.w * 0.36, b.bottom()}});
        p.setColor(col(pal::kWhite, 0.35));
        p.fill();
        double x1 = b.x + b.w * 0.5;
        p.newPath();
        p.polygon({{x1, b.y},
                   {x1 + b.w * 0.06, b.y},
                   {x1 - b.w * 0.3, b.bottom()},
                   {x1 - b.w * 0.36, b.bottom()}});
        p.setColor(col(pal::kWhite, 0.25));
        p.fill();
        p.restore();
    }
    s.trace(p);
    p.setLineWidth(weight);
    p.setLineJoin(LineJoin::Round);
    p.setColor(col(pal::kInk, 0.85));
    p.stroke();
}

void paper(Painter& p, const Shape& s, int ruledLines, double weight) {
    const Rect& b = s.box;
    s.trace(p);
    setLinearSource(p, b, b.x, b.y, b.right(), b.bottom(),
                    {{0, col(pal::kWhite)}, {0.6, col(pal::kPaper)}, {1, col(pal::kPaperShade)}});
    p.fill();
    if (!p.hitMode() && ruledLines > 0) {
        p.save();
        s.trace(p);
        p.clip();
        p.setLineWidth(kLineFine * 0.8);
        p.setColor(col(pal::kBlue, 0.35));
        for (int i = 1; i <= ruledLines; ++i) {
            double y = b.y + b.h * i / (ruledLines + 1);
            p.newPath();
            p.moveTo(b.x + 4, y);
            p.lineTo(b.right() - 4, y);
            p.stroke();
        }
        p.restore();
    }
    outline(p, s, weight);
}

void stone(Painter& p, const Shape& s, double blockW, double blockH, double weight) {
    shadedFill(p, s, tone::kStone);
    if (!p.hitMode()) {
        const Rect& b = s.box;
        p.save();
        s.trace(p);
        p.clip();
        // Each block a little lighter or darker, with a lit upper edge. No block's face or
        // lit edge overlaps another's, so the faces of one tone go in one fill and the lit
        // edges in one stroke; mortar lies only between the faces, so it can follow them. The
        // mortar's lines do cross one another: each course's level line and its joints stay
        // strokes of their own, so where they cross the mortar is laid twice, as before.
        auto eachBlock = [&](const std::function<void(double, double, int)>& fn) {
            int row = 0;
            for (double y = b.y; y < b.bottom(); y += blockH, ++row) {
                double offset = (row % 2) ? blockW / 2 : 0;
                int col_ = 0;
                for (double x = b.x - offset; x < b.right(); x += blockW, ++col_)
                    fn(x, y, (row * 31 + col_ * 17) % 7);
            }
        };
        const uint32_t tones[3] = {pal::kStoneLight, pal::kStone, pal::kStoneDark};
        for (int t = 0; t < 3; ++t) {
            p.newPath();
            eachBlock([&](double x, double y, int h) {
                if ((h < 2 ? 0 : (h < 5 ? 1 : 2)) == t)
                    p.roundRect(x + 2, y + 2, blockW - 4, blockH - 4, 4);
            });
            p.setColor(col(tones[t], 0.55));
            p.fill();
        }
        p.newPath();
        eachBlock([&](double x, double y, int) {
            p.moveTo(x + 4, y + 3);
            p.lineTo(x + blockW - 5, y + 3);
        });
        p.setLineWidth(1.5);
        p.setColor(col(pal::kHighlight, 0.25));
        p.stroke();
        p.setLineWidth(2);
        p.setColor(col(pal::kMortar, 0.9));
        int row = 0;
        for (double y = b.y; y < b.bottom(); y += blockH, ++row) {
            double offset = (row % 2) ? blockW / 2 : 0;
            p.newPath();
            p.moveTo(b.x, y);
            p.lineTo(b.right(), y);
            p.stroke();
            p.newPath();
            for (double x = b.x - offset; x < b.right(); x += blockW) {
                p.moveTo(x, y);
                p.lineTo(x, y + blockH);
            }
            p.stroke();
        }
        p.restore();
    }
    outline(p, s, weight);
}

void painted(Painter& p, const Shape& s, const Tone& t, double weight) {
    shadedFill(p, s, t);
    rimLight(p, s, 2.0, 0.5);
    if (weight > 0) outline(p, s, weight);
}

void rivet(Painter& p, double x, double y, double r, const Tone& t) {
    p.newPath();
    p.circle(x, y, r);
    p.setRadialGradient(x - r * 0.35, y - r * 0.35, 0, x, y, r,
                        {{0, col(t.light)}, {0.6, col(t.base)}, {1, col(t.dark)}});
    p.fill();
    p.newPath();
    p.circle(x, y, r);
    p.setLineWidth(kLineFine * 0.8);
    p.setColor(col(pal::kInk, 0.8));
    p.stroke();
}

void starPath(Painter& p, double cx, double cy, double rOuter, double rInner, int points,
              double rotationDeg) {
    std::vector<Point> pts;
    for (int i = 0; i < points * 2; ++i) {
        double a = (rotationDeg + i * 180.0 / points) * M_PI / 180.0;
        double r = (i % 2) ? rInner : rOuter;
        pts.push_back({cx + std::cos(a) * r, cy + std::sin(a) * r});
    }
    p.polygon(pts);
}

void twinkle(Painter& p, double cx, double cy, double r, double alpha) {
    if (p.hitMode() || r <= 0.3 || alpha <= 0) return;
    lightPool(p, cx, cy, r * 1.6, pal::kLamp, alpha * 0.6);
    p.newPath();
    starPath(p, cx, cy, r, r * 0.22, 4, -90);
    p.setColor(col(pal::kLampCore, alpha));
    p.fill();
}

void centredText(Painter& p, double cx, double baseline, const std::string& s, double size,
                 bool bold, uint32_t colour) {
    p.setFont(size, bold ? FontWeight::Bold : FontWeight::Normal);
    p.setColor(col(colour));
    p.text(cx - p.textWidth(s) / 2, baseline, s);
}

}  // namespace kh::art
