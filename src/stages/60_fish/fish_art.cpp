// Stage 60's own art: the front hall (`roomShellCH57`, warm papered walls under a hanging lamp),
// the aquarium set on its plinth (`aquariumCH57`) with its rising bubbles, the front glass over
// the fish (`aquariumGlassCH57`), the plaque that says which fish to catch (`fishPlaqueCH57`),
// the striped goldfish (`goldfishCH57`: 1 swimming, 2 caught in the net) and the spotted blue
// fish (`bluefishCH57`: 1 at rest, 2 to 18 a startled dart and back).
#include <cmath>
#include <string>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/60_fish/fish.h"

namespace kh::stages::fish {

using namespace kh::art;
namespace L = kh::art::layout;

namespace {

constexpr double kPi = 3.14159265358979;

// The tank: its wooden frame, the water inside it and the gravel on its floor.
constexpr double kTankL = 10, kTankR = 606, kTankT = 116, kTankB = 360;
constexpr double kWaterL = 22, kWaterR = 594, kWaterT = 130, kWaterB = 348;
constexpr double kSurfaceY = 136, kGravelY = 334;
constexpr double kLampX = 300;

const Tone kGold{0xffc766, 0xee8a2c, 0xa2501a};
const Tone kBlueFish{0x8fb8ea, pal::kBlue, 0x243f70};
constexpr uint32_t kStripe = 0x3a2215;
constexpr uint32_t kWaterTop = 0x6fc1c8, kWaterDeep = 0x1f5f74;

// ============================================================================ the fish

// The fish's body: a plump oval with a pointed nose, facing +x, centred on the origin.
Shape fishBody() {
    return {{-20, -14, 48, 28}, [](Painter& q) {
                q.moveTo(27, 1);
                q.curveTo(24, -10, 10, -14, -2, -13);
                q.curveTo(-12, -12, -19, -6, -20, 0);
                q.curveTo(-19, 6, -12, 12, -2, 13);
                q.curveTo(10, 14, 24, 10, 27, 1);
                q.closePath();
            }};
}

// The eye, the gill line and the pectoral fin, over the body.
void fishFace(Painter& p, const Tone& t) {
    if (p.hitMode()) return;
    p.newPath();
    p.moveTo(12, -9);
    p.curveTo(8, -3, 8, 4, 12, 9);
    p.setLineWidth(kLineFine);
    p.setColor(col(t.dark));
    p.stroke();
    // The pectoral fin, a pale leaf swept back from behind the gill.
    p.save();
    p.translate(3, 5);
    p.rotate(25);
    Shape fin = Shape::ellipse(-5, 0, 6.5, 3);
    painted(p, fin, Tone{pal::kHighlight, t.light, t.base}, kLineFine);
    p.restore();
    p.fillCircle(19, -3, 4.2, col(pal::kWhite));
    outline(p, Shape::circle(19, -3, 4.2), kLineFine);
    p.fillCircle(20, -3, 2.2, col(pal::kInk));
    p.fillCircle(20.8, -3.8, 0.8, col(pal::kWhite));
}

// A striped goldfish, facing +x: forked tail, pointed fin on its back, three dark bands across.
// `swing` turns the tail (degrees).
void drawGoldfish(Painter& p, double swing = 0) {
    p.save();
    p.translate(-18, 0);
    p.rotate(swing);
    Shape tail = Shape::polygon({{2, 0}, {-16, -14}, {-10, 0}, {-16, 14}});
    painted(p, tail, kGold, kLine);
    p.restore();
    Shape dorsal = Shape::polygon({{-8, -11}, {2, -21}, {10, -12}});
    painted(p, dorsal, kGold, kLine);
    Shape body = fishBody();
    shadedFill(p, body, kGold);
    if (!p.hitMode()) {
        p.save();
        body.trace(p);
        p.clip();
        p.newPath();
        for (double x : {-11.0, -1.0, 9.0}) p.rect(x, -16, 4.5, 32);
        p.setColor(col(kStripe));
        p.fill();
        p.restore();
        rimLight(p, body);
    }
    outline(p, body, kLine);
    fishFace(p, kGold);
}

// A spotted blue fish, facing +x: round fan tail, round fin on its back, pale spots.
void drawBluefish(Painter& p, double swing = 0) {
    p.save();
    p.translate(-18, 0);
    p.rotate(swing);
    Shape tail = Shape::ellipse(-9, 0, 9, 12);
    painted(p, tail, kBlueFish, kLine);
    p.restore();
    Shape dorsal{{-10, -21, 22, 12}, [](Painter& q) {
                     q.moveTo(-9, -11);
                     q.curveTo(-6, -22, 8, -22, 10, -12);
                     q.closePath();
                 }};
    painted(p, dorsal, kBlueFish, kLine);
    Shape body = fishBody();
    shadedFill(p, body, kBlueFish);
    if (!p.hitMode()) {
        p.save();
        body.trace(p);
        p.clip();
        for (Point d : {Point{-12, -3}, Point{-4, -8}, Point{-3, 4}, Point{6, -4}, Point{5, 8},
                        Point{-12, 6}})
            p.fillCircle(d.x, d.y, 2.6, col(pal::kWhite, 0.9));
        p.restore();
        rimLight(p, body);
    }
    outline(p, body, kLine);
    fishFace(p, kBlueFish);
}

void fishHit(Painter& p) {
    p.newPath();
    p.roundRect(-kFishHitW / 2, -kFishHitH / 2, kFishHitW, kFishHitH, kFishHitR);
    p.setColor(col(pal::kInk));
    p.fill();
}

// The landing net over a caught goldfish: a brass hoop, a fine mesh and the stub of its handle.
void drawNet(Painter& p) {
    if (p.hitMode()) return;
    Shape hoop = Shape::ellipse(2, 0, 33, 21);
    p.save();
    hoop.trace(p);
    p.clip();
    p.newPath();
    for (double d = -60; d <= 60; d += 7) {
        p.moveTo(d - 25, -25);
        p.lineTo(d + 25, 25);
        p.moveTo(d + 25, -25);
        p.lineTo(d - 25, 25);
    }
    p.setLineWidth(1);
    p.setColor(col(pal::kWhite, 0.45));
    p.stroke();
    p.restore();
    // The handle leaving the hoop up and back.
    p.newPath();
    p.moveTo(-24, -14);
    p.lineTo(-34, -22);
    p.setLineCap(LineCap::Round);
    p.setLineWidth(7);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.setLineWidth(4);
    p.setColor(col(pal::kWood));
    p.stroke();
    hoop.trace(p);
    p.setLineWidth(5.5);
    p.setColor(col(pal::kInk));
    p.stroke();
    hoop.trace(p);
    p.setLineWidth(3);
    p.setColor(col(pal::kBrass));
    p.stroke();
    hoop.trace(p);
    p.setLineWidth(1);
    p.setColor(col(pal::kBrassLight));
    p.stroke();
}

ArtClass goldfish() {
    ArtClass a = artClass(kGoldfish, 2, [](Painter& p, int f) {
        if (f == kCaught) {
            // Lifted a little in the net, tail curled.
            p.save();
            p.translate(0, -2);
            p.rotate(-6);
            drawGoldfish(p, 14);
            p.restore();
            drawNet(p);
        } else {
            drawGoldfish(p);
        }
    });
    a.stopAt(kSwimming).stopAt(kCaught);
    a.hit = [](Painter& p, int) { fishHit(p); };
    return a;
}

// The startled dart: a splash where the fish was touched, a flick forward with the tail
// beating, bubbles, and back to rest on the last frame.
ArtClass bluefish() {
    ArtClass a = artClass(kBluefish, kDartFrames, [](Painter& p, int f) {
        if (f <= 1) {
            drawBluefish(p);
            return;
        }
        double t = (f - 2) / double(kDartFrames - 2);
        if (!p.hitMode() && t < 0.8) {
            for (int ring = 0; ring < 2; ++ring) {
                double r = 10 + (t * 1.25 - ring * 0.2) * 36;
                if (r < 10) continue;
                double alpha = 0.6 * (1 - t / 0.8);
                p.newPath();
                p.ellipse(0, 0, r, r * 0.6);
                p.setLineWidth(2);
                p.setColor(col(pal::kWhite, alpha));
                p.stroke();
            }
        }
        // A few bubbles from its mouth, gone again before it is back at rest.
        if (!p.hitMode() && t < 0.9) {
            for (int b = 0; b < 3; ++b) {
                double rise = t * 30 + b * 6;
                double bx = 24 + b * 4 + std::sin((t + b) * 8) * 2;
                if (rise > 34) continue;
                p.newPath();
                p.circle(bx, -8 - rise, 2.2 + b * 0.6);
                p.setLineWidth(kLineFine);
                p.setColor(col(pal::kWhite, 0.8));
                p.stroke();
            }
        }
        double shift = std::sin(kPi * t) * 10;
        double beat = std::sin(t * 6 * kPi) * 22 * (1 - t);
        p.save();
        p.translate(shift, 0);
        p.rotate(-beat * 0.3);
        drawBluefish(p, beat);
        p.restore();
    });
    a.restAndStopAtEnd();
    a.hit = [](Painter& p, int) { fishHit(p); };
    return a;
}

// ============================================================================ the aquarium

// Deterministic scatter for the pebbles and sand grains.
double scatter(int i, int salt) {
    double v = std::sin(i * 12.9898 + salt * 78.233) * 43758.5453;
    return v - std::floor(v);
}

// A strand of waterweed rooted at (x, bottom), swaying a little to `lean`.
void weed(Painter& p, double x, double bottom, double height, double lean, uint32_t colour) {
    Tone t = tone::of(colour);
    Shape s{{x - 14, bottom - height, 28, height}, [=](Painter& q) {
                q.moveTo(x - 5, bottom);
                q.curveTo(x - 12 + lean, bottom - height * 0.4, x + 8 + lean, bottom - height * 0.7,
                          x + lean, bottom - height);
                q.curveTo(x + 12 + lean, bottom - height * 0.7, x - 2 + lean, bottom - height * 0.4,
                          x + 5, bottom);
                q.closePath();
            }};
    painted(p, s, t, kLineFine);
}

void drawAquarium(Painter& p) {
    // The plinth it stands on, on the floor.
    contactShadow(p, 312, 384, 300, 8, 0.35);
    Shape plinth = Shape::rect(18, kTankB - 2, 580, 24);
    wood(p, plinth, tone::kWalnut, false, 1, kLineBold);
    if (!p.hitMode()) {
        for (double x : {40.0, 232.0, 424.0}) {
            Shape panel = Shape::roundRect(x, kTankB + 4, 152, 13, 3);
            outline(p, panel, kLineFine);
            knob(p, x + 76, kTankB + 10.5, 3);
        }
    }
    // The frame round the tank.
    Shape frame = Shape::rect(kTankL, kTankT, kTankR - kTankL, kTankB - kTankT);
    wood(p, frame, tone::kWalnut, false, 1, kLineBold);
    // The water: pale and bright under the lamp at the top, deep at the gravel.
    Shape water = Shape::rect(kWaterL, kWaterT, kWaterR - kWaterL, kWaterB - kWaterT);
    if (p.hitMode()) {
        water.trace(p);
        p.setColor(col(pal::kInk));
        p.fill();
        return;
    }
    p.save();
    water.trace(p);
    p.clip();
    water.trace(p);
    p.setLinearGradient(0, kWaterT, 0, kWaterB,
                        {{0, col(kWaterTop)}, {0.55, col(0x3b8e9c)}, {1, col(kWaterDeep)}});
    p.fill();
    // The air above the water line, and the light falling in from the lamp.
    p.fillRect(kWaterL, kWaterT, kWaterR - kWaterL, kSurfaceY - kWaterT, col(0xd7eeea, 0.85));
    for (int i = 0; i < 5; ++i) {
        double x0 = 90 + i * 110;
        p.newPath();
        p.polygon(
            {{x0, kSurfaceY}, {x0 + 26, kSurfaceY}, {x0 + 70, kGravelY}, {x0 + 20, kGravelY}});
        p.setLinearGradient(0, kSurfaceY, 0, kGravelY,
                            {{0, col(pal::kLampCore, 0.22)}, {1, col(pal::kLampCore, 0)}});
        p.fill();
    }
    lightPool(p, kLampX, kSurfaceY + 10, 200, pal::kLampCore, 0.18);
    // The wavy surface.
    p.newPath();
    p.moveTo(kWaterL, kSurfaceY);
    for (double x = kWaterL; x < kWaterR; x += 24)
        p.curveTo(x + 6, kSurfaceY - 3, x + 18, kSurfaceY + 3, x + 24, kSurfaceY);
    p.setLineWidth(1.6);
    p.setColor(col(pal::kWhite, 0.8));
    p.stroke();
    // Waterweed at both ends and behind the middle.
    weed(p, 34, kGravelY + 4, 150, -4, pal::kGreen);
    weed(p, 48, kGravelY + 4, 100, 6, 0x4a8a44);
    weed(p, 548, kGravelY + 4, 120, -6, 0x4a8a44);
    weed(p, 584, kGravelY + 4, 170, 4, pal::kGreen);
    weed(p, 210, kGravelY + 4, 70, 5, 0x4a8a44);
    weed(p, 404, kGravelY + 4, 84, -5, pal::kGreen);
    // The gravel bed and its pebbles.
    Shape bed{{kWaterL, kGravelY - 8, kWaterR - kWaterL, kWaterB - kGravelY + 8}, [](Painter& q) {
                  q.moveTo(kWaterL, kGravelY);
                  q.curveTo(150, kGravelY - 8, 420, kGravelY + 4, kWaterR, kGravelY - 4);
                  q.lineTo(kWaterR, kWaterB);
                  q.lineTo(kWaterL, kWaterB);
                  q.closePath();
              }};
    shadedFill(p, bed, Tone{0xd9c18e, 0xb3915c, 0x6e5533});
    for (int i = 0; i < 90; ++i) {
        double x = kWaterL + 6 + scatter(i, 1) * (kWaterR - kWaterL - 12);
        double y = kGravelY + 2 + scatter(i, 2) * (kWaterB - kGravelY - 4);
        double r = 1.8 + scatter(i, 3) * 2.4;
        uint32_t c = mix(0x8a6a44, 0xe8d6ae, scatter(i, 4));
        p.fillCircle(x, y, r, col(c));
    }
    // A few stones, lit from the upper left.
    for (Point s : {Point{120, kGravelY + 4}, Point{470, kGravelY + 2}, Point{250, kGravelY + 6}}) {
        Shape stoneShape = Shape::ellipse(s.x, s.y, 16, 8);
        painted(p, stoneShape, tone::kStone, kLineFine);
    }
    // The air stone in the corner the bubbles rise from.
    Shape airStone = Shape::roundRect(566, kGravelY - 2, 18, 8, 3);
    painted(p, airStone, tone::kStone, kLineFine);
    p.restore();
    // The frame's inner edge over the water, and the hood with its brass strip.
    outline(p, water, kLine);
    Shape hood = Shape::rect(kTankL - 4, kTankT - 4, kTankR - kTankL + 8, 16);
    wood(p, hood, tone::kWalnut, false, 1, kLineBold);
    Shape strip = Shape::rect(kTankL + 8, kTankT + 2, kTankR - kTankL - 16, 4);
    metal(p, strip, tone::kBrass, kLineFine);
}

// The bubbles from the air stone, rising in a column and bursting at the surface.
constexpr int kBubbleFrames = 45;
void drawBubbles(Painter& p, int f) {
    if (p.hitMode()) return;
    const double height = kGravelY - kSurfaceY - 6;
    for (int b = 0; b < 6; ++b) {
        double t = std::fmod((f - 1) / double(kBubbleFrames) + b / 6.0, 1.0);
        double y = -t * height;
        double x = std::sin(t * 9 + b) * 3;
        double r = 2 + t * 2.5;
        p.newPath();
        p.circle(x, y, r);
        p.setColor(col(pal::kWhite, 0.15));
        p.fillPreserve();
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kWhite, 0.85));
        p.stroke();
    }
}

// The front glass over the fish: two pale streaks, nothing that takes presses.
void drawGlass(Painter& p) {
    if (p.hitMode()) return;
    p.save();
    p.newPath();
    p.rect(kWaterL, kWaterT, kWaterR - kWaterL, kWaterB - kWaterT);
    p.clip();
    for (auto [x, w] : {std::pair{60.0, 26.0}, std::pair{100.0, 9.0}, std::pair{430.0, 18.0}}) {
        p.newPath();
        p.polygon({{x + 60, kWaterT}, {x + 60 + w, kWaterT}, {x + w, kWaterB}, {x, kWaterB}});
        p.setColor(col(pal::kWhite, 0.1));
        p.fill();
    }
    p.restore();
}

// ============================================================================ the plaque

// A brass-framed card: the striped goldfish with "x 12" and a tick, the spotted fish with a
// cross. Catch the twelve striped ones, leave the spotted ones be.
constexpr double kPlaqueW = 220, kPlaqueH = 64;
void drawPlaque(Painter& p) {
    // The cord it hangs from.
    if (!p.hitMode()) {
        p.newPath();
        p.moveTo(-60, -kPlaqueH / 2 + 2);
        p.lineTo(0, -kPlaqueH / 2 - 22);
        p.lineTo(60, -kPlaqueH / 2 + 2);
        p.setLineWidth(1.6);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.fillCircle(0, -kPlaqueH / 2 - 22, 3, col(pal::kBrass));
        p.fillRect(-kPlaqueW / 2 + 5, -kPlaqueH / 2 + 6, kPlaqueW, kPlaqueH,
                   col(pal::kShadow, 0.25));
    }
    Shape frame = Shape::roundRect(-kPlaqueW / 2, -kPlaqueH / 2, kPlaqueW, kPlaqueH, 6);
    metal(p, frame, tone::kBrass, kLine);
    Shape card = Shape::rect(-kPlaqueW / 2 + 7, -kPlaqueH / 2 + 7, kPlaqueW - 14, kPlaqueH - 14);
    paper(p, card, 0, kLineFine);
    if (p.hitMode()) return;
    p.newPath();
    p.moveTo(18, -kPlaqueH / 2 + 12);
    p.lineTo(18, kPlaqueH / 2 - 12);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kPaperInk, 0.5));
    p.stroke();
    // Catch: the striped goldfish, twelve of them.
    p.save();
    p.translate(-76, 1);
    p.scale(0.72, 0.72);
    drawGoldfish(p);
    p.restore();
    centredText(p, -32, 8, std::string("\xc3\x97") + "12", 20, true, pal::kPaperInk);
    Shape yes = Shape::circle(4, 0, 10);
    painted(p, yes, tone::of(pal::kMatched), kLineFine);
    p.newPath();
    p.moveTo(-1, 0);
    p.lineTo(3, 5);
    p.lineTo(10, -5);
    p.setLineCap(LineCap::Round);
    p.setLineJoin(LineJoin::Round);
    p.setLineWidth(3);
    p.setColor(col(pal::kWhite));
    p.stroke();
    // Leave: the spotted blue fish.
    p.save();
    p.translate(56, 1);
    p.scale(0.72, 0.72);
    drawBluefish(p);
    p.restore();
    Shape no = Shape::circle(92, 0, 10);
    painted(p, no, tone::of(pal::kRed), kLineFine);
    p.newPath();
    p.moveTo(87, -5);
    p.lineTo(97, 5);
    p.moveTo(97, -5);
    p.lineTo(87, 5);
    p.setLineWidth(3);
    p.setColor(col(pal::kWhite));
    p.stroke();
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    const RoomStyle st{mood::kAmber, WallKind::Wallpaper, LightKind::Lamp, kLampX};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    addStill(lib, kAquarium, drawAquarium);
    addLoop(lib, kBubbles, kBubbleFrames, drawBubbles);
    addStill(lib, kAquariumGlass, drawGlass);
    addStill(lib, kPlaque, drawPlaque);
    lib.add(goldfish());
    lib.add(bluefish());
}

}  // namespace kh::stages::fish
