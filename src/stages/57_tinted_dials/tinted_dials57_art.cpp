// Stage 57's own art: `roomShellCH45`, a night room of planks under a moonlit window;
// `starChartCH45`, the chart on the wall with four constellations, each tagged with its sky sign;
// `starDeskCH45`, the star desk with its telescope, a sloping panel of four dial sockets with a
// sign plate under each, and a cabinet (1 shut, 2 open and lit on the key); `starDialCH45`, a
// brass eight-point star dial whose ten faces show the numbers one to ten.
#include <cmath>
#include <string>
#include <vector>

#include "assets/art/easing.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/57_tinted_dials/tinted_dials57.h"

namespace kh::stages::tinted_dials57 {

using namespace kh::art;

namespace {

// ---------------------------------------------------------------------------- the signs

// Sky sign `s` in a round badge of radius r at (x, y): the outlines tell the signs apart, their
// colours only help.
void drawSign(Painter& p, Sign s, double x, double y, double r) {
    Shape badge = Shape::circle(x, y, r);
    paper(p, badge, 0, kLineFine);
    if (p.hitMode()) return;
    double k = r / 14;
    switch (s) {
        case kMoon: {
            // A crescent: a disc with a bite taken out of it.
            p.newPath();
            p.arc(x, y, 9 * k, 60, 300);
            p.arcNegative(x + 5 * k, y, 7.2 * k, 255, 105);
            p.closePath();
            p.setColor(col(pal::kYellow));
            p.fillPreserve();
            p.setLineWidth(kLineFine);
            p.setColor(col(pal::kInk));
            p.stroke();
            break;
        }
        case kSun: {
            // A disc with eight rays.
            p.setLineCap(LineCap::Round);
            for (int i = 0; i < 8; ++i) {
                double a = i * kTau / 8;
                p.newPath();
                p.moveTo(x + std::cos(a) * 6.5 * k, y + std::sin(a) * 6.5 * k);
                p.lineTo(x + std::cos(a) * 11 * k, y + std::sin(a) * 11 * k);
                p.setLineWidth(2 * k);
                p.setColor(col(pal::kInk));
                p.stroke();
            }
            painted(p, Shape::circle(x, y, 5.5 * k), tone::of(pal::kOrange), kLineFine);
            break;
        }
        case kPlanet: {
            // A ball with a tilted ring round it.
            painted(p, Shape::circle(x, y, 6 * k), tone::of(pal::kTeal), kLineFine);
            p.save();
            p.translate(x, y);
            p.rotate(-20);
            p.newPath();
            p.ellipse(0, 0, 11.5 * k, 3.6 * k);
            p.setLineWidth(1.8 * k);
            p.setColor(col(pal::kInk));
            p.stroke();
            p.restore();
            break;
        }
        case kComet: {
            // A small star with a long tail streaming to the lower left.
            p.newPath();
            p.polygon({{x + 2 * k, y - 5 * k}, {x + 6 * k, y - 1 * k}, {x - 9 * k, y + 9 * k}});
            p.setColor(col(pal::kBlue, 0.85));
            p.fill();
            p.newPath();
            starPath(p, x + 4 * k, y - 3 * k, 6 * k, 2.6 * k, 5);
            p.setColor(col(pal::kWhite));
            p.fillPreserve();
            p.setLineWidth(kLineFine);
            p.setColor(col(pal::kInk));
            p.stroke();
            break;
        }
    }
}

// ---------------------------------------------------------------------------- the chart

// One constellation of the chart: its sign and its stars (from the middle of its quarter),
// joined in order by fine lines.
struct Constellation {
    Sign sign;
    std::vector<Point> stars;
};
const std::vector<Constellation>& constellations() {
    // Top left, top right, bottom left, bottom right: comet, moon, planet, sun.
    static const std::vector<Constellation> c = {
        {kComet,
         {{-34, -8},
          {-18, -26},
          {0, -20},
          {16, -30},
          {30, -14},
          {22, 4},
          {4, 10},
          {-14, 22},
          {-32, 12}}},
        {kMoon, {{-32, -20}, {-12, -28}, {8, -18}, {26, -26}, {30, 0}, {10, 14}, {-18, 18}}},
        {kPlanet, {{-28, -16}, {12, -26}, {30, 10}, {-10, 20}}},
        {kSun, {{-26, 16}, {0, -24}, {26, 14}}},
    };
    return c;
}

void drawStar(Painter& p, double x, double y, double r) {
    p.newPath();
    starPath(p, x, y, r, r * 0.45, 5);
    p.setColor(col(pal::kLampCore));
    p.fillPreserve();
    p.setLineWidth(1);
    p.setColor(col(pal::kInk));
    p.stroke();
}

void drawStarChart(Painter& p) {
    Rect b{kChartX, kChartY, kChartW, kChartH};
    wood(p, Shape::roundRect(b.x, b.y, b.w, b.h, 5), tone::kWalnut, false, 1, kLineBold);
    Shape sky = Shape::roundRect(b.x + 10, b.y + 10, b.w - 20, b.h - 20, 3);
    painted(p, sky, Tone{0x34406a, 0x232c4e, 0x161b33}, kLine);
    if (p.hitMode()) return;
    centredText(p, b.x + b.w / 2, b.y + 32, "THE NIGHT SKY", 14, true, pal::kPaper);
    // Faint dust of far stars behind the constellations.
    for (int i = 0; i < 40; ++i) {
        double x = b.x + 16 + std::fmod(i * 53.7, b.w - 32),
               y = b.y + 44 + std::fmod(i * 37.3, b.h - 60);
        p.fillCircle(x, y, 0.9, col(pal::kWhite, 0.35));
    }
    double qw = (b.w - 20) / 2, qh = (b.h - 50) / 2;
    for (int q = 0; q < 4; ++q) {
        const Constellation& c = constellations()[q];
        double cx = b.x + 10 + qw * (q % 2 + 0.5), cy = b.y + 42 + qh * (q / 2 + 0.5) + 6;
        p.newPath();
        for (size_t i = 0; i < c.stars.size(); ++i) {
            if (i == 0)
                p.moveTo(cx + c.stars[i].x, cy + c.stars[i].y);
            else
                p.lineTo(cx + c.stars[i].x, cy + c.stars[i].y);
        }
        p.setLineWidth(1.2);
        p.setColor(col(pal::kMoon, 0.6));
        p.stroke();
        for (const Point& s : c.stars) drawStar(p, cx + s.x, cy + s.y, 6);
        drawSign(p, c.sign, cx - qw / 2 + 15, cy - qh / 2 + 8, 13);
    }
    // The quarters' borders, fine and pale.
    p.newPath();
    p.moveTo(b.x + b.w / 2, b.y + 46);
    p.lineTo(b.x + b.w / 2, b.bottom() - 14);
    p.moveTo(b.x + 16, b.y + 42 + qh + 6);
    p.lineTo(b.right() - 16, b.y + 42 + qh + 6);
    p.setLineWidth(1);
    p.setDash({4, 4});
    p.setColor(col(pal::kMoon, 0.35));
    p.stroke();
    p.setDash({});
}

// ---------------------------------------------------------------------------- the desk

constexpr double kPanelTop = kDialY - 44, kCabW = 120;

double dialX(int i) {
    return (i - 1.5) * kDialStep;
}

void drawTelescope(Painter& p) {
    // A brass tube on a walnut post at the desk's back right, aimed at the window.
    double px = kDeskW / 2 - 34;
    wood(p, Shape::rect(px - 5, kPanelTop - 40, 10, 44), tone::kWalnut, true, 1, kLine);
    p.save();
    p.translate(px, kPanelTop - 44);
    p.rotate(-28);
    metal(p, Shape::roundRect(-70, -9, 96, 18, 4), tone::kBrass, kLine);
    metal(p, Shape::roundRect(-84, -12, 20, 24, 3), tone::kBrass, kLine);
    metal(p, Shape::roundRect(24, -6, 22, 12, 3), tone::kIron, kLine);
    p.restore();
    rivet(p, px, kPanelTop - 44, 4, tone::kIron);
}

void drawDesk(Painter& p, int frame) {
    bool open = frame == kDeskOpen;
    double l = -kDeskW / 2;
    contactShadow(p, 10, 0, kDeskW / 2 + 10, 8, 0.45);
    drawTelescope(p);
    // The body and its cabinet.
    Shape body = Shape::rect(l + 8, kDeskTopY + 8, kDeskW - 16, -kDeskTopY - 8);
    wood(p, body, tone::kWalnut, true, 3, kLineBold);
    Rect cab{-kCabW / 2, kDeskTopY + 18, kCabW, -kDeskTopY - 30};
    if (open) {
        Shape inside = Shape::rect(cab.x, cab.y, cab.w, cab.h);
        painted(p, inside, Tone{pal::kWalnutDark, pal::kWalnutDark, pal::kInk}, kLine);
        if (!p.hitMode()) lightPool(p, 0, cab.y + cab.h / 2 + 8, 52, pal::kLamp, 0.55);
        // The door swung open to the left.
        Shape leaf = Shape::polygon({{cab.x, cab.y},
                                     {cab.x - 34, cab.y - 8},
                                     {cab.x - 34, cab.bottom() + 8},
                                     {cab.x, cab.bottom()}});
        wood(p, leaf, tone::kWood, true, 1, kLine);
    } else {
        Shape leaf = Shape::roundRect(cab.x, cab.y, cab.w, cab.h, 3);
        wood(p, leaf, tone::kWood, true, 1, kLine);
        if (!p.hitMode()) {
            // A brass star inlaid on the door.
            p.newPath();
            starPath(p, 0, cab.y + cab.h / 2, 14, 6, 5);
            p.setColor(col(pal::kBrass));
            p.fillPreserve();
            p.setLineWidth(kLineFine);
            p.setColor(col(pal::kInk));
            p.stroke();
        }
        knob(p, cab.right() - 12, cab.y + cab.h / 2, 4.5);
    }
    Shape top = Shape::roundRect(l - 4, kDeskTopY - 2, kDeskW + 8, 14, 4);
    wood(p, top, tone::kWalnut, false, 1, kLineBold);
    // The sloping panel of the dials, with a socket for each and its sign plate under it.
    Shape panel = Shape::polygon({{l + 12, kDeskTopY - 2},
                                  {l + 24, kPanelTop},
                                  {-l - 24, kPanelTop},
                                  {-l - 12, kDeskTopY - 2}});
    wood(p, panel, tone::kOak, false, 1, kLineBold);
    for (int i = 0; i < 4; ++i) {
        double x = dialX(i);
        if (open && !p.hitMode()) lightPool(p, x, kDialY, kDialR + 24, pal::kGlow, 0.9);
        Shape socket = Shape::circle(x, kDialY, kDialR + 4);
        socket.trace(p);
        p.setColor(col(pal::kWalnutDark));
        p.fill();
        outline(p, socket, kLineFine);
        metal(p, Shape::roundRect(x - 16, kPlateY - 12, 32, 24, 4), tone::kBrass, kLineFine);
        drawSign(p, static_cast<Sign>(i), x, kPlateY, 10);
    }
}

// ---------------------------------------------------------------------------- the dial

Shape starShape(double r) {
    std::vector<Point> pts;
    for (int i = 0; i < 16; ++i) {
        double a = -M_PI / 2 + i * kTau / 16, rr = (i % 2) ? r * 0.8 : r;
        pts.push_back({std::cos(a) * rr, std::sin(a) * rr});
    }
    return Shape::polygon(pts);
}

void drawStarDial(Painter& p, int face) {
    metal(p, starShape(kDialR), tone::kBrass, kLine);
    Shape inner = Shape::circle(0, 0, kDialR - 10);
    paper(p, inner, 0, kLineFine);
    if (p.hitMode()) return;
    std::string n = std::to_string(face);
    centredText(p, 0, 7, n, face == 10 ? 16 : 20, true, pal::kInk);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kNight, WallKind::Planks, LightKind::NightWindow, 540};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    addStill(lib, kStarChart, drawStarChart);
    {
        ArtClass a = artClass(kDesk, 2, drawDesk);
        a.stopAt(1);
        lib.add(std::move(a));
    }
    {
        ArtClass a = artClass(kStarDial, kDialFaces, drawStarDial);
        a.stopAt(1);
        lib.add(std::move(a));
    }
}

}  // namespace kh::stages::tinted_dials57
