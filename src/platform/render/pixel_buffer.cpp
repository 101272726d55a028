#include "platform/render/pixel_buffer.h"

#include <cairo.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/display.h"
#include "platform/render/painter.h"
#include "platform/render/renderer.h"

namespace kh {

namespace {

// cairo keeps premultiplied native-endian ARGB words.
uint32_t premultiply(uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) return argb;
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((argb >> 16) & 0xff) << 16) | (mul((argb >> 8) & 0xff) << 8) |
           mul(argb & 0xff);
}

uint32_t unpremultiply(uint32_t p) {
    uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    auto div = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (div((p >> 16) & 0xff) << 16) | (div((p >> 8) & 0xff) << 8) | div(p & 0xff);
}

}  // namespace

PixelBuffer::PixelBuffer(int width, int height, uint32_t argb)
    : width_(std::max(1, width)), height_(std::max(1, height)) {
    surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    if (cairo_status_t status = cairo_surface_status(surface_); status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface_);
        throw std::invalid_argument("a pixel buffer of " + std::to_string(width_) + " by " +
                                    std::to_string(height_) +
                                    " pixels cannot be made: " + cairo_status_to_string(status));
    }
    fill(argb);
}

PixelBuffer::~PixelBuffer() {
    cairo_surface_destroy(surface_);
    if (transformed_) cairo_surface_destroy(transformed_);
}

cairo_surface_t* PixelBuffer::transformedSurface(const ColorTransform& ct) const {
    if (transformed_ && transformedVersion_ == version_ && transformedCt_ == ct)
        return transformed_;
    if (!transformed_)
        transformed_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cairo_surface_flush(surface_);
    cairo_surface_flush(transformed_);
    const unsigned char* src = cairo_image_surface_get_data(surface_);
    unsigned char* dst = cairo_image_surface_get_data(transformed_);
    int sstride = cairo_image_surface_get_stride(surface_);
    int dstride = cairo_image_surface_get_stride(transformed_);
    // Per channel in 0..255 units: out = in * multiplier + offset, clamped.
    auto chan = [](double v) { return static_cast<uint32_t>(std::clamp(v, 0.0, 255.0) + 0.5); };
    for (int y = 0; y < height_; ++y) {
        auto* in = reinterpret_cast<const uint32_t*>(src + y * sstride);
        auto* out = reinterpret_cast<uint32_t*>(dst + y * dstride);
        for (int x = 0; x < width_; ++x) {
            uint32_t p = unpremultiply(in[x]);
            uint32_t a = chan((p >> 24) * ct.alphaMultiplier + ct.alphaOffset);
            uint32_t r = chan(((p >> 16) & 0xff) * ct.redMultiplier + ct.redOffset);
            uint32_t g = chan(((p >> 8) & 0xff) * ct.greenMultiplier + ct.greenOffset);
            uint32_t b = chan((p & 0xff) * ct.blueMultiplier + ct.blueOffset);
            out[x] = premultiply((a << 24) | (r << 16) | (g << 8) | b);
        }
    }
    cairo_surface_mark_dirty(transformed_);
    transformedCt_ = ct;
    transformedVersion_ = version_;
    return transformed_;
}

void PixelBuffer::fill(uint32_t argb) {
    cairo_surface_flush(surface_);
    uint32_t p = premultiply(argb);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        std::fill(row, row + width_, p);
    }
    cairo_surface_mark_dirty(surface_);
    ++version_;
    markDisplayChanged();
}

uint32_t PixelBuffer::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    return unpremultiply(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
}

void PixelBuffer::setPixel(int x, int y, uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    reinterpret_cast<uint32_t*>(data + y * stride)[x] = premultiply(argb);
    cairo_surface_mark_dirty(surface_);
    ++version_;
    markDisplayChanged();
}

void PixelBuffer::draw(const DisplayObject& obj, const Matrix& m, DrawBlend blend) {
    cairo_t* cr = cairo_create(surface_);
    Painter p(cr);
    p.setMatrix(m);
    if (blend == DrawBlend::Erase) {
        // Draw the object on its own, then take its alpha out of the buffer.
        cairo_push_group(cr);
        renderObject(p, obj);
        cairo_pop_group_to_source(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_identity_matrix(cr);
        cairo_paint(cr);
    } else {
        renderObject(p, obj);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface_);
    ++version_;
    markDisplayChanged();
}

bool PixelBuffer::writePng(const std::string& path) const {
    cairo_surface_flush(surface_);
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

Rect PixelBuffer::colorBoundsRect(uint32_t mask, uint32_t color) const {
    int minX = width_, minY = height_, maxX = -1, maxY = -1;
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < height_; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < width_; ++x) {
            if ((unpremultiply(row[x]) & mask) != color) continue;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
    if (maxX < 0) return {};
    return {double(minX), double(minY), double(maxX - minX + 1), double(maxY - minY + 1)};
}

}  // namespace kh
