// Stage 58's own art: `countingBlockCH48_1` to `countingBlockCH48_12`, the wooden blocks with one
// to twelve dots, standing or pressed down with a gold star; `toyShelfCH48`, the wall shelf six
// of them stand on; `countingSlateCH48`, the school slate that counts the dots from one to
// twelve; `toyChestCH48`, the painted toy chest by the door; `roomShellCH48`, a rose nursery of
// striped wallpaper under a candle sconce.
#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/58_tap_sequence/tap_sequence58.h"

namespace kh::stages::tap_sequence58 {

using namespace kh::art;

namespace {

constexpr double kHalf = kBlockSize / 2;
constexpr double kD = kBlockDepth;
// The blocks' paints, in turn round the twelve; what tells them apart is their dots.
constexpr uint32_t kPaints[] = {pal::kRed,  pal::kBlue,   pal::kYellow, pal::kGreen,
                                pal::kPink, pal::kOrange, pal::kTeal,   pal::kPurple};
const uint32_t kChalk = pal::kWhite;
const uint32_t kSlateFace = mix(pal::kInk, pal::kTeal, 0.28);

// The dots of a count in rows of three, the last row (if short) centred under the full ones:
// their centres about the origin, `pitch` apart.
std::vector<Point> dotPlaces(int count, double pitch) {
    std::vector<Point> out;
    const int rows = (count + 2) / 3;
    for (int r = 0; r < rows; ++r) {
        const int inRow = r + 1 < rows ? 3 : count - 3 * (rows - 1);
        const double y = (r - (rows - 1) / 2.0) * pitch;
        for (int c = 0; c < inRow; ++c) out.push_back({(c - (inRow - 1) / 2.0) * pitch, y});
    }
    return out;
}

// A block: front face, lit top, shaded side. Pressed, it sinks a little into what it stands on,
// glows, and wears a gold star in the corner of its face.
void drawBlock(Painter& p, int k, bool tapped) {
    if (p.hitMode()) {
        // Only the front face takes presses, a unit inside its edge, so that blocks stacked on
        // one another never share a press.
        p.newPath();
        p.rect(-kHalf + 1, -kHalf + 1, kBlockSize - 2, kBlockSize - 2);
        p.setColor(col(pal::kInk));
        p.fill();
        return;
    }
    const Tone paint = tone::of(kPaints[(k - 1) % 8]);
    const double s = tapped ? 2.5 : 0;  // how far the pressed block sinks
    const double x = -kHalf, y = -kHalf + s, w = kBlockSize, h = kBlockSize - s;
    if (tapped) lightPool(p, 0, 0, kBlockSize * 0.95, pal::kGlow, 0.5);
    Shape top = Shape::polygon({{x, y}, {x + kD, y - kD}, {x + w + kD, y - kD}, {x + w, y}});
    Shape side = Shape::polygon(
        {{x + w, y}, {x + w + kD, y - kD}, {x + w + kD, y + h - kD}, {x + w, y + h}});
    painted(p, top, Tone{paint.light, paint.light, paint.base}, kLine);
    painted(p, side, Tone{paint.base, paint.dark, paint.dark}, kLine);
    Shape face = Shape::rect(x, y, w, h);
    shadedFill(p, face, paint);
    rimLight(p, face, 2.0, tapped ? 0.35 : 0.8);
    // The pale panel the dots are painted on.
    Shape panel = Shape::roundRect(x + 4, y + 4, w - 8, h - 8, 4);
    shadedFill(p, panel, tone::kPaper);
    outline(p, panel, kLineFine);
    for (const Point& d : dotPlaces(k, 11)) p.fillCircle(d.x, d.y + s / 2, 3.8, col(pal::kInk));
    if (tapped) {
        selectionGlow(p, face, 6);
        // The gold star stuck on the pressed block: it reads without its colour.
        Shape star;
        star.box = Rect{x + w - 20, y - 6, 26, 26};
        star.path = [x, y, w](Painter& q) { starPath(q, x + w - 7, y + 7, 11, 5); };
        shadedFill(p, star, tone::kBrass);
        outline(p, star, kLineFine);
    }
    outline(p, face, kLine);
}

// The wall shelf: two side boards, a back of pale planks and two boards the blocks stand on.
void drawShelf(Painter& p) {
    const double w = kShelfW, h = kBoard2Y + 10 - kShelfY;
    const double b1 = kBoard1Y - kShelfY, b2 = kBoard2Y - kShelfY;
    p.newPath();
    p.rect(6, 8, w, h);
    p.setColor(col(pal::kShadow, 0.3));
    p.fill();
    wood(p, Shape::rect(8, 0, w - 16, h), tone::kOak, true, 1, kLine);
    for (double by : {b1, b2}) {
        wood(p, Shape::rect(0, by, w, 10), tone::kWood, false, 1, kLineBold);
        // The shadow the board casts on the back below it.
        p.newPath();
        p.rect(8, by + 10, w - 16, 5);
        p.setColor(col(pal::kShadow, 0.25));
        p.fill();
    }
    for (double sx : {0.0, w - 8})
        wood(p, Shape::rect(sx, -6, 8, h + 6), tone::kWood, true, 1, kLineBold);
}

// The slate: a wooden frame round the black face, the numbers 1 to 12 in chalk with their dots
// under them, arrows from each to the next, two rows of six read left to right.
constexpr double kSlateW = 264, kSlateH = 128;
void drawSlate(Painter& p) {
    const double x = -kSlateW / 2, y = -kSlateH / 2, f = 9;
    p.newPath();
    p.rect(x - f + 4, y - f + 6, kSlateW + 2 * f, kSlateH + 2 * f);
    p.setColor(col(pal::kShadow, 0.3));
    p.fill();
    wood(p, Shape::rect(x - f, y - f, kSlateW + 2 * f, kSlateH + 2 * f), tone::kOak, false, 1,
         kLineBold);
    Shape face = Shape::rect(x, y, kSlateW, kSlateH);
    shadedFill(p, face, tone::of(kSlateFace));
    outline(p, face, kLine);
    if (p.hitMode()) return;
    // Old chalk wiped off, left as a faint haze.
    lightPool(p, x + 70, y + 40, 70, kChalk, 0.08);
    const double pitch = kSlateW / 6;
    for (int n = 1; n <= kBlocks; ++n) {
        const int row = (n - 1) / 6, colm = (n - 1) % 6;
        const double cx = x + pitch * (colm + 0.5), top = y + 6 + row * 62;
        centredText(p, cx, top + 14, std::to_string(n), 15, true, kChalk);
        for (const Point& d : dotPlaces(n, 7))
            p.fillCircle(cx + d.x, top + 34 + d.y, 2.4, col(kChalk, 0.92));
        // A chalk arrow to the next number along the row.
        if (colm < 5 && n < kBlocks) {
            const double ax = cx + pitch / 2, ay = top + 9;
            p.newPath();
            p.moveTo(ax - 6, ay);
            p.lineTo(ax + 5, ay);
            p.moveTo(ax + 1, ay - 4);
            p.lineTo(ax + 5, ay);
            p.lineTo(ax + 1, ay + 4);
            p.setLineWidth(1.8);
            p.setLineCap(LineCap::Round);
            p.setColor(col(kChalk, 0.8));
            p.stroke();
        }
    }
    // From the end of the first row back to the start of the second, between the rows.
    p.newPath();
    p.moveTo(x + kSlateW - 14, y + 52);
    p.curveTo(x + kSlateW - 60, y + 60, x + 70, y + 54, x + 18, y + 62);
    p.setLineWidth(1.6);
    p.setDash({4, 3});
    p.setColor(col(kChalk, 0.6));
    p.stroke();
    p.setDash({});
    p.newPath();
    p.moveTo(x + 24, y + 57);
    p.lineTo(x + 16, y + 63);
    p.lineTo(x + 25, y + 66);
    p.setLineWidth(1.8);
    p.stroke();
    // A stick of chalk on the frame's ledge.
    painted(p, Shape::roundRect(x + kSlateW - 48, y + kSlateH + 2, 22, 6, 3), tone::kPaper,
            kLineFine);
}

// The toy chest: a painted box with a lid, brass corners and a painted star on its front.
void drawChest(Painter& p) {
    const double w = 92, h = 60;
    contactShadow(p, 6, 0, w * 0.6, 8);
    const Tone blue = tone::of(pal::kBlue);
    Shape body = Shape::rect(-w / 2, -h + 14, w, h - 14);
    painted(p, body, blue, kLineBold);
    Shape lid = Shape::roundRect(-w / 2 - 4, -h, w + 8, 16, 4);
    painted(p, lid, tone::of(pal::kCloth), kLineBold);
    for (double sx : {-w / 2, w / 2 - 10}) {
        metal(p, Shape::rect(sx, -h + 16, 10, 10), tone::kBrass, kLineFine);
        metal(p, Shape::rect(sx, -12, 10, 10), tone::kBrass, kLineFine);
    }
    if (p.hitMode()) return;
    Shape star;
    star.box = Rect{-14, -h + 18, 28, 28};
    star.path = [h](Painter& q) { starPath(q, 0, -h / 2 + 8, 13, 6); };
    shadedFill(p, star, tone::of(pal::kYellow));
    outline(p, star, kLineFine);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    for (int k = 1; k <= kBlocks; ++k) {
        ArtClass a =
            artClass(blockClass(k), 2, [k](Painter& p, int f) { drawBlock(p, k, f == kTapped); });
        a.stopAt(kUntapped);
        lib.add(std::move(a));
    }
    // The shelf, the slate and the chest take no presses: the room places them with their
    // pointer off, so a tap on them does nothing.
    addStill(lib, kToyShelf, [](Painter& p) { drawShelf(p); });
    addStill(lib, kSlate, [](Painter& p) { drawSlate(p); });
    addStill(lib, kToyChest, [](Painter& p) { drawChest(p); });
    RoomStyle st{mood::kRose, WallKind::Stripes, LightKind::Sconce, kSconceX};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
}

}  // namespace kh::stages::tap_sequence58
