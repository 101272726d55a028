#pragma once
// What draws pixels: a backend replays draw lists onto pictures in memory. The renderer, the
// kept pictures (raster_cache.h), pixel buffers and pattern images use it and never a drawing
// library themselves. The desktop and headless builds use cairo (cairo_backend.cpp); a browser
// build supplies its own and replays the window's frame list on its canvas.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/draw_list.h"
#include "platform/render/image.h"

namespace kh {

// Pixels to draw on: premultiplied ARGB words (image.h), `stride` bytes a row.
struct PixelTarget {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0;
    int stride = 0;
    static PixelTarget of(Image& img) {
        return {img.pixels(), img.width(), img.height(), img.stride()};
    }
};

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;
    // Replays `list` over what the target holds. Safe to call from several threads at once,
    // each with its own target (the raster cache's worker draws while the game thread does).
    virtual void replay(const DrawList& list, const PixelTarget& target) = 0;
    // Writes the pixels as a PNG file; false if it could not be written.
    virtual bool writePng(const PixelTarget& pixels, const std::string& path) = 0;
    // A picture of `width` x `height` pixels with `list` drawn on it from clear, for the kept
    // pictures: by default an image in memory; a backend that keeps pictures itself returns
    // one it holds (PictureHolder, image.h), whose pixels are fetched only if something reads
    // them. Safe to call from several threads at once, as replay is.
    virtual std::shared_ptr<Image> picture(const DrawList& list, int width, int height);
    // The same picture made aside (on another thread of the backend's own), for a picture made
    // ahead of its screen: returned at once, done later (Image::state). Null if this backend
    // cannot make this one so (the caller makes it itself).
    virtual std::shared_ptr<Image> pictureAside(const DrawList&, int, int) { return nullptr; }
    // Draws `list` over a picture that picture() made, before anything has shown it (a large
    // picture made a band of rows at a time).
    virtual void drawOnPicture(Image& img, const DrawList& list);
};

// The backend in use: the one set by setRenderBackend, else the build's own.
RenderBackend& renderBackend();
// Installs another backend (null: the build's own again). Not owned.
void setRenderBackend(RenderBackend* backend);
// Defined by the backend built in (cairo_backend.cpp on the desktop and headless).
RenderBackend& defaultRenderBackend();

// Clears the image and draws the list into it.
void rasterize(const DrawList& list, Image& into);

}  // namespace kh
