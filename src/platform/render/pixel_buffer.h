#pragma once
// A pixel buffer with alpha that can be filled, drawn into (normal or erase blending) and read.
// Pixels are given as straight ARGB words (0xAARRGGBB).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/render/image.h"

namespace kh {

class DisplayObject;

enum class DrawBlend {
    Normal,  // source over
    Erase,   // lowers each pixel's alpha by the alpha of the source pixel over it
};

class PixelBuffer {
  public:
    // Sizes below 1 count as 1. Throws std::invalid_argument, saying why, for a size no
    // drawing backend can hold (over 32767 pixels on a side, or out of memory).
    PixelBuffer(int width, int height, uint32_t argb = 0);
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    void fill(uint32_t argb);
    uint32_t pixel(int x, int y) const;  // 0 outside the buffer
    uint8_t alphaAt(int x, int y) const { return pixel(x, y) >> 24; }
    void setPixel(int x, int y, uint32_t argb);
    // Draws an object (and its visible children) with `m` from its coordinates to the buffer's.
    void draw(const DisplayObject& obj, const Matrix& m = {}, DrawBlend blend = DrawBlend::Normal);
    // The smallest rectangle holding every pixel p with (p & mask) == color; empty if none.
    Rect colorBoundsRect(uint32_t mask, uint32_t color) const;
    // Writes the pixels as a PNG file; false if the file could not be written.
    bool writePng(const std::string& path) const;
    // Changes with every change of the pixels.
    uint64_t version() const { return version_; }

    // The pixels, for the renderer (premultiplied, image.h).
    std::shared_ptr<const Image> image() const { return image_; }

  private:
    void changed();

    int width_, height_;
    std::shared_ptr<Image> image_;
    uint64_t version_ = 0;
};

}  // namespace kh
