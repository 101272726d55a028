#include "platform/render/painter.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/render/font.h"
#include "platform/render/pixel_buffer.h"

namespace kh {

namespace {
constexpr double kDeg = M_PI / 180.0;
}

PatternImage::PatternImage(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
    // A new image surface is cleared to transparent.
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
}

PatternImage::~PatternImage() {
    cairo_surface_destroy(surface_);
}

void PatternImage::draw(const std::function<void(Painter&)>& fn) {
    cairo_t* cr = cairo_create(surface_);
    {
        Painter p(cr);
        fn(p);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
}

namespace {

// A copy of an image's premultiplied pixels with a colour transform applied to each.
cairo_surface_t* transformedCopy(cairo_surface_t* src, const ColorTransform& ct) {
    int w = cairo_image_surface_get_width(src), h = cairo_image_surface_get_height(src);
    cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_flush(src);
    cairo_surface_flush(dst);
    const unsigned char* in = cairo_image_surface_get_data(src);
    unsigned char* out = cairo_image_surface_get_data(dst);
    int sstride = cairo_image_surface_get_stride(src);
    int dstride = cairo_image_surface_get_stride(dst);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(in + y * sstride);
        auto* orow = reinterpret_cast<uint32_t*>(out + y * dstride);
        for (int x = 0; x < w; ++x) {
            uint32_t p = row[x];
            double a = (p >> 24) / 255.0;
            Color c{0, 0, 0, a};
            if (a > 0) {
                c.r = ((p >> 16) & 0xff) / 255.0 / a;
                c.g = ((p >> 8) & 0xff) / 255.0 / a;
                c.b = (p & 0xff) / 255.0 / a;
            }
            Color t = ct.apply(c);
            auto ch = [&](double v) { return static_cast<uint32_t>(std::lround(v * t.a * 255)); };
            orow[x] = ch(1) << 24 | ch(t.r) << 16 | ch(t.g) << 8 | ch(t.b);
        }
    }
    cairo_surface_mark_dirty(dst);
    return dst;
}

}  // namespace

Painter::Painter(cairo_t* cr, bool hitMode) : cr_(cr), hitMode_(hitMode) {
    if (hitMode_) cairo_set_antialias(cr_, CAIRO_ANTIALIAS_NONE);
}

void Painter::save() {
    cairo_save(cr_);
}
void Painter::restore() {
    cairo_restore(cr_);
}
void Painter::translate(double x, double y) {
    cairo_translate(cr_, x, y);
}
void Painter::rotate(double degrees) {
    cairo_rotate(cr_, degrees * kDeg);
}
void Painter::scale(double sx, double sy) {
    // A zero scale would make cairo's matrix singular; a tiny one draws nothing visible.
    if (sx == 0) sx = 1e-9;
    if (sy == 0) sy = 1e-9;
    cairo_scale(cr_, sx, sy);
}
void Painter::transform(const Matrix& m) {
    if (!m.invertible()) {
        Matrix t = m;
        t.a = t.a == 0 ? 1e-9 : t.a;
        t.d = t.d == 0 ? 1e-9 : t.d;
        if (!t.invertible()) return;
        cairo_matrix_t cm{t.a, t.b, t.c, t.d, t.tx, t.ty};
        cairo_transform(cr_, &cm);
        return;
    }
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_transform(cr_, &cm);
}
Matrix Painter::matrix() const {
    cairo_matrix_t cm;
    cairo_get_matrix(cr_, &cm);
    return {cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0};
}
void Painter::setMatrix(const Matrix& m) {
    if (!m.invertible()) return;
    cairo_matrix_t cm{m.a, m.b, m.c, m.d, m.tx, m.ty};
    cairo_set_matrix(cr_, &cm);
}

void Painter::newPath() {
    cairo_new_path(cr_);
}
void Painter::moveTo(double x, double y) {
    cairo_move_to(cr_, x, y);
}
void Painter::lineTo(double x, double y) {
    cairo_line_to(cr_, x, y);
}
void Painter::curveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
    cairo_curve_to(cr_, c1x, c1y, c2x, c2y, x, y);
}
void Painter::quadTo(double cx, double cy, double x, double y) {
    double x0, y0;
    if (!cairo_has_current_point(cr_)) {
        cairo_move_to(cr_, x, y);
        return;
    }
    cairo_get_current_point(cr_, &x0, &y0);
    cairo_curve_to(cr_, x0 + 2.0 / 3.0 * (cx - x0), y0 + 2.0 / 3.0 * (cy - y0),
                   x + 2.0 / 3.0 * (cx - x), y + 2.0 / 3.0 * (cy - y), x, y);
}
void Painter::arc(double cx, double cy, double r, double fromDeg, double toDeg) {
    cairo_arc(cr_, cx, cy, r, fromDeg * kDeg, toDeg * kDeg);
}
void Painter::arcNegative(double cx, double cy, double r, double fromDeg, double toDeg) {
    cairo_arc_negative(cr_, cx, cy, r, fromDeg * kDeg, toDeg * kDeg);
}
void Painter::closePath() {
    cairo_close_path(cr_);
}
void Painter::rect(double x, double y, double w, double h) {
    cairo_rectangle(cr_, x, y, w, h);
}
void Painter::roundRect(double x, double y, double w, double h, double r) {
    r = std::min(r, std::min(w, h) / 2);
    if (r <= 0) {
        rect(x, y, w, h);
        return;
    }
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}
void Painter::circle(double cx, double cy, double r) {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr_);
}
void Painter::ellipse(double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr_);
    cairo_translate(cr_, cx, cy);
    cairo_scale(cr_, rx, ry);
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr_);
    cairo_restore(cr_);
}
void Painter::polygon(const std::vector<Point>& pts) {
    if (pts.empty()) return;
    cairo_move_to(cr_, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr_, pts[i].x, pts[i].y);
    cairo_close_path(cr_);
}
Point Painter::currentPoint() const {
    double x = 0, y = 0;
    if (cairo_has_current_point(cr_)) cairo_get_current_point(cr_, &x, &y);
    return {x, y};
}

void Painter::setColor(Color c) {
    if (hitMode_) {
        cairo_set_source_rgba(cr_, 1, 1, 1, 1);
        return;
    }
    Color t = ct_.apply(c);
    cairo_set_source_rgba(cr_, t.r, t.g, t.b, t.a * alphaFactor_);
}

namespace {
void addStops(cairo_pattern_t* pat, const std::vector<GradientStop>& stops,
              const ColorTransform& ct, double alphaFactor) {
    for (auto& s : stops) {
        Color t = ct.apply(s.color);
        cairo_pattern_add_color_stop_rgba(pat, s.offset, t.r, t.g, t.b, t.a * alphaFactor);
    }
}
}  // namespace

void Painter::setLinearGradient(double x0, double y0, double x1, double y1,
                                const std::vector<GradientStop>& stops) {
    if (hitMode_) {
        cairo_set_source_rgba(cr_, 1, 1, 1, 1);
        return;
    }
    cairo_pattern_t* pat = cairo_pattern_create_linear(x0, y0, x1, y1);
    addStops(pat, stops, ct_, alphaFactor_);
    cairo_set_source(cr_, pat);
    cairo_pattern_destroy(pat);
}
void Painter::setRadialGradient(double cx0, double cy0, double r0, double cx1, double cy1,
                                double r1, const std::vector<GradientStop>& stops) {
    if (hitMode_) {
        cairo_set_source_rgba(cr_, 1, 1, 1, 1);
        return;
    }
    cairo_pattern_t* pat = cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1);
    addStops(pat, stops, ct_, alphaFactor_);
    cairo_set_source(cr_, pat);
    cairo_pattern_destroy(pat);
}

void Painter::setPattern(const PatternImage& image, const Matrix& m, PatternExtend extend,
                         bool smooth) {
    if (hitMode_) {
        cairo_set_source_rgba(cr_, 1, 1, 1, 1);
        return;
    }
    if (!m.invertible()) {
        cairo_set_source_rgba(cr_, 0, 0, 0, 0);
        return;
    }
    // The alpha factor scales what the colour transform gives, as for a colour.
    ColorTransform ct = ct_;
    ct.alphaMultiplier *= alphaFactor_;
    ct.alphaOffset *= alphaFactor_;
    cairo_surface_t* surface = ct.isIdentity() ? cairo_surface_reference(image.surface_)
                                               : transformedCopy(image.surface_, ct);
    cairo_pattern_t* pat = cairo_pattern_create_for_surface(surface);
    cairo_surface_destroy(surface);  // the pattern holds it now
    // cairo's pattern matrix goes the other way: from user space to the picture's pixels.
    Matrix inv = m.inverted();
    cairo_matrix_t cm{inv.a, inv.b, inv.c, inv.d, inv.tx, inv.ty};
    cairo_pattern_set_matrix(pat, &cm);
    cairo_pattern_set_extend(
        pat, extend == PatternExtend::Repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pat, smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    cairo_set_source(cr_, pat);
    cairo_pattern_destroy(pat);
}

void Painter::setLineWidth(double w) {
    cairo_set_line_width(cr_, w);
}
void Painter::setLineCap(LineCap c) {
    cairo_set_line_cap(cr_, c == LineCap::Butt    ? CAIRO_LINE_CAP_BUTT
                            : c == LineCap::Round ? CAIRO_LINE_CAP_ROUND
                                                  : CAIRO_LINE_CAP_SQUARE);
}
void Painter::setLineJoin(LineJoin j) {
    cairo_set_line_join(cr_, j == LineJoin::Miter   ? CAIRO_LINE_JOIN_MITER
                             : j == LineJoin::Round ? CAIRO_LINE_JOIN_ROUND
                                                    : CAIRO_LINE_JOIN_BEVEL);
}
void Painter::setDash(const std::vector<double>& dashes, double offset) {
    cairo_set_dash(cr_, dashes.data(), static_cast<int>(dashes.size()), offset);
}

void Painter::fill() {
    cairo_fill(cr_);
}
void Painter::fillPreserve() {
    cairo_fill_preserve(cr_);
}
void Painter::stroke() {
    cairo_stroke(cr_);
}
void Painter::strokePreserve() {
    cairo_stroke_preserve(cr_);
}
void Painter::paint() {
    cairo_paint(cr_);
}
void Painter::clip() {
    cairo_clip(cr_);
}
void Painter::resetClip() {
    cairo_reset_clip(cr_);
}
void Painter::fillRect(double x, double y, double w, double h, Color c) {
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

void Painter::setFont(double size, FontWeight weight) {
    fontSize_ = size;
    weight_ = weight;
    // Unhinted metrics: a line of text has the same width at every window size. Set with every
    // font, since a restore() takes them back along with the font: text drawn after an art
    // class that set its font between save() and restore() is placed as any other.
    static const cairo_font_options_t* unhinted = [] {
        cairo_font_options_t* fo = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
        return fo;
    }();
    cairo_set_font_options(cr_, unhinted);
    cairo_font_face_t* face = gameFontFace(weight == FontWeight::Bold);
    if (face) cairo_set_font_face(cr_, face);
    cairo_set_font_size(cr_, size);
}
void Painter::text(double x, double y, std::string_view utf8) {
    std::string s(utf8);
    cairo_move_to(cr_, x, y);
    if (hitMode_) {
        // Text takes presses over its whole line box, not only on the glyphs' ink.
        cairo_text_extents_t ext;
        cairo_text_extents(cr_, s.c_str(), &ext);
        cairo_font_extents_t fe;
        cairo_font_extents(cr_, &fe);
        cairo_rectangle(cr_, x, y - fe.ascent, ext.x_advance, fe.ascent + fe.descent);
        cairo_fill(cr_);
        return;
    }
    cairo_show_text(cr_, s.c_str());
}
double Painter::textWidth(std::string_view utf8) {
    std::string s(utf8);
    cairo_text_extents_t ext;
    cairo_text_extents(cr_, s.c_str(), &ext);
    return ext.x_advance;
}
double Painter::fontAscent() {
    cairo_font_extents_t fe;
    cairo_font_extents(cr_, &fe);
    return fe.ascent;
}
double Painter::fontDescent() {
    cairo_font_extents_t fe;
    cairo_font_extents(cr_, &fe);
    return fe.descent;
}

void Painter::drawBuffer(const PixelBuffer& buf, double x, double y, double alpha) {
    if (hitMode_) {
        cairo_rectangle(cr_, x, y, buf.width(), buf.height());
        cairo_set_source_rgba(cr_, 1, 1, 1, 1);
        cairo_fill(cr_);
        return;
    }
    double a = alpha * alphaFactor_;
    if (!(a > 0)) return;
    cairo_surface_flush(buf.surface());
    if (ct_.isIdentity()) {
        cairo_set_source_surface(cr_, buf.surface(), x, y);
        cairo_paint_with_alpha(cr_, std::min(a, 1.0));
        return;
    }
    if (ct_.isFlatTint() && ct_.alphaOffset == 0 && ct_.alphaMultiplier >= 0 &&
        ct_.alphaMultiplier <= 1) {
        // One colour through the buffer's alpha: no per-pixel work.
        cairo_set_source_rgba(cr_, clamp01(ct_.redOffset / 255.0), clamp01(ct_.greenOffset / 255.0),
                              clamp01(ct_.blueOffset / 255.0), clamp01(ct_.alphaMultiplier * a));
        cairo_mask_surface(cr_, buf.surface(), x, y);
        return;
    }
    cairo_set_source_surface(cr_, buf.transformedSurface(ct_), x, y);
    cairo_paint_with_alpha(cr_, std::min(a, 1.0));
}

}  // namespace kh
