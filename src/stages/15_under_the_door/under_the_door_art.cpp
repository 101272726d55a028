// Stage 15's own art: `keyholeCH10`, the big brass escutcheon over the door's lock with the end
// of the key showing in it; `doorGapCH10`, the line of light under the door; `gapKeyCH10`, the
// key fallen beyond, seen through the gap; `paperUnderDoorCH10`, the newspaper slid under the
// door; the pencil and the newspaper with their icons; `roomShellCH10`, a sage parlour.
#include "stages/15_under_the_door/under_the_door.h"

#include <algorithm>
#include <cmath>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh::stages::under_the_door {

using namespace kh::art;

namespace {

namespace L = kh::art::layout;

// The doorway's half width, and the gap under the leaf (from the door's foot).
constexpr double kHalfW = L::kDoorW / 2;
constexpr double kGapTop = -22, kGapBottom = -6;

void fillRect(Painter& p, double x, double y, double w, double h, Color c) {
    p.newPath();
    p.rect(x, y, w, h);
    p.setColor(c);
    p.fill();
}

// A target that takes presses and draws nothing.
void hitRect(Painter& p, double x, double y, double w, double h) {
    p.newPath();
    p.roundRect(x, y, w, h, 8);
    p.setColor(col(pal::kInk));
    p.fill();
}

// ============================================================================ the lock

// The keyhole's opening: a round top and a flaring slot, centred on the origin.
void keyholePath(Painter& p) {
    p.circle(0, -6, 6);
    p.polygon({{-3.4, -4}, {3.4, -4}, {5.2, 13}, {-5.2, 13}});
}

void drawKeyhole(Painter& p, int f) {
    // The escutcheon: a tall brass plate with two screws.
    p.newPath();
    p.roundRect(-12, -22, 28, 50, 10);
    p.setColor(col(pal::kShadow, 0.3));
    p.fill();
    Shape plate = Shape::roundRect(-14, -25, 28, 50, 10);
    metal(p, plate, tone::kBrass, kLine);
    rivet(p, 0, -19, 2.2, tone::kBrass);
    rivet(p, 0, 19.5, 2.2, tone::kBrass);
    if (p.hitMode()) return;
    p.newPath();
    keyholePath(p);
    if (f == kKeyIn) {
        p.setColor(col(pal::kDark));
        p.fill();
        // The end of the key's shaft fills the round, its bit the slot: brass in the dark.
        Shape shaftEnd = Shape::circle(0, -6, 4.2);
        metal(p, shaftEnd, tone::kBrass, kLineFine);
        Shape bit = Shape::polygon({{-2.2, -3}, {2.2, -3}, {2.6, 9}, {-2.6, 9}});
        metal(p, bit, tone::kBrass, kLineFine);
        p.fillCircle(-1.4, -7.6, 1.2, col(pal::kHighlight));
        twinkle(p, -7, -12, 7, 0.9);
    } else {
        // Empty: the light of the corridor beyond shines through.
        p.setRadialGradient(0, -2, 1, 0, 0, 14,
                            {{0, col(pal::kLampCore)}, {0.6, col(pal::kLamp)}, {1, col(0xe0a24e)}});
        p.fill();
    }
    p.newPath();
    keyholePath(p);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInk));
    p.stroke();
}

// ============================================================================ the gap

void drawDoorGap(Painter& p) {
    if (p.hitMode()) return;
    double l = -kHalfW + 2, w = L::kDoorW - 4, h = kGapBottom - kGapTop;
    // Light from the corridor beyond, brightest in the middle, the dark of the floor over there.
    p.newPath();
    p.rect(l, kGapTop, w, h);
    p.setLinearGradient(l, 0, l + w, 0,
                        {{0, col(0x8a5a2c)},
                         {0.3, col(pal::kLamp)},
                         {0.5, col(pal::kLampCore)},
                         {0.7, col(pal::kLamp)},
                         {1, col(0x8a5a2c)}});
    p.fill();
    p.newPath();
    p.rect(l, kGapTop + h * 0.55, w, h * 0.45);
    p.setColor(col(0x7a4a26, 0.55));
    p.fill();
    // The shade of the leaf's bottom edge over it, and its ink line.
    p.newPath();
    p.rect(l, kGapTop, w, 3);
    p.setColor(col(pal::kShadow, 0.5));
    p.fill();
    p.newPath();
    p.moveTo(l, kGapTop);
    p.lineTo(l + w, kGapTop);
    p.moveTo(l, kGapBottom);
    p.lineTo(l + w, kGapBottom);
    p.setLineWidth(kLine);
    p.setColor(col(pal::kInk));
    p.stroke();
    // The light it throws on the floor in front.
    p.newPath();
    p.polygon({{l + 14, 2}, {l + w - 14, 2}, {l + w + 10, 26}, {l - 10, 26}});
    p.setLinearGradient(0, 2, 0, 26, {{0, col(pal::kLamp, 0.35)}, {1, col(pal::kLamp, 0)}});
    p.fill();
}

void drawGapKey(Painter& p, int f) {
    if (f != kGapKey || p.hitMode()) return;
    // The key lying on the far side, seen through the gap: only what the leaf leaves showing.
    p.save();
    p.newPath();
    p.rect(-kHalfW + 2, kGapTop + 1, L::kDoorW - 4, kGapBottom - kGapTop - 1);
    p.clip();
    p.translate(-8, kGapBottom - 4);
    p.scale(0.9, 0.55);
    p.rotate(8);
    drawKey(p, KeyStyle::Brass);
    p.restore();
    twinkle(p, -34, kGapTop + 4, 10, 1);
    twinkle(p, 20, kGapBottom - 3, 6, 0.8);
}

// ============================================================================ the newspaper

// A folded newspaper page: masthead, headline, columns and a picture, in the box (x, y, w, h)
// before any turn the caller gives.
void newspaperPrint(Painter& p, double x, double y, double w, double h) {
    if (p.hitMode()) return;
    double m = w * 0.08;
    fillRect(p, x + m, y + h * 0.08, w - 2 * m, h * 0.12, col(pal::kPaperInk, 0.85));
    fillRect(p, x + m, y + h * 0.25, w * 0.55, h * 0.06, col(pal::kPaperInk, 0.6));
    // A picture at the right, the columns of print around it.
    double px = x + w * 0.6, pw = w * 0.32;
    fillRect(p, px, y + h * 0.38, pw, h * 0.3, col(pal::kIron, 0.7));
    p.setLineWidth(std::max(0.8, h * 0.03));
    p.setColor(col(pal::kPaperInk, 0.45));
    for (int i = 0; i < 6; ++i) {
        double ly = y + h * (0.4 + i * 0.1);
        if (ly > y + h - m) break;
        double end = ly < y + h * 0.7 ? px - m * 0.6 : x + w - m;
        p.newPath();
        p.moveTo(x + m, ly);
        p.lineTo(end, ly);
        p.stroke();
    }
}

void drawNewspaper(Painter& p) {
    // Folded in half, a little turned (its icon).
    p.save();
    p.rotate(-4);
    Shape sheet = Shape::polygon({{-34, -21}, {34, -21}, {36, 21}, {-36, 21}});
    paper(p, sheet, 0, kLine);
    newspaperPrint(p, -32, -19, 66, 38);
    if (!p.hitMode()) {
        // The fold along the top, and the shade of the page underneath.
        p.newPath();
        p.moveTo(-34, -18);
        p.lineTo(34, -18);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kPaperShade));
        p.stroke();
    }
    p.restore();
}

// The same paper lying flat on the table, seen from above at a slant.
void drawNewspaperLying(Painter& p) {
    Shape sheet = Shape::polygon({{-30, -11}, {30, -13}, {38, 10}, {-38, 12}});
    paper(p, sheet, 0, kLine);
    p.save();
    sheet.trace(p);
    p.clip();
    newspaperPrint(p, -34, -12, 70, 24);
    p.restore();
}

void drawPaperUnderDoor(Painter& p, int f) {
    if (f != kPaperUnderDoor || p.hitMode()) return;
    // Its near end on the floor in front of the door, seen from above at a slant.
    Shape sheet =
        Shape::polygon({{-46, kGapBottom - 2}, {44, kGapBottom - 2}, {54, 30}, {-56, 30}});
    contactShadow(p, 2, 31, 56, 3, 0.25);
    paper(p, sheet, 0, kLine);
    p.save();
    sheet.trace(p);
    p.clip();
    newspaperPrint(p, -50, kGapBottom, 100, 34);
    p.restore();
    // Beyond the gap: the far end of the sheet under the leaf.
    p.save();
    p.newPath();
    p.rect(-kHalfW + 2, kGapTop, L::kDoorW - 4, kGapBottom - kGapTop);
    p.clip();
    p.newPath();
    p.polygon({{-44, kGapTop + 4}, {42, kGapTop + 4}, {44, kGapBottom}, {-46, kGapBottom}});
    p.setColor(col(pal::kPaper, 0.85));
    p.fill();
    p.restore();
}

// ============================================================================ the pencil

void drawPencil(Painter& p) {
    // A yellow pencil, sharpened, with its eraser: long and thin enough for a keyhole.
    Shape body = Shape::rect(-26, -4.5, 46, 9);
    painted(p, body, tone::of(pal::kYellow), kLine);
    if (!p.hitMode()) {
        p.newPath();
        p.moveTo(-26, -1.5);
        p.lineTo(20, -1.5);
        p.moveTo(-26, 1.5);
        p.lineTo(20, 1.5);
        p.setLineWidth(kLineFine * 0.8);
        p.setColor(col(pal::kOrange, 0.8));
        p.stroke();
    }
    Shape cone = Shape::polygon({{20, -4.5}, {33, -1.2}, {33, 1.2}, {20, 4.5}});
    painted(p, cone, tone::kOak, kLine);
    Shape lead = Shape::polygon({{30, -1.6}, {36, 0}, {30, 1.6}});
    painted(p, lead, Tone{pal::kIron, pal::kIronDark, pal::kBlack}, kLineFine);
    Shape ferrule = Shape::rect(-32, -4.8, 7, 9.6);
    metal(p, ferrule, tone::kSilver, kLine);
    Shape eraser = Shape::roundRect(-38, -4.5, 7, 9, 2.5);
    painted(p, eraser, tone::of(pal::kPink), kLine);
}

// ============================================================================ items

// An item's scene form (its contact shadow, a target of at least 48 square) and its icon
// (scaled and turned into the slot, a target over the whole slot).
void addItem(ArtLibrary& lib, const char* name, const char* icon, double w, double h,
             double iconScale, double iconTurn, void (*draw)(Painter&),
             void (*drawIcon)(Painter&)) {
    ArtClass a = artClass(name, 1, [draw, h](Painter& p, int) {
        contactShadow(p, 2, h / 2 + 2, 30, 5, 0.3);
        draw(p);
    });
    double tw = std::max(48.0, w + 8), th = std::max(48.0, h + 8);
    a.hit = [tw, th](Painter& p, int) { hitRect(p, -tw / 2, -th / 2, tw, th); };
    lib.add(std::move(a));
    ArtClass i = artClass(icon, 1, [drawIcon, iconScale, iconTurn](Painter& p, int) {
        p.save();
        p.scale(iconScale, iconScale);
        p.rotate(iconTurn);
        drawIcon(p);
        p.restore();
    });
    i.hit = [](Painter& p, int) {
        double s = L::kSlotSize / 2;
        hitRect(p, -s, -s, 2 * s, 2 * s);
    };
    lib.add(std::move(i));
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    ArtClass lock = artClass(kKeyhole, 2, drawKeyhole);
    lock.hit = [](Painter& p, int) { hitRect(p, -24, -27, 48, 54); };
    lock.stopAt(kKeyIn);
    lib.add(std::move(lock));

    ArtClass gap = artClass(kDoorGap, 1, [](Painter& p, int) { drawDoorGap(p); });
    gap.hit = [](Painter&, int) {};
    lib.add(std::move(gap));

    // The whole foot of the door takes the taps meant for the gap, the paper or the key.
    ArtClass beyond = artClass(kGapBeyond, 2, drawGapKey);
    beyond.hit = [](Painter& p, int) { hitRect(p, -kHalfW - 4, kGapTop - 22, L::kDoorW + 8, 56); };
    beyond.stopAt(kGapEmpty);
    lib.add(std::move(beyond));

    ArtClass under = artClass(kPaperUnder, 2, drawPaperUnderDoor);
    under.hit = [](Painter&, int) {};
    under.stopAt(kPaperAway);
    lib.add(std::move(under));

    addItem(lib, kPencil, kPencilIcon, 74, 10, 0.7, -40, drawPencil, drawPencil);
    addItem(lib, kNewspaper, kNewspaperIcon, 76, 26, 0.58, -12, drawNewspaperLying, drawNewspaper);

    RoomStyle st{mood::kSage, WallKind::Wainscot, LightKind::Window, 190};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
}

}  // namespace kh::stages::under_the_door
