// Stage 18's own art: `clockCH27`, the longcase clock with its 24-hour dial, one frame an hour
// from midnight round to midnight, and `pendulumCH27` swinging in its trunk; `windowCH27`, the
// sky outside going round the same day; `noteCH27`, the note that says a whole day opens the
// door; `roomShellCH27`, a sage study under a hanging lamp.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/18_clock/clock.h"

namespace kh::stages::clock {

using namespace kh::art;

namespace {

constexpr double kDeg = M_PI / 180;

// The hour a frame of the clock or the window shows: 0 on frame 1 to kHours on the last.
int hourOf(int frame) {
    return std::clamp(frame - 1, 0, kHours);
}

// A point at `r` from (cx, cy) towards hour h of a 24-hour dial (0 at the top, clockwise).
Point onDial(double cx, double cy, double r, double h) {
    double a = (h * 360.0 / kHours - 90) * kDeg;
    return {cx + std::cos(a) * r, cy + std::sin(a) * r};
}

void strokeLine(Painter& p, Point a, Point b, double w, Color c) {
    p.newPath();
    p.moveTo(a.x, a.y);
    p.lineTo(b.x, b.y);
    p.setLineCap(LineCap::Round);
    p.setLineWidth(w);
    p.setColor(c);
    p.stroke();
}

// A small sun: a disc with eight short rays.
void sunGlyph(Painter& p, double cx, double cy, double r, uint32_t colour) {
    for (int i = 0; i < 8; ++i) {
        double a = i * 45 * kDeg;
        strokeLine(p, {cx + std::cos(a) * r * 1.35, cy + std::sin(a) * r * 1.35},
                   {cx + std::cos(a) * r * 1.85, cy + std::sin(a) * r * 1.85}, 1.2, col(colour));
    }
    Shape disc = Shape::circle(cx, cy, r);
    disc.trace(p);
    p.setColor(col(colour));
    p.fill();
    outline(p, disc, kLineFine);
}

// A small crescent moon, its hollow towards the lower right.
void moonGlyph(Painter& p, double cx, double cy, double r, uint32_t colour) {
    p.newPath();
    p.arc(cx, cy, r, 20, 250);
    p.arcNegative(cx + r * 0.45, cy - r * 0.3, r * 0.85, 225, 35);
    p.closePath();
    p.setColor(col(colour));
    p.fillPreserve();
    p.setLineWidth(kLineFine);
    p.setLineJoin(LineJoin::Round);
    p.setColor(col(pal::kInk));
    p.stroke();
}

// ============================================================================ the clock

constexpr double kDialY = -241;  // the dial's centre above the clock's foot
constexpr double kDialR = 57;    // the brass bezel; the face inside it
constexpr double kFaceR = 51;
constexpr double kTrackIn = 42, kTrackOut = 49;  // the ring that fills as the hours pass
constexpr double kPendulumTop = -168;

// The dial at hour h: the brass ring filled from midnight round to the hand, the 24 hour marks
// (every sixth one long and numbered), the sun at noon and the moon at midnight, the hand.
void drawDial(Painter& p, int h) {
    metal(p, Shape::circle(0, kDialY, kDialR), tone::kBrass, kLine);
    Shape face = Shape::circle(0, kDialY, kFaceR);
    paper(p, face, 0, kLine);
    if (p.hitMode()) return;
    // The empty track, then the hours gone by in brass over it.
    double mid = (kTrackIn + kTrackOut) / 2, w = kTrackOut - kTrackIn;
    p.newPath();
    p.circle(0, kDialY, mid);
    p.setLineWidth(w);
    p.setColor(col(pal::kPaperShade));
    p.stroke();
    if (h > 0) {
        p.newPath();
        if (h >= kHours)
            p.circle(0, kDialY, mid);
        else
            p.arc(0, kDialY, mid, -90, -90 + h * 360.0 / kHours);
        p.setLineCap(LineCap::Butt);
        p.setLineWidth(w);
        p.setColor(col(pal::kBrass));
        p.stroke();
    }
    for (double r : {kTrackIn, kTrackOut}) {
        p.newPath();
        p.circle(0, kDialY, r);
        p.setLineWidth(0.9);
        p.setColor(col(pal::kInk, 0.7));
        p.stroke();
    }
    // Hour marks across the track: the hours gone by show as notches in the brass.
    for (int i = 0; i < kHours; ++i) {
        bool major = i % 6 == 0;
        Point a = onDial(0, kDialY, major ? kTrackIn - 6 : kTrackIn - 3, i);
        Point b = onDial(0, kDialY, kTrackOut, i);
        strokeLine(p, a, b, major ? 2.2 : 1.1, col(pal::kInk));
    }
    // The numbers at 0, 6, 12 and 18; the one the hand points at is drawn again over the hand
    // (`over`), on a scrap of the face, so the hand at midnight still shows its 0.
    auto number = [&](int i, bool over) {
        std::string s = std::to_string(i);
        Point at = onDial(0, kDialY, 28, i);
        p.setFont(12.5, FontWeight::Bold);
        double tw = p.textWidth(s);
        if (over) {
            p.newPath();
            p.roundRect(at.x - tw / 2 - 2, at.y - 6, tw + 4, 12, 3);
            p.setColor(col(pal::kPaper));
            p.fill();
        }
        p.setColor(col(pal::kPaperInk));
        p.text(at.x - tw / 2, at.y + 4.5, s);
    };
    for (int i = 0; i < kHours; i += 6) number(i, false);
    moonGlyph(p, -9, kDialY - 13, 4.5, pal::kMoon);
    sunGlyph(p, 9, kDialY + 13, 3.4, pal::kYellow);
    // The one hand of a 24-hour clock: an arrow to the hour, a short tail behind.
    p.save();
    p.translate(0, kDialY);
    p.rotate(h * 360.0 / kHours);
    Shape hand = Shape::polygon(
        {{0, -41}, {6, -29}, {2.2, -29}, {2.2, 10}, {-2.2, 10}, {-2.2, -29}, {-6, -29}});
    hand.trace(p);
    p.setColor(col(pal::kInk));
    p.fill();
    Shape tip = Shape::polygon({{0, -37.5}, {3.4, -30.5}, {-3.4, -30.5}});
    tip.trace(p);
    p.setColor(col(pal::kBrassLight));
    p.fill();
    p.restore();
    if (h % 6 == 0) number(h % kHours, true);
    rivet(p, 0, kDialY, 3.4, tone::kBrass);
    if (h >= kHours) {
        // The day is done: the ring shines.
        twinkle(p, -30, kDialY - 32, 9, 0.95);
        twinkle(p, 34, kDialY + 26, 7, 0.8);
    }
}

void drawClock(Painter& p, int frame) {
    int h = hourOf(frame);
    contactShadow(p, 10, 2, 74, 8, 0.4);
    // The plinth and its moulding.
    wood(p, Shape::rect(-54, -38, 108, 38), tone::kWalnut, false, 1, kLineBold);
    wood(p, Shape::roundRect(-58, -46, 116, 10, 3), tone::kWalnut, false, 1, kLine);
    // The trunk; the pendulum's window in it is the child's.
    wood(p, Shape::rect(-42, -182, 84, 136), tone::kWalnut, true, 1, kLineBold);
    wood(p, Shape::roundRect(-32, kPendulumTop - 6, 64, 116, 8), tone::kOak, true, 1, kLine);
    // The waist moulding under the hood.
    wood(p, Shape::roundRect(-56, -190, 112, 12, 3), tone::kWalnut, false, 1, kLine);
    // The hood, with its crest and brass finials.
    Shape hood = Shape::rect(-70, -302, 140, 114);
    wood(p, hood, tone::kWalnut, true, 1, kLineBold);
    Shape crest = Shape::polygon(
        {{-74, -302}, {-74, -308}, {-32, -308}, {0, -317}, {32, -308}, {74, -308}, {74, -302}});
    wood(p, crest, tone::kWalnut, false, 1, kLine);
    for (double x : {-62.0, 62.0}) rivet(p, x, -312, 5, tone::kBrass);
    rivet(p, 0, -320, 5, tone::kBrass);
    // Columns at the hood's corners.
    for (double x : {-67.0, 59.0})
        metal(p, Shape::roundRect(x, -296, 8, 102, 3), tone::kBrass, kLineFine);
    drawDial(p, h);
}

// The pendulum in the trunk's window, registered at the top of the window: the dark inside,
// the rod and its brass bob swinging, the glass over them.
void drawPendulum(Painter& p, int f) {
    Shape inside = Shape::roundRect(-24, 0, 48, 104, 6);
    radialFill(p, inside, -6, 20, 4, 0, 40, 80,
               {{0, col(pal::kWalnutLight)}, {1, col(pal::kWalnutDark)}});
    if (!p.hitMode()) {
        double swing = 7 * std::sin((f - 1) * kTau / kPendulumFrames);
        p.save();
        inside.trace(p);
        p.clip();
        p.translate(0, 4);
        p.rotate(swing);
        metal(p, Shape::roundRect(-1.6, 0, 3.2, 72, 1.6), tone::kBrass, kLineFine);
        metal(p, Shape::circle(0, 80, 11), tone::kBrass, kLine);
        p.restore();
        rivet(p, 0, 4, 2.4, tone::kBrass);
    }
    glass(p, inside, kLine);
}

ArtClass clockClass() {
    ArtClass a;
    a.name = kClock;
    a.frames = kDayFrames;
    a.draw = drawClock;
    a.hit = [](Painter& p, int) {
        p.newPath();
        p.rect(-74, -298, 148, 298);
        p.setColor(col(pal::kInk));
        p.fill();
    };
    a.stopAt(1);
    a.children.push_back(child(kPendulumChild, kPendulum, 0, kPendulumTop));
    return a;
}

// ============================================================================ the window

constexpr double kPaneW = 128, kPaneH = 146;
constexpr double kHorizon = 44;  // the hills' line, from the panes' centre
constexpr double kOrbitX = 50, kOrbitY = 92;

// Where the sun stands at hour h: rising on the left at six, highest at noon, setting on the
// right at eighteen, under the hills at midnight.
Point sunAt(double h) {
    double phi = (h - 6) / kHours * kTau;
    return {-kOrbitX * std::cos(phi), kHorizon - kOrbitY * std::sin(phi)};
}

void drawSky(Painter& p, int h) {
    double l = -kPaneW / 2, t = -kPaneH / 2;
    Shape panes = Shape::rect(l, t, kPaneW, kPaneH);
    double sunHeight = std::sin((h - 6) / double(kHours) * kTau);
    double day = smooth((sunHeight + 0.2) / 0.6);
    double dusk = std::max(0.0, 1 - std::fabs(sunHeight) / 0.45);
    Point sun = sunAt(h), moon = sunAt(h + kHours / 2.0);
    if (!p.hitMode()) {
        // The room takes a little of the light outside.
        lightPool(p, 0, 10, 190, mix(pal::kMoon, pal::kLamp, day), 0.12 + 0.22 * day);
    }
    Tone trim{mix(0x4a3a26, pal::kHighlight, 0.35), mix(0x4a3a26, pal::kWhite, 0.15), 0x4a3a26};
    contactShadow(p, 8, kPaneH / 2 + 18, kPaneW * 0.7, 8, 0.2);
    painted(p, Shape::rect(l - 10, t - 10, kPaneW + 20, kPaneH + 20), trim, kLineBold);
    panes.trace(p);
    p.setLinearGradient(0, t, 0, t + kPaneH,
                        {{0, col(mix(0x1b2547, 0x7fb6e2, day))},
                         {0.75, col(mix(0x3b4f86, 0xd6ecf5, day))},
                         {1, col(mix(0x4a5a8c, 0xf4efd8, day))}});
    p.fill();
    if (!p.hitMode()) {
        p.save();
        panes.trace(p);
        p.clip();
        // Dawn and dusk: a warm glow low on the side of the sun.
        if (dusk > 0) {
            double gx = sun.x < 0 ? l : l + kPaneW;
            p.newPath();
            p.rect(l, t, kPaneW, kPaneH);
            p.setRadialGradient(gx, kHorizon, 4, gx, kHorizon, 120,
                                {{0, col(pal::kOrange, 0.8 * dusk)},
                                 {0.5, col(pal::kPink, 0.35 * dusk)},
                                 {1, col(pal::kPink, 0)}});
            p.fill();
        }
        // Stars, fading as the day comes.
        for (int i = 0; i < 11; ++i) {
            double sx = l + 8 + (i * 41) % 112, sy = t + 8 + (i * 29) % 90;
            double a = (1 - day) * (0.6 + 0.4 * ((i * 7) % 3) / 2.0);
            if (a > 0.02) {
                p.newPath();
                starPath(p, sx, sy, 2.6, 1.0, 4, 0);
                p.setColor(col(pal::kWhite, a));
                p.fill();
            }
        }
        // A cloud drifting in the day.
        if (day > 0.05) {
            double cx = l + 30 + h * 3.0, cy = t + 34;
            for (auto [dx, dy, r] :
                 {std::tuple{0.0, 0.0, 10.0}, {13.0, -5.0, 13.0}, {28.0, 1.0, 9.0}})
                p.fillCircle(cx + dx, cy + dy, r, col(pal::kWhite, 0.85 * day));
        }
        // The moon and the sun on their round.
        if (moon.y < kHorizon + 16) {
            Shape disc = Shape::circle(moon.x, moon.y, 12);
            disc.trace(p);
            p.setColor(col(pal::kMoon));
            p.fill();
            p.fillCircle(moon.x - 4, moon.y - 2, 3, col(0xa9bedc));
            p.fillCircle(moon.x + 4, moon.y + 4, 2.2, col(0xa9bedc));
            outline(p, disc, kLineFine);
        }
        if (sun.y < kHorizon + 16) {
            lightPool(p, sun.x, sun.y, 34, pal::kYellow, 0.6);
            for (int i = 0; i < 8; ++i) {
                double a = (i * 45 + 22.5) * kDeg;
                strokeLine(p, {sun.x + std::cos(a) * 15, sun.y + std::sin(a) * 15},
                           {sun.x + std::cos(a) * 20, sun.y + std::sin(a) * 20}, 2,
                           col(pal::kOrange));
            }
            Shape disc = Shape::circle(sun.x, sun.y, 12);
            disc.trace(p);
            p.setColor(col(mix(pal::kOrange, pal::kYellow, day)));
            p.fill();
            outline(p, disc, kLineFine);
        }
        // The hills and a tree on them, lit by the day.
        uint32_t hill = mix(0x24304a, 0x8fb874, 0.15 + 0.85 * day);
        p.newPath();
        p.moveTo(l, t + kPaneH);
        p.lineTo(l, kHorizon + 6);
        p.curveTo(l + 34, kHorizon - 12, l + 70, kHorizon - 4, l + kPaneW, kHorizon + 2);
        p.lineTo(l + kPaneW, t + kPaneH);
        p.closePath();
        p.setColor(col(hill));
        p.fillPreserve();
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk, 0.6));
        p.stroke();
        uint32_t leaf = mix(0x1b2536, 0x5f8f4a, 0.15 + 0.85 * day);
        p.fillRect(l + 96, kHorizon - 16, 4, 18, col(mix(0x1b1f2a, pal::kWalnut, day)));
        Shape crown = Shape::circle(l + 98, kHorizon - 22, 11);
        crown.trace(p);
        p.setColor(col(leaf));
        p.fill();
        outline(p, crown, kLineFine);
        p.restore();
    }
    glass(p, panes, kLineFine);
    // Glazing bars.
    for (double w : {7.0, 1.2}) {
        p.newPath();
        p.moveTo(0, t);
        p.lineTo(0, t + kPaneH);
        p.moveTo(l, 0);
        p.lineTo(l + kPaneW, 0);
        p.setLineWidth(w);
        p.setColor(w > 2 ? col(trim.base) : col(pal::kInk, 0.6));
        p.stroke();
    }
    outline(p, panes, kLine);
    painted(p, Shape::rect(l - 20, t + kPaneH + 8, kPaneW + 40, 12), trim, kLine);
}

ArtClass windowClass() {
    ArtClass a;
    a.name = kWindow;
    a.frames = kDayFrames;
    a.draw = [](Painter& p, int f) { drawSky(p, hourOf(f)); };
    a.stopAt(1);
    return a;
}

// ============================================================================ the note

// The note by the door: "ONE WHOLE DAY", a dial with an arrow all the way round it and 24 h in
// its middle, and the door standing open.
void drawNote(Painter& p) {
    contactShadow(p, 4, 54, 56, 4, 0.25);
    Shape sheet = Shape::polygon({{-62, -50}, {62, -53}, {64, 52}, {-60, 54}});
    paper(p, sheet, 0, kLine);
    if (p.hitMode()) return;
    rivet(p, 0, -44, 3.2, tone::of(pal::kRed));
    centredText(p, 0, -22, "ONE WHOLE DAY", 12, true, pal::kPaperInk);
    // The dial with the full turn round it.
    double cx = -28, cy = 16;
    Shape dial = Shape::circle(cx, cy, 19);
    dial.trace(p);
    p.setColor(col(pal::kWhite));
    p.fill();
    outline(p, dial, kLineFine);
    for (int i = 0; i < kHours; i += 6)
        strokeLine(p, onDial(cx, cy, 15, i), onDial(cx, cy, 19, i), 1.4, col(pal::kPaperInk));
    centredText(p, cx, cy + 4.5, "24 h", 11, true, pal::kPaperInk);
    p.newPath();
    p.arc(cx, cy, 25, -78, 250);
    p.setLineCap(LineCap::Round);
    p.setLineWidth(2.4);
    p.setColor(col(pal::kRed));
    p.stroke();
    Point tipAt = onDial(cx, cy, 25, -1.6);
    p.newPath();
    p.polygon({{tipAt.x + 6, tipAt.y}, {tipAt.x - 3, tipAt.y - 5.5}, {tipAt.x - 3, tipAt.y + 5.5}});
    p.setColor(col(pal::kRed));
    p.fill();
    // An arrow to the open door.
    strokeLine(p, {4, cy}, {18, cy}, 2.2, col(pal::kPaperInk));
    p.newPath();
    p.polygon({{23, cy}, {16, cy - 5}, {16, cy + 5}});
    p.setColor(col(pal::kPaperInk));
    p.fill();
    // The open door: its doorway full of light, the leaf swung out on its hinges.
    Shape doorway = Shape::rect(30, cy - 20, 22, 36);
    doorway.trace(p);
    p.setColor(col(pal::kLamp));
    p.fill();
    outline(p, doorway, kLineFine);
    Shape leaf = Shape::polygon({{30, cy - 20}, {40, cy - 24}, {40, cy + 21}, {30, cy + 16}});
    painted(p, leaf, tone::of(pal::kBlue), kLineFine);
    p.fillCircle(37.5, cy, 1.4, col(pal::kBrass));
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    lib.add(clockClass());
    addLoop(lib, kPendulum, kPendulumFrames, drawPendulum);
    lib.add(windowClass());
    addStill(lib, kNote, drawNote);
    // The lamp hangs over the note, so the clue by the door is lit.
    RoomStyle st{mood::kSage, WallKind::Wallpaper, LightKind::Lamp, 470};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
}

}  // namespace kh::stages::clock
