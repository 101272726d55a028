// Stage 23's own art: `roomShellCH17`, a teal room with a wainscot under a wall sconce;
// `aquariumCH17`, the fish tank on its oak stand (1 lamp off and the chest shut, 2 lamp lit and
// the chest open), with a plate under each dial socket showing the kind of fish to count;
// `bubblesCH17`, the bubbles rising from the air stone; `dialNumbersCH17`, a scalloped brass
// knob whose ten faces show the numbers one to ten, each with as many dots round its rim.
#include <cmath>
#include <string>
#include <vector>

#include "assets/art/easing.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/23_tinted_dials/tinted_dials.h"

namespace kh::stages::tinted_dials {

using namespace kh::art;

namespace {

// ---------------------------------------------------------------------------- the fish

// One fish of a kind at (x, y), `s` times its size in the tank, facing left or right. Every kind
// has its own colour and its own outline, so the kinds tell apart without their colours too.
void drawFish(Painter& p, Fish kind, double x, double y, double s, bool left) {
    p.save();
    p.translate(x, y);
    p.scale(left ? -s : s, s);
    auto eye = [&](double ex, double ey) {
        p.fillCircle(ex, ey, 2.6, col(pal::kWhite));
        p.fillCircle(ex + 0.6, ey, 1.4, col(pal::kInk));
    };
    switch (kind) {
        case kRoundFish: {
            // A plump red fish: a round body, a fan tail and a fin on its back.
            Shape tail = Shape::polygon({{-9, 0}, {-19, -8}, {-17, 0}, {-19, 8}});
            painted(p, tail, tone::of(pal::kRed), kLineFine);
            Shape fin = Shape::polygon({{-4, -8}, {2, -14}, {5, -8}});
            painted(p, fin, tone::of(pal::kRed), kLineFine);
            painted(p, Shape::ellipse(0, 0, 11, 9.5), tone::of(pal::kRed), kLineFine);
            eye(5, -2.5);
            break;
        }
        case kAngelfish: {
            // A tall yellow angelfish: a diamond body with two dark bands and long fins.
            Shape top = Shape::polygon({{-2, -10}, {-12, -20}, {-6, -8}});
            Shape bottom = Shape::polygon({{-2, 10}, {-12, 20}, {-6, 8}});
            painted(p, top, tone::of(pal::kYellow), kLineFine);
            painted(p, bottom, tone::of(pal::kYellow), kLineFine);
            Shape tail = Shape::polygon({{-8, 0}, {-15, -6}, {-15, 6}});
            painted(p, tail, tone::of(pal::kYellow), kLineFine);
            Shape body = Shape::polygon({{11, 0}, {0, -13}, {-9, 0}, {0, 13}});
            painted(p, body, tone::of(pal::kYellow), kLineFine);
            if (!p.hitMode()) {
                p.setLineWidth(2.4);
                p.setColor(col(pal::kInkSoft));
                p.newPath();
                p.moveTo(1, -11);
                p.lineTo(1, 11);
                p.moveTo(-4.5, -5.5);
                p.lineTo(-4.5, 5.5);
                p.stroke();
            }
            eye(6, -1.5);
            break;
        }
        case kStarfish: {
            // An orange starfish with five arms, dotted.
            Shape star{Rect{-12, -12, 24, 24}, [](Painter& q) { starPath(q, 0, 0, 12, 5, 5); }};
            painted(p, star, tone::of(pal::kOrange), kLineFine);
            if (!p.hitMode()) {
                p.fillCircle(0, 0, 1.6, col(pal::kWhite));
                for (int i = 0; i < 5; ++i) {
                    double a = -M_PI / 2 + i * kTau / 5;
                    p.fillCircle(std::cos(a) * 6.5, std::sin(a) * 6.5, 1.2, col(pal::kWhite));
                }
            }
            break;
        }
        case kLongFish: {
            // A long slim blue fish with a forked tail and a pale stripe along its side.
            Shape tail = Shape::polygon({{-14, 0}, {-22, -7}, {-19, 0}, {-22, 7}});
            painted(p, tail, tone::of(pal::kBlue), kLineFine);
            painted(p, Shape::ellipse(0, 0, 16, 5), tone::of(pal::kBlue), kLineFine);
            if (!p.hitMode()) {
                p.setLineWidth(1.4);
                p.setColor(col(pal::kWhite, 0.85));
                p.newPath();
                p.moveTo(-12, 0.5);
                p.lineTo(9, 0.5);
                p.stroke();
            }
            eye(10, -1.2);
            break;
        }
    }
    p.restore();
}

// Where the fish swim, from the stand's registration point: kFishCount[k] of kind k, spread so
// that each one stands apart to count.
struct FishSpot {
    Fish kind;
    double x, y;
    bool left;
};
const std::vector<FishSpot>& fishSpots() {
    static const std::vector<FishSpot> spots = {
        {kRoundFish, -118, -236, false}, {kRoundFish, -34, -204, true},
        {kRoundFish, 50, -240, false},   {kRoundFish, 128, -204, true},
        {kRoundFish, -88, -164, false},  {kAngelfish, -124, -198, false},
        {kAngelfish, 16, -170, true},    {kAngelfish, 94, -230, true},
        {kAngelfish, 144, -238, false},  {kStarfish, -50, -139, false},
        {kStarfish, 22, -139, false},    {kLongFish, -64, -246, true},
        {kLongFish, 36, -206, false},    {kLongFish, -36, -172, true},
    };
    return spots;
}

// ---------------------------------------------------------------------------- the tank

constexpr double kTankL = -170, kTankR = 170, kTankTop = -272;
constexpr double kStandTop = -kStandH;
constexpr double kWaterTop = -258, kSandTop = -146;
constexpr double kChestX = kKeyX, kChestW = 46, kChestH = 26;

// The little treasure chest on the sand: its lid shut, or thrown back on gold.
void drawChest(Painter& p, bool open) {
    double x = kChestX - kChestW / 2, base = kStandTop - 8;
    Shape body = Shape::roundRect(x, base - kChestH, kChestW, kChestH, 3);
    if (open && !p.hitMode()) {
        // The lid thrown back, the gold inside catching the lamp.
        Shape lid = Shape::roundRect(x + 2, base - kChestH - 20, kChestW - 4, 20, 6);
        wood(p, lid, tone::kWalnut, false, 1, kLine);
        lightPool(p, kChestX, base - kChestH, 36, pal::kGlow, 0.7);
    }
    wood(p, body, tone::kWalnut, false, 1, kLine);
    if (p.hitMode()) return;
    if (open) {
        Shape gold = Shape::ellipse(kChestX, base - kChestH + 2, kChestW / 2 - 3, 6);
        painted(p, gold, tone::kBrass, kLineFine);
        twinkle(p, kChestX - 8, base - kChestH - 2, 7, 0.9);
    } else {
        Shape lid = Shape::roundRect(x - 2, base - kChestH - 10, kChestW + 4, 14, 6);
        wood(p, lid, tone::kWalnut, false, 1, kLine);
        metal(p, Shape::rect(kChestX - 4, base - kChestH - 3, 8, 9), tone::kBrass, kLineFine);
    }
    for (double bx : {x + 8, x + kChestW - 12})
        metal(p, Shape::rect(bx, base - kChestH, 4, kChestH), tone::kBrass, kLineFine);
}

void drawWeed(Painter& p, double x, double h, double sway) {
    p.newPath();
    p.moveTo(x, kStandTop - 10);
    p.curveTo(x + sway, kStandTop - 10 - h * 0.4, x - sway, kStandTop - 10 - h * 0.7,
              x + sway * 0.5, kStandTop - 10 - h);
    p.setLineCap(LineCap::Round);
    p.setLineWidth(6);
    p.setColor(col(pal::kInk));
    p.strokePreserve();
    p.setLineWidth(3.6);
    p.setColor(col(pal::kGreen));
    p.stroke();
}

void drawTank(Painter& p, bool lit) {
    Rect water{kTankL + 6, kWaterTop, kTankR - kTankL - 12, kStandTop - 8 - kWaterTop};
    Shape inside = Shape::rect(water.x, water.y, water.w, water.h);
    if (p.hitMode()) {
        outline(p, Shape::rect(kTankL, kTankTop, kTankR - kTankL, kStandTop - kTankTop));
        return;
    }
    if (lit) lightPool(p, 0, kTankTop - 10, 260, pal::kLamp, 0.7);
    // The water, lit from the hood: brighter with the lamp on.
    uint32_t top = lit ? mix(pal::kGlass, pal::kLampCore, 0.6) : pal::kGlass;
    uint32_t deep = lit ? mix(pal::kGlass, pal::kTeal, 0.6) : mix(pal::kTeal, pal::kBlue, 0.6);
    inside.trace(p);
    setLinearSource(p, water, 0, water.y, 0, water.bottom(), {{0, col(top)}, {1, col(deep)}});
    p.fill();
    // Air above the water line.
    p.fillRect(kTankL + 6, kTankTop + 6, kTankR - kTankL - 12, kWaterTop - kTankTop - 6,
               col(pal::kGlass, 0.35));
    p.save();
    inside.trace(p);
    p.clip();
    if (lit) {
        // Shafts of the lamp's light slanting down through the water.
        for (double sx : {-120.0, -30.0, 70.0}) {
            p.newPath();
            p.polygon({{sx, kWaterTop}, {sx + 34, kWaterTop}, {sx + 10, 0}, {sx - 40, 0}});
            p.setColor(col(pal::kLampCore, 0.3));
            p.fill();
        }
    }
    // The sand and its pebbles, the weed and the air stone.
    p.newPath();
    p.moveTo(kTankL, kStandTop);
    p.lineTo(kTankL, kSandTop + 6);
    p.curveTo(-80, kSandTop - 6, 20, kSandTop + 10, kTankR, kSandTop);
    p.lineTo(kTankR, kStandTop);
    p.closePath();
    p.setColor(col(pal::kOakLight));
    p.fill();
    for (int i = 0; i < 9; ++i) {
        double px = -150 + i * 33 + (i % 3) * 5, py = kStandTop - 14 + (i % 2) * 4;
        p.fillCircle(px, py, 3.2 + (i % 3), col(mix(pal::kStone, pal::kOak, (i % 4) / 4.0)));
    }
    drawWeed(p, -156, 80, 5);
    drawWeed(p, 66, 60, 6);
    drawWeed(p, 78, 80, -8);
    drawWeed(p, 160, 64, -5);
    p.fillCircle(-134, kStandTop - 14, 6, col(pal::kIronLight));
    for (const FishSpot& f : fishSpots()) drawFish(p, f.kind, f.x, f.y, 1.15, f.left);
    drawChest(p, lit);
    // The water line and two reflections on the front pane.
    p.newPath();
    p.moveTo(kTankL, kWaterTop);
    p.lineTo(kTankR, kWaterTop);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kWhite, 0.8));
    p.stroke();
    for (double rx : {-150.0, -128.0}) {
        p.newPath();
        p.polygon({{rx, kTankTop}, {rx + 10, kTankTop}, {rx - 30, 0}, {rx - 40, 0}});
        p.setColor(col(pal::kWhite, 0.12));
        p.fill();
    }
    p.restore();
    outline(p, inside, kLineFine);
    // The iron corner posts and the hood with its lamp.
    for (double x : {kTankL, kTankR - 8})
        metal(p, Shape::rect(x, kTankTop, 8, kStandTop - kTankTop), tone::kIron, kLine);
    metal(p, Shape::rect(kTankL, kStandTop - 8, kTankR - kTankL, 8), tone::kIron, kLine);
    Shape hood = Shape::roundRect(kTankL - 8, kTankTop - 16, kTankR - kTankL + 16, 20, 4);
    painted(p, hood, tone::of(pal::kTeal), kLine);
    Shape lamp = Shape::roundRect(-70, kTankTop + 1, 140, 6, 3);
    lamp.trace(p);
    p.setColor(col(lit ? pal::kLampCore : pal::kIronDark));
    p.fill();
    outline(p, lamp, kLineFine);
    if (lit) lightPool(p, 0, kTankTop + 4, 80, pal::kLampCore, 0.6);
}

// ---------------------------------------------------------------------------- the stand

double dialX(int i) {
    return (i - 1.5) * kDialStep;
}

void drawStand(Painter& p, bool lit) {
    double l = -kStandW / 2;
    contactShadow(p, 8, 0, kStandW / 2 + 12, 9, 0.4);
    for (double x : {l + 10, -l - 30})
        wood(p, Shape::rect(x, -8, 20, 10), tone::kOak, true, 1, kLine);
    Shape body = Shape::roundRect(l, kStandTop, kStandW, kStandH - 6, 4);
    wood(p, body, tone::kOak, false, 3, kLineBold);
    Shape top = Shape::roundRect(l - 6, kStandTop - 2, kStandW + 12, 14, 4);
    wood(p, top, tone::kWalnut, false, 1, kLineBold);
    // The walnut panel with a socket for each dial and a plate of its fish under it.
    Shape panel = Shape::roundRect(l + 14, kStandTop + 18, kStandW - 28, kStandH - 30, 8);
    painted(p, panel, tone::of(pal::kWalnut), kLine);
    for (int i = 0; i < 4; ++i) {
        double x = dialX(i);
        // Lit, each socket glows round its gold knob.
        if (lit && !p.hitMode()) lightPool(p, x, kDialY, kDialR + 26, pal::kGlow, 1.0);
        Shape socket = Shape::circle(x, kDialY, kDialR + 4);
        socket.trace(p);
        p.setColor(col(pal::kWalnutDark));
        p.fill();
        outline(p, socket, kLineFine);
        Shape plate = Shape::roundRect(x - 27, kPlateY - 15, 54, 30, 4);
        metal(p, plate, tone::kBrass, kLineFine);
        Shape card = Shape::roundRect(x - 22, kPlateY - 11, 44, 22, 3);
        paper(p, card, 0, kLineFine);
        if (!p.hitMode()) {
            const double scales[4] = {0.8, 0.55, 0.8, 0.85};
            double s = scales[i];
            drawFish(p, static_cast<Fish>(i), x, kPlateY, s, false);
        }
    }
    // The little lamp on the top rail: dark, or lit green with a tick once the dials are right.
    Shape light = Shape::circle(0, kStandTop + 8, 7);
    if (lit && !p.hitMode()) lightPool(p, 0, kStandTop + 8, 22, pal::kMatched, 0.8);
    painted(p, light, lit ? tone::of(pal::kMatched) : tone::kIron, kLineFine);
    if (lit && !p.hitMode()) {
        p.newPath();
        p.moveTo(-3.5, kStandTop + 8);
        p.lineTo(-1, kStandTop + 11);
        p.lineTo(4, kStandTop + 4.5);
        p.setLineWidth(1.8);
        p.setColor(col(pal::kWhite));
        p.stroke();
    }
}

void drawAquarium(Painter& p, int frame) {
    bool lit = frame == kTankLit;
    drawStand(p, lit);
    drawTank(p, lit);
}

// ---------------------------------------------------------------------------- the bubbles

// Four bubbles rising from the air stone in turn, each wobbling a little and growing as it goes.
void drawBubbles(Painter& p, int frame) {
    if (p.hitMode()) return;
    double rise = kStandTop - 20 - kWaterTop;
    for (int b = 0; b < 4; ++b) {
        double t = std::fmod((frame - 1) / double(kBubbleFrames) + b * 0.25, 1.0);
        double y = -t * rise, x = std::sin(t * kTau * 1.5 + b) * 4;
        double r = 2.2 + t * 2.2;
        p.newPath();
        p.circle(x, y, r);
        p.setColor(col(pal::kWhite, 0.35));
        p.fillPreserve();
        p.setLineWidth(1);
        p.setColor(col(pal::kWhite, 0.9));
        p.stroke();
    }
}

// ---------------------------------------------------------------------------- the dial

// The knob's scalloped rim: twelve round lobes, so even painted flat it reads as a knob.
Shape knobShape(double r) {
    std::vector<Point> pts;
    constexpr int kSteps = 120;
    for (int i = 0; i < kSteps; ++i) {
        double a = i * kTau / kSteps;
        double rr = r - 1.8 * (1 - std::cos(12 * a)) / 2;
        pts.push_back({std::cos(a) * rr, std::sin(a) * rr});
    }
    return Shape::polygon(pts);
}

void drawNumberDial(Painter& p, int face) {
    metal(p, knobShape(kDialR), tone::kBrass, kLine);
    Shape inner = Shape::circle(0, 0, kDialR - 9);
    paper(p, inner, 0, kLineFine);
    if (p.hitMode()) return;
    // As many dots round the rim as the number: the count reads without the digits too.
    for (int i = 0; i < face; ++i) {
        double a = -M_PI / 2 + i * kTau / kDialFaces;
        p.fillCircle(std::cos(a) * (kDialR - 4.6), std::sin(a) * (kDialR - 4.6), 2.1,
                     col(pal::kInk));
    }
    std::string n = std::to_string(face);
    centredText(p, 0, 6.5, n, face == 10 ? 15 : 19, true, pal::kInk);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kTeal, WallKind::Wainscot, LightKind::Sconce, 506};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    {
        ArtClass a = artClass(kAquarium, 2, drawAquarium);
        a.stopAt(1);
        lib.add(std::move(a));
    }
    addLoop(lib, kBubbles, kBubbleFrames, drawBubbles);
    {
        ArtClass a = artClass(kNumberDial, kDialFaces, drawNumberDial);
        a.stopAt(1);
        lib.add(std::move(a));
    }
}

}  // namespace kh::stages::tinted_dials
