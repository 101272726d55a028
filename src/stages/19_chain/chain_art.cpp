// Stage 19's own art: the storeroom, its four containers (the chest, the strongbox, the glass
// case and the crate, each 1 shut, 2 open with the next item inside, 3 emptied), the icons of
// the dynamite, the saw and the cannon, and the cannon that shoots the door open.
#include <cmath>
#include <functional>
#include <vector>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/19_chain/chain.h"

namespace kh::stages::chain {

using namespace kh::art;

namespace {

const Tone kTape{0x4a423c, pal::kBlack, pal::kShadow};
// The cannon's cast iron, darker than the strongbox's plate.
const Tone kGunmetal{pal::kIron, pal::kIronDark, 0x24272c};
const Tone kFelt = tone::of(mix(pal::kTeal, pal::kInk, 0.45));

void inkStroke(Painter& p, double width, double alpha = 1) {
    p.setLineWidth(width);
    p.setColor(col(pal::kInk, alpha));
    p.stroke();
}

// Draws a picture in one flat colour (a stencil, an unfaded mark), over the painter's own
// colour transform, which it gives back.
void flatColour(Painter& p, uint32_t rgb, const std::function<void()>& draw) {
    ColorTransform before = p.colorTransform(), flat;
    flat.setColor(rgb);
    p.setColorTransform(flat.concat(before));
    draw();
    p.setColorTransform(before);
}

// ============================================================================ the items

// A bundle of three sticks of dynamite taped together, its fuse on top; centred, about 40 by
// 60 units with the fuse.
void drawDynamite(Painter& p) {
    for (double x : {-13.0, 13.0, 0.0}) {
        double top = x == 0 ? -24 : -21;
        painted(p, Shape::roundRect(x - 7, top, 14, 44, 4), tone::of(pal::kRed), kLine);
        painted(p, Shape::ellipse(x, top + 1.5, 6, 2.6), tone::kPaper, kLineFine);
    }
    painted(p, Shape::rect(-21, 2, 42, 9), kTape, kLine);
    p.setLineCap(LineCap::Round);
    p.newPath();
    p.moveTo(0, -23);
    p.curveTo(1, -31, 9, -29, 8, -38);
    inkStroke(p, 3.2);
    if (!p.hitMode()) {
        p.newPath();
        p.moveTo(0, -23);
        p.curveTo(1, -31, 9, -29, 8, -38);
        p.setLineWidth(1.4);
        p.setColor(col(pal::kPaperShade));
        p.stroke();
    }
}

// A hand saw, its blade to the left with the teeth below and its wooden grip to the right;
// centred, about 78 by 32 units.
void drawSaw(Painter& p) {
    std::vector<Point> blade{{-40, -5}, {12, -13}};
    // The teeth, along the lower edge from the grip to the tip.
    const int teeth = 12;
    for (int i = 0; i <= teeth; ++i) {
        double t = i / double(teeth);
        double x = lerp(12, -40, t), y = lerp(10, 3, t);
        blade.push_back({x, y});
        if (i < teeth) blade.push_back({x - 2.2, y + 3.4});
    }
    metal(p, Shape::polygon(blade), tone::kSilver, kLine);
    Shape grip = Shape::roundRect(8, -17, 30, 34, 10);
    wood(p, grip, tone::kWalnut, true, 1, kLine);
    Shape hole = Shape::roundRect(18, -8, 12, 16, 5);
    hole.trace(p);
    p.setColor(col(pal::kShadow));
    p.fill();
    outline(p, hole, kLineFine);
    rivet(p, 13, -7, 2.2, tone::kBrass);
    rivet(p, 13, 5, 2.2, tone::kBrass);
}

// The claw hammer, the same one as the shared item's icon; centred, its head to the right.
void drawHammer(Painter& p) {
    wood(p, Shape::roundRect(-28, -4, 46, 8, 4), tone::kOak, false, 1, kLine);
    painted(p, Shape::roundRect(-30, -5, 16, 10, 5), tone::of(pal::kRed), kLine);
    metal(p, Shape::polygon({{14, -15}, {30, -15}, {32, -11}, {32, 11}, {30, 15}, {14, 15}}),
          tone::kIron, kLine);
    metal(p, Shape::polygon({{14, -10}, {4, -16}, {2, -13}, {14, -4}}), tone::kIron, kLine);
}

constexpr Point kPivot{-4, -30};   // the trunnion the barrel turns on, from the foot
constexpr double kBarrelEnd = 44;  // from the trunnion to the muzzle

// The little cannon, foot registration: an iron barrel raised `aim` degrees on a wooden
// carriage with a spoked wheel, pushed back `recoil` units along itself when it fires.
void drawCannon(Painter& p, double aim, double recoil, bool sooty) {
    contactShadow(p, 2, 0, 46, 6, 0.35);
    // The carriage: its trail rests on the floor behind the wheel.
    Shape cheek =
        Shape::polygon({{-48, -1}, {-46, -9}, {-14, -24}, {12, -30}, {20, -16}, {14, -4}});
    wood(p, cheek, tone::kWood, false, 1, kLine);
    p.save();
    p.translate(kPivot.x, kPivot.y);
    p.rotate(-aim);
    p.translate(-recoil, 0);
    metal(p, Shape::polygon({{-26, -10}, {kBarrelEnd - 4, -7}, {kBarrelEnd - 4, 7}, {-26, 10}}),
          kGunmetal, kLine);
    metal(p, Shape::circle(-30, 0, 6), kGunmetal, kLine);
    metal(p, Shape::roundRect(-10, -11.5, 7, 23, 2), kGunmetal, kLine);
    metal(p, Shape::roundRect(kBarrelEnd - 8, -9, 8, 18, 2), kGunmetal, kLine);
    if (!p.hitMode()) {
        p.newPath();
        p.ellipse(kBarrelEnd, 0, 2.5, 6);
        p.setColor(col(pal::kShadow, sooty ? 1 : 0.8));
        p.fill();
    }
    p.restore();
    rivet(p, kPivot.x, kPivot.y, 4, tone::kBrass);
    // The wheel, with its iron tyre and spokes.
    const double wx = 6, wy = -14, r = 14;
    Shape wheel = Shape::circle(wx, wy, r);
    wood(p, wheel, tone::kOak, true, 1, kLine);
    if (!p.hitMode()) {
        for (int i = 0; i < 6; ++i) {
            double a = i * M_PI / 3 + 0.3;
            p.newPath();
            p.moveTo(wx, wy);
            p.lineTo(wx + std::cos(a) * (r - 2), wy + std::sin(a) * (r - 2));
            inkStroke(p, 1.6);
        }
        p.newPath();
        p.circle(wx, wy, r - 1.5);
        p.setLineWidth(3);
        p.setColor(col(pal::kIron));
        p.stroke();
    }
    outline(p, wheel, kLine);
    rivet(p, wx, wy, 3.2, kGunmetal);
}

// The muzzle, from the foot, with the barrel raised `aim` degrees.
Point muzzle(double aim) {
    double a = aim * M_PI / 180;
    return {kPivot.x + std::cos(a) * kBarrelEnd, kPivot.y - std::sin(a) * kBarrelEnd};
}

// ============================================================================ the containers

// The chest, foot registration, 100 units wide. 1 shut with its brass lock; 2 the lid up and
// the dynamite inside; 3 open and empty.
void drawChest(Painter& p, int f) {
    contactShadow(p, 4, 0, 56, 6, 0.35);
    const double top = -48;
    if (f == kShut) {
        Shape lid{{-50, -78, 100, 30}, [](Painter& q) {
                      q.moveTo(-50, -48);
                      q.lineTo(-50, -64);
                      q.curveTo(-48, -80, 48, -80, 50, -64);
                      q.lineTo(50, -48);
                      q.closePath();
                  }};
        wood(p, lid, tone::kWood, false, 1, kLine);
        for (double x : {-34.0, 26.0})
            metal(p, Shape::rect(x, -75, 8, 27), tone::kBrass, kLineFine);
    } else {
        // The lid thrown back, seen from inside, and the dark inside of the chest.
        wood(p, Shape::polygon({{-46, -58}, {46, -58}, {50, -104}, {-50, -104}}), tone::kWalnut,
             false, 1, kLine);
        for (double x : {-34.0, 26.0})
            metal(p, Shape::polygon({{x + 1, -58}, {x + 7, -58}, {x + 8.5, -103}, {x - 0.5, -103}}),
                  tone::kBrass, kLineFine);
        Shape inside = Shape::polygon({{-50, top}, {50, top}, {46, -58}, {-46, -58}});
        inside.trace(p);
        p.setColor(col(pal::kWalnutDark));
        p.fill();
        outline(p, inside, kLineFine);
        if (f == kOpenFull) {
            p.save();
            p.translate(2, -64);
            p.rotate(8);
            p.scale(0.82, 0.82);
            drawDynamite(p);
            p.restore();
        }
    }
    wood(p, Shape::rect(-50, top, 100, -top), tone::kWood, false, 2, kLine);
    for (double x : {-34.0, 26.0}) {
        metal(p, Shape::rect(x, top, 8, -top), tone::kBrass, kLineFine);
        rivet(p, x + 4, top + 8, 1.8, tone::kBrass);
        rivet(p, x + 4, -8, 1.8, tone::kBrass);
    }
    // The lock plate with its keyhole (its hasp hangs down once opened).
    Shape plate = Shape::roundRect(-10, top - (f == kShut ? 8 : 0), 20, 24, 4);
    metal(p, plate, tone::kBrass, kLine);
    double ky = top + (f == kShut ? 2 : 10);
    p.newPath();
    p.circle(0, ky, 3);
    p.polygon({{-2, ky + 1}, {2, ky + 1}, {3, ky + 9}, {-3, ky + 9}});
    p.setColor(col(pal::kInk));
    p.fill();
}

// The blasting sign: a yellow diamond with a black bomb, lit fuse and all.
void drawBlastSign(Painter& p, double cx, double cy, double scorched) {
    Shape sign = Shape::polygon({{cx, cy - 15}, {cx + 15, cy}, {cx, cy + 15}, {cx - 15, cy}});
    painted(p, sign, tone::of(pal::kYellow), kLine);
    if (p.hitMode()) return;
    p.fillCircle(cx - 1.5, cy + 3, 6, col(pal::kBlack));
    p.newPath();
    p.moveTo(cx + 2, cy - 2);
    p.curveTo(cx + 4, cy - 6, cx + 6, cy - 6, cx + 6, cy - 9);
    p.setLineWidth(1.6);
    p.setColor(col(pal::kBlack));
    p.stroke();
    starPath(p, cx + 6.5, cy - 10, 3.4, 1.4, 4, 0);
    p.setColor(col(pal::kRed));
    p.fill();
    if (scorched > 0) {
        radialFill(p, sign, cx + 6, cy - 8, 0, cx + 6, cy - 8, 18,
                   {{0, col(pal::kShadow, 0.8 * scorched)}, {1, col(pal::kShadow, 0)}});
    }
}

// The iron strongbox, foot registration, 80 units wide: no keyhole, bolted and marked for
// blasting. 1 shut; 2 its lid blown off, the front torn and sooty, the hammer inside; 3 empty.
void drawStrongbox(Painter& p, int f) {
    contactShadow(p, 4, 0, 46, 6, 0.4);
    if (f == kShut) {
        metal(p, Shape::roundRect(-40, -64, 80, 64, 4), tone::kIron, kLine);
        metal(p, Shape::roundRect(-43, -66, 86, 14, 3), tone::kIron, kLine);
        for (double x : {-30.0, 22.0}) metal(p, Shape::rect(x, -52, 8, 52), tone::kIron, kLineFine);
        for (double x : {-36.0, -26.0, 26.0, 36.0}) rivet(p, x, -59, 2, tone::kIron);
        for (double y : {-44.0, -24.0, -8.0}) {
            rivet(p, -26, y, 2, tone::kIron);
            rivet(p, 26, y, 2, tone::kIron);
        }
        drawBlastSign(p, 0, -28, 0);
        return;
    }
    // The lid, blown off and hanging askew behind the box.
    p.save();
    p.translate(-30, -70);
    p.rotate(-32);
    metal(p, Shape::roundRect(-30, -7, 60, 13, 3), tone::kIron, kLine);
    p.restore();
    Shape inside = Shape::polygon({{-38, -50}, {38, -50}, {34, -62}, {-34, -62}});
    inside.trace(p);
    p.setColor(col(pal::kShadow));
    p.fill();
    if (f == kOpenFull) {
        p.save();
        p.translate(4, -64);
        p.rotate(-78);
        drawHammer(p);
        p.restore();
    }
    // The torn front, its top edge ripped open and bent outwards.
    Shape front = Shape::polygon({{-40, 0},
                                  {40, 0},
                                  {42, -52},
                                  {31, -58},
                                  {20, -50},
                                  {8, -60},
                                  {-6, -51},
                                  {-20, -57},
                                  {-32, -49},
                                  {-42, -55}});
    metal(p, front, tone::kIron, kLine);
    for (double x : {-30.0, 22.0}) metal(p, Shape::rect(x, -48, 8, 48), tone::kIron, kLineFine);
    drawBlastSign(p, 0, -28, 1);
    if (!p.hitMode()) {
        // Soot round the torn edge, and the last of the smoke.
        radialFill(p, Shape::rect(-44, -62, 88, 40), 0, -56, 0, 0, -56, 44,
                   {{0, col(pal::kShadow, 0.55)}, {1, col(pal::kShadow, 0)}});
        for (int i = 0; i < 2; ++i) {
            double x = -14 + i * 26;
            p.newPath();
            p.moveTo(x, -62);
            p.curveTo(x - 8, -72, x + 8, -80, x, -92);
            p.setLineCap(LineCap::Round);
            p.setLineWidth(6);
            p.setColor(col(pal::kStoneLight, 0.35));
            p.stroke();
        }
    }
}

// The glass case on the wall, centre registration, about 104 by 128 units: the saw hangs on
// two pegs behind the glass. 1 whole; 2 the glass shattered; 3 shattered and the pegs bare.
void drawGlassCase(Painter& p, int f) {
    if (!p.hitMode()) {
        p.newPath();
        p.roundRect(-48, -58, 106, 128, 5);
        p.setColor(col(pal::kShadow, 0.3));
        p.fill();
    }
    wood(p, Shape::roundRect(-52, -64, 104, 128, 4), tone::kWalnut, true, 1, kLineBold);
    Shape back = Shape::rect(-42, -54, 84, 98);
    painted(p, back, kFelt, kLineFine);
    auto sawPlace = [&p] {
        p.translate(0, -6);
        p.rotate(-38);
    };
    for (Point peg : {Point{-16, -34}, Point{14, -8}}) rivet(p, peg.x, peg.y, 3.4, tone::kBrass);
    if (f != kEmptied) {
        p.save();
        sawPlace();
        drawSaw(p);
        p.restore();
    }
    // The ledge with its brass label.
    wood(p, Shape::rect(-52, 44, 104, 20), tone::kOak, false, 1, kLine);
    metal(p, Shape::roundRect(-14, 49, 28, 10, 2), tone::kBrass, kLineFine);
    if (f == kShut) {
        glass(p, back, kLineFine);
        return;
    }
    // What is left of the glass: jagged pieces in the corners, and shards on the ledge.
    const std::vector<std::vector<Point>> pieces{
        {{-42, -54}, {-8, -54}, {-24, -40}, {-34, -22}, {-42, -30}},
        {{42, -54}, {22, -54}, {32, -44}, {42, -46}},
        {{42, 44}, {42, 4}, {30, 26}, {16, 30}, {6, 44}},
        {{-42, 44}, {-42, 26}, {-30, 36}, {-20, 44}},
    };
    for (auto& piece : pieces) glass(p, Shape::polygon(piece), kLineFine);
    for (auto& s : std::vector<std::vector<Point>>{{{-30, 48}, {-20, 45}, {-22, 50}},
                                                   {{18, 49}, {30, 46}, {26, 51}}})
        glass(p, Shape::polygon(s), kLineFine);
}

// The crate, foot registration, 120 by 90 units: boards nailed round a front of planks,
// stencilled with a cannon. 1 shut; 2 its front sawn out and the cannon in the straw; 3 empty.
void drawCrate(Painter& p, int f) {
    contactShadow(p, 6, 0, 68, 7, 0.4);
    wood(p, Shape::rect(-60, -90, 120, 90), tone::kOak, false, 3, kLineBold);
    if (f == kShut) {
        if (!p.hitMode()) {
            // The stencil: what the crate holds.
            p.save();
            p.translate(-2, -28);
            p.scale(0.62, 0.62);
            flatColour(p, mix(pal::kOak, pal::kWalnutDark, 0.55),
                       [&p] { drawCannon(p, 20, 0, false); });
            p.restore();
        }
    } else {
        Shape hole = Shape::rect(-40, -76, 80, 62);
        hole.trace(p);
        p.setLinearGradient(0, -76, 0, -14, {{0, col(pal::kShadow)}, {1, col(pal::kWalnutDark)}});
        p.fill();
        if (!p.hitMode()) {
            // Straw in the bottom of the crate.
            p.setLineCap(LineCap::Round);
            for (int i = 0; i < 14; ++i) {
                double x = -36 + i * 5.4, y = -16 - (i * 7 % 5);
                p.newPath();
                p.moveTo(x, y);
                p.lineTo(x + 7 - (i % 3) * 4, y - 8 - (i % 4));
                p.setLineWidth(1.6);
                p.setColor(col(i % 2 ? pal::kYellow : pal::kOakLight));
                p.stroke();
            }
        }
        if (f == kOpenFull) {
            p.save();
            p.translate(0, -17);
            p.scale(0.8, 0.8);
            drawCannon(p, 12, 0, false);
            p.restore();
        }
        outline(p, hole, kLine);
        if (!p.hitMode()) {
            // The fresh cut, pale along the edges of the hole.
            p.newPath();
            p.rect(-41.5, -77.5, 83, 65);
            p.setLineWidth(1.4);
            p.setColor(col(pal::kOakLight));
            p.stroke();
        }
    }
    // The frame boards and their nails.
    for (Shape board : {Shape::rect(-60, -90, 120, 14), Shape::rect(-60, -14, 120, 14)})
        wood(p, board, tone::kWood, false, 1, kLine);
    for (double x : {-60.0, 46.0})
        wood(p, Shape::rect(x, -76, 14, 62), tone::kWood, true, 1, kLine);
    for (double x : {-53.0, 53.0})
        for (double y : {-83.0, -7.0}) rivet(p, x, y, 1.8, tone::kIron);
    if (f != kShut && !p.hitMode()) {
        // Sawdust on the floor before it.
        p.newPath();
        p.ellipse(-26, 2, 26, 4);
        p.setColor(col(pal::kOakLight, 0.9));
        p.fill();
        for (int i = 0; i < 9; ++i)
            p.fillCircle(-48 + i * 6.5, 3 + (i % 3) * 1.5, 1.3, col(pal::kOakDark, 0.8));
    }
}

// ============================================================================ the cannon fires

// The cannon before the door is drawn larger than the one in the crate and the bar.
constexpr double kFieldScale = 1.3;

// The barrel's aim: at the strike point on the door.
double aimAtDoor() {
    return std::atan2(-(kStrikeDy - kPivot.y * kFieldScale), kStrikeDx - kPivot.x * kFieldScale) *
           180 / M_PI;
}

// A puff of smoke of radius r, fading with `alpha`.
void puff(Painter& p, double x, double y, double r, double alpha) {
    if (alpha <= 0) return;
    const double lobes[][3] = {{0, 0, 1}, {-0.7, 0.2, 0.7}, {0.7, 0.25, 0.72}, {0.1, -0.55, 0.7}};
    for (auto& l : lobes) {
        p.newPath();
        p.circle(x + l[0] * r, y + l[1] * r, r * l[2]);
        p.setColor(col(pal::kStoneLight, alpha));
        p.fill();
    }
}

// A bright burst of radius r with `spikes` points.
void burst(Painter& p, double x, double y, double r, int spikes, double turn) {
    lightPool(p, x, y, r * 2.4, pal::kOrange, 0.6);
    starPath(p, x, y, r, r * 0.5, spikes, turn);
    p.setColor(col(pal::kOrange));
    p.fill();
    starPath(p, x, y, r * 0.62, r * 0.3, spikes, turn + 12);
    p.setColor(col(pal::kYellow));
    p.fill();
    p.fillCircle(x, y, r * 0.22, col(pal::kLampCore));
}

// Frame 1 at rest; 2 the shot, the barrel kicks back in its flash; 3 to 8 the ball flies at the
// door; 9 it strikes; 10 to 22 the smoke clears; 23 and 24 at rest, the muzzle sooty.
void drawLauncher(Painter& p, int f) {
    const double aim = aimAtDoor();
    const Point m{muzzle(aim).x * kFieldScale, muzzle(aim).y * kFieldScale};
    const Point target{kStrikeDx, kStrikeDy};
    double recoil = f >= 2 && f <= 5 ? (6 - f) * 2.0 : 0;
    if (f >= 2) {
        // The smoke of the shot, drifting up from the muzzle.
        double t = (f - 2) / 18.0;
        puff(p, m.x + 10 + 16 * t, m.y - 4 - 24 * t, 9 + 14 * t, 0.7 * (1 - t));
    }
    p.save();
    p.scale(kFieldScale, kFieldScale);
    drawCannon(p, aim, recoil, f >= 2);
    p.restore();
    if (f == 2) burst(p, m.x + 8, m.y - 4, 18, 7, -aim);
    if (f >= 3 && f < kStrikeFrame) {
        double t = (f - 2) / double(kStrikeFrame - 2);
        Point b{lerp(m.x, target.x, t), lerp(m.y, target.y, t) - std::sin(t * M_PI) * 12};
        double back = 1.0 / (kStrikeFrame - 2);
        Point tail{lerp(m.x, target.x, t - back), lerp(m.y, target.y, t - back)};
        p.setLineCap(LineCap::Round);
        p.newPath();
        p.moveTo(tail.x, tail.y);
        p.lineTo(b.x, b.y);
        p.setLineWidth(7);
        p.setColor(col(pal::kLamp, 0.45));
        p.stroke();
        metal(p, Shape::circle(b.x, b.y, 6.5), tone::kIron, kLine);
    }
    if (f >= kStrikeFrame && f <= 12) {
        double s = 1 - (f - kStrikeFrame) / 4.0;
        burst(p, target.x, target.y, 34 * s + 8, 9, f * 17.0);
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4 + 0.4, d = 26 + (f - kStrikeFrame) * 12;
            p.fillCircle(target.x + std::cos(a) * d, target.y + std::sin(a) * d, 2.6,
                         col(pal::kWoodDark));
        }
    }
    if (f >= kStrikeFrame && f <= 22) {
        double t = (f - kStrikeFrame) / 13.0;
        puff(p, target.x - 6, target.y - 8 - 30 * t, 16 + 18 * t, 0.75 * (1 - t));
    }
}

// An icon: drawn by `draw` to fit its slot, taking presses over the whole slot.
void addIcon(ArtLibrary& lib, const char* name, std::function<void(Painter&)> draw) {
    ArtClass a = artClass(name, 1, [draw = std::move(draw)](Painter& p, int) { draw(p); });
    a.hit = slotHit();
    lib.add(std::move(a));
}

void addContainer(ArtLibrary& lib, const char* name, void (*draw)(Painter&, int)) {
    ArtClass a = artClass(name, 3, draw);
    a.stopAt(kShut);
    lib.add(std::move(a));
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kAmber, WallKind::Planks, LightKind::Lamp, 330};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    addContainer(lib, kChest, drawChest);
    addContainer(lib, kStrongbox, drawStrongbox);
    addContainer(lib, kGlassCase, drawGlassCase);
    addContainer(lib, kCrate, drawCrate);
    addIcon(lib, kDynamiteIcon, [](Painter& p) {
        p.translate(0, 5);
        p.scale(0.7, 0.7);
        p.rotate(-18);
        drawDynamite(p);
    });
    addIcon(lib, kSawIcon, [](Painter& p) {
        p.scale(0.6, 0.6);
        p.rotate(-40);
        drawSaw(p);
    });
    addIcon(lib, kCannonIcon, [](Painter& p) {
        p.translate(1, 17);
        p.scale(0.6, 0.6);
        drawCannon(p, 24, 0, false);
    });
    ArtClass launcher = artClass(kLauncher, kLauncherFrames, drawLauncher);
    launcher.restAndStopAtEnd();
    launcher.hit = [](Painter&, int) {};  // the cannon stands aside: the door takes the taps
    lib.add(std::move(launcher));
}

}  // namespace kh::stages::chain
