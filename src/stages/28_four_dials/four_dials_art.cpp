// Stage 28's own art: `roomShellCH20`, a teal ship's cabin of planks under a hanging lantern;
// `flagDialCH20`, the brass-framed flag cards of the sea locker (one signal flag a frame);
// `shipPaintingCH20`, the ship flying four numbered flags down its mast; `portholeCH20`, the
// brass porthole onto the sea at night; `seaLockerCH20`, the iron-bound locker with its numbered
// dial plates and the hatch that drops open on the key (1 shut, 2 open).
#include <string>

#include "assets/art/easing.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/28_four_dials/four_dials.h"

namespace kh::stages::four_dials {

using namespace kh::art;

namespace {

// ---------------------------------------------------------------------------- the flags

// Signal flag k (1 to 5) filling the box x, y, w, h, outlined.
void drawFlag(Painter& p, int k, double x, double y, double w, double h) {
    auto block = [&](double bx, double by, double bw, double bh, uint32_t c) {
        p.fillRect(bx, by, bw, bh, col(c));
    };
    p.save();
    p.newPath();
    p.rect(x, y, w, h);
    p.clip();
    switch (k) {
        case 1: {  // a white cross on blue
            block(x, y, w, h, pal::kBlue);
            double t = h * 0.22;
            block(x, y + h / 2 - t / 2, w, t, pal::kWhite);
            block(x + w / 2 - t / 2, y, t, h, pal::kWhite);
            break;
        }
        case 2: {  // yellow over black, split from the upper right to the lower left
            block(x, y, w, h, pal::kInk);
            p.newPath();
            p.moveTo(x, y);
            p.lineTo(x + w, y);
            p.lineTo(x, y + h);
            p.closePath();
            p.setColor(col(pal::kYellow));
            p.fill();
            break;
        }
        case 3: {  // a white diamond on red
            block(x, y, w, h, pal::kRed);
            p.newPath();
            p.moveTo(x + w / 2, y + h * 0.14);
            p.lineTo(x + w * 0.82, y + h / 2);
            p.lineTo(x + w / 2, y + h * 0.86);
            p.lineTo(x + w * 0.18, y + h / 2);
            p.closePath();
            p.setColor(col(pal::kWhite));
            p.fill();
            break;
        }
        case 4:  // blue and white checks, two by two
            block(x, y, w, h, pal::kWhite);
            block(x, y, w / 2, h / 2, pal::kBlue);
            block(x + w / 2, y + h / 2, w / 2, h / 2, pal::kBlue);
            break;
        default:  // green, white and green upright stripes
            block(x, y, w, h, pal::kGreen);
            block(x + w / 3, y, w / 3, h, pal::kWhite);
            break;
    }
    p.restore();
    p.newPath();
    p.rect(x, y, w, h);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInk));
    p.stroke();
}

// A dial of the locker: a brass-framed card with flag k and a notch at the top, so that it reads
// as a card that turns over.
void drawFlagDial(Painter& p, int k) {
    double r = kDialSize / 2;
    if (!p.hitMode()) {
        p.newPath();
        p.roundRect(-r + 3, -r + 4, kDialSize, kDialSize, 9);
        p.setColor(col(pal::kShadow, 0.35));
        p.fill();
    }
    metal(p, Shape::roundRect(-r, -r, kDialSize, kDialSize, 9), tone::kBrass, kLine);
    paper(p, Shape::roundRect(-r + 6, -r + 6, kDialSize - 12, kDialSize - 12, 5), 0, kLineFine);
    if (p.hitMode()) return;
    drawFlag(p, k, -19, -13, 38, 26);
}

// ---------------------------------------------------------------------------- the painting

constexpr double kPicW = 170, kPicH = 236;

void drawPainting(Painter& p) {
    double l = -kPicW / 2, t = -kPicH / 2;
    if (!p.hitMode()) {
        p.newPath();
        p.rect(l + 5, t + 7, kPicW, kPicH);
        p.setColor(col(pal::kShadow, 0.3));
        p.fill();
    }
    wood(p, Shape::rect(l, t, kPicW, kPicH), tone::kWalnut, false, 1, kLineBold);
    Shape canvas = Shape::rect(l + 11, t + 11, kPicW - 22, kPicH - 22);
    shadedFill(p, canvas, Tone{0xdcebf0, 0xbcd6df, 0x8fb1bd});
    if (p.hitMode()) return;
    // The sea, and the hull riding on it.
    double seaY = -t - 50;
    p.fillRect(l + 11, seaY, kPicW - 22, -t - 11 - seaY, col(pal::kTeal));
    Shape hull = Shape::polygon(
        {{l + 24, seaY - 18}, {-l - 24, seaY - 18}, {-l - 40, seaY + 8}, {l + 38, seaY + 8}});
    painted(p, hull, tone::of(pal::kWalnut), kLine);
    // The mast, and the halyard that carries the flags down its right side.
    double mastX = -16, top = t + 22;
    p.fillRect(mastX - 2.5, top, 5, seaY - 18 - top, col(pal::kWalnutDark));
    p.newPath();
    p.moveTo(mastX + 3, top + 2);
    p.lineTo(mastX + 8, top + 6);
    p.lineTo(mastX + 8, top + 4 * 34 + 8);
    p.setLineWidth(1);
    p.setColor(col(pal::kInk));
    p.stroke();
    // Four flags, numbered 1 to 4 from the top, as the locker numbers its dials.
    for (int i = 0; i < 4; ++i) {
        double fy = top + 10 + i * 34;
        drawFlag(p, kHoisted[i], mastX + 8, fy, 40, 27);
        std::string num(1, static_cast<char>('1' + i));
        p.fillCircle(mastX - 20, fy + 13.5, 10, col(pal::kPaper));
        p.newPath();
        p.circle(mastX - 20, fy + 13.5, 10);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk));
        p.stroke();
        centredText(p, mastX - 20, fy + 19.5, num, 15, true, pal::kInk);
    }
    outline(p, canvas, kLineFine);
}

// ---------------------------------------------------------------------------- the porthole

void drawPorthole(Painter& p) {
    constexpr double r = 44;
    metal(p, Shape::circle(0, 0, r), tone::kBrass, kLine);
    Shape glassArea = Shape::circle(0, 0, r - 10);
    shadedFill(p, glassArea, Tone{0x4b6a8f, 0x2e4468, 0x1a2540});
    if (!p.hitMode()) {
        // The night sea beyond, the moon over it.
        p.save();
        glassArea.trace(p);
        p.clip();
        p.fillRect(-r, 6, 2 * r, r, col(0x1f3b52));
        p.fillCircle(12, -12, 8, col(pal::kMoon));
        for (int i = 0; i < 3; ++i)
            p.fillRect(-20 + i * 12, 12 + i * 5, 18, 1.6, col(pal::kMoon, 0.5));
        p.restore();
        glass(p, glassArea, kLineFine);
        for (int i = 0; i < 8; ++i) {
            double a = i * kTau / 8;
            rivet(p, std::cos(a) * (r - 5), std::sin(a) * (r - 5), 2.2, tone::kBrass);
        }
    }
}

// ---------------------------------------------------------------------------- the locker

constexpr double kLockerW = 318, kLockerH = 176;
constexpr double kHatchW = 96, kHatchTop = -78, kHatchH = 56;

void drawLocker(Painter& p, bool open) {
    double l = -kLockerW / 2;
    contactShadow(p, 6, 0, kLockerW / 2 + 10, 9, 0.4);
    Shape body = Shape::roundRect(l, -kLockerH, kLockerW, kLockerH - 4, 5);
    wood(p, body, tone::kWalnut, false, 3, kLineBold);
    Shape lid = Shape::roundRect(l - 6, -kLockerH - 12, kLockerW + 12, 16, 5);
    wood(p, lid, tone::kWood, false, 1, kLineBold);
    // Iron bands at the corners, with rope handles at the ends.
    for (double x : {l + 4.0, -l - 16.0}) {
        metal(p, Shape::rect(x, -kLockerH + 2, 12, kLockerH - 8), tone::kIron, kLine);
        rivet(p, x + 6, -kLockerH + 14, 2.4, tone::kIron);
        rivet(p, x + 6, -20, 2.4, tone::kIron);
    }
    // The numbered plate over each dial.
    for (int i = 0; i < 4; ++i) {
        double x = (i - 1.5) * kDialStep;
        Shape plate = Shape::circle(x, kDialY - kDialSize / 2 - 11, 9);
        metal(p, plate, tone::kBrass, kLineFine);
        if (!p.hitMode())
            centredText(p, x, kDialY - kDialSize / 2 - 6,
                        std::string(1, static_cast<char>('1' + i)), 13, true, pal::kInk);
    }
    // The hatch under the dials: shut with its lock plate, or dropped open on its lower hinge.
    Shape hole = Shape::rect(-kHatchW / 2, kHatchTop, kHatchW, kHatchH);
    hole.trace(p);
    p.setColor(col(0x1b1410));
    p.fill();
    if (open && !p.hitMode()) lightPool(p, -12, kHatchTop + 18, 40, pal::kLamp, 0.2);
    outline(p, hole, kLine);
    if (open) {
        Shape flap = Shape::polygon({{-kHatchW / 2, kHatchTop + kHatchH},
                                     {kHatchW / 2, kHatchTop + kHatchH},
                                     {kHatchW / 2 + 8, kHatchTop + kHatchH + 16},
                                     {-kHatchW / 2 - 8, kHatchTop + kHatchH + 16}});
        wood(p, flap, tone::kWood, false, 1, kLine);
    } else {
        Shape hatch =
            Shape::roundRect(-kHatchW / 2 + 2, kHatchTop + 2, kHatchW - 4, kHatchH - 4, 3);
        wood(p, hatch, tone::kWood, false, 1, kLine);
        metal(p, Shape::roundRect(-9, kHatchTop + 14, 18, 24, 3), tone::kIron, kLineFine);
        if (!p.hitMode()) p.fillCircle(0, kHatchTop + 24, 2.6, col(pal::kInk));
    }
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kTeal, WallKind::Planks, LightKind::Lamp, 514};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    addStill(lib, kPainting, drawPainting);
    addStill(lib, kPorthole, drawPorthole);
    {
        ArtClass a =
            artClass(kLocker, 2, [](Painter& p, int f) { drawLocker(p, f == kHatchOpen); });
        a.stopAt(1);
        lib.add(std::move(a));
    }
    {
        ArtClass a = artClass(kFlagDial, kFlags, drawFlagDial);
        a.stopAt(1);
        lib.add(std::move(a));
    }
}

}  // namespace kh::stages::four_dials
