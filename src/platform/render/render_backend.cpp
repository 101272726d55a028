/*
 * Holds the process-wide choice of render backend and font metrics, each falling back to the
 * built-in one while its pointer is null, and builds the default picture operations on replay().
 */
#include "platform/render/render_backend.h"

#include <atomic>

#include "platform/render/font_metrics.h"

namespace kh {

namespace {
std::atomic<RenderBackend*> chosenBackend{nullptr};
std::atomic<const FontMetrics*> chosenMetrics{nullptr};
}  // namespace

RenderBackend& renderBackend() {
    // Pairs with the release store in setRenderBackend: a thread that sees the new pointer also
    // sees the backend's construction finished.
    RenderBackend* b = chosenBackend.load(std::memory_order_acquire);
    return b ? *b : defaultRenderBackend();
}

void setRenderBackend(RenderBackend* backend) {
    chosenBackend.store(backend, std::memory_order_release);
}

std::shared_ptr<Image> RenderBackend::picture(const DrawList& list, int width, int height) {
    auto img = std::make_shared<Image>(width, height);
    replay(list, PixelTarget::of(*img));
    img->touch();
    return img;
}

void RenderBackend::drawOnPicture(Image& img, const DrawList& list) {
    // No clear first, unlike rasterize: each band must keep what earlier ones drew.
    replay(list, PixelTarget::of(img));
    img.touch();
}

void rasterize(const DrawList& list, Image& into) {
    into.clear();
    renderBackend().replay(list, PixelTarget::of(into));
    into.touch();
}

const FontMetrics& fontMetrics() {
    const FontMetrics* m = chosenMetrics.load(std::memory_order_acquire);
    return m ? *m : defaultFontMetrics();
}

void setFontMetrics(const FontMetrics* metrics) {
    // Only the pointer is kept, so the metrics must outlive their use.
    chosenMetrics.store(metrics, std::memory_order_release);
}

}  // namespace kh
