// Room shells: the back wall, skirting, floor and light of a room. Every room of the game starts
// from one of these; moods and wall kinds differ, the way they are drawn does not.
#include <cmath>

#include "assets/art/layout.h"
#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh::art {

namespace {

using layout::kFloorY;
using layout::kScreenH;
using layout::kScreenW;

constexpr double kWindowW = 132, kWindowH = 150, kWindowTop = 74;

void wallBase(Painter& p, const RoomStyle& s) {
    const Mood& m = s.mood;
    double ly = s.light == LightKind::Window || s.light == LightKind::NightWindow ? 150 : 120;
    radialFill(p, Shape::rect(0, 0, kScreenW, kFloorY), s.lightX, ly, 10, s.lightX, ly, 620,
               {{0, col(m.wallLight)}, {0.45, col(m.wall)}, {1, col(m.wallDark)}});
}

// A small repeating motif: a diamond with four dots, the game's one wallpaper pattern.
void wallpaperMotif(Painter& p, double x, double y, uint32_t c) {
    p.newPath();
    p.polygon({{x, y - 7}, {x + 5, y}, {x, y + 7}, {x - 5, y}});
    p.setColor(col(c, 0.22));
    p.fill();
    // The dots lie well apart, so one fill of all four paints what four fills would.
    p.newPath();
    for (int i = 0; i < 4; ++i) {
        double a = i * M_PI / 2 + M_PI / 4;
        p.circle(x + std::cos(a) * 11, y + std::sin(a) * 11, 1.6);
    }
    p.setColor(col(c, 0.2));
    p.fill();
}

void wallPattern(Painter& p, const RoomStyle& s, double top, double bottom) {
    const Mood& m = s.mood;
    p.save();
    p.newPath();
    p.rect(0, top, kScreenW, bottom - top);
    p.clip();
    switch (s.wall) {
        case WallKind::Wallpaper:
        case WallKind::Wainscot: {
            // Rows of motifs 36 apart from top + 18, every other row shifted by half: one tile
            // of two rows repeats. The rows end above `bottom`; the tile's fill stops in the
            // gap before the first row left out, so no part of that row shows.
            double rows = std::ceil((bottom - top - 18) / 36);
            double end = std::min(bottom, top + 18 + rows * 36 - 14);
            repeatPattern(p, {0, top, kScreenW, end - top}, {0, top + 18}, 36, 72,
                          [&](Painter& tp) {
                              wallpaperMotif(tp, 0, 0, m.wallDark);
                              wallpaperMotif(tp, 18, 36, m.wallDark);
                          });
            break;
        }
        case WallKind::Stripes: {
            for (double x = 0; x < kScreenW; x += 48) {
                p.fillRect(x, top, 20, bottom - top, col(m.wallDark, 0.13));
                p.fillRect(x + 24, top, 2, bottom - top, col(m.wallLight, 0.25));
            }
            break;
        }
        case WallKind::Planks: {
            // Painted boards: the wall colour shows, with seams and a faint grain. No seam, lit
            // edge or grain line touches another, so each kind is one stroke of all the boards'.
            p.newPath();
            for (double x = 0; x < kScreenW; x += 50) {
                p.moveTo(x, top);
                p.lineTo(x, bottom);
            }
            p.setLineWidth(2);
            p.setColor(col(pal::kInk, 0.35));
            p.stroke();
            p.newPath();
            for (double x = 0; x < kScreenW; x += 50) {
                p.moveTo(x + 2.5, top);
                p.lineTo(x + 2.5, bottom);
            }
            p.setLineWidth(1);
            p.setColor(col(m.wallLight, 0.35));
            p.stroke();
            p.newPath();
            for (double x = 0; x < kScreenW; x += 50)
                for (int g = 0; g < 3; ++g) {
                    double gx = x + 12 + g * 12;
                    p.moveTo(gx, top);
                    for (double y = top; y <= bottom; y += 30)
                        p.lineTo(gx + std::sin(y * 0.05 + x + g) * 1.5, y);
                }
            p.setLineWidth(0.8);
            p.setColor(col(m.wallDark, 0.25));
            p.stroke();
            break;
        }
        case WallKind::Stone: {
            // Blocks in courses, each a little lighter or darker, with a lit upper edge and an
            // ink joint. Nothing of one block overlaps the face or the lit edge of another, so
            // the faces of one tone go in one fill and the lit edges in one stroke. The joints
            // of neighbouring blocks do overlap, doubling the ink where they meet: each of the
            // four strokes takes blocks no two of which touch (alternate courses, alternate
            // blocks), so every overlap is still inked twice.
            const double bw = 80, bh = 40;
            auto eachBlock = [&](const std::function<void(double, double, int)>& fn) {
                int row = 0;
                for (double y = top; y < bottom; y += bh, ++row) {
                    double off = (row % 2) ? bw / 2 : 0;
                    int c = 0;
                    for (double x = -off; x < kScreenW; x += bw, ++c) fn(x, y, row * 31 + c * 17);
                }
            };
            auto shade = [](int key) {
                int h = key % 7;
                return h < 2 ? 0 : (h < 5 ? 1 : 2);
            };
            const uint32_t fills[3] = {m.wallLight, m.wall, m.wallDark};
            for (int t = 0; t < 3; ++t) {
                p.newPath();
                eachBlock([&](double x, double y, int key) {
                    if (shade(key) == t) p.roundRect(x + 2, y + 2, bw - 4, bh - 4, 6);
                });
                p.setColor(col(fills[t], 0.22));
                p.fill();
            }
            p.newPath();
            eachBlock([&](double x, double y, int) {
                p.moveTo(x + 6, y + 4);
                p.lineTo(x + bw - 8, y + 4);
            });
            p.setLineWidth(2);
            p.setColor(col(pal::kHighlight, 0.18));
            p.stroke();
            for (int set = 0; set < 4; ++set) {
                p.newPath();
                int row = 0;
                for (double y = top; y < bottom; y += bh, ++row) {
                    double off = (row % 2) ? bw / 2 : 0;
                    int c = 0;
                    for (double x = -off; x < kScreenW; x += bw, ++c)
                        if ((row % 2) * 2 + c % 2 == set)
                            p.roundRect(x + 1, y + 1, bw - 2, bh - 2, 6);
                }
                p.setLineWidth(2.5);
                p.setColor(col(pal::kInk, 0.35));
                p.stroke();
            }
            break;
        }
    }
    p.restore();
}

void wainscot(Painter& p, const RoomStyle& s) {
    const Mood& m = s.mood;
    double top = kFloorY - 120;
    // Painted panelling a shade deeper than the wall, towards the trim colour.
    Tone t{mix(m.wallLight, m.trim, 0.25), mix(m.wall, m.trim, 0.45), mix(m.wallDark, m.trim, 0.6)};
    Shape panel = Shape::rect(-4, top, kScreenW + 8, kFloorY - top);
    painted(p, panel, t, kLine);
    // Raised panels.
    for (double x = 16; x + 110 < kScreenW; x += 130) {
        Shape inset = Shape::roundRect(x, top + 22, 110, 68, 4);
        inset.trace(p);
        p.setColor(col(pal::kShadow, 0.15));
        p.fill();
        rimLight(p, inset, 2, 0.35);
        outline(p, inset, kLineFine);
    }
    // The dado rail.
    Shape rail = Shape::rect(-4, top - 8, kScreenW + 8, 12);
    painted(p, rail, t, kLine);
}

void skirting(Painter& p, const Mood& m) {
    double top = kFloorY - layout::kSkirtingH;
    // Soft shade where wall meets floor.
    p.newPath();
    p.rect(0, top - 40, kScreenW, 40);
    p.setLinearGradient(0, top - 40, 0, top,
                        {{0, col(pal::kShadow, 0)}, {1, col(pal::kShadow, 0.22)}});
    p.fill();
    Tone t{mix(m.trim, pal::kHighlight, 0.3), m.trim, mix(m.trim, pal::kInk, 0.5)};
    Shape board = Shape::rect(-4, top, kScreenW + 8, layout::kSkirtingH);
    shadedFill(p, board, t);
    p.newPath();
    p.moveTo(0, top + 2.5);
    p.lineTo(kScreenW, top + 2.5);
    p.setLineWidth(2);
    p.setColor(col(pal::kHighlight, 0.35));
    p.stroke();
    outline(p, board, kLine);
}

void floor(Painter& p, const RoomStyle& s) {
    const Mood& m = s.mood;
    p.newPath();
    p.rect(0, kFloorY, kScreenW, kScreenH - kFloorY);
    p.setLinearGradient(0, kFloorY, 0, kScreenH,
                        {{0, col(m.floorLight)}, {0.5, col(m.floor)}, {1, col(m.floorDark)}});
    p.fill();
    p.save();
    p.newPath();
    p.rect(0, kFloorY, kScreenW, kScreenH - kFloorY);
    p.clip();
    // Boards running away from the viewer, converging on a point above the screen. No seam or
    // lit edge touches another, nor one board end another, so each kind is one stroke.
    const double vx = 400, vy = -260;
    const double t = (kFloorY - vy) / (kScreenH - vy);
    auto seams = [&](double atTop, double atBottom) {
        p.newPath();
        for (int i = -14; i <= 14; ++i) {
            double xb = 400 + i * 78;  // where the seam meets the bottom edge
            double xt = vx + (xb - vx) * t;
            p.moveTo(xt + atTop, kFloorY);
            p.lineTo(xb + atBottom, kScreenH);
        }
    };
    seams(0, 0);
    p.setLineWidth(2);
    p.setColor(col(pal::kInk, 0.4));
    p.stroke();
    seams(2, 3);
    p.setLineWidth(1);
    p.setColor(col(m.floorLight, 0.35));
    p.stroke();
    // Board ends, staggered, spaced wider towards the viewer.
    p.newPath();
    double y = kFloorY;
    for (int row = 0; y < kScreenH; ++row) {
        double gap = 14 + row * 9;
        y += gap;
        for (int i = -14; i <= 14; ++i) {
            if ((i + row * 3) % 4 != 0) continue;
            double tt = (y - vy) / (kScreenH - vy);
            double x0 = vx + (400 + i * 78 - vx) * tt, x1 = vx + (400 + (i + 1) * 78 - vx) * tt;
            p.moveTo(x0, y);
            p.lineTo(x1, y);
        }
    }
    p.setLineWidth(1.6);
    p.setColor(col(pal::kInk, 0.3));
    p.stroke();
    p.restore();
}

void windowLight(Painter& p, const RoomStyle& s, bool night) {
    const Mood& m = s.mood;
    double x = s.lightX - kWindowW / 2, y = kWindowTop;
    // The sunlight (or moonlight) falling through onto the floor.
    p.newPath();
    p.polygon({{x + 6, y + kWindowH},
               {x + kWindowW - 6, y + kWindowH},
               {x + kWindowW + 150, kScreenH},
               {x + 90, kScreenH}});
    p.setLinearGradient(0, y + kWindowH, 0, kScreenH,
                        {{0, col(m.light, night ? 0.10 : 0.22)}, {1, col(m.light, 0.02)}});
    p.fill();
    lightPool(p, s.lightX, y + kWindowH / 2, 200, m.light, night ? 0.2 : 0.35);
    // Frame, sill and panes.
    Tone trim{mix(m.trim, pal::kHighlight, 0.35), mix(m.trim, pal::kWhite, 0.15), m.trim};
    Shape frame = Shape::rect(x - 10, y - 10, kWindowW + 20, kWindowH + 20);
    contactShadow(p, s.lightX + 8, y + kWindowH + 18, kWindowW * 0.7, 8, 0.2);
    painted(p, frame, trim, kLineBold);
    Shape sky = Shape::rect(x, y, kWindowW, kWindowH);
    sky.trace(p);
    if (night)
        p.setLinearGradient(0, y, 0, y + kWindowH, {{0, col(0x1b2547)}, {1, col(0x3b4f86)}});
    else
        p.setLinearGradient(0, y, 0, y + kWindowH,
                            {{0, col(0x8fc3e8)}, {0.7, col(0xd6ecf5)}, {1, col(0xf4efd8)}});
    p.fill();
    p.save();
    sky.trace(p);
    p.clip();
    if (night) {
        p.fillCircle(x + kWindowW * 0.7, y + 38, 16, col(pal::kMoon));
        p.fillCircle(x + kWindowW * 0.7 + 7, y + 33, 14, col(0x1f2a50));
        for (int i = 0; i < 7; ++i)
            p.fillCircle(x + 12 + (i * 37) % 110, y + 14 + (i * 53) % 90, 1.3,
                         col(pal::kWhite, 0.9));
    } else {
        // Distant hills and a cloud.
        p.newPath();
        p.moveTo(x, y + kWindowH);
        p.curveTo(x + 30, y + 100, x + 70, y + 110, x + kWindowW, y + 96);
        p.lineTo(x + kWindowW, y + kWindowH);
        p.closePath();
        p.setColor(col(0x8fb874));
        p.fill();
        p.fillCircle(x + 40, y + 40, 12, col(pal::kWhite, 0.9));
        p.fillCircle(x + 55, y + 35, 15, col(pal::kWhite, 0.9));
        p.fillCircle(x + 72, y + 42, 10, col(pal::kWhite, 0.9));
    }
    p.restore();
    glass(p, sky, kLineFine);
    // Glazing bars.
    p.newPath();
    p.moveTo(s.lightX, y);
    p.lineTo(s.lightX, y + kWindowH);
    p.moveTo(x, y + kWindowH / 2);
    p.lineTo(x + kWindowW, y + kWindowH / 2);
    p.setLineWidth(7);
    p.setColor(col(trim.base));
    p.stroke();
    p.newPath();
    p.moveTo(s.lightX, y);
    p.lineTo(s.lightX, y + kWindowH);
    p.moveTo(x, y + kWindowH / 2);
    p.lineTo(x + kWindowW, y + kWindowH / 2);
    p.setLineWidth(1.2);
    p.setColor(col(pal::kInk, 0.6));
    p.stroke();
    outline(p, sky, kLine);
    Shape sill = Shape::rect(x - 20, y + kWindowH + 8, kWindowW + 40, 12);
    painted(p, sill, trim, kLine);
}

void hangingLamp(Painter& p, const RoomStyle& s) {
    const Mood& m = s.mood;
    double x = s.lightX, y = 96;
    lightPool(p, x, y + 30, 330, m.light, 0.45);
    // The cone of light under the shade.
    p.newPath();
    p.polygon({{x - 34, y + 8}, {x + 34, y + 8}, {x + 200, kFloorY + 60}, {x - 200, kFloorY + 60}});
    p.setLinearGradient(0, y, 0, kFloorY + 60, {{0, col(m.light, 0.28)}, {1, col(m.light, 0.0)}});
    p.fill();
    p.newPath();
    p.moveTo(x, 0);
    p.lineTo(x, y - 28);
    p.setLineWidth(2.5);
    p.setColor(col(pal::kInk));
    p.stroke();
    lightPool(p, x, y + 10, 40, pal::kLampCore, 0.9);
    Shape shade =
        Shape::polygon({{x - 16, y - 30}, {x + 16, y - 30}, {x + 40, y + 8}, {x - 40, y + 8}});
    metal(p, shade, tone::of(mix(m.trim, pal::kTeal, 0.5)), kLine);
    p.newPath();
    p.ellipse(x, y + 9, 16, 6);
    p.setColor(col(pal::kLampCore));
    p.fill();
}

void sconce(Painter& p, const RoomStyle& s) {
    const Mood& m = s.mood;
    double x = s.lightX, y = 150;
    lightPool(p, x, y - 10, 260, m.light, 0.5);
    lightPool(p, x, y - 14, 50, pal::kLampCore, 0.6);
    Shape plate = Shape::roundRect(x - 9, y - 6, 18, 40, 8);
    metal(p, plate, tone::kBrass, kLine);
    Shape arm = Shape::roundRect(x - 20, y + 14, 40, 9, 4);
    metal(p, arm, tone::kBrass, kLine);
    Shape candle = Shape::roundRect(x - 6, y - 22, 12, 36, 3);
    painted(p, candle, tone::kPaper, kLine);
    // The flame.
    p.newPath();
    p.moveTo(x, y - 44);
    p.curveTo(x + 8, y - 33, x + 6, y - 24, x, y - 24);
    p.curveTo(x - 6, y - 24, x - 8, y - 33, x, y - 44);
    p.setColor(col(pal::kOrange));
    p.fill();
    p.newPath();
    p.ellipse(x, y - 29, 3, 5);
    p.setColor(col(pal::kLampCore));
    p.fill();
}

void vignette(SoftLayers& light, const RoomStyle& s) {
    double dark = 0.55 * (1 - s.mood.ambient) + 0.12;
    light.radial(400, 230, 200, 400, 230, 560,
                 {{0, col(pal::kShadow, 0)}, {1, col(pal::kShadow, dark)}});
}

}  // namespace

void drawRoomShell(Painter& p, const RoomStyle& s, SoftLayers* light) {
    if (p.hitMode()) {
        p.fillRect(0, 0, kScreenW, kScreenH, col(pal::kInk));
        return;
    }
    // Nothing of the room, its light included, reaches beyond the screen.
    p.save();
    p.newPath();
    p.rect(0, 0, kScreenW, kScreenH);
    p.clip();
    wallBase(p, s);
    if (s.wall == WallKind::Wainscot) {
        wallPattern(p, s, 0, kFloorY - 128);
    } else {
        wallPattern(p, s, 0, kFloorY);
    }
    if (s.wall == WallKind::Wainscot) wainscot(p, s);
    floor(p, s);
    switch (s.light) {
        case LightKind::Window:
            windowLight(p, s, false);
            break;
        case LightKind::NightWindow:
            windowLight(p, s, true);
            break;
        case LightKind::Lamp:
            hangingLamp(p, s);
            break;
        case LightKind::Sconce:
            sconce(p, s);
            break;
    }
    skirting(p, s.mood);
    if (light) {
        vignette(*light, s);
    } else {
        SoftLayers own({0, 0, kScreenW, kScreenH});
        vignette(own, s);
        own.paint(p);
    }
    p.restore();
}

void registerRoomArt(ArtLibrary& lib) {
    struct Preset {
        const char* name;
        RoomStyle style;
    };
    const Preset presets[] = {
        {"roomShellAmber", {mood::kAmber, WallKind::Wallpaper, LightKind::Lamp, 330}},
        {"roomShellTeal", {mood::kTeal, WallKind::Planks, LightKind::Window, 170}},
        {"roomShellRose", {mood::kRose, WallKind::Stripes, LightKind::Sconce, 210}},
        {"roomShellSage", {mood::kSage, WallKind::Wainscot, LightKind::Window, 190}},
        {"roomShellDusk", {mood::kDusk, WallKind::Wallpaper, LightKind::Lamp, 260}},
        {"roomShellNight", {mood::kNight, WallKind::Planks, LightKind::NightWindow, 170}},
        {"roomShellStone", {mood::kStone, WallKind::Stone, LightKind::Sconce, 250}},
    };
    for (auto& pr : presets) {
        ArtClass a;
        a.name = pr.name;
        RoomStyle st = pr.style;
        a.draw = [st](Painter& p, int) { drawRoomShell(p, st); };
        lib.add(std::move(a));
    }
}

}  // namespace kh::art
