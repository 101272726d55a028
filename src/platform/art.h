#pragma once
// Art classes: what a clip draws on each frame, its timeline marks, and the named children its
// frames hold. Layouts place instances of art classes by name and position.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace kh {

class Painter;
class DrawList;
struct ArtFrameCache;

// What an art class keeps of its frames (shape_query.cpp). A copy of the class starts without
// any: it may be given another drawing.
class ArtCacheHandle {
  public:
    ArtCacheHandle() = default;
    ArtCacheHandle(const ArtCacheHandle&) {}
    ArtCacheHandle& operator=(const ArtCacheHandle&) {
        ptr.reset();
        return *this;
    }
    std::shared_ptr<ArtFrameCache> ptr;
};

// Where and how an instance starts: used for a screen's layout and for the children an art
// class holds on its frames.
struct Placement {
    std::string name;
    std::string cls;  // art class (or registered factory) to create
    double x = 0, y = 0;
    double rotation = 0, scaleX = 1, scaleY = 1, alpha = 1;
    bool visible = true;
    // For the children of an art class: the frames of the parent that hold the child
    // (0 means from the first / to the last frame).
    int fromFrame = 0, toFrame = 0;
    // Any further initial state (a text, pointer flags, a starting frame).
    std::function<void(DisplayObject&)> init;
};

// A placement of class `cls` named `name` at (x, y), the usual line of a layout.
inline Placement place(std::string name, std::string cls, double x, double y, bool visible = true) {
    Placement p;
    p.name = std::move(name);
    p.cls = std::move(cls);
    p.x = x;
    p.y = y;
    p.visible = visible;
    return p;
}

// A timeline mark acts when the playhead arrives at `frame` while playing.
struct TimelineMark {
    enum class Kind { Stop, GoToAndStop, GoToAndPlay };
    int frame = 1;
    Kind kind = Kind::Stop;
    int target = 1;
};

// A short effect an art class can show over a clip's frame for a few ticks (a locked door's
// rattle), started by Clip::startEffect. It changes only the picture: the clip's frame, playhead,
// placement, hit shape and every other property stay exactly as the game sets them.
struct ArtEffect {
    std::string name;
    int ticks = 1;     // how many ticks it shows, counting the one it starts on
    double reach = 0;  // how far past the frame's own drawing it may draw, in units
    // Draws a frame as the effect shows it on its tick t (1 to ticks).
    std::function<void(Painter&, int frame, int t)> draw;
};

// The effect a locked thing shows when it is tapped (a locked door, a stage not yet reached),
// so that the answer is seen as well as heard.
inline constexpr std::string_view kLockedRattle = "rattle";

struct ArtClass {
    std::string name;
    int frames = 1;
    std::vector<TimelineMark> marks;
    std::vector<Placement> children;
    // Draws the clip's own graphics for a frame (below its children).
    std::function<void(Painter&, int frame)> draw;
    // The shape that takes presses, if it is not what `draw` draws (a button's hit area).
    std::function<void(Painter&, int frame)> hit;
    // Frames coverFrom to coverTo paint the whole screen opaquely where the clip stands (an exit
    // animation's covered frames): nothing beneath is drawn then (0: no such frames).
    int coverFrom = 0, coverTo = 0;
    bool coversScreen(int frame) const {
        return coverFrom > 0 && frame >= coverFrom && frame <= coverTo;
    }
    // Effects a clip of this class can show (see ArtEffect).
    std::vector<ArtEffect> effects;

    // --- Building helpers ---
    ArtClass& stopAt(int frame) {
        marks.push_back({frame, TimelineMark::Kind::Stop, frame});
        return *this;
    }
    ArtClass& goToAndStopAt(int frame, int target) {
        marks.push_back({frame, TimelineMark::Kind::GoToAndStop, target});
        return *this;
    }
    ArtClass& goToAndPlayAt(int frame, int target) {
        marks.push_back({frame, TimelineMark::Kind::GoToAndPlay, target});
        return *this;
    }
    // Rests on frame 1 until played; stops on its last frame.
    ArtClass& restAndStopAtEnd() { return stopAt(1).stopAt(frames); }

    const ArtEffect* effect(std::string_view effectName) const {
        for (auto& e : effects)
            if (e.name == effectName) return &e;
        return nullptr;
    }
    const TimelineMark* markAt(int frame) const {
        for (auto& m : marks)
            if (m.frame == frame) return &m;
        return nullptr;
    }
    // What a frame draws, recorded once (the draw function must depend on the frame only): the
    // renderer draws it, kept pictures are made from it, and bounds come from it. Null without
    // a draw function. Safe to call from the raster cache's worker.
    std::shared_ptr<const DrawList> frameList(int frame) const;
    // Bounds of the shape that takes presses on a frame (its drawing unless `hit` gives
    // another), found from the recorded list.
    Rect frameBounds(int frame) const;
    bool frameHits(int frame, Point local) const;
    // Bounds of what a frame's drawing paints (not the hit shape), leaving out what it paints
    // fully transparent.
    Rect frameDrawnBounds(int frame) const;

  private:
    mutable ArtCacheHandle cache_;
};

// Every art class and object factory of the game, by name.
class ArtLibrary {
  public:
    ArtLibrary();
    using Factory = std::function<ObjPtr()>;

    // Adds a class or a factory. A name already taken is replaced, and recorded in duplicates():
    // two pieces of art registered under one name is a mistake the tests catch.
    void add(ArtClass cls);
    void addFactory(const std::string& name, Factory f);
    const std::vector<std::string>& duplicates() const { return duplicates_; }
    std::shared_ptr<const ArtClass> find(std::string_view name) const;
    bool has(std::string_view name) const;
    std::vector<std::string> classNames() const;

    // A new instance in its initial state: a clip on frame 1, playing if it has more than one
    // frame and no stop mark on frame 1. An unknown name gives an empty container, says so once
    // and is recorded in misses(), which the tests require to stay empty.
    ObjPtr create(std::string_view cls) const;
    const std::vector<std::string>& misses() const { return misses_; }
    ClipPtr createClip(std::string_view cls) const;
    // Creates an instance and applies a placement's name, position and initial state.
    ObjPtr instantiate(const Placement& p) const;

  private:
    std::map<std::string, std::shared_ptr<const ArtClass>, std::less<>> classes_;
    std::map<std::string, Factory, std::less<>> factories_;
    std::vector<std::string> duplicates_;
    mutable std::vector<std::string> misses_;
};

}  // namespace kh
