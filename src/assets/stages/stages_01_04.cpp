// The own art of the first four rooms. Everything else in them is a shared piece: room shells,
// doors, keys, the cheese, the pail and its icon, the slots and the exit animations.
//
// - Stage 1: `tutorialCH1`, the card that shows how to play (tap things, take an item, select it
//   in the bar, use it, walk through the open door), with `tutorialHandCH1`, the white glove
//   that taps the five pictures in turn; `doorMatCH1` in front of the door, `vaseCH1` on the table.
// - Stage 2: `armchairCH2` and `floorLampCH2`, so the key on the floor lies in a lived-in room.
// - Stage 3: `mouseHoleCH3` in the skirting, with `mouseCH3` peeking out of it and the key
//   `mouseHoleKeyCH3` glinting behind; `plateCH3` under the cheese.
// - Stage 4: `handPumpCH5`, the water source, and its filling animation; `fireplaceCH5` (1
//   burning, the key glowing in the embers; 2 put out) with `flamesCH5` and `smokeCH5`;
//   `roomShellCH5`, a stone room whose only light is the sconce and the fire.
#include "assets/stages/stages_01_04.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/art/layout.h"
#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh {

namespace art {
namespace {

using namespace stages01to04;

constexpr double kTau = 2 * M_PI;

double clamp01(double t) {
    return std::clamp(t, 0.0, 1.0);
}
double smooth(double t) {
    t = clamp01(t);
    return t * t * (3 - 2 * t);
}
double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

Placement child(std::string name, std::string cls, double x, double y, double scale = 1,
                int fromFrame = 0, int toFrame = 0) {
    Placement pl;
    pl.name = std::move(name);
    pl.cls = std::move(cls);
    pl.x = x;
    pl.y = y;
    pl.scaleX = pl.scaleY = scale;
    pl.fromFrame = fromFrame;
    pl.toFrame = toFrame;
    return pl;
}

// A child resting on a frame of its own.
Placement childOnFrame(std::string name, std::string cls, double x, double y, double scale,
                       int frame) {
    Placement pl = child(std::move(name), std::move(cls), x, y, scale);
    pl.init = [frame](DisplayObject& o) {
        if (auto* c = dynamic_cast<Clip*>(&o)) c->showFrame(frame);
    };
    return pl;
}

void centredText(Painter& p, double cx, double baseline, const std::string& s, double size,
                 bool bold, uint32_t colour) {
    p.setFont(size, bold ? FontWeight::Bold : FontWeight::Normal);
    p.setColor(col(colour));
    p.text(cx - p.textWidth(s) / 2, baseline, s);
}

// Four-point twinkle: the glint of something precious in the dark.
void twinkle(Painter& p, double cx, double cy, double r, double alpha) {
    if (p.hitMode() || r <= 0.3 || alpha <= 0) return;
    lightPool(p, cx, cy, r * 1.6, pal::kLamp, alpha * 0.6);
    p.newPath();
    starPath(p, cx, cy, r, r * 0.22, 4, -90);
    p.setColor(col(pal::kLampCore, alpha));
    p.fill();
}

// ============================================================================ stage 1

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
    a.name = "tutorialCH1";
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
    ch.push_back(child("hand", "tutorialHandCH1", 0, 0));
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

// ============================================================================ stage 2

void drawArmchair(Painter& p) {
    contactShadow(p, 0, 0, 82, 10, 0.4);
    Tone cloth = tone::kCloth;
    // Legs.
    for (double x : {-56.0, 48.0})
        wood(p, Shape::rect(x, -18, 9, 18), tone::kWalnut, true, 1, kLine);
    // The back, the seat cushion and the arms.
    Shape back = Shape::roundRect(-54, -128, 108, 92, 26);
    painted(p, back, cloth, kLineBold);
    // Buttons on the back.
    for (double x : {-24.0, 0.0, 24.0})
        for (double y : {-100.0, -74.0}) {
            if (p.hitMode()) break;
            p.fillCircle(x, y, 2.6, col(pal::kClothDark));
            p.fillCircle(x - 0.8, y - 0.8, 1, col(pal::kHighlight, 0.5));
        }
    Shape seat = Shape::roundRect(-52, -52, 104, 30, 10);
    painted(p, seat, {0xd06a57, pal::kCloth, pal::kClothDark}, kLine);
    for (double side : {-1.0, 1.0}) {
        double x = side < 0 ? -72 : 44;
        Shape arm = Shape::roundRect(x, -76, 28, 62, 12);
        painted(p, arm, cloth, kLine);
        Shape top = Shape::ellipse(x + 14, -74, 15, 8);
        painted(p, top, {0xd06a57, pal::kCloth, pal::kClothDark}, kLine);
    }
    Shape base = Shape::roundRect(-70, -26, 140, 12, 5);
    wood(p, base, tone::kWalnut, false, 1, kLine);
}

void drawFloorLamp(Painter& p) {
    contactShadow(p, 0, 0, 30, 6, 0.35);
    lightPool(p, 0, -196, 110, pal::kLamp, 0.45);
    metal(p, Shape::ellipse(0, -4, 24, 6), tone::kBrass, kLine);
    metal(p, Shape::rect(-3, -176, 6, 172), tone::kBrass, kLine);
    Shape shade = Shape::polygon({{-22, -232}, {22, -232}, {40, -180}, {-40, -180}});
    painted(p, shade, Tone{pal::kLampCore, pal::kLamp, 0xe0b46a}, kLine);
    if (p.hitMode()) return;
    // Pleats of the shade.
    for (int i = -3; i <= 3; ++i) {
        p.newPath();
        p.moveTo(i * 6, -231);
        p.lineTo(i * 11, -181);
        p.setLineWidth(0.8);
        p.setColor(col(pal::kInkSoft, 0.35));
        p.stroke();
    }
    p.newPath();
    p.ellipse(0, -180, 38, 6);
    p.setColor(col(pal::kLampCore, 0.9));
    p.fill();
}

// ============================================================================ stage 3

constexpr double kHoleW = 70, kHoleH = 62;

Shape holeShape() {
    return Shape::arch(-kHoleW / 2, -kHoleH, kHoleW, kHoleH);
}

void drawMouseHole(Painter& p) {
    // The cut edge of the skirting and the plaster around the hole.
    Shape rim = Shape::arch(-kHoleW / 2 - 7, -kHoleH - 7, kHoleW + 14, kHoleH + 7);
    painted(p, rim, Tone{pal::kStoneLight, pal::kStone, pal::kStoneDark}, kLine);
    Shape hole = holeShape();
    hole.trace(p);
    p.setRadialGradient(4, -14, 4, 0, -18, 44,
                        {{0, col(pal::kDark)}, {0.7, col(pal::kDark)}, {1, col(pal::kWalnutDark)}});
    p.fill();
    if (!p.hitMode()) {
        // The inner shade under the top of the arch.
        p.save();
        hole.trace(p);
        p.clip();
        p.newPath();
        p.rect(-kHoleW / 2, -kHoleH, kHoleW, 16);
        p.setLinearGradient(0, -kHoleH, 0, -kHoleH + 16,
                            {{0, col(pal::kShadow, 0.6)}, {1, col(pal::kShadow, 0)}});
        p.fill();
        p.restore();
    }
    outline(p, hole, kLine);
    if (p.hitMode()) return;
    // Gnawed chips and crumbs on the floor in front of the hole.
    const Point crumbs[] = {{-26, 6}, {-16, 10}, {20, 7}, {30, 11}, {8, 12}};
    for (auto& c : crumbs) p.fillCircle(c.x, c.y, 1.8, col(pal::kOakLight));
    for (auto& c : crumbs) p.fillCircle(c.x + 0.6, c.y + 0.6, 0.8, col(pal::kOakDark));
}

// Far back in the hole, the key the mouse keeps: a child of the hole, so that the stage can take
// it away when the key comes out.
void drawHoleKey(Painter& p, int f) {
    p.save();
    p.translate(-8, -9);
    p.rotate(-8);
    p.scale(0.62, 0.62);
    drawKey(p, KeyStyle::Silver);
    p.restore();
    // Now and then it glints.
    double g = f >= 6 && f <= 20 ? std::sin((f - 6) / 14.0 * M_PI) : 0;
    twinkle(p, -22, -11, 9 * g, g);
}

// The mouse peeking out: eyes, nose and whiskers, with a blink and a look around.
void drawMouse(Painter& p, int f) {
    double look = 0;
    if (f >= 56 && f <= 80) look = std::sin((f - 56) / 24.0 * M_PI) * -2.2;
    bool blink = (f >= 30 && f <= 33) || (f >= 86 && f <= 88);
    double peek = 1 + 0.04 * std::sin(f / double(kMouseFrames) * kTau * 2);
    p.save();
    p.translate(10, -24);
    p.scale(peek, peek);
    // Ears, dim in the dark.
    for (double x : {-13.0, 13.0}) {
        p.newPath();
        p.ellipse(x, -14, 8, 9);
        p.setColor(col(pal::kIronDark));
        p.fill();
        p.newPath();
        p.ellipse(x, -13, 4.5, 5.5);
        p.setColor(col(pal::kPink, 0.55));
        p.fill();
    }
    // The head, a grey shape barely lit.
    p.newPath();
    p.ellipse(0, 0, 14, 11);
    p.setRadialGradient(-3, -3, 1, 0, 0, 16, {{0, col(pal::kIron)}, {1, col(pal::kIronDark)}});
    p.fill();
    // Eyes.
    for (double x : {-6.0, 6.0}) {
        if (blink) {
            p.newPath();
            p.moveTo(x - 3.5, -3);
            p.lineTo(x + 3.5, -3);
            p.setLineWidth(1.6);
            p.setColor(col(pal::kInk));
            p.stroke();
            continue;
        }
        p.fillCircle(x, -3, 4.2, col(pal::kWhite));
        p.fillCircle(x + look, -2.5, 2.3, col(pal::kInk));
        p.fillCircle(x + look - 0.9, -3.6, 0.9, col(pal::kWhite));
    }
    // Nose and whiskers.
    p.fillCircle(0, 5, 2.6, col(pal::kPink));
    p.setLineCap(LineCap::Round);
    for (double side : {-1.0, 1.0})
        for (int i = 0; i < 3; ++i) {
            p.newPath();
            p.moveTo(side * 3, 5.5);
            p.lineTo(side * 17, 2 + i * 3.5);
            p.setLineWidth(0.8);
            p.setColor(col(pal::kSilverLight, 0.8));
            p.stroke();
        }
    p.restore();
}

void drawPlate(Painter& p) {
    contactShadow(p, 0, 3, 34, 4, 0.3);
    Shape rim = Shape::ellipse(0, 0, 34, 8);
    painted(p, rim, Tone{pal::kWhite, 0xe8eef2, pal::kSilver}, kLine);
    Shape well = Shape::ellipse(0, 0, 22, 4.6);
    well.trace(p);
    p.setColor(col(pal::kSilver, 0.45));
    p.fill();
    outline(p, well, kLineFine);
    if (p.hitMode()) return;
    p.newPath();
    p.ellipse(0, 0, 29, 6.5);
    p.setLineWidth(1.2);
    p.setColor(col(pal::kBlue, 0.55));
    p.stroke();
}

// ============================================================================ stage 4: the pump

// The tin pail, the same one as the shared `itemBucket` (centre registration), with water
// rising from empty (0) to full (1).
void drawPail(Painter& p, double level) {
    drawBucketBody(p);
    Shape brim = Shape::ellipse(0, -10, 20, 5);
    brim.trace(p);
    p.setColor(col(pal::kIronDark));
    p.fill();
    if (level > 0 && !p.hitMode()) {
        p.save();
        brim.trace(p);
        p.clip();
        double drop = (1 - level) * 8;
        p.newPath();
        p.ellipse(0, -10 + drop, 20 - drop * 0.6, 5);
        p.setLinearGradient(-20, -15, 20, -5, {{0, col(pal::kGlass)}, {1, col(pal::kBlue)}});
        p.fill();
        p.newPath();
        p.ellipse(-6, -11 + drop, 6 * level, 1.5);
        p.setColor(col(pal::kWhite, 0.8 * level));
        p.fill();
        p.restore();
    }
    outline(p, brim, kLine);
    rivet(p, -18, -10, 2.2, tone::kIron);
    rivet(p, 18, -10, 2.2, tone::kIron);
}

struct PumpPose {
    double handle = 28;  // degrees the handle's grip is raised above the horizontal
    bool pail = false;
    double pailDx = 0, pailDy = 0, pailAlpha = 1;
    double level = 0;   // water in the pail, 0 to 1
    double stream = 0;  // width of the water running from the spout
    double drip = -1;   // a falling drop: 0 at the spout to 1 at the slab; < 0 none
    bool wet = false;   // the slab is wet after use
};

constexpr Point kPivot{-4, -142};
constexpr Point kNozzle{56, -100};
constexpr double kSlabTop = -16;
constexpr Point kPailSpot{58, kSlabTop - 20};

const Tone kPumpTone{0x5fbab4, pal::kTeal, 0x22514f};

void drawPump(Painter& p, const PumpPose& s) {
    contactShadow(p, 28, 2, 88, 8, 0.4);
    // The drain stone, with its gutter.
    Shape slab = Shape::roundRect(-48, kSlabTop, 156, 18, 5);
    stone(p, slab, 52, 18, kLine);
    if (!p.hitMode()) {
        p.newPath();
        p.ellipse(kPailSpot.x, kSlabTop + 7, 26, 4);
        p.setColor(col(pal::kStoneDark, 0.7));
        p.fill();
        if (s.wet) {
            p.newPath();
            p.ellipse(kPailSpot.x - 4, kSlabTop + 6, 40, 5);
            p.setColor(col(pal::kGlass, 0.55));
            p.fill();
            p.newPath();
            p.ellipse(kPailSpot.x - 14, kSlabTop + 4.5, 10, 1.4);
            p.setColor(col(pal::kWhite, 0.6));
            p.fill();
        }
    }
    // The foot and the column.
    Shape foot = Shape::polygon({{-26, kSlabTop}, {26, kSlabTop}, {17, -44}, {-17, -44}});
    metal(p, foot, kPumpTone, kLine);
    Shape column = Shape::roundRect(-15, -132, 30, 92, 7);
    metal(p, column, kPumpTone, kLine);
    for (double y : {-136.0, -78.0, -48.0}) {
        Shape ring = Shape::roundRect(-18, y, 36, 8, 3);
        metal(p, ring, kPumpTone, kLine);
    }
    // The spout, bent down at its end.
    Shape spout = Shape::polygon(
        {{12, -122}, {46, -122}, {58, -114}, {61, -100}, {51, -100}, {48, -108}, {12, -108}});
    metal(p, spout, kPumpTone, kLine);
    // The cap and the fork that holds the handle.
    Shape cap = Shape::ellipse(0, -138, 18, 9);
    metal(p, cap, kPumpTone, kLine);
    Shape fork = Shape::roundRect(kPivot.x - 7, kPivot.y - 12, 14, 18, 4);
    metal(p, fork, kPumpTone, kLine);
    // The handle, turning about its pivot: a long lever to the left with a wooden grip.
    p.save();
    p.translate(kPivot.x, kPivot.y);
    p.rotate(s.handle);
    Shape lever = Shape::roundRect(-84, -4.5, 96, 9, 4.5);
    metal(p, lever, tone::kIron, kLine);
    Shape grip = Shape::roundRect(-98, -6.5, 30, 13, 6.5);
    wood(p, grip, tone::kWalnut, false, 1, kLine);
    p.restore();
    rivet(p, kPivot.x, kPivot.y, 3.2, tone::kBrass);
    // The pail under the spout, and the water running into it.
    if (s.pail) {
        double surface = kPailSpot.y + s.pailDy - 10 + (1 - s.level) * 8;
        if (s.stream > 0 && !p.hitMode()) {
            double w = s.stream;
            Shape water = Shape::roundRect(kNozzle.x - w / 2, kNozzle.y - 2, w,
                                           surface - kNozzle.y + 2, w / 2);
            water.trace(p);
            p.setLinearGradient(kNozzle.x - w / 2, 0, kNozzle.x + w / 2, 0,
                                {{0, col(pal::kGlass, 0.95)}, {1, col(pal::kBlue, 0.95)}});
            p.fill();
            p.newPath();
            p.moveTo(kNozzle.x - w * 0.15, kNozzle.y + 2);
            p.lineTo(kNozzle.x - w * 0.15, surface - 2);
            p.setLineWidth(1);
            p.setColor(col(pal::kWhite, 0.8));
            p.stroke();
        }
        p.save();
        p.translate(kPailSpot.x + s.pailDx, kPailSpot.y + s.pailDy);
        double alpha = p.alphaFactor();  // the pump's own alpha, folded in by the renderer
        p.setAlphaFactor(alpha * s.pailAlpha);
        drawPail(p, s.level);
        p.setAlphaFactor(alpha);
        p.restore();
        if (s.stream > 0 && !p.hitMode()) {
            // Splashes where the stream meets the water.
            for (int i = 0; i < 3; ++i) {
                double a = (-150 + i * 60) * M_PI / 180;
                p.fillCircle(kNozzle.x + std::cos(a) * 8, surface + std::sin(a) * 5 - 1, 1.6,
                             col(pal::kWhite, 0.85));
            }
        }
    }
    if (s.drip >= 0 && !p.hitMode()) {
        double y = lerp(kNozzle.y + 3, kSlabTop + 2, s.drip * s.drip);
        p.newPath();
        p.moveTo(kNozzle.x, y - 5);
        p.curveTo(kNozzle.x + 3, y - 1, kNozzle.x + 3, y + 2, kNozzle.x, y + 2);
        p.curveTo(kNozzle.x - 3, y + 2, kNozzle.x - 3, y - 1, kNozzle.x, y - 5);
        p.setColor(col(pal::kGlass));
        p.fill();
    }
}

// Frame 1 at rest; 2 to 9 the pail is set under the spout; 10 to 47 three strokes pump it full;
// 48 to 52 the last drops; 53 to 59 the pail is taken away; 60 at rest, the stone wet.
PumpPose pumpPose(int f) {
    PumpPose s;
    if (f <= 1) return s;
    if (f >= kPumpFrames) {
        s.wet = true;
        s.drip = 0;
        return s;
    }
    s.pail = true;
    s.wet = f > 14;
    if (f <= 9) {
        double t = smooth((f - 2) / 7.0);
        s.pailDx = lerp(-60, 0, t);
        s.pailDy = lerp(36, 0, t) - std::sin(t * M_PI) * 18;
        s.pailAlpha = clamp01(0.25 + t);
        return s;
    }
    if (f <= 47) {
        double phase = (f - 10) / 38.0 * 3;  // three strokes
        s.handle = 28 - 46 * (0.5 - 0.5 * std::cos(phase * kTau));
        s.level = smooth((f - 12) / 35.0);
        double pulse = 0.5 + 0.5 * std::sin(phase * kTau - 1.2);
        s.stream = f >= 12 ? 3 + 4 * pulse : 0;
        return s;
    }
    s.level = 1;
    if (f <= 52) {
        s.drip = (f - 48) / 4.0;
        return s;
    }
    double t = smooth((f - 53) / 6.0);
    s.pailDx = lerp(0, -64, t);
    s.pailDy = lerp(0, 40, t) - std::sin(t * M_PI) * 22;
    s.pailAlpha = 1 - t;
    return s;
}

ArtClass handPump() {
    ArtClass a;
    a.name = "handPumpCH5";
    a.frames = kPumpFrames;
    a.draw = [](Painter& p, int f) { drawPump(p, pumpPose(f)); };
    // The pump takes taps on its body, handle and stone, not on the pail passing through.
    a.hit = [](Painter& p, int) { drawPump(p, PumpPose{}); };
    a.restAndStopAtEnd();
    return a;
}

// ============================================================================ stage 4: the fire

constexpr double kOpenW = 148, kOpenTop = -132, kOpenBottom = -6;

Shape fireOpening() {
    return {{-kOpenW / 2, kOpenTop, kOpenW, kOpenBottom - kOpenTop}, [](Painter& p) {
                double l = -kOpenW / 2, r = kOpenW / 2;
                p.moveTo(l, kOpenBottom);
                p.lineTo(l, kOpenTop + 18);
                p.curveTo(l + 30, kOpenTop - 2, r - 30, kOpenTop - 2, r, kOpenTop + 18);
                p.lineTo(r, kOpenBottom);
                p.closePath();
            }};
}

void drawLog(Painter& p, double cx, double cy, double len, double r, double turn, bool burnt) {
    p.save();
    p.translate(cx, cy);
    p.rotate(turn);
    Tone bark = burnt ? Tone{pal::kIronDark, 0x2b2623, pal::kBlack} : tone::kWalnut;
    Shape log = Shape::roundRect(-len / 2, -r, len, 2 * r, r);
    painted(p, log, bark, kLine);
    if (!p.hitMode()) {
        // Bark lines, and glowing cracks while it burns.
        for (double x = -len / 2 + 10; x < len / 2 - 12; x += 14) {
            p.newPath();
            p.moveTo(x, -r + 3);
            p.lineTo(x + 7, -r + 6);
            p.setLineWidth(1.2);
            p.setColor(burnt ? col(pal::kStoneLight, 0.6) : col(pal::kOrange, 0.9));
            p.stroke();
        }
    }
    Shape end = Shape::ellipse(len / 2 - r * 0.4, 0, r * 0.55, r);
    painted(p, end, burnt ? Tone{pal::kStone, pal::kStoneDark, pal::kIronDark} : tone::kOak,
            kLineFine);
    if (!p.hitMode() && !burnt) {
        p.newPath();
        p.ellipse(len / 2 - r * 0.4, 0, r * 0.28, r * 0.5);
        p.setLineWidth(0.8);
        p.setColor(col(pal::kOakDark));
        p.stroke();
    }
    p.restore();
}

constexpr Point kKeyInFire{kKeyInFireX, kKeyInFireY};

void drawFireplace(Painter& p, bool burning) {
    if (burning && !p.hitMode()) {
        // The fire lights the room around it: two pools, the smaller within the larger, painted
        // as one picture.
        SoftLayers light({-300, -370, 600, 600});
        light.pool(0, -70, 300, pal::kOrange, 0.32);
        light.pool(0, 10, 180, pal::kLamp, 0.25);
        light.paint(p);
    }
    // The hearth stone in front, on the floor.
    contactShadow(p, 0, 14, 150, 10, 0.35);
    Shape hearth = Shape::polygon({{-138, -6}, {138, -6}, {148, 14}, {-148, 14}});
    painted(p, hearth, tone::kStone, kLine);
    // The stone surround.
    Shape surround = Shape::rect(-120, -180, 240, 176);
    stone(p, surround, 40, 22, kLineBold);
    // The firebox.
    Shape opening = fireOpening();
    if (burning)
        radialFill(p, opening, 0, -24, 10, 0, -60, 110,
                   {{0, col(pal::kYellow)},
                    {0.35, col(pal::kOrange)},
                    {0.7, col(0x7a3419)},
                    {1, col(pal::kDark)}});
    else
        radialFill(p, opening, 0, -40, 10, 0, -60, 100,
                   {{0, col(pal::kIronDark)}, {1, col(pal::kDark)}});
    if (!p.hitMode()) {
        // Soot on the back wall, and the firebrick courses.
        p.save();
        opening.trace(p);
        p.clip();
        for (double y = kOpenTop + 24; y < kOpenBottom; y += 18) {
            p.newPath();
            p.moveTo(-kOpenW / 2, y);
            p.lineTo(kOpenW / 2, y);
            p.setLineWidth(1);
            p.setColor(col(pal::kInk, 0.35));
            p.stroke();
        }
        p.newPath();
        p.rect(-kOpenW / 2, kOpenTop - 4, kOpenW, 50);
        p.setLinearGradient(0, kOpenTop, 0, kOpenTop + 50,
                            {{0, col(pal::kDark, 0.9)}, {1, col(pal::kDark, 0)}});
        p.fill();
        p.restore();
    }
    outline(p, opening, kLineBold);
    // The ember bed, the key in it, the grate and the logs.
    if (burning && !p.hitMode()) {
        radialFill(p, Shape::ellipse(0, -12, 62, 9), 0, -12, 4, 0, -12, 62,
                   {{0, col(pal::kYellow)}, {0.5, col(pal::kOrange)}, {1, col(pal::kRed, 0)}});
    }
    if (!burning && !p.hitMode()) {
        // Grey wet ash, a puddle of the water thrown on it.
        p.newPath();
        p.ellipse(0, -11, 60, 8);
        p.setColor(col(pal::kStone));
        p.fill();
        p.newPath();
        p.ellipse(-26, -7, 28, 4);
        p.setColor(col(pal::kGlass, 0.5));
        p.fill();
    }
    drawLog(p, -8, -32, 96, 9, -8, !burning);
    drawLog(p, 10, -30, 90, 8.5, 10, !burning);
    drawLog(p, 0, -44, 70, 7.5, 2, !burning);
    if (burning && !p.hitMode()) {
        // The key, hot in the embers in front of the logs: it cannot be taken while the fire
        // burns. When the fire is out the stage shows its key at the same place.
        lightPool(p, kKeyInFire.x, kKeyInFire.y, 46, pal::kOrange, 0.8);
        p.save();
        p.translate(kKeyInFire.x, kKeyInFire.y);
        p.rotate(-6);
        drawKey(p, KeyStyle::Brass);
        p.restore();
        twinkle(p, kKeyInFire.x - 23, kKeyInFire.y - 1, 9, 0.9);
    }
    // Firedogs.
    for (double x : {-52.0, 52.0}) {
        metal(p, Shape::roundRect(x - 4, -40, 8, 34, 3), tone::kIron, kLine);
        rivet(p, x, -42, 5, tone::kBrass);
    }
    // The mantel shelf on two corbels.
    for (double x : {-112.0, 96.0})
        wood(p, Shape::rect(x, -190, 16, 18), tone::kWalnut, true, 1, kLine);
    Shape mantel = Shape::roundRect(-140, -204, 280, 16, 4);
    wood(p, mantel, tone::kWalnut, false, 1, kLineBold);
}

void drawFlames(Painter& p, int f) {
    double ph = (f - 1) / double(kFlameFrames) * kTau;
    struct Tongue {
        double x, w, h, phase;
        int speed;
    };
    static const Tongue tongues[] = {{-40, 30, 46, 0.3, 1},
                                     {-20, 36, 72, 1.9, 2},
                                     {2, 42, 92, 3.1, 1},
                                     {24, 34, 66, 4.4, 2},
                                     {42, 26, 42, 5.2, 1}};
    struct Layer {
        uint32_t colour;
        double scale, alpha;
    };
    static const Layer layers[] = {{pal::kRed, 1.0, 1.0},
                                   {pal::kOrange, 0.78, 0.95},
                                   {pal::kYellow, 0.55, 1.0},
                                   {pal::kLampCore, 0.3, 1.0}};
    auto tongue = [&](const Tongue& t, const Layer& l) {
        double h = t.h * (0.84 + 0.16 * std::sin(ph * t.speed + t.phase)) * l.scale;
        double w = t.w * (l.scale * 0.8 + 0.2);
        double sway = 7 * std::sin(ph + t.phase) * l.scale;
        double x = t.x;
        p.newPath();
        p.moveTo(x - w / 2, 0);
        p.curveTo(x - w / 2, -h * 0.5, x + sway - w * 0.12, -h * 0.72, x + sway, -h);
        p.curveTo(x + sway + w * 0.1, -h * 0.68, x + w / 2, -h * 0.45, x + w / 2, 0);
        p.closePath();
    };
    lightPool(p, 0, -30, 80, pal::kYellow, 0.35);
    // The ink outline of the whole fire: every outer tongue stroked, then filled over, so only
    // the outside edge of their union stays inked.
    p.setLineJoin(LineJoin::Round);
    for (auto& t : tongues) {
        tongue(t, layers[0]);
        p.setLineWidth(2 * kLine);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
    for (auto& l : layers) {
        for (auto& t : tongues) {
            tongue(t, l);
            p.setColor(col(l.colour, l.alpha));
            p.fill();
        }
    }
    // Sparks rising.
    for (int i = 0; i < 4; ++i) {
        double t = std::fmod((f - 1) / double(kFlameFrames) + i * 0.25, 1.0);
        double x = -30 + i * 20 + 6 * std::sin(t * kTau + i);
        double y = -40 - t * 90;
        p.fillCircle(x, y, 1.8 * (1 - t) + 0.5, col(pal::kYellow, 1 - t));
    }
}

void drawSmoke(Painter& p, int f) {
    for (int i = 0; i < 3; ++i) {
        double t = std::fmod((f - 1) / double(kSmokeFrames) + i / 3.0, 1.0);
        double x0 = -24 + i * 22;
        p.newPath();
        for (int k = 0; k <= 10; ++k) {
            double s = k / 10.0;
            double y = -s * 70 - t * 30;
            double x = x0 + 8 * std::sin(s * 4 + t * kTau + i);
            if (k == 0)
                p.moveTo(x, y);
            else
                p.lineTo(x, y);
        }
        p.setLineCap(LineCap::Round);
        p.setLineWidth(7 + 6 * t);
        p.setColor(col(pal::kStoneLight, 0.38 * (1 - t)));
        p.stroke();
    }
}

ArtClass fireplace() {
    ArtClass a;
    a.name = "fireplaceCH5";
    a.frames = 2;  // 1 burning, 2 put out
    a.draw = [](Painter& p, int f) { drawFireplace(p, f == 1); };
    a.hit = [](Painter& p, int) {
        p.newPath();
        p.rect(-140, -204, 280, 218);
        p.setColor(col(pal::kInk));
        p.fill();
    };
    a.stopAt(1);
    a.children.push_back(child("flames", "flamesCH5", 0, -36, 1, 1, 1));
    a.children.push_back(child("smoke", "smokeCH5", 0, -40, 1, 2, 2));
    return a;
}

}  // namespace
}  // namespace art

void registerStageArt01to04(ArtLibrary& lib) {
    using namespace art;
    lib.add(tutorialCard());
    {
        ArtClass a;
        a.name = "tutorialHandCH1";
        a.frames = 5 * kHandStepFrames;  // loops
        a.draw = [](Painter& p, int f) { drawTutorialHand(p, f); };
        lib.add(std::move(a));
    }
    auto simple = [&](const char* name, void (*fn)(Painter&)) {
        ArtClass a;
        a.name = name;
        a.draw = [fn](Painter& p, int) { fn(p); };
        lib.add(std::move(a));
    };
    simple("doorMatCH1", drawDoorMat);
    simple("vaseCH1", drawVase);
    simple("armchairCH2", drawArmchair);
    simple("floorLampCH2", drawFloorLamp);
    {
        ArtClass a;
        a.name = "mouseHoleCH3";
        a.draw = [](Painter& p, int) { drawMouseHole(p); };
        // A generous target around the hole.
        a.hit = [](Painter& p, int) {
            p.newPath();
            p.roundRect(-44, -kHoleH - 12, 88, kHoleH + 24, 12);
            p.setColor(col(pal::kInk));
            p.fill();
        };
        a.children.push_back(child("key", "mouseHoleKeyCH3", 0, 0));
        a.children.push_back(child("mouse", "mouseCH3", 0, 0));
        lib.add(std::move(a));
    }
    {
        ArtClass a;
        a.name = "mouseCH3";
        a.frames = kMouseFrames;  // loops
        a.draw = [](Painter& p, int f) { drawMouse(p, f); };
        lib.add(std::move(a));
    }
    {
        ArtClass a;
        a.name = "mouseHoleKeyCH3";
        a.frames = kMouseFrames;  // loops, in step with the mouse
        a.draw = [](Painter& p, int f) { drawHoleKey(p, f); };
        lib.add(std::move(a));
    }
    simple("plateCH3", drawPlate);
    lib.add(handPump());
    lib.add(fireplace());
    {
        ArtClass a;
        a.name = "flamesCH5";
        a.frames = kFlameFrames;  // loops
        a.draw = [](Painter& p, int f) { drawFlames(p, f); };
        lib.add(std::move(a));
    }
    {
        ArtClass a;
        a.name = "smokeCH5";
        a.frames = kSmokeFrames;  // loops
        a.draw = [](Painter& p, int f) { drawSmoke(p, f); };
        lib.add(std::move(a));
    }
    {
        ArtClass a;
        a.name = "roomShellCH5";
        RoomStyle st{mood::kStone, WallKind::Stone, LightKind::Sconce, 530};
        a.draw = [st](Painter& p, int) { drawRoomShell(p, st); };
        lib.add(std::move(a));
    }
}

}  // namespace kh
