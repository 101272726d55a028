// Stage 56's own art: `roomShellCH35`, a dusky parlour under a lamp with a rug for the safe;
// `countingPictureCH35`, the three counting pictures (apples, moon, stars); `parlourSafeCH35`,
// the safe with the apple, moon and star engraved on its door (1 shut, 2 open); `doorCH35`, the
// door of the room's three steps.
#include <cmath>
#include <utility>

#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/56_keypad/keypad56.h"

namespace kh::stages::keypad56 {

using namespace kh::art;

namespace {

// ============================================================================ the three symbols
// Each symbol looks the same in its picture and on the safe's door, so the two are matched by
// shape (and colour as well): a red apple with a leaf, a pale crescent moon, a five-point star.

void drawApple(Painter& p, double cx, double cy, double r) {
    Shape apple{{cx - r, cy - r, 2 * r, 2 * r}, [cx, cy, r](Painter& q) {
                    // Two lobes at the top with a dip for the stem, round at the bottom.
                    q.moveTo(cx, cy - r * 0.62);
                    q.curveTo(cx + r * 0.5, cy - r * 1.08, cx + r * 1.12, cy - r * 0.78,
                              cx + r * 1.0, cy + r * 0.05);
                    q.curveTo(cx + r * 0.92, cy + r * 0.72, cx + r * 0.45, cy + r * 1.02, cx,
                              cy + r * 0.86);
                    q.curveTo(cx - r * 0.45, cy + r * 1.02, cx - r * 0.92, cy + r * 0.72,
                              cx - r * 1.0, cy + r * 0.05);
                    q.curveTo(cx - r * 1.12, cy - r * 0.78, cx - r * 0.5, cy - r * 1.08, cx,
                              cy - r * 0.62);
                    q.closePath();
                }};
    painted(p, apple, tone::of(pal::kRed), kLine);
    if (p.hitMode()) return;
    // The stem and a leaf.
    p.newPath();
    p.moveTo(cx, cy - r * 0.6);
    p.curveTo(cx + r * 0.05, cy - r * 0.9, cx + r * 0.15, cy - r * 1.1, cx + r * 0.3,
              cy - r * 1.25);
    p.setLineCap(LineCap::Round);
    p.setLineWidth(std::max(1.6, r * 0.16));
    p.setColor(col(pal::kWalnut));
    p.stroke();
    Shape leaf{{cx, cy - r * 1.4, r, r * 0.6}, [cx, cy, r](Painter& q) {
                   q.moveTo(cx + r * 0.12, cy - r * 0.92);
                   q.curveTo(cx + r * 0.4, cy - r * 1.45, cx + r * 0.9, cy - r * 1.35, cx + r * 1.0,
                             cy - r * 1.15);
                   q.curveTo(cx + r * 0.7, cy - r * 0.85, cx + r * 0.4, cy - r * 0.82,
                             cx + r * 0.12, cy - r * 0.92);
                   q.closePath();
               }};
    painted(p, leaf, tone::of(pal::kGreen), kLineFine);
}

// A crescent opening to the right: the disc of radius r less the same disc moved right by d.
void drawMoon(Painter& p, double cx, double cy, double r) {
    double d = r * 0.78;
    double h = std::sqrt(r * r - d * d / 4);
    double a = std::atan2(h, d / 2) * 180 / M_PI;
    Shape moon{{cx - r, cy - r, 2 * r, 2 * r}, [cx, cy, r, d, a](Painter& q) {
                   q.arc(cx, cy, r, a, 360 - a);
                   q.arcNegative(cx + d, cy, r, 180 + a, 180 - a);
                   q.closePath();
               }};
    painted(p, moon, Tone{pal::kLampCore, 0xf6dc86, 0xcfa64a}, kLine);
}

void drawStar(Painter& p, double cx, double cy, double r) {
    Shape star{{cx - r, cy - r, 2 * r, 2 * r},
               [cx, cy, r](Painter& q) { starPath(q, cx, cy, r, r * 0.45); }};
    painted(p, star, Tone{pal::kWhite, pal::kYellow, 0xc9962c}, kLineFine * 1.3);
}

// ============================================================================ the pictures

constexpr double kFrameW = 92, kFrameH = 110, kCanvasW = 70, kCanvasH = 88;

void drawPicture(Painter& p, int which) {
    if (!p.hitMode()) {
        // The cord over its nail, and the shadow it casts on the wall.
        p.newPath();
        p.moveTo(-24, -kFrameH / 2 + 4);
        p.lineTo(0, -kFrameH / 2 - 16);
        p.lineTo(24, -kFrameH / 2 + 4);
        p.setLineWidth(1.4);
        p.setColor(col(pal::kInkSoft));
        p.stroke();
        p.newPath();
        p.roundRect(-kFrameW / 2 + 6, -kFrameH / 2 + 7, kFrameW, kFrameH, 3);
        p.setColor(col(pal::kShadow, 0.3));
        p.fill();
    }
    wood(p, Shape::roundRect(-kFrameW / 2, -kFrameH / 2, kFrameW, kFrameH, 3), tone::kWalnut, true,
         1, kLineBold);
    metal(p, Shape::rect(-kCanvasW / 2 - 4, -kCanvasH / 2 - 4, kCanvasW + 8, kCanvasH + 8),
          tone::kBrass, kLineFine);
    Shape canvas = Shape::rect(-kCanvasW / 2, -kCanvasH / 2, kCanvasW, kCanvasH);
    canvas.trace(p);
    const double top = -kCanvasH / 2, bottom = kCanvasH / 2;
    if (which == kApples)
        p.setLinearGradient(0, top, 0, bottom, {{0, col(pal::kPaper)}, {1, col(0xe6cf9a)}});
    else if (which == kMoon)
        p.setLinearGradient(0, top, 0, bottom, {{0, col(0x3b4f86)}, {1, col(0x7a6aa0)}});
    else
        p.setLinearGradient(0, top, 0, bottom, {{0, col(0x1d2347)}, {1, col(0x34336a)}});
    p.fill();
    p.save();
    canvas.trace(p);
    p.clip();
    if (which == kApples) {
        // A branch with the three apples hanging from it.
        p.newPath();
        p.moveTo(-kCanvasW / 2, -30);
        p.curveTo(-10, -38, 10, -26, kCanvasW / 2, -34);
        p.setLineWidth(4);
        p.setLineCap(LineCap::Round);
        p.setColor(col(pal::kWalnut));
        p.stroke();
        const std::pair<double, double> at[kAppleCount] = {{-17, -6}, {17, -4}, {0, 24}};
        for (auto [x, y] : at) drawApple(p, x, y, 13);
    } else if (which == kMoon) {
        drawMoon(p, -4, -4, 24);
    } else {
        const std::pair<double, double> at[kStarCount] = {
            {-20, -30}, {2, -34}, {22, -26}, {-12, -6}, {14, 0}, {-22, 20}, {2, 28}, {22, 24}};
        for (auto [x, y] : at) drawStar(p, x, y, 9);
    }
    p.restore();
    outline(p, canvas, kLineFine);
}

// ============================================================================ the safe

constexpr double kSafeW = 150, kSafeH = 140;
constexpr double kDoorInset = 12;
constexpr double kPlateTop = -kSafeH + 22, kPlateH = 38, kCellW = 38;

// The door's enamel plate with the three symbols in the code's order.
void drawEngraving(Painter& p) {
    Shape plate = Shape::roundRect(-3 * kCellW / 2 - 5, kPlateTop, 3 * kCellW + 10, kPlateH, 5);
    metal(p, plate, tone::kBrass, kLine);
    for (int i = 0; i < 3; ++i) {
        double cx = -kCellW + i * kCellW;
        Shape cell =
            Shape::roundRect(cx - kCellW / 2 + 3, kPlateTop + 4, kCellW - 6, kPlateH - 8, 4);
        cell.trace(p);
        p.setColor(col(0x26284a));
        p.fill();
        outline(p, cell, kLineFine);
        double cy = kPlateTop + kPlateH / 2;
        if (i == 0)
            drawApple(p, cx, cy + 1, 10);
        else if (i == 1)
            drawMoon(p, cx - 2, cy, 12);
        else
            drawStar(p, cx, cy, 12);
    }
}

void drawSafe(Painter& p, bool open) {
    contactShadow(p, 6, 0, kSafeW / 2 + 10, 8, 0.4);
    // Two stubby feet and the iron body.
    for (double x : {-kSafeW / 2 + 16, kSafeW / 2 - 16})
        metal(p, Shape::rect(x - 9, -8, 18, 8), tone::kIron, kLine);
    Shape body = Shape::roundRect(-kSafeW / 2, -kSafeH, kSafeW, kSafeH - 6, 9);
    metal(p, body, tone::kIron, kLineBold);
    const double dx = -kSafeW / 2 + kDoorInset, dy = -kSafeH + kDoorInset;
    const double dw = kSafeW - 2 * kDoorInset, dh = kSafeH - 6 - 2 * kDoorInset;
    if (open) {
        Shape inside = Shape::rect(dx, dy, dw, dh);
        inside.trace(p);
        p.setLinearGradient(0, dy, 0, dy + dh, {{0, col(pal::kShadow)}, {1, col(pal::kIronDark)}});
        p.fill();
        // A shelf across the back, where the key lies.
        metal(p, Shape::rect(dx, -34, dw, 7), tone::kIron, kLineFine);
        outline(p, inside, kLine);
        // The door swung open to the left, its inner side towards us with the bolts out.
        Shape leaf =
            Shape::polygon({{dx, dy}, {dx - 40, dy - 10}, {dx - 40, dy + dh + 8}, {dx, dy + dh}});
        metal(p, leaf, tone::kIron, kLine);
        for (double y : {dy + 22, dy + dh - 22}) rivet(p, dx - 20, y, 4, tone::kSilver);
        return;
    }
    Shape door = Shape::roundRect(dx, dy, dw, dh, 5);
    metal(p, door, tone::kIron, kLine);
    drawEngraving(p);
    // The handle wheel and, beside it, the keypad's badge of little keys: the safe opens on a
    // code.
    const double wy = -44;
    metal(p, Shape::circle(-18, wy, 17), tone::kSilver, kLine);
    if (!p.hitMode()) {
        p.newPath();
        for (int i = 0; i < 3; ++i) {
            double a = i * M_PI / 3;
            p.moveTo(-18 + std::cos(a) * 15, wy + std::sin(a) * 15);
            p.lineTo(-18 - std::cos(a) * 15, wy - std::sin(a) * 15);
        }
        p.setLineWidth(2.4);
        p.setColor(col(pal::kInkSoft));
        p.stroke();
    }
    knob(p, -18, wy, 5);
    Shape badge = Shape::roundRect(14, wy - 20, 32, 40, 4);
    painted(p, badge, Tone{pal::kIronLight, pal::kIronDark, pal::kBlack}, kLineFine);
    if (!p.hitMode()) {
        p.fillRect(18, wy - 16, 24, 7, col(0x9fd88a));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.fillCircle(21 + c * 9, wy - 2 + r * 7.5, 2.4, col(pal::kPaper));
    }
}

// ============================================================================ the room

void drawRoom(Painter& p) {
    drawRoomShell(p, RoomStyle{mood::kDusk, WallKind::Wallpaper, LightKind::Lamp, kSafeX - 60});
    // A round rug under the safe.
    if (!p.hitMode()) {
        Shape rug = Shape::ellipse(kSafeX, layout::kFloorY + 14, 132, 20);
        painted(p, rug, tone::kCloth, kLine);
        p.newPath();
        p.ellipse(kSafeX, layout::kFloorY + 14, 112, 13);
        p.setLineWidth(2.4);
        p.setDash({6, 4});
        p.setColor(col(pal::kBrassLight, 0.8));
        p.stroke();
        p.setDash({});
    }
}

// ============================================================================ the door

const DoorLook kDoorLook{DoorStyle::Panel, tone::of(0x6d4a72), tone::kWalnut};

ArtClass door() {
    ArtClass a;
    a.name = kDoor;
    a.frames = 3;  // 1 and 2 closed, 3 open
    a.draw = [](Painter& p, int f) { drawDoor(p, kDoorLook, f == kDoorOpen); };
    a.effects.push_back(rattleEffect(
        [](Painter& p, int f, double shake) { drawDoor(p, kDoorLook, f == kDoorOpen, shake); }, 6));
    a.stopAt(1);
    return a;
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    addStill(lib, kRoomShell, drawRoom);
    // The pictures are scenery: they take no presses. Each rests on its own frame.
    ArtClass pictures = artClass(kPicture, 3, [](Painter& p, int f) { drawPicture(p, f); });
    pictures.hit = [](Painter&, int) {};
    pictures.stopAt(kApples).stopAt(kMoon).stopAt(kStars);
    lib.add(std::move(pictures));
    ArtClass safe = artClass(kSafe, 2, [](Painter& p, int f) { drawSafe(p, f == kSafeOpen); });
    safe.stopAt(kSafeShut).stopAt(kSafeOpen);
    lib.add(std::move(safe));
    lib.add(door());
}

}  // namespace kh::stages::keypad56
