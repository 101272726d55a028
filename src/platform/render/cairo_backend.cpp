// The desktop's and the tests' drawing backend: draw lists replayed with cairo onto pictures in
// memory. With the font code, the only place that calls cairo.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/font.h"
#include "platform/render/render_backend.h"

namespace kh {

namespace {

cairo_operator_t operatorFor(uint32_t blend) {
    switch (static_cast<GroupBlend>(blend)) {
        case GroupBlend::Overlay:
            return CAIRO_OPERATOR_OVERLAY;
        case GroupBlend::Erase:
            return CAIRO_OPERATOR_DEST_OUT;
        case GroupBlend::Normal:
            break;
    }
    return CAIRO_OPERATOR_OVER;
}

// ---------------------------------------------------------------- radial gradient fills
// pixman finds a radial gradient's colour pixel by pixel through its generic compositing path,
// a row at a time: some 7 ns a pixel on the desktop, many times a linear gradient's cost, and
// the soft lights and glows of rooms are radial gradients over large parts of the screen. A fill
// whose source is a radial gradient between two circles about one centre has its colours found
// here instead, over the pixels the fill can touch, into a picture that the fill then paints
// with (a plain picture through the path's coverage, which pixman does quickly): each pixel's
// distance from the centre picks one of kRadialColors colours, made as pixman makes them
// (straight colours interpolated between the stops, then premultiplied). With stops at least
// kRadialMinStopGap apart, the nearest of those colours lies within half a level of the exact
// one on every channel, so the pixels are pixman's to within rounding; closer stops, and
// gradients between circles about two centres, are left to pixman.

constexpr int kRadialColors = 4096;
constexpr double kRadialMinStopGap = 1.0 / 16;  // (kRadialColors - 1) * gap >= 255
constexpr int kRadialMaxStops = 16;
// Below this many pixels pixman's own way costs about what making the colours does.
constexpr double kRadialMinPixels = 4096;
constexpr double kRadialMaxPixels = double(1 << 24);
// The picture is made and painted this many pixels at a time (a band of whole rows), so what a
// thread keeps for it stays small however large the window.
constexpr int kRadialBandPixels = 1 << 18;

struct RadialScratch {
    // The colours of the last gradient, premultiplied ARGB at t = k / (kRadialColors - 1), and
    // the stops they were made for (offset r g b a each), so a gradient drawn again reuses them.
    uint32_t colors[kRadialColors];
    double stops[kRadialMaxStops][5];
    int stopCount = 0;
    std::vector<float> at;         // one row's positions among the colours
    std::vector<uint32_t> pixels;  // a band of the picture the fill paints with
};

// Per thread: the raster cache's worker replays lists while the game thread does.
RadialScratch& radialScratch() {
    thread_local RadialScratch s;
    return s;
}

// The gradient's colours at kRadialColors evenly spaced points of t in 0..1, padded beyond the
// first and last stops (stops: `count` sorted offsets with straight r g b a, 0..1).
void makeRadialColors(const double (*stops)[5], int count, uint32_t* out) {
    int seg = 0;  // stops[seg] <= t < stops[seg + 1]
    for (int k = 0; k < kRadialColors; ++k) {
        double t = k / double(kRadialColors - 1);
        while (seg + 1 < count && stops[seg + 1][0] <= t) ++seg;
        const double* lo = stops[seg];
        const double* hi = stops[std::min(seg + 1, count - 1)];
        double w = t <= lo[0]      ? 0
                   : hi[0] > lo[0] ? std::min((t - lo[0]) / (hi[0] - lo[0]), 1.0)
                                   : 1;
        double a = lo[4] + (hi[4] - lo[4]) * w;
        uint32_t px = static_cast<uint32_t>(a * 255 + 0.5);
        for (int c = 1; c <= 3; ++c)
            px = (px << 8) | static_cast<uint32_t>(a * (lo[c] + (hi[c] - lo[c]) * w) * 255 + 0.5);
        out[k] = px;
    }
}

// One replay: the cairo context on the target and the surfaces of the pictures drawn.
class Replay {
  public:
    Replay(const DrawList& list, const PixelTarget& t) : list_(list) {
        target_ =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(t.pixels),
                                                CAIRO_FORMAT_ARGB32, t.width, t.height, t.stride);
        cr_ = cairo_create(target_);
        cairo_set_font_options(cr_, gameFontOptions());
    }
    ~Replay() {
        // An unbalanced list leaves nothing behind: open groups are dropped, saves put back.
        while (!stack_.empty()) {
            if (stack_.back().kind == kGroup) cairo_pattern_destroy(cairo_pop_group(cr_));
            cairo_restore(cr_);
            stack_.pop_back();
        }
        cairo_destroy(cr_);
        for (auto& [id, s] : surfaces_) cairo_surface_destroy(s);
        cairo_surface_flush(target_);
        cairo_surface_destroy(target_);
    }
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    void run();

  private:
    static constexpr char kSave = 's', kGroup = 'g';
    struct Level {
        char kind;
        bool degenerate;  // as it was when the level began
    };

    cairo_surface_t* surfaceOf(uint32_t id) {
        auto it = surfaces_.find(id);
        if (it != surfaces_.end()) return it->second;
        const Image* img = list_.image(id);
        if (!img) return nullptr;
        cairo_surface_t* s = cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(img->pixels())),
            CAIRO_FORMAT_ARGB32, img->width(), img->height(), img->stride());
        surfaces_[id] = s;
        return s;
    }

    void setGradient(cairo_pattern_t* pat, uint32_t count, const double* stops) {
        for (uint32_t s = 0; s < count; ++s) {
            const double* st = stops + s * kNumsPerStop;
            cairo_pattern_add_color_stop_rgba(pat, st[0], st[1], st[2], st[3], st[4]);
        }
        cairo_set_source(cr_, pat);
        cairo_pattern_destroy(pat);
    }

    bool fillRadial(bool keepPath);

    void push(char kind) { stack_.push_back({kind, degenerate_}); }
    bool popTo(char kind) {
        if (stack_.empty() || stack_.back().kind != kind) return false;
        degenerate_ = stack_.back().degenerate;
        stack_.pop_back();
        return true;
    }

    // Draws a popped group's pattern in device space.
    static void deviceSpace(cairo_pattern_t* pat) {
        cairo_matrix_t id;
        cairo_matrix_init_identity(&id);
        cairo_pattern_set_matrix(pat, &id);
    }

    const DrawList& list_;
    cairo_surface_t* target_;
    cairo_t* cr_;
    std::unordered_map<uint32_t, cairo_surface_t*> surfaces_;
    std::vector<Level> stack_;
    bool degenerate_ = false;  // the transform is singular: nothing drawn under it shows
    std::string text_;
};

// Fills the current path with the current source, a radial gradient between two circles about
// one centre, its colours found here (see radialScratch). False, having drawn nothing, for any
// other source or a fill that pixman does as quickly itself.
bool Replay::fillRadial(bool keepPath) {
    cairo_pattern_t* src = cairo_get_source(cr_);
    if (cairo_pattern_get_type(src) != CAIRO_PATTERN_TYPE_RADIAL ||
        cairo_pattern_get_extend(src) != CAIRO_EXTEND_PAD ||
        cairo_get_operator(cr_) != CAIRO_OPERATOR_OVER)
        return false;
    cairo_matrix_t pm;
    cairo_pattern_get_matrix(src, &pm);
    if (pm.xx != 1 || pm.yx != 0 || pm.xy != 0 || pm.yy != 1 || pm.x0 != 0 || pm.y0 != 0)
        return false;
    double cx, cy, r0, cx1, cy1, r1;
    cairo_pattern_get_radial_circles(src, &cx, &cy, &r0, &cx1, &cy1, &r1);
    if (cx != cx1 || cy != cy1 || !(std::abs(r1 - r0) > 1e-6)) return false;
    int count = 0;
    cairo_pattern_get_color_stop_count(src, &count);
    if (count < 2 || count > kRadialMaxStops) return false;
    double stops[kRadialMaxStops][5];
    for (int k = 0; k < count; ++k) {
        double* st = stops[k];
        cairo_pattern_get_color_stop_rgba(src, k, &st[0], &st[1], &st[2], &st[3], &st[4]);
        if (k > 0 && !(st[0] - stops[k - 1][0] >= kRadialMinStopGap)) return false;
    }

    // The gradient lies in the user space of the transform current now (draw_list.h: a list
    // gives a source in the space of the fill that uses it). The pixels the fill can touch:
    // with the identity matrix, user space is the target's.
    cairo_matrix_t ctm;
    cairo_get_matrix(cr_, &ctm);
    cairo_identity_matrix(cr_);
    double px0, py0, px1, py1, kx0, ky0, kx1, ky1;
    cairo_path_extents(cr_, &px0, &py0, &px1, &py1);
    cairo_clip_extents(cr_, &kx0, &ky0, &kx1, &ky1);
    cairo_set_matrix(cr_, &ctm);
    double x0 = std::floor(std::max(px0, kx0)), y0 = std::floor(std::max(py0, ky0));
    double x1 = std::ceil(std::min(px1, kx1)), y1 = std::ceil(std::min(py1, ky1));
    if (!(x1 > x0 && y1 > y0)) return false;
    double area = (x1 - x0) * (y1 - y0);
    if (area < kRadialMinPixels || area > kRadialMaxPixels) return false;
    cairo_matrix_t inv = ctm;
    if (cairo_matrix_invert(&inv) != CAIRO_STATUS_SUCCESS) return false;

    RadialScratch& sc = radialScratch();
    if (sc.stopCount != count || !std::equal(&stops[0][0], &stops[count][0], &sc.stops[0][0])) {
        makeRadialColors(stops, count, sc.colors);
        std::copy(&stops[0][0], &stops[count][0], &sc.stops[0][0]);
        sc.stopCount = count;
    }
    int w = static_cast<int>(x1 - x0), h = static_cast<int>(y1 - y0);
    int bandRows = std::clamp(kRadialBandPixels / w, 1, h);
    sc.at.resize(w);
    sc.pixels.resize(static_cast<size_t>(w) * bandRows);
    // Per pixel: its distance from the centre, in user space, as a position among the colours
    // (rounded to the nearest by the half added).
    const float ax = static_cast<float>(inv.xx), ay = static_cast<float>(inv.yx);
    const float scale = static_cast<float>((kRadialColors - 1) / (r1 - r0));
    const float shift = static_cast<float>(0.5 - r0 * (kRadialColors - 1) / (r1 - r0));
    const float last = kRadialColors - 1;
    float* at = sc.at.data();
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    for (int top = 0; top < h; top += bandRows) {
        int rows = std::min(bandRows, h - top);
        for (int y = 0; y < rows; ++y) {
            // The centre of the row's first pixel, in user space from the gradient's centre.
            double dx = x0 + 0.5, dy = y0 + top + y + 0.5;
            const float ux = static_cast<float>(inv.xx * dx + inv.xy * dy + inv.x0 - cx);
            const float uy = static_cast<float>(inv.yx * dx + inv.yy * dy + inv.y0 - cy);
            for (int i = 0; i < w; ++i) {
                float gx = ux + ax * i, gy = uy + ay * i;
                at[i] =
                    std::min(std::max(std::sqrt(gx * gx + gy * gy) * scale + shift, 0.0f), last);
            }
            uint32_t* row = sc.pixels.data() + static_cast<size_t>(y) * w;
            for (int i = 0; i < w; ++i) row[i] = sc.colors[static_cast<int>(at[i])];
        }
        // The band as the source, clear beyond its rows: the fill paints only there (cairo
        // bounds a fill by its source's extent), and every pixel in one band exactly.
        cairo_surface_t* img =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(sc.pixels.data()),
                                                CAIRO_FORMAT_ARGB32, w, rows, w * 4);
        cairo_set_source_surface(cr_, img, x0, y0 + top);
        if (keepPath || top + rows < h)
            cairo_fill_preserve(cr_);
        else
            cairo_fill(cr_);
        cairo_surface_destroy(img);
    }
    cairo_restore(cr_);  // the gradient is the source again
    return true;
}

void Replay::run() {
    const std::vector<uint32_t>& ops = list_.ops();
    const std::vector<double>& nums = list_.nums();
    size_t i = 0, j = 0;
    DrawOpAt at;
    while (cairo_status(cr_) == CAIRO_STATUS_SUCCESS && drawOpAt(ops, i, at)) {
        const DrawOp o = at.op;
        const uint32_t* a = at.ints;
        const double* n = nums.data() + j;
        i += 1 + at.nInts;
        j += at.nNums;
        switch (o) {
            case DrawOp::Save:
                cairo_save(cr_);
                push(kSave);
                break;
            case DrawOp::Restore:
                if (popTo(kSave)) cairo_restore(cr_);
                break;
            case DrawOp::SetTransform: {
                cairo_matrix_t m;
                cairo_matrix_init(&m, n[0], n[1], n[2], n[3], n[4], n[5]);
                cairo_matrix_t inv = m;
                degenerate_ = cairo_matrix_invert(&inv) != CAIRO_STATUS_SUCCESS;
                if (!degenerate_) cairo_set_matrix(cr_, &m);
                break;
            }
            case DrawOp::BeginPath:
                cairo_new_path(cr_);
                break;
            case DrawOp::MoveTo:
                if (!degenerate_) cairo_move_to(cr_, n[0], n[1]);
                break;
            case DrawOp::LineTo:
                if (!degenerate_) cairo_line_to(cr_, n[0], n[1]);
                break;
            case DrawOp::CurveTo:
                if (!degenerate_) cairo_curve_to(cr_, n[0], n[1], n[2], n[3], n[4], n[5]);
                break;
            case DrawOp::Arc:
                if (degenerate_) break;
                if (a[0])
                    cairo_arc_negative(cr_, n[0], n[1], n[2], n[3], n[4]);
                else
                    cairo_arc(cr_, n[0], n[1], n[2], n[3], n[4]);
                break;
            case DrawOp::ClosePath:
                cairo_close_path(cr_);
                break;
            case DrawOp::Rect:
                if (!degenerate_) cairo_rectangle(cr_, n[0], n[1], n[2], n[3]);
                break;
            case DrawOp::SetColor:
                cairo_set_source_rgba(cr_, n[0], n[1], n[2], n[3]);
                break;
            case DrawOp::LinearGradient:
                setGradient(cairo_pattern_create_linear(n[0], n[1], n[2], n[3]), a[0], n + 4);
                break;
            case DrawOp::RadialGradient:
                setGradient(cairo_pattern_create_radial(n[0], n[1], n[2], n[3], n[4], n[5]), a[0],
                            n + 6);
                break;
            case DrawOp::SetPattern: {
                cairo_surface_t* s = surfaceOf(a[0]);
                cairo_matrix_t m;
                cairo_matrix_init(&m, n[0], n[1], n[2], n[3], n[4], n[5]);
                if (!s || cairo_matrix_invert(&m) != CAIRO_STATUS_SUCCESS) {
                    cairo_set_source_rgba(cr_, 0, 0, 0, 0);
                    break;
                }
                cairo_pattern_t* pat = cairo_pattern_create_for_surface(s);
                // cairo's pattern matrix goes from user space to the picture's pixels.
                cairo_pattern_set_matrix(pat, &m);
                cairo_pattern_set_extend(pat, a[1] ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_REPEAT);
                cairo_pattern_set_filter(pat, a[2] ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
                cairo_set_source(cr_, pat);
                cairo_pattern_destroy(pat);
                break;
            }
            case DrawOp::LineWidth:
                cairo_set_line_width(cr_, std::abs(n[0]));
                break;
            case DrawOp::LineCap:
                cairo_set_line_cap(cr_, a[0] == 1   ? CAIRO_LINE_CAP_ROUND
                                        : a[0] == 2 ? CAIRO_LINE_CAP_SQUARE
                                                    : CAIRO_LINE_CAP_BUTT);
                break;
            case DrawOp::LineJoin:
                cairo_set_line_join(cr_, a[0] == 1   ? CAIRO_LINE_JOIN_ROUND
                                         : a[0] == 2 ? CAIRO_LINE_JOIN_BEVEL
                                                     : CAIRO_LINE_JOIN_MITER);
                break;
            case DrawOp::Dash: {
                // A pattern cairo would refuse (a negative length, or nothing but zeros) is solid.
                bool ok = a[0] > 0;
                double total = 0;
                for (uint32_t k = 0; k < a[0]; ++k) ok &= n[1 + k] >= 0, total += n[1 + k];
                if (ok && total > 0)
                    cairo_set_dash(cr_, n + 1, static_cast<int>(a[0]), n[0]);
                else
                    cairo_set_dash(cr_, nullptr, 0, 0);
                break;
            }
            case DrawOp::Fill:
                if (degenerate_)
                    a[0] ? void() : cairo_new_path(cr_);
                else if (fillRadial(a[0] != 0))
                    break;
                else if (a[0])
                    cairo_fill_preserve(cr_);
                else
                    cairo_fill(cr_);
                break;
            case DrawOp::Stroke:
                if (degenerate_)
                    a[0] ? void() : cairo_new_path(cr_);
                else if (a[0])
                    cairo_stroke_preserve(cr_);
                else
                    cairo_stroke(cr_);
                break;
            case DrawOp::Clip:
                cairo_clip(cr_);
                break;
            case DrawOp::Paint:
                cairo_paint(cr_);
                break;
            case DrawOp::Text: {
                if (degenerate_) break;
                if (cairo_font_face_t* face = gameFontFace(a[1] != 0))
                    cairo_set_font_face(cr_, face);
                cairo_set_font_size(cr_, n[2]);
                std::string_view s = list_.string(a[0]);
                text_.assign(s.data(), s.size());
                cairo_move_to(cr_, n[0], n[1]);
                cairo_show_text(cr_, text_.c_str());
                break;
            }
            case DrawOp::DrawImage: {
                cairo_surface_t* s = surfaceOf(a[0]);
                if (!s || degenerate_ || !(n[2] > 0)) break;
                cairo_save(cr_);
                cairo_set_source_surface(cr_, s, n[0], n[1]);
                if (n[2] >= 1)
                    cairo_paint(cr_);
                else
                    cairo_paint_with_alpha(cr_, n[2]);
                cairo_restore(cr_);
                break;
            }
            case DrawOp::DrawImageTinted: {
                cairo_surface_t* s = surfaceOf(a[0]);
                if (!s || degenerate_) break;
                cairo_save(cr_);
                cairo_set_source_rgba(cr_, n[2], n[3], n[4], n[5]);
                cairo_mask_surface(cr_, s, n[0], n[1]);
                cairo_restore(cr_);
                break;
            }
            case DrawOp::BeginGroup: {
                cairo_save(cr_);
                cairo_matrix_t m;
                cairo_get_matrix(cr_, &m);
                cairo_identity_matrix(cr_);
                cairo_new_path(cr_);
                cairo_rectangle(cr_, n[0], n[1], n[2], n[3]);
                cairo_clip(cr_);
                cairo_set_matrix(cr_, &m);
                cairo_push_group(cr_);
                push(kGroup);
                break;
            }
            case DrawOp::EndGroup: {
                if (!popTo(kGroup)) break;
                cairo_pattern_t* pat = cairo_pop_group(cr_);
                cairo_identity_matrix(cr_);
                deviceSpace(pat);
                cairo_set_operator(cr_, operatorFor(a[0]));
                cairo_set_source(cr_, pat);
                if (n[0] >= 1)
                    cairo_paint(cr_);
                else if (n[0] > 0)
                    cairo_paint_with_alpha(cr_, n[0]);
                cairo_pattern_destroy(pat);
                cairo_restore(cr_);
                break;
            }
            case DrawOp::EndGroupMasked: {
                if (stack_.size() < 2 || stack_.back().kind != kGroup ||
                    stack_[stack_.size() - 2].kind != kGroup)
                    break;
                degenerate_ = stack_[stack_.size() - 2].degenerate;
                stack_.resize(stack_.size() - 2);
                cairo_pattern_t* mask = cairo_pop_group(cr_);
                cairo_restore(cr_);
                cairo_pattern_t* content = cairo_pop_group(cr_);
                cairo_identity_matrix(cr_);
                deviceSpace(mask);
                deviceSpace(content);
                cairo_set_operator(cr_, operatorFor(a[0]));
                cairo_set_source(cr_, content);
                cairo_mask(cr_, mask);
                cairo_pattern_destroy(content);
                cairo_pattern_destroy(mask);
                cairo_restore(cr_);
                break;
            }
        }
    }
}

class CairoBackend : public RenderBackend {
  public:
    void replay(const DrawList& list, const PixelTarget& target) override {
        if (!target.pixels || target.width <= 0 || target.height <= 0 ||
            target.stride < target.width * 4)
            return;
        Replay r(list, target);
        r.run();
    }

    bool writePng(const PixelTarget& t, const std::string& path) override {
        if (!t.pixels || t.width <= 0 || t.height <= 0 || t.stride < t.width * 4) return false;
        cairo_surface_t* s =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(t.pixels),
                                                CAIRO_FORMAT_ARGB32, t.width, t.height, t.stride);
        bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS &&
                  cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(s);
        return ok;
    }
};

}  // namespace

RenderBackend& defaultRenderBackend() {
    static CairoBackend backend;
    return backend;
}

}  // namespace kh
