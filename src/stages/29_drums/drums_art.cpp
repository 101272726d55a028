// Stage 29's own art: the eight drums `drumCH21_1` to `drumCH21_8` (bass drum, snare, floor
// tom, bongos, conga, frame drum, kettle drum, djembe), each with its symbol and its beat; the
// music stand `musicStandCH21` whose sheet writes the rhythm in the drums' symbols; the shelf
// under the bongos; and `roomShellCH21`, a rose music room lit by a sconce.
#include <cmath>
#include <vector>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/29_drums/drums.h"

namespace kh::stages::drums {

using namespace kh::art;

namespace {

// --- The drums' symbols ---

// Drum k's symbol colour: the colour helps, the shape tells.
uint32_t symbolColour(int k) {
    static constexpr uint32_t kColours[kDrums] = {pal::kYellow, pal::kBlue,  pal::kPink,
                                                  pal::kGreen,  pal::kRed,   pal::kTeal,
                                                  pal::kOrange, pal::kPurple};
    return kColours[k - 1];
}

Point onCircle(double cx, double cy, double r, double deg) {
    double a = deg * kTau / 360;
    return {cx + std::cos(a) * r, cy + std::sin(a) * r};
}

// Traces drum k's symbol about (cx, cy), fitting a circle of radius r.
void symbolPath(Painter& p, int k, double cx, double cy, double r) {
    p.newPath();
    switch (k) {
        case 1:  // star
            starPath(p, cx, cy, r, r * 0.45);
            break;
        case 2: {  // crescent moon, horns to the right
            std::vector<Point> pts;
            for (int i = 0; i <= 16; ++i) pts.push_back(onCircle(cx, cy, r, 45 + i * 270.0 / 16));
            // The inner edge: a circle set off to the right through the two horn tips.
            double c = r * 0.45, rr = r * 0.752;
            for (int i = 0; i <= 16; ++i)
                pts.push_back(onCircle(cx + c, cy, rr, 290 - i * 220.0 / 16));
            p.polygon(pts);
            break;
        }
        case 3:  // heart
            p.moveTo(cx, cy + r * 0.95);
            p.curveTo(cx - r * 1.3, cy + r * 0.1, cx - r * 0.85, cy - r * 1.05, cx, cy - r * 0.4);
            p.curveTo(cx + r * 0.85, cy - r * 1.05, cx + r * 1.3, cy + r * 0.1, cx, cy + r * 0.95);
            p.closePath();
            break;
        case 4:  // triangle, point up
            p.polygon(
                {{cx, cy - r}, {cx + r * 0.95, cy + r * 0.72}, {cx - r * 0.95, cy + r * 0.72}});
            break;
        case 5:  // diamond
            p.polygon({{cx, cy - r}, {cx + r * 0.72, cy}, {cx, cy + r}, {cx - r * 0.72, cy}});
            break;
        case 6:  // square
            p.rect(cx - r * 0.74, cy - r * 0.74, r * 1.48, r * 1.48);
            break;
        case 7:  // ring: a disc (its hole is painted over by symbol())
            p.circle(cx, cy, r * 0.9);
            break;
        default: {  // cross
            double a = r * 0.33;
            p.polygon({{cx - a, cy - r},
                       {cx + a, cy - r},
                       {cx + a, cy - a},
                       {cx + r, cy - a},
                       {cx + r, cy + a},
                       {cx + a, cy + a},
                       {cx + a, cy + r},
                       {cx - a, cy + r},
                       {cx - a, cy + a},
                       {cx - r, cy + a},
                       {cx - r, cy - a},
                       {cx - a, cy - a}});
        }
    }
}

// Drum k's symbol in its colour with an ink outline; `ground` is the colour it is painted on
// (the ring's hole shows it).
void symbol(Painter& p, int k, double cx, double cy, double r, uint32_t ground) {
    symbolPath(p, k, cx, cy, r);
    p.setColor(col(symbolColour(k)));
    p.fillPreserve();
    p.setLineJoin(LineJoin::Round);
    p.setLineWidth(r > 12 ? kLine : kLineFine * 1.3);
    p.setColor(col(pal::kInk));
    p.stroke();
    if (k == 7) {
        p.newPath();
        p.circle(cx, cy, r * 0.46);
        p.setColor(col(ground));
        p.fillPreserve();
        p.setColor(col(pal::kInk));
        p.stroke();
        p.fillCircle(cx, cy, r * 0.16, col(pal::kInk));
    }
}

// The cream badge a drum wears its symbol on.
void badge(Painter& p, int k, double cx, double cy, double r) {
    if (p.hitMode()) return;
    p.newPath();
    p.circle(cx + 1, cy + 1.5, r);
    p.setColor(col(pal::kShadow, 0.3));
    p.fill();
    painted(p, Shape::circle(cx, cy, r), tone::kPaper, kLine);
    symbol(p, k, cx, cy, r * 0.68, pal::kPaper);
}

// --- The beat ---

// How hard the drum gives on each frame of its beat: struck on frame 2, dying away by frame 9.
double give(int f) {
    static constexpr double kGive[kBeatFrames] = {0,    1.0,   0.55, -0.35, 0.25, -0.15,
                                                  0.08, -0.04, 0,    0,     0,    0};
    return (f >= 1 && f <= kBeatFrames) ? kGive[f - 1] : 0;
}

// The rings of sound spreading either side of a struck head centred at (cx, cy), rx wide, and
// the strike's flash of short lines over its top.
void soundRings(Painter& p, int f, double cx, double cy, double rx, double strikeY) {
    if (p.hitMode() || f < 2 || f > 10) return;
    p.setLineCap(LineCap::Round);
    for (int i = 0; i < 2; ++i) {
        double t = (f - 2 - i * 2.5) / 7.0;
        if (t < 0 || t > 1) continue;
        double r = rx + 8 + easeOut(t) * 28, a = 1 - t;
        for (double side : {0.0, 180.0}) {
            p.newPath();
            p.arc(cx, cy, r, side - 32, side + 32);
            p.setLineWidth(3.4 - 1.4 * t);
            p.setColor(col(pal::kInk, 0.85 * a));
            p.stroke();
        }
    }
    if (f <= 4) {
        double a = f == 4 ? 0.4 : 1;
        for (int i = -2; i <= 2; ++i) {
            Point in = onCircle(cx, strikeY, 8, -90 + i * 28);
            Point out = onCircle(cx, strikeY, 20 + (f - 2) * 4, -90 + i * 28);
            p.newPath();
            p.moveTo(in.x, in.y);
            p.lineTo(out.x, out.y);
            p.setLineWidth(3.4);
            p.setColor(col(pal::kInk, 0.8 * a));
            p.stroke();
            p.newPath();
            p.moveTo(in.x, in.y);
            p.lineTo(out.x, out.y);
            p.setLineWidth(1.6);
            p.setColor(col(pal::kGlowCore, a));
            p.stroke();
        }
    }
}

// --- Drum pieces ---

// A drum shell seen a little from above: a cylinder w wide, its top head's centre line at
// `top`, h tall, its ellipses ry deep. The shape holds the side and the top ellipse.
Shape shell(double cx, double top, double w, double h, double ry) {
    Shape s;
    s.box = {cx - w / 2, top - ry, w, h + 2 * ry};
    s.path = [=](Painter& p) {
        p.moveTo(cx - w / 2, top);
        p.lineTo(cx - w / 2, top + h);
        p.save();
        p.translate(cx, top + h);
        p.scale(w / 2, ry);
        p.arcNegative(0, 0, 1, 180, 0);
        p.restore();
        p.lineTo(cx + w / 2, top);
        p.save();
        p.translate(cx, top);
        p.scale(w / 2, ry);
        p.arcNegative(0, 0, 1, 0, -180);
        p.restore();
        p.closePath();
    };
    return s;
}

// The top head of a shell: a pale skin with a hoop round it; `give` darkens its middle.
void head(Painter& p, double cx, double top, double w, double ry, double give) {
    painted(p, Shape::ellipse(cx, top, w / 2, ry), tone::kIron, kLine);
    Shape skin = Shape::ellipse(cx, top + 0.5, w / 2 - 3.5, ry - 2.2);
    radialFill(p, skin, cx - w * 0.15, top - ry * 0.3, 0, cx, top, w / 2,
               {{0, col(pal::kWhite)}, {0.7, col(pal::kPaper)}, {1, col(pal::kPaperShade)}});
    if (!p.hitMode() && give > 0) {
        p.newPath();
        p.ellipse(cx, top + 0.5, (w / 2 - 6) * give, (ry - 3) * give);
        p.setColor(col(pal::kPaperShade, 0.8));
        p.fill();
    }
    outline(p, skin, kLineFine);
}

// Tension lugs down a shell's front: small brass blocks at the given xs.
void lugs(Painter& p, const std::vector<double>& xs, double y0, double y1) {
    if (p.hitMode()) return;
    for (double x : xs) {
        Shape lug = Shape::roundRect(x - 2.5, y0, 5, y1 - y0, 2);
        metal(p, lug, tone::kBrass, kLineFine);
    }
}

void leg(Painter& p, double x0, double y0, double x1, double y1, double w = 4.5) {
    if (p.hitMode()) return;
    p.setLineCap(LineCap::Round);
    p.newPath();
    p.moveTo(x0, y0);
    p.lineTo(x1, y1);
    p.setLineWidth(w + 2 * kLineFine + 0.4);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.newPath();
    p.moveTo(x0, y0);
    p.lineTo(x1, y1);
    p.setLineWidth(w);
    p.setColor(col(pal::kIron));
    p.stroke();
    p.newPath();
    p.moveTo(x0 - 0.8, y0);
    p.lineTo(x1 - 0.8, y1);
    p.setLineWidth(1.2);
    p.setColor(col(pal::kIronLight, 0.8));
    p.stroke();
}

// Squashes what follows about the foot at (0, 0): a struck drum gives a little and jolts.
void squash(Painter& p, double g) {
    p.translate(0, 1.5 * std::fabs(g));
    p.scale(1 + 0.035 * g, 1 - 0.06 * g);
}

// --- The eight drums (registration point at the foot; the frame drum's at its centre) ---

void bassDrum(Painter& p, int f) {
    const double R = 62, cy = -66;
    double g = give(f);
    if (!p.hitMode()) contactShadow(p, 6, 0, 70, 8);
    leg(p, -34, cy + 40, -50, 0);
    leg(p, 34, cy + 40, 50, 0);
    p.save();
    squash(p, g);
    // The wine-red shell shows as a ring behind the front hoop.
    painted(p, Shape::circle(0, cy, R), tone::kCloth, kLineBold);
    for (int i = 0; i < 10; ++i) {
        Point l = onCircle(0, cy, R - 4, i * 36 + 18);
        if (!p.hitMode()) rivet(p, l.x, l.y, 3.2, tone::kBrass);
    }
    metal(p, Shape::circle(0, cy, R - 9), tone::kSilver, kLine);
    double s = 1 - 0.03 * g;
    Shape skin = Shape::circle(0, cy, (R - 14) * s);
    radialFill(p, skin, -18, cy - 20, 0, 0, cy, R,
               {{0, col(pal::kWhite)}, {0.6, col(pal::kPaper)}, {1, col(pal::kPaperShade)}});
    outline(p, skin, kLine);
    if (!p.hitMode()) symbol(p, 1, 0, cy, 30 * s, pal::kPaper);
    p.restore();
    soundRings(p, f, 0, cy, R, cy - R);
}

void snareDrum(Painter& p, int f) {
    const double w = 76, top = -98, h = 26, ry = 9;
    double g = give(f);
    if (!p.hitMode()) contactShadow(p, 4, 0, 36, 5);
    // The stand: a tripod, a post and the basket's arms.
    leg(p, 0, -46, -30, 0);
    leg(p, 0, -46, 30, 0);
    leg(p, 0, -46, 6, 0, 3.5);
    leg(p, 0, top + h + 4, 0, -44, 5);
    leg(p, 0, top + h + 10, -30, top + h + 2, 3);
    leg(p, 0, top + h + 10, 30, top + h + 2, 3);
    p.save();
    p.translate(0, top + h);
    squash(p, g);
    p.translate(0, -(top + h));
    metal(p, shell(0, top, w, h, ry), tone::kSilver, kLine);
    lugs(p, {-30, -17, 17, 30}, top + 6, top + h - 3);
    head(p, 0, top, w, ry, g);
    badge(p, 2, 0, top + h / 2 + 3, 12);
    p.restore();
    soundRings(p, f, 0, top, w / 2, top);
}

void floorTom(Painter& p, int f) {
    const double w = 80, top = -84, h = 56, ry = 11;
    double g = give(f);
    if (!p.hitMode()) contactShadow(p, 5, 0, 44, 6);
    leg(p, -34, top + 18, -44, 0);
    leg(p, 34, top + 18, 44, 0);
    leg(p, 10, top + 30, 16, 0);
    p.save();
    p.translate(0, top + h);
    squash(p, g);
    p.translate(0, -(top + h));
    wood(p, shell(0, top, w, h, ry), tone::kOak, true, 1, kLine);
    lugs(p, {-31, -16, 16, 31}, top + 9, top + 21);
    head(p, 0, top, w, ry, g);
    badge(p, 3, 0, top + h / 2 + 6, 14);
    p.restore();
    soundRings(p, f, 0, top, w / 2, top);
}

void bongos(Painter& p, int f) {
    double g = give(f);
    if (!p.hitMode()) contactShadow(p, 4, 0, 46, 4, 0.4);
    p.save();
    squash(p, g);
    // The block that joins the pair.
    wood(p, Shape::rect(-6, -30, 12, 14), tone::kWalnut, false, 1, kLineFine);
    wood(p, shell(-22, -36, 44, 34, 8), tone::kWood, true, 1, kLine);
    head(p, -22, -36, 44, 8, g);
    wood(p, shell(22, -30, 36, 28, 7), tone::kWood, true, 1, kLine);
    head(p, 22, -30, 36, 7, g * 0.6);
    badge(p, 4, -22, -17, 12);
    p.restore();
    soundRings(p, f, 0, -34, 44, -36);
}

// The conga's barrel: wide in the middle, a little narrower at the foot than at the head.
Shape barrel(double top, double wTop, double wMid, double wFoot) {
    Shape s;
    s.box = {-wMid / 2, top - 9, wMid, -top + 9};
    s.path = [=](Painter& p) {
        p.moveTo(-wTop / 2, top);
        p.curveTo(-wMid / 2 - 2, top * 0.7, -wMid / 2, top * 0.3, -wFoot / 2, 0);
        p.lineTo(wFoot / 2, 0);
        p.curveTo(wMid / 2, top * 0.3, wMid / 2 + 2, top * 0.7, wTop / 2, top);
        p.save();
        p.translate(0, top);
        p.scale(wTop / 2, 9);
        p.arcNegative(0, 0, 1, 0, -180);
        p.restore();
        p.closePath();
    };
    return s;
}

void conga(Painter& p, int f) {
    const double top = -128, wTop = 48;
    double g = give(f);
    if (!p.hitMode()) contactShadow(p, 5, 0, 32, 5);
    p.save();
    squash(p, g);
    wood(p, barrel(top, wTop, 58, 44), tone::kWood, true, 4, kLine);
    // Brass hoops near the head and the foot.
    metal(p, Shape::roundRect(-wTop / 2 - 2, top + 6, wTop + 4, 7, 3), tone::kBrass, kLineFine);
    metal(p, Shape::roundRect(-24, -14, 48, 6, 3), tone::kBrass, kLineFine);
    head(p, 0, top, wTop, 9, g);
    badge(p, 5, 0, -70, 14);
    p.restore();
    soundRings(p, f, 0, top, wTop / 2, top);
}

void frameDrum(Painter& p, int f) {
    const double R = 44, nailY = -60;
    double g = give(f);
    if (!p.hitMode()) {
        // The cord from the nail and the nail itself.
        p.newPath();
        p.moveTo(-14, -R + 4);
        p.lineTo(0, nailY);
        p.lineTo(14, -R + 4);
        p.setLineWidth(1.6);
        p.setColor(col(pal::kInkSoft));
        p.stroke();
        rivet(p, 0, nailY, 3, tone::kIron);
        p.newPath();
        p.circle(3, 4, R);
        p.setColor(col(pal::kShadow, 0.3));
        p.fill();
    }
    p.save();
    // Struck, it swings a little on its nail and its skin gives.
    p.translate(0, nailY);
    p.rotate(5 * g);
    p.translate(0, -nailY);
    wood(p, Shape::circle(0, 0, R), tone::kOak, true, 1, kLine);
    double s = 1 - 0.03 * g;
    Shape skin = Shape::circle(0, 0, (R - 7) * s);
    radialFill(p, skin, -12, -14, 0, 0, 0, R,
               {{0, col(pal::kWhite)}, {0.6, col(pal::kPaper)}, {1, col(pal::kPaperShade)}});
    outline(p, skin, kLine);
    if (!p.hitMode()) {
        for (int i = 0; i < 12; ++i) {
            Point t = onCircle(0, 0, R - 3.5, i * 30);
            p.fillCircle(t.x, t.y, 1.6, col(pal::kBrassDark));
        }
        symbol(p, 6, 0, 0, 21 * s, pal::kPaper);
    }
    p.restore();
    soundRings(p, f, 0, 0, R, -R);
}

void kettleDrum(Painter& p, int f) {
    const double top = -90, rx = 56, ry = 13;
    double g = give(f);
    if (!p.hitMode()) contactShadow(p, 6, 0, 56, 7);
    leg(p, -30, top + 40, -46, 0);
    leg(p, 30, top + 40, 46, 0);
    leg(p, 0, top + 50, 4, 0, 4);
    p.save();
    p.translate(0, top + 58);
    squash(p, g);
    p.translate(0, -(top + 58));
    Shape bowl;
    bowl.box = {-rx, top, 2 * rx, 60};
    bowl.path = [=](Painter& q) {
        q.save();
        q.translate(0, top);
        q.scale(rx, 58);
        q.arc(0, 0, 1, 0, 180);
        q.restore();
        q.closePath();
    };
    metal(p, bowl, tone::of(pal::kCopper), kLine);
    head(p, 0, top, 2 * rx + 4, ry, g);
    lugs(p, {-44, 44}, top + 4, top + 16);
    badge(p, 7, 0, top + 32, 14);
    p.restore();
    soundRings(p, f, 0, top, rx, top);
}

// The djembe's goblet: a round bowl on a narrow waist and a flared foot.
Shape goblet(double top, double wTop) {
    Shape s;
    s.box = {-wTop / 2, top - 9, wTop, -top + 9};
    s.path = [=](Painter& p) {
        p.moveTo(-wTop / 2, top);
        p.curveTo(-wTop / 2 - 2, top + 34, -14, top + 44, -12, top + 58);
        p.curveTo(-12, top + 80, -22, -8, -22, 0);
        p.lineTo(22, 0);
        p.curveTo(22, -8, 12, top + 80, 12, top + 58);
        p.curveTo(14, top + 44, wTop / 2 + 2, top + 34, wTop / 2, top);
        p.save();
        p.translate(0, top);
        p.scale(wTop / 2, 9);
        p.arcNegative(0, 0, 1, 0, -180);
        p.restore();
        p.closePath();
    };
    return s;
}

void djembe(Painter& p, int f) {
    const double top = -104, wTop = 60;
    double g = give(f);
    if (!p.hitMode()) contactShadow(p, 4, 0, 28, 5);
    p.save();
    squash(p, g);
    wood(p, goblet(top, wTop), tone::kWalnut, true, 1, kLine);
    if (!p.hitMode()) {
        // The rope lacing down the bowl, between the rings under the head and at the waist.
        p.newPath();
        for (int i = 0; i <= 10; ++i) {
            double x = -24 + i * 4.8, y = (i % 2) ? top + 40 : top + 8;
            double squeeze = (i % 2) ? 0.55 : 1.0;
            if (i == 0)
                p.moveTo(x * squeeze, y);
            else
                p.lineTo(x * squeeze, y);
        }
        p.setLineWidth(1.5);
        p.setColor(col(pal::kPaperShade));
        p.stroke();
    }
    metal(p, Shape::roundRect(-wTop / 2, top + 5, wTop, 5, 2.5), tone::kIron, kLineFine);
    metal(p, Shape::roundRect(-14, top + 40, 28, 4, 2), tone::kIron, kLineFine);
    head(p, 0, top, wTop, 9, g);
    badge(p, 8, 0, top + 25, 12);
    p.restore();
    soundRings(p, f, 0, top, wTop / 2, top);
}

using DrumDraw = void (*)(Painter&, int);
constexpr DrumDraw kDrumDraw[kDrums] = {bassDrum, snareDrum, floorTom,   bongos,
                                        conga,    frameDrum, kettleDrum, djembe};
// Each drum's tap target: the same box on every frame of its beat, so a drum still ringing
// takes the next tap where it took the last (x, y, w, h from its registration point).
constexpr Rect kDrumHit[kDrums] = {
    {-62, -130, 124, 130}, {-40, -112, 80, 112}, {-46, -98, 92, 98},    {-46, -48, 92, 48},
    {-31, -140, 62, 140},  {-46, -46, 92, 92},   {-58, -106, 116, 106}, {-32, -116, 64, 116},
};

// --- The music stand and its sheet ---

constexpr double kSheetW = 262, kSheetH = 126, kSheetTop = -284;

void musicSheet(Painter& p) {
    const double left = -kSheetW / 2, top = kSheetTop;
    paper(p, Shape::rect(left, top, kSheetW, kSheetH), 0, kLine);
    // Two lines of seven notes; each note's head is the symbol of the drum to beat.
    const int lines[2][7] = {{1, 2, 2, 2, 4, 5, 5}, {6, 6, 7, 7, 8, 8, 8}};
    for (int row = 0; row < 2; ++row) {
        double mid = top + 34 + row * 58;  // the staff's middle line
        double x0 = left + 12, x1 = left + kSheetW - 12;
        p.setLineCap(LineCap::Butt);
        for (int l = -2; l <= 2; ++l) {
            p.newPath();
            p.moveTo(x0, mid + l * 7);
            p.lineTo(x1, mid + l * 7);
            p.setLineWidth(0.9);
            p.setColor(col(pal::kPaperInk, 0.55));
            p.stroke();
        }
        // The drum clef: two thick bars at the start of the line.
        p.fillRect(x0 + 4, mid - 8, 3.2, 16, col(pal::kPaperInk));
        p.fillRect(x0 + 10, mid - 8, 3.2, 16, col(pal::kPaperInk));
        // The notes, with a bar line wherever the drum changes.
        double x = x0 + 34;
        for (int i = 0; i < 7; ++i) {
            int k = lines[row][i];
            if (i > 0 && k != lines[row][i - 1]) {
                p.fillRect(x - 9, mid - 14, 1.4, 28, col(pal::kPaperInk));
                x += 9;
            }
            // The stem up from the head's right side, and the head.
            p.fillRect(x + 8.5, mid - 26, 1.8, 24, col(pal::kPaperInk));
            symbol(p, k, x, mid, 9.5, pal::kPaper);
            x += 27;
        }
        // The end of the line: a thin and a thick bar; the rhythm ends on the second line.
        double end = x1;
        p.fillRect(end - 8, mid - 14, 1.4, 28, col(pal::kPaperInk));
        if (row == 1) p.fillRect(end - 4, mid - 14, 3.6, 28, col(pal::kPaperInk));
    }
}

void musicStand(Painter& p) {
    if (p.hitMode()) return;
    contactShadow(p, 6, 0, 46, 6);
    // The tripod, the pole and the desk behind the sheet.
    leg(p, 0, -34, -44, 0, 4);
    leg(p, 0, -34, 44, 0, 4);
    leg(p, 0, -34, 8, 0, 3.5);
    leg(p, 0, kSheetTop + kSheetH, 0, -30, 6);
    metal(p, Shape::rect(-kSheetW / 2 - 6, kSheetTop + 10, kSheetW + 12, kSheetH - 6), tone::kIron,
          kLine);
    musicSheet(p);
    // The ledge the sheet stands on.
    metal(p, Shape::roundRect(-kSheetW / 2 - 10, kSheetTop + kSheetH - 4, kSheetW + 20, 10, 3),
          tone::kIron, kLine);
}

void shelf(Painter& p) {
    if (p.hitMode()) return;
    p.newPath();
    p.rect(-50 + 3, 0 + 4, 100, 10);
    p.setColor(col(pal::kShadow, 0.3));
    p.fill();
    // Two brackets under the plank.
    for (double x : {-32.0, 32.0}) {
        Shape b = Shape::polygon({{x - 3, 8}, {x + 3, 8}, {x + 3, 30}, {x - 3, 26}});
        metal(p, b, tone::kIron, kLineFine);
    }
    wood(p, Shape::rect(-50, 0, 100, 10), tone::kWalnut, false, 1, kLine);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    for (int k = 1; k <= kDrums; ++k) {
        DrumDraw draw = kDrumDraw[k - 1];
        ArtClass a = artClass(drumClass(k), kBeatFrames, [draw](Painter& p, int f) { draw(p, f); });
        Rect box = kDrumHit[k - 1];
        a.hit = [box](Painter& p, int) {
            p.newPath();
            p.rect(box.x, box.y, box.w, box.h);
            p.setColor(col(pal::kInk));
            p.fill();
        };
        // At rest until beaten; the beat's last frame puts it back to rest.
        a.stopAt(kRest).goToAndStopAt(kBeatFrames, kRest);
        lib.add(std::move(a));
    }
    ArtClass stand = artClass(kMusicStand, 1, [](Painter& p, int) { musicStand(p); });
    stand.hit = [](Painter&, int) {};
    lib.add(std::move(stand));
    ArtClass sh = artClass(kShelf, 1, [](Painter& p, int) { shelf(p); });
    sh.hit = [](Painter&, int) {};
    lib.add(std::move(sh));
    RoomStyle st{mood::kRose, WallKind::Stripes, LightKind::Sconce, kSconceX};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
}

}  // namespace kh::stages::drums
