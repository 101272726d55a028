#pragma once
// The browser's drawing: the render backend of the browser build, on Canvas 2D (canvas.js).
//
// - Frames: the window's draw list (FrameRenderer::record) is replayed onto the page's canvas
//   in one call into JavaScript, which reads the list straight from WebAssembly memory.
// - Kept pictures: a list is replayed onto a canvas of the picture's own, which stays on the
//   page's side until the picture is gone (RenderBackend::picture); pictures made ahead of
//   their screen are drawn on a worker's canvas, off the page's thread, where there is one.
// - Pictures in memory (pixel buffers, pattern images): a list is replayed onto a scratch
//   canvas and its pixels read back into the picture (RenderBackend::replay).
// - Pictures a list draws are uploaded to canvases of their own once per version.
// - Text: the game's font, loaded as a FontFace before main() runs, measured with the
//   browser's measureText with kerning off, so a line is as wide as on the desktop.
//
// The page is single-threaded: every call here is made on the page's main thread.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/draw_list.h"
#include "platform/render/font_metrics.h"
#include "platform/render/render_backend.h"
#include "platform/render/renderer.h"

namespace kh {
class DisplayObject;
}

namespace kh::web {

// Replays lists into pictures in memory through a canvas, and frames onto the page's canvas.
// Kept pictures stay canvases of the page's: reading one back into memory (getImageData) takes
// far longer than drawing it, so a picture is fetched into memory only if something reads it.
class CanvasBackend final : public RenderBackend, public PictureHolder {
  public:
    void replay(const DrawList& list, const PixelTarget& target) override;
    // The page writes no files: always false.
    bool writePng(const PixelTarget& pixels, const std::string& path) override;
    std::shared_ptr<Image> picture(const DrawList& list, int width, int height) override;
    // On a worker of the page's, where the browser has one.
    std::shared_ptr<Image> pictureAside(const DrawList& list, int width, int height) override;
    void drawOnPicture(Image& img, const DrawList& list) override;
    void fetch(const Image& img, uint32_t* into) override;
    void release(uint32_t id) override;
    State state(const Image& img) override;
};

// The game font's measures as the browser lays the font out (the font as loaded by the page;
// a fallback font's if it could not be loaded).
class CanvasFontMetrics final : public FontMetrics {
  public:
    double advance(std::string_view utf8, double size, bool bold) const override;
    double ascent(double size, bool bold) const override;
    double descent(double size, bool bold) const override;

  private:
    // The ascent (`which` 1) or descent (2) per unit of size, kept by weight in `kept`.
    double lineMeasure(double (&kept)[2], int which, double size, bool bold) const;

    // Per unit of font size, by weight; filled once the font has loaded.
    mutable std::unordered_map<std::string, double> advances_[2];
    mutable double ascent_[2] = {-1, -1}, descent_[2] = {-1, -1};
};

enum class FontState { Loading, Ready, Failed };
// Whether the game's font has loaded. main() runs only once it has (or failed to).
FontState canvasFontState();

// The backend and the font metrics above: the browser build's own (defaultRenderBackend() and
// defaultFontMetrics() give them), so the game draws and lays text out with them from boot on.
RenderBackend& canvasBackend();
const FontMetrics& canvasFontMetrics();

// Replays a list onto the page's canvas attached with attachPageCanvas (its pixels are the
// list's target pixels), over what the canvas shows unless `clearFirst`. False if no canvas is
// attached.
bool drawOnPageCanvas(const DrawList& list, bool clearFirst);
// The canvas frames go onto (a CSS selector); `opaque`: every frame covers it with opaque
// colours, so it is made without alpha of its own (which the browser draws faster). False, with
// a message on the console, if the page has none. Call it before anything else asks the canvas
// for a context.
bool attachPageCanvas(const std::string& selector, bool opaque);

// The window's frames on the page's canvas: the frame's list is recorded when something visible
// changed (or the canvas was resized) and replayed onto the canvas.
class CanvasFrames {
  public:
    // Attaches the canvas of `selector`; frames have these bars and stage colours.
    explicit CanvasFrames(const std::string& selector = "#keyhole",
                          const PictureColors& colors = {});

    // Draws the frame of `root` for a canvas of width x height device pixels if it changed
    // since the last one drawn or `resized` (the canvas was cleared). True if it drew.
    bool draw(const DisplayObject& root, int width, int height, bool resized);
    FrameRenderer& renderer() { return renderer_; }

    struct Timing {
        double recordMs = 0, replayMs = 0;  // of the last frame drawn
        uint64_t frames = 0;
    };
    const Timing& timing() const { return timing_; }

  private:
    FrameRenderer renderer_;
    Timing timing_;
    bool attached_ = false;
    bool opaque_ = true;
};

}  // namespace kh::web
