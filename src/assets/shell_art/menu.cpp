// The title screen: a dusky hall with a candle on either side and a great arched double door in
// the middle, its keyhole glowing with the light of the rooms beyond. The game's name stands over
// the door, a "Play" sign hangs on it, and the Stages and Options buttons stand in front.
// menuPicture1 is the door shut (shown while the options panel is closed), menuPicture2 the same
// door with both leaves open and light spilling out (shown while the panel is open).
#include <cmath>

#include "assets/art/layout.h"
#include "assets/art/shared.h"
#include "assets/shell_art/shell_art.h"

namespace kh::art::shell {

namespace {

using layout::kFloorY;
using layout::kScreenH;
using layout::kScreenW;

// The doorway: an arch standing on the floor line in the middle of the hall.
constexpr double kDoorL = 290, kDoorR = 510, kDoorTop = 112;
constexpr double kDoorW = kDoorR - kDoorL;
constexpr double kSeam = (kDoorL + kDoorR) / 2;
constexpr double kSpring = kDoorTop + kDoorW / 2;  // where the round top meets the jambs
constexpr Point kKeyhole{kSeam, 318};

Shape doorway() {
    return Shape::arch(kDoorL, kDoorTop, kDoorW, kFloorY - kDoorTop);
}

void drawHall(Painter& p) {
    // Two halves of one room shell, each lit by its own candle, so the hall is symmetric. The
    // room's vignette does not depend on where its light is: the left half's, laid over the
    // whole hall, is the right half's too.
    SoftLayers light({0, 0, kScreenW, kScreenH}), sameVignette({0, 0, kScreenW, kScreenH});
    for (int side = 0; side < 2; ++side) {
        p.save();
        p.newPath();
        p.rect(side * 400, 0, 400, kScreenH);
        p.clip();
        RoomStyle s{mood::kDusk, WallKind::Wainscot, LightKind::Sconce, side ? 738.0 : 62.0};
        drawRoomShell(p, s, side ? &sameVignette : &light);
        p.restore();
    }
    // Dusk: the hall is darker than any room, the door and the candles are its lights.
    light.wash(col(pal::kDark, 0.5));
    vignette(light, kScreenW, kScreenH, 0.6);
    light.pool(62, 150, 130, pal::kLamp, 0.3);
    light.pool(738, 150, 130, pal::kLamp, 0.3);
    light.paint(p);
}

void drawArchFrame(Painter& p) {
    // The stone arch around the doorway and a worn step in front of it.
    Shape outer = Shape::arch(kDoorL - 26, kDoorTop - 26, kDoorW + 52, kFloorY - kDoorTop + 26);
    contactShadow(p, kSeam, kFloorY + 4, kDoorW / 2 + 50, 10, 0.45);
    stone(p, outer, 36, 26, kLineBold);
    // The keystone at the top of the arch.
    Shape key = Shape::polygon({{kSeam - 16, kDoorTop - 30},
                                {kSeam + 16, kDoorTop - 30},
                                {kSeam + 11, kDoorTop + 4},
                                {kSeam - 11, kDoorTop + 4}});
    painted(p, key, tone::kStone, kLine);
    p.newPath();
    keyholePath(p, kSeam, kDoorTop - 19, 0.55);
    p.setColor(col(pal::kStoneDark));
    p.fill();
    Shape step = Shape::rect(kDoorL - 34, kFloorY - 4, kDoorW + 68, 10);
    painted(p, step, tone::kStone, kLine);
}

// The light of the rooms beyond, seen through the doorway or the keyhole.
void drawBeyond(Painter& p, double alpha) {
    radialFill(p, doorway(), kSeam, 250, 10, kSeam, 250, 200,
               {{0, col(pal::kLampCore, alpha)},
                {0.4, col(pal::kLamp, alpha)},
                {1, col(0xc98a4a, alpha)}});
}

void ironBand(Painter& p, double x0, double x1, double y) {
    Shape band = Shape::rect(x0, y - 7, x1 - x0, 14);
    metal(p, band, tone::kIron, kLine);
    for (double x = x0 + 14; x < x1 - 6; x += 28) rivet(p, x, y, 2.6, tone::kIron);
}

void drawLeaf(Painter& p, bool left) {
    p.save();
    doorway().trace(p);
    p.clip();
    double x0 = left ? kDoorL : kSeam, x1 = left ? kSeam : kDoorR;
    Shape leaf = Shape::rect(x0, kDoorTop, x1 - x0, kFloorY - kDoorTop);
    wood(p, leaf, tone::kWalnut, true, 3, kLine);
    ironBand(p, x0 - 2, x1 + 2, 168);
    ironBand(p, x0 - 2, x1 + 2, 336);
    p.restore();
}

void drawLockPlate(Painter& p, double glow, double dx = 0) {
    // The big brass plate over the seam and its keyhole, lit from within.
    const Point k{kKeyhole.x + dx, kKeyhole.y};
    lightPool(p, k.x, k.y + 8, 60 + 30 * glow, pal::kLamp, 0.35 + 0.25 * glow);
    Shape plate = Shape::roundRect(k.x - 20, k.y - 24, 40, 56, 10);
    metal(p, plate, tone::kBrass, kLine);
    rivet(p, k.x, k.y - 17, 2.4, tone::kBrass);
    rivet(p, k.x, k.y + 25, 2.4, tone::kBrass);
    p.newPath();
    keyholePath(p, k.x, k.y - 1, 0.62);
    p.setRadialGradient(k.x, k.y + 3, 1, k.x, k.y + 3, 18,
                        {{0, col(pal::kLampCore)}, {1, col(pal::kLamp)}});
    p.fill();
    p.newPath();
    keyholePath(p, k.x, k.y - 1, 0.62);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInk));
    p.stroke();
    // Rays through the keyhole, and the little patch of light it throws on the floor.
    if (!p.hitMode()) {
        for (int i = 0; i < 7; ++i) {
            double a = (i - 3) * 0.16;
            double len = 95 + (i % 2) * 30;
            double dx = std::sin(a), dy = std::cos(a);
            p.newPath();
            p.moveTo(k.x - 3, k.y + 8);
            p.lineTo(k.x + 3, k.y + 8);
            p.lineTo(k.x + dx * len + dy * 5, k.y + 8 + dy * len * 0.9);
            p.lineTo(k.x + dx * len - dy * 5, k.y + 8 + dy * len * 0.9);
            p.closePath();
            p.setLinearGradient(k.x, k.y, k.x, k.y + len,
                                {{0, col(pal::kLampCore, 0.3 * glow)}, {1, col(pal::kLamp, 0)}});
            p.fill();
        }
        radialFill(p, Shape::ellipse(k.x, kFloorY + 44, 46, 10), k.x, kFloorY + 44, 2, k.x,
                   kFloorY + 44, 46, {{0, col(pal::kLamp, 0.4 * glow)}, {1, col(pal::kLamp, 0)}});
    }
}

// Light escaping under and between the shut leaves.
void seamLight(Painter& p) {
    p.newPath();
    p.moveTo(kSeam, kDoorTop + 2);
    p.lineTo(kSeam, kFloorY);
    p.setLineWidth(2);
    p.setColor(col(pal::kLamp, 0.75));
    p.stroke();
    p.newPath();
    p.rect(kDoorL + 4, kFloorY - 3, kDoorW - 8, 3);
    p.setColor(col(pal::kLamp, 0.85));
    p.fill();
}

void drawDoorShut(Painter& p) {
    drawBeyond(p, 1);
    drawLeaf(p, true);
    drawLeaf(p, false);
    seamLight(p);
    outline(p, doorway(), kLineBold);
    drawLockPlate(p, 1);
}

// A point of the right leaf (u across from the hinge 0 to the seam 1, y as on the shut leaf)
// once it has swung towards the viewer on its right-hand hinges.
Point ajar(double u, double y) {
    double x = kDoorR + 74 * u;
    double mid = (kDoorTop + kFloorY) / 2;
    return {x, mid + (y - mid) * (1 + 0.14 * u) + 8 * u};
}
double leafTop(double u) {
    // The round top of the right leaf: the arch over x from the hinge (u 0) to the seam (u 1).
    double x = kDoorR - kDoorW / 2 * u;
    double r = kDoorW / 2;
    return kSpring - std::sqrt(std::max(0.0, r * r - (x - kSeam) * (x - kSeam)));
}

void drawDoorAjar(Painter& p) {
    // Both leaves stand open: nothing of the shut door shows beside the options panel, which
    // covers the left half of the hall. Light pours out over the floor.
    if (!p.hitMode()) {
        p.newPath();
        p.polygon({{kDoorL, kFloorY}, {kDoorR, kFloorY}, {760, kScreenH}, {40, kScreenH}});
        p.setLinearGradient(0, kFloorY, 0, kScreenH,
                            {{0, col(pal::kLamp, 0.6)}, {1, col(pal::kLamp, 0.05)}});
        p.fill();
    }
    drawBeyond(p, 1);
    // The corridor beyond: a warm floor leading away.
    p.save();
    doorway().trace(p);
    p.clip();
    p.newPath();
    p.polygon({{kDoorL, kFloorY}, {kDoorR, kFloorY}, {470, 290}, {330, 290}});
    p.setColor(col(0xd88a5a, 0.55));
    p.fill();
    lightPool(p, kSeam, 250, 110, pal::kLampCore, 0.7);
    p.restore();
    outline(p, doorway(), kLineBold);
    // The leaves, swung towards the viewer on their hinges: their inner faces are in shade.
    for (double side : {1.0, -1.0}) {
        auto at = [side](double u, double y) {
            Point q = ajar(u, y);
            return Point{kSeam + side * (q.x - kSeam), q.y};
        };
        std::vector<Point> pts;
        const int n = 12;
        for (int i = 0; i <= n; ++i) pts.push_back(at(double(i) / n, leafTop(double(i) / n)));
        pts.push_back(at(1, kFloorY));
        pts.push_back(at(0, kFloorY));
        Shape leaf = Shape::polygon(pts);
        wood(p, leaf, Tone{pal::kWalnut, pal::kWalnutDark, 0x24140c}, true, 2, kLine);
        for (double y : {168.0, 336.0}) {
            Shape band = Shape::polygon({at(0, y - 7), at(1, y - 7), at(1, y + 7), at(0, y + 7)});
            metal(p, band, tone::kIron, kLine);
        }
        // Its free edge catches the light.
        p.newPath();
        Point a = at(1, leafTop(1) + 4), b = at(1, kFloorY - 2);
        p.moveTo(a.x - 2 * side, a.y);
        p.lineTo(b.x - 2 * side, b.y);
        p.setLineWidth(2.5);
        p.setColor(col(pal::kLamp, 0.8));
        p.stroke();
    }
}

void drawTitle(Painter& p) {
    const char* title = "KEYHOLE";
    p.setFont(56, FontWeight::Bold);
    double w = p.textWidth(title);
    double x = kSeam - w / 2, y = 72;
    if (!p.hitMode()) {
        lightPool(p, kSeam, 52, 230, pal::kLamp, 0.22);
        p.setColor(col(pal::kShadow, 0.6));
        p.text(x + 3, y + 5, title);
        p.setColor(col(pal::kInk));
        for (int i = 0; i < 12; ++i) {
            double a = i * M_PI / 6;
            p.text(x + std::cos(a) * 2.6, y + std::sin(a) * 2.6, title);
        }
    }
    p.setLinearGradient(
        0, y - 42, 0, y + 2,
        {{0, col(pal::kBrassLight)}, {0.55, col(pal::kBrass)}, {1, col(pal::kBrassDark)}});
    p.text(x, y, title);
    // Ornaments: a line and a diamond on either side of the name.
    for (int side = -1; side <= 1; side += 2) {
        double x0 = kSeam + side * (w / 2 + 16), x1 = kSeam + side * (w / 2 + 96);
        p.newPath();
        p.moveTo(x0, y - 20);
        p.lineTo(x1, y - 20);
        p.setLineWidth(3);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.newPath();
        p.moveTo(x0, y - 20);
        p.lineTo(x1, y - 20);
        p.setLineWidth(1.4);
        p.setColor(col(pal::kBrass));
        p.stroke();
        p.newPath();
        p.polygon({{x1, y - 27}, {x1 + side * 7, y - 20}, {x1, y - 13}, {x1 - side * 7, y - 20}});
        p.setColor(col(pal::kBrass));
        p.fillPreserve();
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
}

// --- Buttons ---

void playGlyph(Painter& p) {
    Shape tri = Shape::polygon({{-8, -11}, {12, 0}, {-8, 11}});
    painted(p, tri, tone::of(pal::kWhite), kLine);
}

void stagesGlyph(Painter& p) {
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            Shape s = Shape::roundRect(-11 + c * 8, -8 + r * 9, 6, 7, 1.5);
            painted(p, s, tone::of(pal::kPaper), kLineFine);
        }
}

void gearGlyph(Painter& p) {
    std::vector<Point> pts;
    for (int i = 0; i < 32; ++i) {
        double a = (i * 360.0 / 32 - 90) * M_PI / 180;
        double rr = (i % 4 == 0 || i % 4 == 1) ? 11 : 8.2;
        pts.push_back({std::cos(a) * rr, std::sin(a) * rr});
    }
    Shape g = Shape::polygon(pts);
    painted(p, g, tone::of(pal::kPaper), kLineFine);
    p.fillCircle(0, 0, 3.6, col(pal::kTeal));
    p.newPath();
    p.circle(0, 0, 3.6);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInk));
    p.stroke();
}

// The sign that hangs on the door and carries the Play button.
constexpr double kSignW = 230, kSignH = 104;

void drawPlaySign(Painter& p) {
    // Two cords up to a nail in the door above.
    const double nailY = -112;
    if (!p.hitMode()) {
        for (int side = -1; side <= 1; side += 2) {
            p.newPath();
            p.moveTo(0, nailY);
            p.lineTo(side * (kSignW / 2 - 24), -kSignH / 2 + 4);
            p.setLineWidth(3.5);
            p.setColor(col(pal::kInk));
            p.stroke();
            p.newPath();
            p.moveTo(0, nailY);
            p.lineTo(side * (kSignW / 2 - 24), -kSignH / 2 + 4);
            p.setLineWidth(1.8);
            p.setColor(col(pal::kOakLight));
            p.stroke();
        }
        rivet(p, 0, nailY, 4, tone::kBrass);
        p.newPath();
        p.roundRect(-kSignW / 2 + 4, -kSignH / 2 + 8, kSignW, kSignH, 14);
        p.setColor(col(pal::kShadow, 0.5));
        p.fill();
    }
    Shape board = Shape::roundRect(-kSignW / 2, -kSignH / 2, kSignW, kSignH, 14);
    wood(p, board, tone::kOak, false, 2, kLineBold);
    Shape inset = Shape::roundRect(-kSignW / 2 + 7, -kSignH / 2 + 7, kSignW - 14, kSignH - 14, 9);
    inset.trace(p);
    p.setLineWidth(1.5);
    p.setColor(col(pal::kBrass, 0.9));
    p.stroke();
    for (int sx = -1; sx <= 1; sx += 2)
        for (int sy = -1; sy <= 1; sy += 2)
            rivet(p, sx * (kSignW / 2 - 13), sy * (kSignH / 2 - 13), 2.8, tone::kBrass);
}

}  // namespace

void registerMenuArt(ArtLibrary& lib) {
    {
        ArtClass a;
        a.name = "menuBackdrop";
        a.draw = [](Painter& p, int) {
            if (p.hitMode()) {
                p.fillRect(0, 0, kScreenW, kScreenH, col(pal::kInk));
                return;
            }
            drawHall(p);
            drawArchFrame(p);
            drawTitle(p);
        };
        lib.add(std::move(a));
    }
    {
        ArtClass a;
        a.name = "menuPicture1";
        a.draw = [](Painter& p, int) { drawDoorShut(p); };
        lib.add(std::move(a));
    }
    {
        ArtClass a;
        a.name = "menuPicture2";
        a.draw = [](Painter& p, int) { drawDoorAjar(p); };
        lib.add(std::move(a));
    }
    const double playW = 176, playH = 68;
    lib.add(buttonClass("playButton",
                        [=](Painter& p, bool pressed) {
                            drawLabelButton(p, playW, playH, "Play", pressed, ButtonFace::Red, 30,
                                            playGlyph);
                        },
                        {-playW / 2, -playH / 2, playW, playH + 2}));
    {
        ArtClass a;
        a.name = "playPanel";
        a.draw = [](Painter& p, int) { drawPlaySign(p); };
        Placement play = place("playBut", "playButton", 0, 0);
        a.children.push_back(play);
        lib.add(std::move(a));
    }
    const double bw = 150, bh = 54;
    lib.add(buttonClass("levButton",
                        [=](Painter& p, bool pressed) {
                            drawLabelButton(p, bw, bh, "Stages", pressed, ButtonFace::Teal, 19,
                                            stagesGlyph);
                        },
                        {-bw / 2, -bh / 2, bw, bh + 2}));
    lib.add(buttonClass("optButton",
                        [=](Painter& p, bool pressed) {
                            drawLabelButton(p, bw, bh, "Options", pressed, ButtonFace::Teal, 19,
                                            gearGlyph);
                        },
                        {-bw / 2, -bh / 2, bw, bh + 2}));
}

}  // namespace kh::art::shell
