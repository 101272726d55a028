#pragma once
// A picture in memory: premultiplied ARGB in native-endian 32-bit words (0xAARRGGBB with the
// colour channels already multiplied by alpha), `width()` words a row, no padding. Kept
// pictures, pixel buffers, pattern images and the window's frame all hold their pixels so, for
// any drawing backend to read and write (the desktop's cairo takes them as they are; a browser
// uploads them to canvases, using the id and version to upload each change once).
#include <cstdint>
#include <memory>
#include <vector>

namespace kh {

class Image {
  public:
    // Transparent. Sizes below 1 count as 1. Throws std::invalid_argument, saying why, for a
    // size no backend can hold (over 32767 pixels on a side, or out of memory).
    Image(int width, int height);
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const { return width_ * 4; }  // bytes a row
    // Unique for the whole run (never reused), so a backend can key its own copies by it.
    uint32_t id() const { return id_; }
    // Changes with every change of the pixels (call touch() after writing them).
    uint64_t version() const { return version_; }
    void touch() { ++version_; }

    uint32_t* pixels() { return pixels_.data(); }
    const uint32_t* pixels() const { return pixels_.data(); }
    uint32_t* row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
    const uint32_t* row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
    size_t bytes() const { return pixels_.size() * 4; }
    void clear();  // every pixel transparent

  private:
    int width_, height_;
    uint32_t id_;
    uint64_t version_ = 1;
    std::vector<uint32_t> pixels_;
};

using ImagePtr = std::shared_ptr<Image>;

// Straight ARGB to the premultiplied form images keep, and back.
uint32_t premultiplyArgb(uint32_t argb);
uint32_t unpremultiplyArgb(uint32_t premultiplied);

}  // namespace kh
