// Stage 41's own art: `kitchenCH39`, a sage farmhouse kitchen with a wainscot, lit from a window
// behind the dresser, and a rag rug; `dresserCH39`, the welsh dresser with its blue-painted plate
// rack of two shelves, a jug and a teapot on the worktop, drawers and cupboard doors below;
// `plateCH39_1` to
// `_9`, the plates (1 turned to the wall, 2 turned round on its painted picture, and for pair 9
// also 3, turned round with a gilded rim); `drawerCH39`, the drawer that keeps the key (1 shut,
// 2 pulled open).
#include <cmath>
#include <string>

#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/41_nine_pairs/nine_pairs.h"

namespace kh::stages::nine_pairs {

using namespace kh::art;

namespace {

namespace L = kh::art::layout;

// ============================================================================ the plates

// The glaze of every plate, and the blue of the painted rims and the potter's mark.
const Tone kGlaze = tone::kPaper;
constexpr uint32_t kDelft = pal::kBlue;
constexpr double kWellR = 20;  // the flat middle of the plate, inside the rim

// The back of a plate turned to the wall: plain glaze, the unglazed foot ring it stands on and
// the potter's little blue mark. Every plate's back is the same, so only turning shows it.
void drawPlateBack(Painter& p) {
    Shape plate = Shape::circle(0, 0, kPlateR);
    painted(p, plate, kGlaze, kLine);
    Shape foot = Shape::circle(1, 1, kPlateR - 10);
    painted(p, foot, tone::of(pal::kPaperShade), kLineFine);
    p.newPath();
    p.circle(0, 0, kPlateR - 4);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInkSoft, 0.45));
    p.stroke();
    // The mark: a small ring with a cross through it, in the potter's blue.
    p.newPath();
    p.circle(1, 1, 5);
    p.setLineWidth(1.6);
    p.setColor(col(kDelft, 0.85));
    p.stroke();
    p.newPath();
    p.moveTo(-3, 1);
    p.lineTo(5, 1);
    p.moveTo(1, -3);
    p.lineTo(1, 5);
    p.stroke();
}

// The face of a plate: a painted rim (blue with a ring of white dots, or gilded) round the well
// that holds the pair's picture; turned round it glows like every chosen thing.
void drawPlateFace(Painter& p, int picture, bool gilded) {
    Shape plate = Shape::circle(0, 0, kPlateR);
    selectionGlow(p, plate, 9);
    if (gilded)
        metal(p, plate, tone::kBrass, kLine);
    else
        painted(p, plate, tone::of(kDelft), kLine);
    // The dots round the rim, white on blue or bright on gold.
    for (int i = 0; i < 16; ++i) {
        double a = i * M_PI / 8;
        p.fillCircle(std::cos(a) * (kPlateR - 3), std::sin(a) * (kPlateR - 3), 1.4,
                     col(gilded ? pal::kLampCore : pal::kWhite, 0.9));
    }
    Shape well = Shape::circle(0, 0, kWellR + 1);
    painted(p, well, kGlaze, kLineFine);
    // The picture of the pair's shared tile, painted small in the well.
    p.save();
    p.newPath();
    p.circle(0, 0, kWellR);
    p.clip();
    p.scale(0.8, 0.8);
    p.translate(0, 2);
    drawTile(p, picture, TileState::Chosen);
    p.restore();
    outline(p, well, kLineFine);
    if (gilded) twinkle(p, -kPlateR + 8, -kPlateR + 8, 8, 0.95);
}

ArtClass plate(int pair) {
    const int picture = kPicture[pair - 1];
    const bool last = pair == kPairs;
    ArtClass a = artClass(plateClass(pair), last ? 3 : 2, [picture](Painter& p, int f) {
        if (f == kTurned)
            drawPlateBack(p);
        else
            drawPlateFace(p, picture, f == kGilded);
    });
    // A plate takes presses over the whole square it stands in, a finger's width.
    a.hit = [](Painter& p, int) {
        p.newPath();
        p.rect(-kPlateR, -kPlateR, 2 * kPlateR, 2 * kPlateR);
        p.setColor(col(pal::kInk));
        p.fill();
    };
    a.stopAt(1);
    return a;
}

// ============================================================================ the dresser

// The dresser in screen units (it is drawn translated from its registration point).
constexpr double kLeft = 16, kRight = 574, kSide = 12;
constexpr double kCorniceY = 62, kRackTop = 78;
constexpr double kBaseTop = kWorktopY + 12, kBaseBottom = L::kFloorY - 10;
constexpr double kDrawerW = 240, kDrawerH = 22;

const Tone kRackPaint = tone::of(mix(pal::kBlue, pal::kTeal, 0.45));

// A small brass knob on a drawer or a door.
void drawerKnob(Painter& p, double x, double y) {
    metal(p, Shape::circle(x, y, 4.5), tone::kBrass, kLineFine);
}

// A milk jug standing on the worktop, the middle of its foot at (x, y).
void jug(Painter& p, double x, double y) {
    Shape body = Shape::polygon({{x - 10, y},
                                 {x - 13, y - 16},
                                 {x - 9, y - 28},
                                 {x + 9, y - 28},
                                 {x + 13, y - 16},
                                 {x + 10, y}});
    p.newPath();
    p.ellipse(x + 16, y - 16, 7, 9);
    p.setLineWidth(4.5);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.setLineWidth(2.2);
    p.setColor(col(pal::kWhite));
    p.stroke();
    painted(p, body, kGlaze, kLine);
    p.newPath();
    p.moveTo(x - 12, y - 12);
    p.lineTo(x + 12, y - 12);
    p.setLineWidth(3);
    p.setColor(col(kDelft, 0.8));
    p.stroke();
    painted(p, Shape::polygon({{x - 9, y - 28}, {x - 16, y - 33}, {x - 5, y - 31}}), kGlaze,
            kLineFine);
}

// A round teapot with its spout and lid, the middle of its foot at (x, y).
void teapot(Painter& p, double x, double y) {
    const Tone pot = tone::of(pal::kRed);
    painted(p,
            Shape::polygon({{x + 12, y - 12}, {x + 26, y - 26}, {x + 28, y - 23}, {x + 16, y - 6}}),
            pot, kLine);
    p.newPath();
    p.ellipse(x - 17, y - 14, 7, 8);
    p.setLineWidth(4.5);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.setLineWidth(2.2);
    p.setColor(col(pot.base));
    p.stroke();
    painted(p, Shape::ellipse(x, y - 14, 17, 14), pot, kLine);
    painted(p, Shape::roundRect(x - 8, y - 31, 16, 5, 2), pot, kLineFine);
    painted(p, Shape::circle(x, y - 33, 3), tone::kBrass, kLineFine);
    p.fillCircle(x - 6, y - 18, 3, col(pal::kWhite, 0.5));
}

void drawDresser(Painter& p) {
    p.save();
    p.translate(-kDresserX, -L::kFloorY);
    contactShadow(p, kDresserX + 12, L::kFloorY, (kRight - kLeft) / 2 + 8, 8, 0.4);

    // The plate rack: its blue back and the two oak sides.
    painted(p,
            Shape::rect(kLeft + kSide, kRackTop, kRight - kLeft - 2 * kSide, kWorktopY - kRackTop),
            kRackPaint, kLineBold);
    if (!p.hitMode()) {
        // The back's tongued boards, and the shade the shelves and cornice throw on it.
        for (double x = kLeft + kSide + 60; x < kRight - kSide; x += 60) {
            p.newPath();
            p.moveTo(x, kRackTop);
            p.lineTo(x, kWorktopY);
            p.setLineWidth(kLineFine);
            p.setColor(col(kRackPaint.dark, 0.6));
            p.stroke();
        }
        for (double y : {kRackTop, kRow1Y + kPlateR + kShelfH, kRow2Y + kPlateR + kShelfH}) {
            p.newPath();
            p.rect(kLeft + kSide, y, kRight - kLeft - 2 * kSide, 8);
            p.setColor(col(pal::kShadow, 0.22));
            p.fill();
        }
    }
    for (double x : {kLeft, kRight - kSide})
        wood(p, Shape::rect(x, kRackTop, kSide, kWorktopY - kRackTop), tone::kOak, true, 1,
             kLineBold);
    // The shelves the plates stand on, each with the groove that holds them upright.
    for (double y : {kRow1Y + kPlateR, kRow2Y + kPlateR}) {
        wood(p, Shape::rect(kLeft + kSide, y, kRight - kLeft - 2 * kSide, kShelfH), tone::kOak,
             false, 1, kLine);
        if (!p.hitMode()) {
            p.newPath();
            p.moveTo(kLeft + kSide + 4, y + 3);
            p.lineTo(kRight - kSide - 4, y + 3);
            p.setLineWidth(kLineFine);
            p.setColor(col(pal::kOakDark));
            p.stroke();
        }
    }
    // The cornice over the rack, with a scalloped valance under it.
    if (!p.hitMode()) {
        p.newPath();
        p.moveTo(kLeft + kSide, kRackTop);
        for (double x = kLeft + kSide; x < kRight - kSide - 1; x += 30)
            p.curveTo(x + 4, kRackTop + 10, x + 26, kRackTop + 10, x + 30, kRackTop);
        p.closePath();
        p.setColor(col(pal::kOak));
        p.fillPreserve();
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
    wood(p, Shape::roundRect(kLeft - 8, kCorniceY, kRight - kLeft + 16, kRackTop - kCorniceY, 3),
         tone::kWalnut, false, 1, kLineBold);

    // What stands on the worktop between the rack and the drawers.
    jug(p, 58, kWorktopY);
    teapot(p, 528, kWorktopY);

    // The worktop, the base and its feet.
    for (double x : {kLeft + 14, kRight - 14})
        painted(p, Shape::roundRect(x - 9, kBaseBottom - 2, 18, L::kFloorY - kBaseBottom + 2, 4),
                tone::kWalnut, kLine);
    wood(p, Shape::rect(kLeft, kBaseTop, kRight - kLeft, kBaseBottom - kBaseTop), tone::kOak, false,
         1, kLineBold);
    wood(p, Shape::roundRect(kLeft - 8, kWorktopY, kRight - kLeft + 16, kBaseTop - kWorktopY, 3),
         tone::kWalnut, false, 1, kLineBold);
    // The left drawer (the right one is the drawer clip, over its dark opening) and the two
    // cupboard doors with their panels.
    const double leftX = 160;
    wood(p, Shape::roundRect(leftX - kDrawerW / 2, kDrawerY - kDrawerH / 2, kDrawerW, kDrawerH, 2),
         tone::kOak, false, 1, kLine);
    drawerKnob(p, leftX, kDrawerY);
    painted(
        p,
        Shape::roundRect(kDrawerX - kDrawerW / 2, kDrawerY - kDrawerH / 2, kDrawerW, kDrawerH, 2),
        tone::of(pal::kWalnutDark), kLine);
    const double doorTop = kDrawerY + kDrawerH / 2 + 6, doorH = kBaseBottom - 6 - doorTop;
    for (double cx : {leftX, kDrawerX}) {
        Shape door = Shape::roundRect(cx - kDrawerW / 2, doorTop, kDrawerW, doorH, 2);
        wood(p, door, tone::kOak, true, 1, kLine);
        if (!p.hitMode()) {
            p.newPath();
            p.roundRect(cx - kDrawerW / 2 + 10, doorTop + 7, kDrawerW - 20, doorH - 14, 3);
            p.setLineWidth(kLineFine);
            p.setColor(col(pal::kOakDark));
            p.stroke();
        }
        drawerKnob(p, cx + (cx < kDresserX ? kDrawerW / 2 - 16 : -kDrawerW / 2 + 16),
                   doorTop + doorH / 2);
    }
    p.restore();
}

// The key's drawer, from its centre: shut it sits flush like its neighbour; open it stands out
// a little lower and wider, the dark inside of the drawer showing over its front.
void drawDrawer(Painter& p, bool open) {
    if (!open) {
        wood(p, Shape::roundRect(-kDrawerW / 2, -kDrawerH / 2, kDrawerW, kDrawerH, 2), tone::kOak,
             false, 1, kLine);
        drawerKnob(p, 0, 0);
        return;
    }
    const double w = kDrawerW + 10, top = -kDrawerH / 2 - 10;
    // The drawer's sides and its shadowed inside, seen from above the front.
    painted(p,
            Shape::polygon(
                {{-kDrawerW / 2, top + 2}, {kDrawerW / 2, top + 2}, {w / 2, 4}, {-w / 2, 4}}),
            tone::of(pal::kWalnut), kLine);
    if (!p.hitMode()) {
        p.newPath();
        p.rect(-kDrawerW / 2 + 6, top + 5, kDrawerW - 12, 10);
        p.setColor(col(pal::kShadow, 0.5));
        p.fill();
    }
    contactShadow(p, 4, kDrawerH / 2 + 8, w / 2, 4, 0.35);
    wood(p, Shape::roundRect(-w / 2, 4, w, kDrawerH + 2, 2), tone::kOak, false, 1, kLine);
    drawerKnob(p, 0, 4 + (kDrawerH + 2) / 2);
    if (!p.hitMode()) lightPool(p, 0, top + 10, 60, pal::kLamp, 0.25);
}

// ============================================================================ the room

void drawRoom(Painter& p) {
    drawRoomShell(p, RoomStyle{mood::kSage, WallKind::Wainscot, LightKind::Window, 150});
    // A round rag rug before the dresser, in rings of the kitchen's colours.
    if (p.hitMode()) return;
    const double cx = 300, cy = 402;
    const uint32_t rings[] = {pal::kCloth, pal::kYellow, pal::kTeal, pal::kCloth, pal::kYellow};
    for (int i = 0; i < 5; ++i) {
        double rx = 150 - i * 26, ry = 26 - i * 4.6;
        p.newPath();
        p.ellipse(cx, cy, rx, ry);
        p.setColor(col(mix(rings[i], pal::kInk, 0.15), 0.9));
        p.fill();
        p.newPath();
        p.ellipse(cx, cy, rx, ry);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk, 0.6));
        p.stroke();
    }
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    addStill(lib, kRoomShell, drawRoom);
    addStill(lib, kDresser, drawDresser);
    ArtClass drawer =
        artClass(kDrawer, 2, [](Painter& p, int f) { drawDrawer(p, f == kDrawerOpen); });
    drawer.stopAt(1);
    lib.add(std::move(drawer));
    for (int k = 1; k <= kPairs; ++k) lib.add(plate(k));
}

}  // namespace kh::stages::nine_pairs
