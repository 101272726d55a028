// Stage 24's own art: `glazedTileCH11_1` to `glazedTileCH11_12`, the glazed wall tiles with a
// blue picture each, raised or pressed in; `tilePanelCH11`, the framed panel they are set in;
// `seaChartCH11`, the chart whose numbered route passes eight of the tiles' pictures;
// `seaChestCH11`, the sea chest under it; `roomShellCH11`, a teal cabin of planks under a lamp.
#include <cmath>
#include <string>
#include <vector>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/24_twelve_tiles/twelve_tiles.h"

namespace kh::stages::twelve_tiles {

using namespace kh::art;

namespace {

constexpr double kHalf = kTileSize / 2;
// The glazes: white delft for a tile not yet pressed, warm gold once pressed in.
constexpr Tone kWhiteGlaze{pal::kWhite, 0xe9eef0, 0xbcc9d0};
constexpr Tone kGoldGlaze{pal::kLampCore, pal::kGlowCore, pal::kGlow};
constexpr uint32_t kDelft = pal::kBlue;

Shape pathShape(double x, double y, double w, double h, std::function<void(Painter&)> path) {
    Shape s;
    s.box = Rect{x, y, w, h};
    s.path = std::move(path);
    return s;
}

// A painted stroke with its ink edge: the ink line a little wider under the colour.
void inkStroke(Painter& p, const std::function<void(Painter&)>& path, double width,
               uint32_t colour) {
    p.setLineCap(LineCap::Round);
    p.setLineJoin(LineJoin::Round);
    p.newPath();
    path(p);
    p.setLineWidth(width + 2 * kLineFine);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.newPath();
    path(p);
    p.setLineWidth(width);
    p.setColor(col(colour));
    p.stroke();
}

// A painted shape with its ink edge.
void inkFill(Painter& p, const std::function<void(Painter&)>& path, uint32_t colour) {
    p.setLineJoin(LineJoin::Round);
    p.newPath();
    path(p);
    p.setColor(col(colour));
    p.fillPreserve();
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInk));
    p.stroke();
}

// One of the twelve pictures, painted in `colour` within about 36 units square about the origin.
// Each is told apart by its outline alone, so the chart's small copies read as well as the
// tiles' own.
void drawPicture(Painter& p, Picture pic, uint32_t colour) {
    switch (pic) {
        case Picture::Sun:
            for (int i = 0; i < 8; ++i) {
                double a = i * kTau / 8;
                auto ray = [a](Painter& q) {
                    q.moveTo(std::cos(a - 0.22) * 10, std::sin(a - 0.22) * 10);
                    q.lineTo(std::cos(a) * 17, std::sin(a) * 17);
                    q.lineTo(std::cos(a + 0.22) * 10, std::sin(a + 0.22) * 10);
                    q.closePath();
                };
                inkFill(p, ray, colour);
            }
            inkFill(
                p, [](Painter& q) { q.circle(0, 0, 9); }, colour);
            break;
        case Picture::Fish:
            inkFill(
                p,
                [](Painter& q) {
                    q.moveTo(-16, 0);
                    q.curveTo(-8, -11, 4, -11, 9, 0);
                    q.curveTo(4, 11, -8, 11, -16, 0);
                    q.closePath();
                    q.moveTo(7, 0);
                    q.lineTo(17, -9);
                    q.lineTo(15, 0);
                    q.lineTo(17, 9);
                    q.closePath();
                },
                colour);
            p.fillCircle(-9, -2, 2, col(pal::kWhite));
            break;
        case Picture::Anchor:
            inkStroke(
                p, [](Painter& q) { q.circle(0, -13, 3.6); }, 2.6, colour);
            inkStroke(
                p,
                [](Painter& q) {
                    q.moveTo(0, -9);
                    q.lineTo(0, 15);
                    q.moveTo(-8, -5);
                    q.lineTo(8, -5);
                    q.moveTo(-14, 4);
                    q.curveTo(-12, 13, -6, 15, 0, 15);
                    q.curveTo(6, 15, 12, 13, 14, 4);
                },
                3.4, colour);
            inkFill(
                p,
                [](Painter& q) {
                    q.polygon({{-17, 7}, {-14, 0}, {-10, 6}});
                    q.polygon({{17, 7}, {14, 0}, {10, 6}});
                },
                colour);
            break;
        case Picture::Star:
            inkFill(
                p, [](Painter& q) { starPath(q, 0, 1, 17, 7); }, colour);
            break;
        case Picture::Moon:
            // The crescent between a circle and a smaller one set to its right.
            inkFill(
                p,
                [](Painter& q) {
                    q.arc(-2, 0, 15, 58.4, 301.6);
                    q.arcNegative(4, 0, 13, 276.4, 83.6);
                    q.closePath();
                },
                colour);
            break;
        case Picture::Shell:
            inkFill(
                p,
                [](Painter& q) {
                    q.moveTo(0, 13);
                    q.lineTo(-16, -2);
                    q.arc(0, -2, 16, 180, 360);
                    q.closePath();
                    q.rect(-5, 11, 10, 5);
                },
                colour);
            p.newPath();
            for (int i = 1; i < 6; ++i) {
                double a = kTau / 2 + i * kTau / 12;
                p.moveTo(0, 12);
                p.lineTo(std::cos(a) * 14, -2 + std::sin(a) * 14);
            }
            p.setLineWidth(1.6);
            p.setColor(col(pal::kWhite, 0.85));
            p.stroke();
            break;
        case Picture::Drop:
            inkFill(
                p,
                [](Painter& q) {
                    q.moveTo(0, -17);
                    q.curveTo(3, -9, 12, -2, 12, 5);
                    q.curveTo(12, 12, 6, 16, 0, 16);
                    q.curveTo(-6, 16, -12, 12, -12, 5);
                    q.curveTo(-12, -2, -3, -9, 0, -17);
                    q.closePath();
                },
                colour);
            p.fillCircle(-5, 6, 2.4, col(pal::kWhite, 0.85));
            break;
        case Picture::Gull:
            inkStroke(
                p,
                [](Painter& q) {
                    q.moveTo(-17, 4);
                    q.quadTo(-9, -11, 0, 2);
                    q.quadTo(9, -11, 17, 4);
                },
                4, colour);
            break;
        case Picture::Leaf:
            inkFill(
                p,
                [](Painter& q) {
                    q.moveTo(-14, 14);
                    q.curveTo(-16, -6, 2, -15, 15, -14);
                    q.curveTo(14, 2, 2, 15, -14, 14);
                    q.closePath();
                },
                colour);
            p.newPath();
            p.moveTo(-11, 11);
            p.lineTo(11, -11);
            p.setLineWidth(1.6);
            p.setColor(col(pal::kWhite, 0.85));
            p.stroke();
            break;
        case Picture::Wheel:
            inkStroke(
                p,
                [](Painter& q) {
                    for (int i = 0; i < 8; ++i) {
                        double a = i * kTau / 8;
                        q.moveTo(std::cos(a) * 3, std::sin(a) * 3);
                        q.lineTo(std::cos(a) * 15, std::sin(a) * 15);
                    }
                },
                2.2, colour);
            inkStroke(
                p, [](Painter& q) { q.circle(0, 0, 10); }, 3.4, colour);
            for (int i = 0; i < 8; ++i) {
                double a = i * kTau / 8;
                inkFill(
                    p, [a](Painter& q) { q.circle(std::cos(a) * 16, std::sin(a) * 16, 2.6); },
                    colour);
            }
            inkFill(
                p, [](Painter& q) { q.circle(0, 0, 3.4); }, colour);
            break;
        case Picture::Boat:
            inkStroke(
                p,
                [](Painter& q) {
                    q.moveTo(0, 5);
                    q.lineTo(0, -16);
                },
                2, colour);
            inkFill(
                p,
                [](Painter& q) {
                    q.polygon({{-17, 5}, {17, 5}, {11, 14}, {-11, 14}});
                    q.polygon({{2.5, -15}, {2.5, 2}, {15, 2}});
                    q.polygon({{-2.5, -10}, {-2.5, 2}, {-11, 2}});
                },
                colour);
            break;
        case Picture::Bell:
            inkStroke(
                p, [](Painter& q) { q.circle(0, -15, 2.8); }, 2.2, colour);
            inkFill(
                p,
                [](Painter& q) {
                    q.moveTo(-11, 8);
                    q.curveTo(-11, -4, -8, -12, 0, -12);
                    q.curveTo(8, -12, 11, -4, 11, 8);
                    q.lineTo(15, 11);
                    q.lineTo(-15, 11);
                    q.closePath();
                },
                colour);
            inkFill(
                p, [](Painter& q) { q.circle(0, 14.5, 3); }, colour);
            break;
    }
}

// A tile: raised and white, or pressed flat into the wall, gold, with a ring round its picture.
void drawTile(Painter& p, int k, bool tapped) {
    if (p.hitMode()) {
        p.newPath();
        p.rect(-kHalf, -kHalf, kTileSize, kTileSize);
        p.setColor(col(pal::kInk));
        p.fill();
        return;
    }
    const double sink = tapped ? 2.5 : 0;
    Shape face =
        Shape::roundRect(-kHalf + sink, -kHalf + sink, kTileSize - sink, kTileSize - sink, 4);
    if (!tapped) {
        // Standing proud of the wall: its side and shadow down and to the right.
        p.newPath();
        p.roundRect(-kHalf + 3, -kHalf + 4, kTileSize, kTileSize, 4);
        p.setColor(col(pal::kShadow, 0.4));
        p.fill();
    } else {
        lightPool(p, 0, 0, kTileSize * 0.9, pal::kGlow, 0.45);
    }
    shadedFill(p, face, tapped ? kGoldGlaze : kWhiteGlaze);
    if (!tapped) rimLight(p, face, 2.0, 0.8);
    // The painted border and corner leaves of a delft tile.
    const double b = kHalf - 5;
    p.newPath();
    p.roundRect(-b + sink / 2, -b + sink / 2, 2 * b - sink / 2, 2 * b - sink / 2, 3);
    p.setLineWidth(kLineFine);
    p.setColor(col(tapped ? pal::kBrassDark : kDelft, 0.7));
    p.stroke();
    for (int cx : {-1, 1})
        for (int cy : {-1, 1}) {
            double x = cx * (b - 4) + sink / 2, y = cy * (b - 4) + sink / 2;
            p.fillCircle(x, y, 2, col(tapped ? pal::kBrassDark : kDelft, 0.75));
        }
    p.save();
    p.translate(sink / 2, sink / 2);
    if (tapped) {
        // Pressed: a bold brass ring round the picture, so it reads without its colour.
        inkStroke(
            p, [](Painter& q) { q.circle(0, 0, 19.5); }, 2.8, pal::kBrass);
    }
    p.scale(0.92, 0.92);
    drawPicture(p, kPictures[k - 1], tapped ? mix(kDelft, pal::kInk, 0.25) : kDelft);
    p.restore();
    outline(p, face, tapped ? kLineBold : kLine);
}

// The panel: a walnut frame round a pale grout, a dark well under every tile.
constexpr double kPanelW = 4 * kTilePitch + 16, kPanelH = 3 * kTilePitch + 16;
void drawPanel(Painter& p) {
    const double x = -kPanelW / 2, y = -kPanelH / 2, f = 10;
    p.newPath();
    p.rect(x - f + 4, y - f + 6, kPanelW + 2 * f, kPanelH + 2 * f);
    p.setColor(col(pal::kShadow, 0.3));
    p.fill();
    wood(p, Shape::rect(x - f, y - f, kPanelW + 2 * f, kPanelH + 2 * f), tone::kWalnut, false, 1,
         kLineBold);
    Shape grout = Shape::rect(x, y, kPanelW, kPanelH);
    shadedFill(p, grout, tone::kStone);
    outline(p, grout, kLine);
    for (int k = 1; k <= kTiles; ++k) {
        double tx = tileX(k) - kPanelX, ty = tileY(k) - kPanelY;
        p.newPath();
        p.roundRect(tx - kHalf - 1, ty - kHalf - 1, kTileSize + 2, kTileSize + 2, 5);
        p.setColor(col(pal::kShadow, 0.55));
        p.fill();
    }
}

// The chart's islands along the route, in its order (about its middle): a snake across the
// chart, right along the top and back along the bottom.
constexpr double kChartW = 244, kChartH = 160;
constexpr Point kIsland[8] = {{-90, -36}, {-30, -28}, {30, -40}, {90, -30},
                              {88, 34},   {28, 42},   {-32, 32}, {-92, 42}};

void arrowHead(Painter& p, Point from, Point to, uint32_t colour) {
    double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    double ux = dx / len, uy = dy / len;
    double mx = (from.x + to.x) / 2, my = (from.y + to.y) / 2;
    p.newPath();
    p.moveTo(mx + ux * 5, my + uy * 5);
    p.lineTo(mx - ux * 4 - uy * 5, my - uy * 4 + ux * 5);
    p.lineTo(mx - ux * 4 + uy * 5, my - uy * 4 - ux * 5);
    p.closePath();
    p.setColor(col(colour));
    p.fill();
}

void drawChart(Painter& p) {
    const double x = -kChartW / 2, y = -kChartH / 2, f = 7;
    p.newPath();
    p.rect(x - f + 4, y - f + 6, kChartW + 2 * f, kChartH + 2 * f);
    p.setColor(col(pal::kShadow, 0.3));
    p.fill();
    wood(p, Shape::rect(x - f, y - f, kChartW + 2 * f, kChartH + 2 * f), tone::kOak, false, 1,
         kLine);
    paper(p, Shape::rect(x, y, kChartW, kChartH), 0, kLine);
    if (p.hitMode()) return;
    // The sea, with its faint lines of latitude and longitude.
    p.newPath();
    p.rect(x + 6, y + 6, kChartW - 12, kChartH - 12);
    p.setColor(col(pal::kGlass, 0.35));
    p.fill();
    p.newPath();
    for (int i = 1; i < 6; ++i) {
        p.moveTo(x + 6 + i * (kChartW - 12) / 6, y + 6);
        p.lineTo(x + 6 + i * (kChartW - 12) / 6, y + kChartH - 6);
    }
    for (int i = 1; i < 4; ++i) {
        p.moveTo(x + 6, y + 6 + i * (kChartH - 12) / 4);
        p.lineTo(x + kChartW - 6, y + 6 + i * (kChartH - 12) / 4);
    }
    p.setLineWidth(0.6);
    p.setColor(col(kDelft, 0.25));
    p.stroke();
    // The route: dashes from island to island with an arrow on every leg.
    p.newPath();
    p.moveTo(kIsland[0].x, kIsland[0].y);
    for (int i = 1; i < 8; ++i) p.lineTo(kIsland[i].x, kIsland[i].y);
    p.setDash({5, 4});
    p.setLineWidth(2);
    p.setLineCap(LineCap::Butt);
    p.setColor(col(pal::kCloth));
    p.stroke();
    p.setDash({});
    for (int i = 0; i + 1 < 8; ++i) arrowHead(p, kIsland[i], kIsland[i + 1], pal::kCloth);
    for (int i = 0; i < 8; ++i) {
        const Point c = kIsland[i];
        // The island: a sandy blob with the tile's picture painted on it.
        Shape sand =
            pathShape(c.x - 24, c.y - 17, 48, 34, [c](Painter& q) { q.ellipse(c.x, c.y, 24, 17); });
        shadedFill(p, sand, tone::kOak);
        outline(p, sand, kLineFine);
        p.save();
        p.translate(c.x + 3, c.y);
        p.scale(0.74, 0.74);
        drawPicture(p, kPictures[kRoute[i] - 1], kDelft);
        p.restore();
        // Its number along the route, on a white badge at its upper left.
        const double bx = c.x - 21, by = c.y - 14;
        p.fillCircle(bx, by, 8.5, col(pal::kInk));
        p.fillCircle(bx, by, 7.3, col(pal::kWhite));
        centredText(p, bx, by + 4.3, std::to_string(i + 1), 12, true, pal::kPaperInk);
    }
}

// The sea chest: a walnut box with a lid, iron straps and a brass lock plate.
void drawChest(Painter& p) {
    const double w = 172, h = 64;
    contactShadow(p, 6, 0, w * 0.58, 8);
    Shape body = Shape::rect(-w / 2, -h + 16, w, h - 16);
    wood(p, body, tone::kWalnut, false, 2, kLineBold);
    Shape lid = Shape::roundRect(-w / 2 - 4, -h, w + 8, 18, 4);
    wood(p, lid, tone::kWood, false, 1, kLineBold);
    for (double sx : {-56.0, 56.0}) {
        metal(p, Shape::rect(sx - 5, -h, 10, h), tone::kIron, kLine);
        rivet(p, sx, -h + 9, 1.8);
        rivet(p, sx, -12, 1.8);
    }
    metal(p, Shape::roundRect(-10, -h + 12, 20, 22, 3), tone::kBrass, kLine);
    if (p.hitMode()) return;
    p.fillCircle(0, -h + 21, 2.6, col(pal::kInk));
    p.newPath();
    p.rect(-1, -h + 21, 2, 7);
    p.setColor(col(pal::kInk));
    p.fill();
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    for (int k = 1; k <= kTiles; ++k) {
        ArtClass a =
            artClass(tileClass(k), 2, [k](Painter& p, int f) { drawTile(p, k, f == kTapped); });
        a.stopAt(kUntapped);
        lib.add(std::move(a));
    }
    // The panel, the chart and the chest take no presses: the room places them with their pointer
    // off, so a tap on them does nothing.
    addStill(lib, kTilePanel, [](Painter& p) { drawPanel(p); });
    addStill(lib, kSeaChart, [](Painter& p) { drawChart(p); });
    addStill(lib, kSeaChest, [](Painter& p) { drawChest(p); });
    RoomStyle st{mood::kTeal, WallKind::Planks, LightKind::Lamp, kLampX};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
}

}  // namespace kh::stages::twelve_tiles
