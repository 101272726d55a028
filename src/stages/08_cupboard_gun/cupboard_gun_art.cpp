// Stage 8's own art: `roomShellCH15`, a plank-walled lodge with a paper target on the wall;
// `lodgeCH15`, the gun cupboard (closed, open) and the padlocked plank door; `padlockCH15`, the
// padlock on its hasp, holed round by round; `doorGivesWayCH15`, the padlock dropping and the
// door swinging open; the rifle in the cupboard, its icon, and `rifleFiringCH15`, the rifle held
// on the door with its muzzle flash.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "assets/art/easing.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/08_cupboard_gun/cupboard_gun.h"

namespace kh::stages::cupboard_gun {

using namespace kh::art;

namespace {

constexpr double kDeg = M_PI / 180;

// ============================================================================ the rifle

const Tone kGunMetal{pal::kIron, pal::kIronDark, 0x23272c};
const Tone kStockWood{pal::kWoodLight, pal::kWood, pal::kWoodDark};

// The rifle side on, its muzzle to the right at x 96, about 192 by 50 units about the origin.
void drawRifle(Painter& p) {
    // The butt stock, a wooden wedge behind the receiver.
    Shape stock = Shape::polygon({{-28, -7}, {-90, -4}, {-96, -1}, {-96, 17}, {-89, 20}, {-28, 7}});
    wood(p, stock, kStockWood, false, 1, kLine);
    Shape butt = Shape::roundRect(-99, -3, 6, 23, 2);
    painted(p, butt, tone::kWalnut, kLineFine);
    // The pistol grip and the curved magazine.
    Shape grip = Shape::polygon({{-22, 5}, {-10, 5}, {-14, 27}, {-26, 25}});
    wood(p, grip, tone::kWalnut, true, 1, kLine);
    Shape magazine{{2, 5, 24, 36}, [](Painter& q) {
                       q.moveTo(3, 5);
                       q.lineTo(17, 5);
                       q.curveTo(19, 16, 22, 27, 27, 35);
                       q.lineTo(14, 41);
                       q.curveTo(9, 31, 5, 19, 3, 5);
                       q.closePath();
                   }};
    metal(p, magazine, kGunMetal, kLine);
    // The trigger guard.
    if (!p.hitMode()) {
        p.newPath();
        p.moveTo(-10, 6);
        p.curveTo(-8, 15, 0, 15, 1, 6);
        p.setLineWidth(2.4);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
    // The receiver with its rear sight, the handguard, gas tube, barrel and front sight.
    Shape receiver = Shape::roundRect(-32, -10, 58, 16, 3);
    metal(p, receiver, kGunMetal, kLine);
    metal(p, Shape::polygon({{-4, -10}, {6, -10}, {4, -15}, {-2, -15}}), kGunMetal, kLineFine);
    Shape gasTube = Shape::roundRect(24, -12, 44, 5, 2.5);
    metal(p, gasTube, kGunMetal, kLineFine);
    Shape handguard = Shape::roundRect(24, -8, 34, 13, 4);
    wood(p, handguard, kStockWood, false, 1, kLine);
    Shape barrel = Shape::roundRect(56, -5, 36, 6, 2);
    metal(p, barrel, kGunMetal, kLine);
    metal(p, Shape::polygon({{70, -5}, {76, -5}, {75, -15}, {72, -15}}), kGunMetal, kLineFine);
    Shape brake = Shape::roundRect(88, -6.5, 9, 9, 2);
    metal(p, brake, kGunMetal, kLineFine);
    if (p.hitMode()) return;
    // The bolt handle and the selector, small bright details.
    rivet(p, 18, -3, 2.2, tone::kSilver);
    rivet(p, -18, -3, 1.8, tone::kIron);
}

// ============================================================================ the cupboard

constexpr double kCupW = 140, kCupH = 228;
// The cupboard door (the opening when it stands open).
constexpr double kCdL = -58, kCdT = -214, kCdW = 116, kCdH = 192;

void hinge(Painter& p, double x, double y) {
    metal(p, Shape::roundRect(x - 4, y - 9, 8, 18, 2), tone::kIron, kLineFine);
}

// A small brass plate with a rifle on it: what the cupboard keeps.
void rifleBadge(Painter& p, double cx, double cy) {
    Shape plate = Shape::roundRect(cx - 26, cy - 13, 52, 26, 5);
    metal(p, plate, tone::kBrass, kLine);
    if (p.hitMode()) return;
    p.save();
    p.translate(cx + 1, cy - 1);
    p.scale(0.21, 0.21);
    // The rifle's silhouette, engraved.
    p.newPath();
    p.polygon({{-96, -1},
               {-28, -9},
               {96, -6},
               {96, 2},
               {28, 6},
               {26, 36},
               {12, 40},
               {2, 6},
               {-12, 6},
               {-14, 27},
               {-26, 25},
               {-28, 8},
               {-96, 19}});
    p.setColor(col(pal::kBrassDark));
    p.fill();
    p.restore();
}

void drawCupboard(Painter& p, bool open) {
    contactShadow(p, 4, 0, kCupW / 2 + 16, 10, 0.38);
    // The carcass, its crown and plinth.
    Shape body = Shape::rect(-kCupW / 2, -kCupH, kCupW, kCupH);
    wood(p, body, tone::kWalnut, true, 1, kLineBold);
    Shape plinth = Shape::rect(-kCupW / 2 - 6, -16, kCupW + 12, 16);
    wood(p, plinth, tone::kWalnut, false, 1, kLine);
    Shape crown = Shape::roundRect(-kCupW / 2 - 10, -kCupH - 16, kCupW + 20, 18, 4);
    wood(p, crown, tone::kWalnut, false, 1, kLineBold);
    Shape opening = Shape::rect(kCdL, kCdT, kCdW, kCdH);
    if (!open) {
        // The door: two boards in a frame, a raised panel, the badge and a knob.
        wood(p, opening, tone::kWood, true, 2, kLine);
        Shape panel = Shape::roundRect(kCdL + 14, kCdT + 44, kCdW - 28, kCdH - 62, 4);
        if (!p.hitMode()) {
            panel.trace(p);
            p.setColor(col(pal::kShadow, 0.12));
            p.fill();
            rimLight(p, panel, 2.5, 0.5);
        }
        outline(p, panel, kLineFine * 1.3);
        rifleBadge(p, 0, kCdT + 24);
        hinge(p, kCdL + 2, kCdT + 26);
        hinge(p, kCdL + 2, kCdT + kCdH - 26);
        knob(p, kCdL + kCdW - 14, kCdT + kCdH / 2 + 6, 6);
        return;
    }
    // Open: the inside lined with green felt, so the rifle stands out against it, a rack for
    // the rifle and a box of rounds on the floor of it.
    opening.trace(p);
    p.setLinearGradient(
        kCdL, kCdT, kCdL + kCdW, 0,
        {{0, col(mix(pal::kGreen, pal::kInk, 0.45))}, {1, col(mix(pal::kGreen, pal::kInk, 0.75))}});
    p.fill();
    if (!p.hitMode()) {
        p.save();
        opening.trace(p);
        p.clip();
        p.newPath();
        p.rect(kCdL, kCdT, kCdW, 30);
        p.setLinearGradient(0, kCdT, 0, kCdT + 30,
                            {{0, col(pal::kShadow, 0.7)}, {1, col(pal::kShadow, 0)}});
        p.fill();
        p.restore();
    }
    outline(p, opening, kLine);
    // The rack the rifle stands in: a bar with a notch for its barrel.
    Shape bar = Shape::rect(kCdL + 4, kCdT + 30, kCdW - 8, 10);
    wood(p, bar, tone::kOak, false, 1, kLineFine);
    if (!p.hitMode()) {
        p.newPath();
        p.ellipse(0, kCdT + 32, 7, 4);
        p.setColor(col(pal::kWalnutDark));
        p.fill();
    }
    Shape box = Shape::rect(kCdL + 62, kCdT + kCdH - 26, 42, 24);
    painted(p, box, tone::kCloth, kLineFine);
    if (!p.hitMode()) {
        for (int i = 0; i < 5; ++i) {
            double x = kCdL + 68 + i * 7;
            metal(p, Shape::roundRect(x, kCdT + kCdH - 34, 5, 9, 2), tone::kBrass, 0.8);
        }
    }
    // The door, swung open towards the room on its left hinges.
    Tone inner{mix(pal::kWoodLight, pal::kInk, 0.2), mix(pal::kWood, pal::kInk, 0.25),
               mix(pal::kWoodDark, pal::kInk, 0.3)};
    Shape leaf = Shape::polygon(
        {{kCdL, kCdT}, {kCdL, kCdT + kCdH}, {kCdL - 40, kCdT + kCdH + 9}, {kCdL - 40, kCdT - 9}});
    wood(p, leaf, inner, true, 1, kLine);
    if (!p.hitMode()) {
        p.newPath();
        p.ellipse(kCdL - 34, kCdT + kCdH / 2 + 6, 3, 6);
        p.setColor(col(pal::kBrass));
        p.fill();
        p.newPath();
        p.ellipse(kCdL - 34, kCdT + kCdH / 2 + 6, 3, 6);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
}

// ============================================================================ the door

const DoorLook kDoor{DoorStyle::Plank, tone::kWood, tone::kWalnut};
constexpr double kW = L::kDoorW, kH = L::kDoorH, kF = L::kDoorFrame;
constexpr double kL = -kW / 2, kR = kW / 2, kT = -kH;
// How far the leaf swings open: its free edge ends 52 units left of the hinge, as the door
// pieces draw an open door.
const double kSwingMax = std::acos(-52 / kW);

// A point of the leaf (u across kL..kR, v down kT..0) with the leaf swung open by `t` (0 shut,
// 1 fully open): it turns towards the viewer on its left hinges, its free edge nearer and so
// taller.
Point swung(double u, double v, double t) {
    double s = (u - kL) / kW;
    double a = t * kSwingMax;
    double near = std::sin(a) / std::sin(kSwingMax);
    double grow = 1 + 0.1 * s * near, mid = kT / 2;
    return {kL + (u - kL) * std::cos(a), mid + (v - mid) * grow + 6 * s * near};
}
// How much the leaf's width is narrowed at swing t (never quite to nothing, so holes stay seen).
double squeeze(double t) {
    return std::max(0.25, std::fabs(std::cos(t * kSwingMax)));
}

// The holes the rounds leave, in door coordinates about the padlock, in the order they are shot.
// Most are in the leaf; a few hit the jamb beside it.
struct Hole {
    double x, y, r;
};
const Hole kHoles[] = {
    {-14, -18, 3.4}, {10, 22, 3.0},   {-30, 8, 3.6},  {4, -30, 3.2},  {-20, 30, 3.0},
    {30, -22, 2.8},  {-40, -14, 3.4}, {16, -42, 3.0}, {-8, 40, 3.4},  {-44, 22, 3.0},
    {32, 30, 2.8},   {-26, -38, 3.2}, {0, 12, 3.0},   {-52, -2, 3.4}, {12, 44, 3.0},
    {-16, -50, 3.2}, {34, 8, 2.8},    {-36, 42, 3.0}, {-6, -10, 3.4}, {20, -16, 3.0},
};
constexpr int kHoleCount = sizeof(kHoles) / sizeof(kHoles[0]);
// Rounds fired by progress frame f: one every three frames of shooting.
int holesAt(int f) {
    return f <= 1 ? 0 : std::min(kHoleCount, 1 + (f - 2) / 3);
}
bool onJamb(const Hole& h) {
    return kLockDx + h.x > kR;
}

// A bullet hole at (x, y): splintered light wood round a dark hole; `sx` narrows it across.
void drawHole(Painter& p, double x, double y, double r, double sx = 1) {
    if (p.hitMode()) return;
    p.newPath();
    p.ellipse(x, y, (r + 2.2) * sx, r + 2.2);
    p.setColor(col(pal::kWoodLight, 0.9));
    p.fill();
    p.newPath();
    p.ellipse(x + 0.4, y + 0.4, r * sx, r);
    p.setColor(col(pal::kDark));
    p.fill();
    p.newPath();
    p.ellipse(x - 0.6 * sx, y - 0.8, r * 0.45 * sx, r * 0.4);
    p.setColor(col(pal::kInk));
    p.fill();
}

// The staple on the jamb that the padlock hangs from, in padlock coordinates.
constexpr double kStapleX = 31, kStapleY = -6;

void drawStaple(Painter& p) {
    metal(p, Shape::roundRect(kStapleX - 7, kStapleY - 12, 14, 24, 3), tone::kIron, kLineFine);
    p.newPath();
    p.ellipse(kStapleX, kStapleY, 3.5, 5);
    p.setColor(col(pal::kInk));
    p.fill();
}

// The hasp: an iron strap on the leaf, hinged at its left end, its slot over the staple. `turn`
// drops it about its hinge once the lock is gone.
void drawHasp(Painter& p, double turn) {
    p.save();
    p.translate(-30, -6);
    p.rotate(turn);
    Shape strap = Shape::roundRect(-4, -8, 70, 16, 5);
    metal(p, strap, tone::kIron, kLine);
    rivet(p, 2, 0, 2.6, tone::kIron);
    rivet(p, 16, 0, 2.6, tone::kIron);
    if (!p.hitMode()) {
        p.newPath();
        p.roundRect(53, -5, 11, 10, 3);
        p.setColor(col(pal::kInk));
        p.fill();
    }
    p.restore();
}

// The padlock, hanging by its shackle from the staple, in padlock coordinates. `damage` 0 to 1
// dents it; `broken` shows the shackle shot through.
void drawLock(Painter& p, double damage, bool broken) {
    // The shackle: an iron U through the staple; shot through, its left leg is cut short.
    auto shackle = [&](double w, uint32_t c) {
        p.newPath();
        p.moveTo(kStapleX - 9, broken ? -7 : 4);
        p.lineTo(kStapleX - 9, -8);
        p.arc(kStapleX, -8, 9, 180, 360);
        p.lineTo(kStapleX + 9, 4);
        if (broken) {
            p.moveTo(kStapleX - 9, 4);
            p.lineTo(kStapleX - 9, -1);
        }
        p.setLineWidth(w);
        p.setLineCap(LineCap::Butt);
        p.setColor(col(c));
        p.stroke();
    };
    shackle(7.4, pal::kInk);
    shackle(3.6, pal::kSilver);
    // The body, brass, with its keyhole.
    Shape body = Shape::roundRect(kStapleX - 15, 2, 30, 28, 6);
    metal(p, body, tone::kBrass, kLine);
    if (p.hitMode()) return;
    p.newPath();
    p.circle(kStapleX, 13, 3);
    p.polygon(
        {{kStapleX - 1.6, 14}, {kStapleX + 1.6, 14}, {kStapleX + 2.4, 22}, {kStapleX - 2.4, 22}});
    p.setColor(col(pal::kInk));
    p.fill();
    // Dents and scorch as it is hit.
    const Point dents[] = {{-9, 8}, {8, 24}, {9, 7}, {-8, 23}, {0, 27}, {-11, 16}};
    int n = static_cast<int>(damage * 6 + 0.5);
    for (int i = 0; i < n; ++i) {
        p.newPath();
        p.circle(kStapleX + dents[i].x, dents[i].y, 2.2);
        p.setColor(col(pal::kBrassDark));
        p.fill();
        p.newPath();
        p.arc(kStapleX + dents[i].x, dents[i].y, 2.2, 200, 300);
        p.setLineWidth(1);
        p.setColor(col(pal::kBrassLight));
        p.stroke();
    }
    if (damage > 0) {
        Shape scorch = Shape::ellipse(kStapleX, 14, 15, 14);
        scorch.trace(p);
        p.setRadialGradient(kStapleX, 14, 2, kStapleX, 14, 16,
                            {{0, col(pal::kShadow, 0.35 * damage)}, {1, col(pal::kShadow, 0)}});
        p.fill();
    }
}

// The shooting progress, in padlock coordinates: frame 1 the lock whole; then a hole a round,
// the lock dented and swinging further askew; on the last frame its shackle is shot through.
void drawProgress(Painter& p, int f) {
    double d = (f - 1) / double(kProgressFrames - 1);
    int holes = holesAt(f);
    for (int i = 0; i < holes; ++i) drawHole(p, kHoles[i].x, kHoles[i].y, kHoles[i].r);
    drawStaple(p);
    drawHasp(p, 0);
    p.save();
    // The lock swings on its shackle as the rounds hit, a little further askew with each.
    double jolt = f > 1 && f < kProgressFrames ? 4 * std::sin(f * 2.1) : 0;
    p.translate(kStapleX, -8);
    p.rotate(d * 16 + jolt + (f == kProgressFrames ? 12 : 0));
    p.translate(-kStapleX, 8);
    drawLock(p, d, f == kProgressFrames);
    p.restore();
}

// Light spilling out of the doorway, growing as the door opens.
void spillLight(Painter& p, double t) {
    if (p.hitMode() || t <= 0) return;
    p.newPath();
    p.polygon({{kL + 4, 0}, {kR - 4, 0}, {kR + 70, 104}, {kL - 70, 104}});
    p.setLinearGradient(0, 0, 0, 104, {{0, col(pal::kLamp, 0.55 * t)}, {1, col(pal::kLamp, 0)}});
    p.fill();
    lightPool(p, 0, -kH * 0.45, 190, pal::kLamp, 0.35 * t);
}

// The doorway's outline as a path, wound against the screen's, so the two make a hole.
void doorwayHole(Painter& p) {
    p.moveTo(kL, kT);
    p.lineTo(kL, 0);
    p.lineTo(kR, 0);
    p.lineTo(kR, kT);
    p.closePath();
}

// The leaf swung open by t, with its straps, handle, holes and the hasp hanging from it.
void drawSwungLeaf(Painter& p, double t) {
    auto quad = [t](double x, double y, double w, double h) {
        return Shape::polygon(
            {swung(x, y, t), swung(x + w, y, t), swung(x + w, y + h, t), swung(x, y + h, t)});
    };
    double dark = 0.3 * t;
    Tone leafTone{mix(kDoor.leaf.light, pal::kInk, dark * 0.7),
                  mix(kDoor.leaf.base, pal::kInk, dark), mix(kDoor.leaf.dark, pal::kInk, dark)};
    wood(p, quad(kL, kT, kW, kH), leafTone, true, 1, kLineBold);
    if (p.hitMode()) return;
    for (int k = 1; k < 5; ++k) {
        Point a = swung(kL + kW * k / 5, kT, t), b = swung(kL + kW * k / 5, 0, t);
        p.newPath();
        p.moveTo(a.x, a.y);
        p.lineTo(b.x, b.y);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk, 0.6));
        p.stroke();
    }
    for (double y : {kT + 36, -60.0}) metal(p, quad(kL + 2, y, kW - 4, 14), tone::kIron, kLineFine);
    double sx = squeeze(t);
    Point ring = swung(kR - 26, -126, t);
    for (auto [w, c] : {std::pair{6.0, pal::kInk}, std::pair{3.2, pal::kIron}}) {
        p.newPath();
        p.ellipse(ring.x, ring.y, 12 * sx, 12);
        p.setLineWidth(w);
        p.setColor(col(c));
        p.stroke();
    }
    for (const Hole& h : kHoles) {
        if (onJamb(h)) continue;
        Point c = swung(kLockDx + h.x, kLockDy + h.y, t);
        drawHole(p, c.x, c.y, h.r, sx);
    }
    // The hasp hangs straight down from its hinge.
    double hx = kLockDx - 30, hy = kLockDy - 6;
    metal(p, quad(hx - 8, hy - 4, 16, 70), tone::kIron, kLine);
    Point pin = swung(hx, hy + 2, t);
    p.fillCircle(pin.x, pin.y, 2.6, col(pal::kIronLight));
}

// The padlock falling from the staple to the floor in front of the door, and lying there.
void drawFallingLock(Painter& p, int f) {
    double t = clamp01((f - 1) / 9.0);
    double y = lerp(kLockDy, -4, t * t);
    if (f > 10 && f <= 14) y -= std::sin((f - 10) / 4.0 * M_PI) * 8;  // one bounce
    double turn = lerp(28, 96, std::min(1.0, (f - 1) / 12.0));
    p.save();
    p.translate(kLockDx + 6, y);
    p.rotate(turn);
    p.translate(-kStapleX, -16);
    drawLock(p, 1, true);
    p.restore();
}

// The door giving way (`uksik`), in door coordinates: the hasp drops and the padlock falls, then
// the leaf swings open onto the lit corridor.
void drawGivingWay(Painter& p, int f) {
    double t = smooth((f - 12) / 28.0);
    if (f >= 40) {
        drawDoor(p, kDoor, true);
    } else if (t <= 0) {
        drawDoor(p, kDoor, false);
    } else {
        spillLight(p, t);
        // The frame and sill of the closed door, without its leaf.
        p.save();
        p.newPath();
        p.rect(kL - kF - 40, kT - kF - 40, kW + 2 * kF + 80, kH + kF + 80);
        doorwayHole(p);
        p.clip();
        drawDoor(p, kDoor, false);
        p.restore();
        // The lit corridor beyond, seen through the doorway.
        p.save();
        p.newPath();
        p.rect(kL, kT, kW, kH);
        p.clip();
        drawDoor(p, kDoor, true);
        p.restore();
    }
    if (t <= 0) {
        for (const Hole& h : kHoles)
            if (!onJamb(h)) drawHole(p, kLockDx + h.x, kLockDy + h.y, h.r);
        // The hasp swings down from its hinge.
        p.save();
        p.translate(kLockDx, kLockDy);
        drawHasp(p, lerp(0, 90, easeOut(f / 6.0)));
        p.restore();
    } else {
        drawSwungLeaf(p, std::min(1.0, t));
    }
    for (const Hole& h : kHoles)
        if (onJamb(h)) drawHole(p, kLockDx + h.x, kLockDy + h.y, h.r);
    p.save();
    p.translate(kLockDx, kLockDy);
    drawStaple(p);
    p.restore();
    drawFallingLock(p, f);
}

// ============================================================================ the rifle firing

// The rifle held on the door, from its muzzle (the registration point), reaching in from the
// lower right corner as the player holds it. Frame 1 a round goes off (flash, sparks on the
// lock), 2 the recoil and a spent case, 3 a wisp of smoke.
void drawFiring(Painter& p, int f) {
    // It aims at the padlock's body.
    double dx = kLockX + kStapleX - kMuzzleX, dy = kLockY + 16 - kMuzzleY;
    double aim = std::atan2(-dy, -dx) / kDeg;  // the barrel's turn from pointing left
    double ux = std::cos(aim * kDeg), uy = std::sin(aim * kDeg);  // back along the barrel
    double kick = f == 2 ? 6 : f == 3 ? 2 : 0;
    p.save();
    p.translate(ux * kick, uy * kick);
    p.rotate(aim);
    p.scale(-1.7, 1.7);
    p.translate(-96, 0);
    drawRifle(p);
    p.restore();
    if (p.hitMode()) return;
    if (f == 1) {
        // The muzzle flash, pointing at the lock, and the light it throws.
        lightPool(p, 0, 0, 70, pal::kYellow, 0.55);
        p.save();
        p.rotate(aim + 180);
        auto burst = [&](double len, double wide, uint32_t c) {
            p.newPath();
            p.moveTo(0, -wide);
            p.lineTo(len * 0.45, -wide * 1.6);
            p.lineTo(len * 0.55, -wide * 0.5);
            p.lineTo(len, 0);
            p.lineTo(len * 0.55, wide * 0.5);
            p.lineTo(len * 0.45, wide * 1.6);
            p.lineTo(0, wide);
            p.lineTo(-wide * 0.8, wide * 1.8);
            p.lineTo(-wide * 0.6, 0);
            p.lineTo(-wide * 0.8, -wide * 1.8);
            p.closePath();
            p.setColor(col(c));
            p.fill();
        };
        burst(50, 11, pal::kOrange);
        burst(38, 7, pal::kYellow);
        burst(22, 4, pal::kLampCore);
        p.restore();
        // A tracer to the lock and sparks where it strikes.
        p.newPath();
        p.moveTo(-ux * 40, -uy * 40);
        p.lineTo(dx + ux * 6, dy + uy * 6);
        p.setLineWidth(1.4);
        p.setColor(col(pal::kLampCore, 0.6));
        p.stroke();
        for (int i = 0; i < 7; ++i) {
            double a = (i * 51 + 20) * kDeg;
            double r0 = 5, r1 = 13 + (i % 3) * 4;
            p.newPath();
            p.moveTo(dx + std::cos(a) * r0, dy + std::sin(a) * r0);
            p.lineTo(dx + std::cos(a) * r1, dy + std::sin(a) * r1);
            p.setLineWidth(1.8);
            p.setLineCap(LineCap::Round);
            p.setColor(col(i % 2 ? pal::kYellow : pal::kLampCore));
            p.stroke();
        }
        p.fillCircle(dx, dy, 5, col(pal::kLampCore, 0.9));
    } else if (f == 2) {
        // A spent case leaps from the receiver.
        double cx = ux * 150 + 20, cy = uy * 150 - 36;
        p.save();
        p.translate(cx, cy);
        p.rotate(35);
        metal(p, Shape::roundRect(-5, -2.5, 10, 5, 1.5), tone::kBrass, kLineFine);
        p.restore();
        lightPool(p, 0, 0, 30, pal::kOrange, 0.3);
    } else {
        for (int i = 0; i < 3; ++i)
            p.fillCircle(-ux * (8 + i * 9) - 3 * i, -uy * (8 + i * 9) - 4 * i, 5 + i * 2.5,
                         col(pal::kStoneLight, 0.35 - i * 0.08));
    }
}

// ============================================================================ the room

// A paper target pinned to the wall, holed near its middle: what the lodge's rifle is for.
void drawTarget(Painter& p, double cx, double cy) {
    p.newPath();
    p.rect(cx - 33, cy - 40, 70, 88);
    p.setColor(col(pal::kShadow, 0.25));
    p.fill();
    Shape sheet = Shape::rect(cx - 36, cy - 44, 72, 88);
    paper(p, sheet, 0, kLine);
    for (int i = 4; i >= 1; --i) {
        p.newPath();
        p.circle(cx, cy - 2, i * 8.0);
        p.setColor(col(i % 2 ? pal::kRed : pal::kPaper));
        p.fill();
        p.newPath();
        p.circle(cx, cy - 2, i * 8.0);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk, 0.7));
        p.stroke();
    }
    for (auto& h : {Point{cx + 3, cy - 4}, Point{cx - 9, cy + 5}, Point{cx + 13, cy - 14}})
        p.fillCircle(h.x, h.y, 2.4, col(pal::kInk));
    rivet(p, cx, cy - 40, 3, tone::kBrass);
}

void drawLodge(Painter& p) {
    drawRoomShell(p, RoomStyle{mood::kAmber, WallKind::Planks, LightKind::Lamp, 430});
    drawTarget(p, 104, 196);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    addStill(lib, kRoomShell, drawLodge);

    // The cupboard stands off to the left of the door, which is the room clip's origin.
    constexpr double kCupDx = kCupboardX - kDoorX;
    ArtClass room = artClass(kRoom, 3, [](Painter& p, int f) {
        p.save();
        p.translate(kCupDx, 0);
        drawCupboard(p, f != kCupboardClosed);
        p.restore();
        if (f != kLockShotAway) drawDoor(p, kDoor, false);  // the door giving way draws its own
    });
    room.stopAt(1);
    room.children.push_back(
        child(kGivingWayChild, kGivingWay, 0, 0, 1, kLockShotAway, kLockShotAway));
    lib.add(std::move(room));

    ArtClass giving = artClass(kGivingWay, kGivingWayFrames, drawGivingWay);
    giving.stopAt(kGivingWayFrames);  // plays once by itself from frame 1
    lib.add(std::move(giving));

    addAnim(lib, kProgress, kProgressFrames, drawProgress);

    ArtClass button;
    button.name = kCupboardButton;
    button.hit = [](Painter& p, int) {
        p.newPath();
        p.rect(kCdL - 4, kCdT - 4, kCdW + 8, kCdH + 8);
        p.setColor(col(pal::kInk));
        p.fill();
    };
    lib.add(std::move(button));

    ArtClass rifle = artClass(kRifle, 1, [](Painter& p, int) {
        if (!p.hitMode()) lightPool(p, 0, -10, 80, pal::kLamp, 0.3);
        p.save();
        p.rotate(-86);
        p.scale(0.92, 0.92);
        drawRifle(p);
        p.restore();
        if (!p.hitMode()) twinkle(p, -6, -74, 9, 0.9);
    });
    rifle.hit = hitBox(-32, -88, 64, 176, 10);
    lib.add(std::move(rifle));

    ArtClass icon = artClass(kRifleIcon, 1, [](Painter& p, int) {
        p.save();
        p.rotate(-38);
        p.scale(0.27, 0.27);
        p.translate(2, -8);
        drawRifle(p);
        p.restore();
    });
    icon.hit = slotHit();
    lib.add(std::move(icon));

    addLoop(lib, kFiring, kFiringFrames, drawFiring);
}

}  // namespace kh::stages::cupboard_gun
