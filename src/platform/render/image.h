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

class Image;

// A backend that keeps pictures' pixels itself (the page keeps kept pictures as canvases of the
// browser's, so that one is never read back into memory only to be uploaded again).
class PictureHolder {
  public:
    virtual ~PictureHolder() = default;
    // Writes the picture's pixels (width * height words, image.h's form) into `into`: for the
    // rare reader that wants them in memory.
    virtual void fetch(const Image& img, uint32_t* into) = 0;
    // The picture is gone: its pixels are let go.
    virtual void release(uint32_t id) = 0;
    // A picture may be made aside (on another thread of the browser's) and be done later:
    // whether it is still being made, done, or could not be made (and holds nothing).
    enum class State { Making, Done, Lost };
    virtual State state(const Image&) { return State::Done; }
};

class Image {
  public:
    // Transparent. Sizes below 1 count as 1. Throws std::invalid_argument, saying why, for a
    // size no backend can hold (over 32767 pixels on a side, or out of memory).
    Image(int width, int height);
    // A picture whose pixels `holder` keeps (under this image's id and version) until the image
    // is gone. Its pixels are fetched into memory the first time anything asks for them.
    Image(int width, int height, PictureHolder& holder);
    ~Image();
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

    uint32_t* pixels() { return fetched().data(); }
    const uint32_t* pixels() const { return fetched().data(); }
    uint32_t* row(int y) { return pixels() + static_cast<size_t>(y) * width_; }
    const uint32_t* row(int y) const { return pixels() + static_cast<size_t>(y) * width_; }
    // The pixels in memory, or null while only the holder has them (a backend drawing the
    // picture from its own copy asks this, so that nothing is fetched for it).
    const uint32_t* pixelsInMemory() const {
        return holder_ && pixels_.empty() ? nullptr : pixels_.data();
    }
    // Whether its pixels are all there yet (a picture its holder makes aside may not be).
    PictureHolder::State state() const {
        return holder_ ? holder_->state(*this) : PictureHolder::State::Done;
    }
    // What the pixels take, wherever they are kept.
    size_t bytes() const { return static_cast<size_t>(width_) * height_ * 4; }
    void clear();  // every pixel transparent

  private:
    std::vector<uint32_t>& fetched() const {
        if (holder_ && pixels_.empty()) fetch();
        return pixels_;
    }
    void fetch() const;
    void checkSize() const;
    // Clear pixels in memory; `doing` says what the picture was for, if there is no memory.
    void allocate(const char* doing) const;

    int width_, height_;
    uint32_t id_;
    uint64_t version_ = 1;
    mutable std::vector<uint32_t> pixels_;
    PictureHolder* holder_ = nullptr;
};

using ImagePtr = std::shared_ptr<Image>;

// Straight ARGB to the premultiplied form images keep, and back.
uint32_t premultiplyArgb(uint32_t argb);
uint32_t unpremultiplyArgb(uint32_t premultiplied);

}  // namespace kh
