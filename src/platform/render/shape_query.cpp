// What art classes draw, frame by frame: each frame's drawing recorded once into a draw list,
// and the shape that takes presses and the bounds worked out from the list.
#include <mutex>

#include "platform/art.h"
#include "platform/render/draw_list.h"
#include "platform/render/painter.h"
#include "platform/render/path_geometry.h"

namespace kh {

struct ArtFrameCache {
    struct Frame {
        std::shared_ptr<const DrawList> draw;
        bool drawAskedHitMode = false;
        std::shared_ptr<const ListShape> hitShape;
        bool boundsKnown = false, drawnKnown = false;
        Rect bounds, drawn;
    };
    std::vector<Frame> frames;
};

namespace {

// Guards every class's cache; held only to look up and to store, never while drawing.
std::mutex& cacheMutex() {
    static std::mutex m;
    return m;
}

ArtFrameCache::Frame& slot(ArtCacheHandle& h, int frame) {
    if (!h.ptr) h.ptr = std::make_shared<ArtFrameCache>();
    size_t i = static_cast<size_t>(frame - 1);
    if (h.ptr->frames.size() <= i) h.ptr->frames.resize(i + 1);
    return h.ptr->frames[i];
}

struct Recorded {
    std::shared_ptr<DrawList> list;
    bool askedHitMode = false;
};

Recorded record(const std::function<void(Painter&, int)>& fn, int frame, bool hitMode) {
    Recorded r;
    r.list = std::make_shared<DrawList>();
    Painter p(*r.list, hitMode);
    p.save();
    fn(p, frame);
    p.restore();
    r.askedHitMode = p.askedHitMode();
    return r;
}

}  // namespace

std::shared_ptr<const DrawList> ArtClass::frameList(int frame) const {
    if (!draw) return nullptr;
    frame = std::max(frame, 1);
    {
        std::lock_guard<std::mutex> lock(cacheMutex());
        auto& s = slot(cache_, frame);
        if (s.draw) return s.draw;
    }
    Recorded r = record(draw, frame, false);
    std::lock_guard<std::mutex> lock(cacheMutex());
    auto& s = slot(cache_, frame);
    if (!s.draw) {  // else another thread was first: its recording is the same
        s.draw = r.list;
        s.drawAskedHitMode = r.askedHitMode;
    }
    return s.draw;
}

namespace {

// The shape that takes presses on a frame: the drawing's own, unless the class gives another
// or its drawing is another in hit mode.
std::shared_ptr<const ListShape> hitShapeOf(const ArtClass& cls, ArtCacheHandle& cache,
                                            int frame) {
    {
        std::lock_guard<std::mutex> lock(cacheMutex());
        auto& s = slot(cache, frame);
        if (s.hitShape) return s.hitShape;
    }
    std::shared_ptr<const DrawList> list;
    if (cls.hit) {
        list = record(cls.hit, frame, true).list;
    } else {
        list = cls.frameList(frame);
        bool asked;
        {
            std::lock_guard<std::mutex> lock(cacheMutex());
            asked = slot(cache, frame).drawAskedHitMode;
        }
        if (asked) list = record(cls.draw, frame, true).list;
    }
    auto shape = std::make_shared<const ListShape>(*list);
    std::lock_guard<std::mutex> lock(cacheMutex());
    auto& s = slot(cache, frame);
    if (!s.hitShape) s.hitShape = shape;
    return s.hitShape;
}

}  // namespace

Rect ArtClass::frameBounds(int frame) const {
    if (frame < 1 || frame > frames || (!hit && !draw)) return {};
    {
        std::lock_guard<std::mutex> lock(cacheMutex());
        auto& s = slot(cache_, frame);
        if (s.boundsKnown) return s.bounds;
    }
    Rect r = hitShapeOf(*this, cache_, frame)->bounds();
    std::lock_guard<std::mutex> lock(cacheMutex());
    auto& s = slot(cache_, frame);
    s.bounds = r;
    s.boundsKnown = true;
    return r;
}

bool ArtClass::frameHits(int frame, Point local) const {
    if (!hit && !draw) return false;
    Rect b = frameBounds(frame);
    if (!b.contains(local)) return false;
    return hitShapeOf(*this, cache_, frame)->hits(local);
}

Rect ArtClass::frameDrawnBounds(int frame) const {
    if (!draw) return {};
    frame = std::max(frame, 1);
    {
        std::lock_guard<std::mutex> lock(cacheMutex());
        auto& s = slot(cache_, frame);
        if (s.drawnKnown) return s.drawn;
    }
    Rect r = ListShape(*frameList(frame)).bounds(true);
    std::lock_guard<std::mutex> lock(cacheMutex());
    auto& s = slot(cache_, frame);
    s.drawn = r;
    s.drawnKnown = true;
    return r;
}

}  // namespace kh
