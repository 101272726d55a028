// Stage 27's own art: `roomShellCH28`, a sage kitchen with its window at the left;
// `pictureDialCH28`, the brass-rimmed picture dials set into the splashback (1 a blank tile, 2 to
// 10 the nine pictures); `samplerCH28`, the stitched sampler in its hoop frame that shows the
// nine pictures in the grid the dials want; `dresserCH28`, the kitchen dresser with its tiled
// splashback and the cupboard that opens on the key (1 shut, 2 open).
#include <string>

#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/27_nine_dials/nine_dials.h"

namespace kh::stages::nine_dials {

using namespace kh::art;

namespace {

// The shared picture of frame f (2 to 10) of a dial.
int pictureOf(int frame) {
    return frame - kFirstPicture;
}

// ---------------------------------------------------------------------------- the dials

// A dial scaled from the shared 64-unit face to the splashback's tile size. Frame 1 covers the
// face with a plain glazed tile, so the starting face reads as "not set yet".
void drawPictureDial(Painter& p, int frame) {
    p.save();
    p.scale(kDialSize / 64, kDialSize / 64);
    drawDialFace(p, DialKind::Pictures, frame == kBlankFace ? 0 : pictureOf(frame));
    if (frame == kBlankFace && !p.hitMode()) {
        Shape face = Shape::roundRect(-25, -25, 50, 50, 6);
        face.trace(p);
        p.setLinearGradient(0, -25, 0, 25, {{0, col(pal::kWhite)}, {1, col(pal::kPaper)}});
        p.fill();
        // A small blue glaze rosette: a plain tile, no picture.
        p.newPath();
        for (int i = 0; i < 4; ++i) {
            double dx = (i % 2 ? 1 : -1) * 5, dy = (i / 2 ? 1 : -1) * 5;
            p.circle(dx, dy, 3.2);
        }
        p.setColor(col(pal::kBlue, 0.35));
        p.fill();
        outline(p, face, kLineFine);
    }
    p.restore();
}

// ---------------------------------------------------------------------------- the sampler

constexpr double kCell = 36, kSampW = 3 * kCell + 30, kSampH = 3 * kCell + 44;

// One picture of the sampler: the shared face without its brass rim, at cell size.
void stitchedPicture(Painter& p, double x, double y, int picture) {
    p.save();
    p.translate(x, y);
    p.scale(0.64, 0.64);
    p.newPath();
    p.roundRect(-25, -25, 50, 50, 6);
    p.clip();
    drawDialFace(p, DialKind::Pictures, picture);
    p.restore();
    Shape cell = Shape::roundRect(x - 16, y - 16, 32, 32, 4);
    outline(p, cell, kLineFine);
}

void drawSampler(Painter& p) {
    double l = -kSampW / 2, t = -kSampH / 2;
    if (!p.hitMode()) {
        p.newPath();
        p.rect(l + 5, t + 7, kSampW, kSampH);
        p.setColor(col(pal::kShadow, 0.3));
        p.fill();
        // The hanging string and its nail.
        p.newPath();
        p.moveTo(l + 18, t + 2);
        p.lineTo(0, t - 22);
        p.lineTo(-l - 18, t + 2);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk));
        p.stroke();
        rivet(p, 0, t - 22, 2.6, tone::kBrass);
    }
    Shape frame = Shape::roundRect(l, t, kSampW, kSampH, 6);
    wood(p, frame, tone::kOak, false, 1, kLineBold);
    Shape linen = Shape::rect(l + 9, t + 9, kSampW - 18, kSampH - 18);
    paper(p, linen, 0, kLineFine);
    if (p.hitMode()) return;
    // A running stitch round the edge of the linen, in red thread.
    p.newPath();
    p.rect(l + 14, t + 14, kSampW - 28, kSampH - 28);
    p.setDash({4, 3});
    p.setLineWidth(1.4);
    p.setColor(col(pal::kRed));
    p.stroke();
    p.setDash({});
    // The nine pictures, row by row as the dials must show them.
    for (int k = 0; k < 9; ++k) {
        double x = (k % 3 - 1) * kCell, y = t + 36 + (k / 3) * kCell;
        stitchedPicture(p, x, y, pictureOf(kTargets[k]));
    }
    // A row of cross-stitches under the grid.
    for (int i = -5; i <= 5; ++i) {
        double x = i * 8.5, y = -t - 19;
        p.newPath();
        p.moveTo(x - 2.5, y - 2.5);
        p.lineTo(x + 2.5, y + 2.5);
        p.moveTo(x + 2.5, y - 2.5);
        p.lineTo(x - 2.5, y + 2.5);
        p.setLineWidth(1.3);
        p.setColor(col(i % 2 ? pal::kGreen : pal::kRed));
        p.stroke();
    }
}

// ---------------------------------------------------------------------------- the dresser

constexpr double kDresserW = 240, kWorktop = -112, kPanelW = 3 * kDialStep + 30;
constexpr double kPanelTop = kGridY - kDialStep - kDialSize / 2 - 14;
constexpr double kCupW = 96, kCupTop = -92, kCupH = 78, kDrawerW = 54;

void drawSplashback(Painter& p) {
    double l = -kPanelW / 2;
    Shape panel = Shape::rect(l, kPanelTop, kPanelW, kWorktop - kPanelTop);
    shadedFill(p, panel, Tone{0xf1f3ec, 0xdfe4d8, 0xb8c0ae});
    if (!p.hitMode()) {
        // Plain wall tiles in courses behind the dials, with their grout lines.
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kMortar));
        for (double y = kPanelTop + 26; y < kWorktop; y += 26) {
            p.newPath();
            p.moveTo(l, y);
            p.lineTo(-l, y);
            p.stroke();
        }
        for (double x = l + 26; x < -l; x += 26) {
            p.newPath();
            p.moveTo(x, kPanelTop);
            p.lineTo(x, kWorktop);
            p.stroke();
        }
        rimLight(p, panel);
    }
    outline(p, panel, kLine);
    // A wooden batten along the top of the tiles.
    wood(p, Shape::rect(l - 6, kPanelTop - 8, kPanelW + 12, 10), tone::kOak, false, 1, kLine);
}

void drawDresser(Painter& p, bool open) {
    double l = -kDresserW / 2;
    drawSplashback(p);
    contactShadow(p, 6, 0, kDresserW / 2 + 8, 8, 0.4);
    // The body, the worktop over it and the plinth under it.
    Shape body = Shape::rect(l + 6, kWorktop + 10, kDresserW - 12, -kWorktop - 16);
    wood(p, body, tone::kWood, false, 2, kLineBold);
    Shape plinth = Shape::rect(l + 10, -10, kDresserW - 20, 10);
    wood(p, plinth, tone::kWalnut, false, 1, kLine);
    Shape top = Shape::roundRect(l - 4, kWorktop, kDresserW + 8, 12, 3);
    wood(p, top, tone::kOak, false, 1, kLineBold);
    // Two drawers beside the cupboard, each with its knob.
    for (double x : {l + 16.0, -l - 16.0 - kDrawerW}) {
        Shape drawer = Shape::roundRect(x, kCupTop, kDrawerW, 32, 3);
        wood(p, drawer, tone::kOak, false, 1, kLine);
        knob(p, x + kDrawerW / 2, kCupTop + 16, 4.5);
        Shape lower = Shape::roundRect(x, kCupTop + 40, kDrawerW, 36, 3);
        wood(p, lower, tone::kOak, false, 1, kLine);
        knob(p, x + kDrawerW / 2, kCupTop + 58, 4.5);
    }
    // The cupboard in the middle: its dark inside, then its door shut or swung open to the left.
    Shape hole = Shape::rect(-kCupW / 2, kCupTop, kCupW, kCupH);
    hole.trace(p);
    p.setColor(col(pal::kWalnutDark));
    p.fill();
    if (open && !p.hitMode()) {
        // A shelf inside, lit from the upper left.
        Shape shelf = Shape::rect(-kCupW / 2, kCupTop + kCupH - 26, kCupW, 26);
        shadedFill(p, shelf, tone::kWalnut);
        lightPool(p, -10, kCupTop + 30, 46, pal::kLamp, 0.18);
    }
    outline(p, hole, kLine);
    if (open) {
        // The door seen edge-on past its hinges, narrow and turned towards the room.
        Shape leaf = Shape::polygon({{-kCupW / 2, kCupTop},
                                     {-kCupW / 2 - 26, kCupTop - 8},
                                     {-kCupW / 2 - 26, kCupTop + kCupH + 8},
                                     {-kCupW / 2, kCupTop + kCupH}});
        wood(p, leaf, tone::kOak, true, 1, kLine);
        knob(p, -kCupW / 2 - 20, kCupTop + kCupH / 2, 4.5);
    } else {
        Shape door = Shape::roundRect(-kCupW / 2 + 2, kCupTop + 2, kCupW - 4, kCupH - 4, 3);
        wood(p, door, tone::kOak, true, 1, kLine);
        Shape inset = Shape::roundRect(-kCupW / 2 + 12, kCupTop + 12, kCupW - 24, kCupH - 24, 3);
        outline(p, inset, kLineFine);
        knob(p, kCupW / 2 - 14, kCupTop + kCupH / 2, 4.5);
    }
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kSage, WallKind::Wallpaper, LightKind::Window, 90};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    addStill(lib, kSampler, drawSampler);
    {
        ArtClass a = artClass(kDresser, 2, [](Painter& p, int f) { drawDresser(p, f == 2); });
        a.stopAt(1);
        lib.add(std::move(a));
    }
    {
        ArtClass a = artClass(kPictureDial, kLastPicture, drawPictureDial);
        a.stopAt(1);
        lib.add(std::move(a));
    }
}

}  // namespace kh::stages::nine_dials
