// Stage 3's own art: `mouseHoleCH3` in the skirting, with `mouseCH3` peeking out of it and the
// key `mouseHoleKeyCH3` glinting behind; `plateCH3` under the cheese.
#include "stages/03_mouse_hole/mouse_hole.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh::stages::mouse_hole {

using namespace kh::art;

namespace {

constexpr double kHoleW = 70, kHoleH = 62;

Shape holeShape() {
    return Shape::arch(-kHoleW / 2, -kHoleH, kHoleW, kHoleH);
}

void drawMouseHole(Painter& p) {
    // The cut edge of the skirting and the plaster around the hole.
    Shape rim = Shape::arch(-kHoleW / 2 - 7, -kHoleH - 7, kHoleW + 14, kHoleH + 7);
    painted(p, rim, Tone{pal::kStoneLight, pal::kStone, pal::kStoneDark}, kLine);
    Shape hole = holeShape();
    hole.trace(p);
    p.setRadialGradient(4, -14, 4, 0, -18, 44,
                        {{0, col(pal::kDark)}, {0.7, col(pal::kDark)}, {1, col(pal::kWalnutDark)}});
    p.fill();
    if (!p.hitMode()) {
        // The inner shade under the top of the arch.
        p.save();
        hole.trace(p);
        p.clip();
        p.newPath();
        p.rect(-kHoleW / 2, -kHoleH, kHoleW, 16);
        p.setLinearGradient(0, -kHoleH, 0, -kHoleH + 16,
                            {{0, col(pal::kShadow, 0.6)}, {1, col(pal::kShadow, 0)}});
        p.fill();
        p.restore();
    }
    outline(p, hole, kLine);
    if (p.hitMode()) return;
    // Gnawed chips and crumbs on the floor in front of the hole.
    const Point crumbs[] = {{-26, 6}, {-16, 10}, {20, 7}, {30, 11}, {8, 12}};
    for (auto& c : crumbs) p.fillCircle(c.x, c.y, 1.8, col(pal::kOakLight));
    for (auto& c : crumbs) p.fillCircle(c.x + 0.6, c.y + 0.6, 0.8, col(pal::kOakDark));
}

// Far back in the hole, the key the mouse keeps: a child of the hole, so that the stage can take
// it away when the key comes out.
void drawHoleKey(Painter& p, int f) {
    p.save();
    p.translate(-8, -9);
    p.rotate(-8);
    p.scale(0.62, 0.62);
    drawKey(p, KeyStyle::Silver);
    p.restore();
    // Now and then it glints.
    double g = f >= 6 && f <= 20 ? std::sin((f - 6) / 14.0 * M_PI) : 0;
    twinkle(p, -22, -11, 9 * g, g);
}

// The mouse peeking out: eyes, nose and whiskers, with a blink and a look around.
void drawMouse(Painter& p, int f) {
    double look = 0;
    if (f >= 56 && f <= 80) look = std::sin((f - 56) / 24.0 * M_PI) * -2.2;
    bool blink = (f >= 30 && f <= 33) || (f >= 86 && f <= 88);
    double peek = 1 + 0.04 * std::sin(f / double(kMouseFrames) * kTau * 2);
    p.save();
    p.translate(10, -24);
    p.scale(peek, peek);
    // Ears, dim in the dark.
    for (double x : {-13.0, 13.0}) {
        p.newPath();
        p.ellipse(x, -14, 8, 9);
        p.setColor(col(pal::kIronDark));
        p.fill();
        p.newPath();
        p.ellipse(x, -13, 4.5, 5.5);
        p.setColor(col(pal::kPink, 0.55));
        p.fill();
    }
    // The head, a grey shape barely lit.
    p.newPath();
    p.ellipse(0, 0, 14, 11);
    p.setRadialGradient(-3, -3, 1, 0, 0, 16, {{0, col(pal::kIron)}, {1, col(pal::kIronDark)}});
    p.fill();
    // Eyes.
    for (double x : {-6.0, 6.0}) {
        if (blink) {
            p.newPath();
            p.moveTo(x - 3.5, -3);
            p.lineTo(x + 3.5, -3);
            p.setLineWidth(1.6);
            p.setColor(col(pal::kInk));
            p.stroke();
            continue;
        }
        p.fillCircle(x, -3, 4.2, col(pal::kWhite));
        p.fillCircle(x + look, -2.5, 2.3, col(pal::kInk));
        p.fillCircle(x + look - 0.9, -3.6, 0.9, col(pal::kWhite));
    }
    // Nose and whiskers.
    p.fillCircle(0, 5, 2.6, col(pal::kPink));
    p.setLineCap(LineCap::Round);
    for (double side : {-1.0, 1.0})
        for (int i = 0; i < 3; ++i) {
            p.newPath();
            p.moveTo(side * 3, 5.5);
            p.lineTo(side * 17, 2 + i * 3.5);
            p.setLineWidth(0.8);
            p.setColor(col(pal::kSilverLight, 0.8));
            p.stroke();
        }
    p.restore();
}

void drawPlate(Painter& p) {
    contactShadow(p, 0, 3, 34, 4, 0.3);
    Shape rim = Shape::ellipse(0, 0, 34, 8);
    painted(p, rim, Tone{pal::kWhite, 0xe8eef2, pal::kSilver}, kLine);
    Shape well = Shape::ellipse(0, 0, 22, 4.6);
    well.trace(p);
    p.setColor(col(pal::kSilver, 0.45));
    p.fill();
    outline(p, well, kLineFine);
    if (p.hitMode()) return;
    p.newPath();
    p.ellipse(0, 0, 29, 6.5);
    p.setLineWidth(1.2);
    p.setColor(col(pal::kBlue, 0.55));
    p.stroke();
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    ArtClass hole = artClass(kMouseHole, 1, [](Painter& p, int) { drawMouseHole(p); });
    // A generous target around the hole.
    hole.hit = hitBox(-44, -kHoleH - 12, 88, kHoleH + 24, 12);
    hole.children.push_back(child(kHoleKeyChild, kHoleKey, 0, 0));
    hole.children.push_back(child("mouse", kMouse, 0, 0));
    lib.add(std::move(hole));
    addLoop(lib, kMouse, kMouseFrames, drawMouse);
    addLoop(lib, kHoleKey, kMouseFrames, drawHoleKey);  // in step with the mouse
    addStill(lib, kPlate, drawPlate);
}

}  // namespace kh::stages::mouse_hole
