// Stage 32's own art: `roomShellCH40`, an amber counting house under a hanging lamp;
// `abacusCH40`, the merchant's abacus on the wall, four rods of beads each behind a brass tag of
// its bead's shape; `strongboxCH40`, the iron-bound strongbox (1 shut, 2 its lid thrown back on
// a heap of gold) with a plate of a bead shape over each dial socket; `countDialCH40`, the iron
// combination dial whose ten faces show the numbers one to ten, each with as many pips.
#include <cmath>
#include <string>
#include <vector>

#include "assets/art/easing.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/32_gold_dials/gold_dials.h"

namespace kh::stages::gold_dials {

using namespace kh::art;

namespace {

// ---------------------------------------------------------------------------- the beads

uint32_t beadColour(Bead kind) {
    switch (kind) {
        case kRoundBead:
            return pal::kRed;
        case kSquareBead:
            return pal::kBlue;
        case kTriangleBead:
            return pal::kGreen;
        case kDiamondBead:
            return pal::kPurple;
    }
    return pal::kRed;
}

// One bead of a kind centred on (x, y), `r` its half size. Each kind has its own outline, so the
// kinds tell apart without their colours too.
void drawBead(Painter& p, Bead kind, double x, double y, double r) {
    Shape s = Shape::circle(x, y, r);
    switch (kind) {
        case kRoundBead:
            break;
        case kSquareBead:
            s = Shape::roundRect(x - r * 0.9, y - r * 0.9, r * 1.8, r * 1.8, 2);
            break;
        case kTriangleBead:
            s = Shape::polygon(
                {{x, y - r * 1.05}, {x + r * 1.1, y + r * 0.85}, {x - r * 1.1, y + r * 0.85}});
            break;
        case kDiamondBead:
            s = Shape::polygon({{x, y - r * 1.15}, {x + r, y}, {x, y + r * 1.15}, {x - r, y}});
            break;
    }
    painted(p, s, tone::of(beadColour(kind)), kLineFine);
    if (!p.hitMode()) p.fillCircle(x - r * 0.3, y - r * 0.3, r * 0.22, col(pal::kWhite, 0.7));
}

// ---------------------------------------------------------------------------- the abacus

constexpr double kAbW = 236, kAbH = 204, kRodGap = 44, kBeadStep = 26, kBeadR = 10;

void drawAbacus(Painter& p) {
    double l = -kAbW / 2, t = -kAbH / 2;
    if (!p.hitMode()) {
        // The cord from its nail and the shadow it casts on the wall.
        p.fillRect(l + 10, t + 10, kAbW, kAbH, col(pal::kShadow, 0.22));
        p.newPath();
        p.moveTo(l + 40, t + 2);
        p.lineTo(0, t - 34);
        p.lineTo(-l - 40, t + 2);
        p.setLineWidth(2);
        p.setColor(col(pal::kInkSoft));
        p.stroke();
        rivet(p, 0, t - 34, 4, tone::kBrass);
    }
    Shape frame = Shape::roundRect(l, t, kAbW, kAbH, 6);
    wood(p, frame, tone::kWalnut, false, 1, kLineBold);
    Shape inside = Shape::rect(l + 14, t + 14, kAbW - 28, kAbH - 28);
    painted(p, inside, tone::of(pal::kOakLight), kLineFine);
    if (p.hitMode()) return;
    double rodL = l + 62, rodR = -l - 14;
    // The bar between the tags and the rods.
    metal(p, Shape::rect(rodL - 8, t + 14, 8, kAbH - 28), tone::kWalnut, kLineFine);
    for (int r = 0; r < 4; ++r) {
        double y = (r - 1.5) * kRodGap;
        Bead kind = kRodOrder[r];
        // The rod.
        p.fillRect(rodL, y - 1.6, rodR - rodL, 3.2, col(pal::kIronDark));
        // The brass tag at the rod's end with its bead's shape.
        metal(p, Shape::roundRect(l + 18, y - 17, 34, 34, 4), tone::kBrass, kLineFine);
        drawBead(p, kind, l + 35, y, 9);
        // Its beads, spread along the rod so that each one stands apart to count.
        for (int b = 0; b < kBeadCount[kind]; ++b)
            drawBead(p, kind, rodL + 18 + b * kBeadStep, y, kBeadR);
    }
}

// ---------------------------------------------------------------------------- the strongbox

double dialX(int i) {
    return (i - 1.5) * kDialStep;
}

// Which bead each dial counts, left to right: the plate over it shows that bead.
constexpr Bead kDialBead[4] = {kRoundBead, kSquareBead, kTriangleBead, kDiamondBead};

void drawGold(Painter& p, double top) {
    // A heap of coins over the rim, catching the lamp.
    lightPool(p, 0, top - 10, 120, pal::kGlow, 0.6);
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 7 - row * 2; ++i) {
            double x = (i - (6 - row * 2) / 2.0) * 30, y = top - 6 - row * 10;
            painted(p, Shape::ellipse(x, y, 15, 7), tone::kBrass, kLineFine);
        }
    twinkle(p, -60, top - 24, 8, 0.9);
    twinkle(p, 70, top - 18, 6, 0.8);
}

void drawStrongbox(Painter& p, int frame) {
    bool open = frame == kBoxOpen;
    double l = -kBoxW / 2, top = -kBoxH;
    contactShadow(p, 8, 0, kBoxW / 2 + 14, 9, 0.4);
    if (open && !p.hitMode()) {
        // The lid thrown back against the wall, its dark inside towards us.
        Shape lid =
            Shape::polygon({{l + 6, top}, {l - 4, top - 64}, {-l + 4, top - 64}, {-l - 6, top}});
        painted(p, lid, tone::kWalnut, kLineBold);
        Shape lining = Shape::polygon(
            {{l + 20, top - 4}, {l + 12, top - 54}, {-l - 12, top - 54}, {-l - 20, top - 4}});
        painted(p, lining, tone::kCloth, kLineFine);
    }
    // The feet, the body and its iron bands.
    for (double x : {l + 12, -l - 36}) metal(p, Shape::rect(x, -8, 24, 10), tone::kIron, kLine);
    Shape body = Shape::roundRect(l, top, kBoxW, kBoxH - 6, 5);
    wood(p, body, tone::kWalnut, false, 3, kLineBold);
    for (double x : {l + 8, -l - 22})
        metal(p, Shape::rect(x, top, 14, kBoxH - 6), tone::kIron, kLine);
    if (open) {
        if (!p.hitMode()) drawGold(p, top);
    } else {
        Shape lid = Shape::roundRect(l - 6, top - 14, kBoxW + 12, 22, 5);
        wood(p, lid, tone::kWalnut, false, 1, kLineBold);
        metal(p, Shape::rect(l - 6, top - 4, kBoxW + 12, 8), tone::kIron, kLine);
        // The hasp over the lock.
        metal(p, Shape::roundRect(-12, top - 10, 24, 28, 4), tone::kIron, kLine);
        if (!p.hitMode()) p.fillCircle(0, top + 7, 3.2, col(pal::kInk));
    }
    // The iron panel with a socket for each dial and, over it, a plate of its bead.
    Shape panel = Shape::roundRect(l + 30, top + 22, kBoxW - 60, kBoxH - 36, 8);
    painted(p, panel, tone::kIron, kLine);
    for (int i = 0; i < 4; ++i) {
        double x = dialX(i);
        if (open && !p.hitMode()) lightPool(p, x, kDialY, kDialR + 24, pal::kGlow, 1.0);
        Shape socket = Shape::circle(x, kDialY, kDialR + 4);
        socket.trace(p);
        p.setColor(col(pal::kIronDark));
        p.fill();
        outline(p, socket, kLineFine);
        metal(p, Shape::roundRect(x - 22, kPlateY - 17, 44, 34, 4), tone::kBrass, kLineFine);
        paper(p, Shape::roundRect(x - 17, kPlateY - 12, 34, 24, 3), 0, kLineFine);
        if (!p.hitMode()) drawBead(p, kDialBead[i], x, kPlateY, 8.5);
        for (double rx : {x - 18.5, x + 18.5}) rivet(p, rx, kPlateY - 13, 1.6);
    }
}

// ---------------------------------------------------------------------------- the dial

// The dial's knurled grip: twenty-four small teeth round the rim, so even painted flat it reads
// as a safe's dial.
Shape gripShape(double r) {
    std::vector<Point> pts;
    constexpr int kTeeth = 24;
    for (int i = 0; i < kTeeth * 2; ++i) {
        double a = i * kTau / (kTeeth * 2);
        double rr = i % 2 ? r - 2.4 : r;
        pts.push_back({std::cos(a) * rr, std::sin(a) * rr});
    }
    return Shape::polygon(pts);
}

void drawCountDial(Painter& p, int face) {
    metal(p, gripShape(kDialR), tone::kIron, kLine);
    Shape inner = Shape::circle(0, 0, kDialR - 7);
    paper(p, inner, 0, kLineFine);
    if (p.hitMode()) return;
    // As many pips round the face as the number: the count reads without the digits too.
    for (int i = 0; i < face; ++i) {
        double a = -M_PI / 2 + i * kTau / kDialFaces;
        p.fillCircle(std::cos(a) * (kDialR - 11), std::sin(a) * (kDialR - 11), 1.9, col(pal::kInk));
    }
    centredText(p, 0, 5.5, std::to_string(face), face == 10 ? 12 : 15, true, pal::kInk);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kAmber, WallKind::Wallpaper, LightKind::Lamp, 424};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    addStill(lib, kAbacus, drawAbacus);
    {
        ArtClass a = artClass(kStrongbox, 2, drawStrongbox);
        a.stopAt(1);
        lib.add(std::move(a));
    }
    {
        ArtClass a = artClass(kCountDial, kDialFaces, drawCountDial);
        a.stopAt(1);
        lib.add(std::move(a));
    }
}

}  // namespace kh::stages::gold_dials
