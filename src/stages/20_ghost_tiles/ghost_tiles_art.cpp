// Stage 20's own art: `portraitTileCH8`, the nine tiles of a lady's portrait; `portraitFrameCH8`,
// the gilt frame and pale canvas they sit in; `floorLampCH8` and its light `lampLightCH8`;
// `darknessCH8`, the dark of the room with the lamp off; `switchPlateCH8` and the luminous
// toggle `lightSwitchCH8`; `noteCH8`, the card that says when she comes; `ghostCH8`, the lady
// herself; `roomShellCH8`, a dusk parlour with the moon in its window.
#include "stages/20_ghost_tiles/ghost_tiles.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh::stages::ghost_tiles {

using namespace kh::art;

namespace {

constexpr double kHalf = kPictureHalf;  // the picture runs from -kHalf to kHalf
constexpr double kOvalRx = 86, kOvalRy = 93;

const uint32_t kSkin = mix(pal::kPaper, pal::kPink, 0.28);
const uint32_t kSkinShade = mix(kSkin, pal::kCopper, 0.35);
const uint32_t kHair = mix(pal::kCopper, pal::kWalnutDark, 0.45);
const uint32_t kHairDark = mix(pal::kWalnutDark, pal::kInk, 0.3);
const uint32_t kDress = mix(pal::kPurple, pal::kInk, 0.35);
const uint32_t kBackdrop = mix(pal::kTeal, pal::kInk, 0.55);

// ============================================================================ the portrait

// A gilt leaf in the corner outside the oval, pointing in at the lady: (cx, cy) is the corner,
// (dx, dy) the way towards the middle.
void cornerLeaf(Painter& p, double cx, double cy, double dx, double dy) {
    p.save();
    p.translate(cx + dx * 14, cy + dy * 14);
    p.rotate(std::atan2(dy, dx) * 180 / M_PI);
    Shape leaf{{-12, -9, 36, 18}, [](Painter& q) {
                   q.moveTo(-10, 0);
                   q.curveTo(0, -10, 14, -8, 22, 0);
                   q.curveTo(14, 8, 0, 10, -10, 0);
                   q.closePath();
               }};
    metal(p, leaf, tone::kBrass, kLineFine);
    p.newPath();
    p.moveTo(-8, 0);
    p.lineTo(18, 0);
    p.setLineWidth(1);
    p.setColor(col(pal::kBrassDark));
    p.stroke();
    p.restore();
    p.fillCircle(cx + dx * 8, cy + dy * 8, 3.2, col(pal::kBrass));
}

void drawFace(Painter& p) {
    // The neck and the face, lit from the upper left.
    Shape neck = Shape::roundRect(-10, -4, 20, 40, 6);
    shadedFill(p, neck, Tone{kSkin, kSkin, kSkinShade});
    outline(p, neck, kLineFine);
    Shape face = Shape::ellipse(0, -22, 23, 29);
    face.trace(p);
    p.setRadialGradient(-8, -32, 4, 0, -22, 34,
                        {{0, col(pal::kWhite)}, {0.35, col(kSkin)}, {1, col(kSkinShade)}});
    p.fill();
    outline(p, face, kLine);
    // Cheeks, eyes and brows, nose, lips.
    for (double s : {-1.0, 1.0}) p.fillCircle(s * 12, -10, 5.5, col(pal::kPink, 0.35));
    for (double s : {-1.0, 1.0}) {
        p.newPath();
        p.ellipse(s * 9, -25, 4.2, 2.8);
        p.setColor(col(pal::kWhite));
        p.fill();
        p.fillCircle(s * 9 + 0.6, -24.6, 2.2, col(0x3a5a7a));
        p.fillCircle(s * 9 + 0.6, -24.6, 1.1, col(pal::kInk));
        p.newPath();
        p.moveTo(s * 13.5, -26);
        p.curveTo(s * 11, -29.5, s * 7, -29.5, s * 4.5, -26.5);
        p.setLineWidth(1.3);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.newPath();
        p.moveTo(s * 14, -31);
        p.curveTo(s * 11, -34, s * 7, -34, s * 4, -32);
        p.setLineWidth(1.8);
        p.setLineCap(LineCap::Round);
        p.setColor(col(kHairDark));
        p.stroke();
    }
    p.newPath();
    p.moveTo(0.5, -22);
    p.curveTo(2, -17, 3, -14, 0, -13);
    p.setLineWidth(1.2);
    p.setColor(col(kSkinShade));
    p.stroke();
    Shape lips{{-7, -8, 14, 7}, [](Painter& q) {
                   q.moveTo(-6.5, -4.5);
                   q.curveTo(-3, -7.5, -1, -6, 0, -5.5);
                   q.curveTo(1, -6, 3, -7.5, 6.5, -4.5);
                   q.curveTo(3, -1, -3, -1, -6.5, -4.5);
                   q.closePath();
               }};
    lips.trace(p);
    p.setColor(col(mix(pal::kRed, pal::kPink, 0.3)));
    p.fill();
    outline(p, lips, kLineFine);
    // Pearls at her ears.
    for (double s : {-1.0, 1.0}) {
        p.fillCircle(s * 23.5, -12, 2.8, col(pal::kWhite));
        outline(p, Shape::circle(s * 23.5, -12, 2.8), 0.8);
    }
}

void drawHair(Painter& p, bool front) {
    if (!front) {
        // The hair behind her head and the curls that fall to her shoulders.
        Shape back = Shape::ellipse(0, -30, 34, 40);
        painted(p, back, tone::of(kHair), kLine);
        for (double s : {-1.0, 1.0}) {
            for (int i = 0; i < 3; ++i) {
                Shape curl = Shape::circle(s * (29 + i * 2), -2 + i * 12, 9 - i);
                painted(p, curl, tone::of(kHair), kLineFine);
            }
        }
        // The bun on top, and the red rose pinned at its right: nothing else in the
        // picture is red, so it marks which side is hers.
        Shape bun = Shape::ellipse(0, -70, 21, 15);
        painted(p, bun, tone::of(kHair), kLine);
        for (int i = 0; i < 3; ++i) {
            p.newPath();
            p.arc(0, -70, 6 + i * 4.5, 200, 340);
            p.setLineWidth(1);
            p.setColor(col(kHairDark, 0.8));
            p.stroke();
        }
        Shape rose = Shape::circle(17, -78, 7);
        painted(p, rose, tone::of(pal::kRed), kLineFine);
        p.newPath();
        p.arc(17, -78, 3.2, 0, 300);
        p.setLineWidth(1);
        p.setColor(col(mix(pal::kRed, pal::kInk, 0.5)));
        p.stroke();
        for (double s : {-1.0, 1.0}) {
            Shape leaf = Shape::ellipse(17 + s * 9, -72, 5, 2.6);
            painted(p, leaf, tone::of(pal::kGreen), 0.9);
        }
        return;
    }
    // The fringe over her brow, parted in the middle.
    Shape fringe{{-26, -54, 52, 26}, [](Painter& q) {
                     q.moveTo(-25, -22);
                     q.curveTo(-26, -44, -14, -54, 0, -53);
                     q.curveTo(14, -54, 26, -44, 25, -22);
                     q.curveTo(20, -32, 10, -40, 1, -38);
                     q.lineTo(-1, -38);
                     q.curveTo(-10, -40, -20, -32, -25, -22);
                     q.closePath();
                 }};
    painted(p, fringe, tone::of(kHair), kLine);
}

void drawDress(Painter& p) {
    Shape dress{{-kHalf, 28, 2 * kHalf, kHalf - 28}, [](Painter& q) {
                    q.moveTo(-92, kHalf + 2);
                    q.curveTo(-88, 70, -78, 44, -44, 34);
                    q.curveTo(-30, 30, -18, 30, -12, 30);
                    q.lineTo(12, 30);
                    q.curveTo(18, 30, 30, 30, 44, 34);
                    q.curveTo(78, 44, 88, 70, 92, kHalf + 2);
                    q.closePath();
                }};
    painted(p, dress, tone::of(kDress), kLine);
    // Folds of the sleeves.
    for (double s : {-1.0, 1.0}) {
        p.newPath();
        p.moveTo(s * 52, 46);
        p.curveTo(s * 60, 64, s * 62, 80, s * 60, kHalf);
        p.moveTo(s * 66, 50);
        p.curveTo(s * 74, 70, s * 76, 84, s * 76, kHalf);
        p.setLineWidth(kLineFine);
        p.setColor(col(mix(kDress, pal::kInk, 0.5)));
        p.stroke();
    }
    // The lace collar high round her neck, and the cameo at her throat.
    Shape collar{{-24, 18, 48, 24}, [](Painter& q) {
                     q.moveTo(-22, 30);
                     for (int i = 0; i <= 8; ++i) {
                         double x = -22 + i * 5.5;
                         q.quadTo(x - 2.75, 42, x, 36);
                     }
                     q.lineTo(22, 30);
                     q.curveTo(16, 18, -16, 18, -22, 30);
                     q.closePath();
                 }};
    painted(p, collar, tone::kPaper, kLineFine);
    Shape cameo = Shape::ellipse(0, 46, 9, 11);
    metal(p, cameo, tone::kBrass, kLineFine);
    Shape stoneFace = Shape::ellipse(0, 46, 6, 8);
    painted(p, stoneFace, Tone{0xfde4d4, 0xf0c2ae, 0xc98c80}, 0.8);
    // The lady in profile on the cameo, looking left.
    p.newPath();
    p.ellipse(0.6, 44.5, 2.4, 3);
    p.setColor(col(pal::kWhite));
    p.fill();
    p.fillCircle(1.4, 41, 1.8, col(pal::kWhite));
}

void drawPortrait(Painter& p) {
    Shape picture = Shape::rect(-kHalf, -kHalf, 2 * kHalf, 2 * kHalf);
    radialFill(
        p, picture, -30, -40, 10, -10, -10, 170,
        {{0, col(mix(kBackdrop, pal::kTeal, 0.55))}, {1, col(mix(kBackdrop, pal::kInk, 0.4))}});
    // The painted oval she sits in: a warm glow behind her, a gilt band around it.
    Shape oval = Shape::ellipse(0, 0, kOvalRx, kOvalRy);
    p.save();
    oval.trace(p);
    p.clip();
    radialFill(p, picture, -20, -40, 6, 0, -10, 120,
               {{0, col(mix(pal::kOakLight, pal::kTeal, 0.35))},
                {0.6, col(mix(pal::kTeal, kBackdrop, 0.3))},
                {1, col(kBackdrop)}});
    drawHair(p, false);
    drawDress(p);
    drawFace(p);
    drawHair(p, true);
    p.restore();
    oval.trace(p);
    p.setLineWidth(7);
    p.setColor(col(pal::kInk));
    p.stroke();
    oval.trace(p);
    p.setLineWidth(4.4);
    p.setColor(col(pal::kBrass));
    p.stroke();
    p.newPath();
    p.ellipse(-1, -1.5, kOvalRx, kOvalRy);
    p.setLineWidth(1.2);
    p.setColor(col(pal::kBrassLight));
    p.stroke();
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0})
            cornerLeaf(p, sx * kHalf, sy * kHalf, -sx * 0.7071, -sy * 0.7071);
}

// Tile k (1 to 9): its piece of the portrait, cut square. Its edge is lit the same on every side,
// so it looks right whichever way it is turned; the frame's wells give it its shadow.
void drawTile(Painter& p, int k) {
    double h = kTileSize / 2;
    Shape square = Shape::roundRect(-h, -h, kTileSize, kTileSize, 2.5);
    if (p.hitMode()) {
        square.trace(p);
        p.setColor(col(pal::kInk));
        p.fill();
        return;
    }
    int row = (k - 1) / 3, column = (k - 1) % 3;
    p.save();
    square.trace(p);
    p.clip();
    p.translate(-(column - 1) * kTilePitch, -(row - 1) * kTilePitch);
    drawPortrait(p);
    p.restore();
    p.newPath();
    p.roundRect(-h + 1.6, -h + 1.6, kTileSize - 3.2, kTileSize - 3.2, 1.5);
    p.setLineWidth(1.6);
    p.setColor(col(pal::kHighlight, 0.3));
    p.stroke();
    outline(p, square, kLineFine);
}

// ============================================================================ the frame

constexpr double kFrameW = 17;

void drawPortraitFrame(Painter& p) {
    double o = kHalf + kFrameW;
    if (!p.hitMode()) {
        p.newPath();
        p.rect(-o + 6, -o + 8, 2 * o, 2 * o);
        p.setColor(col(pal::kShadow, 0.35));
        p.fill();
        // The cord it hangs by.
        p.newPath();
        p.moveTo(-50, -o + 4);
        p.lineTo(0, -o - 26);
        p.lineTo(50, -o + 4);
        p.setLineWidth(1.8);
        p.setColor(col(pal::kInk, 0.8));
        p.stroke();
        rivet(p, 0, -o - 26, 3.4, tone::kBrass);
    }
    Shape frame = Shape::rect(-o, -o, 2 * o, 2 * o);
    metal(p, frame, tone::kBrass, kLineBold);
    // The moulding: a dark groove and a bead inside the rail, and rosettes at the corners.
    Shape groove = Shape::rect(-o + 6, -o + 6, 2 * (o - 6), 2 * (o - 6));
    groove.trace(p);
    p.setLineWidth(2);
    p.setColor(col(pal::kBrassDark));
    p.stroke();
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) rivet(p, sx * (o - 8.5), sy * (o - 8.5), 4, tone::kBrass);
    // The pale canvas behind the tiles, and each tile's well with its shadow.
    Shape canvas = Shape::rect(-kHalf, -kHalf, 2 * kHalf, 2 * kHalf);
    canvas.trace(p);
    p.setLinearGradient(-kHalf, -kHalf, kHalf, kHalf,
                        {{0, col(pal::kMoon)}, {1, col(mix(pal::kMoon, pal::kIron, 0.45))}});
    p.fill();
    if (!p.hitMode()) {
        for (int r = -1; r <= 1; ++r)
            for (int c = -1; c <= 1; ++c) {
                p.newPath();
                p.roundRect(c * kTilePitch - kTileSize / 2 + 2, r * kTilePitch - kTileSize / 2 + 3,
                            kTileSize, kTileSize, 3);
                p.setColor(col(pal::kShadow, 0.45));
                p.fill();
            }
    }
    outline(p, canvas, kLine);
}

// ============================================================================ the lamp

constexpr double kPoleTop = -178, kShadeTop = -238, kShadeBottom = -176;
constexpr double kShadeTopHalf = 26, kShadeBottomHalf = 50;

Shape shadeShape() {
    return Shape::polygon({{-kShadeTopHalf, kShadeTop},
                           {kShadeTopHalf, kShadeTop},
                           {kShadeBottomHalf, kShadeBottom},
                           {-kShadeBottomHalf, kShadeBottom}});
}

void drawShadeFringe(Painter& p, uint32_t colour) {
    for (int i = 0; i <= 12; ++i) {
        double x = -kShadeBottomHalf + 4 + i * (2 * kShadeBottomHalf - 8) / 12;
        p.newPath();
        p.moveTo(x, kShadeBottom);
        p.lineTo(x, kShadeBottom + 6);
        p.setLineWidth(1.4);
        p.setLineCap(LineCap::Round);
        p.setColor(col(colour));
        p.stroke();
    }
}

void drawFloorLamp(Painter& p) {
    contactShadow(p, 6, 2, 40, 7, 0.4);
    Shape foot = Shape::ellipse(0, -4, 28, 8);
    metal(p, foot, tone::kBrass, kLine);
    Shape pole = Shape::roundRect(-3.5, kPoleTop, 7, -kPoleTop - 8, 3);
    metal(p, pole, tone::kBrass, kLine);
    for (double y : {-70.0, -140.0})
        metal(p, Shape::roundRect(-7, y, 14, 7, 3), tone::kBrass, kLine);
    // The silk shade, unlit: it shows its panels and its fringe.
    Shape shade = shadeShape();
    painted(p, shade, tone::of(mix(pal::kPaperShade, pal::kCloth, 0.35)), kLine);
    if (!p.hitMode()) {
        for (double t : {-0.5, 0.0, 0.5}) {
            p.newPath();
            p.moveTo(t * kShadeTopHalf, kShadeTop + 2);
            p.lineTo(t * kShadeBottomHalf, kShadeBottom - 2);
            p.setLineWidth(kLineFine);
            p.setColor(col(pal::kInkSoft, 0.6));
            p.stroke();
        }
        drawShadeFringe(p, pal::kBrassDark);
    }
    metal(p, Shape::roundRect(-8, kShadeTop - 8, 16, 9, 4), tone::kBrass, kLine);
}

// The lamp lit: its glow over the wall, the cone it throws down, the shade glowing through.
void drawLampLight(Painter& p) {
    if (p.hitMode()) return;
    double cy = (kShadeTop + kShadeBottom) / 2;
    SoftLayers glow({-kLampX, -kLampY, layout::kScreenW, layout::kScreenH});
    glow.pool(0, cy, 420, pal::kLamp, 0.42);
    glow.pool(0, cy, 140, pal::kLampCore, 0.35);
    glow.paint(p);
    p.newPath();
    p.polygon({{-kShadeBottomHalf + 4, kShadeBottom},
               {kShadeBottomHalf - 4, kShadeBottom},
               {150, 40},
               {-120, 40}});
    p.setLinearGradient(0, kShadeBottom, 0, 40,
                        {{0, col(pal::kLamp, 0.35)}, {1, col(pal::kLamp, 0)}});
    p.fill();
    Shape shade = shadeShape();
    shade.trace(p);
    p.setLinearGradient(0, kShadeTop, 0, kShadeBottom,
                        {{0, col(pal::kLamp)}, {1, col(pal::kLampCore)}});
    p.fill();
    for (double t : {-0.5, 0.0, 0.5}) {
        p.newPath();
        p.moveTo(t * kShadeTopHalf, kShadeTop + 2);
        p.lineTo(t * kShadeBottomHalf, kShadeBottom - 2);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kOrange, 0.5));
        p.stroke();
    }
    outline(p, shade, kLine);
    drawShadeFringe(p, pal::kBrass);
    p.newPath();
    p.ellipse(0, kShadeBottom, kShadeBottomHalf - 6, 4);
    p.setColor(col(pal::kLampCore));
    p.fill();
    metal(p, Shape::roundRect(-8, kShadeTop - 8, 16, 9, 4), tone::kBrass, kLine);
}

// ============================================================================ the dark

void drawDarkness(Painter& p) {
    if (p.hitMode()) return;
    uint32_t night = mix(pal::kDark, 0x1b2547, 0.6);
    SoftLayers dark({0, 0, layout::kScreenW, layout::kScreenH});
    dark.radial(kWindowX, 150, 30, kWindowX, 150, 560,
                {{0, col(night, 0.55)}, {0.3, col(night, 0.8)}, {1, col(night, 0.92)}});
    dark.paint(p);
}

// ============================================================================ the switch

constexpr double kPlateHalfW = 23, kPlateHalfH = 38;

void drawSwitchPlate(Painter& p) {
    if (!p.hitMode()) {
        p.newPath();
        p.roundRect(-kPlateHalfW + 2, -kPlateHalfH + 3, 2 * kPlateHalfW, 2 * kPlateHalfH, 7);
        p.setColor(col(pal::kShadow, 0.4));
        p.fill();
    }
    Shape plate = Shape::roundRect(-kPlateHalfW, -kPlateHalfH, 2 * kPlateHalfW, 2 * kPlateHalfH, 7);
    painted(p, plate, tone::kPaper, kLine);
    Shape rim = Shape::roundRect(-kPlateHalfW + 4, -kPlateHalfH + 4, 2 * kPlateHalfW - 8,
                                 2 * kPlateHalfH - 8, 5);
    if (!p.hitMode()) outline(p, rim, kLineFine);
    // ON above the slot, OFF below it: where the lever points is how the lamp stands.
    centredText(p, 0, -22, "ON", 10, true, pal::kPaperInk);
    centredText(p, 0, 32, "OFF", 10, true, pal::kPaperInk);
    Shape slot = Shape::roundRect(-5, -14, 10, 28, 5);
    slot.trace(p);
    p.setColor(col(pal::kInk));
    p.fill();
    metal(p, Shape::circle(0, 0, 7.5), tone::kBrass, kLineFine);
}

// The toggle: its lever up (on) or down (off), painted with luminous paint that glows when the
// room is dark.
void drawSwitch(Painter& p, bool on) {
    double dir = on ? -1 : 1;
    if (!p.hitMode()) lightPool(p, 0, dir * 10, 24, pal::kMatched, 0.55);
    uint32_t paint = mix(pal::kMatched, pal::kWhite, 0.45);
    Shape lever = Shape::polygon({{-3.6, 0}, {3.6, 0}, {5.6, dir * 15}, {-5.6, dir * 15}});
    painted(p, lever, tone::of(paint), kLine);
    Shape end = Shape::ellipse(0, dir * 16, 7, 5);
    painted(p, end, tone::of(paint), kLine);
    rivet(p, 0, 0, 4, tone::kBrass);
}

// ============================================================================ the note

void drawNote(Painter& p) {
    p.save();
    p.rotate(-3);
    if (!p.hitMode()) {
        p.newPath();
        p.rect(-54, -23, 112, 52);
        p.setColor(col(pal::kShadow, 0.3));
        p.fill();
    }
    Shape card = Shape::rect(-56, -26, 112, 52);
    paper(p, card, 0, kLine);
    centredText(p, 0, -6, "She only comes", 12.5, false, pal::kPaperInk);
    centredText(p, 0, 12, "in the dark", 12.5, false, pal::kPaperInk);
    // A crescent moon drawn in the corner.
    if (!p.hitMode()) {
        p.newPath();
        p.arc(44, 16, 6, 60, 300);
        p.arcNegative(47, 16, 4.8, 290, 70);
        p.closePath();
        p.setColor(col(pal::kPaperInk));
        p.fill();
    }
    p.restore();
    rivet(p, -1, -22, 3.2, tone::of(pal::kRed));
}

// ============================================================================ the ghost

// The lady as a ghost, her head at the origin: pale and glowing, her gown trailing into wisps.
// `reach` 0..1 stretches her left arm down towards the floor.
void drawLady(Painter& p, double reach, int f) {
    uint32_t pale = pal::kMoon;
    Color fill = col(mix(pale, pal::kWhite, 0.4), 0.88);
    lightPool(p, 0, 40, 110, pal::kMoon, 0.55);
    // The gown: from her shoulders it widens and trails off into three wisps that sway.
    double sway = std::sin(f * 0.22) * 5;
    Shape gown{{-40, 12, 80, 110}, [sway](Painter& q) {
                   q.moveTo(-12, 14);
                   q.curveTo(-30, 22, -36, 60, -34 + sway, 92);
                   q.curveTo(-26 + sway, 84, -20 + sway, 102, -12 + sway * 1.4, 116);
                   q.curveTo(-6 + sway, 100, 4 + sway, 104, 8 + sway * 1.2, 112);
                   q.curveTo(12 + sway, 96, 24 + sway, 92, 34 + sway * 0.8, 96);
                   q.curveTo(36, 60, 30, 22, 12, 14);
                   q.closePath();
               }};
    gown.trace(p);
    p.setLinearGradient(0, 14, 0, 116, {{0, fill}, {0.7, col(pale, 0.7)}, {1, col(pale, 0.1)}});
    p.fill();
    outline(p, gown, kLineFine);
    // Her arms: the right folded at her waist, the left reaching down.
    p.setLineCap(LineCap::Round);
    double hx = lerp(-20, -36, reach), hy = lerp(48, 66, reach);
    for (int pass = 0; pass < 2; ++pass) {
        p.newPath();
        p.moveTo(-11, 22);
        p.quadTo(-24, 32, hx, hy);
        p.moveTo(11, 22);
        p.quadTo(16, 40, 2, 46);
        p.setLineWidth(pass == 0 ? 8.4 : 6);
        p.setColor(pass == 0 ? col(pal::kInk, 0.7) : fill);
        p.stroke();
    }
    // Her head and the bun, as in her portrait, the rose a pale grey.
    Shape bun = Shape::ellipse(0, -18, 11, 8);
    bun.trace(p);
    p.setColor(fill);
    p.fill();
    outline(p, bun, kLineFine);
    p.fillCircle(9, -22, 4, col(mix(pale, pal::kIron, 0.4), 0.9));
    Shape head = Shape::ellipse(0, 0, 12, 15);
    head.trace(p);
    p.setColor(fill);
    p.fill();
    outline(p, head, kLineFine);
    // Eyes closed, a small smile.
    for (double s : {-1.0, 1.0}) {
        p.newPath();
        p.arc(s * 5, -1, 2.6, 20, 160);
        p.setLineWidth(1.2);
        p.setColor(col(pal::kInk, 0.8));
        p.stroke();
    }
    p.newPath();
    p.arc(0, 6, 3, 30, 150);
    p.setLineWidth(1.1);
    p.setColor(col(pal::kInk, 0.7));
    p.stroke();
    twinkle(p, hx - 2, hy + 4, 7, 0.9 * reach);
}

// Where she is on each frame, from the middle of the portrait: she glows up beside the key
// (2 to 16), lingers with her hand on it (16 to 44), drifts back up into the portrait, shrinking
// and fading (44 to 72), and a last glow dies in the picture (72 to the end, which is empty).
void drawGhost(Painter& p, int f) {
    if (p.hitMode() || f <= 1 || f >= kGhostFrames) return;
    const Point beside{kKeyX - kPortraitX + 24, kKeyY - kPortraitY - 98};
    const Point home{0, -22};
    double alpha = p.alphaFactor();
    if (f < 72) {
        double in = ramp(f, 2, 16), out = ramp(f, 44, 72);
        double bob = std::sin(f * 0.25) * 3;
        double x = lerp(beside.x, home.x, out),
               y = lerp(beside.y + (1 - in) * 12, home.y, out) + bob;
        double scale = lerp(1, 0.5, out);
        double reach = ramp(f, 8, 20) * (1 - ramp(f, 40, 52));
        p.save();
        p.translate(x, y);
        p.scale(scale, scale);
        p.setAlphaFactor(alpha * in * (1 - out * 0.9));
        drawLady(p, reach, f);
        p.restore();
    }
    double glow = ramp(f, 60, 72) * (1 - ramp(f, 72, kGhostFrames - 1));
    if (glow > 0) {
        p.setAlphaFactor(alpha);
        lightPool(p, home.x, home.y, 70, pal::kMoon, 0.8 * glow);
    }
    p.setAlphaFactor(alpha);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    addStill(lib, kRoomShell, [](Painter& p) {
        drawRoomShell(
            p, RoomStyle{mood::kDusk, WallKind::Wallpaper, LightKind::NightWindow, kWindowX});
    });
    addStill(lib, kFloorLamp, drawFloorLamp);
    // Light and dark take no presses.
    ArtClass light = artClass(kLampLight, 1, [](Painter& p, int) { drawLampLight(p); });
    light.hit = [](Painter&, int) {};
    lib.add(std::move(light));
    ArtClass dark = artClass(kDarkness, 1, [](Painter& p, int) { drawDarkness(p); });
    dark.hit = [](Painter&, int) {};
    lib.add(std::move(dark));
    addStill(lib, kPortraitFrame, drawPortraitFrame);
    // One frame for each tile, each a resting frame.
    ArtClass tile = artClass(kTile, kTiles, drawTile);
    for (int k = 1; k <= kTiles; ++k) tile.stopAt(k);
    lib.add(std::move(tile));
    addStill(lib, kNote, drawNote);
    addStill(lib, kSwitchPlate, drawSwitchPlate);
    ArtClass toggle =
        artClass(kSwitch, 2, [](Painter& p, int f) { drawSwitch(p, f == kSwitchOn); });
    toggle.stopAt(kSwitchOn).stopAt(kSwitchOff);
    // Taps anywhere on the plate work the switch, whichever way the lever stands.
    toggle.hit = [](Painter& p, int) {
        p.newPath();
        p.rect(-kPlateHalfW, -kPlateHalfH, 2 * kPlateHalfW, 2 * kPlateHalfH);
        p.setColor(col(pal::kInk));
        p.fill();
    };
    lib.add(std::move(toggle));
    ArtClass ghost = artClass(kGhost, kGhostFrames, drawGhost);
    ghost.hit = [](Painter&, int) {};
    ghost.restAndStopAtEnd();
    lib.add(std::move(ghost));
}

}  // namespace kh::stages::ghost_tiles
