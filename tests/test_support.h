#pragma once
// Small art classes and helpers shared by the platform tests.
#include <string>
#include <vector>

#include "platform/art.h"
#include "platform/render/painter.h"

namespace kh::test {

// A filled rectangle from (0, 0) to (w, h) on every frame.
inline ArtClass boxArt(std::string name, double w, double h, int frames = 1) {
    ArtClass a;
    a.name = std::move(name);
    a.frames = frames;
    a.draw = [w, h](Painter& p, int) { p.fillRect(0, 0, w, h, Color::rgb(0x336699)); };
    return a;
}

// A filled circle of radius r about the registration point.
inline ArtClass discArt(std::string name, double r) {
    ArtClass a;
    a.name = std::move(name);
    a.draw = [r](Painter& p, int) { p.fillCircle(0, 0, r, Color::rgb(0xcc3333)); };
    return a;
}

}  // namespace kh::test
