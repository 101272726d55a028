// Stage 10's own art: `roomShellCH22`, a dusk room under a hanging lamp; `paintingCH22`, the
// still life whose four numbered pots hold the combination in flowers; `chestCH22` (1 drawer
// shut, 2 drawer out) with its numbered plates; `dialPipsCH22`, a brass dial whose five faces
// show one to five pips as on a die.
#include <cmath>
#include <string>

#include "assets/art/easing.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/10_dial_set/dial_set.h"

namespace kh::stages::dial_set {

using namespace kh::art;

namespace {

const char* const kNumerals[4] = {"I", "II", "III", "IV"};

// ---------------------------------------------------------------------------- the dial

constexpr double kDialR = 29, kFaceR = 22.5;

// The pips of a die face showing `count` (1 to 5), in the usual places.
void drawPips(Painter& p, int count) {
    constexpr double d = 10.5, r = 4.2;
    auto pip = [&](double x, double y) { p.fillCircle(x, y, r, col(pal::kInk)); };
    if (count % 2 == 1) pip(0, 0);
    if (count >= 2) pip(-d, -d), pip(d, d);
    if (count >= 4) pip(d, -d), pip(-d, d);
}

void drawPipDial(Painter& p, int face) {
    if (!p.hitMode()) {
        p.newPath();
        p.circle(2.5, 3.5, kDialR);
        p.setColor(col(pal::kShadow, 0.4));
        p.fill();
    }
    metal(p, Shape::circle(0, 0, kDialR), tone::kBrass, kLine);
    Shape face_ = Shape::circle(0, 0, kFaceR);
    paper(p, face_, 0, kLineFine);
    if (p.hitMode()) return;
    // A notch at the top, so the dial reads as a knob that turns.
    p.newPath();
    p.moveTo(-4, -kDialR + 1);
    p.lineTo(4, -kDialR + 1);
    p.lineTo(0, -kDialR + 6);
    p.closePath();
    p.setColor(col(pal::kBrassDark));
    p.fill();
    drawPips(p, face);
}

// ---------------------------------------------------------------------------- the painting

constexpr double kPicW = 284, kPicH = 116;

const uint32_t kPetals[4] = {pal::kRed, pal::kYellow, pal::kPink, pal::kPurple};

void drawFlower(Painter& p, double x, double y, uint32_t petal) {
    for (int i = 0; i < 5; ++i) {
        double a = i * kTau / 5 - M_PI / 2;
        p.newPath();
        p.circle(x + std::cos(a) * 3.9, y + std::sin(a) * 3.9, 3.3);
        p.setColor(col(petal));
        p.fill();
        p.setLineWidth(0.9);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
    p.fillCircle(x, y, 2.6, col(pal::kYellow));
    p.newPath();
    p.circle(x, y, 2.6);
    p.setLineWidth(0.8);
    p.setColor(col(pal::kInk));
    p.stroke();
}

// A pot at (x, base) holding `count` flowers on fanned stems, its number painted on it.
void drawPot(Painter& p, double x, double base, int count, uint32_t petal, const char* numeral) {
    constexpr double potTop = -30, spread = 11.5;
    for (int i = 0; i < count; ++i) {
        double off = (i - (count - 1) / 2.0) * spread;
        // Neighbouring heads stand at two heights, so that every flower stays apart to count.
        double hx = x + off, hy = base - 72 + (i % 2) * 13;
        p.newPath();
        p.moveTo(x + off * 0.2, base + potTop + 2);
        p.curveTo(x + off * 0.5, base - 44, hx, hy + 14, hx, hy + 4);
        p.setLineWidth(1.8);
        p.setColor(col(pal::kGreen));
        p.stroke();
        // A leaf on every other stem.
        if (i % 2 == 0) {
            double lx = x + off * 0.45, ly = base - 48;
            p.newPath();
            p.ellipse(lx + (off < 0 ? -4 : 4), ly, 4.5, 2);
            p.setColor(col(pal::kGreen));
            p.fill();
        }
        drawFlower(p, hx, hy, petal);
    }
    Shape pot = Shape::polygon(
        {{x - 19, base + potTop}, {x + 19, base + potTop}, {x + 14, base}, {x - 14, base}});
    painted(p, pot, tone::of(pal::kCopper), kLineFine);
    Shape rim = Shape::roundRect(x - 21, base + potTop - 5, 42, 7, 2);
    painted(p, rim, tone::of(pal::kCopper), kLineFine);
    centredText(p, x, base - 9, numeral, 12, true, pal::kWhite);
}

void drawPainting(Painter& p) {
    double l = -kPicW / 2, t = -kPicH / 2;
    if (!p.hitMode()) {
        p.newPath();
        p.rect(l + 5, t + 7, kPicW, kPicH);
        p.setColor(col(pal::kShadow, 0.3));
        p.fill();
    }
    Shape frame = Shape::rect(l, t, kPicW, kPicH);
    wood(p, frame, tone::kWalnut, false, 1, kLineBold);
    Shape canvas = Shape::rect(l + 11, t + 11, kPicW - 22, kPicH - 22);
    shadedFill(p, canvas, Tone{0xf3e2bd, 0xe2cc9c, 0xb79d6e});
    if (!p.hitMode()) {
        // A table edge under the pots.
        p.newPath();
        p.rect(l + 11, kPicH / 2 - 26, kPicW - 22, 15);
        p.setColor(col(pal::kOak));
        p.fill();
        for (int i = 0; i < 4; ++i)
            drawPot(p, (i - 1.5) * 63, kPicH / 2 - 22, kFlowers[i], kPetals[i], kNumerals[i]);
    }
    outline(p, canvas, kLineFine);
}

// ---------------------------------------------------------------------------- the chest

constexpr double kChestW = 290, kChestH = 168;
constexpr double kDrawerW = 120, kDrawerTop = -50, kDrawerH = 34;

void drawChest(Painter& p, bool open) {
    double l = -kChestW / 2;
    contactShadow(p, 6, 0, kChestW / 2 + 10, 9, 0.4);
    // Feet, the body and the lid.
    for (double x : {l + 14, -l - 34})
        wood(p, Shape::rect(x, -8, 20, 10), tone::kWalnut, true, 1, kLine);
    Shape body = Shape::roundRect(l, -kChestH, kChestW, kChestH - 6, 4);
    wood(p, body, tone::kWood, false, 3, kLineBold);
    Shape lid = Shape::roundRect(l - 8, -kChestH - 14, kChestW + 16, 18, 5);
    wood(p, lid, tone::kWalnut, false, 1, kLineBold);
    // Iron bands at the corners.
    for (double x : {l + 4.0, -l - 16.0}) {
        metal(p, Shape::rect(x, -kChestH + 2, 12, kChestH - 10), tone::kIron, kLine);
        rivet(p, x + 6, -kChestH + 16, 2.4, tone::kIron);
        rivet(p, x + 6, -24, 2.4, tone::kIron);
    }
    // The dial panel, and a numbered brass plate over each dial.
    Shape panel = Shape::roundRect(-2 * kDialStep - 4, kDialY - 56, 4 * kDialStep + 8, 94, 8);
    painted(p, panel, tone::of(pal::kWalnut), kLine);
    for (int i = 0; i < 4; ++i) {
        double x = (i - 1.5) * kDialStep;
        Shape plate = Shape::roundRect(x - 16, kDialY - 52, 32, 16, 3);
        metal(p, plate, tone::kBrass, kLineFine);
        if (!p.hitMode()) centredText(p, x, kDialY - 39.5, kNumerals[i], 12, true, pal::kInk);
    }
    // The drawer: shut in the chest, or pulled out towards the room with its inside showing.
    Shape slot = Shape::rect(-kDrawerW / 2, kDrawerTop, kDrawerW, kDrawerH);
    slot.trace(p);
    p.setColor(col(pal::kWalnutDark));
    p.fill();
    outline(p, slot, kLine);
    double grow = open ? 10 : 0, drop = open ? 22 : 0;
    if (open && !p.hitMode()) {
        // The drawer's inside, lit from above.
        Shape inside = Shape::polygon({{-kDrawerW / 2, kDrawerTop},
                                       {kDrawerW / 2, kDrawerTop},
                                       {kDrawerW / 2 + grow, kDrawerTop + drop},
                                       {-kDrawerW / 2 - grow, kDrawerTop + drop}});
        shadedFill(p, inside, tone::kOak);
        outline(p, inside, kLineFine);
    }
    Shape front = Shape::roundRect(-kDrawerW / 2 - grow, kDrawerTop + drop, kDrawerW + 2 * grow,
                                   kDrawerH + (open ? 4 : 0), 3);
    wood(p, front, tone::kOak, false, 1, kLine);
    knob(p, 0, kDrawerTop + drop + kDrawerH / 2 + (open ? 2 : 0), 5);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kDusk, WallKind::Wallpaper, LightKind::Lamp, 452};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    addStill(lib, kPainting, drawPainting);
    {
        ArtClass a = artClass(kChest, 2, [](Painter& p, int f) { drawChest(p, f == kDrawerOpen); });
        a.stopAt(1);
        lib.add(std::move(a));
    }
    {
        ArtClass a = artClass(kPipDial, kPipFaces, [](Painter& p, int f) { drawPipDial(p, f); });
        a.stopAt(1);
        lib.add(std::move(a));
    }
}

}  // namespace kh::stages::dial_set
