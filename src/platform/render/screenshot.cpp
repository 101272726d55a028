/*
 * Records the tree as drawing commands, replays them into an in-memory image sized from the scale,
 * and has the same backend encode those pixels to the path. The size is settled before the image
 * is allocated.
 */
#include "platform/render/screenshot.h"

#include <cmath>
#include <memory>
#include <stdexcept>

#include "platform/render/image.h"
#include "platform/render/render_backend.h"
#include "platform/render/renderer.h"

namespace kh {

bool writeScreenshot(const DisplayObject& root, const std::string& path, double scale) {
    if (!std::isfinite(scale) || scale <= 0) return false;
    long w = std::lround(800.0 * scale), h = std::lround(480.0 * scale);
    // A scale of 0.001 gives 0.8 by 0.48, rounded to 1 by 0, so it is refused.
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    std::unique_ptr<Image> picture;
    try {
        picture = std::make_unique<Image>(static_cast<int>(w), static_cast<int>(h));
    } catch (const std::invalid_argument&) {
        return false;  // no memory for it
    }
    Viewport vp;
    vp.width = static_cast<int>(w);
    vp.height = static_cast<int>(h);
    vp.scale = scale;
    DrawList list;
    recordPicture(list, root, vp);
    RenderBackend& backend = renderBackend();
    backend.replay(list, PixelTarget::of(*picture));
    return backend.writePng(PixelTarget::of(*picture), path);
}

}  // namespace kh
