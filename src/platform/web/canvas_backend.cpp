/*
 * Hands recorded draw lists to the page's JavaScript as plain pointers and counts, and turns the
 * integers that come back into bools and states. A kept picture is tied to its canvas by the
 * Image's id: the id goes out when the picture is made, and later drawing, fetching, state queries
 * and release name the picture by it alone. A window frame goes from FrameRenderer::record to
 * drawOnPageCanvas, which needs the canvas attached first. Font measures are asked for per unit of
 * size and cached once the font is no longer loading.
 */
#include "platform/web/canvas_backend.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>

#include "platform/display.h"
#include "platform/render/raster_cache.h"

// canvas.js: the replay and the font, on the page's side.
extern "C" {
int kh_canvas_font_state();
int kh_canvas_attach(const char* selector, int opaque);
int kh_canvas_draw_frame(uint32_t format, const uint32_t* ops, uint32_t opWords, const double* nums,
                         uint32_t numCount, const char* text, uint32_t textBytes,
                         const uint32_t* stringStarts, uint32_t stringCount,
                         const kh::DrawListImage* images, uint32_t imageCount, int clear);
void kh_canvas_draw_pixels(uint32_t format, const uint32_t* ops, uint32_t opWords,
                           const double* nums, uint32_t numCount, const char* text,
                           uint32_t textBytes, const uint32_t* stringStarts, uint32_t stringCount,
                           const kh::DrawListImage* images, uint32_t imageCount, uint32_t* pixels,
                           int width, int height, int stride, int blank);
void kh_canvas_make_picture(uint32_t format, const uint32_t* ops, uint32_t opWords,
                            const double* nums, uint32_t numCount, const char* text,
                            uint32_t textBytes, const uint32_t* stringStarts, uint32_t stringCount,
                            const kh::DrawListImage* images, uint32_t imageCount, uint32_t id,
                            uint32_t version, int width, int height);
void kh_canvas_draw_on_picture(uint32_t format, const uint32_t* ops, uint32_t opWords,
                               const double* nums, uint32_t numCount, const char* text,
                               uint32_t textBytes, const uint32_t* stringStarts,
                               uint32_t stringCount, const kh::DrawListImage* images,
                               uint32_t imageCount, uint32_t id);
// Unlike kh_canvas_make_picture this returns a result: 0 means the picture was not taken on, and
// pictureAside then gives no image.
int kh_canvas_post_picture(uint32_t format, const uint32_t* ops, uint32_t opWords,
                           const double* nums, uint32_t numCount, const char* text,
                           uint32_t textBytes, const uint32_t* stringStarts, uint32_t stringCount,
                           const kh::DrawListImage* images, uint32_t imageCount, uint32_t id,
                           uint32_t version, int width, int height);
int kh_canvas_worker_ready();
// Answers by sign, as kh_canvas_font_state does: above zero finished, below zero failed, zero
// still under way.
int kh_canvas_picture_state(uint32_t id);
void kh_canvas_fetch_picture(uint32_t id, uint32_t* pixels, int width, int height);
void kh_canvas_release_picture(uint32_t id);
// `which` picks the measure: 0 the advance of the text, 1 the ascent, 2 the descent. The callers
// multiply the result by the font size.
double kh_canvas_measure(const char* text, uint32_t bytes, int bold, int which);
}

namespace kh::web {

// canvas.js reads an image table entry as five 32-bit words.
static_assert(sizeof(DrawListImage) == 20 && offsetof(DrawListImage, pixels) == 16,
              "canvas.js reads DrawListImage as five 32-bit words");
static_assert(kDrawListFormat == 1 && kDrawOpLast == 28,
              "canvas.js reads format 1 with ops 1 to 28: change it with the format");

namespace {

// True if no pixel is set yet; replay passes this on as `blank`. The scan ends at the first
// nonzero pixel, so only a blank target is read in full.
bool allTransparent(const PixelTarget& t) {
    for (int y = 0; y < t.height; ++y) {
        // The stride counts bytes, not pixels, so the row's start is found through a char pointer.
        const auto* row = reinterpret_cast<const uint32_t*>(
            reinterpret_cast<const char*>(t.pixels) + y * t.stride);
        // Only `width` pixels of a row count: with width 10 and stride 48, 40 bytes are looked at
        // and the 8 of padding are skipped.
        if (std::any_of(row, row + t.width, [](uint32_t p) { return p != 0; })) return false;
    }
    return true;
}

}  // namespace

void CanvasBackend::replay(const DrawList& list, const PixelTarget& target) {
    // A row must hold its pixels and start on a whole 32-bit word: for width 10, a stride of 40 or
    // 44 passes, while 36 is too short and 42 is not a multiple of 4. A refused target or an empty
    // list leaves the pixels as they were.
    if (!target.pixels || target.width <= 0 || target.height <= 0 ||
        target.stride < target.width * 4 || target.stride % 4 != 0 || list.empty())
        return;
    DrawListView v = list.view();
    kh_canvas_draw_pixels(v.format, v.ops, v.opWords, v.nums, v.numCount, v.text, v.textBytes,
                          v.stringStarts, v.stringCount, v.images, v.imageCount, target.pixels,
                          target.width, target.height, target.stride, allTransparent(target));
}

bool CanvasBackend::writePng(const PixelTarget&, const std::string&) {
    return false;
}

// Returns null if no worker is ready or the post is turned down, so a caller must be ready to do
// without the picture. An image that is returned may still be in the making: state() tells when it
// is done or lost.
std::shared_ptr<Image> CanvasBackend::pictureAside(const DrawList& list, int width, int height) {
    if (!kh_canvas_worker_ready()) return nullptr;
    // The image comes before the post because its id and version go along with the list; the
    // backend passes itself as the holder that later fetches or releases the picture.
    auto img = std::make_shared<Image>(width, height, *this);
    DrawListView v = list.view();
    if (!kh_canvas_post_picture(v.format, v.ops, v.opWords, v.nums, v.numCount, v.text, v.textBytes,
                                v.stringStarts, v.stringCount, v.images, v.imageCount, img->id(),
                                static_cast<uint32_t>(img->version()), img->width(), img->height()))
        return nullptr;
    return img;
}

std::shared_ptr<Image> CanvasBackend::picture(const DrawList& list, int width, int height) {
    auto img = std::make_shared<Image>(width, height, *this);
    DrawListView v = list.view();
    kh_canvas_make_picture(v.format, v.ops, v.opWords, v.nums, v.numCount, v.text, v.textBytes,
                           v.stringStarts, v.stringCount, v.images, v.imageCount, img->id(),
                           static_cast<uint32_t>(img->version()), img->width(), img->height());
    return img;
}

void CanvasBackend::drawOnPicture(Image& img, const DrawList& list) {
    // An image whose pixels are in memory is drawn on there, and its canvas is not touched by this
    // call.
    if (img.pixelsInMemory()) {
        RenderBackend::drawOnPicture(img, list);  // fetched already: drawn in memory
        return;
    }
    DrawListView v = list.view();
    kh_canvas_draw_on_picture(v.format, v.ops, v.opWords, v.nums, v.numCount, v.text, v.textBytes,
                              v.stringStarts, v.stringCount, v.images, v.imageCount, img.id());
}

void CanvasBackend::fetch(const Image& img, uint32_t* into) {
    kh_canvas_fetch_picture(img.id(), into, img.width(), img.height());
}

void CanvasBackend::release(uint32_t id) {
    kh_canvas_release_picture(id);
}

PictureHolder::State CanvasBackend::state(const Image& img) {
    int s = kh_canvas_picture_state(img.id());
    return s > 0 ? State::Done : s < 0 ? State::Lost : State::Making;
}

bool attachPageCanvas(const std::string& selector, bool opaque) {
    return kh_canvas_attach(selector.c_str(), opaque) != 0;
}

bool drawOnPageCanvas(const DrawList& list, bool clearFirst) {
    DrawListView v = list.view();
    return kh_canvas_draw_frame(v.format, v.ops, v.opWords, v.nums, v.numCount, v.text, v.textBytes,
                                v.stringStarts, v.stringCount, v.images, v.imageCount,
                                clearFirst) != 0;
}

FontState canvasFontState() {
    int s = kh_canvas_font_state();
    return s > 0 ? FontState::Ready : s < 0 ? FontState::Failed : FontState::Loading;
}

// Measures taken before the font has loaded are a fallback font's: they are not kept.
double CanvasFontMetrics::advance(std::string_view utf8, double size, bool bold) const {
    // An empty text is 0 wide in any font, so neither the page nor the cache is asked.
    if (utf8.empty()) return 0;
    // A failed load counts as settled too: the fallback font is then the one in use, so its
    // measures are kept.
    bool keep = canvasFontState() != FontState::Loading;
    auto& cache = advances_[bold ? 1 : 0];
    std::string key(utf8);
    if (keep) {
        auto it = cache.find(key);
        // One entry serves all sizes, since it holds the advance at size 1: a kept 0.6 gives 12 at
        // size 20.
        if (it != cache.end()) return it->second * size;
    }
    // The length goes along because a string_view need not end in a zero byte.
    double perUnit = kh_canvas_measure(utf8.data(), static_cast<uint32_t>(utf8.size()), bold, 0);
    if (keep) {
        // Texts are few and short-lived ones (a counter) many: the cache starts again when full.
        if (cache.size() >= 4096) cache.clear();
        cache.emplace(std::move(key), perUnit);
    }
    return perUnit * size;
}

// Shared by ascent and descent, which differ only in the array they keep their values in and in
// `which`.
double CanvasFontMetrics::lineMeasure(double (&kept)[2], int which, double size, bool bold) const {
    double& k = kept[bold ? 1 : 0];
    // The arrays start at -1, so a negative value means not measured yet, while 0 is a valid kept
    // measure.
    if (k >= 0) return k * size;
    double perUnit = kh_canvas_measure("", 0, bold, which);
    // While the font is loading the slot stays at -1, so the next call measures again.
    if (canvasFontState() != FontState::Loading) k = perUnit;
    return perUnit * size;
}

double CanvasFontMetrics::ascent(double size, bool bold) const {
    return lineMeasure(ascent_, 1, size, bold);
}

double CanvasFontMetrics::descent(double size, bool bold) const {
    return lineMeasure(descent_, 2, size, bold);
}

RenderBackend& canvasBackend() {
    // Never destroyed: it holds kept pictures, which may outlive any static but this one.
    static CanvasBackend& backend = *new CanvasBackend;
    return backend;
}

const FontMetrics& canvasFontMetrics() {
    // One shared object, so that each caller profits from the measures already cached.
    static CanvasFontMetrics metrics;
    return metrics;
}

CanvasFrames::CanvasFrames(const std::string& selector, const PictureColors& colors)
    : opaque_(colors.bars.a >= 1 && colors.stage.a >= 1) {
    renderer_.setColors(colors);
    attached_ = attachPageCanvas(selector, opaque_);
}

bool CanvasFrames::draw(const DisplayObject& root, int width, int height, bool resized) {
    if (!attached_) return false;
    // This must come before needsFrame: a resize has cleared the canvas, so the frame has to be
    // drawn again even if nothing in the scene changed.
    if (resized) renderer_.invalidate();
    if (!renderer_.needsFrame(width, height)) return false;
    double t0 = emscripten_get_now();
    bool covered = renderer_.record(root, width, height);
    double t1 = emscripten_get_now();
    // Without the clear, see-through parts of a new frame would show the old one beneath; opaque
    // frames cover it and skip that work.
    drawOnPageCanvas(renderer_.frameList(), !opaque_);
    double t2 = emscripten_get_now();
    RasterCache::instance().afterFrame(renderer_.viewport().matrix(), covered);
    // With clock readings of 100, 103 and 108 this gives 3 ms of recording and 5 ms of replay. The
    // raster cache's work after the frame is in neither figure.
    timing_.recordMs = t1 - t0;
    timing_.replayMs = t2 - t1;
    ++timing_.frames;
    return true;
}

}  // namespace kh::web

namespace kh {

// The browser build's own drawing (the desktop's cairo backend and font code are left out).
RenderBackend& defaultRenderBackend() {
    // The same object as canvasBackend(), so pictures made through either name share one holder.
    return web::canvasBackend();
}

const FontMetrics& defaultFontMetrics() {
    return web::canvasFontMetrics();
}

}  // namespace kh
