/*
 * Holds premultiplied pixels in a shared image and converts on the way in and out, so callers deal
 * in straight ARGB. Fills and single pixels are written directly, while objects are recorded into
 * a draw list that the render backend replays onto the image. Each of these writes ends in
 * changed().
 */
#include "platform/render/pixel_buffer.h"

#include <algorithm>

#include "platform/display.h"
#include "platform/render/draw_list.h"
#include "platform/render/painter.h"
#include "platform/render/render_backend.h"
#include "platform/render/renderer.h"

namespace kh {

PixelBuffer::PixelBuffer(int width, int height, uint32_t argb)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      image_(std::make_shared<Image>(width_, height_)) {
    fill(argb);
}

// Any method that writes pixels must call this, or version() would stay the same over different
// pixels.
void PixelBuffer::changed() {
    image_->touch();
    ++version_;
    markDisplayChanged();
}

void PixelBuffer::fill(uint32_t argb) {
    uint32_t p = premultiplyArgb(argb);
    std::fill_n(image_->pixels(), static_cast<size_t>(width_) * height_, p);
    changed();
}

uint32_t PixelBuffer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return unpremultiplyArgb(image_->row(y)[x]);
}

// A point outside is ignored and leaves the version as it was.
void PixelBuffer::setPixel(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    image_->row(y)[x] = premultiplyArgb(argb);
    changed();
}

void PixelBuffer::draw(const DisplayObject& obj, const Matrix& m, DrawBlend blend) {
    DrawList list;
    {
        Painter p(list);
        p.setTargetSize(width_, height_);
        if (blend == DrawBlend::Erase) {
            // Draw the object on its own, then take its alpha out of the buffer.
            p.beginGroup({0, 0, double(width_), double(height_)});
            p.setMatrix(m);
            renderObject(p, obj);
            p.endGroup(1, GroupBlend::Erase);
        } else {
            p.setMatrix(m);
            renderObject(p, obj);
        }
    }
    // The painter above only records; the pixels change here.
    renderBackend().replay(list, PixelTarget::of(*image_));
    changed();
}

bool PixelBuffer::writePng(const std::string& path) const {
    return renderBackend().writePng(PixelTarget::of(*image_), path);
}

// A color with bits outside mask matches nothing, so the result is empty.
Rect PixelBuffer::colorBoundsRect(uint32_t mask, uint32_t color) const {
    int minX = width_, minY = height_, maxX = -1, maxY = -1;
    for (int y = 0; y < height_; ++y) {
        const uint32_t* row = image_->row(y);
        for (int x = 0; x < width_; ++x) {
            if ((unpremultiplyArgb(row[x]) & mask) != color) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    // maxX still at its starting -1 means no pixel matched.
    if (maxX < 0) return {};
    // Both ends are inclusive, hence the +1: matches from x 3 to 7 give a width of 5.
    return {double(minX), double(minY), double(maxX - minX + 1), double(maxY - minY + 1)};
}

}  // namespace kh
