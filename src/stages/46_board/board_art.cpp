// Stage 46's own art: `waitingRoomCH41`, a station waiting room in teal wainscot under a lamp,
// with a bench and a suitcase; `flapBoardCH41`, the departures and arrivals board on the wall,
// its two rows of wells and their signs; `flapCH41_1` to `_9`, the board's flaps (1 face down,
// 2 turned to show the town's picture and name, 3 turned and sealed green); `lostPropertyCH41`,
// the lost-property hatch under the board (1 shut, 2 open).
#include <cmath>
#include <string>

#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/46_board/board.h"

namespace kh::stages::board {

using namespace kh::art;

namespace {

namespace L = kh::art::layout;

// The enamel of the board and the flaps' backs: a deep railway green.
constexpr uint32_t kEnamel = 0x1f3b33;
constexpr uint32_t kEnamelLight = 0x2f5a4d;

// A stroked line with the ink edge every outline has: ink first, the colour inside it.
void inkStroke(Painter& p, const std::function<void(Painter&)>& path, double width,
               uint32_t colour) {
    p.setLineCap(LineCap::Round);
    p.setLineJoin(LineJoin::Round);
    p.newPath();
    path(p);
    p.setLineWidth(width + 2 * kLineFine + 0.6);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.newPath();
    path(p);
    p.setLineWidth(width);
    p.setColor(col(colour));
    p.stroke();
}

// ============================================================================ the towns' pictures

// Each picture is about 36 units across, centred on the origin.
void picAnchor(Painter& p) {
    auto shape = [](Painter& q) {
        q.moveTo(0, -9);
        q.lineTo(0, 15);
        q.moveTo(-8, -4);
        q.lineTo(8, -4);
        q.moveTo(-14, 4);
        q.curveTo(-12, 14, -5, 16, 0, 16);
        q.curveTo(5, 16, 12, 14, 14, 4);
    };
    inkStroke(p, shape, 3.6, pal::kBlue);
    p.newPath();
    p.circle(0, -13, 4);
    p.setLineWidth(3.6 + 2 * kLineFine + 0.6);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.newPath();
    p.circle(0, -13, 4);
    p.setLineWidth(3.6);
    p.setColor(col(pal::kBlue));
    p.stroke();
    // Barbs at the arms' tips.
    for (double s : {-1.0, 1.0})
        painted(p, Shape::polygon({{s * 17, 1}, {s * 11, 3}, {s * 16, 8}}), tone::of(pal::kBlue),
                kLineFine);
}
void picMountains(Painter& p) {
    painted(p, Shape::polygon({{-4, 14}, {9, -8}, {20, 14}}), tone::of(pal::kIron), kLine);
    painted(p, Shape::polygon({{-19, 14}, {-5, -15}, {9, 14}}), tone::of(0x5d7fa8), kLine);
    painted(p, Shape::polygon({{-10, -4}, {-5, -15}, {0, -4}, {-3, -6}, {-6, -3}}),
            tone::of(pal::kWhite), kLineFine);
}
void picCastle(Painter& p) {
    painted(p,
            Shape::polygon({{-13, 15},
                            {-13, -8},
                            {-9, -8},
                            {-9, -4},
                            {-4, -4},
                            {-4, -8},
                            {4, -8},
                            {4, -4},
                            {9, -4},
                            {9, -8},
                            {13, -8},
                            {13, 15}}),
            tone::kStone, kLine);
    painted(p, Shape::arch(-4.5, 4, 9, 11), tone::kWalnut, kLineFine);
    // The pennant on the keep.
    p.newPath();
    p.moveTo(0, -8);
    p.lineTo(0, -19);
    p.setLineWidth(1.8);
    p.setColor(col(pal::kInk));
    p.stroke();
    painted(p, Shape::polygon({{0, -19}, {10, -16}, {0, -13}}), tone::of(pal::kRed), kLineFine);
}
void picLighthouse(Painter& p) {
    // Light streaming out to both sides.
    if (!p.hitMode()) {
        for (double s : {-1.0, 1.0}) {
            p.newPath();
            p.polygon({{0, -12}, {s * 19, -18}, {s * 19, -6}});
            p.setColor(col(pal::kYellow, 0.55));
            p.fill();
        }
    }
    Shape tower = Shape::polygon({{-6, -8}, {6, -8}, {9, 16}, {-9, 16}});
    painted(p, tower, tone::of(pal::kWhite), kLine);
    // Two red bands, clipped to the tower.
    p.save();
    tower.trace(p);
    p.clip();
    for (double y : {-3.0, 7.0}) p.fillRect(-10, y, 20, 4.5, col(pal::kRed));
    p.restore();
    outline(p, tower, kLine);
    painted(p, Shape::rect(-5, -15, 10, 7), tone::of(pal::kYellow), kLineFine);
    painted(p, Shape::polygon({{-7, -15}, {0, -20}, {7, -15}}), tone::of(pal::kRed), kLineFine);
}
void picWindmill(Painter& p) {
    painted(p, Shape::polygon({{-7, -4}, {7, -4}, {10, 16}, {-10, 16}}), tone::kWood, kLine);
    painted(p, Shape::rect(-2.5, 9, 5, 7), tone::kWalnut, kLineFine);
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(0, -6);
        p.rotate(45 + 90 * i);
        painted(p, Shape::rect(-2.5, 2, 5, 14), tone::of(pal::kPaper), kLineFine);
        p.restore();
    }
    painted(p, Shape::circle(0, -6, 2.6), tone::kBrass, kLineFine);
}
void picForest(Painter& p) {
    painted(p, Shape::rect(-2.5, 10, 5, 7), tone::kWood, kLineFine);
    painted(p, Shape::polygon({{-14, 11}, {0, -4}, {14, 11}}), tone::of(0x3f7d44), kLine);
    painted(p, Shape::polygon({{-11, 2}, {0, -12}, {11, 2}}), tone::of(pal::kGreen), kLine);
    painted(p, Shape::polygon({{-7, -6}, {0, -18}, {7, -6}}), tone::of(0x7dbb62), kLine);
}
void picBridge(Painter& p) {
    // Water under the arch.
    painted(p, Shape::roundRect(-19, 9, 38, 7, 3), tone::of(pal::kBlue), kLineFine);
    Shape span{{-18, -6, 36, 16}, [](Painter& q) {
                   q.moveTo(-18, -6);
                   q.lineTo(18, -6);
                   q.lineTo(18, 10);
                   q.lineTo(11, 10);
                   q.arcNegative(0, 10, 11, 0, 180);
                   q.lineTo(-18, 10);
                   q.closePath();
               }};
    painted(p, span, tone::of(pal::kOrange), kLine);
    painted(p, Shape::rect(-19, -10, 38, 4), tone::of(pal::kCopper), kLineFine);
}
void picSailing(Painter& p) {
    painted(p, Shape::polygon({{1, -17}, {1, 6}, {15, 6}}), tone::of(pal::kWhite), kLine);
    painted(p, Shape::polygon({{-2, -12}, {-2, 6}, {-13, 6}}), tone::of(pal::kPink), kLine);
    painted(p, Shape::polygon({{-17, 8}, {17, 8}, {11, 16}, {-11, 16}}), tone::kWood, kLine);
}
void picSun(Painter& p) {
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        inkStroke(
            p,
            [a](Painter& q) {
                q.moveTo(std::cos(a) * 12, std::sin(a) * 12);
                q.lineTo(std::cos(a) * 17, std::sin(a) * 17);
            },
            2.4, pal::kOrange);
    }
    painted(p, Shape::circle(0, 0, 9.5), tone::of(pal::kYellow), kLine);
}

void drawTown(Painter& p, Town t) {
    switch (t) {
        case Town::Harbour:
            return picAnchor(p);
        case Town::Mountains:
            return picMountains(p);
        case Town::Castle:
            return picCastle(p);
        case Town::Lighthouse:
            return picLighthouse(p);
        case Town::Windmill:
            return picWindmill(p);
        case Town::Forest:
            return picForest(p);
        case Town::Bridge:
            return picBridge(p);
        case Town::Sailing:
            return picSailing(p);
        case Town::Sun:
            return picSun(p);
    }
}

// ============================================================================ the flaps

// The split across a flap's middle, where its two leaves meet, and the hinge pins at its sides.
void flapSplit(Painter& p, uint32_t colour, double alpha) {
    if (p.hitMode()) return;
    p.newPath();
    p.moveTo(-kFlapW / 2 + 2, 1);
    p.lineTo(kFlapW / 2 - 2, 1);
    p.setLineWidth(1.4);
    p.setColor(col(colour, alpha));
    p.stroke();
    for (double s : {-1.0, 1.0}) p.fillCircle(s * (kFlapW / 2 - 1), 1, 2.4, col(pal::kIronDark));
}

void drawFlap(Painter& p, int pair, int frame) {
    Shape flap = Shape::roundRect(-kFlapW / 2, -kFlapH / 2, kFlapW, kFlapH, 6);
    if (frame == kFaceDown) {
        // The back: green enamel with a brass wheel, the same on every flap.
        painted(p, flap, Tone{kEnamelLight, kEnamel, 0x12231e}, kLine);
        flapSplit(p, pal::kShadow, 0.8);
        if (!p.hitMode()) {
            p.newPath();
            p.circle(0, -13, 8);
            p.setLineWidth(1.8);
            p.setColor(col(pal::kBrass));
            p.stroke();
            for (int i = 0; i < 3; ++i) {
                double a = i * M_PI / 3;
                p.newPath();
                p.moveTo(std::cos(a) * 8, -13 + std::sin(a) * 8);
                p.lineTo(-std::cos(a) * 8, -13 - std::sin(a) * 8);
                p.setLineWidth(1.2);
                p.stroke();
            }
            p.newPath();
            p.moveTo(-12, 15);
            p.lineTo(12, 15);
            p.setLineWidth(2);
            p.setColor(col(pal::kBrass, 0.7));
            p.stroke();
        }
        return;
    }
    // Turned: the town's picture over its name on a cream card.
    paper(p, flap, 0, kLine);
    if (!p.hitMode()) {
        p.save();
        p.translate(0, -9);
        p.scale(0.92, 0.92);
        drawTown(p, Town(pair - 1));
        p.restore();
        const std::string name = kTownName[pair - 1];
        centredText(p, 0, 25, name, name.size() > 5 ? 9.5 : 11, true, pal::kPaperInk);
        // A thin brass rim: a turned flap stands out from the green backs.
        Shape rim =
            Shape::roundRect(-kFlapW / 2 + 2.5, -kFlapH / 2 + 2.5, kFlapW - 5, kFlapH - 5, 4);
        rim.trace(p);
        p.setLineWidth(1.6);
        p.setColor(col(pal::kBrass));
        p.stroke();
    }
    if (frame == kSealed) {
        // Sealed: a green wash and a ticked seal in the corner.
        if (!p.hitMode()) {
            flap.trace(p);
            p.setColor(col(pal::kMatched, 0.16));
            p.fill();
        }
        const double cx = kFlapW / 2 - 9, cy = -kFlapH / 2 + 9;
        painted(p, Shape::circle(cx, cy, 7.5), tone::of(pal::kMatched), kLineFine);
        if (!p.hitMode()) {
            p.newPath();
            p.moveTo(cx - 3.5, cy);
            p.lineTo(cx - 1, cy + 3);
            p.lineTo(cx + 3.8, cy - 3.2);
            p.setLineWidth(2);
            p.setLineCap(LineCap::Round);
            p.setColor(col(pal::kWhite));
            p.stroke();
        }
        outline(p, flap, kLine);
    }
}

ArtClass flapArt(int pair) {
    ArtClass a = artClass(flapClass(pair), 3, [pair](Painter& p, int f) { drawFlap(p, pair, f); });
    a.stopAt(1);
    return a;
}

// ============================================================================ the board

constexpr double kBoardW = kPitch * 8 + kFlapW + 36, kBoardH = 226;

// An enamel sign with its words, centred at (cx, cy).
void sign(Painter& p, double cx, double cy, double w, const std::string& words, bool arrow) {
    Shape plate = Shape::roundRect(cx - w / 2, cy - 11, w, 22, 4);
    painted(p, plate, tone::of(pal::kWhite), kLineFine);
    if (p.hitMode()) return;
    centredText(p, cx + (arrow ? 6 : 0), cy + 5, words, 13, true, kEnamel);
    if (arrow) {
        // A train's nose pointing the way it runs: out of the top row, into the bottom.
        p.newPath();
        p.polygon({{cx - w / 2 + 8, cy - 5}, {cx - w / 2 + 18, cy}, {cx - w / 2 + 8, cy + 5}});
        p.setColor(col(kEnamel));
        p.fill();
    }
}

void drawBoard(Painter& p) {
    const double l = -kBoardW / 2, t = -kBoardH / 2;
    // The frame: walnut, with brass screws at the corners.
    Shape frame = Shape::roundRect(l, t, kBoardW, kBoardH, 8);
    wood(p, frame, tone::kWalnut, false, 1, kLineBold);
    Shape face = Shape::roundRect(l + 10, t + 10, kBoardW - 20, kBoardH - 20, 5);
    painted(p, face, Tone{kEnamelLight, 0x183029, 0x0e1b17}, kLine);
    if (p.hitMode()) return;
    // The station clock on the frame's top, where the board hangs from the ceiling.
    const double cy = t - 6;
    metal(p, Shape::circle(0, cy, 21), tone::kBrass, kLine);
    paper(p, Shape::circle(0, cy, 16), 0, kLineFine);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        p.fillCircle(std::sin(a) * 13, cy - std::cos(a) * 13, i % 3 ? 0.9 : 1.6,
                     col(pal::kPaperInk));
    }
    p.setLineCap(LineCap::Round);
    p.newPath();
    p.moveTo(0, cy);
    p.lineTo(0, cy - 11);  // twelve ...
    p.moveTo(0, cy);
    p.lineTo(7, cy + 2);  // ... past three: the next train is near
    p.setLineWidth(2);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.fillCircle(0, cy, 1.8, col(pal::kRed));
    for (double x : {l + 6, -l - 6})
        for (double y : {t + 6, -t - 6}) rivet(p, x, y, 2.6, tone::kBrass);
    // The wells the flaps turn in.
    for (double y : {kRow1Y - kBoardY, kRow2Y - kBoardY})
        for (int c = 0; c < kPairs; ++c) {
            double x = columnX(c) - kBoardX;
            p.newPath();
            p.roundRect(x - kFlapW / 2 - 3, y - kFlapH / 2 - 3, kFlapW + 6, kFlapH + 6, 7);
            p.setColor(col(pal::kShadow, 0.55));
            p.fill();
        }
    // The row signs: the top row departs, the bottom row arrives.
    sign(p, 0, kRow1Y - kBoardY - kFlapH / 2 - 14, 150, "DEPARTURES", true);
    sign(p, 0, (kRow1Y + kRow2Y) / 2 - kBoardY, 130, "ARRIVALS", true);
}

// ============================================================================ the hatch

constexpr double kHatchW = 96, kHatchH = 44;

void drawHatch(Painter& p, bool open) {
    const double l = -kHatchW / 2, t = -kHatchH / 2;
    Shape frame = Shape::roundRect(l, t, kHatchW, kHatchH, 4);
    wood(p, frame, tone::kOak, false, 1, kLine);
    Shape well = Shape::roundRect(l + 5, t + 5, kHatchW - 10, kHatchH - 10, 3);
    if (open) {
        painted(p, well, Tone{0x3a2a20, 0x21170f, 0x120c08}, kLineFine);
        if (!p.hitMode()) lightPool(p, 0, 4, 28, pal::kLamp, 0.3);
        // The little door hangs down from its bottom hinge.
        wood(p, Shape::roundRect(l + 5, -t - 3, kHatchW - 10, 10, 3), tone::kWood, false, 1, kLine);
    } else {
        wood(p, well, tone::kWood, false, 1, kLine);
        metal(p, Shape::roundRect(-8, t + 8, 16, 5, 2.5), tone::kBrass, kLineFine);
        if (!p.hitMode()) {
            centredText(p, 0, 4, "LOST", 9, true, pal::kPaper);
            centredText(p, 0, 14, "PROPERTY", 8, true, pal::kPaper);
        }
    }
}

// ============================================================================ the room

void drawBench(Painter& p) {
    const double l = 34, r = 226;
    contactShadow(p, (l + r) / 2 + 8, 386, (r - l) / 2 + 6, 6, 0.4);
    for (double x : {l + 14, r - 14})
        metal(p, Shape::roundRect(x - 4, 346, 8, 40, 3), tone::kIron, kLine);
    // Slats of the back and the seat, over cast-iron ends.
    for (int i = 0; i < 2; ++i)
        wood(p, Shape::roundRect(l, 308 + i * 14, r - l, 10, 3), tone::kOak, false, 1, kLine);
    wood(p, Shape::roundRect(l - 6, 344, r - l + 12, 10, 3), tone::kOak, false, 1, kLine);
    for (double x : {l + 10, r - 10})
        metal(p, Shape::roundRect(x - 4, 302, 8, 46, 3), tone::kIron, kLine);
}

void drawSuitcase(Painter& p) {
    const double cx = 300, foot = 388;
    contactShadow(p, cx + 6, foot, 40, 5, 0.4);
    painted(p, Shape::roundRect(cx - 14, foot - 48, 28, 10, 5), tone::kWalnut, kLine);
    painted(p, Shape::roundRect(cx - 40, foot - 42, 80, 42, 6), tone::of(pal::kCloth), kLine);
    for (double x : {cx - 24, cx + 24})
        painted(p, Shape::rect(x - 3, foot - 42, 6, 42), tone::kWalnut, kLineFine);
    // A luggage label tied to the handle.
    painted(p, Shape::roundRect(cx + 16, foot - 30, 20, 13, 2), tone::kPaper, kLineFine);
}

void drawRoom(Painter& p) {
    drawRoomShell(p, RoomStyle{mood::kTeal, WallKind::Wainscot, LightKind::Lamp, 300});
    drawBench(p);
    drawSuitcase(p);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    addStill(lib, kRoomShell, drawRoom);
    addStill(lib, kBoard, drawBoard);
    for (int k = 1; k <= kPairs; ++k) lib.add(flapArt(k));
    ArtClass hatch = artClass(kHatch, 2, [](Painter& p, int f) { drawHatch(p, f == kHatchOpen); });
    hatch.stopAt(1);
    lib.add(std::move(hatch));
}

}  // namespace kh::stages::board
