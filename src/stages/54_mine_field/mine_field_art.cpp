// Stage 54's own art: `roomShellCH56`, a stone training cellar with the alarm lamp on its wall;
// the sand table and the mines buried in it (the dummies burst in chalk and raise a dud flag,
// the right one opens onto its lit lamp); the field map that rings the right mine; the alarm's
// warning board with its hourglass; the detector's handle and search coil with their icons; the
// peg and the crate they lie on.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/54_mine_field/mine_field.h"

namespace kh::stages::mine_field {

using namespace kh::art;

namespace {

// The warning's place, repeated here so the room shell hangs the unlit alarm lamp where the
// warning lights it.
constexpr double kLampX = 452, kLampY = 138 - 52;

const Tone kSand{0xf0d9a4, 0xdcbd7e, 0xa8864e};
const Tone kMineBody{0x8d9560, 0x68703f, 0x3f4526};
const Tone kRubber{0x5a5552, 0x3a3634, 0x211e1c};
const Tone kHazard{0xffe27a, pal::kYellow, 0xb58c1f};
constexpr uint32_t kChalk = 0xf3b9c4;

void line(Painter& p, double x0, double y0, double x1, double y1, double w, Color c) {
    p.newPath();
    p.moveTo(x0, y0);
    p.lineTo(x1, y1);
    p.setLineCap(LineCap::Round);
    p.setLineWidth(w);
    p.setColor(c);
    p.stroke();
}

// A thick rod with an ink edge: a tube, a pole, a shaft.
void rod(Painter& p, double x0, double y0, double x1, double y1, double w, uint32_t colour) {
    line(p, x0, y0, x1, y1, w + 2 * kLine, col(pal::kInk));
    line(p, x0, y0, x1, y1, w, col(colour));
    if (!p.hitMode() && w > 3) {
        double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
        double nx = -dy / len * w * 0.22, ny = dx / len * w * 0.22;
        line(p, x0 - nx, y0 - ny, x1 - nx, y1 - ny, w * 0.25, col(pal::kWhite, 0.45));
    }
}

// A cross of two strokes: the map's mark, the dud flag's mark.
void cross(Painter& p, double x, double y, double r, double w, Color c) {
    line(p, x - r, y - r, x + r, y + r, w, c);
    line(p, x - r, y + r, x + r, y - r, w, c);
}

// ============================================================================ the detector

// The handle, upright: the arm cuff at the top, the tube down through the meter box and the
// rubber grip, the socket the coil's shaft goes into at the foot.
void drawHandle(Painter& p) {
    rod(p, 0, -30, 0, 32, 7, pal::kSilver);
    // The arm cuff.
    Shape cuff{{-14, -40, 28, 14}, [](Painter& q) {
                   q.moveTo(-14, -40);
                   q.curveTo(-12, -28, 12, -28, 14, -40);
                   q.lineTo(9, -40);
                   q.curveTo(7, -33, -7, -33, -9, -40);
                   q.closePath();
               }};
    painted(p, cuff, kRubber, kLine);
    // The meter box and its dial.
    Shape box = Shape::roundRect(-15, -20, 30, 22, 4);
    painted(p, box, tone::of(pal::kOrange), kLine);
    if (!p.hitMode()) {
        Shape face = Shape::roundRect(-10, -16, 20, 11, 2);
        painted(p, face, tone::kPaper, kLineFine);
        p.newPath();
        p.arc(0, -6, 8, 200, 340);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kPaperInk, 0.7));
        p.stroke();
        line(p, 0, -6, 4, -13, 1.4, col(pal::kRed));
        p.fillCircle(-8, -1.5, 1.6, col(pal::kGreen));
    }
    // The grip, standing out to the front.
    Shape grip = Shape::roundRect(-4, 6, 8, 18, 3);
    painted(p, grip, kRubber, kLine);
    // The socket ring at the foot.
    Shape socket = Shape::roundRect(-6, 28, 12, 8, 2);
    metal(p, socket, tone::kIron, kLine);
}

// The search coil lying flat, its shaft running up and to the right from its hub.
void drawCoil(Painter& p) {
    rod(p, -8, 2, 34, -14, 5, pal::kSilver);
    Shape ring = Shape::ellipse(-14, 6, 24, 9);
    painted(p, ring, kRubber, kLine);
    Shape hole = Shape::ellipse(-14, 5, 15, 4.5);
    if (!p.hitMode()) {
        hole.trace(p);
        p.setColor(col(pal::kShadow, 0.55));
        p.fill();
        outline(p, hole, kLineFine);
        // The yellow band round the coil's rim.
        p.newPath();
        p.ellipse(-14, 6, 20, 7);
        p.setLineWidth(2);
        p.setColor(col(pal::kYellow));
        p.stroke();
    }
    rivet(p, -8, 2, 3.5, tone::kIron);
}

// The detector put together: the handle at the top right, its shaft down to the coil.
void drawDetector(Painter& p) {
    p.save();
    p.translate(-22, 18);
    p.scale(0.9, 0.9);
    Shape ring = Shape::ellipse(0, 0, 20, 8);
    painted(p, ring, kRubber, kLine);
    if (!p.hitMode()) {
        p.newPath();
        p.ellipse(0, -1, 12, 3.5);
        p.setColor(col(pal::kShadow, 0.55));
        p.fill();
        p.newPath();
        p.ellipse(0, 0, 16.5, 6);
        p.setLineWidth(2);
        p.setColor(col(pal::kYellow));
        p.stroke();
    }
    p.restore();
    rod(p, -20, 14, 22, -26, 5, pal::kSilver);
    p.save();
    p.translate(16, -22);
    p.rotate(45);
    p.scale(0.7, 0.7);
    drawHandle(p);
    p.restore();
}

// A scene item with its tap target (at least 48 by 48) and, lying down, a contact shadow.
void addItem(ArtLibrary& lib, const char* name, double w, double h, bool shadow,
             std::function<void(Painter&)> draw) {
    ArtClass a = artClass(name, 1, [draw, w, h, shadow](Painter& p, int) {
        if (shadow) contactShadow(p, 3, h / 2, w * 0.45, 5, 0.3);
        draw(p);
    });
    double tw = std::max(48.0, w + 8), th = std::max(48.0, h + 8);
    a.hit = hitBox(-tw / 2, -th / 2, tw, th, 10);
    lib.add(std::move(a));
}

// An icon of two frames, the half alone and the detector, taking presses over the whole slot.
void addIcon(ArtLibrary& lib, const char* name, std::function<void(Painter&)> half) {
    ArtClass a = artClass(name, 2, [half](Painter& p, int f) {
        p.save();
        if (f == kDetector) {
            p.translate(2, 0);
            p.scale(0.64, 0.64);
            drawDetector(p);
        } else {
            half(p);
        }
        p.restore();
    });
    a.hit = slotHit();
    a.stopAt(1);
    lib.add(std::move(a));
}

// ============================================================================ the mines

// The mound of sand a mine sits in, and the mine's olive body with its pressure cap, the cap
// lifted by `lift` and tipped by `tip` degrees.
void drawMineBody(Painter& p, double lift, double tip, bool capOn = true) {
    if (!p.hitMode()) {
        Shape mound = Shape::ellipse(0, 4, 30, 12);
        shadedFill(p, mound, kSand);
        p.newPath();
        p.ellipse(2, 8, 28, 8);
        p.setColor(col(kSand.dark, 0.35));
        p.fill();
    }
    Shape body{{-23, -8, 46, 18}, [](Painter& q) {
                   q.moveTo(-23, -2);
                   q.curveTo(-23, -10, 23, -10, 23, -2);
                   q.lineTo(23, 2);
                   q.curveTo(23, 11, -23, 11, -23, 2);
                   q.closePath();
               }};
    shadedFill(p, body, kMineBody);
    if (!p.hitMode()) {
        p.newPath();
        p.ellipse(0, -2, 21, 6.5);
        p.setLineWidth(kLineFine);
        p.setColor(col(kMineBody.dark, 0.8));
        p.stroke();
        for (int i = 0; i < 6; ++i) {
            double a = (i * 60 + 15) * M_PI / 180;
            p.fillCircle(std::cos(a) * 16, -2 + std::sin(a) * 4.8, 1.3, col(kMineBody.dark));
        }
        rimLight(p, body, 1.6, 0.4);
        // Sand drifted over the front rim: it lies buried.
        p.newPath();
        p.moveTo(-26, 5);
        p.curveTo(-14, 1, -6, 9, 4, 5);
        p.curveTo(12, 2, 20, 9, 27, 5);
        p.curveTo(24, 14, -22, 14, -26, 5);
        p.closePath();
        p.setColor(col(kSand.base));
        p.fill();
    }
    outline(p, body, kLine);
    if (capOn) {
        p.save();
        p.translate(0, -6 - lift);
        p.rotate(tip);
        Shape cap = Shape::ellipse(0, 0, 9, 4.5);
        metal(p, cap, tone::kIron, kLine);
        p.restore();
    }
}

void mineHit(Painter& p, int) {
    p.newPath();
    p.roundRect(-28, -22, 56, 44, 10);
    p.setColor(col(pal::kInk));
    p.fill();
}

// A dummy mine going off, frame 2 onwards: the cap jumps, a puff of chalk rises and clears, and
// a red dud flag with a white cross springs up beside it, where it stays.
void drawDummy(Painter& p, int f) {
    if (f <= kMineRest) return drawMineBody(p, 0, 0);
    double t = (f - 2) / double(kMineFrames - 2);
    double jump = std::sin(std::min(1.0, t * 3) * M_PI) * 16;
    double tip = ramp(t, 0, 0.3) * 24;
    // The flag behind the mine, rising out of the sand.
    double rise = easeOut(ramp(t, 0.25, 0.55));
    if (rise > 0) {
        double top = -8 - 34 * rise;
        rod(p, 20, -4, 20, top, 2.4, pal::kWoodLight);
        Shape flag = Shape::polygon({{21, top}, {40, top + 6}, {21, top + 13}});
        painted(p, flag, tone::of(pal::kRed), kLineFine);
        if (!p.hitMode()) cross(p, 27.5, top + 6.5, 3, 1.6, col(pal::kWhite));
    }
    drawMineBody(p, jump, tip);
    // The chalk puff: round clouds growing and fading.
    if (!p.hitMode() && t < 0.9) {
        double a = (1 - ramp(t, 0.35, 0.9)) * 0.9;
        double g = easeOut(ramp(t, 0, 0.5));
        const double puffs[5][3] = {
            {0, -14, 14}, {-14, -24, 11}, {12, -28, 12}, {-4, -40, 13}, {14, -46, 9}};
        for (auto& c : puffs) {
            double r = c[2] * (0.4 + g);
            p.fillCircle(c[0] * (0.5 + g * 0.7), -6 + c[1] * g, r, col(kChalk, a));
            p.fillCircle(c[0] * (0.5 + g * 0.7) - r * 0.3, -6 + c[1] * g - r * 0.3, r * 0.45,
                         col(pal::kWhite, a * 0.6));
        }
        if (t < 0.2) twinkle(p, 0, -10, 16, 1 - t * 5);
    }
}

// The right mine: at rest, or found with its lid off and the green lamp inside lit with a tick.
void drawKeyMine(Painter& p, int f) {
    if (f != kMineFound) return drawMineBody(p, 0, 0);
    drawMineBody(p, 0, 0, false);
    if (p.hitMode()) return;
    lightPool(p, 0, -4, 34, pal::kMatched, 0.6);
    Shape lamp = Shape::ellipse(0, -3, 10, 5);
    painted(p, lamp, tone::of(pal::kMatched), kLineFine);
    line(p, -4.5, -3.5, -1.5, -0.5, 1.8, col(pal::kWhite));
    line(p, -1.5, -0.5, 4.5, -6, 1.8, col(pal::kWhite));
    // The lid lies tipped against the mound on the left.
    p.save();
    p.translate(-27, -4);
    p.rotate(-60);
    Shape lid = Shape::ellipse(0, 0, 9, 4.5);
    metal(p, lid, tone::kIron, kLine);
    p.restore();
}

// ============================================================================ the sand table

// The sand top, in the table's coordinates (foot registration at the front board's middle).
constexpr double kTopBack = -158, kTopFront = -30;
constexpr double kBackL = -224, kBackR = 246, kFrontL = -266, kFrontR = 276;
constexpr double kFlagX = -198, kFlagY = -146;

void drawFlag(Painter& p, double x, double y, double s) {
    rod(p, x, y, x, y - 44 * s, 3 * s, pal::kWoodLight);
    Shape flag =
        Shape::polygon({{x + 1, y - 44 * s}, {x + 26 * s, y - 36 * s}, {x + 1, y - 28 * s}});
    painted(p, flag, kHazard, kLineFine);
    if (!p.hitMode()) p.fillCircle(x + 9 * s, y - 36 * s, 3 * s, col(pal::kInk));
}

void drawSandTable(Painter& p) {
    contactShadow(p, 10, 2, 290, 10, 0.4);
    // The frame round the sand, then the sand inside it.
    Shape rim = Shape::polygon({{kBackL - 10, kTopBack - 8},
                                {kBackR + 10, kTopBack - 8},
                                {kFrontR + 12, kTopFront + 4},
                                {kFrontL - 12, kTopFront + 4}});
    wood(p, rim, tone::kWalnut, false, 1, kLineBold);
    Shape sand = Shape::polygon(
        {{kBackL, kTopBack}, {kBackR, kTopBack}, {kFrontR, kTopFront}, {kFrontL, kTopFront}});
    shadedFill(p, sand, kSand);
    if (!p.hitMode()) {
        p.save();
        sand.trace(p);
        p.clip();
        // Raked furrows and grains.
        for (int i = 0; i < 7; ++i) {
            double y = kTopBack + 12 + i * 17;
            p.newPath();
            p.moveTo(-300, y);
            for (int x = -300; x <= 300; x += 40)
                p.quadTo(x + 20, y + (i % 2 ? 2.5 : -2.5), x + 40, y);
            p.setLineWidth(kLineFine);
            p.setColor(col(kSand.dark, 0.3));
            p.stroke();
        }
        for (int i = 0; i < 140; ++i) {
            double x = -270 + std::fmod(i * 97.3, 545), y = kTopBack + std::fmod(i * 41.7, 128);
            p.fillCircle(x, y, 0.9 + (i % 3) * 0.3, col(i % 2 ? kSand.dark : kSand.light, 0.6));
        }
        // The wall's shade on the back of the sand.
        p.fillRect(-300, kTopBack, 600, 14, col(pal::kShadow, 0.12));
        p.restore();
    }
    outline(p, sand, kLine);
    // The front board with its stencilled plate.
    Shape board = Shape::rect(kFrontL - 12, kTopFront + 4, kFrontR - kFrontL + 24, -kTopFront - 4);
    wood(p, board, tone::kWood, false, 2, kLineBold);
    if (!p.hitMode()) {
        Shape plate = Shape::roundRect(-70, -25, 140, 20, 3);
        painted(p, plate, kHazard, kLineFine);
        for (int i = 0; i < 10; ++i) {
            double x = -66 + i * 14;
            Shape stripe = Shape::polygon({{x, -7}, {x + 6, -7}, {x + 10, -23}, {x + 4, -23}});
            stripe.trace(p);
            p.setColor(col(pal::kInk, 0.85));
            p.fill();
        }
        Shape label = Shape::roundRect(-44, -23, 88, 16, 2);
        painted(p, label, tone::kPaper, kLineFine);
        centredText(p, 0, -10.5, "8 MINES", 11, true, pal::kPaperInk);
        for (double x : {kFrontL + 4.0, kFrontR - 4.0}) rivet(p, x, -15, 3, tone::kIron);
    }
    // The marker flag in the back left corner.
    drawFlag(p, kFlagX, kFlagY, 1);
}

// ============================================================================ the field map

constexpr double kMapW = 212, kMapH = 150;

// A place on the table top, as the map shows it from above.
Point onMap(double x, double y) {
    return {(x - kTableX - 5) * 0.31, (y - (kTableY - 94)) * 0.62 - 18};
}

void drawMap(Painter& p) {
    if (!p.hitMode()) {
        p.newPath();
        p.rect(-kMapW / 2 + 5, -kMapH / 2 + 6, kMapW, kMapH);
        p.setColor(col(pal::kShadow, 0.28));
        p.fill();
    }
    paper(p, Shape::rect(-kMapW / 2, -kMapH / 2, kMapW, kMapH), 0, kLine);
    if (p.hitMode()) return;
    for (double x : {-kMapW / 2 + 8, kMapW / 2 - 8}) {
        p.fillCircle(x + 1, -kMapH / 2 + 9, 4, col(pal::kShadow, 0.35));
        painted(p, Shape::circle(x, -kMapH / 2 + 7, 4), tone::kBrass, kLineFine);
    }
    // The table top from above, its flag, the eight mines.
    Point a = onMap(kTableX + kFrontL, kTableY - 94 - 60),
          b = onMap(kTableX + kFrontR, kTableY - 94 + 62);
    Shape field = Shape::rect(a.x, a.y, b.x - a.x, b.y - a.y);
    field.trace(p);
    p.setColor(col(kSand.light, 0.8));
    p.fill();
    p.newPath();
    p.rect(a.x, a.y, b.x - a.x, b.y - a.y);
    p.setLineWidth(1.8);
    p.setColor(col(pal::kPaperInk));
    p.stroke();
    Point flag = onMap(kTableX + kFlagX, kTableY + kFlagY + 6);
    drawFlag(p, flag.x, flag.y, 0.5);
    for (int k = 1; k <= 8; ++k) {
        Point m = onMap(kMines[k - 1].x, kMines[k - 1].y);
        p.newPath();
        p.circle(m.x, m.y, 6);
        p.setColor(col(kMineBody.base));
        p.fillPreserve();
        p.setLineWidth(1.4);
        p.setColor(col(pal::kPaperInk));
        p.stroke();
        if (k == kRightMine) {
            // Ringed in red and crossed in ink, the key drawn beside it.
            p.newPath();
            p.circle(m.x, m.y, 11);
            p.setLineWidth(2.6);
            p.setColor(col(pal::kRed));
            p.stroke();
            cross(p, m.x, m.y, 5, 2.2, col(pal::kPaperInk));
            p.save();
            p.translate(m.x + 26, m.y + 1);
            p.scale(0.3, 0.3);
            drawKey(p, KeyStyle::Brass);
            p.restore();
        }
    }
    // How the detector goes together.
    const double y = kMapH / 2 - 24;
    p.save();
    p.translate(-64, y);
    p.scale(0.42, 0.42);
    p.rotate(-90);
    drawHandle(p);
    p.restore();
    centredText(p, -40, y + 6, "+", 17, true, pal::kPaperInk);
    p.save();
    p.translate(-10, y + 2);
    p.scale(0.5, 0.5);
    drawCoil(p);
    p.restore();
    centredText(p, 20, y + 6, "=", 17, true, pal::kPaperInk);
    p.save();
    p.translate(48, y - 1);
    p.scale(0.42, 0.42);
    drawDetector(p);
    p.restore();
}

// ============================================================================ the warning

constexpr double kBoardW = 150, kBoardH = 96, kBoardY = 14;

// The alarm lamp: its iron base and red dome, lit when `lit` is above 0, its beams turning.
void drawAlarmLamp(Painter& p, double x, double y, double lit, double turn) {
    if (lit > 0 && !p.hitMode()) {
        lightPool(p, x, y, 110, pal::kRed, 0.45 * lit);
        p.save();
        p.translate(x, y);
        p.rotate(turn);
        for (int i = 0; i < 2; ++i) {
            p.newPath();
            p.moveTo(0, 0);
            p.lineTo(90, -16);
            p.lineTo(90, 16);
            p.closePath();
            p.setColor(col(pal::kRed, 0.22 * lit));
            p.fill();
            p.rotate(180);
        }
        p.restore();
    }
    metal(p, Shape::roundRect(x - 16, y + 6, 32, 9, 2), tone::kIron, kLine);
    Shape dome{{x - 12, y - 14, 24, 21}, [x, y](Painter& q) {
                   q.moveTo(x - 12, y + 7);
                   q.curveTo(x - 12, y - 18, x + 12, y - 18, x + 12, y + 7);
                   q.closePath();
               }};
    Tone red = lit > 0 ? Tone{0xffb3a8, 0xff5a48, pal::kRed} : Tone{0xc77a70, 0x9a3d33, 0x5e221c};
    shadedFill(p, dome, red);
    if (!p.hitMode()) {
        rimLight(p, dome, 2, 0.6);
        if (lit > 0) p.fillCircle(x - 3, y - 3, 4, col(pal::kLampCore, lit));
    }
    outline(p, dome, kLine);
}

// The warning, frame 2 to kWarningEnd: the lamp flashing and turning over the hazard board,
// whose hourglass runs out as the alarm does.
void drawWarning(Painter& p, int f) {
    double t = f <= 1 ? 0 : (f - 2) / double(kWarningEnd - 2);
    double pop = f <= 1 ? 1 : easeOut(ramp(f, 2, 8));
    double lit = f <= 1 ? 0 : ((f / 6) % 2 ? 1.0 : 0.55);
    drawAlarmLamp(p, 0, -52, lit, f * 9.0);
    p.save();
    p.translate(0, kBoardY);
    p.scale(pop, pop);
    double l = -kBoardW / 2, top = -kBoardH / 2;
    if (!p.hitMode()) {
        p.newPath();
        p.roundRect(l + 5, top + 6, kBoardW, kBoardH, 6);
        p.setColor(col(pal::kShadow, 0.3));
        p.fill();
    }
    Shape board = Shape::roundRect(l, top, kBoardW, kBoardH, 6);
    painted(p, board, kHazard, kLine);
    if (!p.hitMode()) {
        p.save();
        board.trace(p);
        p.clip();
        for (int i = -8; i < 16; ++i) {
            double x = l + i * 16;
            Shape stripe = Shape::polygon({{x, top},
                                           {x + 8, top},
                                           {x + 8 + kBoardH, top + kBoardH},
                                           {x + kBoardH, top + kBoardH}});
            stripe.trace(p);
            p.setColor(col(pal::kInk, 0.9));
            p.fill();
        }
        p.restore();
        Shape panel = Shape::roundRect(l + 10, top + 10, kBoardW - 20, kBoardH - 20, 4);
        painted(p, panel, tone::kPaper, kLineFine);
        // The hazard triangle with its "!".
        Shape tri = Shape::polygon({{-34, -26}, {-10, 16}, {-58, 16}});
        painted(p, tri, kHazard, kLine);
        centredText(p, -34, 12, "!", 26, true, pal::kInk);
        // The hourglass: the upper sand sinks, the lower heap grows.
        const double hx = 30, hy = -4;
        Shape glassShape{{hx - 16, hy - 26, 32, 52}, [hx, hy](Painter& q) {
                             q.moveTo(hx - 15, hy - 24);
                             q.lineTo(hx + 15, hy - 24);
                             q.curveTo(hx + 15, hy - 8, hx + 3, hy - 4, hx + 2, hy);
                             q.curveTo(hx + 3, hy + 4, hx + 15, hy + 8, hx + 15, hy + 24);
                             q.lineTo(hx - 15, hy + 24);
                             q.curveTo(hx - 15, hy + 8, hx - 3, hy + 4, hx - 2, hy);
                             q.curveTo(hx - 3, hy - 4, hx - 15, hy - 8, hx - 15, hy - 24);
                             q.closePath();
                         }};
        glass(p, glassShape, kLine);
        p.save();
        glassShape.trace(p);
        p.clip();
        double upper = 1 - t;
        p.fillRect(hx - 16, hy - 2 - 20 * upper, 32, 20 * upper, col(pal::kOak));
        double lower = t;
        p.newPath();
        p.moveTo(hx - 16, hy + 24);
        p.lineTo(hx + 16, hy + 24);
        p.lineTo(hx + 16, hy + 24 - 14 * lower);
        p.quadTo(hx, hy + 24 - 26 * lower, hx - 16, hy + 24 - 14 * lower);
        p.closePath();
        p.setColor(col(pal::kOakDark));
        p.fill();
        if (f > 1 && t < 1) p.fillRect(hx - 0.8, hy, 1.6, 24, col(pal::kOakDark));
        p.restore();
        outline(p, glassShape, kLine);
        for (double y : {hy - 26, hy + 24}) {
            Shape cap = Shape::roundRect(hx - 19, y, 38, 4, 1.5);
            wood(p, cap, tone::kWalnut, false, 1, kLineFine);
        }
        centredText(p, -34, 30, "WAIT", 12, true, pal::kPaperInk);
    }
    p.restore();
}

// ============================================================================ peg and crate

void drawPeg(Painter& p) {
    Shape plate = Shape::roundRect(-16, -10, 32, 20, 4);
    wood(p, plate, tone::kWalnut, false, 1, kLine);
    rivet(p, -10, 0, 2.2, tone::kIron);
    rivet(p, 10, 0, 2.2, tone::kIron);
    Shape peg = Shape::roundRect(-4, -4, 8, 12, 3);
    painted(p, peg, tone::kOak, kLine);
}

void drawCrate(Painter& p) {
    contactShadow(p, 6, 0, 44, 6, 0.4);
    Shape box = Shape::rect(-36, -54, 72, 54);
    wood(p, box, tone::kOak, false, 3, kLineBold);
    if (p.hitMode()) return;
    for (double y : {-50.0, -8.0}) p.fillRect(-36, y, 72, 4, col(pal::kOakDark, 0.6));
    line(p, -32, -46, 32, -10, 5, col(pal::kOakDark, 0.55));
    for (double x : {-30.0, 30.0})
        for (double y : {-48.0, -6.0}) rivet(p, x, y, 2, tone::kIron);
}

// ============================================================================ the room

void drawRoom(Painter& p) {
    drawRoomShell(p, {mood::kStone, WallKind::Stone, LightKind::Sconce, 108});
    // The alarm lamp on the wall, unlit, and its cable running up out of sight.
    line(p, kLampX + 18, kLampY + 10, kLampX + 18, 0, 2.4, col(pal::kInk, 0.8));
    drawAlarmLamp(p, kLampX, kLampY, 0, 0);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    addStill(lib, kRoomShell, drawRoom);
    addStill(lib, kSandTable, drawSandTable);
    addStill(lib, kFieldMap, drawMap);
    addStill(lib, kPeg, drawPeg);
    addStill(lib, kCrate, drawCrate);

    ArtClass dummy = artClass(kMine, kMineFrames, drawDummy);
    dummy.hit = mineHit;
    dummy.restAndStopAtEnd();
    lib.add(std::move(dummy));
    ArtClass right = artClass(kKeyMine, 2, drawKeyMine);
    right.hit = mineHit;
    right.stopAt(1);
    lib.add(std::move(right));

    // One frame past the end takes the warning back to rest on frame 1.
    ArtClass warning = artClass(kWarning, kWarningEnd + 1, drawWarning);
    warning.stopAt(1).goToAndStopAt(kWarningEnd + 1, 1);
    lib.add(std::move(warning));

    addItem(lib, kHandle, 32, 78, false, drawHandle);
    addItem(lib, kCoil, 72, 30, true, drawCoil);
    addIcon(lib, kHandleIcon, [](Painter& p) {
        p.rotate(35);
        p.scale(0.52, 0.52);
        drawHandle(p);
    });
    addIcon(lib, kCoilIcon, [](Painter& p) {
        p.translate(2, 2);
        p.scale(0.62, 0.62);
        drawCoil(p);
    });
}

}  // namespace kh::stages::mine_field
