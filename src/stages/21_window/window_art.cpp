// Stage 21's own art: `windowCH30`, a low window onto the garden (whole, broken, cleared), the
// work glove `gloveCH30` with its icon, and `roomShellCH30`, a sage room under a hanging lamp.
#include <cmath>
#include <vector>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/21_window/window.h"

namespace kh::stages::window {

using namespace kh::art;

namespace {

namespace L = kh::art::layout;

constexpr double kPaneL = -kPaneW / 2, kPaneR = kPaneW / 2;
constexpr double kPaneTop = kPaneBottom - kPaneH;
constexpr double kFrameW = 16;
const Tone kTrim{0xf3ecd9, 0xd9cfb4, 0x9c9176};  // painted window frame, off-white
// Where the hammer struck: the middle of the hole in the pane.
constexpr Point kStrike{8, -118};

Shape paneShape() {
    return Shape::rect(kPaneL, kPaneTop, kPaneW, kPaneH);
}

// The garden seen through the opening: sky, a far row of trees, the hedge with its gate and a
// stepping-stone path leading to it across the lawn. `bright` lifts it once the frame is open.
void drawGarden(Painter& p, double bright) {
    const double t = kPaneTop, b = kPaneBottom;
    p.save();
    paneShape().trace(p);
    p.clip();
    p.newPath();
    p.rect(kPaneL, t, kPaneW, kPaneH);
    p.setLinearGradient(0, t, 0, b,
                        {{0, col(0x86bfe6)}, {0.55, col(0xcfe8f3)}, {1, col(0xf4efd8)}});
    p.fill();
    // The sun at the upper left, where the room's light comes from.
    lightPool(p, kPaneL + 34, t + 34, 70, pal::kLampCore, 0.7);
    p.fillCircle(kPaneL + 34, t + 34, 15, col(0xfff3c4));
    // A cloud.
    for (auto c : {Point{40, t + 40}, Point{56, t + 33}, Point{72, t + 41}})
        p.fillCircle(c.x, c.y, c.x == 56 ? 13 : 10, col(pal::kWhite, 0.92));
    // The far trees, round crowns in a row.
    p.newPath();
    p.moveTo(kPaneL, t + 128);
    for (int i = 0; i <= 8; ++i) {
        double x = kPaneL + i * 25;
        p.curveTo(x + 2, t + 98 - (i % 3) * 8, x + 23, t + 98 - ((i + 1) % 3) * 8, x + 25, t + 122);
    }
    p.lineTo(kPaneR, t + 140);
    p.lineTo(kPaneL, t + 140);
    p.closePath();
    p.setColor(col(0x7fa566));
    p.fill();
    // The lawn.
    p.newPath();
    p.rect(kPaneL, t + 134, kPaneW, b - t - 134);
    p.setLinearGradient(0, t + 134, 0, b, {{0, col(0x9cc76e)}, {1, col(pal::kGreen)}});
    p.fill();
    // The hedge across the garden, and the white gate in it: the way out of the garden.
    Shape hedge = Shape::roundRect(kPaneL - 4, t + 118, kPaneW + 8, 26, 10);
    painted(p, hedge, tone::of(0x3f7a3a), kLineFine);
    const double gx = 30, gy = t + 116, gw = 30, gh = 28;
    p.fillRect(gx - 1, gy, gw + 2, gh, col(0x3f6e38));
    p.setLineCap(LineCap::Round);
    for (int i = 0; i < 5; ++i) {
        double x = gx + 3 + i * 6;
        p.newPath();
        p.moveTo(x, gy + gh);
        p.lineTo(x, gy + 6);
        p.lineTo(x + 1.5, gy + 3);
        p.setLineWidth(3.4);
        p.setColor(col(pal::kInk, 0.7));
        p.stroke();
        p.newPath();
        p.moveTo(x, gy + gh);
        p.lineTo(x, gy + 6);
        p.setLineWidth(2);
        p.setColor(col(pal::kWhite));
        p.stroke();
    }
    p.newPath();
    p.moveTo(gx, gy + 14);
    p.lineTo(gx + gw, gy + 14);
    p.setLineWidth(2);
    p.setColor(col(pal::kWhite));
    p.stroke();
    // Stepping stones from under the window up to the gate, smaller as they go.
    for (int i = 0; i < 5; ++i) {
        double s = 1 - i * 0.17;
        double x = lerp(-14, gx + gw / 2, i / 4.0);
        double y = lerp(b - 12, gy + gh + 4, std::pow(i / 4.0, 0.8));
        Shape st = Shape::ellipse(x, y, 15 * s, 4.5 * s);
        painted(p, st, tone::kStone, kLineFine);
    }
    // Flowers along the lawn's edge.
    const Point flowers[] = {{-84, -40}, {-70, -34}, {72, -44}, {86, -36}, {-90, -60}, {80, -62}};
    for (int i = 0; i < 6; ++i) {
        uint32_t c = i % 2 ? pal::kYellow : pal::kPink;
        p.fillCircle(flowers[i].x, flowers[i].y, 3.4, col(c));
        p.fillCircle(flowers[i].x, flowers[i].y, 1.2, col(pal::kWhite));
    }
    if (bright > 0) {
        p.newPath();
        p.rect(kPaneL, t, kPaneW, kPaneH);
        p.setColor(col(pal::kLampCore, 0.12 * bright));
        p.fill();
    }
    p.restore();
}

// The jagged hole the hammer left, traced against the pane's own direction so that filling the
// pane with it leaves the hole empty.
std::vector<Point> holePoints() {
    static const double radii[] = {58, 34, 66, 40, 72, 30, 62, 44, 70, 36, 60, 42, 74, 32};
    std::vector<Point> pts;
    const int n = sizeof(radii) / sizeof(radii[0]);
    for (int i = n - 1; i >= 0; --i) {
        double a = i * kTau / n + 0.2;
        pts.push_back(
            {kStrike.x + std::cos(a) * radii[i] * 1.05, kStrike.y + std::sin(a) * radii[i] * 1.1});
    }
    return pts;
}

Shape brokenPane() {
    return {{kPaneL, kPaneTop, kPaneW, kPaneH}, [](Painter& p) {
                p.rect(kPaneL, kPaneTop, kPaneW, kPaneH);
                std::vector<Point> hole = holePoints();
                p.moveTo(hole[0].x, hole[0].y);
                for (size_t i = 1; i < hole.size(); ++i) p.lineTo(hole[i].x, hole[i].y);
                p.closePath();
            }};
}

// Cracks running out from the hole into the glass that is left.
void drawCracks(Painter& p) {
    p.save();
    paneShape().trace(p);
    p.clip();
    p.setLineCap(LineCap::Round);
    std::vector<Point> hole = holePoints();
    for (size_t i = 0; i < hole.size(); i += 2) {
        Point a = hole[i];
        double dx = a.x - kStrike.x, dy = a.y - kStrike.y;
        double len = std::hypot(dx, dy);
        double ux = dx / len, uy = dy / len;
        p.newPath();
        p.moveTo(a.x, a.y);
        p.lineTo(a.x + ux * 26 - uy * 6, a.y + uy * 26 + ux * 6);
        p.lineTo(a.x + ux * 60 + uy * 4, a.y + uy * 60 - ux * 4);
        p.setLineWidth(2.2);
        p.setColor(col(pal::kWhite, 0.85));
        p.stroke();
        p.newPath();
        p.moveTo(a.x, a.y);
        p.lineTo(a.x + ux * 26 - uy * 6, a.y + uy * 26 + ux * 6);
        p.lineTo(a.x + ux * 60 + uy * 4, a.y + uy * 60 - ux * 4);
        p.setLineWidth(0.8);
        p.setColor(col(pal::kInk, 0.55));
        p.stroke();
    }
    p.restore();
}

// A sliver of glass lying on the sill or the floor.
void shard(Painter& p, double x, double y, double s, double turn) {
    p.save();
    p.translate(x, y);
    p.rotate(turn);
    Shape sh = Shape::polygon({{-6 * s, 2 * s}, {-1 * s, -4 * s}, {7 * s, 1 * s}, {1 * s, 3 * s}});
    glass(p, sh, kLineFine);
    p.restore();
}

// The curtain rod over the window, with a knob at each end.
constexpr double kRodY = kPaneTop - kFrameW - 12;

void drawRod(Painter& p) {
    Shape rod = Shape::roundRect(-166, kRodY - 3.5, 332, 7, 3.5);
    metal(p, rod, tone::kBrass, kLine);
    knob(p, -168, kRodY, 6);
    knob(p, 168, kRodY, 6);
}

// A curtain hanging beside the window, gathered by a tie-back; `side` -1 left, 1 right.
// `billow` swings its hem in over the sill once the breeze comes through the open frame.
void drawCurtain(Painter& p, double side, double billow) {
    const double top = kRodY, inner = side * 112, outer = side * 156, tieY = -100;
    const double hem = kPaneBottom + 8;
    auto x = [side](double v) { return side * v; };
    Shape c{{std::min(inner, outer) - 30, top, 80, hem - top}, [=](Painter& q) {
                q.moveTo(outer, top);
                q.lineTo(inner, top);
                q.curveTo(inner, top + 60, x(128), tieY - 40, x(134), tieY);
                q.curveTo(x(128), tieY + 40, x(116 - billow), hem - 40, x(114 - billow), hem);
                q.lineTo(x(160), hem);
                q.curveTo(x(158), hem - 50, x(150), tieY + 30, x(150), tieY);
                q.curveTo(x(152), tieY - 40, outer, top + 50, outer, top);
                q.closePath();
            }};
    painted(p, c, tone::of(0xc9a24a), kLine);
    if (!p.hitMode()) {
        // Folds running down the cloth to the tie-back and out to the hem.
        for (double v : {124.0, 142.0}) {
            p.newPath();
            p.moveTo(x(v), top + 6);
            p.curveTo(x(v), top + 60, x(138), tieY - 30, x(141), tieY);
            p.curveTo(x(140), tieY + 30, x(v - 4 - billow * 0.5), hem - 30, x(v - 2 - billow * 0.5),
                      hem - 2);
            p.setLineWidth(kLineFine);
            p.setColor(col(pal::kInk, 0.3));
            p.stroke();
        }
    }
    Shape tie = Shape::roundRect(side < 0 ? -156 : 128, tieY - 5, 28, 10, 5);
    painted(p, tie, tone::kCloth, kLineFine);
}

void drawWindow(Painter& p, int f) {
    const double open = f == kCleared ? 1 : 0;
    if (!p.hitMode()) {
        // Daylight falls through the opening onto the wall below and the floor.
        p.newPath();
        p.polygon({{kPaneL + 6, kPaneBottom},
                   {kPaneR - 6, kPaneBottom},
                   {kPaneR + 170, L::kScreenH - 326},
                   {kPaneL + 90, L::kScreenH - 326}});
        p.setLinearGradient(0, kPaneBottom, 0, L::kScreenH - 326,
                            {{0, col(pal::kLamp, 0.26 + 0.1 * open)}, {1, col(pal::kLamp, 0.02)}});
        p.fill();
        lightPool(p, 0, kPaneTop + kPaneH / 2, 220, pal::kLamp, 0.3 + 0.12 * open);
    }
    // The frame, its reveal and the sill.
    contactShadow(p, 8, 6, 130, 8, 0.22);
    Shape frame = Shape::rect(kPaneL - kFrameW, kPaneTop - kFrameW, kPaneW + 2 * kFrameW,
                              kPaneH + 2 * kFrameW);
    painted(p, frame, kTrim, kLineBold);
    drawGarden(p, open);
    if (f == kWhole) {
        glass(p, paneShape(), kLineFine);
    } else if (f == kBroken) {
        glass(p, brokenPane(), kLineFine);
        drawCracks(p);
    }
    // The inner edge of the frame, shaded at the top and left where the reveal turns in.
    if (!p.hitMode()) {
        p.newPath();
        p.rect(kPaneL, kPaneTop, kPaneW, 7);
        p.rect(kPaneL, kPaneTop, 6, kPaneH);
        p.setColor(col(pal::kShadow, 0.22));
        p.fill();
    }
    outline(p, paneShape(), kLine);
    Shape sill = Shape::roundRect(-136, kPaneBottom - 2, 272, 14, 3);
    painted(p, sill, kTrim, kLine);
    Shape apron = Shape::rect(-118, kPaneBottom + 12, 236, 10);
    painted(p, apron, kTrim, kLine);
    if (f == kBroken && !p.hitMode()) {
        // The glass that fell inwards, on the sill and the floor.
        shard(p, -40, kPaneBottom + 2, 1.2, 10);
        shard(p, 28, kPaneBottom + 3, 1.0, -20);
        shard(p, 60, kPaneBottom + 1, 1.4, 35);
        shard(p, -10, 50, 1.3, 60);
        shard(p, 44, 58, 1.1, -15);
        twinkle(p, 60, kPaneBottom - 2, 7, 0.9);
    }
    drawRod(p);
    drawCurtain(p, -1, 12 * open);
    drawCurtain(p, 1, 12 * open);
    if (f == kCleared && !p.hitMode()) {
        // The way is clear: the shards swept into a heap under the sill, and a breeze bringing
        // leaves in from the garden.
        for (int i = 0; i < 7; ++i)
            shard(p, 96 + (i % 4) * 7 - 10, 52 - (i / 4) * 5 - (i % 2) * 2, 1.1, i * 47.0);
        const Point leaves[] = {{-40, kPaneTop + 70}, {20, kPaneTop + 40}, {50, kPaneBottom + 30}};
        for (int i = 0; i < 3; ++i) {
            p.save();
            p.translate(leaves[i].x, leaves[i].y);
            p.rotate(-30 + i * 50);
            Shape leaf = Shape::ellipse(0, 0, 8, 3.6);
            painted(p, leaf, tone::of(pal::kGreen), kLineFine);
            p.restore();
        }
    }
}

// The leather work glove, fingers up, a turned-down cuff (centre registration, about 50 by 60).
void drawGloveShape(Painter& p) {
    const Tone leather = tone::of(0xc99a5e);
    const Tone cuff = tone::of(0x8a5a34);
    // Fingers, from the little finger to the index.
    const double fx[] = {-14, -5, 4, 13}, fh[] = {16, 22, 24, 20};
    for (int i = 0; i < 4; ++i) {
        Shape finger = Shape::roundRect(fx[i] - 4.5, -12 - fh[i], 9, fh[i] + 8, 4.5);
        painted(p, finger, leather, kLine);
    }
    // The thumb, out to the right.
    p.save();
    p.translate(17, 6);
    p.rotate(48);
    Shape thumb = Shape::roundRect(-5, -22, 10, 24, 5);
    painted(p, thumb, leather, kLine);
    p.restore();
    Shape palm = Shape::roundRect(-19, -14, 38, 30, 8);
    painted(p, palm, leather, kLine);
    if (!p.hitMode()) {
        // Stitching across the knuckles.
        p.newPath();
        p.moveTo(-15, -8);
        p.curveTo(-6, -11, 6, -11, 15, -8);
        p.setDash({2.5, 2});
        p.setLineWidth(1);
        p.setColor(col(pal::kInk, 0.55));
        p.stroke();
        p.setDash({});
    }
    Shape band = Shape::roundRect(-21, 14, 42, 16, 4);
    painted(p, band, cuff, kLine);
    if (!p.hitMode()) {
        for (double x : {-12.0, -4.0, 4.0, 12.0}) {
            p.newPath();
            p.moveTo(x, 17);
            p.lineTo(x, 27);
            p.setLineWidth(kLineFine);
            p.setColor(col(pal::kInk, 0.4));
            p.stroke();
        }
    }
}

ArtClass glove() {
    ArtClass a = artClass(kGlove, 1, [](Painter& p, int) {
        contactShadow(p, 2, 31, 28, 5, 0.3);
        p.save();
        p.rotate(-12);
        drawGloveShape(p);
        p.restore();
    });
    a.hit = hitBox(-30, -38, 60, 72, 10);
    return a;
}

ArtClass gloveIcon() {
    ArtClass a = artClass(kGloveIcon, 1, [](Painter& p, int) {
        p.save();
        p.scale(0.66, 0.66);
        p.rotate(-20);
        p.translate(0, 2);
        drawGloveShape(p);
        p.restore();
    });
    a.hit = slotHit();
    return a;
}

ArtClass window() {
    ArtClass a = artClass(kWindow, 3, drawWindow);
    a.hit = [](Painter& p, int) {
        p.newPath();
        p.rect(kPaneL - kFrameW - 4, kPaneTop - kFrameW - 4, kPaneW + 2 * kFrameW + 8,
               kPaneH + 2 * kFrameW + 20);
        p.setColor(col(pal::kInk));
        p.fill();
    };
    a.stopAt(1);
    return a;
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    lib.add(window());
    lib.add(glove());
    lib.add(gloveIcon());
    RoomStyle st{mood::kSage, WallKind::Wallpaper, LightKind::Lamp, 130};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
}

}  // namespace kh::stages::window
