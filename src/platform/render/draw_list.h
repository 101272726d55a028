#pragma once
// A draw list: what the painter records, in a flat form that any drawing backend replays
// without calling back into C++ (the desktop's cairo backend; a browser's Canvas 2D, walking
// the same arrays from WebAssembly memory). An art class records one per frame (its drawing
// depends on the frame alone); the renderer records one per window frame, with the art's lists
// copied in at their place and colour, and kept pictures drawn as images.
//
// ---------------------------------------------------------------------------------- layout
// Four arrays:
//   ops    uint32 words: each op is its code (DrawOp) followed by the integer arguments listed
//          below for it (a fixed number per code).
//   nums   float64 values: each op takes the numbers listed below for it, in order, from where
//          the previous op's numbers ended. Counts that vary (gradient stops, dashes) are given
//          by an integer argument of the op.
//   text   UTF-8 bytes of every string; string i is text[stringStarts[i], stringStarts[i + 1]).
//   images the pictures the list draws: each entry (DrawListImage) gives an image's id, size,
//          version and pixels; ops name an image by its id.
// A reader walks ops from the start, keeping one index into ops and one into nums.
//
// ---------------------------------------------------------------------------------- state
// As in Canvas 2D (and cairo): a current transform, clip, path, source (the paint used by Fill,
// Stroke, Paint and Text), line width, cap, join and dash. Save pushes all of them but the
// path; Restore pops them. A list starts with the identity transform, no clip, an empty path,
// opaque black, line width 2, butt caps, miter joins (miter limit 10) and no dash.
// - Coordinates of path ops are in the current transform's user space when the op comes (the
//   path itself is kept in target space: changing the transform later does not move it).
// - Sources are given in the user space of the transform current at the Fill, Stroke, Paint or
//   Text that uses them; the painter sees to it that this is the transform they were set in.
// - Line width and dashes are in the user space of the transform current at the Stroke.
// - Fill and clip use the non-zero winding rule.
// - Colours are straight (not premultiplied) RGBA, each 0..1, with the colour transform of the
//   object already applied. A picture whose colours need a colour transform is given as a
//   transformed copy (another image id); a flat tint is DrawImageTinted.
// - Angles are in radians; positive turns from +x towards +y (clockwise on the screen).
//
// ---------------------------------------------------------------------------------- ops
//  code  op                ints                      nums
//   1    Save              -                         -
//   2    Restore           -                         -
//   3    SetTransform      -                         a b c d tx ty
//        Absolute: user (x, y) lands on target (a*x + c*y + tx, b*x + d*y + ty). In a frame's
//        list the target is the picture's pixels; in an art class's list, the art's own units.
//        (Canvas: setTransform(a, b, c, d, tx, ty).)
//   4    BeginPath         -                         -
//   5    MoveTo            -                         x y
//   6    LineTo            -                         x y
//   7    CurveTo           -                         c1x c1y c2x c2y x y   (bezierCurveTo)
//   8    Arc               anticlockwise (0/1)       cx cy r start end
//        With a current point, a line to the arc's start comes first (as Canvas and cairo do).
//        end - start lies in [0, 2pi] when clockwise, in [-2pi, 0] when anticlockwise.
//   9    ClosePath         -                         -
//  10    Rect              -                         x y w h   (a closed subpath; the current
//                                                              point is then (x, y))
//  11    SetColor          -                         r g b a
//  12    LinearGradient    stop count n              x0 y0 x1 y1, then n times: offset r g b a
//  13    RadialGradient    stop count n              cx0 cy0 r0 cx1 cy1 r1, then n stops
//        Gradients pad beyond their ends (the first and last colours go on), as in Canvas.
//  14    SetPattern        image id, extend, smooth  a b c d tx ty
//        The image as the source: its pixel (u, v) lies at user (a*u + c*v + tx, b*u + d*v +
//        ty). extend 0: it repeats over the plane; 1: its edge pixels go on outwards (pad).
//        smooth 1: sampled between pixels (bilinear); 0: the nearest pixel.
//  15    LineWidth         -                         width
//  16    LineCap           0 butt, 1 round, 2 square -
//  17    LineJoin          0 miter, 1 round, 2 bevel -
//  18    Dash              count n (0: solid)        offset, then n lengths
//  19    Fill              keep path (0/1)           -      with 0 the path is emptied after
//  20    Stroke            keep path (0/1)           -
//  21    Clip              -                         -      intersects the clip with the path,
//                                                           then empties the path
//  22    Paint             -                         -      the source over the whole clip
//  23    Text              string id, bold (0/1)     x y size advance ascent descent
//        The string in the game's one font at `size` user units, its baseline starting at
//        (x, y), filled with the source. advance, ascent and descent are the desktop font's
//        measures (what hit tests and bounds use: the line box from x to x + advance, from
//        y - ascent to y + descent).
//  24    DrawImage         image id                  x y alpha
//        The image with its top left at user (x, y), one pixel a unit, times alpha (0..1).
//  25    DrawImageTinted   image id                  x y r g b a
//        The colour (r, g, b, a) painted through the image's alpha (its colours unused).
//  26    BeginGroup        -                         x y w h
//        Drawing goes to a new transparent layer until the matching EndGroup(Masked). The
//        rectangle, in whole target pixels with the identity transform, is all of the layer
//        that can show (an offscreen canvas of that size suffices). State carries in, as Save;
//        the path is emptied.
//  27    EndGroup          blend                     alpha
//        Pops the layer and draws it, times alpha, onto the one beneath through the current
//        clip: blend 0 normal (source-over), 1 overlay, 2 erase (destination-out: takes the
//        layer's alpha out of what lies beneath). Then the state is put back as Restore does.
//  28    EndGroupMasked    blend                     -
//        Pops two layers, each begun by BeginGroup: the top one is the mask, the one beneath it
//        the content. The content is drawn onto the layer beneath both, through the mask's
//        alpha, with the blend (as EndGroup). The state is put back as after both Restores.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/render/image.h"

namespace kh {

inline constexpr uint32_t kDrawListFormat = 1;

enum class DrawOp : uint32_t {
    Save = 1,
    Restore = 2,
    SetTransform = 3,
    BeginPath = 4,
    MoveTo = 5,
    LineTo = 6,
    CurveTo = 7,
    Arc = 8,
    ClosePath = 9,
    Rect = 10,
    SetColor = 11,
    LinearGradient = 12,
    RadialGradient = 13,
    SetPattern = 14,
    LineWidth = 15,
    LineCap = 16,
    LineJoin = 17,
    Dash = 18,
    Fill = 19,
    Stroke = 20,
    Clip = 21,
    Paint = 22,
    Text = 23,
    DrawImage = 24,
    DrawImageTinted = 25,
    BeginGroup = 26,
    EndGroup = 27,
    EndGroupMasked = 28,
};
inline constexpr uint32_t kDrawOpLast = 28;

// How a group's layer goes onto what lies beneath (EndGroup, EndGroupMasked).
enum class GroupBlend : uint32_t { Normal = 0, Overlay = 1, Erase = 2 };

// The integer arguments each op takes (indexed by code; 0 unused), and its numbers, not
// counting the per-stop or per-dash numbers of ops 12, 13 and 18.
inline constexpr uint8_t kDrawOpInts[kDrawOpLast + 1] = {
    0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 1, 3, 0, 1, 1, 1, 1, 1, 0, 0, 2, 1, 1, 0, 1, 1};
inline constexpr uint8_t kDrawOpNums[kDrawOpLast + 1] = {
    0, 0, 0, 6, 0, 2, 2, 6, 5, 0, 4, 4, 4, 6, 6, 1, 0, 0, 1, 0, 0, 0, 0, 6, 3, 6, 4, 1, 0};
inline constexpr int kNumsPerStop = 5;

// One op of a list, as every reader walks it (appending, the replays, hit tests and bounds): its
// code, its integer arguments and how many numbers it takes, stops and dashes counted.
struct DrawOpAt {
    DrawOp op;
    const uint32_t* ints;
    size_t nInts, nNums;
};

// The op at ops[i]; false at the end, or at a word that is no op this code writes (a reader
// stops there). The next op is at i + 1 + nInts, its numbers nNums further on.
inline bool drawOpAt(const std::vector<uint32_t>& ops, size_t i, DrawOpAt& out) {
    if (i >= ops.size()) return false;
    uint32_t code = ops[i];
    if (code == 0 || code > kDrawOpLast) return false;
    out.op = static_cast<DrawOp>(code);
    out.ints = ops.data() + i + 1;
    out.nInts = kDrawOpInts[code];
    out.nNums = kDrawOpNums[code];
    if (out.op == DrawOp::LinearGradient || out.op == DrawOp::RadialGradient)
        out.nNums += static_cast<size_t>(out.ints[0]) * kNumsPerStop;
    else if (out.op == DrawOp::Dash)
        out.nNums += out.ints[0];
    return true;
}

// One entry of a list's image table. On WebAssembly (32-bit pointers) it is five 32-bit words.
struct DrawListImage {
    uint32_t id;
    uint32_t width, height;  // pixels; rows are width * 4 bytes
    uint32_t version;        // low 32 bits of Image::version()
    // Premultiplied ARGB words (image.h); null for a picture the backend holds itself.
    const uint32_t* pixels;
};

// The whole list as plain pointers and counts, for a reader outside C++.
struct DrawListView {
    uint32_t format;  // kDrawListFormat
    const uint32_t* ops;
    uint32_t opWords;
    const double* nums;
    uint32_t numCount;
    const char* text;
    uint32_t textBytes;
    const uint32_t* stringStarts;  // stringCount + 1 entries
    uint32_t stringCount;
    const DrawListImage* images;
    uint32_t imageCount;
};

class DrawList {
  public:
    DrawList() = default;
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;
    DrawList(DrawList&&) = default;
    DrawList& operator=(DrawList&&) = default;

    const std::vector<uint32_t>& ops() const { return ops_; }
    const std::vector<double>& nums() const { return nums_; }
    size_t stringCount() const { return stringStarts_.size() - 1; }
    std::string_view string(uint32_t i) const {
        return std::string_view(text_).substr(stringStarts_[i],
                                              stringStarts_[i + 1] - stringStarts_[i]);
    }
    // The image of that id among those the list draws; null if it draws none such.
    const Image* image(uint32_t id) const;
    std::shared_ptr<const Image> imagePtr(uint32_t id) const;
    const std::vector<std::shared_ptr<const Image>>& images() const { return images_; }
    bool empty() const { return ops_.empty(); }
    // About how much memory it holds, with the pictures it keeps alive.
    size_t bytes() const;
    // Empties the list, keeping its memory for the next recording.
    void clear();
    // Gives back the memory it does not use (a list kept for long).
    void shrink();
    // Pointers into this list, valid until it changes.
    DrawListView view() const;

    // --- Writing (the painter's side) ---
    void op(DrawOp o) { ops_.push_back(static_cast<uint32_t>(o)); }
    void arg(uint32_t v) { ops_.push_back(v); }
    void num(double v) { nums_.push_back(v); }
    void nums(std::initializer_list<double> v) { nums_.insert(nums_.end(), v); }
    uint32_t addString(std::string_view s);
    // Keeps the image alive with the list and returns its id.
    uint32_t addImage(std::shared_ptr<const Image> img);

    // Appends `src` as it shows with `base` from its space to this list's current target space
    // and the colour transform and extra alpha applied to every colour (pictures get
    // transformed copies). Wrapped in Save and Restore; `src` must be balanced.
    void append(const DrawList& src, const Matrix& base, const ColorTransform& ct, double alpha);
    // Appends `src` (balanced, its coordinates those of this list's target) without the paths,
    // text and pictures it draws that cannot reach `area` (in target pixels): drawn through a
    // clip to `area`, the result is the same pixels for less work (a large picture made a band
    // of rows at a time). Every op that sets state is kept.
    void appendWithin(const DrawList& src, const Rect& area);

  private:
    std::vector<uint32_t> ops_;
    std::vector<double> nums_;
    std::string text_;
    std::vector<uint32_t> stringStarts_{0};
    std::vector<std::shared_ptr<const Image>> images_;
    mutable std::vector<DrawListImage> imageTable_;
};

// A copy of an image's pixels with a colour transform applied to each (straight colours, in
// 0..255 units: out = in * multiplier + offset, clamped), kept with the source image until its
// pixels or the transform change, so a tinted picture at rest is converted once. Safe to call
// from the raster cache's worker.
std::shared_ptr<const Image> transformedImage(const std::shared_ptr<const Image>& src,
                                              const ColorTransform& ct);

}  // namespace kh
