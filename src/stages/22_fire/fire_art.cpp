// Stage 22's own art: `heapCH19`, the wood piled up in the doorway, which blazes and burns down
// to ash; `nightWindowCH19`, the lane outside where the girl with the lantern shows her sign;
// `curtainsCH19`; the bell `bellCH19` with its pull cord; `doorwayCH19`, the open door behind
// the heap; the box of matches `matchesCH19` and its icon; `roomShellCH19`, a dusk room under a
// hanging lamp.
#include <algorithm>
#include <cmath>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/22_fire/fire.h"

namespace kh::stages::fire {

using namespace kh::art;

namespace {

namespace L = kh::art::layout;

// ============================================================================ the heap

// How the fire stands on frame f of the heap: the height of the flames (0 to 1), how charred and
// how far burnt down the wood is (0 to 1), and the glow of the embers left.
struct Burn {
    double flames = 0, char_ = 0, down = 0, embers = 0;
};

Burn burnAt(int f) {
    Burn b;
    if (f <= 1) return b;
    b.flames = ramp(f, 2, 14) * (1 - ramp(f, 58, 84));
    b.char_ = ramp(f, 12, 70);
    b.down = ramp(f, 30, 84);
    b.embers = ramp(f, 50, 70) * (1 - ramp(f, 84, kHeapFrames));
    return b;
}

Tone charred(const Tone& t, double c) {
    return {mix(t.light, pal::kIronDark, c), mix(t.base, 0x2b2623, c), mix(t.dark, pal::kBlack, c)};
}

// A plank of a broken crate, turned about its foot.
void plank(Painter& p, double x, double y, double len, double w, double turn, const Tone& t) {
    p.save();
    p.translate(x, y);
    p.rotate(turn);
    wood(p, Shape::rect(-w / 2, -len, w, len), t, true, 1, kLine);
    p.restore();
}

// A bundle of brushwood tied with cord, lying across at (x, y).
void bundle(Painter& p, double x, double y, double len, double turn, const Tone& t) {
    p.save();
    p.translate(x, y);
    p.rotate(turn);
    Shape body = Shape::roundRect(-len / 2, -11, len, 22, 10);
    painted(p, body, t, kLine);
    if (!p.hitMode()) {
        p.setLineCap(LineCap::Round);
        for (int i = 0; i < 6; ++i) {
            double yy = -8 + i * 3.2;
            p.newPath();
            p.moveTo(-len / 2 - 6 + (i % 2) * 4, yy);
            p.lineTo(len / 2 + 4 - (i % 3) * 3, yy + (i % 2 ? 1.5 : -1.5));
            p.setLineWidth(1.2);
            p.setColor(col(t.dark, 0.9));
            p.stroke();
        }
        for (double cx : {-len / 4, len / 4}) {
            p.newPath();
            p.moveTo(cx, -12);
            p.lineTo(cx + 2, 12);
            p.setLineWidth(2.4);
            p.setColor(col(pal::kCloth));
            p.stroke();
        }
    }
    p.restore();
}

// The crate boards, bundles and branches piled up in the doorway, `down` of the way burnt down.
void drawPile(Painter& p, const Burn& b) {
    const double sink = 1 - 0.82 * b.down;
    const Tone pine = charred(tone::kOak, b.char_), old = charred(tone::kWood, b.char_);
    const Tone brush = charred(Tone{0xc9a66b, 0x9a7443, 0x5e4424}, b.char_);
    contactShadow(p, 4, 4, 100, 9, 0.4);
    p.save();
    p.scale(1, sink);
    // Boards leaning against the doorway at the back.
    plank(p, -46, 0, 150, 18, 14, old);
    plank(p, 40, 0, 142, 18, -16, old);
    plank(p, 2, 0, 128, 16, 3, pine);
    // A broken crate on each side.
    for (double side : {-1.0, 1.0}) {
        double cx = side * 50;
        Shape crate = Shape::rect(cx - 36, -66, 72, 66);
        wood(p, crate, pine, false, 3, kLine);
        if (!p.hitMode()) {
            p.newPath();
            p.moveTo(cx - 34, -4);
            p.lineTo(cx + 34, -62);
            p.setLineWidth(6);
            p.setColor(col(pine.dark));
            p.stroke();
        }
    }
    // Brushwood in front, and branches sticking out of the pile.
    bundle(p, -30, -80, 96, -12, brush);
    bundle(p, 34, -88, 88, 16, brush);
    bundle(p, 0, -14, 170, 0, brush);
    if (!p.hitMode()) {
        p.setLineCap(LineCap::Round);
        const double twigs[][4] = {{-60, -96, -90, -128},
                                   {58, -100, 92, -124},
                                   {10, -110, 24, -150},
                                   {-14, -104, -34, -140}};
        for (auto& t : twigs) {
            p.newPath();
            p.moveTo(t[0], t[1]);
            p.lineTo(t[2], t[3]);
            p.setLineWidth(4.4);
            p.setColor(col(pal::kInk));
            p.stroke();
            p.newPath();
            p.moveTo(t[0], t[1]);
            p.lineTo(t[2], t[3]);
            p.setLineWidth(2.2);
            p.setColor(col(brush.base));
            p.stroke();
        }
    }
    p.restore();
}

// Flames over the pile: tongues across it, as tall as the fire stands, flickering by frame.
void drawFlames(Painter& p, int f, double h) {
    if (h <= 0) return;
    const double ph = f * 0.55;
    struct Tongue {
        double x, w, h, phase;
    };
    static const Tongue tongues[] = {{-70, 40, 90, 0.3},
                                     {-40, 50, 150, 1.9},
                                     {-6, 58, 190, 3.1},
                                     {30, 52, 160, 4.4},
                                     {66, 40, 100, 5.2}};
    static const uint32_t colours[] = {pal::kRed, pal::kOrange, pal::kYellow, pal::kLampCore};
    static const double scales[] = {1.0, 0.78, 0.55, 0.3};
    auto tongue = [&](const Tongue& t, double s) {
        double th = t.h * h * (0.82 + 0.18 * std::sin(ph * 1.7 + t.phase)) * s;
        double w = t.w * (s * 0.8 + 0.2);
        double sway = 9 * std::sin(ph + t.phase) * s;
        p.newPath();
        p.moveTo(t.x - w / 2, -10);
        p.curveTo(t.x - w / 2, -10 - th * 0.5, t.x + sway - w * 0.12, -10 - th * 0.72, t.x + sway,
                  -10 - th);
        p.curveTo(t.x + sway + w * 0.1, -10 - th * 0.68, t.x + w / 2, -10 - th * 0.45, t.x + w / 2,
                  -10);
        p.closePath();
    };
    p.setLineJoin(LineJoin::Round);
    for (auto& t : tongues) {
        tongue(t, 1);
        p.setLineWidth(2 * kLine);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
    for (int l = 0; l < 4; ++l)
        for (auto& t : tongues) {
            tongue(t, scales[l]);
            p.setColor(col(colours[l], l == 1 ? 0.95 : 1));
            p.fill();
        }
    // Sparks rising.
    for (int i = 0; i < 6; ++i) {
        double t = std::fmod(f / 24.0 + i / 6.0, 1.0);
        double x = -60 + i * 24 + 8 * std::sin(t * kTau + i);
        double y = -40 - t * 200 * h;
        p.fillCircle(x, y, 2.2 * (1 - t) + 0.6, col(pal::kYellow, 1 - t));
    }
}

// The ash left on the threshold, with the embers still glowing in it.
void drawAsh(Painter& p, const Burn& b, int f) {
    if (b.down <= 0) return;
    Shape ash = Shape::ellipse(0, -4, 20 + 70 * b.down, 4 + 8 * b.down);
    painted(p, ash, tone::kStone, kLine);
    if (p.hitMode()) return;
    for (int i = 0; i < 7; ++i) {
        double x = -56 + i * 18 * b.down + 2 * std::sin(i * 1.3);
        double glow = b.embers * (0.6 + 0.4 * std::sin(f * 0.4 + i));
        if (glow > 0.02) p.fillCircle(x * b.down, -6 + (i % 3) * 2, 2.4, col(pal::kOrange, glow));
    }
}

void drawSmokeWisp(Painter& p, int f, double alpha) {
    if (alpha <= 0 || p.hitMode()) return;
    for (int i = 0; i < 2; ++i) {
        double t = std::fmod(f / 40.0 + i * 0.5, 1.0);
        p.newPath();
        for (int k = 0; k <= 10; ++k) {
            double s = k / 10.0;
            double x = -6 + i * 14 + 8 * std::sin(s * 4 + t * kTau + i);
            double y = -8 - s * 90 - t * 20;
            if (k == 0)
                p.moveTo(x, y);
            else
                p.lineTo(x, y);
        }
        p.setLineCap(LineCap::Round);
        p.setLineWidth(6 + 5 * t);
        p.setColor(col(pal::kStoneLight, alpha * 0.4 * (1 - t)));
        p.stroke();
    }
}

void drawHeap(Painter& p, int f) {
    Burn b = burnAt(f);
    if (!p.hitMode() && b.flames > 0) {
        SoftLayers light({-420, -440, 840, 560});
        light.pool(0, -90, 380, pal::kOrange, 0.4 * b.flames);
        light.pool(0, -40, 160, pal::kLamp, 0.3 * b.flames);
        light.paint(p);
    }
    if (b.down < 1) drawPile(p, b);
    drawAsh(p, b, f);
    if (!p.hitMode()) {
        drawFlames(p, f, b.flames);
        drawSmokeWisp(p, f, ramp(f, 60, 80));
    }
}

ArtClass heap() {
    ArtClass a = artClass(kHeap, kHeapFrames, drawHeap);
    // The pile blocks the doorway until it has burnt down; the ash on the last frame takes no
    // presses, so a tap there reaches the door.
    a.hit = [](Painter& p, int f) {
        if (f >= kHeapFrames) return;
        p.newPath();
        p.rect(-100, -156, 200, 166);
        p.setColor(col(pal::kInk));
        p.fill();
    };
    a.effects.push_back(rattleEffect(
        [](Painter& p, int f, double shake) {
            p.save();
            p.translate(shake, 0);
            drawHeap(p, f);
            p.restore();
        },
        6));
    a.restAndStopAtEnd();
    return a;
}

// ============================================================================ the window

constexpr double kPaneW = 176, kPaneH = 160, kFrameW = 14;
const Tone kTrim{0x8a7a92, 0x5c4d61, 0x30283a};

// The girl on frame f: how far she has walked in (0 to 1) and how high her sign is (0 to 1).
struct Girl {
    double walk = 0, sign = 0;
};

Girl girlAt(int f) {
    Girl g;
    if (f <= 1) return g;
    g.walk = ramp(f, 2, 34);
    g.sign = ramp(f, 36, 50);
    return g;
}

// The sign she holds up: a flame over a little heap of sticks, and an arrow to the right, towards
// the doorway.
void drawSign(Painter& p, double x, double y) {
    // Drawn about its own middle, large enough to read across the room.
    p.save();
    p.translate(x, y);
    p.scale(1.3, 1.3);
    const double cx = 0, cy = 0;
    Shape board = Shape::roundRect(cx - 26, cy - 18, 52, 36, 4);
    paper(p, board, 0, kLine);
    // The sticks.
    p.setLineCap(LineCap::Round);
    for (double dx : {-6.0, 0.0, 6.0}) {
        p.newPath();
        p.moveTo(cx - 12 + dx - 5, cy + 12);
        p.lineTo(cx - 12 + dx + 5, cy + 6);
        p.setLineWidth(2.2);
        p.setColor(col(pal::kWoodDark));
        p.stroke();
    }
    // The flame.
    p.newPath();
    p.moveTo(cx - 12, cy - 14);
    p.curveTo(cx - 2, cy - 4, cx - 4, cy + 6, cx - 12, cy + 6);
    p.curveTo(cx - 20, cy + 6, cx - 22, cy - 4, cx - 12, cy - 14);
    p.closePath();
    p.setColor(col(pal::kOrange));
    p.fillPreserve();
    p.setLineWidth(1.4);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.newPath();
    p.ellipse(cx - 12, cy + 1, 3, 4);
    p.setColor(col(pal::kYellow));
    p.fill();
    // The arrow.
    p.newPath();
    p.moveTo(cx + 2, cy);
    p.lineTo(cx + 18, cy);
    p.moveTo(cx + 12, cy - 6);
    p.lineTo(cx + 19, cy);
    p.lineTo(cx + 12, cy + 6);
    p.setLineWidth(3);
    p.setLineJoin(LineJoin::Round);
    p.setColor(col(pal::kRed));
    p.stroke();
    p.restore();
}

void drawGirl(Painter& p, int f, const Girl& g) {
    const double ground = kPaneH / 2 - 6;
    double x = lerp(-kPaneW / 2 - 30, 8, g.walk);
    double bob = g.walk < 1 ? 1.5 * std::abs(std::sin(f * 0.7)) : 0;
    double y = ground - bob;
    // Her lantern, in her right hand, and its light on the lane.
    double lx = x + 20, ly = y - 30;
    lightPool(p, lx, ly, 60, pal::kLamp, 0.55);
    p.newPath();
    p.moveTo(x + 12, y - 40);
    p.lineTo(lx, ly - 9);
    p.setLineWidth(1.4);
    p.setColor(col(pal::kInk));
    p.stroke();
    Shape lantern = Shape::roundRect(lx - 5, ly - 8, 10, 14, 3);
    lantern.trace(p);
    p.setColor(col(pal::kLampCore));
    p.fill();
    outline(p, lantern, kLineFine);
    // The cloak, the hood and the face.
    Shape cloak = Shape::polygon({{x - 9, y - 46}, {x + 9, y - 46}, {x + 17, y}, {x - 17, y}});
    painted(p, cloak, tone::kCloth, kLineFine);
    Shape hood = Shape::circle(x, y - 52, 11);
    painted(p, hood, tone::kCloth, kLineFine);
    Shape face = Shape::circle(x + 1, y - 51, 7.5);
    painted(p, face, Tone{0xf7dcc0, 0xeec6a0, 0xc9966e}, kLineFine);
    p.fillCircle(x - 1.6, y - 52, 1.1, col(pal::kInk));
    p.fillCircle(x + 3.6, y - 52, 1.1, col(pal::kInk));
    // Her left arm raises the sign on its stick.
    if (g.sign > 0) {
        double sy = lerp(y - 30, y - 96, g.sign);
        double sx = x - 30;
        p.newPath();
        p.moveTo(sx, sy + 22);
        p.lineTo(sx, y - 26);
        p.setLineWidth(2.4);
        p.setColor(col(pal::kWoodDark));
        p.stroke();
        drawSign(p, sx, sy);
    }
}

void drawNightWindow(Painter& p, int f) {
    const double l = -kPaneW / 2, t = -kPaneH / 2;
    Shape frame = Shape::rect(l - kFrameW, t - kFrameW, kPaneW + 2 * kFrameW, kPaneH + 2 * kFrameW);
    painted(p, frame, kTrim, kLineBold);
    Shape pane = Shape::rect(l, t, kPaneW, kPaneH);
    pane.trace(p);
    p.setLinearGradient(0, t, 0, -t, {{0, col(0x1b2547)}, {1, col(0x3b4f86)}});
    p.fill();
    if (!p.hitMode()) {
        p.save();
        pane.trace(p);
        p.clip();
        // The moon at the upper left, stars, the roofs across the lane with a lit window.
        lightPool(p, l + 36, t + 30, 60, pal::kMoon, 0.4);
        p.fillCircle(l + 36, t + 30, 13, col(pal::kMoon));
        for (int i = 0; i < 8; ++i)
            p.fillCircle(l + 70 + (i * 37) % 100, t + 10 + (i * 23) % 50, 1.2,
                         col(pal::kWhite, 0.9));
        p.newPath();
        p.moveTo(l, t + 104);
        p.lineTo(l + 30, t + 82);
        p.lineTo(l + 60, t + 104);
        p.lineTo(l + 60, t + 90);
        p.lineTo(l + 100, t + 70);
        p.lineTo(l + 140, t + 90);
        p.lineTo(l + 176, t + 76);
        p.lineTo(l + 176, t + 124);
        p.lineTo(l, t + 124);
        p.closePath();
        p.setColor(col(0x171c30));
        p.fill();
        p.fillRect(l + 92, t + 92, 12, 12, col(pal::kLamp, 0.85));
        // The lane.
        p.newPath();
        p.rect(l, t + 122, kPaneW, kPaneH - 122);
        p.setColor(col(0x2c2f3f));
        p.fill();
        for (int i = 0; i < 9; ++i) {
            p.newPath();
            p.ellipse(l + 10 + i * 20, t + 134 + (i % 2) * 10, 8, 3);
            p.setColor(col(0x474a5c));
            p.fill();
        }
        Girl g = girlAt(f);
        if (g.walk > 0) drawGirl(p, f, g);
        p.restore();
    }
    if (!p.hitMode()) {
        // The glass: only a faint reflection at night, so the lane stays clear to see.
        p.save();
        pane.trace(p);
        p.clip();
        p.newPath();
        p.polygon({{l + 40, t}, {l + 62, t}, {l + 8, -t}, {l - 14, -t}});
        p.setColor(col(pal::kWhite, 0.1));
        p.fill();
        p.newPath();
        p.polygon({{l + 120, t}, {l + 128, t}, {l + 74, -t}, {l + 66, -t}});
        p.setColor(col(pal::kWhite, 0.08));
        p.fill();
        p.restore();
    }
    outline(p, pane, kLine);
    Shape sill = Shape::rect(l - 24, -t + 8, kPaneW + 48, 12);
    painted(p, sill, kTrim, kLine);
}

// ============================================================================ the curtains

constexpr double kRodY = -kPaneH / 2 - kFrameW - 12;
constexpr double kHem = kPaneH / 2 + 26;

void drawCurtainPanel(Painter& p, double x0, double x1, bool gathered, double side) {
    const Tone velvet = tone::kCloth;
    Shape s{{std::min(x0, x1) - 10, kRodY, std::abs(x1 - x0) + 20, kHem - kRodY}, [=](Painter& q) {
                if (!gathered) {
                    q.moveTo(x0, kRodY);
                    q.lineTo(x1, kRodY);
                    q.curveTo(x1 + 2, 0, x1 - 2, kHem - 30, x1, kHem);
                    q.lineTo(x0, kHem);
                    q.closePath();
                    return;
                }
                // Drawn back to the side and tied halfway down.
                double tie = 20;
                q.moveTo(x0, kRodY);
                q.lineTo(x1, kRodY);
                q.curveTo(x1, kRodY + 50, x0 + (x1 - x0) * 0.4, tie - 20, x0 + (x1 - x0) * 0.45,
                          tie);
                q.curveTo(x0 + (x1 - x0) * 0.4, tie + 30, x1 + side * 6, kHem - 20, x1 + side * 6,
                          kHem);
                q.lineTo(x0, kHem);
                q.closePath();
            }};
    painted(p, s, velvet, kLine);
    if (p.hitMode()) return;
    // Folds down the velvet.
    int folds = gathered ? 2 : 5;
    for (int i = 1; i <= folds; ++i) {
        double x = lerp(x0, x1, i / double(folds + 1));
        p.newPath();
        p.moveTo(x, kRodY + 4);
        if (gathered)
            p.curveTo(x, kRodY + 60, x0 + (x1 - x0) * 0.3, 0, x0 + (x1 - x0) * 0.3, kHem - 4);
        else
            p.curveTo(x + 3, -20, x - 3, 40, x, kHem - 4);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk, 0.35));
        p.stroke();
    }
    if (gathered) {
        double tx = x0 + (x1 - x0) * 0.45;
        Shape tie = Shape::roundRect(std::min(x0, tx) - 2, 15, std::abs(tx - x0) + 4, 10, 5);
        painted(p, tie, tone::kBrass, kLineFine);
    }
}

void drawCurtains(Painter& p, int f) {
    const double reach = kPaneW / 2 + kFrameW + 22;
    if (f == kCurtainsOpen) {
        drawCurtainPanel(p, -reach, -reach + 48, true, -1);
        drawCurtainPanel(p, reach, reach - 48, true, 1);
    } else {
        drawCurtainPanel(p, -reach, 2, false, -1);
        drawCurtainPanel(p, reach, -2, false, 1);
    }
    Shape rod = Shape::roundRect(-reach - 10, kRodY - 3.5, 2 * reach + 20, 7, 3.5);
    metal(p, rod, tone::kBrass, kLine);
    knob(p, -reach - 12, kRodY, 6);
    knob(p, reach + 12, kRodY, 6);
}

// ============================================================================ the bell

void drawBell(Painter& p, int f) {
    // The swing: a few dying strokes from frame 2, at rest again by the last.
    double swing = 0;
    if (f > 1) {
        double t = (f - 2) / double(kBellFrames - 2);
        swing = 24 * std::sin(t * kTau * 2.5) * (1 - t);
    }
    // The bracket on the wall and its arm.
    Shape plate = Shape::roundRect(-8, -16, 16, 30, 5);
    metal(p, plate, tone::kIron, kLine);
    Shape arm = Shape::roundRect(-4, -6, 34, 7, 3);
    metal(p, arm, tone::kIron, kLine);
    rivet(p, 0, -8, 2.4, tone::kBrass);
    rivet(p, 0, 8, 2.4, tone::kBrass);
    // The bell hangs from the end of the arm.
    p.save();
    p.translate(26, 0);
    p.rotate(swing);
    Shape bell = {{-18, 2, 36, 34}, [](Painter& q) {
                      q.moveTo(-6, 2);
                      q.lineTo(6, 2);
                      q.curveTo(12, 4, 12, 22, 18, 30);
                      q.lineTo(20, 36);
                      q.lineTo(-20, 36);
                      q.lineTo(-18, 30);
                      q.curveTo(-12, 22, -12, 4, -6, 2);
                      q.closePath();
                  }};
    metal(p, bell, tone::kBrass, kLine);
    p.fillCircle(0, 39, 4.5, col(pal::kInk));
    p.fillCircle(0, 39, 3, col(pal::kBrassDark));
    // The pull cord and its tassel.
    p.newPath();
    p.moveTo(0, 40);
    p.curveTo(2, 80, -2, 120, 0, 150);
    p.setLineWidth(4.6);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.newPath();
    p.moveTo(0, 40);
    p.curveTo(2, 80, -2, 120, 0, 150);
    p.setLineWidth(2.6);
    p.setColor(col(pal::kCloth));
    p.stroke();
    Shape tassel = Shape::polygon({{-4, 148}, {4, 148}, {9, 170}, {-9, 170}});
    painted(p, tassel, tone::kCloth, kLineFine);
    p.restore();
}

ArtClass bell() {
    ArtClass a = artClass(kBell, kBellFrames, drawBell);
    a.hit = hitBox(-12, -20, 66, 196, 10);
    a.restAndStopAtEnd();
    return a;
}

// ============================================================================ the matches

void drawMatchbox(Painter& p) {
    // The tray pushed half out of its sleeve, one match lying across it.
    Shape tray = Shape::rect(-4, -9, 26, 16);
    painted(p, tray, tone::of(pal::kOakLight), kLine);
    for (int i = 0; i < 4; ++i) {
        p.fillCircle(6 + i * 4, -3 + (i % 2) * 3, 2.2, col(pal::kRed));
    }
    Shape sleeve = Shape::roundRect(-22, -11, 28, 22, 2);
    painted(p, sleeve, tone::of(pal::kBlue), kLine);
    Shape label = Shape::circle(-8, 0, 6);
    painted(p, label, tone::of(pal::kYellow), kLineFine);
    if (!p.hitMode()) {
        p.newPath();
        p.moveTo(-8, -4);
        p.curveTo(-4, -1, -5, 3, -8, 3);
        p.curveTo(-11, 3, -12, -1, -8, -4);
        p.setColor(col(pal::kRed));
        p.fill();
    }
    // The match.
    Shape stick = Shape::roundRect(-14, 12, 36, 4, 2);
    painted(p, stick, tone::of(pal::kOakLight), kLineFine);
    Shape tip = Shape::ellipse(22, 14, 4, 3.4);
    painted(p, tip, tone::of(pal::kRed), kLineFine);
}

ArtClass matches() {
    ArtClass a = artClass(kMatches, 1, [](Painter& p, int) {
        contactShadow(p, 2, 18, 28, 4, 0.3);
        p.save();
        p.rotate(-8);
        drawMatchbox(p);
        p.restore();
    });
    a.hit = hitBox(-30, -26, 60, 50, 10);
    return a;
}

ArtClass matchesIcon() {
    ArtClass a = artClass(kMatchesIcon, 1, [](Painter& p, int) {
        p.save();
        p.scale(0.9, 0.9);
        p.rotate(-24);
        p.translate(0, -2);
        drawMatchbox(p);
        p.restore();
    });
    a.hit = slotHit();
    return a;
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    lib.add(heap());
    ArtClass window = artClass(kWindow, kWindowFrames, drawNightWindow);
    window.restAndStopAtEnd();
    lib.add(std::move(window));
    ArtClass curtains = artClass(kCurtains, 2, drawCurtains);
    curtains.stopAt(1);
    lib.add(std::move(curtains));
    lib.add(bell());
    lib.add(matches());
    lib.add(matchesIcon());
    DoorLook look{DoorStyle::Plank, tone::kWood, tone::kWalnut};
    addStill(lib, kDoorway, [look](Painter& p) { drawDoor(p, look, true); });
    RoomStyle st{mood::kDusk, WallKind::Wallpaper, LightKind::Lamp, 90};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
}

}  // namespace kh::stages::fire
