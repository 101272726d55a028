// Stage 51's own art: `roomShellCH46`, a teal-panelled optician's shop under a lamp with its
// hanging sign; `eyeChartCH46`, the lit eye chart (1 a blur, 2 sharp through the spectacles);
// `counterCH46`, the shop counter with the drawer lock's brass plate; `numberWheelCH46`, a
// number wheel of the lock (one digit a frame); `spectaclesCH46` and its icon (1 the bare frame,
// 2 one lens fitted, 3 both); `lensCH46` and its icon; `wallShelfCH46`; and
// `spectaclesViewCH46`, the world seen through the spectacles' rims.
#include <cmath>
#include <string>

#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/51_viewer/viewer.h"

namespace kh::stages::viewer {

using namespace kh::art;

namespace {

namespace L = kh::art::layout;

// The tortoiseshell of the spectacle frames.
constexpr Tone kShell{0x9a5a34, 0x6a3519, 0x3a1a0c};

void inkLine(Painter& p, double w) {
    p.setLineWidth(w);
    p.setLineCap(LineCap::Round);
    p.setColor(col(pal::kInk));
    p.stroke();
}

// A square hit area of side `side` about the origin.
void hitSquare(Painter& p, double side) {
    p.newPath();
    p.roundRect(-side / 2, -side / 2, side, side, 8);
    p.setColor(col(pal::kInk));
    p.fill();
}

// ---------------------------------------------------------------------------- the shop

void drawShop(Painter& p) {
    drawRoomShell(p, RoomStyle{mood::kTeal, WallKind::Wainscot, LightKind::Lamp, 392});
    // The hanging sign over the counter: a big pair of spectacles, the shop's trade.
    double cx = 392, cy = 104;
    p.newPath();
    p.moveTo(cx - 60, 64);
    p.lineTo(cx - 60, cy - 22);
    p.moveTo(cx + 60, 64);
    p.lineTo(cx + 60, cy - 22);
    inkLine(p, kLineFine);
    Shape board = Shape::roundRect(cx - 92, cy - 24, 184, 48, 8);
    wood(p, board, tone::kWalnut, false, 1, kLineBold);
    for (double dx : {-34.0, 34.0}) {
        p.newPath();
        p.circle(cx + dx, cy, 16);
        p.setLineWidth(6);
        p.setColor(col(pal::kBrass));
        p.stroke();
        p.newPath();
        p.circle(cx + dx, cy, 16);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
    p.newPath();
    p.moveTo(cx - 18, cy - 2);
    p.curveTo(cx - 8, cy - 10, cx + 8, cy - 10, cx + 18, cy - 2);
    p.setLineWidth(5);
    p.setColor(col(pal::kBrass));
    p.stroke();
    for (double dx : {-66.0, 66.0}) {
        p.newPath();
        p.moveTo(cx + dx + (dx < 0 ? 16 : -16), cy - 4);
        p.lineTo(cx + dx + (dx < 0 ? -14 : 14), cy - 8);
        p.setLineWidth(5);
        p.setColor(col(pal::kBrass));
        p.stroke();
    }
}

// ---------------------------------------------------------------------------- the eye chart

constexpr double kChartW = 156, kChartH = 216;

// Where the chart's six digits stand: three rows, each smaller than the one above.
struct ChartDigit {
    double x, y, size;  // centre x, baseline, font size
};
constexpr ChartDigit kDigits[6] = {{0, -22, 46},  {-26, 30, 38}, {26, 30, 38},
                                   {-40, 76, 28}, {0, 76, 28},   {40, 76, 28}};

void drawEyeChart(Painter& p, int frame) {
    double l = -kChartW / 2, t = -kChartH / 2;
    if (!p.hitMode()) {
        p.newPath();
        p.rect(l + 5, t + 7, kChartW, kChartH);
        p.setColor(col(pal::kShadow, 0.3));
        p.fill();
        lightPool(p, 0, 0, 120, pal::kLamp, 0.18);
    }
    metal(p, Shape::roundRect(l, t, kChartW, kChartH, 6), tone::kIron, kLine);
    Shape face = Shape::rect(l + 9, t + 9, kChartW - 18, kChartH - 18);
    paper(p, face, 0, kLineFine);
    if (p.hitMode()) return;
    centredText(p, 0, t + 27, "EYE TEST", 13, true, pal::kRed);
    p.newPath();
    p.moveTo(l + 20, t + 33);
    p.lineTo(-l - 20, t + 33);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kRed));
    p.stroke();
    // Fine rules under the rows, as on every chart.
    for (double y : {-10.0, 38.0}) {
        p.newPath();
        p.moveTo(l + 22, y);
        p.lineTo(-l - 22, y);
        p.setLineWidth(0.8);
        p.setColor(col(pal::kPaperShade));
        p.stroke();
    }
    for (int i = 0; i < 6; ++i) {
        const ChartDigit& d = kDigits[i];
        if (frame == kSharp) {
            centredText(p, d.x, d.y, std::to_string(kChart[i]), d.size, true, pal::kPaperInk);
        } else {
            // To the naked eye each digit is a soft grey smudge with no readable stroke.
            double w = d.size * 0.34, h = d.size * 0.42, cy = d.y - d.size * 0.36;
            for (int ring = 0; ring < 6; ++ring) {
                double s = 1.5 - ring * 0.18;
                p.newPath();
                p.ellipse(d.x, cy, w * s, h * s);
                p.setColor(col(pal::kInkSoft, 0.09));
                p.fill();
            }
        }
    }
}

// ---------------------------------------------------------------------------- the counter

constexpr double kCounterW = 356;

void drawCounter(Painter& p) {
    double l = -kCounterW / 2, top = kCounterTopY;
    contactShadow(p, 8, 0, kCounterW / 2 + 10, 9, 0.4);
    Shape body = Shape::rect(l + 6, top + 10, kCounterW - 12, -top - 10);
    wood(p, body, tone::kWalnut, true, 4, kLineBold);
    Shape board = Shape::roundRect(l - 6, top - 4, kCounterW + 12, 16, 4);
    wood(p, board, tone::kOak, false, 1, kLineBold);
    // The drawer lock's plate, behind the six wheels, and the drawer it keeps shut.
    double plateW = 5 * kWheelStep + kWheelSize + 24;
    Shape plate =
        Shape::roundRect(-plateW / 2, kWheelY - kWheelSize / 2 - 10, plateW, kWheelSize + 20, 8);
    metal(p, plate, tone::kBrass, kLine);
    if (p.hitMode()) return;
    for (int i = 0; i < 6; ++i) {
        double x = (i - 2.5) * kWheelStep;
        p.fillCircle(x + 1.5, kWheelY + 2, kWheelSize / 2 + 2, col(pal::kShadow, 0.45));
    }
    Shape drawer = Shape::roundRect(-90, -32, 180, 24, 3);
    outline(p, drawer, kLineFine);
    p.fillRect(-16, -24, 32, 8, col(pal::kBrassDark));
    // A little mirror on a stand at the counter's left end, for trying frames on.
    double mx = -kCounterW / 2 + 30, my = top - 4;
    p.newPath();
    p.moveTo(mx, my);
    p.lineTo(mx, my - 26);
    inkLine(p, 3);
    Shape mirror = Shape::ellipse(mx, my - 48, 18, 24);
    metal(p, mirror, tone::kBrass, kLine);
    Shape mglass = Shape::ellipse(mx, my - 48, 13, 19);
    shadedFill(p, mglass, Tone{0xe2ecee, 0xb3c8cc, 0x7b9398});
    glass(p, mglass, kLineFine);
}

// A wheel of the drawer lock showing digit k: a brass ring round a dark drum, a notch at the
// top to read it by. It holds no children.
void drawWheel(Painter& p, int k) {
    double r = kWheelSize / 2;
    metal(p, Shape::circle(0, 0, r), tone::kBrass, kLine);
    Shape drum = Shape::circle(0, 0, r - 5);
    shadedFill(p, drum, Tone{0x3f6a6c, 0x2c4f52, 0x183133});
    if (p.hitMode()) return;
    outline(p, drum, kLineFine);
    p.newPath();
    p.moveTo(-4, -r + 1);
    p.lineTo(4, -r + 1);
    p.lineTo(0, -r + 6);
    p.closePath();
    p.setColor(col(pal::kBrassDark));
    p.fill();
    centredText(p, 0, 9.5, std::to_string(k), 26, true, pal::kWhite);
}

// ---------------------------------------------------------------------------- the spectacles

// A lens's glass, round, radius r.
void drawLensGlass(Painter& p, double x, double y, double r) {
    Shape s = Shape::circle(x, y, r);
    if (p.hitMode()) {
        s.trace(p);
        p.setColor(col(pal::kInk));
        p.fill();
        return;
    }
    p.newPath();
    p.circle(x, y, r);
    p.setColor(col(pal::kGlass, 0.55));
    p.fill();
    glass(p, s, kLineFine);
    // The lens curves: a bright glint high on the left.
    p.newPath();
    p.arc(x, y, r * 0.7, 200, 250);
    p.setLineWidth(2.2);
    p.setLineCap(LineCap::Round);
    p.setColor(col(pal::kWhite, 0.9));
    p.stroke();
}

// The spectacle frame: two rims, the bridge and the temple hinges, with 0, 1 or 2 lenses.
void drawSpectacles(Painter& p, int lenses) {
    constexpr double r = 15, dx = 19;
    for (int side : {-1, 1}) {
        // The hinges of the temple arms, at the outer edge of each rim.
        p.newPath();
        p.moveTo(side * (dx + r), -6);
        p.lineTo(side * (dx + r + 7), -8);
        p.setLineWidth(4);
        p.setLineCap(LineCap::Round);
        p.setColor(col(kShell.dark));
        p.stroke();
    }
    if (lenses >= 1) drawLensGlass(p, -dx, 0, r);
    if (lenses >= 2) drawLensGlass(p, dx, 0, r);
    if (p.hitMode()) return;
    for (int side : {-1, 1}) {
        p.newPath();
        p.circle(side * dx, 0, r + 2.5);
        p.setLineWidth(8);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.newPath();
        p.circle(side * dx, 0, r + 2.5);
        p.setLineWidth(4.6);
        p.setColor(col(kShell.base));
        p.stroke();
        p.newPath();
        p.arc(side * dx, 0, r + 2.5, 190, 260);
        p.setLineWidth(1.6);
        p.setColor(col(kShell.light));
        p.stroke();
    }
    p.newPath();
    p.moveTo(-dx + r, -3);
    p.curveTo(-6, -10, 6, -10, dx - r, -3);
    p.setLineWidth(6.5);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.newPath();
    p.moveTo(-dx + r, -3);
    p.curveTo(-6, -10, 6, -10, dx - r, -3);
    p.setLineWidth(3.5);
    p.setColor(col(kShell.base));
    p.stroke();
}

void drawLooseLens(Painter& p) {
    drawLensGlass(p, 0, 0, 15);
    if (p.hitMode()) return;
    // A thin bevel ring, so that a lens reads against the wall and the floor.
    p.newPath();
    p.circle(0, 0, 15);
    p.setLineWidth(kLine);
    p.setColor(col(pal::kInk));
    p.stroke();
}

void drawShelf(Painter& p) {
    Shape board = Shape::roundRect(-50, 0, 100, 10, 2);
    for (double x : {-34.0, 34.0}) {
        Shape bracket = Shape::polygon({{x - 3, 10}, {x + 3, 10}, {x + 3, 30}});
        wood(p, bracket, tone::kWalnut, true, 1, kLine);
    }
    wood(p, board, tone::kOak, false, 1, kLine);
}

// ---------------------------------------------------------------------------- the view

// The world through the spectacles: the room beyond the rims dimmed, the rims thick and close,
// the bridge at the top centre. Drawn over the whole screen; it takes no presses.
constexpr double kViewRx = 188, kViewRy = 228, kViewCx = 204, kViewCy = 240;

void viewLensPath(Painter& p, double cx) {
    p.save();
    p.translate(cx, kViewCy);
    p.scale(kViewRx, kViewRy);
    p.arcNegative(0, 0, 1, 360, 0);
    p.closePath();
    p.restore();
}

void drawView(Painter& p) {
    if (p.hitMode()) return;
    double left = kViewCx, right = L::kScreenW - kViewCx;
    p.newPath();
    p.rect(0, 0, L::kScreenW, L::kScreenH);
    viewLensPath(p, left);
    viewLensPath(p, right);
    p.setColor(col(pal::kDark, 0.62));
    p.fill();
    for (double cx : {left, right}) {
        // A faint cool tint within the glass.
        p.newPath();
        p.ellipse(cx, kViewCy, kViewRx, kViewRy);
        p.setColor(col(pal::kGlass, 0.08));
        p.fill();
        p.newPath();
        p.ellipse(cx, kViewCy, kViewRx + 9, kViewRy + 9);
        p.setLineWidth(22);
        p.setColor(col(kShell.base, 0.92));
        p.stroke();
        p.newPath();
        p.ellipse(cx, kViewCy, kViewRx - 2, kViewRy - 2);
        p.setLineWidth(3);
        p.setColor(col(pal::kInk, 0.9));
        p.stroke();
        // A glint on the inside of each rim, up on the left, where the light comes from.
        p.newPath();
        p.save();
        p.translate(cx, kViewCy);
        p.scale(kViewRx - 30, kViewRy - 30);
        p.arc(0, 0, 1, 205, 235);
        p.restore();
        p.setLineWidth(5);
        p.setLineCap(LineCap::Round);
        p.setColor(col(pal::kWhite, 0.22));
        p.stroke();
    }
    // The bridge between the rims, at the top.
    p.newPath();
    p.moveTo(left + kViewRx * 0.8, kViewCy - kViewRy * 0.62);
    p.curveTo(384, 60, 416, 60, right - kViewRx * 0.8, kViewCy - kViewRy * 0.62);
    p.setLineWidth(18);
    p.setColor(col(kShell.base, 0.92));
    p.stroke();
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    addStill(lib, kRoomShell, drawShop);
    {
        ArtClass a = artClass(kEyeChart, 2, drawEyeChart);
        a.stopAt(1);
        lib.add(std::move(a));
    }
    addStill(lib, kCounter, drawCounter);
    addStill(lib, kShelf, drawShelf);
    addStill(lib, kView, drawView);
    {
        ArtClass a = artClass(kWheel, kWheelFaces, drawWheel);
        a.stopAt(1);
        lib.add(std::move(a));
    }
    {
        ArtClass a = artClass(kFrame, 1, [](Painter& p, int) {
            contactShadow(p, 0, 16, 36, 5, 0.3);
            drawSpectacles(p, 0);
        });
        a.hit = [](Painter& p, int) { hitSquare(p, 80); };
        lib.add(std::move(a));
    }
    {
        ArtClass a = artClass(kFrameIcon, 3, [](Painter& p, int f) {
            p.save();
            p.scale(0.6, 0.6);
            drawSpectacles(p, f - 1);
            p.restore();
        });
        a.hit = [](Painter& p, int) { hitSquare(p, L::kSlotSize); };
        a.stopAt(1);
        lib.add(std::move(a));
    }
    {
        ArtClass a = artClass(kLens, 1, [](Painter& p, int) {
            contactShadow(p, 0, 16, 16, 4, 0.3);
            drawLooseLens(p);
        });
        a.hit = [](Painter& p, int) { hitSquare(p, 48); };
        lib.add(std::move(a));
    }
    {
        ArtClass a = artClass(kLensIcon, 1, [](Painter& p, int) { drawLooseLens(p); });
        a.hit = [](Painter& p, int) { hitSquare(p, L::kSlotSize); };
        lib.add(std::move(a));
    }
}

}  // namespace kh::stages::viewer
