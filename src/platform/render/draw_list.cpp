/*
 * Records drawing ops, their numbers, strings and pictures in flat arrays, and copies one list
 * into another. append rewrites transforms and colours on the way; appendWithin leaves out shapes,
 * text and pictures that cannot reach a rectangle. Both walk the source with one index into its
 * ops and one into its numbers, and enter strings and pictures again in the destination's tables.
 * Recoloured pictures come from transformedImage, whose process-wide cache has its own mutex; the
 * lists themselves take no lock.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <unordered_map>

namespace kh {

void DrawList::clear() {
    ops_.clear();
    nums_.clear();
    text_.clear();
    // There is one start more than there are strings, so an empty list still needs its 0: after
    // "ab" and "cde" they are 0, 2, 5.
    stringStarts_.assign(1, 0);
    images_.clear();
    imageTable_.clear();
}

// Shrinking may move the arrays, so pointers from an earlier view() must not be used after it.
void DrawList::shrink() {
    ops_.shrink_to_fit();
    nums_.shrink_to_fit();
    text_.shrink_to_fit();
    stringStarts_.shrink_to_fit();
    images_.shrink_to_fit();
}

size_t DrawList::bytes() const {
    size_t n = ops_.capacity() * 4 + nums_.capacity() * 8 + text_.capacity() +
               stringStarts_.capacity() * 4;
    for (auto& img : images_) n += img->bytes();
    return n;
}

uint32_t DrawList::addString(std::string_view s) {
    text_.append(s);
    stringStarts_.push_back(static_cast<uint32_t>(text_.size()));
    // The size counts the leading 0 and the new end: 2 for the first string, giving id 0. Equal
    // strings are not merged.
    return static_cast<uint32_t>(stringStarts_.size() - 2);
}

uint32_t DrawList::addImage(std::shared_ptr<const Image> img) {
    uint32_t id = img->id();
    // A list draws few pictures, often the same one many times: the last few are looked at.
    size_t from = images_.size() > 8 ? images_.size() - 8 : 0;
    for (size_t i = images_.size(); i-- > from;)
        if (images_[i]->id() == id) return id;
    // With 8 pictures or fewer the loop saw them all; past that, the older ones need the full
    // search.
    if (images_.size() > 8 && image(id)) return id;
    images_.push_back(std::move(img));
    return id;
}

const Image* DrawList::image(uint32_t id) const {
    return imagePtr(id).get();
}

std::shared_ptr<const Image> DrawList::imagePtr(uint32_t id) const {
    for (auto& img : images_)
        if (img->id() == id) return img;
    return nullptr;
}

// Const, yet it refills imageTable_: a new call overwrites the entries an earlier view points at,
// and two threads must not call it on one list at once.
DrawListView DrawList::view() const {
    imageTable_.clear();
    for (auto& img : images_)
        imageTable_.push_back({img->id(), static_cast<uint32_t>(img->width()),
                               static_cast<uint32_t>(img->height()),
                               static_cast<uint32_t>(img->version()), img->pixelsInMemory()});
    DrawListView v;
    v.format = kDrawListFormat;
    v.ops = ops_.data();
    v.opWords = static_cast<uint32_t>(ops_.size());
    v.nums = nums_.data();
    v.numCount = static_cast<uint32_t>(nums_.size());
    v.text = text_.data();
    v.textBytes = static_cast<uint32_t>(text_.size());
    v.stringStarts = stringStarts_.data();
    v.stringCount = static_cast<uint32_t>(stringStarts_.size() - 1);
    v.images = imageTable_.data();
    v.imageCount = static_cast<uint32_t>(imageTable_.size());
    return v;
}

// ---------------------------------------------------------------------------- colour copies

namespace {

// Pixels are premultiplied but the transform takes straight colours, so alpha is divided out and
// multiplied back in. 0x80400000 has alpha 128 and red 64, so straight red is 0.5; if left
// unchanged it returns to 0.5 * 128 = 64.
std::shared_ptr<Image> convert(const Image& src, const ColorTransform& ct) {
    auto dst = std::make_shared<Image>(src.width(), src.height());
    const uint32_t* in = src.pixels();
    uint32_t* out = dst->pixels();
    size_t n = static_cast<size_t>(src.width()) * src.height();
    for (size_t i = 0; i < n; ++i) {
        uint32_t p = in[i];
        double a = (p >> 24) / 255.0;
        Color c{0, 0, 0, a};
        // A fully transparent pixel has no colour to recover and would divide by zero; it stays
        // black, which an alpha offset can still make visible.
        if (a > 0) {
            c.r = ((p >> 16) & 0xff) / 255.0 / a;
            c.g = ((p >> 8) & 0xff) / 255.0 / a;
            c.b = (p & 0xff) / 255.0 / a;
        }
        Color t = ct.apply(c);
        // Both factors must lie in 0..1, or a channel would spill into its neighbour's bits. ch(1)
        // is the alpha itself.
        auto ch = [&](double v) { return static_cast<uint32_t>(std::lround(v * t.a * 255)); };
        out[i] = ch(1) << 24 | ch(t.r) << 16 | ch(t.g) << 8 | ch(t.b);
    }
    return dst;
}

// The source is held weakly, so the cache does not keep it alive; the copy is held strongly and
// lasts at least as long as its slot.
struct CopySlot {
    std::weak_ptr<const Image> src;
    ColorTransform ct;
    uint64_t version = 0;
    std::shared_ptr<const Image> copy;
    uint64_t used = 0;
};

struct CopyCache {
    std::mutex mutex;
    std::unordered_map<uint32_t, std::vector<CopySlot>> slots;
    uint64_t clock = 0;
    size_t sweepAt = 64;
};

CopyCache& copies() {
    static CopyCache c;
    return c;
}

}  // namespace

// Looks up, converts, then stores, with the lock held for the first and last steps only. src must
// not be null unless ct is the identity. Two threads may convert the same picture; the copy stored
// last stays.
std::shared_ptr<const Image> transformedImage(const std::shared_ptr<const Image>& src,
                                              const ColorTransform& ct) {
    if (ct.isIdentity()) return src;
    CopyCache& c = copies();
    {
        std::lock_guard<std::mutex> lock(c.mutex);
        auto& list = c.slots[src->id()];
        // The id alone is not a hit: the transform, the pixel version and the Image object itself
        // must match too.
        for (auto& s : list)
            if (s.ct == ct && s.version == src->version() && s.src.lock() == src) {
                s.used = ++c.clock;
                return s.copy;
            }
    }
    // Converted outside the lock: the worker and the game thread may both be converting.
    std::shared_ptr<const Image> copy = convert(*src, ct);
    std::lock_guard<std::mutex> lock(c.mutex);
    auto& list = c.slots[src->id()];
    // One source keeps a few transforms (a tinted piece and its pressed look, say).
    std::erase_if(list, [&](const CopySlot& s) {
        // Removing a slot with the same transform prevents a duplicate when another thread stored
        // one during the conversion.
        return s.src.expired() || (s.ct == ct) || s.version != src->version();
    });
    if (list.size() >= 4)
        list.erase(std::min_element(list.begin(), list.end(),
                                    [](auto& a, auto& b) { return a.used < b.used; }));
    list.push_back({src, ct, src->version(), copy, ++c.clock});
    // The clean-up above touches one id only, so pictures nobody asks for again are found by this
    // sweep of the whole map.
    if (c.slots.size() >= c.sweepAt) {
        // Copies of pictures that are gone go with them.
        for (auto it = c.slots.begin(); it != c.slots.end();) {
            std::erase_if(it->second, [](const CopySlot& s) { return s.src.expired(); });
            it = it->second.empty() ? c.slots.erase(it) : std::next(it);
        }
        // Doubling spaces the sweeps out: 50 sources left set the next at 100, 20 left set it at
        // 64.
        c.sweepAt = std::max<size_t>(64, c.slots.size() * 2);
    }
    return copy;
}

// ---------------------------------------------------------------------------- appending

namespace {

Color transformed(const ColorTransform& ct, double alpha, const double* rgba) {
    Color t = ct.apply({rgba[0], rgba[1], rgba[2], rgba[3]});
    t.a *= alpha;
    return t;
}

}  // namespace

// src must not be this list: the loop holds pointers into src's arrays, and writing to them could
// move them.
void DrawList::append(const DrawList& src, const Matrix& base, const ColorTransform& ct,
                      double alpha) {
    const bool plainColour = ct.isIdentity() && alpha == 1;
    op(DrawOp::Save);
    op(DrawOp::SetTransform);
    nums({base.a, base.b, base.c, base.d, base.tx, base.ty});
    const std::vector<uint32_t>& so = src.ops_;
    const std::vector<double>& sn = src.nums_;
    // The transform for a picture's colours: the alpha scales what the transform gives.
    ColorTransform imageCt = ct;
    // In 0..255 units, multiplier 0.5 and offset 51 under alpha 0.5 become 0.25 and 25.5: an
    // opaque 255 gives 89.25 either way.
    imageCt.alphaMultiplier *= alpha;
    imageCt.alphaOffset *= alpha;
    size_t i = 0, j = 0;
    DrawOpAt at;
    while (drawOpAt(so, i, at)) {
        const DrawOp o = at.op;
        const uint32_t* ints = at.ints;
        const size_t nInts = at.nInts, nNums = at.nNums;
        const double* n = sn.data() + j;
        switch (o) {
            case DrawOp::SetTransform: {
                // SetTransform is absolute, so each one must take in base again or it would undo
                // the one written at the start.
                Matrix m = base * Matrix{n[0], n[1], n[2], n[3], n[4], n[5]};
                op(o);
                nums({m.a, m.b, m.c, m.d, m.tx, m.ty});
                break;
            }
            case DrawOp::SetColor: {
                op(o);
                if (plainColour) {
                    nums_.insert(nums_.end(), n, n + 4);
                } else {
                    Color t = transformed(ct, alpha, n);
                    nums({t.r, t.g, t.b, t.a});
                }
                break;
            }
            case DrawOp::LinearGradient:
            case DrawOp::RadialGradient: {
                op(o);
                arg(ints[0]);
                // Stops follow the geometry, 4 numbers for linear and 6 for radial: a radial
                // gradient's second stop begins at n + 11, its colour at n + 12.
                size_t geo = kDrawOpNums[static_cast<uint32_t>(o)];
                nums_.insert(nums_.end(), n, n + geo);
                for (uint32_t s = 0; s < ints[0]; ++s) {
                    const double* st = n + geo + s * kNumsPerStop;
                    if (plainColour) {
                        nums_.insert(nums_.end(), st, st + kNumsPerStop);
                    } else {
                        Color t = transformed(ct, alpha, st + 1);
                        nums({st[0], t.r, t.g, t.b, t.a});
                    }
                }
                break;
            }
            case DrawOp::SetPattern: {
                std::shared_ptr<const Image> shown = src.imagePtr(ints[0]);
                if (!shown) break;
                // SetPattern carries no alpha number, so the extra alpha has to go into the copy's
                // pixels, and a different alpha needs a different copy.
                if (!imageCt.isIdentity()) shown = transformedImage(shown, imageCt);
                op(o);
                arg(addImage(shown));
                arg(ints[1]);
                arg(ints[2]);
                nums_.insert(nums_.end(), n, n + nNums);
                break;
            }
            case DrawOp::DrawImage: {
                std::shared_ptr<const Image> img = src.imagePtr(ints[0]);
                double a = n[2] * alpha;
                // The test is written so that a NaN alpha drops the picture too. The break leaves
                // only the switch; both indexes still move past the op.
                if (!img || !(a > 0)) break;
                // ct is tested, not imageCt: this op has its own alpha number, so a fading picture
                // needs no new copy at each step.
                if (ct.isIdentity()) {
                    op(o);
                    arg(addImage(img));
                    nums({n[0], n[1], std::min(a, 1.0)});
                } else if (ct.isFlatTint() && ct.alphaOffset == 0 && ct.alphaMultiplier >= 0 &&
                           ct.alphaMultiplier <= 1) {
                    // One colour through the picture's alpha: no work on its pixels.
                    op(DrawOp::DrawImageTinted);
                    arg(addImage(img));
                    // Offsets are in 0..255 units and the op's colours in 0..1: a red offset of 51
                    // becomes 0.2.
                    nums({n[0], n[1], clamp01(ct.redOffset / 255.0),
                          clamp01(ct.greenOffset / 255.0), clamp01(ct.blueOffset / 255.0),
                          clamp01(ct.alphaMultiplier * a)});
                } else {
                    op(o);
                    arg(addImage(transformedImage(img, ct)));
                    nums({n[0], n[1], std::min(a, 1.0)});
                }
                break;
            }
            case DrawOp::DrawImageTinted: {
                std::shared_ptr<const Image> img = src.imagePtr(ints[0]);
                if (!img) break;
                op(o);
                arg(addImage(img));
                Color t = transformed(ct, alpha, n + 2);
                nums({n[0], n[1], t.r, t.g, t.b, t.a});
                break;
            }
            case DrawOp::Text: {
                op(o);
                arg(addString(src.string(ints[0])));
                arg(ints[1]);
                nums_.insert(nums_.end(), n, n + nNums);
                break;
            }
            case DrawOp::BeginGroup: {
                // This rectangle is in target pixels, outside the current transform, so base is
                // applied to the numbers themselves. It is then rounded outwards: x from 10.4 to
                // 20.2 becomes start 10, width 11, and no edge pixel is cut.
                Rect r = base.applyToRect({n[0], n[1], n[2], n[3]});
                double x0 = std::floor(r.x), y0 = std::floor(r.y);
                op(o);
                nums({x0, y0, std::ceil(r.right()) - x0, std::ceil(r.bottom()) - y0});
                break;
            }
            // These ops hold no colour, and their points and lengths are in user space, where the
            // rewritten transforms already bring in base.
            default:
                ops_.insert(ops_.end(), so.begin() + static_cast<long>(i),
                            so.begin() + static_cast<long>(i + 1 + nInts));
                nums_.insert(nums_.end(), n, n + nNums);
                break;
        }
        i += 1 + nInts;
        j += nNums;
    }
    op(DrawOp::Restore);
}

// ---------------------------------------------------------------------------- within an area

namespace {

bool isPathOp(DrawOp o) {
    switch (o) {
        case DrawOp::BeginPath:
        case DrawOp::MoveTo:
        case DrawOp::LineTo:
        case DrawOp::CurveTo:
        case DrawOp::Arc:
        case DrawOp::ClosePath:
        case DrawOp::Rect:
            return true;
        default:
            return false;
    }
}

// Bounds grown point by point.
struct Extent2 {
    // Starts inside out, so the first point sets all four sides and an extent without points meets
    // no ordinary area.
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    void add(Point p) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    void add(const Rect& r) {
        add(Point{r.x, r.y});
        add(Point{r.right(), r.bottom()});
    }
    bool meets(const Rect& area, double margin) const {
        return x1 + margin >= area.x && x0 - margin <= area.right() && y1 + margin >= area.y &&
               y0 - margin <= area.bottom();
    }
};

// How far a transform can stretch a length, at most.
double stretchOf(const Matrix& m) {
    // The root of the summed squares is never below the true greatest stretch: an even scale of 2
    // gives about 2.83. Erring high only keeps shapes that could have been dropped.
    return std::sqrt(m.a * m.a + m.b * m.b + m.c * m.c + m.d * m.d);
}

}  // namespace

// Path ops wait in `run` until the path's fate is known; text and pictures are judged at once. src
// must not be this list, and unlike append, no Save and Restore is written around it.
void DrawList::appendWithin(const DrawList& src, const Rect& area) {
    // Antialiasing reaches a pixel past a shape's edge: a little more is allowed.
    constexpr double kMargin = 2;
    const std::vector<uint32_t>& so = src.ops_;
    const std::vector<double>& sn = src.nums_;
    // The state the bounds need, from a list's starting values. The clip is not tracked, so shapes
    // it hides may still be copied.
    struct State {
        Matrix m;
        double lineWidth = 2;
        bool miter = true;
    };
    State st;
    std::vector<State> saved;
    // A path being built, from its first op to the Fill or Stroke that ends it: its ops (and
    // the state ops among them) wait here until it is known whether it can reach the area.
    struct Held {
        size_t i, nInts, j, nNums;
        bool path;
    };
    std::vector<Held> run;
    Extent2 runBounds;
    double runGrow = 0;  // how far strokes reach past the path, in pixels

    auto copyOp = [&](const Held& h) {
        auto o = static_cast<DrawOp>(so[h.i]);
        op(o);
        const uint32_t* ints = so.data() + h.i + 1;
        for (size_t k = 0; k < h.nInts; ++k) {
            // Pictures and strings are named by their place in the list's own tables.
            bool image = k == 0 && (o == DrawOp::SetPattern || o == DrawOp::DrawImage ||
                                    o == DrawOp::DrawImageTinted);
            bool text = k == 0 && o == DrawOp::Text;
            arg(image  ? addImage(src.imagePtr(ints[0]))
                : text ? addString(src.string(ints[0]))
                       : ints[k]);
        }
        nums_.insert(nums_.end(), sn.begin() + static_cast<long>(h.j),
                     sn.begin() + static_cast<long>(h.j + h.nNums));
    };
    // Ends the run: all of it if it may show in the area (or `keep`), else its state ops only.
    auto endRun = [&](bool keep) {
        bool shows = keep || runBounds.meets(area, kMargin + runGrow);
        // BeginPath, Rect, SetColor, Fill far from the area leaves just the SetColor, which later
        // ops may rely on.
        for (const Held& h : run)
            if (shows || !h.path) copyOp(h);
        run.clear();
        runBounds = Extent2{};
        runGrow = 0;
    };

    size_t i = 0, j = 0;
    DrawOpAt at;
    while (drawOpAt(so, i, at)) {
        const DrawOp o = at.op;
        const uint32_t* ints = at.ints;
        const size_t nInts = at.nInts, nNums = at.nNums;
        const double* n = sn.data() + j;
        Held h{i, nInts, j, nNums, false};
        i += 1 + nInts;
        j += nNums;

        // State the bounds depend on.
        switch (o) {
            case DrawOp::Save:
                saved.push_back(st);
                break;
            case DrawOp::Restore:
                if (!saved.empty()) st = saved.back(), saved.pop_back();
                break;
            case DrawOp::SetTransform:
                st.m = {n[0], n[1], n[2], n[3], n[4], n[5]};
                break;
            case DrawOp::LineWidth:
                st.lineWidth = n[0];
                break;
            case DrawOp::LineJoin:
                st.miter = ints[0] == 0;
                break;
            default:
                break;
        }

        if (isPathOp(o)) {
            h.path = true;
            switch (o) {
                case DrawOp::MoveTo:
                case DrawOp::LineTo:
                    // Mapped with the transform in force now, since a later SetTransform does not
                    // move points already in the path.
                    runBounds.add(st.m.apply({n[0], n[1]}));
                    break;
                case DrawOp::CurveTo:  // the curve lies within its control points' hull
                    for (int k = 0; k < 3; ++k) runBounds.add(st.m.apply({n[2 * k], n[2 * k + 1]}));
                    break;
                case DrawOp::Arc:
                    // The whole circle's box, whatever the angles: often larger than the arc
                    // needs, but not too small.
                    runBounds.add(st.m.applyToRect({n[0] - n[2], n[1] - n[2], 2 * n[2], 2 * n[2]}));
                    break;
                case DrawOp::Rect:
                    runBounds.add(st.m.applyToRect({n[0], n[1], n[2], n[3]}));
                    break;
                // BeginPath and ClosePath add no points. Points from before a second BeginPath
                // still count, which can only widen the bounds.
                default:
                    break;
            }
            run.push_back(h);
            continue;
        }
        if (!run.empty()) {
            if (o == DrawOp::Fill || o == DrawOp::Stroke) {
                if (o == DrawOp::Stroke) {
                    // Half the line, or as far as a miter join can reach (limit 10).
                    double reach = st.lineWidth * (st.miter ? 5 : 0.75);
                    // Width 2 reaches 10 units with miter joins, ten half-widths, and otherwise
                    // 1.5, just over the 1.41 of a square cap's corner. The largest is kept
                    // because one path may be stroked more than once.
                    runGrow = std::max(runGrow, reach * stretchOf(st.m));
                }
                h.path = true;  // drawn only if the path is
                run.push_back(h);
                // While the path is kept the run goes on, so a Fill and a Stroke of one path are
                // judged together.
                if (ints[0] == 0) endRun(false);  // the path is emptied: this one is done
                continue;
            }
            // Even a clip far outside the area must stay: without it, later drawing that it hides
            // would show.
            if (o == DrawOp::Clip) {
                run.push_back(h);
                endRun(true);  // a clip shapes everything after it
                continue;
            }
            bool drawsNow = o == DrawOp::Text || o == DrawOp::DrawImage ||
                            o == DrawOp::DrawImageTinted || o == DrawOp::Paint ||
                            o == DrawOp::BeginGroup || o == DrawOp::EndGroup ||
                            o == DrawOp::EndGroupMasked;
            if (!drawsNow) {
                run.push_back(h);  // state set while the path is built keeps its place
                continue;
            }
            endRun(true);  // drawing between a path's ops: kept as it stands
        }
        // Text and pictures that cannot reach the area are left out.
        if (o == DrawOp::Text) {
            double size = n[2], adv = n[3], asc = n[4], desc = n[5];
            // Padded for glyphs that overhang the line box, by `size` at each side and half of it
            // above and below: x 100, advance 50, size 10 spans 90 to 160.
            Rect box{n[0] - size, n[1] - asc - size * 0.5, adv + 2 * size, asc + desc + size};
            Extent2 e;
            e.add(st.m.applyToRect(box));
            if (!e.meets(area, kMargin)) continue;
        } else if (o == DrawOp::DrawImage || o == DrawOp::DrawImageTinted) {
            const Image* img = src.image(ints[0]);
            if (!img) continue;
            Extent2 e;
            e.add(st.m.applyToRect({n[0], n[1], double(img->width()), double(img->height())}));
            if (!e.meets(area, kMargin)) continue;
        }
        copyOp(h);
    }
    // A path still open here, as after a last Fill that keeps it, outlives src and may be used by
    // what is appended next.
    if (!run.empty()) endRun(true);
}

}  // namespace kh
