/*
 * Holds the pixel storage behind pictures and converts colours to and from premultiplied form.
 * Pixels are either allocated at once or, for a picture with a holder, left empty until a reader
 * asks; an empty vector is the sign that only the holder has them.
 */
#include "platform/render/image.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <stdexcept>
#include <string>

namespace kh {

namespace {
std::atomic<uint32_t> nextImageId{1};
}

Image::Image(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), id_(nextImageId++) {
    checkSize();
    allocate("made");
}

Image::Image(int width, int height, PictureHolder& holder)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      id_(nextImageId++),
      holder_(&holder) {
    // A throw here means the destructor never runs, so the holder gets no release for this id.
    checkSize();
}

void Image::checkSize() const {
    if (width_ > 32767 || height_ > 32767)
        throw std::invalid_argument("a picture of " + std::to_string(width_) + " by " +
                                    std::to_string(height_) +
                                    " pixels cannot be made: over 32767 pixels on a side");
}

void Image::allocate(const char* doing) const {
    try {
        pixels_.assign(static_cast<size_t>(width_) * height_, 0u);
    } catch (const std::bad_alloc&) {
        // The largest size allowed, 32767 by 32767, takes about 4 GiB, so this can happen to a
        // size that passed the check.
        throw std::invalid_argument("a picture of " + std::to_string(width_) + " by " +
                                    std::to_string(height_) + " pixels cannot be " + doing +
                                    ": out of memory");
    }
}

Image::~Image() {
    if (holder_) holder_->release(id_);
}

void Image::fetch() const {
    allocate("fetched");
    holder_->fetch(*this, pixels_.data());
}

void Image::clear() {
    // Nothing need be fetched of a picture about to be cleared.
    if (pixels_.empty())
        pixels_.assign(static_cast<size_t>(width_) * height_, 0u);
    else
        std::fill(pixels_.begin(), pixels_.end(), 0u);
    // A new version tells backends that their copies are out of date.
    touch();
}

uint32_t premultiplyArgb(uint32_t argb) {
    uint32_t a = argb >> 24;
    if (a == 255) return argb;
    // Adding 127 rounds to nearest: 0x80FF0000 gives (255 * 128 + 127) / 255 = 128, so 0x80800000.
    auto mul = [a](uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((argb >> 16) & 0xff) << 16) | (mul((argb >> 8) & 0xff) << 8) |
           mul(argb & 0xff);
}

uint32_t unpremultiplyArgb(uint32_t p) {
    uint32_t a = p >> 24;
    if (a == 255) return p;
    if (a == 0) return 0;
    // Capped at 255, since a channel larger than its alpha would spill into the next one.
    auto div = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (div((p >> 16) & 0xff) << 16) | (div((p >> 8) & 0xff) << 8) | div(p & 0xff);
}

}  // namespace kh
