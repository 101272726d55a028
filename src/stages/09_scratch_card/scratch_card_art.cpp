// Stage 9's own art: `roomShellCH24`, a teal room lit by its window; `scratchCardCH24`, the
// lottery card on the wall with its prize window printed beneath the foil (the key taped in it);
// `scratchFoilCH24`, the silver foil the finger scratches; `scratchPrizeCH24`, the prize window
// left when the key is taken; `scratchKeyCH24`, the key taped in the window.
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/09_scratch_card/scratch_card.h"

namespace kh::stages::scratch_card {

using namespace kh::art;

namespace {

constexpr double kW = kSurfaceW, kH = kSurfaceH;  // the prize window, from its top left corner
// The card around it.
constexpr double kCardL = -62, kCardT = -30, kCardW = kW + 124, kCardB = 186;

const Tone kCardBand = tone::of(pal::kPurple);

// The prize window: warm gold with rays from its middle, "WIN" at its foot.
void drawPrize(Painter& p) {
    Shape window = Shape::rect(0, 0, kW, kH);
    if (p.hitMode()) {
        window.trace(p);
        p.setColor(col(pal::kInk));
        p.fill();
        return;
    }
    radialFill(p, window, kW / 2, kH / 2 - 6, 2, kW / 2, kH / 2 - 6, 46,
               {{0, col(pal::kLampCore)}, {0.55, col(pal::kYellow)}, {1, col(pal::kOrange)}});
    p.save();
    window.trace(p);
    p.clip();
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        p.newPath();
        p.moveTo(kW / 2, kH / 2 - 6);
        p.lineTo(kW / 2 + std::cos(a) * 60 - std::sin(a) * 6,
                 kH / 2 - 6 + std::sin(a) * 60 + std::cos(a) * 6);
        p.lineTo(kW / 2 + std::cos(a) * 60 + std::sin(a) * 6,
                 kH / 2 - 6 + std::sin(a) * 60 - std::cos(a) * 6);
        p.closePath();
        p.setColor(col(pal::kWhite, 0.3));
        p.fill();
    }
    p.restore();
    centredText(p, kW / 2, kH - 4, "WIN", 10, true, pal::kRed);
}

// The key taped across the window, turned to fit it.
void drawTapedKey(Painter& p) {
    p.save();
    p.translate(kW / 2, kH / 2 - 6);
    p.rotate(-58);
    p.scale(0.8, 0.8);
    drawKey(p, KeyStyle::Brass);
    p.restore();
    if (p.hitMode()) return;
    // Two strips of clear tape.
    for (auto [x, y, turn] : {std::tuple{16.0, 46.0, 30.0}, std::tuple{42.0, 12.0, 30.0}}) {
        p.save();
        p.translate(x, y);
        p.rotate(turn);
        Shape tape = Shape::rect(-10, -4, 20, 8);
        tape.trace(p);
        p.setColor(col(pal::kWhite, 0.45));
        p.fill();
        p.setLineWidth(0.8);
        p.setColor(col(pal::kInkSoft, 0.5));
        p.stroke();
        p.restore();
    }
}

// A coin rubbing foil, the card's hint of what to do.
void drawHint(Painter& p, double x, double y) {
    for (int i = 0; i < 3; ++i) {
        p.newPath();
        p.moveTo(x + 14 + i * 6, y - 16 + i * 2);
        p.lineTo(x + 18 + i * 6, y + 12 - i * 2);
        p.setLineWidth(1.6);
        p.setLineCap(LineCap::Round);
        p.setColor(col(pal::kSilverDark));
        p.stroke();
    }
    Shape foil = Shape::roundRect(x + 8, y - 18, 30, 34, 3);
    outline(p, foil, kLineFine);
    metal(p, Shape::circle(x, y + 6, 10), tone::kBrass, kLineFine);
    centredText(p, x, y + 10, "1", 10, true, pal::kBrassDark);
}

void drawCard(Painter& p) {
    if (!p.hitMode()) {
        p.newPath();
        p.roundRect(kCardL + 5, kCardT + 6, kCardW, kCardB - kCardT, 8);
        p.setColor(col(pal::kShadow, 0.3));
        p.fill();
    }
    Shape card = Shape::roundRect(kCardL, kCardT, kCardW, kCardB - kCardT, 8);
    painted(p, card, kCardBand, kLine);
    Shape face = Shape::roundRect(kCardL + 8, kCardT + 8, kCardW - 16, kCardB - kCardT - 16, 5);
    paper(p, face, 0, kLineFine);
    if (p.hitMode()) return;
    // The window's gilt frame, and what it holds beneath the foil.
    Shape frame = Shape::roundRect(-5, -5, kW + 10, kH + 10, 3);
    metal(p, frame, tone::kBrass, kLine);
    drawPrize(p);
    drawTapedKey(p);
    outline(p, Shape::rect(0, 0, kW, kH), kLineFine);
    // Stars either side of the window.
    for (auto [x, y, r] : {std::tuple{-30.0, 14.0, 10.0}, std::tuple{-36.0, 46.0, 6.0},
                           std::tuple{89.0, 14.0, 10.0}, std::tuple{95.0, 46.0, 6.0}}) {
        starPath(p, x, y, r, r * 0.45);
        p.setColor(col(pal::kYellow));
        p.fill();
        starPath(p, x, y, r, r * 0.45);
        p.setLineWidth(1.2);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
    // The words and the hint, printed in the card's colours.
    centredText(p, kW / 2, 98, "SCRATCH", 19, true, kCardBand.dark);
    centredText(p, kW / 2, 116, "the silver to win", 11, false, pal::kPaperInk);
    drawHint(p, kW / 2 - 40, 146);
    // An arrow from the hint, round the words, up to the window.
    p.newPath();
    p.moveTo(kW / 2 + 16, 152);
    p.curveTo(kW / 2 + 60, 150, kW / 2 + 72, 112, kW + 12, 72);
    p.setLineWidth(2.2);
    p.setLineCap(LineCap::Round);
    p.setLineJoin(LineJoin::Round);
    p.setColor(col(pal::kRed));
    p.stroke();
    p.newPath();
    p.moveTo(kW + 9, 83);
    p.lineTo(kW + 11, 71);
    p.lineTo(kW + 22, 76);
    p.stroke();
    centredText(p, kW / 2, kCardB - 14, "No. 0924", 8, false, pal::kInkSoft);
}

// The foil: brushed silver, question marks pressed into it, a bright streak.
void drawFoil(Painter& p) {
    Shape foil = Shape::rect(0, 0, kW, kH);
    if (p.hitMode()) {
        foil.trace(p);
        p.setColor(col(pal::kInk));
        p.fill();
        return;
    }
    foil.trace(p);
    p.setLinearGradient(0, 0, kW, kH,
                        {{0, col(pal::kSilverLight)},
                         {0.35, col(pal::kSilver)},
                         {0.5, col(pal::kSilverLight)},
                         {0.75, col(pal::kSilver)},
                         {1, col(pal::kSilverDark)}});
    p.fill();
    p.save();
    foil.trace(p);
    p.clip();
    // Fine brushed lines.
    for (double y = 3; y < kH; y += 4) {
        p.newPath();
        p.moveTo(0, y);
        p.lineTo(kW, y - 6);
        p.setLineWidth(0.6);
        p.setColor(col(pal::kWhite, 0.35));
        p.stroke();
    }
    for (auto [x, y] : {std::pair{14.0, 20.0}, std::pair{44.0, 20.0}, std::pair{29.5, 45.0},
                        std::pair{14.0, 64.0}, std::pair{44.0, 64.0}}) {
        bool big = x == 29.5;
        centredText(p, x + 0.8, y + 0.8, "?", big ? 30 : 14, true, pal::kWhite);
        centredText(p, x, y, "?", big ? 30 : 14, true, pal::kSilverDark);
    }
    p.restore();
    outline(p, foil, kLineFine);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kTeal, WallKind::Wallpaper, LightKind::Window, 150};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    addStill(lib, kCard, drawCard);
    addStill(lib, kFoil, drawFoil);
    addStill(lib, kPrize, drawPrize);
    ArtClass key = artClass(kKey, 1, [](Painter& p, int) { drawTapedKey(p); });
    // The key takes presses over the whole window and the card just below it.
    key.hit = [](Painter& p, int) {
        p.newPath();
        p.rect(-4, -2, kW + 8, kH + 26);
        p.setColor(col(pal::kInk));
        p.fill();
    };
    lib.add(std::move(key));
}

}  // namespace kh::stages::scratch_card
