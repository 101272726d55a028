// Stage 53's own art: `postOfficeCH53`, a post office in amber wallpaper under a lamp, its long
// counter with the post-horn panels; `sortingRackCH53`, the
// sorting rack on the wall with its two rows of pigeonholes and their signs; `letterCH53_1` to
// `_9`, the letters (1 face down, 2 turned over to show the stamp, 3 turned and franked
// "delivered" in green); `registeredDrawerCH53`, the registered-post drawer in the counter front
// (1 shut, 2 pulled open).
#include <cmath>
#include <string>

#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/53_board/board53.h"

namespace kh::stages::board53 {

using namespace kh::art;

namespace {

namespace L = kh::art::layout;

// Where the lamp hangs: over the middle of the rack, clear of its signs.
constexpr double kLampX = 310;

// The colours of the stamps' frames, one a pair: the picture tells the pairs apart, the frame
// only helps the eye.
constexpr uint32_t kStampFrame[kPairs] = {pal::kRed,    pal::kBlue,   pal::kGreen,
                                          pal::kPurple, pal::kOrange, pal::kTeal,
                                          pal::kPink,   pal::kBlue,   pal::kRed};
// The post office's sealing wax and the counter's painted panels.
constexpr uint32_t kWax = 0xa8322b;
const Tone kPostRed = tone::of(pal::kRed);

// ============================================================================ the letters

// A letter stands upright in its pigeonhole: a portrait envelope, a little lower than the
// hole's middle so that it rests on the hole's floor.
constexpr double kEnvW = 44, kEnvH = 52, kEnvY = 2;
Shape envelope() {
    return Shape::roundRect(-kEnvW / 2, kEnvY - kEnvH / 2, kEnvW, kEnvH, 3);
}

void fineLine(Painter& p, double x0, double y0, double x1, double y1, uint32_t c, double a,
              double w = kLineFine) {
    p.newPath();
    p.moveTo(x0, y0);
    p.lineTo(x1, y1);
    p.setLineWidth(w);
    p.setLineCap(LineCap::Round);
    p.setColor(col(c, a));
    p.stroke();
}

// The back of a letter: the folded flaps meeting under a red wax seal. Every letter's back is
// the same, so only turning it over shows whose it is.
void drawLetterBack(Painter& p) {
    Shape env = envelope();
    paper(p, env, 0, kLine);
    if (p.hitMode()) return;
    const double l = -kEnvW / 2 + 1, r = kEnvW / 2 - 1;
    const double t = kEnvY - kEnvH / 2 + 1, b = kEnvY + kEnvH / 2 - 1;
    const double cy = kEnvY - 2;
    // The top flap folded down to the seal, and the side and bottom folds under it.
    p.newPath();
    p.moveTo(l, t);
    p.lineTo(0, cy);
    p.lineTo(r, t);
    p.closePath();
    p.setColor(col(pal::kPaperShade, 0.55));
    p.fill();
    fineLine(p, l, t, 0, cy, pal::kInkSoft, 0.7);
    fineLine(p, r, t, 0, cy, pal::kInkSoft, 0.7);
    fineLine(p, l, b, -4, cy + 6, pal::kInkSoft, 0.45);
    fineLine(p, r, b, 4, cy + 6, pal::kInkSoft, 0.45);
    // The seal: a blob of wax pressed with the office's post horn.
    painted(p, Shape::circle(0, cy, 7), tone::of(kWax), kLineFine);
    p.newPath();
    p.circle(0, cy, 3);
    p.setLineWidth(1.3);
    p.setColor(col(pal::kWhite, 0.5));
    p.stroke();
}

// A stamp: a perforated white edge round a coloured frame and the pair's picture.
void drawStamp(Painter& p, int pair, double cx, double cy) {
    const double w = 36, h = 37;
    Shape edge = Shape::rect(cx - w / 2, cy - h / 2, w, h);
    painted(p, edge, tone::of(pal::kWhite), kLineFine);
    // The perforation: little bites out of the edge.
    for (int i = 0; i <= 8; ++i) {
        double x = cx - w / 2 + i * w / 8, y = cy - h / 2 + i * h / 8;
        for (double yy : {cy - h / 2, cy + h / 2}) p.fillCircle(x, yy, 1.3, col(pal::kPaperShade));
        for (double xx : {cx - w / 2, cx + w / 2}) p.fillCircle(xx, y, 1.3, col(pal::kPaperShade));
    }
    Shape frame = Shape::rect(cx - w / 2 + 3, cy - h / 2 + 3, w - 6, h - 6);
    painted(p, frame, tone::of(kStampFrame[pair - 1]), kLineFine);
    // The pair's picture from the shared tiles, on the stamp's cream middle.
    p.save();
    Shape(Shape::rect(cx - w / 2 + 5.5, cy - h / 2 + 5.5, w - 11, h - 11)).trace(p);
    p.clip();
    p.translate(cx, cy + 0.8);
    p.scale(0.64, 0.64);
    drawTile(p, kStamp[pair - 1], TileState::Chosen);
    p.restore();
    outline(p, Shape::rect(cx - w / 2 + 5.5, cy - h / 2 + 5.5, w - 11, h - 11), kLineFine);
}

// The front of a letter, turned over: the stamp at the top, the address written under it;
// turned over it glows like every chosen thing. Franked, it also carries the green
// "delivered" mark, a ring with a tick.
void drawLetterFront(Painter& p, int pair, bool franked) {
    Shape env = envelope();
    selectionGlow(p, env, 8);
    paper(p, env, 0, kLine);
    if (p.hitMode()) return;
    drawStamp(p, pair, 0, kEnvY - kEnvH / 2 + 21);
    // The address in the postmaster's hand.
    const double y0 = kEnvY + kEnvH / 2 - 11;
    fineLine(p, -15, y0, 8, y0, pal::kPaperInk, 0.75, 1.6);
    fineLine(p, -15, y0 + 5, 15, y0 + 5, pal::kPaperInk, 0.75, 1.6);
    if (franked) {
        env.trace(p);
        p.setColor(col(pal::kMatched, 0.16));
        p.fill();
        const double cx = kEnvW / 2 - 6, cy = kEnvY + kEnvH / 2 - 8;
        painted(p, Shape::circle(cx, cy, 8.5), tone::of(pal::kMatched), kLineFine);
        p.newPath();
        p.moveTo(cx - 4, cy);
        p.lineTo(cx - 1, cy + 3.5);
        p.lineTo(cx + 4.2, cy - 3.5);
        p.setLineWidth(2.2);
        p.setLineCap(LineCap::Round);
        p.setLineJoin(LineJoin::Round);
        p.setColor(col(pal::kWhite));
        p.stroke();
    }
}

ArtClass letter(int pair) {
    const bool last = pair == kPairs;
    ArtClass a = artClass(letterClass(pair), last ? 3 : 2, [pair](Painter& p, int f) {
        if (f == kFaceDown)
            drawLetterBack(p);
        else
            drawLetterFront(p, pair, f == kFranked);
    });
    // A letter takes presses over its whole pigeonhole, a finger's width.
    a.hit = [](Painter& p, int) {
        p.newPath();
        p.rect(-kHoleW / 2, -kHoleH / 2, kHoleW, kHoleH);
        p.setColor(col(pal::kInk));
        p.fill();
    };
    a.stopAt(1);
    return a;
}

// ============================================================================ the rack

// What a sign's arrow shows: none, into the row under it, or out of it (a stem and its head).
enum class Arrow { None, In, Out };

// A brass sign plate with its words, centred at (cx, cy).
void sign(Painter& p, double cx, double cy, double w, const std::string& words, Arrow arrow) {
    Shape plate = Shape::roundRect(cx - w / 2, cy - 10, w, 20, 4);
    metal(p, plate, tone::kBrass, kLineFine);
    if (p.hitMode()) return;
    centredText(p, cx + (arrow == Arrow::None ? 0 : 7), cy + 5, words, 12, true, pal::kInk);
    if (arrow == Arrow::None) return;
    const double ax = cx - w / 2 + 11;
    p.newPath();
    p.polygon({{ax - 5, cy - 3}, {ax + 5, cy - 3}, {ax, cy + 5}});
    p.setColor(col(pal::kInk));
    p.fill();
    if (arrow == Arrow::Out) fineLine(p, ax, cy - 7, ax, cy - 2, pal::kInk, 1, 2);
}

// The lamp hanging over the rack on its cord, in front of the rack's top (and of the room's own
// lamp, which it hides exactly): a green enamel shade with the bulb's glow under it.
void drawLamp(Painter& p) {
    const double cx = kLampX, top = 66, bottom = 107;
    if (p.hitMode()) return;
    fineLine(p, cx, 0, cx, top - 4, pal::kInk, 1, 2);
    lightPool(p, cx, bottom + 4, 60, pal::kLamp, 0.3);
    metal(p, Shape::roundRect(cx - 7, top - 6, 14, 8, 2), tone::kBrass, kLineFine);
    painted(p,
            Shape::polygon({{cx - 21, top}, {cx + 21, top}, {cx + 43, bottom}, {cx - 43, bottom}}),
            tone::of(0x3f6b58), kLine);
    p.newPath();
    p.ellipse(cx, bottom + 1, 18, 4);
    p.setColor(col(pal::kLampCore));
    p.fill();
}

void drawRack(Painter& p) {
    Shape frame =
        Shape::roundRect(kRackLeft, kRackTop, kRackRight - kRackLeft, kRackBottom - kRackTop, 6);
    // Its shadow on the wall, down and to the right of the light.
    if (!p.hitMode()) {
        p.newPath();
        p.roundRect(kRackLeft + 6, kRackTop + 8, kRackRight - kRackLeft, kRackBottom - kRackTop, 6);
        p.setColor(col(pal::kShadow, 0.3));
        p.fill();
    }
    wood(p, frame, tone::kWalnut, false, 1, kLineBold);
    if (p.hitMode()) return;
    // The pigeonholes: dark wells lit from the upper left, an oak lip along their floor.
    for (double y : {kRow1Y, kRow2Y})
        for (int c = 0; c < kPairs; ++c) {
            const double x = columnX(c);
            Shape hole = Shape::rect(x - kHoleW / 2, y - kHoleH / 2, kHoleW, kHoleH);
            painted(p, hole, Tone{0x4a3022, 0x2b1a11, 0x170e09}, kLineFine);
            p.newPath();
            p.rect(x - kHoleW / 2, y - kHoleH / 2, kHoleW, 7);
            p.setColor(col(pal::kShadow, 0.45));
            p.fill();
            wood(p, Shape::rect(x - kHoleW / 2, y + kHoleH / 2 - 3, kHoleW, 4), tone::kOak, false,
                 1, kLineFine);
        }
    // The row signs: the upper row holds the letters that came in, the lower their replies.
    sign(p, 160, kRow1Y - kHoleH / 2 - 14, 150, "LETTERS IN", Arrow::In);
    sign(p, 160, (kRow1Y + kRow2Y) / 2, 150, "REPLIES OUT", Arrow::Out);
    // The office's number plate on the right, where the lamp does not hang.
    sign(p, 460, kRow1Y - kHoleH / 2 - 14, 110, "No. 53", Arrow::None);
    for (double x : {kRackLeft + 7, kRackRight - 7})
        for (double y : {kRackTop + 7, kRackBottom - 7}) rivet(p, x, y, 2.6, tone::kBrass);
    drawLamp(p);
}

// ============================================================================ the drawer

void drawDrawer(Painter& p, bool open) {
    const double l = -kDrawerW / 2, t = -kDrawerH / 2;
    if (open) {
        // Pulled out towards the player: the box's dark inside above its lowered front.
        Shape inside = Shape::polygon({{l + 4, t}, {-l - 4, t}, {-l + 4, t + 18}, {l - 4, t + 18}});
        painted(p, inside, Tone{0x3a2a20, 0x21170f, 0x120c08}, kLine);
        if (!p.hitMode()) lightPool(p, 0, t + 10, 40, pal::kLamp, 0.3);
        Shape front = Shape::roundRect(l - 4, t + 18, kDrawerW + 8, kDrawerH, 4);
        wood(p, front, tone::kOak, false, 1, kLine);
        metal(p, Shape::roundRect(-16, t + 32, 32, 8, 4), tone::kBrass, kLineFine);
        return;
    }
    Shape front = Shape::roundRect(l, t, kDrawerW, kDrawerH, 4);
    wood(p, front, tone::kOak, false, 1, kLine);
    Shape plate = Shape::roundRect(-44, t + 6, 88, 16, 3);
    metal(p, plate, tone::kBrass, kLineFine);
    if (p.hitMode()) return;
    centredText(p, 0, t + 18, "REGISTERED", 10, true, pal::kInk);
    // The lock: a keyhole under the plate.
    p.fillCircle(0, t + 29, 3, col(pal::kInk));
    p.newPath();
    p.polygon({{-2, t + 30}, {2, t + 30}, {3, t + 37}, {-3, t + 37}});
    p.setColor(col(pal::kInk));
    p.fill();
}

// ============================================================================ the room

// The post horn: the office's sign, painted on the counter's panels.
void postHorn(Painter& p, double cx, double cy) {
    p.setLineCap(LineCap::Round);
    p.setLineJoin(LineJoin::Round);
    for (int pass = 0; pass < 2; ++pass) {
        p.newPath();
        p.arc(cx + 2, cy, 9, -200, 160);
        p.moveTo(cx - 16, cy - 4);
        p.lineTo(cx - 6, cy - 4);
        p.setLineWidth(pass == 0 ? 5.2 : 2.8);
        p.setColor(col(pass == 0 ? pal::kInk : pal::kYellow));
        p.stroke();
    }
    painted(p,
            Shape::polygon(
                {{cx - 16, cy - 10}, {cx - 22, cy - 13}, {cx - 22, cy + 5}, {cx - 16, cy + 2}}),
            tone::of(pal::kYellow), kLineFine);
}

void drawCounter(Painter& p) {
    const double l = 14, r = 586, front = kCounterTop + 12;
    contactShadow(p, (l + r) / 2 + 10, L::kFloorY + 4, (r - l) / 2 + 8, 7, 0.45);
    wood(p, Shape::rect(l + 6, front, r - l - 12, L::kFloorY - front), tone::kWood, true, 6,
         kLineBold);
    wood(p, Shape::roundRect(l, kCounterTop, r - l, 14, 3), tone::kOak, false, 1, kLineBold);
    // The painted panels either side of the drawer, each with the post horn.
    for (double cx : {120.0, 480.0}) {
        Shape panel = Shape::roundRect(cx - 70, front + 14, 140, 56, 5);
        painted(p, panel, kPostRed, kLine);
        postHorn(p, cx - 30, front + 42);
        centredText(p, cx + 22, front + 48, "POST", 18, true, pal::kYellow);
    }
}

void drawRoom(Painter& p) {
    drawRoomShell(p, RoomStyle{mood::kAmber, WallKind::Wallpaper, LightKind::Lamp, kLampX});
    drawCounter(p);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    addStill(lib, kRoomShell, drawRoom);
    addStill(lib, kRack, drawRack);
    for (int k = 1; k <= kPairs; ++k) lib.add(letter(k));
    ArtClass drawer =
        artClass(kDrawer, 2, [](Painter& p, int f) { drawDrawer(p, f == kDrawerOpen); });
    drawer.stopAt(1);
    lib.add(std::move(drawer));
}

}  // namespace kh::stages::board53
