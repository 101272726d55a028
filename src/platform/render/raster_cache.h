#pragma once
// Pictures of what art classes draw, kept at the resolution they are shown at.
//
// An art class's drawing depends on its frame alone, so a frame drawn once at some scale,
// rotation and colour can be copied onto later frames instead of being drawn again: a room's
// background, the jars on a shelf and every other still clip cost one copy a frame. A picture
// is made only for a drawing asked for twice with the same look (a clip that turns or scales
// every tick is drawn directly) and only if drawing it costs more than copying it; pictures are
// placed on whole pixels with the drawing's own sub-pixel offset baked in. Within the memory
// budget the least recently used go first; a picture shown in the last two frames gives way
// only to one that takes longer to draw than everything it displaces, so two screens' worth
// of art never trade places every frame.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/color.h"
#include "platform/geometry.h"

namespace kh {

class Clip;
class DisplayObject;
class Painter;

class RasterCache {
  public:
    static RasterCache& instance();

    // Draws the clip's own drawing (not its children) with the painter's current transform,
    // colour transform and alpha factor: from a kept picture where there is one, else directly.
    void draw(Painter& p, const Clip& clip);

    // Does the clip, drawn with this transform to pixels and this colour transform, paint every
    // pixel of `area` (in pixels) opaquely? Answered from kept pictures only (false if none).
    bool opaqueOver(const Clip& clip, const Matrix& toPixels, const ColorTransform& ct,
                    const Rect& area);

    // What the clip's own drawing covers on its current frame, in its own coordinates (found
    // once per frame of its art class). Unlike Clip::selfBounds, this is the drawing even when
    // the art class takes presses on another shape.
    Rect drawnBounds(const Clip& clip);

    // A new frame of the window or a screenshot begins; pictures long unused are let go, and
    // pictures made ahead are taken in.
    void nextFrame();

    // Pictures made ahead, for the screen about to be entered (the one an exit animation leads
    // to): `tree` holds that screen's objects, made from its layout but not shown, and `base` is
    // the matrix of the layer they will stand in. Each window that draws a frame queues the
    // pictures its scale needs (prepareFor), a worker draws them without holding up the frames,
    // and they are taken in at the start of a later frame; so the new screen's first frames
    // copy pictures instead of drawing. Null: nothing more to queue (what is queued is still
    // made: the screen it was for is being entered).
    // `everyFrame`: queued on any frame, not only on covered ones (a screen waiting for a tap,
    // like the menu before Play, whose own pictures leave room beside the next screen's).
    void setUpcoming(std::shared_ptr<const DisplayObject> tree, const Matrix& base,
                     bool everyFrame = false);
    // One more tree made ahead beside the one set (the menu has Play's room and the stage select
    // ahead of it; a stage, the options panel), less likely to be shown: its pictures are queued
    // after the others and kept where there is room, and they are the first to give way (the
    // set tree's count as shown lately until that screen comes). `everyFrame` counts when no
    // tree is set. Unlike setUpcoming, what is queued stays queued (the screen just entered may
    // still want pictures it was prepared with). While pictures made ahead wait on every frame,
    // they are looked over now and then, so that a screen long waiting for its tap keeps them.
    void addUpcoming(std::shared_ptr<const DisplayObject> tree, const Matrix& base,
                     bool everyFrame = false);
    bool preparesEveryFrame() const;
    // Forgets the pictures queued and not yet begun (another screen than the prepared one came),
    // but those queued for the tree `keep`.
    void dropQueued(const DisplayObject* keep = nullptr);
    // After a window's frame is drawn at `toPixels`: while a cover hides the screen (`covered`)
    // or a waiting screen prepares on every frame, the screen about to be entered gets its
    // pictures made ahead at this scale (the pictures of what is covered are not in use then, so
    // they can give way to the new ones). Where there are threads the worker makes them
    // (prepareFor); a build without them (the page) makes a few here within a share of the
    // frame's time (prepareSome), from the frame the next screen is known on (an exit's cover
    // alone is too short for that), and so any left queued when the new screen came.
    void afterFrame(const Matrix& toPixels, bool covered);
    void prepareFor(const Matrix& toPixels);
    // Queues as prepareFor does, then makes queued pictures here, on the calling thread, for
    // about `budgetMs`, a step at a time: at least one step, and another only while one as
    // long as the longest so far still fits. A step makes a picture; a large one (a room's
    // background) is made over several steps, a band of rows each. For a build without threads (the
    // page), called after each covered frame is drawn, so the frames of an exit's cover make the
    // next screen's pictures between them. What is made is taken in at the start of the next frame,
    // as a worker's pictures are.
    void prepareSome(const Matrix& toPixels, double budgetMs);
    // Takes in the pictures made ahead that are done. The window does so at the start of every
    // frame; a screen at rest draws no frames, and calls this on its ticks instead, so that
    // what is made while it waits is kept within the budget, not held beside it.
    void takeInPrepared();
    // Waits until every queued picture is made and taken in (for tests and benchmarks).
    void finishPreparing();
    // Pictures are queued or being made.
    bool preparing() const;
    void clear();
    void setBudget(size_t bytes) { budget_ = bytes; }
    size_t budget() const { return budget_; }

    struct Stats {
        size_t pictures = 0, bytes = 0;
        uint64_t hits = 0, made = 0, direct = 0;
        uint64_t prepared = 0;  // pictures made ahead and taken in
    };
    Stats stats() const;

  private:
    RasterCache();
    ~RasterCache();
    struct Impl;
    Impl* impl_;
    size_t budget_;  // 16 MB; 48 MB on the page (raster_cache.cpp)
};

}  // namespace kh
