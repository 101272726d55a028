// Stage 39's own art: `workshopCH38`, a stone workshop with the gear train's shadows and the
// shelf; `gearFixedCH38`, the iron gears of the train; `gearAxleCH38_1` to `_3`, the empty axles
// (a peg of the kind's hub shape in a chalk ring of its gear's size) and their fitted gears;
// `gearStackCH38_1` to `_3`, the stacks in the bar; `gearBoxCH38`, the box on the shelf; and
// `gearDoorCH38`, the plank door held by a bar that a cord from the last gear hauls up.
#include <algorithm>
#include <cmath>
#include <string>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/39_gear_train/gear_train.h"

namespace kh::stages::gear_train {

using namespace kh::art;

namespace {

// The metal of each kind: the fixed gears iron, the loose ones copper, steel and brass.
const Tone kKindTone[4] = {tone::kIron, tone::of(pal::kCopper), tone::kSilver, tone::kBrass};

double rad(double deg) {
    return deg * M_PI / 180;
}

// A regular polygon of `sides` about the origin, standing on a flat side (a triangle on its
// base, a square upright, a hexagon on a corner).
std::vector<Point> polygonPoints(int sides, double r) {
    std::vector<Point> pts;
    double start = sides == 4 ? -45 : -90;
    for (int i = 0; i < sides; ++i) {
        double a = rad(start + i * 360.0 / sides);
        pts.push_back({std::cos(a) * r, std::sin(a) * r});
    }
    return pts;
}

// A gear of `teeth` teeth on a pitch circle of radius r, a tooth centred on the +x axis.
Shape gearShape(int teeth, double r) {
    double m = r / teeth;
    double tip = r + m, root = r - 1.25 * m;
    std::vector<Point> pts;
    double pitch = 2 * M_PI / teeth;
    for (int k = 0; k < teeth; ++k) {
        double c = k * pitch;
        const double at[4] = {-0.3, -0.14, 0.14, 0.3};
        const double rr[4] = {root, tip, tip, root};
        for (int i = 0; i < 4; ++i) {
            double a = c + at[i] * pitch;
            pts.push_back({std::cos(a) * rr[i], std::sin(a) * rr[i]});
        }
    }
    return Shape::polygon(pts);
}

// A gear of a kind, of pitch radius r: toothed rim, lightening holes, and its hub. Loose gears
// show their hub's shape, the fixed ones a round boss with a rivet.
void drawGear(Painter& p, int kind, double r, double weight = kLine) {
    int teeth = kTeeth[kind];
    const Tone& t = kKindTone[kind];
    metal(p, gearShape(teeth, r), t, weight);
    if (!p.hitMode()) {
        // The rim, and holes between the spokes.
        p.newPath();
        p.circle(0, 0, r * 0.7);
        p.setLineWidth(weight * 0.55);
        p.setColor(col(t.dark));
        p.stroke();
        int holes = kind == 1 ? 0 : kind == 3 ? 6 : 4;
        for (int i = 0; i < holes; ++i) {
            double a = rad(i * 360.0 / holes + 180.0 / holes);
            double hx = std::cos(a) * r * 0.44, hy = std::sin(a) * r * 0.44;
            Shape hole = Shape::circle(hx, hy, r * 0.16);
            hole.trace(p);
            p.setColor(col(pal::kInk, 0.75));
            p.fill();
            outline(p, hole, weight * 0.5);
        }
    }
    double hub = std::max(6.0, r * 0.3);
    metal(p, Shape::circle(0, 0, hub), t, weight * 0.8);
    if (kind == 0) {
        rivet(p, 0, 0, hub * 0.45, tone::kIron);
        return;
    }
    // The hub's hole, of the kind's shape, with the iron peg showing through it.
    Shape hole = Shape::polygon(polygonPoints(kHubSides[kind], hub * 0.78));
    hole.trace(p);
    p.setColor(col(pal::kInk));
    p.fill();
    Shape peg = Shape::polygon(polygonPoints(kHubSides[kind], hub * 0.52));
    painted(p, peg, tone::kIron, weight * 0.4);
}

// The hit shape of an axle: the whole ring its gear covers.
void axleHit(Painter& p, int kind) {
    double r = radiusOf(kind) + kAddendum;
    p.newPath();
    p.circle(0, 0, std::max(r, layout::kMinTap / 2 + 2));
    p.setColor(col(pal::kInk));
    p.fill();
}

// An empty axle: a chalk ring as large as its gear, an iron plate and a peg of the hub's shape
// in the gear's metal.
void drawEmptyAxle(Painter& p, int kind) {
    double r = radiusOf(kind);
    if (!p.hitMode()) {
        // A soft dark well, so the ring stands out against the stones.
        p.newPath();
        p.circle(0, 0, r + kAddendum);
        p.setColor(col(pal::kShadow, 0.28));
        p.fill();
        p.newPath();
        p.circle(0, 0, r);
        p.setDash({5, 4});
        p.setLineWidth(2.2);
        p.setColor(col(pal::kWhite, 0.85));
        p.stroke();
        p.setDash({});
    }
    metal(p, Shape::circle(0, 0, 13), tone::kIron, kLine);
    Shape peg = Shape::polygon(polygonPoints(kHubSides[kind], 9));
    metal(p, peg, kKindTone[kind], kLineFine);
}

ArtClass axle(int kind) {
    ArtClass a;
    a.name = axleClass(kind);
    a.frames = 2;  // 1 empty, 2 its gear fitted
    a.draw = [kind](Painter& p, int f) {
        if (f == kFitted)
            drawGear(p, kind, radiusOf(kind));
        else
            drawEmptyAxle(p, kind);
    };
    a.hit = [kind](Painter& p, int) { axleHit(p, kind); };
    a.stopAt(1);
    return a;
}

// --- The stacks in the bar ---

void countBadge(Painter& p, double x, double y, int n) {
    Shape badge = Shape::circle(x, y, 8);
    painted(p, badge, tone::of(pal::kInk), kLineFine);
    centredText(p, x, y + 4.5, std::to_string(n), 12, true, pal::kWhite);
}

void drawStack(Painter& p, int kind, int frame) {
    int held = kStackSize[kind - 1] - frame + 1;
    if (held <= 0) return;
    double r = kind == 1 ? 11 : kind == 2 ? 13 : 15;
    for (int i = held - 1; i >= 0; --i) {
        p.save();
        p.translate(-3 + i * 4, -2 - i * 4);
        drawGear(p, kind, r, kLineFine + 0.4);
        p.restore();
    }
    countBadge(p, 13, 12, held);
}

ArtClass stackIcon(int kind) {
    ArtClass a = artClass(stackIconClass(kind), kStackSize[kind - 1],
                          [kind](Painter& p, int f) { drawStack(p, kind, f); });
    a.hit = slotHit();  // the whole slot, as every icon
    a.stopAt(1);
    return a;
}

// --- The box ---

constexpr double kBoxW = 112, kBoxH = 56;

void drawBox(Painter& p, bool open) {
    double l = -kBoxW / 2, top = -kBoxH;
    if (open) {
        // The lid thrown back against the wall, its inside showing.
        Shape lid =
            Shape::polygon({{l + 4, top - 2}, {-l - 4, top - 2}, {-l, top - 34}, {l, top - 34}});
        wood(p, lid, tone::kWalnut, false, 1, kLine);
    }
    Shape body = Shape::roundRect(l, top, kBoxW, kBoxH, 4);
    wood(p, body, tone::kWood, false, 2, kLineBold);
    if (open) {
        // The empty inside.
        Shape inside = Shape::roundRect(l + 6, top - 1, kBoxW - 12, 12, 3);
        inside.trace(p);
        p.setColor(col(pal::kWalnutDark));
        p.fill();
        outline(p, inside, kLineFine);
    } else {
        Shape lid = Shape::roundRect(l - 4, top - 12, kBoxW + 8, 14, 4);
        wood(p, lid, tone::kWalnut, false, 1, kLine);
        // The hasp.
        metal(p, Shape::roundRect(-6, top - 6, 12, 16, 3), tone::kBrass, kLine);
    }
    // Iron corners.
    for (double x : {l, -l - 10}) metal(p, Shape::rect(x, -12, 10, 12), tone::kIron, kLineFine);
    // The brass plate on the front shows the three hub shapes of the gears inside.
    Shape plate = Shape::roundRect(-34, top + 18, 68, 24, 4);
    metal(p, plate, tone::kBrass, kLine);
    for (int k = 1; k <= 3; ++k) {
        p.save();
        p.translate(-20 + (k - 1) * 20, top + 30);
        Shape mark = Shape::polygon(polygonPoints(kHubSides[k], 6.5));
        mark.trace(p);
        p.setColor(col(pal::kInk));
        p.fill();
        p.restore();
    }
    if (!open && !p.hitMode()) twinkle(p, -l - 14, top - 8, 8, 0.85);
}

ArtClass box() {
    ArtClass a;
    a.name = kBox;
    a.frames = 2;  // 1 shut, 2 open
    a.draw = [](Painter& p, int f) { drawBox(p, f == kBoxOpen); };
    a.hit = [](Painter& p, int) {
        p.newPath();
        p.rect(-kBoxW / 2 - 4, -kBoxH - 14, kBoxW + 8, kBoxH + 14);
        p.setColor(col(pal::kInk));
        p.fill();
    };
    a.stopAt(1);
    return a;
}

// --- The door, its bar and the cord ---

const DoorLook kDoorLook{DoorStyle::Plank, tone::kOak, tone::kIron};
// Pulleys above the door (door coordinates), and the bar's height when it bars the door and
// when it is hauled up.
constexpr Point kPulleyA{-75, -286}, kPulleyB{0, -286};
constexpr double kPulleyR = 7;
constexpr double kBarShutY = -176, kBarUpY = -266, kBarW = 196, kBarH = 16;

void drawCord(Painter& p, Point from, Point to) {
    p.newPath();
    p.moveTo(from.x, from.y);
    p.lineTo(to.x, to.y);
    p.setLineCap(LineCap::Round);
    p.setLineWidth(3.2);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.setLineWidth(1.6);
    p.setColor(col(pal::kPaperShade));
    p.stroke();
}

void drawDoorPiece(Painter& p, int f, double shake) {
    bool open = f == kDoorOpen;
    double barY = open ? kBarUpY : kBarShutY;
    // The cord from the last gear's drum, over the two pulleys and down to the bar.
    GearSpot last = trainSpots()[kTrainLength - 1];
    Point drum{last.x - kDoorX, last.y - layout::kFloorY};
    if (!p.hitMode()) {
        drawCord(p, drum, {kPulleyA.x, kPulleyA.y - kPulleyR});
        drawCord(p, {kPulleyA.x, kPulleyA.y - kPulleyR}, {kPulleyB.x, kPulleyB.y - kPulleyR});
    }
    drawDoor(p, kDoorLook, open, shake);
    if (!p.hitMode())
        drawCord(p, {kPulleyB.x + kPulleyR, kPulleyB.y}, {kPulleyB.x + kPulleyR, barY});
    for (Point c : {kPulleyA, kPulleyB}) {
        metal(p, Shape::roundRect(c.x - 4, c.y - 16, 8, 12, 2), tone::kIron, kLineFine);
        metal(p, Shape::circle(c.x, c.y, kPulleyR + 2), tone::kBrass, kLine);
        rivet(p, c.x, c.y, 2.2, tone::kIron);
    }
    // The iron brackets on the frame that hold the bar, and the bar itself.
    double bx = kBarW / 2 - 10;
    if (!open)
        for (double x : {-bx - 4, bx - 12})
            metal(p, Shape::roundRect(x, barY - 4, 16, kBarH + 10, 3), tone::kIron, kLine);
    Shape bar = Shape::roundRect(-kBarW / 2, barY, kBarW, kBarH, 4);
    wood(p, bar, tone::kWalnut, false, 1, kLine);
    metal(p, Shape::roundRect(kPulleyB.x + kPulleyR - 5, barY - 5, 10, 8, 2), tone::kIron,
          kLineFine);
}

ArtClass door() {
    ArtClass a;
    a.name = kDoor;
    a.frames = 3;  // 1 barred, 2 barred with the box open, 3 open
    a.draw = [](Painter& p, int f) { drawDoorPiece(p, f, 0); };
    a.hit = [](Painter& p, int) { drawDoorHit(p); };
    a.effects.push_back(
        rattleEffect([](Painter& p, int f, double shake) { drawDoorPiece(p, f, shake); }, 6));
    a.stopAt(1);
    return a;
}

// --- The room ---

constexpr double kLampX = 436;  // the lamp hangs between the box and the last gears

void drawWorkshop(Painter& p) {
    drawRoomShell(p, RoomStyle{mood::kStone, WallKind::Stone, LightKind::Lamp, kLampX});
    if (p.hitMode()) return;
    // The gears hang on the wall: each casts a soft shadow down and to the right.
    auto spots = trainSpots();
    for (int i = 0; i < kTrainLength; ++i) {
        double r = radiusOf(kTrain[i].kind) + kAddendum;
        p.newPath();
        p.circle(spots[i].x + 3, spots[i].y + 5, r);
        p.setColor(col(pal::kShadow, 0.3));
        p.fill();
    }
    // The shelf under the box, on two brackets.
    for (double x : {kBoxX - 54, kBoxX + 46})
        wood(p, Shape::polygon({{x, kBoxY + 8}, {x + 8, kBoxY + 8}, {x + 8, kBoxY + 30}}),
             tone::kWalnut, true, 1, kLineFine);
    contactShadow(p, kBoxX + 4, kBoxY + 2, 64, 6, 0.35);
    wood(p, Shape::roundRect(kBoxX - 76, kBoxY, 152, 10, 2), tone::kOak, false, 1, kLine);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    addStill(lib, kRoomShell, drawWorkshop);
    ArtClass fixed = artClass(kFixedGear, 1, [](Painter& p, int) { drawGear(p, 0, radiusOf(0)); });
    lib.add(std::move(fixed));
    for (int k = 1; k <= 3; ++k) {
        lib.add(axle(k));
        lib.add(stackIcon(k));
    }
    lib.add(box());
    lib.add(door());
}

}  // namespace kh::stages::gear_train
