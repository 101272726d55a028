// Stage 14's own art: the jack-in-the-box in three layers (`jackBoxBackCH9`, `jackLidCH9`, the
// jack with the lid on his head, and `jackBoxFrontCH9`), the burst of streamers of a counted
// close (`streamerBurstCH9`), the slate of five tally marks (`tallySlateCH9`), the card that
// shows the phone turned over (`turnCardCH9`) and the nursery itself (`roomShellCH9`).
#include <cmath>
#include <string>

#include "assets/art/easing.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/14_lid/lid.h"

namespace kh::stages::lid {

using namespace kh::art;

namespace {

// ============================================================================ the toy box

// The box, from its foot's middle: a front face kHalfW either side and kBoxH tall, and above it
// the top face seen from a little above, narrowing to the back.
constexpr double kHalfW = 75, kBoxH = 120, kTopDepth = 15, kTopInset = 10;

const Tone kBoxTone = tone::of(pal::kBlue);
const Tone kLidTone = tone::of(pal::kRed);
const Tone kTrimTone = tone::of(pal::kYellow);
const Tone kFaceTone{pal::kWhite, 0xf3dcc0, 0xd9b48f};

Shape topFace(double halfW, double front, double depth, double inset) {
    return Shape::polygon({{-halfW, front},
                           {halfW, front},
                           {halfW - inset, front - depth},
                           {-halfW + inset, front - depth}});
}

void drawBoxBack(Painter& p) {
    contactShadow(p, 8, 2, kHalfW + 20, 9, 0.4);
    // The top face around the mouth, and the dark inside where the jack waits.
    painted(p, topFace(kHalfW, -kBoxH, kTopDepth, kTopInset),
            {kBoxTone.light, mix(kBoxTone.light, kBoxTone.base, 0.5), kBoxTone.base}, kLine);
    Shape mouth = topFace(kHalfW - 12, -kBoxH - 2, kTopDepth - 5, kTopInset - 2);
    mouth.trace(p);
    p.setColor(col(pal::kDark));
    p.fill();
    outline(p, mouth, kLineFine);
}

void drawCrank(Painter& p) {
    // A brass crank on the right side, its wooden grip sticking forward.
    metal(p, Shape::roundRect(kHalfW - 2, -66, 14, 10, 3), tone::kBrass, kLine);
    p.save();
    p.translate(kHalfW + 12, -61);
    p.rotate(-35);
    metal(p, Shape::roundRect(-3, -4, 30, 8, 4), tone::kBrass, kLine);
    p.restore();
    double gx = kHalfW + 12 + std::cos(-35 * M_PI / 180) * 27;
    double gy = -61 + std::sin(-35 * M_PI / 180) * 27;
    wood(p, Shape::roundRect(gx - 5, gy - 16, 10, 18, 5), tone::kWalnut, true, 1, kLine);
    rivet(p, kHalfW + 12, -61, 3, tone::kBrass);
}

void drawBoxFront(Painter& p) {
    // Little ball feet under the corners.
    for (double x : {-kHalfW + 12, kHalfW - 12})
        wood(p, Shape::ellipse(x, -1, 11, 6), tone::kWalnut, false, 1, kLine);
    drawCrank(p);
    Shape front = Shape::rect(-kHalfW, -kBoxH, 2 * kHalfW, kBoxH - 4);
    painted(p, front, kBoxTone, kLineBold);
    // A yellow frame inset on the face, a star in the middle, and dots at the corners.
    Shape panel = Shape::roundRect(-kHalfW + 12, -kBoxH + 14, 2 * kHalfW - 24, kBoxH - 32, 6);
    if (!p.hitMode()) {
        panel.trace(p);
        p.setLineWidth(5);
        p.setColor(col(pal::kInk));
        p.stroke();
        panel.trace(p);
        p.setLineWidth(3);
        p.setColor(col(kTrimTone.base));
        p.stroke();
        p.newPath();
        starPath(p, 0, -kBoxH / 2 - 4, 26, 11);
        p.setColor(col(kTrimTone.base));
        p.fillPreserve();
        p.setLineWidth(kLine);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.newPath();
        starPath(p, -5, -kBoxH / 2 - 10, 8, 3.5);
        p.setColor(col(pal::kWhite, 0.55));
        p.fill();
        for (double x : {-kHalfW + 24, kHalfW - 24})
            for (double y : {-kBoxH + 26, -30.0}) p.fillCircle(x, y, 3.5, col(pal::kWhite, 0.9));
    }
    // The rim along the top edge, which the lid comes down on.
    metal(p, Shape::rect(-kHalfW - 2, -kBoxH - 2, 2 * kHalfW + 4, 7), tone::kBrass, kLine);
}

// ============================================================================ the lid and jack

// In the lid's own units (at scale 1), from its registration point kLidBelowFoot under the box's
// foot: the lid's underside and the top of the jack's head, which carries it.
constexpr double kLidUnder = -368, kLidBand = 15, kLidTopDepth = 17;
constexpr double kLidHalfW = 99;
constexpr double kHeadR = 40, kHeadY = kLidUnder + kHeadR;

void drawJack(Painter& p) {
    // The spring, down into the box (no lower than the box's foot when the lid is shut).
    if (!p.hitMode()) {
        p.newPath();
        double top = kHeadY + kHeadR - 4, bottom = -kLidBelowFoot / kLidShut - 4;
        int coils = 7;
        p.moveTo(0, top);
        for (int i = 0; i < coils; ++i) {
            double y0 = top + (bottom - top) * i / coils;
            double y1 = top + (bottom - top) * (i + 0.5) / coils;
            p.lineTo(i % 2 ? -20 : 20, (y0 + y1) / 2);
            p.lineTo(i % 2 ? 20 : -20, y1 + (bottom - top) / coils / 2);
        }
        p.setLineJoin(LineJoin::Round);
        p.setLineWidth(7);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.setLineWidth(4);
        p.setColor(col(pal::kSilver));
        p.stroke();
    }
    // The ruff, then the head.
    for (int i = 0; i < 5; ++i) {
        double x = -40 + i * 20;
        painted(p, Shape::ellipse(x, kHeadY + kHeadR + 2, 13, 9),
                i % 2 ? tone::of(pal::kGreen) : kTrimTone, kLine);
    }
    // Tufts of hair either side.
    for (double side : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i)
            painted(p, Shape::circle(side * (kHeadR + 2), kHeadY - 12 + i * 11, 9),
                    tone::of(pal::kOrange), kLine);
    }
    Shape head = Shape::circle(0, kHeadY, kHeadR);
    painted(p, head, kFaceTone, kLine);
    if (p.hitMode()) return;
    // Eyes, cheeks, the red nose and a wide grin.
    for (double side : {-1.0, 1.0}) {
        p.fillCircle(side * 14, kHeadY - 9, 5, col(pal::kInk));
        p.fillCircle(side * 14 - 1.6, kHeadY - 10.8, 1.7, col(pal::kWhite));
        p.fillCircle(side * 24, kHeadY + 6, 6, col(pal::kPink, 0.7));
    }
    painted(p, Shape::circle(0, kHeadY + 2, 7), kLidTone, kLine);
    p.fillCircle(-2.5, kHeadY - 0.5, 2, col(pal::kWhite, 0.8));
    p.newPath();
    p.moveTo(-17, kHeadY + 13);
    p.curveTo(-9, kHeadY + 25, 9, kHeadY + 25, 17, kHeadY + 13);
    p.setLineCap(LineCap::Round);
    p.setLineWidth(kLine + 0.6);
    p.setColor(col(pal::kInk));
    p.stroke();
}

void drawLid(Painter& p) {
    drawJack(p);
    // The lid: its top face and its front edge, red with a yellow band, a knob on top.
    double bandTop = kLidUnder - kLidBand;
    painted(p, topFace(kLidHalfW, bandTop, kLidTopDepth, 12),
            {kLidTone.light, mix(kLidTone.light, kLidTone.base, 0.4), kLidTone.base}, kLine);
    Shape band = Shape::rect(-kLidHalfW, bandTop, 2 * kLidHalfW, kLidBand);
    painted(p, band, kLidTone, kLine);
    if (!p.hitMode()) {
        p.newPath();
        p.moveTo(-kLidHalfW + 4, bandTop + kLidBand / 2);
        p.lineTo(kLidHalfW - 4, bandTop + kLidBand / 2);
        p.setLineWidth(3);
        p.setColor(col(kTrimTone.base));
        p.stroke();
    }
    double knobY = bandTop - kLidTopDepth / 2 - 6;
    metal(p, Shape::ellipse(0, knobY + 5, 9, 3.5), tone::kBrass, kLineFine);
    metal(p, Shape::circle(0, knobY, 7), tone::kBrass, kLine);
}

// ============================================================================ streamers

// A burst thrown up and to the left from the box's corner (the right one is mirrored): a flash,
// then confetti and two curling streamers that fly out, fall and fade.
void drawBurst(Painter& p, int f) {
    if (f < 2 || p.hitMode()) return;
    double t = (f - 2) / double(kBurstFrames - 2);
    double fade = 1 - ramp(f, kBurstFrames - 8, kBurstFrames);
    if (fade <= 0) return;
    double alpha = p.alphaFactor();
    p.setAlphaFactor(alpha * fade);
    // The pop: a star that flashes and shrinks.
    if (t < 0.3) {
        double s = 1 - t / 0.3;
        lightPool(p, 0, -4, 40 * (0.5 + s), pal::kYellow, 0.5 * s);
        p.newPath();
        starPath(p, 0, -4, 22 * (0.4 + s), 8 * (0.4 + s), 8);
        p.setColor(col(pal::kLampCore, s));
        p.fill();
    }
    static const uint32_t colours[] = {pal::kRed,  pal::kYellow, pal::kGreen,  pal::kBlue,
                                       pal::kPink, pal::kOrange, pal::kPurple, pal::kTeal};
    double e = easeOut(t);
    for (int i = 0; i < 8; ++i) {
        double angle = (200 + i * 14) * M_PI / 180;  // up and out to the left
        double speed = 70 + (i % 3) * 18;
        double x = std::cos(angle) * speed * e;
        double y = std::sin(angle) * speed * e * 1.2 + 60 * t * t;
        p.save();
        p.translate(x, y);
        p.rotate(i * 40 + t * 540 * (i % 2 ? 1 : -1));
        Shape bit = Shape::rect(-5, -3, 10, 6);
        bit.trace(p);
        p.setColor(col(colours[i]));
        p.fillPreserve();
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.restore();
    }
    // Two streamers curling out.
    for (int k = 0; k < 2; ++k) {
        double len = 80 * e;
        double a0 = (205 + k * 30) * M_PI / 180;
        p.newPath();
        for (int s = 0; s <= 12; ++s) {
            double u = s / 12.0 * len;
            double wob = 7 * std::sin(s * 0.9 + t * 8 + k);
            double x = std::cos(a0) * u - std::sin(a0) * wob;
            double y = std::sin(a0) * u + std::cos(a0) * wob + 40 * t * t * (s / 12.0);
            s == 0 ? p.moveTo(x, y) : p.lineTo(x, y);
        }
        p.setLineCap(LineCap::Round);
        p.setLineJoin(LineJoin::Round);
        p.setLineWidth(6);
        p.setColor(col(pal::kInk));
        p.strokePreserve();
        p.setLineWidth(3.5);
        p.setColor(col(k ? pal::kGreen : pal::kPink));
        p.stroke();
    }
    p.setAlphaFactor(alpha);
}

// ============================================================================ the slate

constexpr double kSlateW = 150, kSlateH = 74;

void tallyMark(Painter& p, int i, bool chalked) {
    // Four upright strokes, and the fifth across them.
    double x0, y0, x1, y1;
    if (i < 4) {
        x0 = x1 = -33 + i * 20;
        y0 = -20, y1 = 20;
    } else {
        x0 = -46, y0 = 14, x1 = 40, y1 = -14;
    }
    p.newPath();
    p.moveTo(x0, y0);
    p.lineTo(x1, y1);
    p.setLineCap(LineCap::Round);
    if (chalked) {
        p.setLineWidth(7);
        p.setColor(col(pal::kWhite, 0.95));
        p.stroke();
    } else {
        // Not yet counted: a faint dotted place for it.
        p.setDash({1, 6.5});
        p.setLineWidth(4);
        p.setColor(col(pal::kWhite, 0.6));
        p.stroke();
        p.setDash({});
    }
}

void drawSlate(Painter& p, int frame) {
    Shape frameShape = Shape::roundRect(-kSlateW / 2, -kSlateH / 2, kSlateW, kSlateH, 6);
    wood(p, frameShape, tone::kOak, false, 1, kLine);
    Shape board = Shape::rect(-kSlateW / 2 + 8, -kSlateH / 2 + 8, kSlateW - 16, kSlateH - 16);
    painted(p, board, {0x4d5a55, 0x36403c, 0x222a27}, kLineFine);
    if (p.hitMode()) return;
    int chalked = frame - 1;
    for (int i = 0; i < kTallyMarks; ++i) tallyMark(p, i, i < chalked);
    // A stub of chalk on the frame.
    painted(p, Shape::roundRect(28, kSlateH / 2 - 6, 20, 6, 3), tone::kPaper, kLineFine);
}

// ============================================================================ the card

void miniPhone(Painter& p, double cx, double cy, bool faceDown) {
    Shape body = Shape::roundRect(cx - 25, cy - 14, 50, 28, 6);
    if (faceDown) {
        painted(p, body, tone::kIron, kLine);
        painted(p, Shape::roundRect(cx - 20, cy - 9, 12, 12, 3), {0x4a4f56, pal::kBlack, 0x111111},
                kLineFine);
        p.fillCircle(cx - 14, cy - 3, 2.5, col(pal::kIronLight));
    } else {
        painted(p, body, {0x4a4f56, pal::kBlack, 0x111111}, kLine);
        Shape screen = Shape::roundRect(cx - 19, cy - 9, 38, 18, 2);
        radialFill(p, screen, cx - 8, cy - 6, 2, cx, cy, 26,
                   {{0, col(0x9fd4e2)}, {1, col(pal::kBlue)}});
        outline(p, screen, kLineFine);
    }
}

void miniBox(Painter& p, double cx, double cy, bool raised) {
    double lidY = raised ? cy - 26 : cy - 14;
    if (raised) {
        // The jack's face between the box and the lifted lid.
        painted(p, Shape::circle(cx, cy - 14, 8), kFaceTone, kLineFine);
        p.fillCircle(cx - 3, cy - 16, 1.4, col(pal::kInk));
        p.fillCircle(cx + 3, cy - 16, 1.4, col(pal::kInk));
        p.fillCircle(cx, cy - 13, 2, col(pal::kRed));
    }
    painted(p, Shape::rect(cx - 14, cy - 12, 28, 22), kBoxTone, kLine);
    p.newPath();
    starPath(p, cx, cy - 1, 6, 2.6);
    p.setColor(col(kTrimTone.base));
    p.fill();
    painted(p, Shape::rect(cx - 17, lidY - 5, 34, 6), kLidTone, kLine);
}

// A curved arrow from (x0, y) to (x1, y), bowing by `bow` (negative: upwards).
void curvedArrow(Painter& p, double x0, double x1, double y, double bow) {
    double mx = (x0 + x1) / 2;
    p.newPath();
    p.moveTo(x0, y);
    p.quadTo(mx, y + 2 * bow, x1, y);
    p.setLineCap(LineCap::Round);
    p.setLineWidth(3);
    p.setColor(col(pal::kPaperInk));
    p.stroke();
    // The head, along the curve's end direction.
    double dx = x1 - mx, dy = -2 * bow;
    double len = std::hypot(dx, dy);
    dx /= len, dy /= len;
    p.newPath();
    p.moveTo(x1 + dx * 3, y + dy * 3);
    p.lineTo(x1 - dx * 8 - dy * 6, y - dy * 8 + dx * 6);
    p.lineTo(x1 - dx * 8 + dy * 6, y - dy * 8 - dx * 6);
    p.closePath();
    p.setColor(col(pal::kPaperInk));
    p.fill();
}

void drawCard(Painter& p) {
    Shape card = Shape::roundRect(-86, -64, 172, 128, 4);
    paper(p, card, 0, kLine);
    if (p.hitMode()) return;
    // A pin at the top.
    p.fillCircle(0, -56, 4, col(pal::kRed));
    // Face up: the lid shut; turned face down: the lid up; and back again.
    miniPhone(p, -44, -26, false);
    miniPhone(p, 44, -26, true);
    curvedArrow(p, -16, 16, -34, -9);
    curvedArrow(p, 16, -16, -18, 9);
    miniBox(p, -44, 30, false);
    miniBox(p, 44, 30, true);
    centredText(p, 0, 34, "\u00d75", 20, true, pal::kPaperInk);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    addStill(lib, kBoxBack, drawBoxBack);
    addStill(lib, kBoxFront, drawBoxFront);
    addStill(lib, kLid, drawLid);
    ArtClass burst = artClass(kBurst, kBurstFrames, drawBurst);
    burst.restAndStopAtEnd();
    burst.hit = [](Painter&, int) {};  // streamers take no presses
    lib.add(std::move(burst));
    ArtClass slate = artClass(kTally, kTallyMarks + 1, drawSlate);
    slate.stopAt(1);
    lib.add(std::move(slate));
    addStill(lib, kHintCard, drawCard);
    RoomStyle st{mood::kTeal, WallKind::Wallpaper, LightKind::Lamp, kBoxX};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
}

}  // namespace kh::stages::lid
