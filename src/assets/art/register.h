#pragma once
// Registering art classes in a line each: a still picture, a looping animation, an animation
// that rests on frame 1 until played and stops on its last frame; and the children a class
// holds on its frames.
#include <functional>
#include <string>

#include "platform/art.h"

namespace kh::art {

using DrawFrame = std::function<void(Painter&, int frame)>;

// A class of `frames` frames drawn by `draw` (frames loop unless marks say otherwise).
inline ArtClass artClass(std::string name, int frames, DrawFrame draw) {
    ArtClass a;
    a.name = std::move(name);
    a.frames = frames;
    a.draw = std::move(draw);
    return a;
}

inline void addStill(ArtLibrary& lib, std::string name, std::function<void(Painter&)> draw) {
    lib.add(artClass(std::move(name), 1, [draw = std::move(draw)](Painter& p, int) { draw(p); }));
}
inline void addLoop(ArtLibrary& lib, std::string name, int frames, DrawFrame draw) {
    lib.add(artClass(std::move(name), frames, std::move(draw)));
}
inline void addAnim(ArtLibrary& lib, std::string name, int frames, DrawFrame draw) {
    ArtClass a = artClass(std::move(name), frames, std::move(draw));
    a.restAndStopAtEnd();
    lib.add(std::move(a));
}

// A child named `name` of class `cls` at (x, y), held on the parent's frames fromFrame to
// toFrame (0: from the first / to the last).
inline Placement child(std::string name, std::string cls, double x, double y, double scale = 1,
                       int fromFrame = 0, int toFrame = 0) {
    Placement pl;
    pl.name = std::move(name);
    pl.cls = std::move(cls);
    pl.x = x;
    pl.y = y;
    pl.scaleX = pl.scaleY = scale;
    pl.fromFrame = fromFrame;
    pl.toFrame = toFrame;
    return pl;
}

// A child resting on a frame of its own.
inline Placement childOnFrame(std::string name, std::string cls, double x, double y, double scale,
                              int frame) {
    Placement pl = child(std::move(name), std::move(cls), x, y, scale);
    pl.init = [frame](DisplayObject& o) {
        if (auto* c = dynamic_cast<Clip*>(&o)) c->showFrame(frame);
    };
    return pl;
}

}  // namespace kh::art
