// Stage 59's own art: `roomShellCH52`, a night attic of planks by a moonlit window;
// `telescopeCH52`, the brass telescope on its tripod, aimed at the window; `nightLogCH52`, the
// astronomer's log pinned to the wall, five nights I to V with the moon drawn for each;
// `starChestCH52`, the walnut chest with five numbered sockets (1 its lid shut, 2 thrown open
// on a lit inside); `moonDialCH52`, the moon dial (1 its starred shutter closed, 2 to 6 the new,
// crescent, half, gibbous and full moon).
#include <cmath>
#include <string>
#include <utility>

#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/59_dials/dials59.h"

namespace kh::stages::dials59 {

using namespace kh::art;

namespace {

// The night sky behind a moon, the moon's lit face and its dark side.
const uint32_t kSky = mood::kNight.wallDark;
const uint32_t kMoonLit = pal::kWhite;
const uint32_t kMoonDark = mix(pal::kMoon, pal::kInk, 0.72);

// The moon of a phase, waxing from the right, centred on (cx, cy). The lit part is bounded by
// the right half of the rim and the terminator, a half ellipse whose x radius `e` goes from r
// (a thin crescent would be near r) through 0 (half) to -r (full).
void drawMoon(Painter& p, double cx, double cy, double r, Phase ph) {
    Shape disc = Shape::circle(cx, cy, r);
    disc.trace(p);
    p.setColor(col(kMoonDark));
    p.fill();
    if (ph != Phase::New) {
        p.newPath();
        if (ph == Phase::Full) {
            p.circle(cx, cy, r);
        } else {
            double e = ph == Phase::Crescent ? 0.55 * r : ph == Phase::Half ? 0 : -0.6 * r;
            constexpr double k = 0.5523;  // a quarter circle's cubic control distance
            p.arc(cx, cy, r, -90, 90);
            p.curveTo(cx + e * k, cy + r, cx + e, cy + r * k, cx + e, cy);
            p.curveTo(cx + e, cy - r * k, cx + e * k, cy - r, cx, cy - r);
            p.closePath();
        }
        setRadialSource(p, disc.box, cx - r * 0.4, cy - r * 0.4, 0, cx, cy, r,
                        {{0, col(kMoonLit)}, {1, col(pal::kMoon)}});
        p.fill();
        // Two craters, shown where they fall in the light.
        if (ph == Phase::Full || ph == Phase::Gibbous) {
            p.fillCircle(cx - r * 0.2, cy - r * 0.25, r * 0.16, col(pal::kMoon, 0.9));
            p.fillCircle(cx + r * 0.3, cy + r * 0.3, r * 0.12, col(pal::kMoon, 0.9));
        } else {
            p.fillCircle(cx + r * 0.62, cy + r * 0.2, r * 0.1, col(pal::kMoon, 0.9));
        }
    }
    // A new moon is a dark disc: its pale rim keeps it from reading as an empty face.
    if (ph == Phase::New) {
        p.newPath();
        p.circle(cx, cy, r - 1);
        p.setLineWidth(1.4);
        p.setColor(col(pal::kMoon, 0.75));
        p.stroke();
    }
    outline(p, disc, kLineFine);
}

// ---------------------------------------------------------------------------- the telescope

void drawTelescope(Painter& p) {
    contactShadow(p, 6, 0, 58, 7, 0.4);
    constexpr double kHeadY = -196;
    // Three walnut legs from the head to the floor, the back one darker.
    auto leg = [&](double footX, double footY, const Tone& t) {
        Shape s = Shape::polygon(
            {{-4, kHeadY + 6}, {4, kHeadY + 6}, {footX + 4, footY}, {footX - 4, footY}});
        wood(p, s, t, true, 1, kLine);
    };
    leg(6, -10, tone::kWalnut);
    leg(-50, 0, tone::kWood);
    leg(52, 0, tone::kWood);
    // The brass head and, on it, the tube, aimed up to the left at the window.
    metal(p, Shape::roundRect(-10, kHeadY - 4, 20, 16, 4), tone::kBrass, kLine);
    p.save();
    p.translate(0, kHeadY - 6);
    p.rotate(-142);
    // Local x runs along the tube: the eyepiece behind (negative x), the lens ahead.
    metal(p, Shape::roundRect(-62, -6, 30, 12, 3), tone::kIron, kLine);  // eyepiece
    metal(p, Shape::polygon({{-36, -10}, {86, -15}, {86, 15}, {-36, 10}}), tone::kBrass, kLine);
    for (double x : {-8.0, 40.0})
        metal(p, Shape::roundRect(x, -15, 8, 30, 2), tone::kBrass, kLineFine);
    metal(p, Shape::roundRect(84, -19, 20, 38, 4), tone::kBrass, kLine);  // lens hood
    if (!p.hitMode()) {
        Shape lens = Shape::ellipse(104, 0, 4, 16);
        glass(p, lens, kLineFine);
    }
    p.restore();
    rivet(p, 0, kHeadY - 6, 3.2, tone::kBrass);
}

// ---------------------------------------------------------------------------- the night log

void drawNightLog(Painter& p) {
    double l = -kLogW / 2, t = -kLogH / 2;
    if (!p.hitMode()) p.fillRect(l + 6, t + 8, kLogW, kLogH, col(pal::kShadow, 0.25));
    Shape sheet = Shape::rect(l, t, kLogW, kLogH);
    paper(p, sheet, 0, kLine);
    if (p.hitMode()) return;
    for (double x : {l + 14, -l - 14}) rivet(p, x, t + 12, 3.4, tone::kBrass);
    centredText(p, 0, t + 24, "NIGHT LOG", 17, true, pal::kPaperInk);
    // Five columns, one a night, each under its numeral: the numeral and the moon seen that
    // night, in a round of night sky so that the pale phases read on the paper.
    double step = (kLogW - 40) / 5;
    for (int i = 0; i < 5; ++i) {
        double x = l + 20 + step * (i + 0.5);
        if (i > 0) {
            p.newPath();
            p.moveTo(x - step / 2, t + 36);
            p.lineTo(x - step / 2, -t - 8);
            p.setLineWidth(1);
            p.setColor(col(pal::kPaperShade));
            p.stroke();
        }
        centredText(p, x, t + 52, kNumerals[i], 17, true, pal::kPaperInk);
        Shape sky = Shape::circle(x, t + 82, 24);
        sky.trace(p);
        p.setColor(col(kSky));
        p.fill();
        outline(p, sky, kLineFine);
        drawMoon(p, x, t + 82, 16, kLoggedNights[i]);
    }
}

// ---------------------------------------------------------------------------- the star chest

double dialX(int i) {
    return (i - 2) * kDialStep;
}

void drawStarChest(Painter& p, int frame) {
    bool open = frame == kLidOpen;
    double l = -kChestW / 2, top = -kChestH;
    contactShadow(p, 8, 0, kChestW / 2 + 14, 9, 0.4);
    if (open) {
        // The lid thrown back against the wall: its inside, lit from the chest.
        Shape lid = Shape::polygon(
            {{l + 14, top + 2}, {-l - 14, top + 2}, {-l - 30, top - 58}, {l + 30, top - 58}});
        wood(p, lid, tone::kWalnut, false, 1, kLineBold);
        if (!p.hitMode()) {
            p.fillRect(l + 44, top - 46, kChestW - 88, 40, col(pal::kClothDark, 0.85));
            for (int s = 0; s < 5; ++s) {
                p.newPath();
                starPath(p, dialX(s) * 0.8, top - 26, 6, 2.6);
                p.setColor(col(pal::kBrass));
                p.fill();
            }
        }
    }
    // The body on its feet, banded in brass.
    for (double x : {l + 10, -l - 34})
        wood(p, Shape::rect(x, -8, 24, 10), tone::kWalnut, false, 1, kLine);
    Shape body = Shape::roundRect(l, top, kChestW, kChestH - 6, 5);
    wood(p, body, tone::kWalnut, false, 3, kLineBold);
    if (open) {
        // The open top: the velvet inside, glowing where the key lies.
        Shape inside = Shape::rect(l + 10, top - 4, kChestW - 20, 16);
        painted(p, inside, tone::kCloth, kLine);
        if (!p.hitMode()) lightPool(p, 0, top + 4, 90, pal::kGlow, 0.9);
    } else {
        // The domed lid, shut, with its brass hasp.
        Shape lid = Shape::roundRect(l - 6, top - kLidH, kChestW + 12, kLidH + 6, 8);
        wood(p, lid, tone::kWalnut, false, 1, kLineBold);
        metal(p, Shape::roundRect(-12, top - 6, 24, 20, 3), tone::kBrass, kLine);
        rivet(p, 0, top + 6, 2.4, tone::kIron);
    }
    for (double x : {l + 2, -l - 14})
        metal(p, Shape::rect(x, top + 2, 12, kChestH - 10), tone::kBrass, kLineFine);
    // The front panel with a socket for each dial and the dial's number on a plate below it.
    Shape panel = Shape::roundRect(l + 24, kDialY - 38, kChestW - 48, 78, 8);
    painted(p, panel, tone::of(mood::kNight.wallDark), kLine);
    for (int i = 0; i < 5; ++i) {
        double x = dialX(i);
        if (open && !p.hitMode()) lightPool(p, x, kDialY, kDialR + 20, pal::kGlow, 0.8);
        metal(p, Shape::circle(x, kDialY, kDialR + 4), tone::kIron, kLineFine);
        if (p.hitMode()) continue;
        metal(p, Shape::roundRect(x - 17, kDialY + 30, 34, 16, 3), tone::kBrass, kLineFine);
        centredText(p, x, kDialY + 43, kNumerals[i], 12, true, pal::kInk);
    }
}

// ---------------------------------------------------------------------------- the moon dial

void drawMoonDial(Painter& p, int frame) {
    Shape rim = Shape::circle(0, 0, kDialR);
    metal(p, rim, tone::kBrass, kLine);
    Shape face = Shape::circle(0, 0, kDialR - 6);
    face.trace(p);
    p.setColor(col(kSky));
    p.fill();
    if (p.hitMode()) return;
    outline(p, face, kLineFine);
    for (int k = 0; k < 4; ++k) {
        double a = M_PI / 4 + k * M_PI / 2;
        rivet(p, std::cos(a) * (kDialR - 3), std::sin(a) * (kDialR - 3), 1.5, tone::kIron);
    }
    if (frame == kShutter) {
        // The shutter: two brass leaves meeting across the face, a star where they meet.
        Shape leaves = Shape::circle(0, 0, kDialR - 7);
        metal(p, leaves, tone::kBrass, kLineFine);
        p.newPath();
        p.moveTo(-kDialR + 7, 0);
        p.lineTo(kDialR - 7, 0);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.newPath();
        starPath(p, 0, 0, 8, 3.4);
        p.setColor(col(pal::kWhite));
        p.fillPreserve();
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk));
        p.stroke();
        return;
    }
    drawMoon(p, 0, 0, 15, static_cast<Phase>(frame - 2));
    for (auto [x, y] : {std::pair{-13.0, -9.0}, std::pair{12.0, 12.0}, std::pair{-9.0, 14.0}})
        p.fillCircle(x, y, 0.9, col(pal::kMoon, 0.8));
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kNight, WallKind::Planks, LightKind::NightWindow, 120};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    addStill(lib, kTelescope, drawTelescope);
    addStill(lib, kNightLog, drawNightLog);
    {
        ArtClass a = artClass(kStarChest, 2, drawStarChest);
        a.stopAt(1);
        lib.add(std::move(a));
    }
    {
        ArtClass a = artClass(kMoonDial, kDialFrames, drawMoonDial);
        a.stopAt(1);
        lib.add(std::move(a));
    }
}

}  // namespace kh::stages::dials59
