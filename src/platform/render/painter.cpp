/*
 * Records drawing calls as ops in a draw list, which a render backend replays. Transforms and
 * sources are written late: their setters change only the painter's state, and a drawing or path
 * call writes them when they differ from what the list last got. The path's box, the current point
 * and the clip box are kept in target space, so they stay right when the transform changes halfway
 * through a path. Saves and groups push onto one stack of states, so they must be closed in the
 * reverse order of their opening.
 */
#include "platform/render/painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/render/font_metrics.h"
#include "platform/render/pixel_buffer.h"
#include "platform/render/render_backend.h"

namespace kh {

namespace {

constexpr double kDeg = M_PI / 180.0;

// Exact on purpose of the list's truth: a rounding difference costs one more op, while a tolerance
// would leave the list on a slightly different transform. A NaN makes it false even against
// itself, which kUnknownMatrix relies on.
bool sameMatrix(const Matrix& a, const Matrix& b) {
    return a.a == b.a && a.b == b.b && a.c == b.c && a.d == b.d && a.tx == b.tx && a.ty == b.ty;
}

// A matrix no other equals: what a painter assumes of a list another painter wrote before.
const Matrix kUnknownMatrix{std::numeric_limits<double>::quiet_NaN(), 0, 0, 0, 0, 0};

}  // namespace

// A gradient or a picture as the source; shared between saved states.
struct Painter::SourceData {
    DrawOp op;                  // LinearGradient, RadialGradient or SetPattern
    double geo[6];              // the gradient's points and radii, or the picture's matrix
    std::vector<double> stops;  // offset r g b a, colours transformed
    std::shared_ptr<const Image> image;
    uint32_t extend = 0, smooth = 1;
};

// ---------------------------------------------------------------------------- PatternImage

PatternImage::PatternImage(int width, int height)
    : image_(std::make_shared<Image>(std::max(1, width), std::max(1, height))) {}

void PatternImage::draw(const std::function<void(Painter&)>& fn) {
    DrawList list;
    {
        Painter p(list);
        // Gives the painter a clip box the size of the picture, which bounds the groups opened
        // inside.
        p.setTargetSize(image_->width(), image_->height());
        fn(p);
    }
    renderBackend().replay(list, PixelTarget::of(*image_));
    // The replay writes the pixels directly, so the version must be raised here for copies to be
    // renewed.
    image_->touch();
}

// ---------------------------------------------------------------------------- state

Painter::Painter(DrawList& out, bool hitMode) : out_(out), hitMode_(hitMode) {
    if (!out_.empty()) {
        // Another painter wrote before: its transform and source are not known here.
        st_.emitted = kUnknownMatrix;
        // Differs from the serials this painter hands out, so its first drawing call writes a
        // source of its own.
        st_.emittedSerial = std::numeric_limits<uint64_t>::max();
    }
}

void Painter::setTargetSize(int width, int height) {
    // Only the box is set and no clip op is written. It replaces the box whole, so call this
    // before any clip or group.
    st_.clip = {0, 0, static_cast<double>(width), static_cast<double>(height)};
}

void Painter::save() {
    out_.op(DrawOp::Save);
    // The copy includes what was last written to the list, not just what the caller set.
    saved_.push_back(st_);
}

void Painter::restore() {
    if (saved_.empty()) return;  // unbalanced: nothing to put back
    out_.op(DrawOp::Restore);
    // The record of the last written transform and source goes back too, in step with the Restore
    // op; otherwise a later call could skip a write the list needs. The path's box and current
    // point are not part of the state and stay.
    st_ = std::move(saved_.back());
    saved_.pop_back();
}

void Painter::translate(double x, double y) {
    // The new step goes on the right, so it acts on points first: from the identity, translate(10,
    // 0) then scale(2, 2) takes (1, 0) to (2, 0) and then to (12, 0).
    st_.m = st_.m * Matrix::translation(x, y);
}
void Painter::rotate(double degrees) {
    st_.m = st_.m * Matrix::rotation(degrees);
}
void Painter::scale(double sx, double sy) {
    // A zero scale would make the matrix singular; a tiny one draws nothing visible.
    if (sx == 0) sx = 1e-9;
    if (sy == 0) sy = 1e-9;
    st_.m = st_.m * Matrix::scaling(sx, sy);
}
void Painter::transform(const Matrix& m) {
    if (!m.invertible()) {
        Matrix t = m;
        t.a = t.a == 0 ? 1e-9 : t.a;
        t.d = t.d == 0 ? 1e-9 : t.d;
        // Filling in zeros on the diagonal does not help a matrix such as {1, 1, 1, 1, 0, 0}; it
        // is ignored and the transform stays.
        if (!t.invertible()) return;
        st_.m = st_.m * t;
        return;
    }
    st_.m = st_.m * m;
}
Matrix Painter::matrix() const {
    return st_.m;
}
void Painter::setMatrix(const Matrix& m) {
    // The current matrix must stay invertible, because currentPoint and emitSource invert it.
    if (!m.invertible()) return;
    st_.m = m;
}

void Painter::emitMatrix(const Matrix& m) {
    // The list already stands at this transform.
    if (sameMatrix(st_.emitted, m)) return;
    out_.op(DrawOp::SetTransform);
    out_.nums({m.a, m.b, m.c, m.d, m.tx, m.ty});
    st_.emitted = m;
}

// ---------------------------------------------------------------------------- paths

void Painter::addToPath(Point t) {
    // Grows the path's box, in target space, to take in the point. After (2, 3) and (5, 1) it is
    // {2, 1, 3, 2}.
    Rect r{t.x, t.y, 0, 0};
    if (!hasPath_) {
        pathBox_ = r;
        hasPath_ = true;
        return;
    }
    double x0 = std::min(pathBox_.x, t.x), y0 = std::min(pathBox_.y, t.y);
    double x1 = std::max(pathBox_.right(), t.x), y1 = std::max(pathBox_.bottom(), t.y);
    pathBox_ = {x0, y0, x1 - x0, y1 - y0};
}

void Painter::addBoxToPath(const Rect& user) {
    const Matrix& m = st_.m;
    // All four corners are needed: under a turn of 45 degrees, two opposite corners of a square
    // can land on one vertical line and give a box with no width.
    addToPath(m.apply({user.x, user.y}));
    addToPath(m.apply({user.right(), user.y}));
    addToPath(m.apply({user.x, user.bottom()}));
    addToPath(m.apply({user.right(), user.bottom()}));
}

void Painter::pathDone() {
    hasPath_ = false;
    hasPoint_ = false;
}

void Painter::newPath() {
    out_.op(DrawOp::BeginPath);
    pathDone();
}

void Painter::moveTo(double x, double y) {
    // The numbers below are in user space, so the list must have the current transform before the
    // op that carries them.
    needMatrix();
    out_.op(DrawOp::MoveTo);
    out_.nums({x, y});
    point_ = subpathStart_ = st_.m.apply({x, y});
    hasPoint_ = true;
    addToPath(point_);
}

void Painter::lineTo(double x, double y) {
    needMatrix();
    out_.op(DrawOp::LineTo);
    out_.nums({x, y});
    point_ = st_.m.apply({x, y});
    if (!hasPoint_) subpathStart_ = point_;  // as a move
    hasPoint_ = true;
    addToPath(point_);
}

void Painter::curveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    needMatrix();
    out_.op(DrawOp::CurveTo);
    out_.nums({c1x, c1y, c2x, c2y, x, y});
    const Matrix& m = st_.m;
    if (!hasPoint_) {
        subpathStart_ = m.apply({c1x, c1y});  // as a move to the first control point
        addToPath(subpathStart_);
    }
    // A curve stays within the hull of its end and control points, so adding these bounds it
    // without solving for its extremes. The box may be too large: with heights 0, 4, 4, 0 it is 4
    // high though the curve reaches 3.
    addToPath(m.apply({c1x, c1y}));
    addToPath(m.apply({c2x, c2y}));
    point_ = m.apply({x, y});
    hasPoint_ = true;
    addToPath(point_);
}

void Painter::quadTo(double cx, double cy, double x, double y) {
    if (!hasPoint_) {
        moveTo(x, y);
        return;
    }
    Point p0 = currentPoint();
    // The cubic equal to this quadratic has its control points two thirds of the way from each end
    // to the quadratic's. From (0, 0) by (3, 3) to (6, 0) they are (2, 2) and (4, 2).
    curveTo(p0.x + 2.0 / 3.0 * (cx - p0.x), p0.y + 2.0 / 3.0 * (cy - p0.y),
            x + 2.0 / 3.0 * (cx - x), y + 2.0 / 3.0 * (cy - y), x, y);
}

namespace {

// The arc's end angle in radians with the sweep within one turn in the arc's direction.
double arcEnd(double from, double to, bool anticlockwise) {
    // Going clockwise from 350 to 10 degrees, the sweep is -340, which becomes 20, so the end is
    // 370. Going anticlockwise from 0 to 90, it becomes -270. A full 360 is kept as a whole turn,
    // which circle needs.
    double sweep = to - from;
    if (!anticlockwise) {
        if (sweep < 0) {
            sweep = std::fmod(sweep, 2 * M_PI);
            if (sweep < 0) sweep += 2 * M_PI;
        }
        sweep = std::min(sweep, 2 * M_PI);
    } else {
        if (sweep > 0) {
            sweep = std::fmod(sweep, 2 * M_PI);
            if (sweep > 0) sweep -= 2 * M_PI;
        }
        sweep = std::max(sweep, -2 * M_PI);
    }
    return from + sweep;
}

}  // namespace

void Painter::arc(double cx, double cy, double r, double fromDeg, double toDeg) {
    double a0 = fromDeg * kDeg, a1 = arcEnd(a0, toDeg * kDeg, false);
    needMatrix();
    out_.op(DrawOp::Arc);
    out_.arg(0);
    out_.nums({cx, cy, r, a0, a1});
    if (!hasPoint_) subpathStart_ = st_.m.apply({cx + r * std::cos(a0), cy + r * std::sin(a0)});
    // The box of the whole circle, whatever the sweep: larger than a short arc needs, but it holds
    // every arc.
    addBoxToPath({cx - r, cy - r, 2 * r, 2 * r});
    point_ = st_.m.apply({cx + r * std::cos(a1), cy + r * std::sin(a1)});
    hasPoint_ = true;
}

void Painter::arcNegative(double cx, double cy, double r, double fromDeg, double toDeg) {
    double a0 = fromDeg * kDeg, a1 = arcEnd(a0, toDeg * kDeg, true);
    needMatrix();
    out_.op(DrawOp::Arc);
    out_.arg(1);
    out_.nums({cx, cy, r, a0, a1});
    if (!hasPoint_) subpathStart_ = st_.m.apply({cx + r * std::cos(a0), cy + r * std::sin(a0)});
    addBoxToPath({cx - r, cy - r, 2 * r, 2 * r});
    point_ = st_.m.apply({cx + r * std::cos(a1), cy + r * std::sin(a1)});
    hasPoint_ = true;
}

void Painter::closePath() {
    out_.op(DrawOp::ClosePath);
    if (hasPoint_) point_ = subpathStart_;
}

void Painter::rect(double x, double y, double w, double h) {
    needMatrix();
    out_.op(DrawOp::Rect);
    out_.nums({x, y, w, h});
    // A negative width or height is turned round for the box, while the op keeps the caller's
    // numbers: x 10 and w -4 give a box from 6 to 10.
    addBoxToPath({std::min(x, x + w), std::min(y, y + h), std::abs(w), std::abs(h)});
    point_ = subpathStart_ = st_.m.apply({x, y});
    hasPoint_ = true;
}

void Painter::roundRect(double x, double y, double w, double h, double r) {
    // At most half the shorter side, or the corners would overlap: 100 by 20 with r 15 uses 10. A
    // zero or negative side brings r to 0 or below and falls to the plain rectangle.
    r = std::min(r, std::min(w, h) / 2);
    if (r <= 0) {
        rect(x, y, w, h);
        return;
    }
    // A subpath of its own: four quarter circles, from the top edge's right end.
    moveTo(x + w - r, y);
    // No lineTo is recorded for the straight edges: each comes from an arc joining on to the end
    // of the one before, so the order of the corners matters.
    arc(x + w - r, y + r, r, -90, 0);
    arc(x + w - r, y + h - r, r, 0, 90);
    arc(x + r, y + h - r, r, 90, 180);
    arc(x + r, y + r, r, 180, 270);
    closePath();
}

void Painter::circle(double cx, double cy, double r) {
    // Starts a new subpath at the arc's first point, so no line joins the circle to what came
    // before.
    moveTo(cx + r, cy);
    arc(cx, cy, r, 0, 360);
    closePath();
}

void Painter::ellipse(double cx, double cy, double rx, double ry) {
    // A zero radius would make the matrix below singular.
    if (rx <= 0 || ry <= 0) return;
    // A unit circle in a space of its own: exact on every backend.
    Matrix saved = st_.m;
    st_.m = saved * Matrix{rx, 0, 0, ry, cx, cy};
    moveTo(1, 0);
    arc(0, 0, 1, 0, 360);
    closePath();
    // Only the painter's matrix goes back. The list keeps the stretched one until a later call
    // needs another, so a stroke writes the caller's transform first and its pen is not stretched.
    st_.m = saved;
}

void Painter::polygon(const std::vector<Point>& pts) {
    if (pts.empty()) return;
    moveTo(pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) lineTo(pts[i].x, pts[i].y);
    closePath();
}

Point Painter::currentPoint() const {
    if (!hasPoint_) return {0, 0};
    // The point is stored in target space; the inverse gives it in the user space of now, which
    // may not be the one it was set in.
    return st_.m.inverted().apply(point_);
}

// ---------------------------------------------------------------------------- sources

void Painter::setColor(Color c) {
    st_.solid = true;
    st_.data.reset();
    // The colour transform and alpha factor are worked in now; changing them later does not alter
    // a source already set.
    Color t = ct_.apply(c);
    st_.color = {t.r, t.g, t.b, t.a * alphaFactor_};
    st_.space = st_.m;
    st_.serial = nextSerial_++;
}

void Painter::setSource(std::shared_ptr<const SourceData> data) {
    st_.solid = false;
    st_.data = std::move(data);
    // The source belongs to the user space at this moment: moving the transform afterwards does
    // not move the gradient or picture.
    st_.space = st_.m;
    // A serial goes up even for an equal source, and the counter is outside the saved state, so a
    // restore cannot make two sources share a number.
    st_.serial = nextSerial_++;
}

namespace {

void addStops(std::vector<double>& out, const std::vector<GradientStop>& stops,
              const ColorTransform& ct, double alphaFactor) {
    for (auto& s : stops) {
        Color t = ct.apply(s.color);
        // Five numbers a stop, in the order the list carries them; emitSource divides by
        // kNumsPerStop to count the stops.
        out.insert(out.end(), {s.offset, t.r, t.g, t.b, t.a * alphaFactor});
    }
}

}  // namespace

void Painter::setLinearGradient(double x0, double y0, double x1, double y1,
                                const std::vector<GradientStop>& stops) {
    auto d = std::make_shared<SourceData>();
    d->op = DrawOp::LinearGradient;
    d->geo[0] = x0, d->geo[1] = y0, d->geo[2] = x1, d->geo[3] = y1;
    addStops(d->stops, stops, ct_, alphaFactor_);
    setSource(std::move(d));
}

void Painter::setRadialGradient(double cx0, double cy0, double r0, double cx1, double cy1,
                                double r1, const std::vector<GradientStop>& stops) {
    auto d = std::make_shared<SourceData>();
    d->op = DrawOp::RadialGradient;
    d->geo[0] = cx0, d->geo[1] = cy0, d->geo[2] = r0;
    d->geo[3] = cx1, d->geo[4] = cy1, d->geo[5] = r1;
    addStops(d->stops, stops, ct_, alphaFactor_);
    setSource(std::move(d));
}

void Painter::setPattern(const PatternImage& image, const Matrix& m, PatternExtend extend,
                         bool smooth) {
    if (!m.invertible()) {
        setColor(Color{0, 0, 0, 0});
        // Written past the colour transform, whose alpha offset could otherwise make the
        // transparent colour visible.
        st_.color = {0, 0, 0, 0};
        return;
    }
    // The alpha factor scales what the colour transform gives, as for a colour.
    ColorTransform ct = ct_;
    // Both parts need the factor: with multiplier 1, offset 40 and factor 0.5, an alpha of 200
    // gives 100 + 20 = 120, half of 240.
    ct.alphaMultiplier *= alphaFactor_;
    ct.alphaOffset *= alphaFactor_;
    auto d = std::make_shared<SourceData>();
    d->op = DrawOp::SetPattern;
    d->geo[0] = m.a, d->geo[1] = m.b, d->geo[2] = m.c;
    d->geo[3] = m.d, d->geo[4] = m.tx, d->geo[5] = m.ty;
    d->image = transformedImage(image.image(), ct);
    d->extend = extend == PatternExtend::Repeat ? 0 : 1;
    d->smooth = smooth ? 1 : 0;
    setSource(std::move(d));
}

// Writes the source as it stands in user space `in` (the list's transform when it is used).
void Painter::emitSource(const Matrix& in) {
    st_.emittedSerial = st_.serial;
    st_.emittedSpace = in;
    if (st_.solid) {
        out_.op(DrawOp::SetColor);
        out_.nums({st_.color.r, st_.color.g, st_.color.b, st_.color.a});
        return;
    }
    const SourceData& d = *st_.data;
    double g[6];
    std::copy(d.geo, d.geo + 6, g);
    if (!sameMatrix(in, st_.space)) {
        // From `in` to the source's own space: x_source = a(x_in).
        Matrix a = st_.space.inverted() * in;
        Matrix back = a.inverted();
        if (d.op == DrawOp::SetPattern) {
            // The picture's matrix leads into the source's space, and `back` leads on from there
            // into `in`.
            Matrix pm = back * Matrix{g[0], g[1], g[2], g[3], g[4], g[5]};
            g[0] = pm.a, g[1] = pm.b, g[2] = pm.c, g[3] = pm.d, g[4] = pm.tx, g[5] = pm.ty;
        } else if (d.op == DrawOp::LinearGradient) {
            // The same colour along the same lines: t = ((a(x) - p0) . dir) / |dir|^2.
            Point p0 = back.apply({g[0], g[1]});
            double dx = g[2] - g[0], dy = g[3] - g[1], len2 = dx * dx + dy * dy;
            if (len2 > 0) {
                // (gx, gy) is how fast t grows along each axis of `in`. Dividing it by its squared
                // length gives the step from t = 0 to t = 1 at right angles to the colour bands.
                // Mapping both end points instead would tilt the bands under a skew or uneven
                // scale.
                double gx = (a.a * dx + a.b * dy) / len2, gy = (a.c * dx + a.d * dy) / len2;
                double g2 = gx * gx + gy * gy;
                g[0] = p0.x, g[1] = p0.y;
                g[2] = p0.x + (g2 > 0 ? gx / g2 : 0), g[3] = p0.y + (g2 > 0 ? gy / g2 : 0);
            } else {
                // Ends that coincide have no direction to carry over, so they stay one point and
                // nothing is divided by zero.
                g[0] = g[2] = p0.x, g[1] = g[3] = p0.y;
            }
        } else {
            // Circles stay circles under a turn and an even scale; otherwise the nearest.
            double s = std::sqrt(std::abs(back.determinant()));
            Point c0 = back.apply({g[0], g[1]}), c1 = back.apply({g[3], g[4]});
            g[0] = c0.x, g[1] = c0.y, g[2] *= s, g[3] = c1.x, g[4] = c1.y, g[5] *= s;
        }
    }
    out_.op(d.op);
    if (d.op == DrawOp::SetPattern) {
        out_.arg(out_.addImage(d.image));
        out_.arg(d.extend);
        out_.arg(d.smooth);
        out_.nums({g[0], g[1], g[2], g[3], g[4], g[5]});
        return;
    }
    // The count of stops goes before the numbers, so a reader knows how many follow the geometry.
    out_.arg(static_cast<uint32_t>(d.stops.size() / kNumsPerStop));
    if (d.op == DrawOp::LinearGradient)
        out_.nums({g[0], g[1], g[2], g[3]});
    else
        out_.nums({g[0], g[1], g[2], g[3], g[4], g[5]});
    for (double v : d.stops) out_.num(v);
}

void Painter::needSource(bool inCurrentSpace) {
    // A stroke's pen and a text's glyphs are in the current user space.
    if (inCurrentSpace) needMatrix();
    if (st_.solid) {
        // A plain colour looks the same under any transform, so a change of transform alone does
        // not write it again.
        if (st_.emittedSerial != st_.serial) emitSource(st_.emitted);
        return;
    }
    // A fill's path is already in target space: only the source needs its own space.
    if (!inCurrentSpace) emitMatrix(st_.space);
    // A gradient or picture must be written again even when unchanged if the list's transform has
    // moved since, as its numbers were for the old one.
    if (st_.emittedSerial != st_.serial || !sameMatrix(st_.emittedSpace, st_.emitted))
        emitSource(st_.emitted);
}

// ---------------------------------------------------------------------------- line style

void Painter::setLineWidth(double w) {
    // Line style is written at once and not kept in the painter's state, so only the Save and
    // Restore ops in the list can bring an old one back.
    out_.op(DrawOp::LineWidth);
    out_.num(w);
}
void Painter::setLineCap(LineCap c) {
    out_.op(DrawOp::LineCap);
    out_.arg(c == LineCap::Butt ? 0 : c == LineCap::Round ? 1 : 2);
}
void Painter::setLineJoin(LineJoin j) {
    out_.op(DrawOp::LineJoin);
    out_.arg(j == LineJoin::Miter ? 0 : j == LineJoin::Round ? 1 : 2);
}
void Painter::setDash(const std::vector<double>& dashes, double offset) {
    out_.op(DrawOp::Dash);
    // The count comes first, then the offset, then that many lengths; an empty list writes a count
    // of 0.
    out_.arg(static_cast<uint32_t>(dashes.size()));
    out_.num(offset);
    for (double d : dashes) out_.num(d);
}

// ---------------------------------------------------------------------------- drawing

void Painter::fill() {
    needSource(false);
    out_.op(DrawOp::Fill);
    // 0 lets the path go with the fill and 1 keeps it, so pathDone must be called in the first
    // case only.
    out_.arg(0);
    pathDone();
}
void Painter::fillPreserve() {
    needSource(false);
    out_.op(DrawOp::Fill);
    out_.arg(1);
}
void Painter::stroke() {
    // Writes the transform of now, not the one the path was built under: the pen takes its width
    // and shape from it.
    needSource(true);
    out_.op(DrawOp::Stroke);
    out_.arg(0);
    pathDone();
}
void Painter::strokePreserve() {
    needSource(true);
    out_.op(DrawOp::Stroke);
    out_.arg(1);
}
void Painter::paint() {
    needSource(false);
    out_.op(DrawOp::Paint);
}
void Painter::clip() {
    out_.op(DrawOp::Clip);
    // Keeps a box around the clip, not its exact shape. Clipping to no path leaves an empty box,
    // so groups opened afterwards have no size.
    st_.clip = hasPath_ ? st_.clip.intersected(pathBox_) : Rect{};
    pathDone();
}
void Painter::fillRect(double x, double y, double w, double h, Color c) {
    // Drops any path under construction, which would otherwise be filled as well. The colour stays
    // set afterwards.
    newPath();
    rect(x, y, w, h);
    setColor(c);
    fill();
}
void Painter::fillCircle(double cx, double cy, double r, Color c) {
    newPath();
    circle(cx, cy, r);
    setColor(c);
    fill();
}

// ---------------------------------------------------------------------------- text

void Painter::setFont(double size, FontWeight weight) {
    // Nothing is written here: size and weight travel with each Text op.
    st_.fontSize = size;
    st_.weight = weight;
}

void Painter::text(double x, double y, std::string_view utf8) {
    const FontMetrics& fm = fontMetrics();
    bool bold = st_.weight == FontWeight::Bold;
    // Measured at recording time and stored in the op, so whoever reads the list needs no font to
    // know the line's box.
    double advance = fm.advance(utf8, st_.fontSize, bold);
    needSource(true);
    out_.op(DrawOp::Text);
    out_.arg(out_.addString(utf8));
    out_.arg(bold ? 1 : 0);
    out_.nums({x, y, st_.fontSize, advance, fm.ascent(st_.fontSize, bold),
               fm.descent(st_.fontSize, bold)});
    // The pen ends after the text, on the baseline. The text itself is not added to the path's
    // box.
    point_ = st_.m.apply({x + advance, y});
    if (!hasPoint_) subpathStart_ = st_.m.apply({x, y});
    hasPoint_ = true;
}

double Painter::textWidth(std::string_view utf8) const {
    return fontMetrics().advance(utf8, st_.fontSize, st_.weight == FontWeight::Bold);
}
double Painter::fontAscent() const {
    return fontMetrics().ascent(st_.fontSize, st_.weight == FontWeight::Bold);
}
double Painter::fontDescent() const {
    return fontMetrics().descent(st_.fontSize, st_.weight == FontWeight::Bold);
}

// ---------------------------------------------------------------------------- pictures

void Painter::drawBuffer(const PixelBuffer& buf, double x, double y, double alpha) {
    double a = alpha * alphaFactor_;
    // Written as not greater than zero so that a NaN is skipped too. In hit mode an invisible
    // buffer is still recorded.
    if (!hitMode_ && !(a > 0)) return;
    std::shared_ptr<const Image> img = buf.image();
    needMatrix();
    // Hit mode leaves the colour transform out, so no changed copy of the picture is made for it.
    if (hitMode_ || ct_.isIdentity()) {
        out_.op(DrawOp::DrawImage);
        out_.arg(out_.addImage(std::move(img)));
        // Hit mode can bring a zero or negative alpha this far, so both ends are clamped.
        out_.nums({x, y, std::clamp(a, 0.0, 1.0)});
        return;
    }
    // An alpha offset would show even where the buffer is transparent, which a tint scaled by the
    // buffer's alpha cannot give; such transforms take the general way below.
    if (ct_.isFlatTint() && ct_.alphaOffset == 0 && ct_.alphaMultiplier >= 0 &&
        ct_.alphaMultiplier <= 1) {
        // One colour through the buffer's alpha: no per-pixel work.
        out_.op(DrawOp::DrawImageTinted);
        out_.arg(out_.addImage(std::move(img)));
        out_.nums({x, y, clamp01(ct_.redOffset / 255.0), clamp01(ct_.greenOffset / 255.0),
                   clamp01(ct_.blueOffset / 255.0), clamp01(ct_.alphaMultiplier * a)});
        return;
    }
    out_.op(DrawOp::DrawImage);
    out_.arg(out_.addImage(transformedImage(img, ct_)));
    // `a` is above 0 here, so only the top is limited. The alpha factor is in `a` and not in the
    // copy's colours, unlike in setPattern.
    out_.nums({x, y, std::min(a, 1.0)});
}

// ---------------------------------------------------------------------------- the renderer's

void Painter::drawList(const DrawList& list) {
    if (list.empty()) return;
    out_.append(list, st_.m, ct_, alphaFactor_);
}

void Painter::drawImageOnTarget(const std::shared_ptr<const Image>& img, double x, double y) {
    // The identity makes x and y target pixels. st_.m is untouched, so the next call that needs it
    // writes it again. The colour transform and alpha factor are not applied.
    emitMatrix(Matrix{});
    out_.op(DrawOp::DrawImage);
    out_.arg(out_.addImage(img));
    out_.nums({x, y, 1});
}

void Painter::beginGroup(const Rect& within) {
    Rect r = within.intersected(st_.clip);
    // Rounds outwards to whole pixels so that no partly covered edge is lost: {10.3, 5.5, 4, 4}
    // becomes {10, 5, 5, 5}.
    double x0 = std::floor(r.x), y0 = std::floor(r.y);
    double x1 = std::ceil(r.right()), y1 = std::ceil(r.bottom());
    // Without this, rounding outwards could turn an empty area at 3.5 into one a pixel wide.
    if (r.empty()) x1 = x0, y1 = y0;
    out_.op(DrawOp::BeginGroup);
    out_.nums({x0, y0, x1 - x0, y1 - y0});
    // Pushed before the clip box is narrowed, so that ending the group brings the outer box back.
    saved_.push_back(st_);
    st_.clip = {x0, y0, x1 - x0, y1 - y0};
}

void Painter::endGroup(double alpha, GroupBlend blend) {
    // With no state on the stack no op is written either, which keeps the list's groups in step
    // with the painter's.
    if (saved_.empty()) return;
    out_.op(DrawOp::EndGroup);
    out_.arg(static_cast<uint32_t>(blend));
    out_.num(alpha);
    st_ = std::move(saved_.back());
    saved_.pop_back();
}

void Painter::endGroupMasked(GroupBlend blend) {
    // Two groups must be open, the content's and inside it the mask's, because this one op ends
    // both.
    if (saved_.size() < 2) return;
    out_.op(DrawOp::EndGroupMasked);
    out_.arg(static_cast<uint32_t>(blend));
    // Drops the state from the inner group's start; the one below it, from before the outer group,
    // is the one to go back to.
    saved_.pop_back();
    st_ = std::move(saved_.back());
    saved_.pop_back();
}

}  // namespace kh
