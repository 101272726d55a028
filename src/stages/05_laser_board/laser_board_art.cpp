// Stage 5's own art: `roomShellCH4`, a dusk room under a hanging lamp, with the cable that runs
// from the board along the skirting to the laser post; `pairBoardCH4`, the framed board that
// holds the tiles; `pictureTileCH4_1` to `_4`, the tiles of the four pairs (1 face up, 2 chosen,
// 3 matched); `laserPostCH4`, the post beside the door; `laserBeamCH4_1` to `_4`, the beams
// across the doorway (1 on, 2 off), each with its pair's picture on its emitter.
#include <cmath>
#include <string>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/05_laser_board/laser_board.h"

namespace kh::stages::laser_board {

using namespace kh::art;

namespace {

namespace L = kh::art::layout;

// ============================================================================ the pictures

// A picture about 40 units across, centred on the origin.
void drawPicture(Painter& p, Picture pic) {
    switch (pic) {
        case Picture::Star: {
            Shape star{{-19, -19, 38, 36}, [](Painter& q) { starPath(q, 0, 1.5, 19, 8.5); }};
            painted(p, star, tone::of(pal::kYellow), kLine);
            break;
        }
        case Picture::Heart: {
            Shape heart{{-18, -16, 36, 33}, [](Painter& q) {
                            q.moveTo(0, 16);
                            q.curveTo(-24, 1, -18, -22, 0, -8);
                            q.curveTo(18, -22, 24, 1, 0, 16);
                            q.closePath();
                        }};
            painted(p, heart, tone::of(pal::kRed), kLine);
            break;
        }
        case Picture::Drop: {
            Shape drop{{-14, -19, 28, 38}, [](Painter& q) {
                           q.moveTo(0, -19);
                           q.curveTo(5, -9, 14, -1, 14, 6);
                           q.curveTo(14, 14, 7.5, 19, 0, 19);
                           q.curveTo(-7.5, 19, -14, 14, -14, 6);
                           q.curveTo(-14, -1, -5, -9, 0, -19);
                           q.closePath();
                       }};
            painted(p, drop, tone::of(pal::kBlue), kLine);
            if (!p.hitMode()) {
                p.newPath();
                p.ellipse(-5.5, 6, 2.6, 5);
                p.setColor(col(pal::kWhite, 0.7));
                p.fill();
            }
            break;
        }
        case Picture::Leaf: {
            Shape leaf{{-17, -17, 34, 34}, [](Painter& q) {
                           q.moveTo(-13, 13);
                           q.curveTo(-17, -6, -2, -17, 16, -16);
                           q.curveTo(17, 2, 5, 16, -13, 13);
                           q.closePath();
                       }};
            painted(p, leaf, tone::of(pal::kGreen), kLine);
            p.newPath();
            p.moveTo(-17, 17);
            p.lineTo(-13, 13);
            p.curveTo(-4, 4, 4, -4, 11, -11);
            p.setLineCap(LineCap::Round);
            p.setLineWidth(kLineFine);
            p.setColor(col(pal::kInk));
            p.stroke();
            break;
        }
    }
}

Picture pictureOf(int pair) {
    return static_cast<Picture>(pair - 1);
}

// ============================================================================ the tiles

constexpr double kTileW = 64, kTileH = 72;

void drawTile(Painter& p, int pair, int frame) {
    Shape card = Shape::roundRect(-kTileW / 2, -kTileH / 2, kTileW, kTileH, 8);
    if (frame == kTileChosen) {
        // Chosen: lifted off the board a little, glowing.
        selectionGlow(p, card, 9);
    } else if (!p.hitMode()) {
        // Resting on the board: a shadow down and to the right.
        p.newPath();
        p.roundRect(-kTileW / 2 + 2, -kTileH / 2 + 3, kTileW, kTileH, 8);
        p.setColor(col(pal::kShadow, 0.45));
        p.fill();
    }
    paper(p, card, 0, kLine);
    Shape inner = Shape::roundRect(-kTileW / 2 + 4, -kTileH / 2 + 4, kTileW - 8, kTileH - 8, 5);
    if (frame == kTileMatched && !p.hitMode()) {
        // Matched: settled, tinted green, its picture a little dimmer.
        card.trace(p);
        p.setColor(col(pal::kMatched, 0.22));
        p.fill();
    }
    p.save();
    p.translate(0, -3);
    drawPicture(p, pictureOf(pair));
    p.restore();
    if (frame == kTileMatched) {
        // A seal with a check mark in the corner.
        painted(p, Shape::circle(kTileW / 2 - 12, kTileH / 2 - 12, 9.5), tone::of(pal::kMatched),
                kLineFine);
        p.newPath();
        p.moveTo(kTileW / 2 - 16.5, kTileH / 2 - 12);
        p.lineTo(kTileW / 2 - 13, kTileH / 2 - 8.5);
        p.lineTo(kTileW / 2 - 7.5, kTileH / 2 - 15.5);
        p.setLineWidth(2.4);
        p.setLineCap(LineCap::Round);
        p.setLineJoin(LineJoin::Round);
        p.setColor(col(pal::kWhite));
        p.stroke();
    }
    if (!p.hitMode()) {
        inner.trace(p);
        if (frame == kTileChosen) {
            p.setLineWidth(2.4);
            p.setColor(col(pal::kGlow));
        } else {
            p.setLineWidth(kLineFine);
            p.setColor(col(frame == kTileMatched ? pal::kMatched : pal::kBrass, 0.8));
        }
        p.stroke();
    }
    outline(p, card, kLine);
}

ArtClass tile(int pair) {
    ArtClass a = artClass(tileClass(pair), 3, [pair](Painter& p, int f) { drawTile(p, pair, f); });
    a.stopAt(1);
    return a;
}

// ============================================================================ the board

constexpr double kBoardW = 372, kBoardH = 212;

void drawBoard(Painter& p) {
    const double l = -kBoardW / 2, t = -kBoardH / 2;
    if (!p.hitMode()) {
        p.newPath();
        p.roundRect(l + 5, t + 7, kBoardW, kBoardH, 10);
        p.setColor(col(pal::kShadow, 0.35));
        p.fill();
    }
    // A walnut frame round a dark felt field.
    Shape frame = Shape::roundRect(l, t, kBoardW, kBoardH, 10);
    wood(p, frame, tone::kWalnut, false, 1, kLineBold);
    Shape field = Shape::roundRect(l + 14, t + 14, kBoardW - 28, kBoardH - 28, 6);
    painted(p, field, Tone{0x3f4a5e, 0x2c3546, 0x1b2130}, kLine);
    // A brass rail between the two rows.
    metal(p, Shape::roundRect(l + 26, -3, kBoardW - 52, 6, 3), tone::kBrass, kLineFine);
    for (double x : {l + 7.0, -l - 7.0})
        for (double y : {t + 7.0, -t - 7.0}) rivet(p, x, y, 3.2, tone::kBrass);
    // The cable leaves the board at its lower right corner for the laser post.
    metal(p, Shape::roundRect(-l - 22, -t - 4, 20, 12, 3), tone::kIron, kLineFine);
}

// ============================================================================ the beams

constexpr double kJamb = L::kDoorW / 2;  // the doorway's inner edge, either side
constexpr double kLensX = kJamb + 4;     // the emitter's lens, just inside the right jamb
constexpr double kHousingL = kJamb - 2, kHousingW = 48, kHousingH = 36;
constexpr double kPlateX = kHousingL + 30;  // the picture plate on the housing
constexpr double kReceiverX = -kJamb;       // the receiver, inside the left jamb

void drawBeam(Painter& p, int pair, bool on) {
    if (on && !p.hitMode()) {
        // The beam: a wide soft red glow, then a hot pink-white core.
        double x0 = kReceiverX + 8, x1 = kLensX;
        p.setLineCap(LineCap::Round);
        const struct {
            double w;
            uint32_t c;
            double a;
        } strokes[] = {{24, pal::kRed, 0.12},
                       {12, pal::kRed, 0.28},
                       {5.5, pal::kRed, 0.95},
                       {2.2, pal::kLampCore, 0.95}};
        for (auto& s : strokes) {
            p.newPath();
            p.moveTo(x0, 0);
            p.lineTo(x1, 0);
            p.setLineWidth(s.w);
            p.setColor(col(s.c, s.a));
            p.stroke();
        }
    }
    // The receiver, a small iron cap on the inside of the left jamb.
    Shape receiver = Shape::roundRect(kReceiverX, -9, 10, 18, 3);
    metal(p, receiver, tone::kIron, kLineFine);
    if (!p.hitMode()) {
        if (on) lightPool(p, kReceiverX + 8, 0, 12, pal::kRed, 0.7);
        p.fillCircle(kReceiverX + 7, 0, 2.6, col(on ? pal::kPink : pal::kIronDark));
    }
    // The emitter's housing over the right jamb, its lens towards the doorway and the pair's
    // picture on a plate.
    Shape housing = Shape::roundRect(kHousingL, -kHousingH / 2, kHousingW, kHousingH, 6);
    metal(p, housing, tone::kIron, kLine);
    Shape lens = Shape::circle(kLensX, 0, 6);
    if (on) {
        radialFill(p, lens, kLensX - 1, -1, 0.5, kLensX, 0, 6,
                   {{0, col(pal::kLampCore)}, {0.5, col(pal::kPink)}, {1, col(pal::kRed)}});
        if (!p.hitMode()) lightPool(p, kLensX, 0, 16, pal::kRed, 0.6);
    } else {
        radialFill(p, lens, kLensX - 2, -2, 0.5, kLensX, 0, 6,
                   {{0, col(pal::kIron)}, {1, col(pal::kBlack)}});
    }
    outline(p, lens, kLineFine);
    Shape plate = Shape::circle(kPlateX, 0, 15);
    paper(p, plate, 0, kLineFine);
    p.save();
    p.translate(kPlateX, 0);
    p.scale(0.6, 0.6);
    drawPicture(p, pictureOf(pair));
    p.restore();
}

ArtClass beam(int pair) {
    ArtClass a = artClass(beamClass(pair), 2,
                          [pair](Painter& p, int f) { drawBeam(p, pair, f == kBeamOn); });
    // The beams lie over the door and take none of its presses.
    a.hit = [](Painter&, int) {};
    a.stopAt(1);
    return a;
}

// ============================================================================ the post

constexpr double kPostTop = -240;

void drawPost(Painter& p) {
    contactShadow(p, 4, 2, 26, 5, 0.4);
    metal(p, Shape::roundRect(-9, kPostTop, 18, -kPostTop - 6, 5), tone::kIron, kLine);
    metal(p, Shape::roundRect(-18, -10, 36, 12, 4), tone::kIron, kLine);
    painted(p, Shape::roundRect(-13, kPostTop - 10, 26, 14, 5), tone::of(pal::kRed), kLine);
    for (double y : {kPostTop + 30, -40.0}) rivet(p, 0, y, 3, tone::kBrass);
}

// ============================================================================ the room

// The cable: from the board's lower right corner down to the skirting, along it to the post.
constexpr double kCableStartX = 404, kCableStartY = 342, kCableY = 354, kCableEndX = 712;

void drawRoom(Painter& p) {
    RoomStyle st{mood::kDusk, WallKind::Wallpaper, LightKind::Lamp, 236};
    drawRoomShell(p, st);
    p.newPath();
    p.moveTo(kCableStartX, kCableStartY - 10);
    p.curveTo(kCableStartX, kCableY, kCableStartX + 6, kCableY, kCableStartX + 20, kCableY);
    p.lineTo(kCableEndX, kCableY);
    p.setLineCap(LineCap::Round);
    p.setLineWidth(7);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.newPath();
    p.moveTo(kCableStartX, kCableStartY - 10);
    p.curveTo(kCableStartX, kCableY, kCableStartX + 6, kCableY, kCableStartX + 20, kCableY);
    p.lineTo(kCableEndX, kCableY);
    p.setLineWidth(3.4);
    p.setColor(col(pal::kIronDark));
    p.stroke();
    // Clips that hold it to the skirting.
    for (double x = kCableStartX + 50; x < kCableEndX; x += 70)
        painted(p, Shape::roundRect(x - 3, kCableY - 5, 6, 10, 2), tone::kIron, kLineFine);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    addStill(lib, kRoomShell, drawRoom);
    addStill(lib, kBoard, drawBoard);
    addStill(lib, kPost, drawPost);
    for (int k = 1; k <= kPairs; ++k) {
        lib.add(tile(k));
        lib.add(beam(k));
    }
}

}  // namespace kh::stages::laser_board
