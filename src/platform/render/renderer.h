#pragma once
// Draws the display tree: one object with a painter (pixel buffers, the art gallery), or the
// whole screen into a target of any pixel size (the window, screenshots).
//
// What the renderer honours, for every object: position, rotation and scale about its
// registration point (its origin); visibility; alpha, applied to the object and its children as
// one group so overlapping children do not show through each other; the colour transform,
// concatenated down the tree (the flat tint paints every pixel one colour and keeps its alpha,
// on vector art, text and pixel buffers alike); the overlay blend mode against what lies
// beneath; and the mask, whose drawn alpha (for a BitmapView, its pixel buffer's alpha) limits
// what the masked object shows. An object that serves as a mask is never drawn on its own; its
// own visibility, alpha and colour do not change the mask.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/render/draw_list.h"
#include "platform/render/image.h"

namespace kh {

class DisplayObject;
class Painter;

// Draws `obj` and its visible children in the painter's current space, applying the object's
// own placement (position, rotation, scale), alpha, colour transform, blend mode and mask.
void renderObject(Painter& p, const DisplayObject& obj);
// The object's own drawing and its children, in the object's own coordinates (its placement,
// alpha, blend mode and mask are not applied; its children's are).
void renderContent(Painter& p, const DisplayObject& obj);

// Drops the pictures the renderer keeps of still art (see raster_cache.h); the next frames draw
// every clip from its vector art again.
void clearRenderCaches();

// Where the 800x480 logical picture lies in a target of width x height pixels: scaled by one
// factor to the largest size that fits, centred, with bars on the other two sides.
struct Viewport {
    int width = 0, height = 0;  // the target, in pixels
    double scale = 1;           // pixels per logical unit
    double offsetX = 0, offsetY = 0;

    static Viewport fit(int width, int height);
    Rect picture() const;                // the picture's rectangle, in pixels
    Matrix matrix() const;               // logical units to pixels
    Point toLogical(Point pixel) const;  // pixels to logical units (may lie outside the picture)
    Point toPixels(Point logical) const;
    bool insidePicture(Point pixel) const;
};

// The colours around and under the game's own drawing.
struct PictureColors {
    Color stage{1, 1, 1, 1};  // under the tree, inside the picture
    Color bars{0, 0, 0, 1};   // outside the picture
};

// Records a whole frame for a target of vp.width x vp.height pixels into `out`: the bars, the
// stage colour, and the tree of `root` at the viewport's scale, clipped to the picture. The
// target's old pixels do not show through where the colours are opaque (they are, unless set
// otherwise). With `keepPictures` (the window's frames), still clips come from pictures kept
// between frames (raster_cache.h) and what an opaque full-screen picture covers is not drawn;
// the pixels then differ from a fresh drawing by rounding only. Without it (screenshots, pixel
// buffers) every frame is drawn afresh, so the same tree always gives the same pixels. True if a
// clip whose art covers the screen on its frame (an exit animation) hid everything beneath it.
bool recordPicture(DrawList& out, const DisplayObject& root, const Viewport& vp,
                   const PictureColors& colors = {}, bool keepPictures = false);

// Writes pixels laid out as FrameRenderer draws them as a PNG file.
bool writePixelsPng(const uint32_t* pixels, int width, int height, int stride,
                    const std::string& path);

// The window's frames. It keeps one picture of the target's size and draws it again only when
// something visible changed since (displayVersion()), the size changed or invalidate() was
// called: a screen at rest costs one comparison a frame.
class FrameRenderer {
  public:
    FrameRenderer();
    ~FrameRenderer();
    FrameRenderer(const FrameRenderer&) = delete;
    FrameRenderer& operator=(const FrameRenderer&) = delete;

    // Would a frame of width x height pixels be drawn (something changed since the last one,
    // the size is new, or invalidate() was called)?
    bool needsFrame(int width, int height) const;
    // Brings the picture, kept here, up to date for a target of width x height pixels. True if
    // it drew.
    bool render(const DisplayObject& root, int width, int height);
    // Draws a whole frame into memory the caller owns (a locked streaming texture): premultiplied
    // ARGB in native-endian 32-bit words, `stride` bytes a row, every pixel written. Call it when
    // needsFrame() says so; pixels()/pixel()/writePng() then have no picture of their own, and
    // frameList() is empty (the frame's list lets go of its pictures once they are drawn).
    bool renderInto(const DisplayObject& root, uint32_t* pixels, int width, int height, int stride);
    // Records the frame of width x height pixels (what render() and renderInto() then replay
    // with the render backend; a browser replays it on its canvas itself). True if a cover
    // hid everything beneath (see recordPicture).
    bool record(const DisplayObject& root, int width, int height);
    // The list of the frame recorded last.
    const DrawList& frameList() const { return list_; }
    // The next render() draws even if nothing in the tree changed (an overlay did).
    void invalidate() { valid_ = false; }

    // Drawn over the tree on every frame, in target pixels (the desktop's finger dots and the
    // tilt indicator).
    void setOverlay(std::function<void(Painter&, const Viewport&)> fn) { overlay_ = std::move(fn); }
    void setColors(const PictureColors& c) { colors_ = c, valid_ = false; }

    const Viewport& viewport() const { return viewport_; }
    int width() const { return viewport_.width; }
    int height() const { return viewport_.height; }
    // The last picture: premultiplied ARGB in native-endian 32-bit words, `stride` bytes a row
    // (the layout of an ARGB8888 texture). Null before the first render.
    const uint32_t* pixels() const;
    int stride() const;
    // Straight ARGB of one pixel of the last picture (0 outside it).
    uint32_t pixel(int x, int y) const;
    uint64_t framesDrawn() const { return framesDrawn_; }
    bool writePng(const std::string& path) const;

  private:
    void drawOn(uint32_t* pixels, int stride, const DisplayObject& root, int width, int height);

    std::unique_ptr<Image> picture_;
    DrawList list_;
    Viewport viewport_;
    PictureColors colors_;
    std::function<void(Painter&, const Viewport&)> overlay_;
    uint64_t drawnVersion_ = 0;
    uint64_t framesDrawn_ = 0;
    bool valid_ = false;
};

}  // namespace kh
