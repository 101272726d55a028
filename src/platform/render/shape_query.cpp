// What art classes draw, frame by frame: each frame's drawing recorded once into a draw list,
// and the shape that takes presses and the bounds worked out from the list.
#include <list>
#include <mutex>

#include "platform/art.h"
#include "platform/render/draw_list.h"
#include "platform/render/painter.h"
#include "platform/render/path_geometry.h"

namespace kh {

struct ArtFrameCache;

namespace {

// Every class's recorded frames together, least recently used last: past the budget, the
// lists and hit shapes used longest ago go (their bounds stay); they are recorded again when
// needed. A room's art takes a few megabytes; a playthrough would otherwise keep all sixty.
constexpr size_t kRecordedBudget = size_t(16) << 20;

struct Recorder {
    struct Use {
        std::weak_ptr<ArtFrameCache> cache;
        size_t frame;
        size_t bytes;
    };
    std::list<Use> uses;
    size_t bytes = 0;
    size_t sinceSweep = 0;
};

}  // namespace

struct ArtFrameCache {
    struct Frame {
        std::shared_ptr<const DrawList> draw;
        bool drawAskedHitMode = false;
        std::shared_ptr<const ListShape> hitShape;
        bool boundsKnown = false, drawnKnown = false;
        Rect bounds, drawn;
        bool listed = false;  // in the recorder's uses
        std::list<Recorder::Use>::iterator use;
    };
    std::vector<Frame> frames;
};

namespace {

// Guards every class's cache and the recorder; held only to look up and to store, never while
// drawing.
std::mutex& cacheMutex() {
    static std::mutex m;
    return m;
}

Recorder& recorder() {
    static Recorder r;
    return r;
}

ArtFrameCache::Frame& slot(ArtCacheHandle& h, int frame) {
    if (!h.ptr) h.ptr = std::make_shared<ArtFrameCache>();
    size_t i = static_cast<size_t>(frame - 1);
    if (h.ptr->frames.size() <= i) h.ptr->frames.resize(i + 1);
    return h.ptr->frames[i];
}

// The frame was used: it goes to the front of the recorder's uses.
void touch(ArtFrameCache::Frame& f) {
    Recorder& r = recorder();
    if (f.listed) r.uses.splice(r.uses.begin(), r.uses, f.use);
}

// `bytes` more are kept for the frame; what was used longest ago goes past the budget.
void account(ArtCacheHandle& h, int frame, size_t bytes) {
    Recorder& r = recorder();
    ArtFrameCache::Frame& f = slot(h, frame);
    if (!f.listed) {
        r.uses.push_front({h.ptr, static_cast<size_t>(frame - 1), 0});
        f.use = r.uses.begin();
        f.listed = true;
    }
    touch(f);
    f.use->bytes += bytes;
    r.bytes += bytes;
    if (++r.sinceSweep >= 256) {
        // What classes that are gone kept is gone with them.
        r.sinceSweep = 0;
        for (auto it = r.uses.begin(); it != r.uses.end();) {
            if (it->cache.expired()) {
                r.bytes -= it->bytes;
                it = r.uses.erase(it);
            } else {
                ++it;
            }
        }
    }
    while (r.bytes > kRecordedBudget && r.uses.size() > 1) {
        Recorder::Use& last = r.uses.back();
        if (auto cache = last.cache.lock()) {
            ArtFrameCache::Frame& old = cache->frames[last.frame];
            old.draw.reset();
            old.hitShape.reset();
            old.listed = false;
        }
        r.bytes -= last.bytes;
        r.uses.pop_back();
    }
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
    // A drawing that saved more than it restored leaves nothing open in the lists it goes into.
    while (p.saveDepth() > 0) p.restore();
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
        if (s.draw) {
            touch(s);
            return s.draw;
        }
    }
    Recorded r = record(draw, frame, false);
    std::lock_guard<std::mutex> lock(cacheMutex());
    auto& s = slot(cache_, frame);
    if (s.draw) return s.draw;  // another thread was first: its recording is the same
    s.draw = r.list;
    s.drawAskedHitMode = r.askedHitMode;
    std::shared_ptr<const DrawList> list = s.draw;  // kept while the budget is made
    account(cache_, frame, list->bytes());
    return list;
}

namespace {

// The shape that takes presses on a frame: the drawing's own, unless the class gives another
// or its drawing is another in hit mode.
std::shared_ptr<const ListShape> hitShapeOf(const ArtClass& cls, ArtCacheHandle& cache, int frame) {
    {
        std::lock_guard<std::mutex> lock(cacheMutex());
        auto& s = slot(cache, frame);
        if (s.hitShape) {
            touch(s);
            return s.hitShape;
        }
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
    if (s.hitShape) return s.hitShape;
    s.hitShape = shape;
    // A hit list of its own is kept only in the shape it gave.
    account(cache, frame, shape->bytes());
    return shape;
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
