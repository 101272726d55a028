#include "platform/render/screenshot.h"

#include <cairo.h>

#include <cmath>

#include "platform/render/renderer.h"

namespace kh {

bool writeScreenshot(const DisplayObject& root, const std::string& path, double scale) {
    if (!std::isfinite(scale) || scale <= 0) return false;
    long w = std::lround(800.0 * scale), h = std::lround(480.0 * scale);
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return false;
    }
    Viewport vp;
    vp.width = static_cast<int>(w);
    vp.height = static_cast<int>(h);
    vp.scale = scale;
    cairo_t* cr = cairo_create(surface);
    renderPicture(cr, root, vp);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return ok;
}

}  // namespace kh
