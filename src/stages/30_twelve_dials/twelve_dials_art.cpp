// Stage 30's own art: `clockDialCH18`, a small brass-rimmed clock whose twelve frames put its
// hand on the twelve hours; `clockRackCH18`, the walnut rack the twelve clocks hang in, a lettered
// plate under each and a drawer at its foot (1 shut, 2 pulled out); `orderCardCH18`, the work
// order pinned on the wall with the hour for every letter; `benchCH18`, the clockmaker's bench;
// `roomShellCH18`, a rose-striped workshop lit by a candle sconce.
#include <cmath>
#include <string>

#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/30_twelve_dials/twelve_dials.h"

namespace kh::stages::twelve_dials {

using namespace kh::art;

namespace {

constexpr double kDeg = M_PI / 180;
constexpr int kClocks = kColumns * kRows;

// A point at `r` from (cx, cy) towards hour h of a twelve-hour face (12 at the top, clockwise).
Point towardsHour(double cx, double cy, double h, double r) {
    double a = h * 30 * kDeg;
    return {cx + std::sin(a) * r, cy - std::cos(a) * r};
}

// ---------------------------------------------------------------------------- a clock face

// The face of radius `r` at (cx, cy) with its hour hand on `hour`: twelve ticks, long ones at
// the quarters and a wedge at twelve so the face is read the right way up, and a tapering hand.
// The rack's clocks and the card's small faces are drawn alike, so one is read against the other.
void drawFace(Painter& p, double cx, double cy, double r, int hour, double lineScale) {
    for (int h = 1; h <= kHours; ++h) {
        bool quarter = h % 3 == 0;
        if (h == 12) {
            Point a = towardsHour(cx, cy, 0, r * 0.93);
            p.newPath();
            p.moveTo(a.x - r * 0.14, a.y);
            p.lineTo(a.x + r * 0.14, a.y);
            p.lineTo(cx, cy - r * 0.66);
            p.closePath();
            p.setColor(col(pal::kInk));
            p.fill();
            continue;
        }
        Point a = towardsHour(cx, cy, h, r * (quarter ? 0.68 : 0.8));
        Point b = towardsHour(cx, cy, h, r * 0.93);
        p.newPath();
        p.moveTo(a.x, a.y);
        p.lineTo(b.x, b.y);
        p.setLineWidth((quarter ? 2.2 : 1.2) * lineScale);
        p.setColor(col(quarter ? pal::kInk : pal::kInkSoft));
        p.stroke();
    }
    // The hand: a long slim diamond from a short tail through the centre to its point.
    Point tip = towardsHour(cx, cy, hour, r * 0.72);
    Point tail = towardsHour(cx, cy, hour, -r * 0.2);
    Point side1 = towardsHour(cx, cy, hour + 3, r * 0.11);
    Point side2 = towardsHour(cx, cy, hour - 3, r * 0.11);
    p.newPath();
    p.moveTo(tip.x, tip.y);
    p.lineTo(side1.x, side1.y);
    p.lineTo(tail.x, tail.y);
    p.lineTo(side2.x, side2.y);
    p.closePath();
    p.setColor(col(pal::kInk));
    p.fill();
    p.fillCircle(cx, cy, r * 0.12, col(pal::kBrass));
    p.newPath();
    p.circle(cx, cy, r * 0.12);
    p.setLineWidth(0.8 * lineScale);
    p.setColor(col(pal::kInk));
    p.stroke();
}

void drawClockDial(Painter& p, int hour) {
    if (!p.hitMode()) {
        p.newPath();
        p.circle(2.5, 3.5, kClockR);
        p.setColor(col(pal::kShadow, 0.4));
        p.fill();
    }
    metal(p, Shape::circle(0, 0, kClockR), tone::kBrass, kLine);
    if (p.hitMode()) return;
    paper(p, Shape::circle(0, 0, kClockR - 5.5), 0, kLineFine);
    drawFace(p, 0, 0, kClockR - 5.5, hour, 1);
}

// ---------------------------------------------------------------------------- the rack

constexpr double kRackHalfW = 144, kRackTop = -288, kRackFoot = -6;
constexpr double kDrawerW = 124, kDrawerTop = -40, kDrawerH = 28;
constexpr double kPlateW = 28, kPlateH = 13, kPlateGap = 31;

void drawRack(Painter& p, bool open) {
    double l = -kRackHalfW;
    contactShadow(p, 8, 0, kRackHalfW + 10, 9, 0.4);
    for (double x : {l + 12, -l - 32})
        wood(p, Shape::rect(x, -8, 20, 10), tone::kWalnut, true, 1, kLine);
    Shape body = Shape::roundRect(l, kRackTop, 2 * kRackHalfW, kRackFoot - kRackTop, 4);
    wood(p, body, tone::kWalnut, true, 1, kLineBold);
    // The crest: a pediment with a brass clock-hand emblem, the sign of a clockmaker.
    Shape crest = Shape::polygon({{l - 8, kRackTop + 2},
                                  {-l + 8, kRackTop + 2},
                                  {-l - 30, kRackTop - 16},
                                  {l + 30, kRackTop - 16}});
    wood(p, crest, tone::kWood, false, 1, kLineBold);
    metal(p, Shape::circle(0, kRackTop - 6, 9), tone::kBrass, kLineFine);
    if (!p.hitMode()) {
        p.newPath();
        p.moveTo(0, kRackTop - 6);
        p.lineTo(0, kRackTop - 12);
        p.moveTo(0, kRackTop - 6);
        p.lineTo(4, kRackTop - 4);
        p.setLineWidth(1.4);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
    // The back board behind the clocks, in a paler wood, and a shelf under each row.
    Shape back = Shape::roundRect(l + 10, kRackTop + 12, 2 * kRackHalfW - 20,
                                  kRowY[kRows - 1] + kPlateGap + kPlateH + 4 - kRackTop - 12, 3);
    wood(p, back, tone::kOak, true, 4, kLine);
    for (int r = 0; r < kRows; ++r) {
        double y = kRowY[r] + kPlateGap + kPlateH + 1;
        Shape shelf = Shape::rect(l + 10, y, 2 * kRackHalfW - 20, 5);
        wood(p, shelf, tone::kWalnut, false, 1, kLineFine);
    }
    // Each clock's hook, and its lettered brass plate under it.
    for (int k = 0; k < kClocks; ++k) {
        double x = clockX(k), y = clockY(k);
        rivet(p, x, y - kClockR - 3, 2.6, tone::kBrass);
        Shape plate = Shape::roundRect(x - kPlateW / 2, y + kPlateGap, kPlateW, kPlateH, 3);
        metal(p, plate, tone::kBrass, kLineFine);
        if (!p.hitMode())
            centredText(p, x, y + kPlateGap + kPlateH - 2.5, std::string(1, clockLetter(k)), 11,
                        true, pal::kInk);
    }
    // The drawer: shut in the rack's foot, or pulled out towards the room, its inside showing.
    Shape well = Shape::rect(-kDrawerW / 2, kDrawerTop, kDrawerW, kDrawerH);
    well.trace(p);
    p.setColor(col(pal::kWalnutDark));
    p.fill();
    outline(p, well, kLine);
    double grow = open ? 10 : 0, drop = open ? 28 : 0;
    if (open && !p.hitMode()) {
        Shape inside = Shape::polygon({{-kDrawerW / 2, kDrawerTop},
                                       {kDrawerW / 2, kDrawerTop},
                                       {kDrawerW / 2 + grow, kDrawerTop + drop},
                                       {-kDrawerW / 2 - grow, kDrawerTop + drop}});
        shadedFill(p, inside, tone::kOak);
        outline(p, inside, kLineFine);
    }
    Shape front = Shape::roundRect(-kDrawerW / 2 - grow, kDrawerTop + drop, kDrawerW + 2 * grow,
                                   kDrawerH + (open ? 4 : 0), 3);
    wood(p, front, tone::kWood, false, 1, kLine);
    knob(p, 0, kDrawerTop + drop + kDrawerH / 2 + (open ? 2 : 0), 5);
}

// ---------------------------------------------------------------------------- the work order

constexpr double kCardW = 196, kCardH = 212;
constexpr double kCellW = 45, kCellH = 58, kMiniR = 14;
constexpr double kFirstRowY = -44;

void drawOrderCard(Painter& p) {
    double l = -kCardW / 2, t = -kCardH / 2;
    if (!p.hitMode()) {
        p.newPath();
        p.rect(l + 5, t + 6, kCardW, kCardH);
        p.setColor(col(pal::kShadow, 0.3));
        p.fill();
    }
    Shape card = Shape::rect(l, t, kCardW, kCardH);
    paper(p, card, 0, kLine);
    if (p.hitMode()) return;
    centredText(p, 0, t + 22, "WORK ORDER", 13, true, pal::kPaperInk);
    p.newPath();
    p.moveTo(l + 16, t + 29);
    p.lineTo(-l - 16, t + 29);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kPaperInk, 0.6));
    p.stroke();
    for (int k = 0; k < kClocks; ++k) {
        double x = (k % kColumns - (kColumns - 1) / 2.0) * kCellW;
        double y = kFirstRowY + (k / kColumns) * kCellH;
        // The little face, ringed in brass as the clocks are.
        p.newPath();
        p.circle(x, y, kMiniR + 2);
        p.setColor(col(pal::kBrass));
        p.fill();
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.fillCircle(x, y, kMiniR, col(pal::kWhite));
        drawFace(p, x, y, kMiniR, kOrderedHours[k], 0.7);
        // Its letter on a brass tag at the upper left, as on the rack's plates.
        Shape tag = Shape::roundRect(x - kMiniR - 8, y - kMiniR - 7, 13, 13, 3);
        painted(p, tag, tone::kBrass, kLineFine);
        centredText(p, x - kMiniR - 1.5, y - kMiniR + 3.5, std::string(1, clockLetter(k)), 10, true,
                    pal::kInk);
        // And the hour written out under it.
        centredText(p, x, y + kMiniR + 14, std::to_string(kOrderedHours[k]), 12, true,
                    pal::kPaperInk);
    }
    // A red pin at the top holds it to the wall.
    p.fillCircle(1.5, t + 7, 5, col(pal::kShadow, 0.35));
    p.newPath();
    p.circle(0, t + 5, 5);
    p.setColor(col(pal::kRed));
    p.fill();
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.fillCircle(-1.5, t + 3.5, 1.6, col(pal::kHighlight));
}

// ---------------------------------------------------------------------------- the bench

constexpr double kBenchHalfW = 100, kBenchTopY = -76;

// A brass gear of `teeth` teeth lying on the bench, seen from above and a little tilted.
void gear(Painter& p, double cx, double cy, double r, int teeth) {
    std::vector<Point> pts;
    for (int i = 0; i < teeth * 2; ++i) {
        double a = i * M_PI / teeth;
        double rr = (i % 2 == 0) ? r : r * 0.8;
        pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr * 0.45});
    }
    painted(p, Shape::polygon(pts), tone::kBrass, kLineFine);
    p.newPath();
    p.ellipse(cx, cy, r * 0.3, r * 0.14);
    p.setColor(col(pal::kBrassDark));
    p.fill();
}

void drawBench(Painter& p) {
    double l = -kBenchHalfW;
    contactShadow(p, 6, 0, kBenchHalfW + 6, 7, 0.35);
    for (double x : {l + 8, -l - 22})
        wood(p, Shape::rect(x, kBenchTopY + 12, 14, -kBenchTopY - 12), tone::kWood, true, 1, kLine);
    Shape apron = Shape::rect(l + 8, kBenchTopY + 12, 2 * kBenchHalfW - 16, 22);
    wood(p, apron, tone::kWood, false, 1, kLine);
    Shape top = Shape::roundRect(l, kBenchTopY, 2 * kBenchHalfW, 13, 3);
    wood(p, top, tone::kOak, false, 1, kLineBold);
    if (p.hitMode()) return;
    knob(p, 0, kBenchTopY + 23, 4);
    // What lies on it: two gears, a pair of tweezers and an open pocket watch.
    gear(p, l + 34, kBenchTopY - 3, 14, 10);
    gear(p, l + 58, kBenchTopY - 2, 8, 8);
    p.newPath();
    p.moveTo(8, kBenchTopY - 2);
    p.lineTo(44, kBenchTopY - 6);
    p.moveTo(8, kBenchTopY - 2);
    p.lineTo(44, kBenchTopY - 1);
    p.setLineWidth(2);
    p.setColor(col(pal::kIron));
    p.stroke();
    Shape watchCase = Shape::ellipse(-l - 34, kBenchTopY - 6, 17, 8);
    metal(p, watchCase, tone::kSilver, kLineFine);
    p.newPath();
    p.ellipse(-l - 34, kBenchTopY - 6, 12, 5);
    p.setColor(col(pal::kWhite));
    p.fill();
    p.setLineWidth(0.8);
    p.setColor(col(pal::kInk));
    p.stroke();
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kRose, WallKind::Stripes, LightKind::Sconce, 238};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    addStill(lib, kOrderCard, drawOrderCard);
    addStill(lib, kBench, drawBench);
    {
        ArtClass a = artClass(kRack, 2, [](Painter& p, int f) { drawRack(p, f == kDrawerOpen); });
        a.stopAt(1);
        lib.add(std::move(a));
    }
    {
        ArtClass a = artClass(kClockDial, kHours, [](Painter& p, int f) { drawClockDial(p, f); });
        a.stopAt(1);
        lib.add(std::move(a));
    }
}

}  // namespace kh::stages::twelve_dials
