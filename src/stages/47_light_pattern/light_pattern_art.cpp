// Stage 47's own art: `roomShellCH43`, a night parlour under a candle sconce with a brass lamp
// rail along the top of the wall; `lampCH43`, a glass lamp hanging from the rail (1 dark, 2 lit
// with a ring of rays); `lampCardCH43`, the lamplighter's card in its frame, the five lamps drawn
// small as the room wants them lit; `keyBoxCH43`, the key cupboard (1 shut, 2 open).
#include <cmath>

#include "assets/art/easing.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/47_light_pattern/light_pattern.h"

namespace kh::stages::light_pattern {

using namespace kh::art;

namespace {

// ---------------------------------------------------------------------------- a lamp

// A glass globe of radius r centred on the origin under its brass cap, lit or dark. A lit globe
// glows warm with its filament white-hot and a ring of eight rays round it; a dark one is grey
// glass with a cold filament and no rays, so the two read apart by shape as well as colour.
void drawGlobe(Painter& p, double r, bool lit, double line) {
    if (lit) {
        // Seven rays fanning out to the sides and below, where the light falls; none rises to
        // the cap.
        for (int i = 0; i < 7; ++i) {
            double a = (i * 40 - 30) * kTau / 360, w = 0.2;
            double r0 = r * 1.22, r1 = r * 1.68;
            Shape ray = Shape::polygon({{std::cos(a - w / 2) * r0, std::sin(a - w / 2) * r0},
                                        {std::cos(a) * r1, std::sin(a) * r1},
                                        {std::cos(a + w / 2) * r0, std::sin(a + w / 2) * r0}});
            painted(p, ray, tone::of(pal::kYellow), line * 0.6);
        }
    }
    Shape globe = Shape::circle(0, 0, r);
    if (lit) {
        radialFill(p, globe, -r * 0.3, -r * 0.3, r * 0.1, 0, 0, r * 1.05,
                   {{0, col(pal::kLampCore)}, {0.55, col(pal::kYellow)}, {1, col(pal::kOrange)}});
    } else {
        shadedFill(p, globe, tone::of(mix(pal::kIron, pal::kGlass, 0.3)));
    }
    // The filament on its two posts.
    p.newPath();
    p.moveTo(-r * 0.28, -r * 0.9);
    p.lineTo(-r * 0.28, -r * 0.05);
    for (int i = 0; i <= 4; ++i) p.lineTo(-r * 0.28 + i * r * 0.14, i % 2 ? -r * 0.22 : -r * 0.02);
    p.lineTo(r * 0.28, -r * 0.9);
    p.setLineJoin(LineJoin::Round);
    p.setLineWidth(line * (lit ? 0.9 : 0.6));
    p.setColor(col(lit ? pal::kWhite : pal::kIronDark));
    p.stroke();
    // The reflection on the glass, upper left.
    p.newPath();
    p.arc(0, 0, r * 0.72, 200, 250);
    p.setLineCap(LineCap::Round);
    p.setLineWidth(r * 0.12);
    p.setColor(col(pal::kWhite, lit ? 0.9 : 0.55));
    p.stroke();
    outline(p, globe, line);
    // The cap and its collar.
    metal(p, Shape::roundRect(-r * 0.42, -r * 1.36, r * 0.84, r * 0.5, r * 0.1), tone::kBrass,
          line);
    metal(p, Shape::roundRect(-r * 0.2, -r * 1.56, r * 0.4, r * 0.24, r * 0.08), tone::kBrass,
          line * 0.6);
}

// A hanging lamp, its registration point at the globe's centre, its cord up to the rail.
void drawLamp(Painter& p, int frame) {
    if (p.hitMode()) {
        // The globe and its cap, a little larger than drawn, so a finger finds it.
        p.fillCircle(0, 0, kLampR + 3, col(pal::kInk));
        p.fillRect(-13, -kLampR * 1.6, 26, kLampR, col(pal::kInk));
        return;
    }
    bool lit = frame == kLit;
    if (lit) lightPool(p, 0, 6, 96, pal::kLamp, 0.55);
    p.newPath();
    p.moveTo(0, kBeamY - kLampY);
    p.lineTo(0, -kLampR * 1.5);
    p.setLineWidth(2.4);
    p.setColor(col(pal::kInk));
    p.stroke();
    drawGlobe(p, kLampR, lit, kLine);
}

// ---------------------------------------------------------------------------- the card

// The lamplighter's card: a little rail with the five lamps hanging from it as they should be,
// on paper in a walnut frame hung from a nail.
void drawCard(Painter& p) {
    double l = -kCardW / 2, t = -kCardH / 2;
    if (!p.hitMode()) {
        p.newPath();
        p.moveTo(l + 40, t + 2);
        p.lineTo(0, t - 16);
        p.lineTo(-l - 40, t + 2);
        p.setLineWidth(1.4);
        p.setColor(col(pal::kInk));
        p.stroke();
        rivet(p, 0, t - 16, 3.2, tone::kBrass);
    }
    wood(p, Shape::roundRect(l, t, kCardW, kCardH, 5), tone::kWalnut, false, 1, kLine);
    Shape sheet = Shape::rect(l + 9, t + 9, kCardW - 18, kCardH - 18);
    paper(p, sheet, 0, kLineFine);
    if (p.hitMode()) return;
    const double railY = t + 16, step = 50, globeY = t + 44, r = 10;
    p.newPath();
    p.moveTo(-2 * step - 18, railY);
    p.lineTo(2 * step + 18, railY);
    p.setLineCap(LineCap::Round);
    p.setLineWidth(3);
    p.setColor(col(pal::kBrassDark));
    p.stroke();
    for (int k = 0; k < kLamps; ++k) {
        double x = (k - 2) * step;
        p.newPath();
        p.moveTo(x, railY);
        p.lineTo(x, globeY - r * 1.5);
        p.setLineWidth(1.2);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.save();
        p.translate(x, globeY);
        drawGlobe(p, r, kPattern[k] == kLit, kLineFine);
        p.restore();
    }
}

// ---------------------------------------------------------------------------- the cupboard

// The key cupboard on the wall: shut, a panelled door with a keyhole; open, its door swung out
// to the left and the dark inside with a hook and a shelf, where the key lies.
void drawKeyBox(Painter& p, int frame) {
    double l = -kBoxW / 2, t = -kBoxH / 2;
    Shape body = Shape::roundRect(l, t, kBoxW, kBoxH, 4);
    if (!p.hitMode()) contactShadow(p, 6, kBoxH / 2 + 2, kBoxW / 2, 4, 0.25);
    wood(p, body, tone::kWalnut, true, 1, kLine);
    if (p.hitMode()) return;
    Shape inside = Shape::rect(l + 7, t + 7, kBoxW - 14, kBoxH - 14);
    if (frame == kBoxOpen) {
        inside.trace(p);
        p.setColor(col(pal::kWalnutDark));
        p.fill();
        lightPool(p, 0, 4, 40, pal::kLamp, 0.35);
        outline(p, inside, kLineFine);
        p.fillRect(l + 7, 20, kBoxW - 14, 4, col(pal::kWalnut));
        metal(p, Shape::roundRect(-3, t + 10, 6, 12, 3), tone::kBrass, kLineFine);
        // The door, swung open towards the viewer on its left hinges.
        Shape leaf = Shape::polygon({{l, t + 2}, {l - 30, t - 6}, {l - 30, -t + 6}, {l, -t - 2}});
        wood(p, leaf, tone::kWood, true, 1, kLine);
        knob(p, l - 24, 0, 3.5);
    } else {
        wood(p, inside, tone::kWood, true, 1, kLine);
        Shape panel = Shape::rect(l + 16, t + 15, kBoxW - 32, kBoxH - 30);
        outline(p, panel, kLineFine);
        metal(p, Shape::roundRect(kBoxW / 2 - 22, -9, 10, 18, 3), tone::kBrass, kLineFine);
        p.fillCircle(kBoxW / 2 - 17, -3, 2, col(pal::kInk));
        p.fillRect(kBoxW / 2 - 18, -3, 2, 6, col(pal::kInk));
    }
}

// ---------------------------------------------------------------------------- the room

void drawRoom(Painter& p) {
    drawRoomShell(p, RoomStyle{mood::kNight, WallKind::Wallpaper, LightKind::Sconce, kSconceX});
    if (p.hitMode()) return;
    // The brass rail along the top of the wall, on two wall plates between the lamps (clear of
    // the caption's plate), a ring over every lamp.
    const double left = lampX(1) - 56, right = lampX(kLamps) + 56;
    for (double x : {lampX(2) + kLampPitch / 2, lampX(4) - kLampPitch / 2}) {
        metal(p, Shape::roundRect(x - 7, kBeamY - 22, 14, 22, 4), tone::kBrass, kLine);
    }
    metal(p, Shape::roundRect(left, kBeamY - 8, right - left, 8, 4), tone::kBrass, kLine);
    for (int k = 1; k <= kLamps; ++k) {
        p.newPath();
        p.circle(lampX(k), kBeamY + 2, 3.5);
        p.setLineWidth(2);
        p.setColor(col(pal::kBrassDark));
        p.stroke();
    }
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    addStill(lib, kRoomShell, drawRoom);
    {
        ArtClass a = artClass(kLamp, 2, drawLamp);
        a.stopAt(1);
        lib.add(std::move(a));
    }
    addStill(lib, kCard, drawCard);
    {
        ArtClass a = artClass(kKeyBox, 2, drawKeyBox);
        a.stopAt(1);
        lib.add(std::move(a));
    }
}

}  // namespace kh::stages::light_pattern
