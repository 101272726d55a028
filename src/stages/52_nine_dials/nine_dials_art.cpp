// Stage 52's own art: `roomShellCH47`, a rose nursery with papered walls under a hanging lamp;
// `countingBlockCH47`, the wooden counting block (1 a plain oak face with a star, 2 to 10 a
// painted face of one to nine dots); `abacusCH47`, the wall abacus whose nine rods hold one to
// nine beads; `toyBenchCH47`, the low bench the blocks stand on; `toyChestCH47`, the painted toy
// chest (1 shut, 2 its lid up).
#include <string>
#include <vector>

#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/52_nine_dials/nine_dials.h"

namespace kh::stages::nine_dials52 {

using namespace kh::art;

namespace {

// The colour of the face of n dots (1 to 9), and of the beads of the rod that holds n.
uint32_t countColour(int n) {
    static constexpr uint32_t kColours[9] = {pal::kRed,    pal::kOrange, pal::kYellow,
                                             pal::kGreen,  pal::kTeal,   pal::kBlue,
                                             pal::kPurple, pal::kPink,   pal::kBrass};
    return kColours[(n - 1) % 9];
}

// ---------------------------------------------------------------------------- the blocks

// Where the dots of a face of n stand on its three by three grid (as on dice, filled out to
// nine), row by row: 0 top left to 8 bottom right.
std::vector<int> dotPlaces(int n) {
    switch (n) {
        case 1:
            return {4};
        case 2:
            return {0, 8};
        case 3:
            return {0, 4, 8};
        case 4:
            return {0, 2, 6, 8};
        case 5:
            return {0, 2, 4, 6, 8};
        case 6:
            return {0, 2, 3, 5, 6, 8};
        case 7:
            return {0, 2, 3, 4, 5, 6, 8};
        case 8:
            return {0, 1, 2, 3, 5, 6, 7, 8};
        default:
            return {0, 1, 2, 3, 4, 5, 6, 7, 8};
    }
}

void drawCountingBlock(Painter& p, int frame) {
    double h = kBlockSize / 2;
    Shape body = Shape::roundRect(-h, -h, kBlockSize, kBlockSize, 7);
    if (!p.hitMode()) p.fillRect(-h + 4, -h + 5, kBlockSize, kBlockSize, col(pal::kShadow, 0.25));
    if (frame == kPlainFace) {
        wood(p, body, tone::kOak, true, 1, kLine);
        if (p.hitMode()) return;
        p.newPath();
        starPath(p, 0, 0, 13, 5.5);
        p.setColor(col(pal::kOakDark));
        p.fill();
        return;
    }
    int n = frame - 1;
    painted(p, body, tone::of(countColour(n)), kLine);
    Shape face = Shape::roundRect(-h + 6, -h + 6, kBlockSize - 12, kBlockSize - 12, 5);
    shadedFill(p, face, tone::kPaper);
    outline(p, face, kLineFine);
    if (p.hitMode()) return;
    for (int place : dotPlaces(n)) {
        double x = (place % 3 - 1) * 11, y = (place / 3 - 1) * 11;
        p.fillCircle(x, y, 4.2, col(pal::kInk));
    }
}

// ---------------------------------------------------------------------------- the abacus

constexpr double kBeadW = 30, kBeadH = 12;

void bead(Painter& p, double x, double y, uint32_t colour) {
    Shape b = Shape::roundRect(x - kBeadW / 2, y - kBeadH / 2, kBeadW, kBeadH, kBeadH / 2);
    painted(p, b, tone::of(colour), kLineFine);
}

void drawAbacus(Painter& p) {
    double l = -kBenchW / 2, t = -kAbacusH / 2, w = kBenchW;
    if (!p.hitMode()) p.fillRect(l + 6, t + 8, w, kAbacusH, col(pal::kShadow, 0.25));
    // The frame: two posts and a top and bottom rail.
    Shape back = Shape::rect(l + 12, t + 12, w - 24, kAbacusH - 24);
    shadedFill(p, back, Tone{0xf6e7cf, pal::kPaper, pal::kPaperShade});
    outline(p, back, kLineFine);
    double rodTop = t + 14, rodBottom = -t - 14;
    for (int k = 1; k <= 9; ++k) {
        double x = kRowX + (k - 1) * kBlockStep - kBenchX;
        if (!p.hitMode()) {
            p.newPath();
            p.moveTo(x, rodTop);
            p.lineTo(x, rodBottom);
            p.setLineWidth(2.4);
            p.setColor(col(pal::kIronDark));
            p.stroke();
        }
        // Rod k's k beads, slid down to the bottom rail.
        for (int b = 0; b < k; ++b) bead(p, x, rodBottom - kBeadH / 2 - b * kBeadH, countColour(k));
    }
    wood(p, Shape::roundRect(l, t, w, 14, 3), tone::kWood, false, 1, kLine);
    wood(p, Shape::roundRect(l, -t - 14, w, 14, 3), tone::kWood, false, 1, kLine);
    wood(p, Shape::roundRect(l, t, 14, kAbacusH, 3), tone::kWood, true, 1, kLine);
    wood(p, Shape::roundRect(l + w - 14, t, 14, kAbacusH, 3), tone::kWood, true, 1, kLine);
    for (double x : {l + 7, l + w - 7})
        for (double y : {t + 7, -t - 7}) rivet(p, x, y, 2.4, tone::kBrass);
}

// ---------------------------------------------------------------------------- the bench

void drawToyBench(Painter& p) {
    double l = -kBenchW / 2, top = kBlockY + kBlockSize / 2 - 362;
    contactShadow(p, 6, 0, kBenchW / 2 + 8, 7, 0.4);
    for (double x : {l + 10, -l - 26})
        wood(p, Shape::rect(x, top + 10, 16, -top - 10), tone::kWood, true, 1, kLine);
    Shape board = Shape::roundRect(l, top, kBenchW, 12, 3);
    wood(p, board, tone::kWood, false, 1, kLineBold);
    Shape rail = Shape::rect(l + 26, top + 22, kBenchW - 52, 8);
    wood(p, rail, tone::kWood, false, 1, kLineFine);
}

// ---------------------------------------------------------------------------- the chest

void drawToyChest(Painter& p, int frame) {
    bool open = frame == kChestOpen;
    double l = -kChestW / 2, top = -kChestH, lidH = 16;
    contactShadow(p, 5, 0, kChestW / 2 + 6, 6, 0.4);
    Tone paint = tone::of(pal::kBlue);
    if (open) {
        // The lid stands up behind the chest, its inside towards us.
        Shape lid = Shape::polygon(
            {{l + 2, top + 2}, {l + 8, top - 40}, {-l - 8, top - 40}, {-l - 2, top + 2}});
        painted(p, lid, paint, kLine);
        Shape inner = Shape::polygon(
            {{l + 10, top}, {l + 14, top - 32}, {-l - 14, top - 32}, {-l - 10, top}});
        wood(p, inner, tone::kOak, true, 1, kLineFine);
    }
    Shape body = Shape::roundRect(l, top + (open ? 0 : lidH - 4), kChestW,
                                  kChestH - (open ? 0 : lidH - 4), 4);
    painted(p, body, paint, kLineBold);
    if (open) {
        Shape inside = Shape::rect(l + 6, top + 2, kChestW - 12, 8);
        painted(p, inside, tone::kWalnut, kLineFine);
    } else {
        Shape lid = Shape::roundRect(l - 4, top, kChestW + 8, lidH, 4);
        painted(p, lid, paint, kLineBold);
    }
    if (p.hitMode()) return;
    // A yellow star painted on the front, and brass corners.
    p.newPath();
    starPath(p, 0, top + 38, 13, 5.5);
    p.setColor(col(pal::kYellow));
    p.fill();
    for (double x : {l + 1, -l - 13})
        metal(p, Shape::rect(x, -13, 12, 12), tone::kBrass, kLineFine);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kRose, WallKind::Wallpaper, LightKind::Lamp, 596};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    addStill(lib, kAbacus, drawAbacus);
    addStill(lib, kToyBench, drawToyBench);
    {
        ArtClass a = artClass(kToyChest, 2, drawToyChest);
        a.stopAt(1);
        lib.add(std::move(a));
    }
    {
        ArtClass a = artClass(kCountingBlock, kBlockFrames, drawCountingBlock);
        a.stopAt(1);
        lib.add(std::move(a));
    }
}

}  // namespace kh::stages::nine_dials52
