// Stage 55's own art: `roomShellCH60`, a sage games parlour with a wainscot under a lamp;
// `dieCH60`, an ivory die whose six frames are its six faces; `dieLidCH60`, the glass lid over a
// die's well; `chalkboardCH60`, the board on the wall with the last throw chalked up as five
// numbered tallies; `cardTableCH60`, the baize card table with the dice tray and its five
// numbered wells (1 the drawer shut, 2 the drawer pulled open).
#include <cmath>
#include <string>
#include <vector>

#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/55_dials/dials55.h"

namespace kh::stages::dials55 {

using namespace kh::art;

namespace {

// ---------------------------------------------------------------------------- the die

// Where the pips of face k lie, on a face from -1 to 1 each way.
std::vector<Point> pipsOf(int k) {
    const double a = 0.55;
    switch (k) {
        case 1:
            return {{0, 0}};
        case 2:
            return {{-a, -a}, {a, a}};
        case 3:
            return {{-a, -a}, {0, 0}, {a, a}};
        case 4:
            return {{-a, -a}, {a, -a}, {-a, a}, {a, a}};
        case 5:
            return {{-a, -a}, {a, -a}, {0, 0}, {-a, a}, {a, a}};
        default:
            return {{-a, -a}, {a, -a}, {-a, 0}, {a, 0}, {-a, a}, {a, a}};
    }
}

void drawDie(Painter& p, int face) {
    double h = kDieSize / 2;
    // The side lit from the upper left shows as a thin darker edge at the lower right.
    Shape side = Shape::roundRect(-h + 3, -h + 3, kDieSize, kDieSize, 9);
    if (!p.hitMode()) {
        side.trace(p);
        p.setColor(col(0xc9ad84));
        p.fill();
        outline(p, side, kLine);
    }
    Shape top = Shape::roundRect(-h, -h, kDieSize - 2, kDieSize - 2, 9);
    painted(p, top, Tone{pal::kWhite, 0xf1e2c6, 0xc9ad84}, kLine);
    if (p.hitMode()) return;
    double c = -1, r = face == 1 ? 6.5 : face == 6 ? 4 : 4.6;
    for (const Point& pip : pipsOf(face)) {
        double x = c + pip.x * 16, y = c + pip.y * 16;
        p.fillCircle(x, y, r, col(face == 1 ? pal::kRed : pal::kInk));
        p.fillCircle(x - r * 0.3, y - r * 0.35, r * 0.3, col(pal::kWhite, 0.5));
    }
}

// ---------------------------------------------------------------------------- the lid

// A pane of glass in a thin brass frame, hinged at its top edge; it covers the whole well.
void drawLid(Painter& p) {
    double h = kDieSize / 2 + 6;
    Shape pane = Shape::roundRect(-h, -h, 2 * h, 2 * h, 8);
    if (p.hitMode()) {
        pane.trace(p);
        p.fill();
        return;
    }
    // A faint tint and one streak, so the die's pips read clearly through the pane.
    pane.trace(p);
    p.setColor(col(pal::kGlass, 0.14));
    p.fill();
    p.newPath();
    p.polygon({{-h + 6, h - 16}, {-h + 6, h - 26}, {h - 26, -h + 6}, {h - 16, -h + 6}});
    p.setColor(col(pal::kWhite, 0.28));
    p.fill();
    outline(p, pane, kLineFine);
    for (double x : {-h + 9, h - 17}) {
        Shape hinge = Shape::roundRect(x, -h - 4, 8, 7, 2);
        metal(p, hinge, tone::kBrass, kLineFine);
    }
}

// ---------------------------------------------------------------------------- the chalkboard

void chalkLine(Painter& p, double x0, double y0, double x1, double y1, double w = 3) {
    p.newPath();
    p.moveTo(x0, y0);
    p.lineTo(x1, y1);
    p.setLineCap(LineCap::Round);
    p.setLineWidth(w);
    p.setColor(col(pal::kWhite, 0.92));
    p.stroke();
}

// A tally of n strokes: every fifth one crosses the four before it.
void drawTally(Painter& p, double x, double y, int n) {
    const double gap = 7, h = 34;
    int upright = n % 5 == 0 ? n - 1 : n;
    double left = x - (std::min(upright, 4) - 1) * gap / 2;
    for (int i = 0; i < upright; ++i) {
        double sx = left + i * gap + ((i % 2) ? 0.6 : -0.4);
        chalkLine(p, sx, y, sx + 0.8, y + h);
    }
    if (n == 5) chalkLine(p, left - 6, y + h - 4, left + 3 * gap + 6, y + 4);
}

void drawChalkboard(Painter& p) {
    Rect b{kBoardX, kBoardY, kBoardW, kBoardH};
    contactShadow(p, b.x + b.w / 2 + 6, b.bottom() + 4, b.w / 2, 5, 0.25);
    wood(p, Shape::roundRect(b.x, b.y, b.w, b.h, 6), tone::kOak, false, 1, kLineBold);
    Shape slate = Shape::roundRect(b.x + 12, b.y + 12, b.w - 24, b.h - 30, 3);
    painted(p, slate, Tone{0x4d6155, 0x37463d, 0x242e28}, kLine);
    // The chalk ledge with a stick of chalk on it.
    wood(p, Shape::rect(b.x + 6, b.bottom() - 16, b.w - 12, 10), tone::kWalnut, false, 1, kLine);
    if (p.hitMode()) return;
    painted(p, Shape::roundRect(b.x + 150, b.bottom() - 22, 26, 7, 3),
            Tone{pal::kWhite, pal::kWhite, 0xd8d2c4}, kLineFine);
    // Smudges of old sums, wiped away.
    for (int i = 0; i < 3; ++i)
        p.fillCircle(b.x + 50 + i * 55, b.y + 60 + (i % 2) * 70, 22, col(pal::kWhite, 0.05));
    // The heading: the last throw, with a little die drawn beside it.
    centredText(p, b.x + b.w / 2 + 12, b.y + 40, "LAST THROW", 16, true, 0xeeeae0);
    p.newPath();
    p.roundRect(b.x + 22, b.y + 24, 18, 18, 4);
    p.setLineWidth(2);
    p.setColor(col(pal::kWhite, 0.9));
    p.stroke();
    p.fillCircle(b.x + 27, b.y + 29, 1.8, col(pal::kWhite, 0.9));
    p.fillCircle(b.x + 35, b.y + 37, 1.8, col(pal::kWhite, 0.9));
    chalkLine(p, b.x + 22, b.y + 52, b.x + b.w - 22, b.y + 52, 2);
    // One column for each die of the tray, numbered as the tray's wells are.
    double colW = (b.w - 24) / 5;
    for (int i = 0; i < 5; ++i) {
        double cx = b.x + 12 + colW * (i + 0.5);
        p.newPath();
        p.circle(cx, b.y + 74, 11);
        p.setLineWidth(2);
        p.setColor(col(pal::kWhite, 0.9));
        p.stroke();
        centredText(p, cx, b.y + 80.5, std::to_string(i + 1), 15, true, 0xeeeae0);
        drawTally(p, cx, b.y + 100, kLastThrow[i]);
        if (i > 0) chalkLine(p, cx - colW / 2, b.y + 62, cx - colW / 2, b.y + 150, 1.2);
    }
}

// ---------------------------------------------------------------------------- the table

constexpr double kTableW = 360, kTrayW = 5 * kDieStep + 22, kTrayTop = kDieY - 36;
constexpr double kDrawerW = 120, kDrawerH = 24;

double dieX(int i) {
    return (i - 2) * kDieStep;
}

void drawTable(Painter& p, int frame) {
    bool open = frame == kDrawerOpen;
    double l = -kTableW / 2;
    contactShadow(p, 10, 0, kTableW / 2 + 10, 8, 0.4);
    // Four turned legs, the back pair in shade.
    for (double x : {l + 26, -l - 40}) {
        Shape leg = Shape::rect(x + 4, kTopY + 30, 12, -kTopY - 36);
        wood(p, leg, Tone{pal::kWalnutLight, pal::kWalnut, pal::kWalnutDark}, true, 1, kLine);
    }
    for (double x : {l + 8, -l - 24}) {
        Shape leg =
            Shape::polygon({{x, kTopY + 30}, {x + 16, kTopY + 30}, {x + 13, -2}, {x + 3, -2}});
        wood(p, leg, tone::kWalnut, true, 1, kLine);
    }
    // The apron with its drawer, and the top edged in walnut and laid with green baize.
    Shape apron = Shape::rect(l + 6, kTopY + 8, kTableW - 12, 34);
    wood(p, apron, tone::kWalnut, false, 1, kLineBold);
    Shape top = Shape::roundRect(l - 6, kTopY - 4, kTableW + 12, 14, 4);
    wood(p, top, tone::kWalnut, false, 1, kLineBold);
    if (!p.hitMode()) {
        p.fillRect(l + 2, kTopY - 3, kTableW - 4, 4, col(mix(pal::kGreen, pal::kInk, 0.35)));
    }
    Rect d{-kDrawerW / 2, kDrawerY - kDrawerH / 2, kDrawerW, kDrawerH};
    if (open) {
        // Pulled out towards the player: its sides and floor show, the key lies in it.
        Shape inside = Shape::polygon(
            {{d.x, d.y}, {d.right(), d.y}, {d.right() + 10, d.y + 28}, {d.x - 10, d.y + 28}});
        wood(p, inside, tone::kOak, false, 1, kLine);
        if (!p.hitMode()) p.fillRect(d.x + 2, d.y + 2, d.w - 4, 6, col(pal::kShadow, 0.45));
        Shape front = Shape::roundRect(d.x - 12, d.y + 26, d.w + 24, kDrawerH, 3);
        wood(p, front, tone::kWood, false, 1, kLine);
        knob(p, 0, d.y + 26 + kDrawerH / 2, 5);
    } else {
        if (!p.hitMode()) p.fillRect(d.x - 2, d.y - 2, d.w + 4, d.h + 4, col(pal::kShadow, 0.6));
        Shape front = Shape::roundRect(d.x, d.y, d.w, d.h, 3);
        wood(p, front, tone::kWood, false, 1, kLine);
        knob(p, 0, kDrawerY, 5);
    }
    // The dice tray: a walnut board with a well for each die and a brass number under it.
    Shape tray = Shape::roundRect(-kTrayW / 2, kTrayTop, kTrayW, kTopY - 4 - kTrayTop, 6);
    wood(p, tray, tone::kWalnut, false, 1, kLineBold);
    for (int i = 0; i < 5; ++i) {
        double x = dieX(i);
        Shape well = Shape::roundRect(x - 29, kDieY - 29, 58, 58, 9);
        painted(p, well,
                Tone{mix(pal::kGreen, pal::kInk, 0.2), mix(pal::kGreen, pal::kInk, 0.4),
                     mix(pal::kGreen, pal::kInk, 0.6)},
                kLineFine);
        Shape plate = Shape::roundRect(x - 10, kDieY + 32, 20, 14, 3);
        metal(p, plate, tone::kBrass, kLineFine);
        if (!p.hitMode())
            centredText(p, x, kDieY + 43.5, std::to_string(i + 1), 12, true, pal::kInk);
    }
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kSage, WallKind::Wainscot, LightKind::Lamp, kTableX};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    addStill(lib, kChalkboard, drawChalkboard);
    addStill(lib, kLid, drawLid);
    {
        ArtClass a = artClass(kTable, 2, drawTable);
        a.stopAt(1);
        lib.add(std::move(a));
    }
    {
        ArtClass a = artClass(kDie, kFaces, drawDie);
        a.stopAt(1);
        lib.add(std::move(a));
    }
}

}  // namespace kh::stages::dials55
