// Stage 45's own art: `roomShellCH34`, a bathroom with teal striped walls lit by a sconce;
// `splashbackCH34`, the tiled surround over the bath (its trim, grout and the plain white tiles
// of columns 1, 4 and 7); `glazedTileCH34` (1 star, 2 flower, 3 diamond) and
// `glazedTileFourCH34` (the same and 4 moon), the tiles that turn; `keyholeTileCH34`, the tile
// set in for good; `tilerPlanCH34`, the tiler's plan with the finished splashback drawn small;
// `bathCH34`, the bath on its feet with its taps and a duck on the rim.
#include <cmath>
#include <string>

#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/45_tile_pattern/tile_pattern.h"

namespace kh::stages::tile_pattern {

using namespace kh::art;

namespace {

constexpr uint32_t kGlaze = 0xf3eee0;   // the white glaze of every tile
constexpr uint32_t kGrout = 0xb9b3a3;   // the lines between them
constexpr uint32_t kTrim = 0x2f7f86;    // the teal trim tiles around the splashback
constexpr uint32_t kNavy = 0x263a5c;    // the ground of the keyhole tiles
constexpr uint32_t kEnamel = 0xf7f4ec;  // the bath

void strokeIn(Painter& p, uint32_t c, double w) {
    p.setLineWidth(w);
    p.setLineCap(LineCap::Round);
    p.setLineJoin(LineJoin::Round);
    p.setColor(col(c));
    p.stroke();
}

void fillAndLine(Painter& p, uint32_t c, double w) {
    p.setColor(col(c));
    p.fillPreserve();
    strokeIn(p, pal::kInk, w);
}

// ---------------------------------------------------------------------------- motifs

// The design of a tile face, about 32 units across, centred on the origin. `line` is the
// weight of its inner outline (finer on the plan, where it is drawn small).
void drawMotif(Painter& p, Motif m, double line) {
    switch (m) {
        case Motif::Star:  // an eight-pointed blue star
            starPath(p, 0, 0, 15, 7, 8, -90);
            fillAndLine(p, pal::kBlue, line);
            p.fillCircle(0, 0, 3.2, col(pal::kWhite));
            break;
        case Motif::Flower:  // four red petals round a yellow heart
            for (int i = 0; i < 4; ++i) {
                p.save();
                p.rotate(45 + i * 90);
                p.newPath();
                p.ellipse(0, -8, 5.5, 8);
                fillAndLine(p, pal::kRed, line);
                p.restore();
            }
            p.newPath();
            p.circle(0, 0, 4.5);
            fillAndLine(p, pal::kYellow, line);
            break;
        case Motif::Diamond:  // a green diamond with a pale one inside
            p.newPath();
            p.moveTo(0, -15);
            p.lineTo(13, 0);
            p.lineTo(0, 15);
            p.lineTo(-13, 0);
            p.closePath();
            fillAndLine(p, pal::kGreen, line);
            p.newPath();
            p.moveTo(0, -6.5);
            p.lineTo(5.5, 0);
            p.lineTo(0, 6.5);
            p.lineTo(-5.5, 0);
            p.closePath();
            p.setColor(col(pal::kWhite));
            p.fill();
            break;
        case Motif::Moon: {  // a purple crescent opening to the right
            p.newPath();
            p.arc(0, 0, 14, 40, 320);
            p.arcNegative(6, 0, 10.5, 300, 60);
            p.closePath();
            fillAndLine(p, pal::kPurple, line);
            break;
        }
        case Motif::Keyhole: {  // a brass keyhole plate on a navy ground
            Shape plate = Shape::circle(0, 0, 14);
            shadedFill(p, plate, tone::kBrass);
            outline(p, plate, line);
            p.newPath();
            p.circle(0, -3.5, 4.5);
            p.setColor(col(pal::kInk));
            p.fill();
            p.newPath();
            p.moveTo(-2.2, -2);
            p.lineTo(-4, 9);
            p.lineTo(4, 9);
            p.lineTo(2.2, -2);
            p.closePath();
            p.fill();
            break;
        }
        case Motif::Plain:
            break;
    }
}

// A glazed tile of `size` units square showing motif `m`, centred on the origin: the glaze
// with its rim light, a fine inner border, the design and the outline. Drawn small (on the
// plan), the tile has no border and its design fills more of it, so that it still reads.
void drawTileFace(Painter& p, Motif m, double size, double line, double motifLine,
                  bool small = false) {
    double h = size / 2;
    Shape face = Shape::roundRect(-h, -h, size, size, size * 0.08);
    bool keyhole = m == Motif::Keyhole;
    shadedFill(p, face, keyhole ? tone::of(kNavy) : Tone{0xfffdf6, kGlaze, 0xd9d2c0});
    if (p.hitMode()) return;
    rimLight(p, face, size * 0.05, 0.8);
    if (m != Motif::Plain && small) {
        p.save();
        p.scale(size / 34, size / 34);
        drawMotif(p, m, motifLine * 34 / size);
        p.restore();
    } else if (m != Motif::Plain) {
        Shape border =
            Shape::roundRect(-h + size * 0.1, -h + size * 0.1, size * 0.8, size * 0.8, size * 0.05);
        border.trace(p);
        strokeIn(p, keyhole ? pal::kBrass : pal::kInkSoft, motifLine * 0.7);
        p.save();
        p.scale(size / 44, size / 44);
        drawMotif(p, m, motifLine * 44 / size);
        p.restore();
    }
    outline(p, face, line);
}

// A tile of the splashback on frame f (its design is the frame's motif).
void drawTurningTile(Painter& p, int f) {
    drawTileFace(p, static_cast<Motif>(f), kTileSize, kLine, kLineFine);
}

// ---------------------------------------------------------------------------- splashback

void drawSplashback(Painter& p) {
    double w = kCols * kCell, h = kRows * kCell;
    // The trim: a band of teal tiles round the grout bed.
    Shape trim = Shape::roundRect(-w / 2 - 12, -h / 2 - 12, w + 24, h + 24, 5);
    if (!p.hitMode()) {
        p.newPath();
        p.rect(-w / 2 - 6, -h / 2 - 4, w + 24, h + 24);
        p.setColor(col(pal::kShadow, 0.25));
        p.fill();
    }
    painted(p, trim, tone::of(kTrim), kLineBold);
    if (p.hitMode()) return;
    for (int i = 0; i <= 2 * kCols + 1; ++i) {  // the trim's tile joints
        double x = -w / 2 - 12 + i * (w + 24) / (2 * kCols + 2);
        p.fillRect(x - 0.6, -h / 2 - 12, 1.2, 12, col(pal::kInk, 0.35));
        p.fillRect(x - 0.6, h / 2, 1.2, 12, col(pal::kInk, 0.35));
    }
    Shape bed = Shape::rect(-w / 2, -h / 2, w, h);
    shadedFill(p, bed, tone::of(kGrout));
    outline(p, bed, kLineFine);
    // The plain white tiles of columns 1, 4 and 7; the others lie in their own cells.
    for (int r = 0; r < kRows; ++r)
        for (int c = 1; c <= kCols; ++c) {
            double x = cellX(c) - kPanelX, y = cellY(r) - kPanelY;
            if (kPattern[r][c - 1] == Motif::Plain) {
                p.save();
                p.translate(x, y);
                drawTileFace(p, Motif::Plain, kTileSize, kLine, kLineFine);
                p.restore();
            } else {
                Shape well = Shape::roundRect(x - kTileSize / 2 - 1, y - kTileSize / 2 - 1,
                                              kTileSize + 2, kTileSize + 2, 4);
                well.trace(p);
                p.setColor(col(pal::kInk, 0.25));
                p.fill();
            }
        }
}

// ---------------------------------------------------------------------------- the plan

constexpr double kPlanW = 178, kPlanH = 138, kPlanCell = 22;

void drawPlan(Painter& p) {
    double l = -kPlanW / 2, t = -kPlanH / 2;
    if (!p.hitMode()) {
        p.newPath();
        p.rect(l + 5, t + 6, kPlanW, kPlanH);
        p.setColor(col(pal::kShadow, 0.3));
        p.fill();
    }
    Shape sheet = Shape::rect(l, t, kPlanW, kPlanH);
    paper(p, sheet, 0, kLine);
    if (p.hitMode()) return;
    centredText(p, 0, t + 21, "TILER'S PLAN", 13, true, pal::kPaperInk);
    p.fillRect(l + 16, t + 27, kPlanW - 32, 1.2, col(pal::kPaperInk, 0.6));
    // The finished splashback, drawn small: its trim, its grout and every tile's design.
    double gw = kCols * kPlanCell, gh = kRows * kPlanCell;
    double gx = -gw / 2, gy = t + 38;
    painted(p, Shape::rect(gx - 5, gy - 5, gw + 10, gh + 10), tone::of(kTrim), kLineFine);
    p.fillRect(gx, gy, gw, gh, col(kGrout));
    for (int r = 0; r < kRows; ++r)
        for (int c = 1; c <= kCols; ++c) {
            p.save();
            p.translate(gx + (c - 0.5) * kPlanCell, gy + (r + 0.5) * kPlanCell);
            drawTileFace(p, kPattern[r][c - 1], kPlanCell - 1.5, kLineFine * 0.8, 0.8, true);
            p.restore();
        }
    // A note in the tiler's hand under the drawing.
    p.setFont(10, FontWeight::Normal);
    p.setColor(col(pal::kPaperInk));
    std::string note = "over the bath";
    p.text(-p.textWidth(note) / 2, t + kPlanH - 12, note);
    // The pins at the top corners.
    for (double x : {l + 10, -l - 10}) {
        p.fillCircle(x + 1, t + 9, 4, col(pal::kShadow, 0.35));
        p.newPath();
        p.circle(x, t + 8, 3.6);
        fillAndLine(p, pal::kRed, kLineFine);
    }
}

// ---------------------------------------------------------------------------- the bath

constexpr double kBathW = 310, kBathH = 82;

void drawBath(Painter& p) {
    double l = -kBathW / 2, top = -kBathH;
    contactShadow(p, 8, 0, kBathW / 2 + 6, 8, 0.4);
    // The body: a deep tub, rounded under, rolled rim at the top.
    Shape body = Shape::polygon({{l + 6, top + 6},
                                 {-l - 6, top + 6},
                                 {-l - 18, -28},
                                 {-l - 48, -14},
                                 {l + 48, -14},
                                 {l + 18, -28}});
    body.box = {l + 6, top + 6, kBathW - 12, kBathH - 20};
    painted(p, body, Tone{0xffffff, kEnamel, 0xc9c4b8}, kLineBold);
    Shape rim = Shape::roundRect(l, top, kBathW, 14, 7);
    painted(p, rim, Tone{0xffffff, kEnamel, 0xd2ccc0}, kLineBold);
    // Brass claw feet, one seen at each end: a curved leg gripping a ball.
    for (int side : {-1, 1}) {
        double x = side * (kBathW / 2 - 30);
        Shape leg = Shape::polygon({{x - 10 * side, -34},
                                    {x + 8 * side, -34},
                                    {x + 5 * side, -20},
                                    {x + 9 * side, -8},
                                    {x - 4 * side, -8},
                                    {x - 6 * side, -18}});
        leg.box = {x - 10, -34, 20, 26};
        metal(p, leg, tone::kBrass, kLine);
        metal(p, Shape::circle(x + 2 * side, -6, 6), tone::kBrass, kLine);
    }
    if (p.hitMode()) return;
    // The taps at the left end and the overflow plate.
    Shape spout = Shape::roundRect(l + 18, top - 26, 10, 28, 4);
    metal(p, spout, tone::kSilver, kLine);
    Shape arm = Shape::roundRect(l + 18, top - 30, 34, 9, 4);
    metal(p, arm, tone::kSilver, kLine);
    for (double x : {l + 10, l + 40}) {
        Shape handle = Shape::roundRect(x - 6, top - 12, 12, 10, 3);
        metal(p, handle, tone::kSilver, kLineFine);
    }
    p.fillCircle(l + 23, top - 33, 4, col(pal::kRed));
    p.fillCircle(l + 52, top - 33, 4, col(pal::kBlue));
    // A yellow duck sitting on the rim's far end.
    double dx = -l - 40, dy = top - 2;
    p.newPath();
    p.ellipse(dx, dy - 8, 14, 9);
    fillAndLine(p, pal::kYellow, kLine);
    p.newPath();
    p.circle(dx - 9, dy - 19, 7);
    fillAndLine(p, pal::kYellow, kLine);
    p.newPath();
    p.moveTo(dx - 15, dy - 20);
    p.lineTo(dx - 23, dy - 17);
    p.lineTo(dx - 15, dy - 15);
    p.closePath();
    fillAndLine(p, pal::kOrange, kLineFine);
    p.fillCircle(dx - 10, dy - 21, 1.6, col(pal::kInk));
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kTeal, WallKind::Stripes, LightKind::Sconce, 34};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    addStill(lib, kSplashback, drawSplashback);
    addStill(lib, kPlan, drawPlan);
    addStill(lib, kBath, drawBath);
    addStill(lib, kTileFixed,
             [](Painter& p) { drawTileFace(p, Motif::Keyhole, kTileSize, kLine, kLineFine); });
    for (auto [name, faces] : {std::pair<const char*, int>{kTile, kTileFaces},
                               std::pair<const char*, int>{kTileFour, kTileFourFaces}}) {
        ArtClass a = artClass(name, faces, drawTurningTile);
        a.stopAt(1);
        lib.add(std::move(a));
    }
}

}  // namespace kh::stages::tile_pattern
