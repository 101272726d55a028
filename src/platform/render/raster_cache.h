#pragma once
// Pictures of what art classes draw, kept at the resolution they are shown at.
//
// An art class's drawing depends on its frame alone, so a frame drawn once at some scale,
// rotation and colour can be copied onto later frames instead of being drawn again: a room's
// background, the jars on a shelf and every other still clip cost one copy a frame. Pictures
// are made only for drawings asked for twice with the same look (a clip that turns or scales
// every tick is drawn directly), they are placed on whole pixels with the drawing's own
// sub-pixel offset baked in, and the least recently used go when the budget is spent.
#include <cstddef>
#include <cstdint>

struct _cairo;

namespace kh {

class Clip;
class Painter;

class RasterCache {
  public:
    static RasterCache& instance();

    // Draws the clip's own drawing (not its children) with the painter's current transform,
    // colour transform and alpha factor, from a kept picture where one fits. False if the clip
    // must be drawn directly (the caller then calls drawSelf).
    bool draw(Painter& p, const Clip& clip);

    // A new frame of the window or a screenshot begins; pictures long unused are let go.
    void nextFrame();
    void clear();
    void setBudget(size_t bytes) { budget_ = bytes; }

    struct Stats {
        size_t pictures = 0, bytes = 0;
        uint64_t hits = 0, made = 0, direct = 0;
    };
    Stats stats() const;

  private:
    RasterCache();
    ~RasterCache();
    struct Impl;
    Impl* impl_;
    size_t budget_ = size_t(24) << 20;
};

}  // namespace kh
