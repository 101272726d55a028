// Stage 1's own art: `tutorialCH1`, the card that shows how to play (tap things, take an item,
// select it in the bar, use it, walk through the open door), with `tutorialHandCH1`, the white
// glove that taps the five pictures in turn; `doorMatCH1` in front of the door, `vaseCH1` on the
// table.
#include "stages/01_first_room/first_room.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh::stages::first_room {

using namespace kh::art;

namespace {

// The white glove that shows where to tap: the fingertip at the origin, pointing up and left.
void drawGlove(Painter& p) {
    p.save();
    p.rotate(-28);
    Tone glove = tone::kPaper;
    // The curled fingers and the palm.
    Shape fist = Shape::roundRect(-9, 17, 30, 27, 10);
    painted(p, fist, glove, kLine);
    for (double y : {24.0, 31.0, 38.0}) {
        p.newPath();
        p.moveTo(10, y);
        p.lineTo(20, y - 1);
        p.setLineWidth(kLineFine);
        p.setLineCap(LineCap::Round);
        p.setColor(col(pal::kInkSoft));
        p.stroke();
    }
    // The pointing finger.
    Shape finger = Shape::roundRect(-6, -1, 12, 32, 6);
    painted(p, finger, glove, kLine);
    p.newPath();
    p.moveTo(-3, 8);
    p.lineTo(3, 8);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInkSoft, 0.7));
    p.stroke();
    // The thumb, laid along the fist.
    Shape thumb = Shape::roundRect(-15, 25, 14, 10, 5);
    painted(p, thumb, glove, kLine);
    // The cuff.
    Shape cuff = Shape::roundRect(-10, 42, 32, 10, 4);
    painted(p, cuff, tone::of(pal::kBlue), kLine);
    p.restore();
}

void drawTapHand(Painter& p, int f) {
    // Hover, reach, press (frames 25 to 28), lift; a ring spreads from the fingertip.
    double reach;
    if (f <= 24)
        reach = 1 - smooth((f - 1) / 23.0);
    else if (f <= 28)
        reach = 0;
    else
        reach = smooth((f - 28) / 12.0);
    if (f >= 26 && f <= 38) {
        double t = (f - 26) / 12.0;
        p.newPath();
        p.circle(0, 0, 5 + 16 * t);
        p.setLineWidth(3.5 * (1 - t) + 0.8);
        p.setColor(col(pal::kOrange, 0.85 * (1 - t)));
        p.stroke();
    }
    p.save();
    p.translate(10 * reach, 10 * reach);
    double press = f >= 25 && f <= 28 ? 0.8 : 0.86;
    p.scale(press, press);
    drawGlove(p);
    p.restore();
}

constexpr double kCardX = 80, kCardY = 56, kCardW = 640, kCardH = 338;
constexpr double kTileW = 108, kTileH = 104, kTileGap = 11, kTileTop = 122;
double tileX(int i) {
    double total = 5 * kTileW + 4 * kTileGap;
    return 400 - total / 2 + i * (kTileW + kTileGap);
}
double tileCx(int i) {
    return tileX(i) + kTileW / 2;
}
constexpr double kPicCy = kTileTop + kTileH / 2;

void drawTutorialCard(Painter& p) {
    // The room is dimmed and takes no taps while the card is up.
    p.fillRect(0, 0, layout::kScreenW, layout::kScreenH, col(pal::kShadow, 0.58));
    if (p.hitMode()) return;
    // A walnut frame around a sheet of paper. The paper is opaque: the wood is drawn only
    // where it shows, around the sheet and a little under its edge.
    contactShadow(p, 400, kCardY + kCardH + 2, 330, 16, 0.5);
    Shape board = Shape::roundRect(kCardX, kCardY, kCardW, kCardH, 22);
    const double sx = kCardX + 14, sy = kCardY + 14, sw = kCardW - 28, sh = kCardH - 28;
    p.save();
    p.newPath();
    p.rect(kCardX - 10, kCardY - 10, kCardW + 20, kCardH + 20);
    {
        // The sheet, 2 units in from its edge, traced the other way round: a hole.
        const double x = sx + 2, y = sy + 2, w = sw - 4, h = sh - 4, r = 12;
        p.moveTo(x + r, y);
        p.arcNegative(x + r, y + r, r, 270, 180);
        p.arcNegative(x + r, y + h - r, r, 180, 90);
        p.arcNegative(x + w - r, y + h - r, r, 90, 0);
        p.arcNegative(x + w - r, y + r, r, 0, -90);
        p.closePath();
    }
    p.clip();
    wood(p, board, tone::kWalnut, false, 1, kLineBold);
    p.restore();
    Shape sheet = Shape::roundRect(sx, sy, sw, sh, 14);
    paper(p, sheet, 0, kLine);
    for (double x : {kCardX + 7, kCardX + kCardW - 7})
        for (double y : {kCardY + 7, kCardY + kCardH - 7}) rivet(p, x, y, 3.4, tone::kBrass);
    centredText(p, 400, kCardY + 50, "How to escape", 25, true, pal::kPaperInk);

    static const char* captions[5][3] = {
        {"Tap things", "in the room", "to try them"},
        {"Tap an item", "to take it", "into your bar"},
        {"Tap it in", "the bar to", "select it"},
        {"Tap where", "it fits", "to use it"},
        {"Tap the open", "door to go", "through"},
    };
    for (int i = 0; i < 5; ++i) {
        double x = tileX(i);
        Shape tile = Shape::roundRect(x, kTileTop, kTileW, kTileH, 10);
        tile.trace(p);
        p.setLinearGradient(x, kTileTop, x, kTileTop + kTileH,
                            {{0, col(pal::kPaperShade, 0.35)}, {1, col(pal::kPaperShade, 0.7)}});
        p.fill();
        outline(p, tile, kLineFine);
        for (int l = 0; l < 3; ++l)
            centredText(p, x + kTileW / 2, kTileTop + kTileH + 20 + l * 16, captions[i][l], 13,
                        l == 0, pal::kPaperInk);
        if (i < 4) {
            // An arrow to the next step.
            double ax = x + kTileW + kTileGap / 2;
            p.newPath();
            p.polygon({{ax - 4, kPicCy - 7}, {ax + 4, kPicCy}, {ax - 4, kPicCy + 7}});
            p.setColor(col(pal::kBrassDark));
            p.fill();
        }
    }
    // Step 2: an arrow from the item down to the slot it goes to.
    {
        double cx = tileCx(1);
        Point from{cx - 2, kPicCy - 10}, to{cx - 14, kPicCy + 6};
        double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
        double ux = dx / len, uy = dy / len;
        p.newPath();
        p.moveTo(from.x, from.y);
        p.lineTo(to.x - ux * 5, to.y - uy * 5);
        p.setLineWidth(3);
        p.setLineCap(LineCap::Round);
        p.setColor(col(pal::kBrassDark));
        p.stroke();
        p.newPath();
        p.polygon({{to.x + ux * 3, to.y + uy * 3},
                   {to.x - ux * 7 - uy * 6, to.y - uy * 7 + ux * 6},
                   {to.x - ux * 7 + uy * 6, to.y - uy * 7 - ux * 6}});
        p.fill();
    }
    // The hint for this room.
    Shape band = Shape::roundRect(kCardX + 44, kCardY + 262, kCardW - 88, 50, 10);
    band.trace(p);
    p.setColor(col(pal::kGlow, 0.28));
    p.fill();
    outline(p, band, kLineFine);
    centredText(p, 400, kCardY + 283, "This first door is not locked:", 15, true, pal::kPaperInk);
    centredText(p, 400, kCardY + 302, "tap it to open it, then tap it again to go through.", 14,
                false, pal::kPaperInk);
}

// Where the hand taps in each picture, on the card.
Point tutorialTap(int step) {
    const Point taps[5] = {{tileCx(0) + 10, kPicCy - 2},
                           {tileCx(1) + 20, kPicCy - 26},
                           {tileCx(2) + 4, kPicCy + 4},
                           {tileCx(3) - 2, kPicCy - 2},
                           {tileCx(4) - 4, kPicCy - 6}};
    return taps[std::clamp(step, 0, 4)];
}

// The hand: kHandStepFrames frames of reaching, tapping and lifting over each picture in turn.
void drawTutorialHand(Painter& p, int f) {
    int step = (f - 1) / kHandStepFrames;
    Point at = tutorialTap(step);
    p.save();
    p.translate(at.x, at.y);
    drawTapHand(p, (f - 1) % kHandStepFrames + 1);
    p.restore();
}

ArtClass tutorialCard() {
    ArtClass a;
    a.name = kTutorialCard;
    a.draw = [](Painter& p, int) { drawTutorialCard(p); };
    auto& ch = a.children;
    const double cy = kPicCy;
    // 1. Things in the room: a safe to try.
    ch.push_back(child("thing", "safeBox", tileCx(0) - 4, cy + 34, 0.58));
    // 2. An item on the floor, and the slot it goes to.
    ch.push_back(child("item", "keyBrass", tileCx(1) + 6, cy - 24, 0.85));
    ch.push_back(child("itemSlot", "inventorySlot", tileCx(1) - 24, cy + 24, 0.62));
    ch.push_back(child("itemInSlot", "keyBrassIcon", tileCx(1) - 24, cy + 24, 0.62));
    // 3. The item selected in the bar.
    ch.push_back(childOnFrame("selectSlot", "inventorySlot", tileCx(2), cy, 1, 2));
    ch.push_back(child("selectIcon", "keyBrassIcon", tileCx(2), cy));
    // 4. The selected key, used on the door's lock.
    ch.push_back(child("useDoor", "doorPanel", tileCx(3) - 14, cy + 46, 0.34));
    Placement key = child("useKey", "keyBrass", tileCx(3) + 30, cy + 13, 0.62);
    key.rotation = 180;
    ch.push_back(key);
    // 5. The door open: the way out.
    ch.push_back(childOnFrame("openDoor", "doorPanel", tileCx(4) + 4, cy + 46, 0.34, 2));
    // One hand taps the five pictures in turn, from the card's origin.
    ch.push_back(child("hand", kTutorialHand, 0, 0));
    return a;
}

void drawDoorMat(Painter& p) {
    contactShadow(p, 0, 4, 76, 8, 0.3);
    Shape mat = Shape::polygon({{-62, -12}, {62, -12}, {72, 12}, {-72, 12}});
    painted(p, mat, tone::kOak, kLine);
    Shape border = Shape::polygon({{-55, -8}, {55, -8}, {63, 8}, {-63, 8}});
    border.trace(p);
    p.setLineWidth(2.5);
    p.setColor(col(pal::kClothDark, 0.8));
    p.stroke();
    if (p.hitMode()) return;
    // Coir bristles.
    for (double x = -60; x <= 60; x += 6) {
        p.newPath();
        p.moveTo(x, -10);
        p.lineTo(x * 1.14, 10);
        p.setLineWidth(0.6);
        p.setColor(col(pal::kOakDark, 0.35));
        p.stroke();
    }
    centredText(p, 0, 5, "WELCOME", 12, true, pal::kWalnutDark);
}

void drawVase(Painter& p) {
    contactShadow(p, 2, 0, 22, 4, 0.35);
    // Stems and blossoms first: the vase stands in front of them.
    struct Flower {
        double x, y;
        uint32_t colour;
    };
    const Flower flowers[] = {{-14, -70, pal::kPink}, {4, -82, pal::kYellow}, {18, -66, pal::kRed}};
    p.setLineCap(LineCap::Round);
    for (auto& f : flowers) {
        p.newPath();
        p.moveTo(f.x * 0.3, -36);
        p.curveTo(f.x * 0.5, -50, f.x, -58, f.x, f.y);
        p.setLineWidth(kLine + 2);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.newPath();
        p.moveTo(f.x * 0.3, -36);
        p.curveTo(f.x * 0.5, -50, f.x, -58, f.x, f.y);
        p.setLineWidth(2.2);
        p.setColor(col(pal::kGreen));
        p.stroke();
    }
    Shape leaf = Shape::ellipse(-9, -50, 8, 3.5);
    painted(p, leaf, tone::of(pal::kGreen), kLineFine);
    for (auto& f : flowers) {
        for (int i = 0; i < 5; ++i) {
            double a = (i * 72 - 90) * M_PI / 180;
            Shape petal = Shape::circle(f.x + std::cos(a) * 6, f.y + std::sin(a) * 6, 5);
            painted(p, petal, tone::of(f.colour), kLineFine);
        }
        p.fillCircle(f.x, f.y, 3.6, col(pal::kOrange));
        p.newPath();
        p.circle(f.x, f.y, 3.6);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
    Shape vase{{-16, -40, 32, 40}, [](Painter& q) {
                   q.moveTo(-8, -40);
                   q.lineTo(8, -40);
                   q.curveTo(8, -32, 17, -26, 17, -14);
                   q.curveTo(17, -4, 10, 0, 0, 0);
                   q.curveTo(-10, 0, -17, -4, -17, -14);
                   q.curveTo(-17, -26, -8, -32, -8, -40);
                   q.closePath();
               }};
    painted(p, vase, tone::of(pal::kBlue), kLine);
    if (p.hitMode()) return;
    p.newPath();
    p.moveTo(-15, -16);
    p.curveTo(-6, -12, 6, -12, 15, -16);
    p.setLineWidth(2);
    p.setColor(col(pal::kWhite, 0.75));
    p.stroke();
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    lib.add(tutorialCard());
    addLoop(lib, kTutorialHand, 5 * kHandStepFrames, drawTutorialHand);
    addStill(lib, kDoorMat, drawDoorMat);
    addStill(lib, kVase, drawVase);
}

}  // namespace kh::stages::first_room
