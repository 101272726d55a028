// The sixty exit animations. Walking through a door is a step, not a cut: the room goes dark the
// way a door swings shut (or curtains close, a shutter drops, a keyhole narrows, a lamp goes
// out), the screen is covered completely at the frame where the next room is entered, and the
// next room is uncovered the same way. Registration point at the screen centre; each plays once
// from frame 1 and stops on its last, empty frame.
#include <algorithm>
#include <cmath>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh::art {

namespace {

// What covers the screen, a little beyond its edges (the clip stands at y 240.2).
constexpr double HW = 420, HH = 262;

enum class Design { DoorSwing, Keyhole, Curtains, Shutter, LampOut };

struct ExitLook {
    Design design;
    uint32_t dark;    // the colour of the cover
    uint32_t light;   // the light at its edges
    bool mirrored;    // from the right instead of the left (or from below)
    int frames;       // total frames
    int coveredFrom;  // first frame that covers the screen completely
    int coveredTo;    // last frame that covers it completely
    int clearFrom;    // first frame that shows nothing
};

// How far the cover has closed: 0 nothing, 1 the whole screen. `closing` tells whether this
// frame is on the way in (before the switch) or out.
double coverage(const ExitLook& e, int f, bool& closing) {
    closing = f <= e.coveredTo;
    if (f >= e.coveredFrom && f <= e.coveredTo) return 1;
    if (closing) {
        // Starts at once, slowly, then swings shut: the first frames already answer the tap.
        double t = (f - 1.0) / (e.coveredFrom - 1.0);
        return 0.04 + 0.96 * smooth(std::pow(t, 0.8));
    }
    if (f >= e.clearFrom) return 0;
    double t = double(f - e.coveredTo) / (e.clearFrom - e.coveredTo);
    return 1 - smooth(t);
}

void fullCover(Painter& p, uint32_t c) {
    p.newPath();
    p.rect(-HW, -HH, 2 * HW, 2 * HH);
    p.setColor(col(c));
    p.fill();
}

// The room dims while the cover closes in, and brightens as it opens.
void dim(Painter& p, double q, uint32_t c) {
    if (q <= 0) return;
    p.newPath();
    p.rect(-HW, -HH, 2 * HW, 2 * HH);
    p.setColor(col(c, 0.45 * q));
    p.fill();
}

// A great door leaf seen from inside the doorway, from its hinge edge at `hinge` to its free
// edge at `edge` (x), slightly taller at the free edge as it swings towards the viewer.
void leaf(Painter& p, const ExitLook& e, double hinge, double edge, double q) {
    double grow = 40 * (1 - q);
    std::vector<Point> pts = {{hinge, -HH}, {edge, -HH - grow}, {edge, HH + grow}, {hinge, HH}};
    p.newPath();
    p.polygon(pts);
    // The leaf darkens into the cover as it shuts, so the covered frames follow on smoothly.
    uint32_t mid = mix(e.dark, pal::kWalnut, 0.35 * std::min(1.0, (1 - q) * 5));
    p.setLinearGradient(
        hinge, 0, edge, 0,
        {{0, col(e.dark)}, {0.7, col(mid)}, {1, col(mix(mid, pal::kWalnutLight, 0.3 * (1 - q)))}});
    p.fill();
    // Planks of the leaf, foreshortened towards the hinge.
    for (int k = 1; k < 6; ++k) {
        double s = k / 6.0;
        double x = hinge + (edge - hinge) * s;
        double g = grow * s;
        p.newPath();
        p.moveTo(x, -HH - g);
        p.lineTo(x, HH + g);
        p.setLineWidth(2);
        p.setColor(col(pal::kInk, 0.5));
        p.stroke();
    }
    // Light catching the free edge.
    p.newPath();
    p.moveTo(edge, -HH - grow);
    p.lineTo(edge, HH + grow);
    p.setLineWidth(6);
    p.setColor(col(e.light, 0.5 * (1 - q) + 0.15));
    p.stroke();
}

void doorSwing(Painter& p, const ExitLook& e, double q, bool closing) {
    dim(p, q, e.dark);
    // Closing: a leaf hinged on one side swings shut over the screen. Opening: the next room's
    // door swings away to the other side.
    double side = e.mirrored ? -1 : 1;
    double hinge = closing ? -HW * side : HW * side;
    double edge = hinge + side * (closing ? 1 : -1) * (2 * HW + 10) * q;
    if (q >= 1) {
        fullCover(p, e.dark);
        return;
    }
    leaf(p, e, hinge, edge, q);
}

// The keyhole, traced anticlockwise so that, inside a clockwise rectangle, it is a hole.
void keyholeHole(Painter& p, double s) {
    // A circle of radius 1 at (0, -0.35) over a tapering foot to y 1.1.
    const double cy = -0.35, r = 1;
    const double footW0 = 0.42, footW1 = 0.75, footY = 1.1;
    double a0 = std::asin(footW0 / r);  // where the foot meets the circle
    p.moveTo(-footW0 * s, (cy + std::cos(a0) * r) * s);
    p.lineTo(-footW1 * s, footY * s);
    p.lineTo(footW1 * s, footY * s);
    p.lineTo(footW0 * s, (cy + std::cos(a0) * r) * s);
    // Around the circle's top, from the right foot joint back to the left, anticlockwise on
    // the screen (decreasing angle in y-down coordinates).
    double start = 90 - a0 * 180 / M_PI, end = 90 + a0 * 180 / M_PI - 360;
    p.arcNegative(0, cy * s, r * s, start, end);
    p.closePath();
}

void keyhole(Painter& p, const ExitLook& e, double q) {
    if (q >= 1) {
        fullCover(p, e.dark);
        return;
    }
    // The open keyhole shrinks from larger than the screen to nothing.
    double s = 900 * std::pow(1 - q, 1.6);
    p.save();
    p.newPath();
    p.rect(-HW, -HH, 2 * HW, 2 * HH);
    p.clip();
    p.newPath();
    p.rect(-HW, -HH, 2 * HW, 2 * HH);
    keyholeHole(p, s);
    p.setColor(col(e.dark));
    p.fill();
    // Warm light on the keyhole's rim.
    p.newPath();
    keyholeHole(p, s);
    p.setLineWidth(3 + 6 * q);
    p.setColor(col(e.light, 0.25 + 0.5 * q));
    p.stroke();
    p.restore();
}

void curtain(Painter& p, const ExitLook& e, double from, double to) {
    double l = std::min(from, to), r = std::max(from, to);
    p.newPath();
    p.rect(l, -HH, r - l, 2 * HH);
    uint32_t cloth = mix(pal::kCloth, e.dark, 0.25), clothDark = mix(pal::kClothDark, e.dark, 0.4);
    std::vector<GradientStop> stops;
    int folds = std::max(2, static_cast<int>((r - l) / 46));
    for (int i = 0; i <= folds; ++i) {
        double t = double(i) / folds;
        stops.push_back({t, col(i % 2 ? cloth : clothDark)});
    }
    p.setLinearGradient(l, 0, r, 0, stops);
    p.fill();
    // The hem catches the light.
    p.newPath();
    p.moveTo(to, -HH);
    p.lineTo(to, HH);
    p.setLineWidth(5);
    p.setColor(col(pal::kBrass, 0.8));
    p.stroke();
}

void curtains(Painter& p, const ExitLook& e, double q) {
    dim(p, q, e.dark);
    if (q >= 1) {
        fullCover(p, mix(pal::kClothDark, e.dark, 0.4));
        // The two curtains, closed, overlapping at the middle.
        curtain(p, e, -HW, 12);
        curtain(p, e, HW, -12);
        return;
    }
    double reach = (HW + 14) * q;
    curtain(p, e, -HW, -HW + reach);
    curtain(p, e, HW, HW - reach);
}

void shutter(Painter& p, const ExitLook& e, double q) {
    dim(p, q, e.dark);
    // Slats drop from the top (or rise from below).
    double h = 2 * HH * q;
    double top = e.mirrored ? HH - h : -HH;
    if (q >= 1) top = -HH, h = 2 * HH;
    Tone slat{mix(pal::kOak, e.dark, 0.45), mix(pal::kWood, e.dark, 0.55),
              mix(pal::kWoodDark, e.dark, 0.6)};
    p.newPath();
    p.rect(-HW, top, 2 * HW, h);
    p.setColor(col(slat.dark));
    p.fill();
    const double sh = 32;
    double start = e.mirrored ? top : top + h - sh * std::ceil(h / sh);
    for (double y = start; y < top + h; y += sh) {
        double y0 = std::max(y, top), y1 = std::min(y + sh, top + h);
        if (y1 <= y0) continue;
        p.newPath();
        p.rect(-HW, y0, 2 * HW, y1 - y0);
        p.setLinearGradient(0, y, 0, y + sh,
                            {{0, col(slat.light)}, {0.5, col(slat.base)}, {1, col(slat.dark)}});
        p.fill();
        p.newPath();
        p.moveTo(-HW, y1);
        p.lineTo(HW, y1);
        p.setLineWidth(2);
        p.setColor(col(pal::kInk, 0.6));
        p.stroke();
    }
    // The bar at the shutter's leading edge.
    if (q < 1) {
        double edgeY = e.mirrored ? top : top + h;
        p.newPath();
        p.rect(-HW, edgeY - 6, 2 * HW, 12);
        p.setColor(col(mix(pal::kIron, e.dark, 0.3)));
        p.fill();
        p.newPath();
        p.moveTo(-HW, edgeY - 5);
        p.lineTo(HW, edgeY - 5);
        p.setLineWidth(1.5);
        p.setColor(col(e.light, 0.5));
        p.stroke();
    }
}

void lampOut(Painter& p, const ExitLook& e, double q, bool closing) {
    if (q >= 1) {
        fullCover(p, e.dark);
        return;
    }
    // Darkness closes in from the edges towards a point of light, which goes out; on the way
    // out a warm light blooms from the centre over the dark and fades.
    uint32_t c = closing ? e.dark : e.light;
    double r1 = 40 + 700 * (1 - q);
    double r0 = r1 * 0.35 * (1 - q);
    Shape screen = Shape::rect(-HW, -HH, 2 * HW, 2 * HH);
    if (closing) {
        radialFill(p, screen, 0, -20, r0, 0, -20, r1, {{0, col(c, 0)}, {1, col(c, 1)}});
    } else {
        // Under the bloom the dark itself thins out.
        screen.trace(p);
        p.setColor(col(e.dark, q));
        p.fill();
        radialFill(p, screen, 0, -20, 0, 0, -20, 200 + 500 * (1 - q),
                   {{0, col(pal::kLampCore, q)}, {1, col(c, 0)}});
    }
}

void drawExit(Painter& p, const ExitLook& e, int f) {
    bool closing = true;
    double q = coverage(e, f, closing);
    if (q <= 0) return;
    // Nothing is drawn beyond the cover's own rectangle.
    p.save();
    p.newPath();
    p.rect(-HW, -HH, 2 * HW, 2 * HH);
    p.clip();
    switch (e.design) {
        case Design::DoorSwing:
            doorSwing(p, e, q, closing);
            break;
        case Design::Keyhole:
            keyhole(p, e, q);
            break;
        case Design::Curtains:
            curtains(p, e, q);
            break;
        case Design::Shutter:
            shutter(p, e, q);
            break;
        case Design::LampOut:
            lampOut(p, e, q, closing);
            break;
    }
    p.restore();
}

ExitLook lookFor(int stage) {
    static const uint32_t darks[] = {pal::kDark, 0x0e1424, 0x0f1a12, 0x1e0c10};
    static const uint32_t lights[] = {pal::kLamp, pal::kMoon, 0xd8f0b0, 0xffc0a0};
    static const Design designs[] = {Design::DoorSwing, Design::Keyhole, Design::Curtains,
                                     Design::Shutter, Design::LampOut};
    int i = stage - 1;
    ExitLook e;
    e.design = designs[i % 5];
    e.dark = darks[(i / 5) % 4];
    e.light = lights[(i / 5) % 4];
    e.mirrored = (i / 5) % 2 == 1;
    if (stage == 60) {
        // The last door leads out of the house: it switches at frame 33, into warm light.
        e.design = Design::LampOut;
        e.dark = 0x2a1a10;
        e.light = pal::kLamp;
        e.frames = kExitFrames60;
        e.coveredFrom = 28;
        e.coveredTo = 38;
        e.clearFrom = 58;
    } else {
        e.frames = kExitFrames;
        e.coveredFrom = 64;
        e.coveredTo = 76;
        e.clearFrom = 94;
    }
    return e;
}

}  // namespace

std::string exitClassName(int stage) {
    // Stage 1's class is spelled differently from the others; the game uses both names as given.
    if (stage == 1) return "animatsioonCH1";
    return "animatisoonCH" + std::to_string(stage);
}

void registerExitArt(ArtLibrary& lib) {
    for (int n = 1; n <= 60; ++n) {
        ExitLook e = lookFor(n);
        ArtClass a;
        a.name = exitClassName(n);
        a.frames = e.frames;
        a.draw = [e](Painter& p, int f) { drawExit(p, e, f); };
        a.stopAt(e.frames);
        // Standing at the screen's centre, the covered frames hide everything beneath.
        a.coverFrom = e.coveredFrom;
        a.coverTo = e.coveredTo;
        lib.add(std::move(a));
    }
}

}  // namespace kh::art
