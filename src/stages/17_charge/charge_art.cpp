// Stage 17's own art: the three things of the charge (`ironPotCH29`, `powderKegCH29`,
// `fuseWireCH29`) and their icons; the charge at the door's foot (`chargeCH29`, five frames) with
// its blast (`blastCH29`); the firing box (`detonatorCH29`) and its pushed button; the sketch of
// the four steps on the wall (`planCH29`); `roomShellCH29`, a planked store under a lamp.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/17_charge/charge.h"

namespace kh::stages::charge {

using namespace kh::art;

namespace {

const Tone kWireTone = tone::of(pal::kRed);
const Tone kCastIron{pal::kIron, pal::kIronDark, pal::kBlack};

// A thick stroke along the current path, inked on both sides.
void inkedStroke(Painter& p, const std::function<void()>& path, double width, Color colour) {
    p.setLineCap(LineCap::Round);
    p.setLineJoin(LineJoin::Round);
    p.newPath();
    path();
    p.setLineWidth(width + 2 * kLine);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.newPath();
    path();
    p.setLineWidth(width);
    p.setColor(colour);
    p.stroke();
}

// ============================================================================ the three things

// The powder heaped in the pot's mouth, its grains catching the light.
void drawPowderHeap(Painter& p, double cx, double cy, double rx) {
    Shape heap = {{cx - rx, cy - rx * 0.75, 2 * rx, rx * 0.75 + 2}, [cx, cy, rx](Painter& q) {
                      q.moveTo(cx - rx, cy);
                      q.curveTo(cx - rx * 0.7, cy - rx * 0.75, cx + rx * 0.7, cy - rx * 0.75,
                                cx + rx, cy);
                      q.closePath();
                  }};
    painted(p, heap, Tone{pal::kIronDark, pal::kBlack, pal::kDark}, kLineFine);
    if (p.hitMode()) return;
    for (int i = 0; i < 9; ++i) {
        double gx = cx - rx * 0.6 + (i * 37 % 11) / 10.0 * rx * 1.2;
        double gy = cy - 2 - (i * 53 % 7) / 7.0 * rx * 0.4;
        p.fillCircle(gx, gy, 0.9, col(pal::kStoneLight, 0.9));
    }
}

// The iron pot, centred; its feet reach y 20. `filled`: powder heaped in its mouth.
void drawPot(Painter& p, bool filled) {
    for (double x : {-16.0, 0.0, 16.0}) {
        Shape foot = Shape::roundRect(x - 4, 12, 8, 8, 2);
        painted(p, foot, kCastIron, kLine);
    }
    for (double s : {-1.0, 1.0}) {
        Shape lug = Shape::roundRect(s > 0 ? 20 : -28, -12, 8, 8, 3);
        metal(p, lug, kCastIron, kLine);
    }
    Shape body = {{-27, -12, 54, 30}, [](Painter& q) {
                      q.moveTo(-21, -12);
                      q.curveTo(-31, -4, -29, 14, -14, 17);
                      q.lineTo(14, 17);
                      q.curveTo(29, 14, 31, -4, 21, -12);
                      q.closePath();
                  }};
    metal(p, body, kCastIron, kLine);
    Shape rim = Shape::ellipse(0, -12, 22, 6);
    metal(p, rim, tone::kIron, kLine);
    Shape mouth = Shape::ellipse(0, -12, 17, 3.8);
    mouth.trace(p);
    p.setColor(col(pal::kDark));
    p.fill();
    if (filled) drawPowderHeap(p, 0, -12, 17);
}

// The powder keg, centred, about 40 by 48: oak staves, iron hoops, a label with a flame.
void drawKeg(Painter& p) {
    Shape body = {{-20, -22, 40, 44}, [](Painter& q) {
                      q.moveTo(-14, -22);
                      q.curveTo(-21, -9, -21, 9, -14, 22);
                      q.lineTo(14, 22);
                      q.curveTo(21, 9, 21, -9, 14, -22);
                      q.closePath();
                  }};
    wood(p, body, tone::kOak, true, 4, kLine);
    for (double y : {-15.0, 13.0}) {
        Shape hoop = Shape::roundRect(-18.5, y - 2, 37, 5, 2.5);
        metal(p, hoop, tone::kIron, kLineFine);
    }
    Shape lid = Shape::ellipse(0, -22, 14, 4);
    wood(p, lid, tone::kOak, false, 1, kLine);
    // The label: a flame, so the keg reads as powder in any light.
    Shape label = Shape::roundRect(-9, -8, 18, 16, 2);
    paper(p, label, 0, kLineFine);
    if (!p.hitMode()) {
        p.newPath();
        p.moveTo(0, -6);
        p.curveTo(6, -1, 5, 6, 0, 6);
        p.curveTo(-5, 6, -6, 0, -2, -3);
        p.curveTo(-1, 0, 1, 0, 0, -6);
        p.setColor(col(pal::kRed));
        p.fill();
        p.newPath();
        p.ellipse(0, 3, 1.8, 2.4);
        p.setColor(col(pal::kYellow));
        p.fill();
    }
    // A spill of powder by the bung.
    drawPowderHeap(p, 7, -22, 5);
}

// The coil of red firing wire, centred, about 56 by 36, its two bare ends of copper.
void drawCoil(Painter& p) {
    auto end = [&](double x0, double y0, double x1, double y1, double cx, double cy) {
        inkedStroke(
            p,
            [&] {
                p.moveTo(x0, y0);
                p.quadTo(cx, cy, x1, y1);
            },
            3.2, col(pal::kRed));
        Shape tip = Shape::circle(x1, y1, 2.6);
        metal(p, tip, tone::of(pal::kCopper), kLineFine);
    };
    end(14, 10, 26, 16, 26, 8);
    for (int i = 0; i < 4; ++i) {
        double cx = -6 + i * 3.5;
        inkedStroke(
            p, [&] { p.ellipse(cx, 0, 17, 13); }, 3.2,
            col(i % 2 ? kWireTone.base : kWireTone.light));
    }
    end(-20, -6, -26, -16, -30, -8);
}

// ============================================================================ the firing box

// The firing box, registered at the middle of its foot: a walnut box, a brass top, a red push
// button with a lightning mark on the front, and the terminal the wire goes to on its right.
void drawDetonator(Painter& p, bool pushed) {
    contactShadow(p, 4, 0, 46, 7, 0.35);
    Shape post = Shape::roundRect(kTerminalX - 6, kTerminalY - 5, 9, 10, 2);
    metal(p, post, tone::kBrass, kLineFine);
    rivet(p, kTerminalX, kTerminalY, 3.2, tone::kBrass);
    Shape box = Shape::rect(-36, -40, 72, 40);
    wood(p, box, tone::kWalnut, false, 2, kLine);
    Shape top = Shape::roundRect(-39, -47, 78, 9, 2);
    metal(p, top, tone::kBrass, kLine);
    double cap = pushed ? -55 : -64;
    Shape stem = Shape::rect(-6, cap + 6, 12, -47 - cap - 6);
    metal(p, stem, tone::kIron, kLineFine);
    Shape button = Shape::roundRect(-17, cap, 34, 12, 6);
    painted(p, button, tone::of(pal::kRed), kLine);
    if (!pushed && !p.hitMode()) rimLight(p, button, 2, 0.7);
    // The lightning mark on a yellow plate.
    Shape plate = Shape::roundRect(-14, -34, 28, 26, 3);
    painted(p, plate, tone::of(pal::kYellow), kLineFine);
    Shape bolt = Shape::polygon({{3, -31}, {-7, -19}, {-1, -19}, {-4, -11}, {7, -24}, {1, -24}});
    painted(p, bolt, Tone{pal::kInkSoft, pal::kInk, pal::kInk}, kLineFine);
    for (double x : {-30.0, 30.0}) rivet(p, x, -6, 2.2, tone::kBrass);
}

// ============================================================================ the charge

constexpr Point kTerminal{kBombX + kTerminalX - kChargeX, kBombY + kTerminalY - kChargeY};
constexpr double kPotY = -20;  // the pot's centre above the charge's foot

// The wire from the powder in the pot down to the floor and along it to the box's terminal.
void wirePath(Painter& p) {
    p.moveTo(4, kPotY - 16);
    p.curveTo(18, kPotY - 34, 40, kPotY - 6, 32, 12);
    p.curveTo(24, 34, -60, 26, -100, 32);
    p.curveTo(-140, 38, kTerminal.x + 30, kTerminal.y + 4, kTerminal.x, kTerminal.y);
}

void chalk(Painter& p, double width) {
    p.setLineWidth(width);
    p.setLineCap(LineCap::Round);
    p.setColor(col(pal::kWhite, 0.95));
    p.stroke();
}

void drawCharge(Painter& p, int f) {
    if (p.hitMode()) return;
    if (f == kMarked || f == kPotPlaced) {
        // The chalk ring and cross where the pot is to stand.
        p.newPath();
        p.ellipse(0, 4, 32, 8);
        p.setDash({7, 5});
        chalk(p, 2.6);
        p.setDash({});
        if (f == kMarked) {
            p.newPath();
            p.moveTo(-12, 0);
            p.lineTo(12, 8);
            p.moveTo(12, 0);
            p.lineTo(-12, 8);
            chalk(p, 3.2);
        }
    }
    if (f == kFilled) {
        // Chalk dashes show where the wire is to run: to the box.
        p.newPath();
        wirePath(p);
        p.setDash({7, 6});
        chalk(p, 2);
        p.setDash({});
    }
    if (f >= kPotPlaced && f <= kWired) {
        contactShadow(p, 2, 2, 30, 5, 0.4);
        p.save();
        p.translate(0, kPotY);
        drawPot(p, f >= kFilled);
        p.restore();
    }
    if (f == kWired) {
        inkedStroke(
            p, [&] { wirePath(p); }, 3, col(pal::kRed));
        // The cap pushed into the powder.
        Shape cap = Shape::roundRect(0, kPotY - 26, 8, 12, 2);
        metal(p, cap, tone::of(pal::kCopper), kLineFine);
    }
    if (f == kFired) {
        // The scorched floor, shards of the pot, and what is left of the wire.
        radialFill(
            p, Shape::ellipse(0, 2, 70, 14), 0, 2, 6, 0, 2, 70,
            {{0, col(pal::kDark, 0.95)}, {0.6, col(pal::kDark, 0.6)}, {1, col(pal::kDark, 0)}});
        static const double shards[][3] = {
            {-48, 6, 20}, {-20, 10, -35}, {26, 4, 60}, {52, 12, 10}, {8, 16, -70}};
        for (auto& s : shards) {
            p.save();
            p.translate(s[0], s[1]);
            p.rotate(s[2]);
            metal(p, Shape::polygon({{-6, -3}, {5, -4}, {7, 2}, {-3, 4}}), kCastIron, kLineFine);
            p.restore();
        }
        p.save();
        p.newPath();
        p.rect(-300, -100, 230, 200);
        p.clip();
        inkedStroke(
            p, [&] { wirePath(p); }, 3, col(pal::kIronDark));
        p.restore();
        // Its torn end, the copper strands splayed.
        p.newPath();
        for (double dy : {-4.0, 0.0, 4.0}) {
            p.moveTo(-71, 29);
            p.lineTo(-62, 29 + dy * 1.4);
        }
        p.setLineWidth(1.4);
        p.setLineCap(LineCap::Round);
        p.setColor(col(pal::kCopper));
        p.stroke();
    }
}

// The lumpy outline of a fireball or a smoke cloud of radius r about (cx, cy).
void cloudPath(Painter& p, double cx, double cy, double r, double seed) {
    const int n = 40;
    for (int i = 0; i <= n; ++i) {
        double a = i * kTau / n;
        double k = 1 + 0.11 * std::sin(a * 5 + seed) + 0.06 * std::sin(a * 9 + seed * 2.3);
        double x = cx + std::cos(a) * r * k, y = cy + std::sin(a) * r * k * 0.9;
        if (i == 0)
            p.moveTo(x, y);
        else
            p.lineTo(x, y);
    }
    p.closePath();
}

// The blast, centred above the charge: a white flash over the whole room, a fireball that
// swells and swallows the door, flying iron, then smoke that rises and thins to nothing. From
// frame kDoorBlown the door behind it stands open; the smoke is thickest there.
void drawBlast(Painter& p, int f) {
    if (f <= 1 || f >= kBlastFrames) return;
    p.setLineJoin(LineJoin::Round);
    // The flash over the room.
    static const double flash[] = {0, 0, 0.92, 0.7, 0.45, 0.25, 0.12, 0.05};
    if (f < 8) {
        p.fillRect(-kChargeX - 20, -kChargeY - kBlastDy - 20, layout::kScreenW + 40,
                   layout::kScreenH + 40, col(pal::kLampCore, flash[f]));
    }
    if (f <= 12) {
        // Rays of the burst.
        double t = (f - 2) / 10.0;
        double len = lerp(260, 420, t), w = lerp(0.16, 0.05, t);
        p.newPath();
        for (int i = 0; i < 12; ++i) {
            double a = i * kTau / 12 + 0.2;
            p.moveTo(0, 0);
            p.lineTo(std::cos(a - w) * len, std::sin(a - w) * len);
            p.lineTo(std::cos(a + w) * len, std::sin(a + w) * len);
            p.closePath();
        }
        p.setColor(col(pal::kYellow, 0.55 * (1 - t)));
        p.fill();
    }
    if (f < kDoorBlown + 4) {
        // The fireball: ink edge, then red, orange, yellow and a white-hot core.
        double t = clamp01((f - 2) / double(kDoorBlown - 2));
        double r = lerp(80, 200, easeOut(t));
        double cy = lerp(0, -70, t);
        // It sinks into the smoke from the frame before the door gives.
        double fade = f >= kDoorBlown - 1 ? 1 - (f - kDoorBlown + 2) / 5.0 : 1;
        r *= 0.8 + 0.2 * fade;  // and shrinks within it
        double seed = f * 0.7;
        p.newPath();
        cloudPath(p, 0, cy, r, seed);
        p.setLineWidth(2 * kLine);
        p.setColor(col(pal::kInk, fade));
        p.stroke();
        static const struct {
            uint32_t colour;
            double scale;
        } layers[] = {
            {pal::kRed, 1.0}, {pal::kOrange, 0.8}, {pal::kYellow, 0.58}, {pal::kLampCore, 0.34}};
        for (auto& l : layers) {
            p.newPath();
            cloudPath(p, 0, cy + r * (1 - l.scale) * 0.25, r * l.scale, seed + l.scale * 3);
            p.setColor(col(l.colour, fade));
            p.fill();
        }
    }
    if (f >= kDoorBlown - 1) {
        // Smoke: thick where the fireball was, rising and thinning.
        double u = (f - (kDoorBlown - 1)) / double(kBlastFrames - kDoorBlown);
        double alpha = 0.94 * std::pow(1 - clamp01(u), 1.4);
        double r = lerp(220, 270, u), cy = lerp(-70, -150, easeOut(u));
        for (int i = 0; i < 3; ++i) {
            double s = 1 - i * 0.22;
            uint32_t c = i == 0 ? pal::kStoneDark : i == 1 ? pal::kStone : pal::kStoneLight;
            p.newPath();
            cloudPath(p, -12 + i * 12, cy - i * 18, r * s, 1.3 + i * 2 + u * 2);
            p.setColor(col(c, alpha));
            p.fill();
        }
        if (f < kDoorBlown + 3) {
            // The last of the fire inside the smoke.
            double k = 1 - (f - (kDoorBlown - 1)) / 4.0;
            p.newPath();
            cloudPath(p, 0, cy + 40, 120 * k, 4);
            p.setColor(col(pal::kOrange, 0.85 * k));
            p.fill();
        }
    }
    // Iron flying out and falling.
    if (f >= 3 && f <= 26) {
        double t = f - 2;
        for (int i = 0; i < 14; ++i) {
            double a = -kTau * (0.04 + 0.92 * ((i * 5) % 14) / 13.0) / 2;
            double v = 16 + (i * 5) % 9;
            double x = std::cos(a) * v * t, y = std::sin(a) * v * t + 0.9 * t * t;
            p.save();
            p.translate(x, y);
            p.rotate(t * (30 + i * 11));
            double s = 0.8 + (i % 3) * 0.4;
            metal(p,
                  Shape::polygon(
                      {{-6 * s, -3 * s}, {5 * s, -4 * s}, {7 * s, 2 * s}, {-3 * s, 4 * s}}),
                  kCastIron, kLineFine);
            p.restore();
        }
    }
    // Embers drifting down.
    if (f >= 6 && f <= 34) {
        double t = (f - 6) / 28.0;
        for (int i = 0; i < 18; ++i) {
            double x = -200 + (i * 97) % 400 + 10 * std::sin(t * kTau + i);
            double y = -220 + (i * 53) % 120 + t * 260;
            p.fillCircle(x, y, 2.2 * (1 - t) + 0.6,
                         col(i % 3 ? pal::kOrange : pal::kYellow, 1 - t));
        }
    }
}

// ============================================================================ the wall sketch

// One step of the sketch: a numbered panel with its picture drawn by `draw` about (cx, 6).
void planStep(Painter& p, double cx, int number, const std::function<void()>& draw) {
    Shape frame = Shape::roundRect(cx - 33, -46, 66, 92, 4);
    frame.trace(p);
    p.setColor(col(pal::kPaperShade, 0.45));
    p.fill();
    outline(p, frame, kLineFine);
    p.save();
    p.translate(cx, 8);
    draw();
    p.restore();
    // The step's number, in a ring at the panel's top.
    Shape ring = Shape::circle(cx, -32, 10);
    painted(p, ring, tone::kPaper, kLineFine);
    centredText(p, cx, -26.5, std::to_string(number), 15, true, pal::kPaperInk);
}

void planArrow(Painter& p, double x) {
    p.newPath();
    p.moveTo(x - 5, 0);
    p.lineTo(x + 3, 0);
    p.moveTo(x, -4);
    p.lineTo(x + 4, 0);
    p.lineTo(x, 4);
    p.setLineWidth(2);
    p.setLineCap(LineCap::Round);
    p.setColor(col(pal::kPaperInk));
    p.stroke();
}

void drawPlan(Painter& p) {
    if (!p.hitMode()) {
        p.newPath();
        p.rect(-150, -58, 306, 124);
        p.setColor(col(pal::kShadow, 0.3));
        p.fill();
    }
    Shape sheet = Shape::rect(-154, -62, 308, 124);
    paper(p, sheet, 0, kLine);
    const double xs[] = {-114, -38, 38, 114};
    // 1: the pot at the foot of the door.
    planStep(p, xs[0], 1, [&] {
        Shape door = Shape::rect(-20, -30, 40, 56);
        painted(p, door, tone::kIron, kLineFine);
        Shape wheel = Shape::circle(-2, -6, 6);
        metal(p, wheel, tone::kSilver, kLineFine);
        p.save();
        p.translate(8, 16);
        p.scale(0.5, 0.5);
        drawPot(p, false);
        p.restore();
    });
    // 2: the powder poured into it.
    planStep(p, xs[1], 2, [&] {
        p.save();
        p.translate(-6, -10);
        p.rotate(-110);
        p.scale(0.5, 0.5);
        drawKeg(p);
        p.restore();
        for (int i = 0; i < 4; ++i) p.fillCircle(4 + i * 0.8, -2 + i * 5, 1.6, col(pal::kBlack));
        p.save();
        p.translate(6, 22);
        p.scale(0.5, 0.5);
        drawPot(p, true);
        p.restore();
    });
    // 3: the wire from the pot to the box.
    planStep(p, xs[2], 3, [&] {
        p.save();
        p.translate(-12, -8);
        p.scale(0.5, 0.5);
        drawPot(p, true);
        p.restore();
        inkedStroke(
            p,
            [&] {
                p.moveTo(-10, -16);
                p.curveTo(10, -24, -12, 14, 6, 18);
            },
            1.6, col(pal::kRed));
        p.save();
        p.translate(10, 30);
        p.scale(0.42, 0.42);
        drawDetonator(p, false);
        p.restore();
    });
    // 4: push the button, and the door blows open.
    planStep(p, xs[3], 4, [&] {
        p.save();
        p.translate(0, 32);
        p.scale(0.5, 0.5);
        drawDetonator(p, true);
        p.restore();
        // A pressing finger, and the burst.
        Shape arrow = Shape::polygon(
            {{-4, -30}, {4, -30}, {4, -16}, {9, -16}, {0, -6}, {-9, -16}, {-4, -16}});
        painted(p, arrow, tone::kPaper, kLineFine);
        p.newPath();
        starPath(p, 18, -20, 12, 5, 8);
        p.setColor(col(pal::kOrange));
        p.fillPreserve();
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk));
        p.stroke();
    });
    for (int i = 0; i < 3; ++i) planArrow(p, (xs[i] + xs[i + 1]) / 2);
    for (double x : {-140.0, 140.0}) rivet(p, x, -52, 3.4, tone::kBrass);
}

// ============================================================================ the room

// A crate standing on the floor at its foot's middle (x, y), its boards braced, a flame stencilled
// on its front: the store holds powder.
void drawCrate(Painter& p, double x, double y, double w, double h, bool flame) {
    Shape crate = Shape::rect(x - w / 2, y - h, w, h);
    wood(p, crate, tone::kOak, false, 3, kLineBold);
    for (double s : {-1.0, 1.0}) {
        Shape rail = Shape::rect(s < 0 ? x - w / 2 : x + w / 2 - 8, y - h, 8, h);
        wood(p, rail, tone::kWood, true, 1, kLine);
    }
    if (!flame || p.hitMode()) return;
    p.newPath();
    double cx = x, cy = y - h / 2 + 8, k = h / 60;
    p.moveTo(cx, cy - 22 * k);
    p.curveTo(cx + 14 * k, cy - 8 * k, cx + 12 * k, cy + 8 * k, cx, cy + 8 * k);
    p.curveTo(cx - 12 * k, cy + 8 * k, cx - 14 * k, cy - 4 * k, cx - 5 * k, cy - 10 * k);
    p.curveTo(cx - 3 * k, cy - 3 * k, cx + 2 * k, cy - 6 * k, cx, cy - 22 * k);
    p.setColor(col(pal::kRed, 0.8));
    p.fill();
}

void drawRoom(Painter& p, const RoomStyle& st) {
    drawRoomShell(p, st);
    if (p.hitMode()) return;
    contactShadow(p, 752, layout::kFloorY + 2, 52, 8, 0.4);
    drawCrate(p, 750, layout::kFloorY + 2, 86, 62, true);
    drawCrate(p, 744, layout::kFloorY - 60, 62, 46, false);
}

// ============================================================================ registration

// A thing of the charge: its scene form (contact shadow, a tap target of at least 48 by 48) and
// its icon (scaled and turned to fit a slot, taking presses over the whole slot).
void addThing(ArtLibrary& lib, const std::string& name, double w, double h, double iconScale,
              double iconTurn, std::function<void(Painter&)> draw) {
    ArtClass scene = artClass(name, 1, [draw, h](Painter& p, int) {
        contactShadow(p, 0, h / 2 + 2, 0.45 * 64, 6, 0.3);
        draw(p);
    });
    double tw = std::max(48.0, w + 8), th = std::max(48.0, h + 8);
    scene.hit = hitBox(-tw / 2, -th / 2, tw, th, 10);
    lib.add(std::move(scene));
    ArtClass icon = artClass(name + "Icon", 1, [draw, iconScale, iconTurn](Painter& p, int) {
        p.save();
        p.scale(iconScale, iconScale);
        p.rotate(iconTurn);
        draw(p);
        p.restore();
    });
    icon.hit = [](Painter& p, int) {
        double r = layout::kSlotSize / 2;
        p.newPath();
        p.roundRect(-r, -r, 2 * r, 2 * r, 10);
        p.setColor(col(pal::kInk));
        p.fill();
    };
    lib.add(std::move(icon));
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    addThing(lib, kPowder, 40, 48, 0.8, 0, drawKeg);
    addThing(lib, kFuse, 56, 36, 0.74, 0, drawCoil);
    addThing(lib, kPot, 58, 40, 0.74, 0, [](Painter& p) { drawPot(p, false); });

    ArtClass charge = artClass(kCharge, kChargeFrames, drawCharge);
    // The charge takes taps about its spot at the door's foot on every frame, not along its wire.
    charge.hit = hitBox(-38, -64, 76, 78, 10);
    charge.stopAt(kMarked);
    charge.children.push_back(child(kBlastChild, kBlast, 0, kBlastDy));
    lib.add(std::move(charge));

    ArtClass blast = artClass(kBlast, kBlastFrames, drawBlast);
    blast.hit = [](Painter&, int) {};  // light and smoke take no presses
    blast.restAndStopAtEnd();
    lib.add(std::move(blast));

    ArtClass box = artClass(kDetonator, 1, [](Painter& p, int) { drawDetonator(p, false); });
    box.hit = hitBox(-42, -70, 84, 74, 10);
    box.effects.push_back(
        {kPushEffect, kPushTicks, 0, [](Painter& p, int, int) { drawDetonator(p, true); }});
    lib.add(std::move(box));

    addStill(lib, kPlan, drawPlan);
    RoomStyle st{mood::kDusk, WallKind::Planks, LightKind::Lamp, 290};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoom(p, st); });
}

}  // namespace kh::stages::charge
