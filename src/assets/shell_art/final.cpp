// The final screen: the last room, a stone hall with three sealed doorways, each marked with
// the colour of the key that opens it and the name of the world behind it. An opened door
// (linkDoor1 to 3, shown at alpha 1 once opened) stands swung back with that world beyond: a
// lantern-lit house at night, a clock tower at sunset, a well in a green valley. The three keys
// are coloured to match their doors.
#include <cmath>

#include "assets/art/layout.h"
#include "assets/art/shared.h"
#include "assets/shell_art/shell_art.h"

namespace kh::art::shell {

namespace {

using layout::kFloorY;
using layout::kScreenH;
using layout::kScreenW;

// The doorways: bottom centre on the floor line, kWayW by kWayH.
constexpr double kWayW = 130, kWayH = 230;
constexpr double kWayX[3] = {190, 400, 610};
constexpr double L = -kWayW / 2, R = kWayW / 2, T = -kWayH;

struct World {
    const char* name;
    uint32_t colour;  // the key's and the lock's colour
};
constexpr World kWorlds[3] = {
    {"Lantern House", pal::kRed}, {"Clock Tower", pal::kBlue}, {"Deep Well", pal::kGreen}};

Shape way() {
    return Shape::arch(L, T, kWayW, kWayH);
}

void drawSealed(Painter& p, int k) {
    // The stone arch, a dark heavy door set deep in it, and a lock in the key's colour.
    Shape outer = Shape::arch(L - 18, T - 18, kWayW + 36, kWayH + 18);
    contactShadow(p, 0, 4, kWayW / 2 + 34, 8, 0.4);
    stone(p, outer, 30, 24, kLineBold);
    Shape hole = way();
    hole.trace(p);
    p.setColor(col(pal::kDark));
    p.fill();
    Shape leaf = Shape::arch(L + 8, T + 8, kWayW - 16, kWayH - 8);
    wood(p, leaf, Tone{pal::kWalnut, pal::kWalnutDark, 0x1e110a}, true, 3, kLine);
    p.save();
    leaf.trace(p);
    p.clip();
    for (double y : {T + 70, -50.0}) {
        Shape band = Shape::rect(L, y - 6, kWayW, 12);
        metal(p, band, tone::kIron, kLine);
    }
    p.restore();
    // The shade of the recess over the top of the door.
    p.newPath();
    hole.trace(p);
    p.setLinearGradient(0, T, 0, T + 90, {{0, col(pal::kShadow, 0.6)}, {1, col(pal::kShadow, 0)}});
    p.fill();
    Tone lock = tone::of(kWorlds[k].colour);
    Shape plate = Shape::roundRect(-15, -132, 30, 44, 8);
    metal(p, plate, lock, kLine);
    p.newPath();
    keyholePath(p, 0, -116, 0.55);
    p.setColor(col(pal::kInk));
    p.fill();
    outline(p, way(), kLineBold);
    // The name of the world behind, on a plate over the arch.
    p.setFont(13, FontWeight::Bold);
    double tw = p.textWidth(kWorlds[k].name);
    Shape sign = Shape::roundRect(-tw / 2 - 12, T - 50, tw + 24, 26, 7);
    metal(p, sign, tone::kBrass, kLine);
    p.setColor(col(pal::kInk));
    centredText(p, 0, T - 32, kWorlds[k].name);
}

void drawFinalRoom(Painter& p) {
    if (p.hitMode()) {
        p.fillRect(0, 0, kScreenW, kScreenH, col(pal::kInk));
        return;
    }
    RoomStyle s{mood::kStone, WallKind::Stone, LightKind::Lamp, 400};
    SoftLayers light({0, 0, kScreenW, kScreenH});
    drawRoomShell(p, s, &light);
    light.wash(col(pal::kDark, 0.25));
    light.pool(400, 120, 260, pal::kLamp, 0.25);
    light.paint(p);
    for (int k = 0; k < 3; ++k) {
        p.save();
        p.translate(kWayX[k], kFloorY);
        drawSealed(p, k);
        p.restore();
    }
    // The words of the last room.
    p.setFont(26, FontWeight::Bold);
    inkedCentredText(p, 400, 42, "You escaped every room!", pal::kCaption, 2);
    p.setFont(14, FontWeight::Bold);
    inkedCentredText(p, 400, 64, "Three more doors: open one with its own key.", pal::kLamp, 1.4);
}

// --- The worlds beyond the doors, drawn inside the doorway ---

void worldLanternHouse(Painter& p) {
    p.newPath();
    p.rect(L, T, kWayW, kWayH);
    p.setLinearGradient(0, T, 0, 0, {{0, col(0x141a33)}, {0.7, col(0x2e3a66)}, {1, col(0x24304f)}});
    p.fill();
    for (auto s :
         {Point{-40, -200}, Point{30, -190}, Point{-10, -170}, Point{45, -150}, Point{-48, -140}})
        p.fillCircle(s.x, s.y, 1.5, col(pal::kMoon));
    p.fillCircle(30, -165, 12, col(pal::kMoon));
    // A hill and the house on it, every window lit.
    p.newPath();
    p.moveTo(L, -40);
    p.curveTo(-20, -62, 30, -60, R, -44);
    p.lineTo(R, 0);
    p.lineTo(L, 0);
    p.closePath();
    p.setColor(col(0x27402f));
    p.fill();
    painted(p, Shape::rect(-30, -108, 60, 58), tone::of(0x8a5a3c), kLine);
    painted(p, Shape::polygon({{-38, -106}, {0, -136}, {38, -106}}), tone::of(pal::kRed), kLine);
    for (double x : {-22.0, 8.0}) {
        lightPool(p, x + 7, -90, 18, pal::kLamp, 0.5);
        p.fillRect(x, -98, 14, 14, col(pal::kLamp));
    }
    p.fillRect(-6, -74, 12, 24, col(pal::kLamp));
    // Lanterns along the path.
    for (int i = 0; i < 3; ++i) {
        double x = -40 + i * 40, y = -30 + (i % 2) * 6;
        lightPool(p, x, y, 16, pal::kLamp, 0.6);
        p.fillCircle(x, y, 4, col(pal::kLampCore));
    }
}

void worldClockTower(Painter& p) {
    p.newPath();
    p.rect(L, T, kWayW, kWayH);
    p.setLinearGradient(0, T, 0, 0,
                        {{0, col(0x4a5fa6)}, {0.55, col(0xe58a6a)}, {1, col(0xf3c27a)}});
    p.fill();
    p.fillCircle(-38, -70, 18, col(pal::kLampCore, 0.85));
    // Roofs of a town, and the tower.
    p.newPath();
    p.polygon({{L, -40},
               {-50, -56},
               {-36, -44},
               {-20, -60},
               {40, -60},
               {50, -48},
               {R, -58},
               {R, 0},
               {L, 0}});
    p.setColor(col(0x4a3350));
    p.fill();
    painted(p, Shape::rect(-20, -170, 40, 130), tone::kStone, kLine);
    painted(p, Shape::polygon({{-26, -168}, {0, -206}, {26, -168}}), tone::of(pal::kBlue), kLine);
    Shape face = Shape::circle(0, -140, 14);
    paper(p, face, 0, kLine);
    p.newPath();
    p.moveTo(0, -140);
    p.lineTo(0, -150);
    p.moveTo(0, -140);
    p.lineTo(7, -137);
    p.setLineWidth(2);
    p.setLineCap(LineCap::Round);
    p.setColor(col(pal::kInk));
    p.stroke();
    painted(p, Shape::arch(-7, -100, 14, 24), tone::of(pal::kLamp), kLineFine);
}

void worldDeepWell(Painter& p) {
    p.newPath();
    p.rect(L, T, kWayW, kWayH);
    p.setLinearGradient(0, T, 0, 0, {{0, col(0x8cc6e8)}, {0.6, col(0xd5ecf0)}, {1, col(0xd5ecf0)}});
    p.fill();
    // Green valley with hills.
    p.newPath();
    p.moveTo(L, -90);
    p.curveTo(-30, -120, 20, -80, R, -104);
    p.lineTo(R, 0);
    p.lineTo(L, 0);
    p.closePath();
    p.setColor(col(0x6fa85a));
    p.fill();
    p.newPath();
    p.moveTo(L, -60);
    p.curveTo(-10, -76, 30, -56, R, -66);
    p.lineTo(R, 0);
    p.lineTo(L, 0);
    p.closePath();
    p.setColor(col(pal::kGreen));
    p.fill();
    // The well: a stone ring, a little roof and a bucket on its rope.
    contactShadow(p, 0, -22, 36, 5, 0.3);
    for (double x : {-26.0, 22.0}) painted(p, Shape::rect(x, -96, 5, 60), tone::kWood, kLineFine);
    painted(p, Shape::polygon({{-36, -94}, {0, -116}, {36, -94}}), tone::of(pal::kRed), kLine);
    p.newPath();
    p.moveTo(0, -96);
    p.lineTo(0, -66);
    p.setLineWidth(1.2);
    p.setColor(col(pal::kInk));
    p.stroke();
    painted(p, Shape::polygon({{-6, -66}, {6, -66}, {5, -56}, {-5, -56}}), tone::kIron, kLineFine);
    stone(p, Shape::roundRect(-32, -50, 64, 28, 6), 16, 9, kLine);
    p.newPath();
    p.ellipse(0, -50, 28, 5);
    p.setColor(col(0x1e3446));
    p.fill();
}

void drawOpenDoor(Painter& p, int k) {
    // Light from the world beyond spills onto the floor of the hall.
    if (!p.hitMode()) {
        p.newPath();
        p.polygon({{L + 4, 0}, {R - 4, 0}, {R + 40, 70}, {L - 40, 70}});
        uint32_t c = k == 0 ? pal::kLamp : (k == 1 ? 0xf3c27a : 0xd5ecf0);
        p.setLinearGradient(0, 0, 0, 70, {{0, col(c, 0.45)}, {1, col(c, 0)}});
        p.fill();
    }
    p.save();
    way().trace(p);
    p.clip();
    if (k == 0)
        worldLanternHouse(p);
    else if (k == 1)
        worldClockTower(p);
    else
        worldDeepWell(p);
    p.restore();
    outline(p, way(), kLineBold);
    // The leaf, swung back towards the viewer on its left hinges.
    const double swing = 40;
    Shape leaf = Shape::polygon({{L, T + 60}, {L - swing, T + 48}, {L - swing, 8}, {L, 0}});
    wood(p, leaf, Tone{pal::kWalnut, pal::kWalnutDark, 0x1e110a}, true, 1, kLine);
    Shape plate = Shape::polygon({{L - 22, -120}, {L - 12, -121}, {L - 12, -82}, {L - 22, -82}});
    metal(p, plate, tone::of(kWorlds[k].colour), kLineFine);
}

void drawKeyIcon(Painter& p, int k) {
    // A brass key whose bow carries a gem in its door's colour; fits a 44 unit box.
    p.save();
    p.rotate(-40);
    p.scale(0.6, 0.6);
    drawKey(p, KeyStyle::Iron);
    p.restore();
    double bx = -21 * 0.6 * std::cos(-40 * M_PI / 180), by = -21 * 0.6 * std::sin(-40 * M_PI / 180);
    Shape gem = Shape::circle(bx, by, 7);
    painted(p, gem, tone::of(kWorlds[k].colour), kLine);
    p.fillCircle(bx - 2, by - 2, 2, col(pal::kHighlight, 0.8));
}

}  // namespace

void registerFinalArt(ArtLibrary& lib) {
    {
        ArtClass a;
        a.name = "finalRoom";
        a.draw = [](Painter& p, int) { drawFinalRoom(p); };
        lib.add(std::move(a));
    }
    for (int k = 0; k < 3; ++k) {
        ArtClass d;
        d.name = "linkDoor" + std::to_string(k + 1);
        d.draw = [k](Painter& p, int) { drawOpenDoor(p, k); };
        // The whole doorway takes presses, whether the door is shown yet or not.
        d.hit = [](Painter& p, int) { p.fillRect(L, T, kWayW, kWayH, col(pal::kInk)); };
        lib.add(std::move(d));
        ArtClass icon;
        icon.name = "finalItemIcon" + std::to_string(k + 1);
        icon.draw = [k](Painter& p, int) { drawKeyIcon(p, k); };
        icon.hit = [](Painter& p, int) { p.fillRect(-22, -22, 44, 44, col(pal::kInk)); };
        lib.add(std::move(icon));
    }
    lib.add(buttonClass("rateButton",
                        [](Painter& p, bool pressed) {
                            drawLabelButton(p, 124, 52, "Rate", pressed, ButtonFace::Brass, 19,
                                            [](Painter& q) {
                                                q.newPath();
                                                starPath(q, 0, 0, 11, 4.8);
                                                q.setColor(col(pal::kYellow));
                                                q.fillPreserve();
                                                q.setLineWidth(kLineFine);
                                                q.setColor(col(pal::kInk));
                                                q.stroke();
                                            });
                        },
                        {-62, -26, 124, 54}));
    // The way back to the menu takes the corner where a stage shows its caption, covering the
    // empty caption plate of the inventory bar's art.
    constexpr double kHomeW = 132, kHomeH = 48, kHomeDX = 14, kHomeDY = -18;
    lib.add(buttonClass(
        "homeButton",
        [=](Painter& p, bool pressed) {
            p.save();
            p.translate(kHomeDX, kHomeDY);
            drawLabelButton(
                p, kHomeW, kHomeH, "Menu", pressed, ButtonFace::Teal, 18, [](Painter& q) {
                    painted(
                        q,
                        Shape::polygon(
                            {{-10, -1}, {0, -10}, {10, -1}, {7, -1}, {7, 9}, {-7, 9}, {-7, -1}}),
                        tone::of(pal::kPaper), kLineFine);
                });
            p.restore();
        },
        {kHomeDX - kHomeW / 2, kHomeDY - kHomeH / 2, kHomeW, kHomeH + 2}));
}

}  // namespace kh::art::shell
