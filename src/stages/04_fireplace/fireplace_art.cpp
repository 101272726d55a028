// Stage 4's own art: `handPumpCH5`, the water source, and its filling animation; `fireplaceCH5`
// (1 burning, the key glowing in the embers; 2 put out) with `flamesCH5` and `smokeCH5`;
// `roomShellCH5`, a stone room whose only light is the sconce and the fire.
#include "stages/04_fireplace/fireplace.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh::stages::fireplace {

using namespace kh::art;

namespace {

// The tin pail, the same one as the shared `itemBucket` (centre registration), with water
// rising from empty (0) to full (1).
void drawPail(Painter& p, double level) {
    drawBucketBody(p);
    Shape brim = Shape::ellipse(0, -10, 20, 5);
    brim.trace(p);
    p.setColor(col(pal::kIronDark));
    p.fill();
    if (level > 0 && !p.hitMode()) {
        p.save();
        brim.trace(p);
        p.clip();
        double drop = (1 - level) * 8;
        p.newPath();
        p.ellipse(0, -10 + drop, 20 - drop * 0.6, 5);
        p.setLinearGradient(-20, -15, 20, -5, {{0, col(pal::kGlass)}, {1, col(pal::kBlue)}});
        p.fill();
        p.newPath();
        p.ellipse(-6, -11 + drop, 6 * level, 1.5);
        p.setColor(col(pal::kWhite, 0.8 * level));
        p.fill();
        p.restore();
    }
    outline(p, brim, kLine);
    rivet(p, -18, -10, 2.2, tone::kIron);
    rivet(p, 18, -10, 2.2, tone::kIron);
}

struct PumpPose {
    double handle = 28;  // degrees the handle's grip is raised above the horizontal
    bool pail = false;
    double pailDx = 0, pailDy = 0, pailAlpha = 1;
    double level = 0;   // water in the pail, 0 to 1
    double stream = 0;  // width of the water running from the spout
    double drip = -1;   // a falling drop: 0 at the spout to 1 at the slab; < 0 none
    bool wet = false;   // the slab is wet after use
};

constexpr Point kPivot{-4, -142};
constexpr Point kNozzle{56, -100};
constexpr double kSlabTop = -16;
constexpr Point kPailSpot{58, kSlabTop - 20};

const Tone kPumpTone{0x5fbab4, pal::kTeal, 0x22514f};

void drawPump(Painter& p, const PumpPose& s) {
    contactShadow(p, 28, 2, 88, 8, 0.4);
    // The drain stone, with its gutter.
    Shape slab = Shape::roundRect(-48, kSlabTop, 156, 18, 5);
    stone(p, slab, 52, 18, kLine);
    if (!p.hitMode()) {
        p.newPath();
        p.ellipse(kPailSpot.x, kSlabTop + 7, 26, 4);
        p.setColor(col(pal::kStoneDark, 0.7));
        p.fill();
        if (s.wet) {
            p.newPath();
            p.ellipse(kPailSpot.x - 4, kSlabTop + 6, 40, 5);
            p.setColor(col(pal::kGlass, 0.55));
            p.fill();
            p.newPath();
            p.ellipse(kPailSpot.x - 14, kSlabTop + 4.5, 10, 1.4);
            p.setColor(col(pal::kWhite, 0.6));
            p.fill();
        }
    }
    // The foot and the column.
    Shape foot = Shape::polygon({{-26, kSlabTop}, {26, kSlabTop}, {17, -44}, {-17, -44}});
    metal(p, foot, kPumpTone, kLine);
    Shape column = Shape::roundRect(-15, -132, 30, 92, 7);
    metal(p, column, kPumpTone, kLine);
    for (double y : {-136.0, -78.0, -48.0}) {
        Shape ring = Shape::roundRect(-18, y, 36, 8, 3);
        metal(p, ring, kPumpTone, kLine);
    }
    // The spout, bent down at its end.
    Shape spout = Shape::polygon(
        {{12, -122}, {46, -122}, {58, -114}, {61, -100}, {51, -100}, {48, -108}, {12, -108}});
    metal(p, spout, kPumpTone, kLine);
    // The cap and the fork that holds the handle.
    Shape cap = Shape::ellipse(0, -138, 18, 9);
    metal(p, cap, kPumpTone, kLine);
    Shape fork = Shape::roundRect(kPivot.x - 7, kPivot.y - 12, 14, 18, 4);
    metal(p, fork, kPumpTone, kLine);
    // The handle, turning about its pivot: a long lever to the left with a wooden grip.
    p.save();
    p.translate(kPivot.x, kPivot.y);
    p.rotate(s.handle);
    Shape lever = Shape::roundRect(-84, -4.5, 96, 9, 4.5);
    metal(p, lever, tone::kIron, kLine);
    Shape grip = Shape::roundRect(-98, -6.5, 30, 13, 6.5);
    wood(p, grip, tone::kWalnut, false, 1, kLine);
    p.restore();
    rivet(p, kPivot.x, kPivot.y, 3.2, tone::kBrass);
    // The pail under the spout, and the water running into it.
    if (s.pail) {
        double surface = kPailSpot.y + s.pailDy - 10 + (1 - s.level) * 8;
        if (s.stream > 0 && !p.hitMode()) {
            double w = s.stream;
            Shape water = Shape::roundRect(kNozzle.x - w / 2, kNozzle.y - 2, w,
                                           surface - kNozzle.y + 2, w / 2);
            water.trace(p);
            p.setLinearGradient(kNozzle.x - w / 2, 0, kNozzle.x + w / 2, 0,
                                {{0, col(pal::kGlass, 0.95)}, {1, col(pal::kBlue, 0.95)}});
            p.fill();
            p.newPath();
            p.moveTo(kNozzle.x - w * 0.15, kNozzle.y + 2);
            p.lineTo(kNozzle.x - w * 0.15, surface - 2);
            p.setLineWidth(1);
            p.setColor(col(pal::kWhite, 0.8));
            p.stroke();
        }
        p.save();
        p.translate(kPailSpot.x + s.pailDx, kPailSpot.y + s.pailDy);
        double alpha = p.alphaFactor();  // the pump's own alpha, folded in by the renderer
        p.setAlphaFactor(alpha * s.pailAlpha);
        drawPail(p, s.level);
        p.setAlphaFactor(alpha);
        p.restore();
        if (s.stream > 0 && !p.hitMode()) {
            // Splashes where the stream meets the water.
            for (int i = 0; i < 3; ++i) {
                double a = (-150 + i * 60) * M_PI / 180;
                p.fillCircle(kNozzle.x + std::cos(a) * 8, surface + std::sin(a) * 5 - 1, 1.6,
                             col(pal::kWhite, 0.85));
            }
        }
    }
    if (s.drip >= 0 && !p.hitMode()) {
        double y = lerp(kNozzle.y + 3, kSlabTop + 2, s.drip * s.drip);
        p.newPath();
        p.moveTo(kNozzle.x, y - 5);
        p.curveTo(kNozzle.x + 3, y - 1, kNozzle.x + 3, y + 2, kNozzle.x, y + 2);
        p.curveTo(kNozzle.x - 3, y + 2, kNozzle.x - 3, y - 1, kNozzle.x, y - 5);
        p.setColor(col(pal::kGlass));
        p.fill();
    }
}

// Frame 1 at rest; 2 to 9 the pail is set under the spout; 10 to 47 three strokes pump it full;
// 48 to 52 the last drops; 53 to 59 the pail is taken away; 60 at rest, the stone wet.
PumpPose pumpPose(int f) {
    PumpPose s;
    if (f <= 1) return s;
    if (f >= kPumpFrames) {
        s.wet = true;
        s.drip = 0;
        return s;
    }
    s.pail = true;
    s.wet = f > 14;
    if (f <= 9) {
        double t = smooth((f - 2) / 7.0);
        s.pailDx = lerp(-60, 0, t);
        s.pailDy = lerp(36, 0, t) - std::sin(t * M_PI) * 18;
        s.pailAlpha = clamp01(0.25 + t);
        return s;
    }
    if (f <= 47) {
        double phase = (f - 10) / 38.0 * 3;  // three strokes
        s.handle = 28 - 46 * (0.5 - 0.5 * std::cos(phase * kTau));
        s.level = smooth((f - 12) / 35.0);
        double pulse = 0.5 + 0.5 * std::sin(phase * kTau - 1.2);
        s.stream = f >= 12 ? 3 + 4 * pulse : 0;
        return s;
    }
    s.level = 1;
    if (f <= 52) {
        s.drip = (f - 48) / 4.0;
        return s;
    }
    double t = smooth((f - 53) / 6.0);
    s.pailDx = lerp(0, -64, t);
    s.pailDy = lerp(0, 40, t) - std::sin(t * M_PI) * 22;
    s.pailAlpha = 1 - t;
    return s;
}

ArtClass handPump() {
    ArtClass a;
    a.name = kHandPump;
    a.frames = kPumpFrames;
    a.draw = [](Painter& p, int f) { drawPump(p, pumpPose(f)); };
    // The pump takes taps on its body, handle and stone, not on the pail passing through.
    a.hit = [](Painter& p, int) { drawPump(p, PumpPose{}); };
    a.restAndStopAtEnd();
    return a;
}

// ============================================================================ stage 4: the fire

constexpr double kOpenW = 148, kOpenTop = -132, kOpenBottom = -6;

Shape fireOpening() {
    return {{-kOpenW / 2, kOpenTop, kOpenW, kOpenBottom - kOpenTop}, [](Painter& p) {
                double l = -kOpenW / 2, r = kOpenW / 2;
                p.moveTo(l, kOpenBottom);
                p.lineTo(l, kOpenTop + 18);
                p.curveTo(l + 30, kOpenTop - 2, r - 30, kOpenTop - 2, r, kOpenTop + 18);
                p.lineTo(r, kOpenBottom);
                p.closePath();
            }};
}

void drawLog(Painter& p, double cx, double cy, double len, double r, double turn, bool burnt) {
    p.save();
    p.translate(cx, cy);
    p.rotate(turn);
    Tone bark = burnt ? Tone{pal::kIronDark, 0x2b2623, pal::kBlack} : tone::kWalnut;
    Shape log = Shape::roundRect(-len / 2, -r, len, 2 * r, r);
    painted(p, log, bark, kLine);
    if (!p.hitMode()) {
        // Bark lines, and glowing cracks while it burns.
        for (double x = -len / 2 + 10; x < len / 2 - 12; x += 14) {
            p.newPath();
            p.moveTo(x, -r + 3);
            p.lineTo(x + 7, -r + 6);
            p.setLineWidth(1.2);
            p.setColor(burnt ? col(pal::kStoneLight, 0.6) : col(pal::kOrange, 0.9));
            p.stroke();
        }
    }
    Shape end = Shape::ellipse(len / 2 - r * 0.4, 0, r * 0.55, r);
    painted(p, end, burnt ? Tone{pal::kStone, pal::kStoneDark, pal::kIronDark} : tone::kOak,
            kLineFine);
    if (!p.hitMode() && !burnt) {
        p.newPath();
        p.ellipse(len / 2 - r * 0.4, 0, r * 0.28, r * 0.5);
        p.setLineWidth(0.8);
        p.setColor(col(pal::kOakDark));
        p.stroke();
    }
    p.restore();
}

constexpr Point kKeyInFire{kKeyInFireX, kKeyInFireY};

void drawFireplace(Painter& p, bool burning) {
    if (burning && !p.hitMode()) {
        // The fire lights the room around it: two pools, the smaller within the larger, painted
        // as one picture.
        SoftLayers light({-300, -370, 600, 600});
        light.pool(0, -70, 300, pal::kOrange, 0.32);
        light.pool(0, 10, 180, pal::kLamp, 0.25);
        light.paint(p);
    }
    // The hearth stone in front, on the floor.
    contactShadow(p, 0, 14, 150, 10, 0.35);
    Shape hearth = Shape::polygon({{-138, -6}, {138, -6}, {148, 14}, {-148, 14}});
    painted(p, hearth, tone::kStone, kLine);
    // The stone surround.
    Shape surround = Shape::rect(-120, -180, 240, 176);
    stone(p, surround, 40, 22, kLineBold);
    // The firebox.
    Shape opening = fireOpening();
    if (burning)
        radialFill(p, opening, 0, -24, 10, 0, -60, 110,
                   {{0, col(pal::kYellow)},
                    {0.35, col(pal::kOrange)},
                    {0.7, col(0x7a3419)},
                    {1, col(pal::kDark)}});
    else
        radialFill(p, opening, 0, -40, 10, 0, -60, 100,
                   {{0, col(pal::kIronDark)}, {1, col(pal::kDark)}});
    if (!p.hitMode()) {
        // Soot on the back wall, and the firebrick courses.
        p.save();
        opening.trace(p);
        p.clip();
        for (double y = kOpenTop + 24; y < kOpenBottom; y += 18) {
            p.newPath();
            p.moveTo(-kOpenW / 2, y);
            p.lineTo(kOpenW / 2, y);
            p.setLineWidth(1);
            p.setColor(col(pal::kInk, 0.35));
            p.stroke();
        }
        p.newPath();
        p.rect(-kOpenW / 2, kOpenTop - 4, kOpenW, 50);
        p.setLinearGradient(0, kOpenTop, 0, kOpenTop + 50,
                            {{0, col(pal::kDark, 0.9)}, {1, col(pal::kDark, 0)}});
        p.fill();
        p.restore();
    }
    outline(p, opening, kLineBold);
    // The ember bed, the key in it, the grate and the logs.
    if (burning && !p.hitMode()) {
        radialFill(p, Shape::ellipse(0, -12, 62, 9), 0, -12, 4, 0, -12, 62,
                   {{0, col(pal::kYellow)}, {0.5, col(pal::kOrange)}, {1, col(pal::kRed, 0)}});
    }
    if (!burning && !p.hitMode()) {
        // Grey wet ash, a puddle of the water thrown on it.
        p.newPath();
        p.ellipse(0, -11, 60, 8);
        p.setColor(col(pal::kStone));
        p.fill();
        p.newPath();
        p.ellipse(-26, -7, 28, 4);
        p.setColor(col(pal::kGlass, 0.5));
        p.fill();
    }
    drawLog(p, -8, -32, 96, 9, -8, !burning);
    drawLog(p, 10, -30, 90, 8.5, 10, !burning);
    drawLog(p, 0, -44, 70, 7.5, 2, !burning);
    if (burning && !p.hitMode()) {
        // The key, hot in the embers in front of the logs: it cannot be taken while the fire
        // burns. When the fire is out the stage shows its key at the same place.
        lightPool(p, kKeyInFire.x, kKeyInFire.y, 46, pal::kOrange, 0.8);
        p.save();
        p.translate(kKeyInFire.x, kKeyInFire.y);
        p.rotate(-6);
        drawKey(p, KeyStyle::Brass);
        p.restore();
        twinkle(p, kKeyInFire.x - 23, kKeyInFire.y - 1, 9, 0.9);
    }
    // Firedogs.
    for (double x : {-52.0, 52.0}) {
        metal(p, Shape::roundRect(x - 4, -40, 8, 34, 3), tone::kIron, kLine);
        rivet(p, x, -42, 5, tone::kBrass);
    }
    // The mantel shelf on two corbels.
    for (double x : {-112.0, 96.0})
        wood(p, Shape::rect(x, -190, 16, 18), tone::kWalnut, true, 1, kLine);
    Shape mantel = Shape::roundRect(-140, -204, 280, 16, 4);
    wood(p, mantel, tone::kWalnut, false, 1, kLineBold);
}

void drawFlames(Painter& p, int f) {
    double ph = (f - 1) / double(kFlameFrames) * kTau;
    struct Tongue {
        double x, w, h, phase;
        int speed;
    };
    static const Tongue tongues[] = {{-40, 30, 46, 0.3, 1},
                                     {-20, 36, 72, 1.9, 2},
                                     {2, 42, 92, 3.1, 1},
                                     {24, 34, 66, 4.4, 2},
                                     {42, 26, 42, 5.2, 1}};
    struct Layer {
        uint32_t colour;
        double scale, alpha;
    };
    static const Layer layers[] = {{pal::kRed, 1.0, 1.0},
                                   {pal::kOrange, 0.78, 0.95},
                                   {pal::kYellow, 0.55, 1.0},
                                   {pal::kLampCore, 0.3, 1.0}};
    auto tongue = [&](const Tongue& t, const Layer& l) {
        double h = t.h * (0.84 + 0.16 * std::sin(ph * t.speed + t.phase)) * l.scale;
        double w = t.w * (l.scale * 0.8 + 0.2);
        double sway = 7 * std::sin(ph + t.phase) * l.scale;
        double x = t.x;
        p.newPath();
        p.moveTo(x - w / 2, 0);
        p.curveTo(x - w / 2, -h * 0.5, x + sway - w * 0.12, -h * 0.72, x + sway, -h);
        p.curveTo(x + sway + w * 0.1, -h * 0.68, x + w / 2, -h * 0.45, x + w / 2, 0);
        p.closePath();
    };
    lightPool(p, 0, -30, 80, pal::kYellow, 0.35);
    // The ink outline of the whole fire: every outer tongue stroked, then filled over, so only
    // the outside edge of their union stays inked.
    p.setLineJoin(LineJoin::Round);
    for (auto& t : tongues) {
        tongue(t, layers[0]);
        p.setLineWidth(2 * kLine);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
    for (auto& l : layers) {
        for (auto& t : tongues) {
            tongue(t, l);
            p.setColor(col(l.colour, l.alpha));
            p.fill();
        }
    }
    // Sparks rising.
    for (int i = 0; i < 4; ++i) {
        double t = std::fmod((f - 1) / double(kFlameFrames) + i * 0.25, 1.0);
        double x = -30 + i * 20 + 6 * std::sin(t * kTau + i);
        double y = -40 - t * 90;
        p.fillCircle(x, y, 1.8 * (1 - t) + 0.5, col(pal::kYellow, 1 - t));
    }
}

void drawSmoke(Painter& p, int f) {
    for (int i = 0; i < 3; ++i) {
        double t = std::fmod((f - 1) / double(kSmokeFrames) + i / 3.0, 1.0);
        double x0 = -24 + i * 22;
        p.newPath();
        for (int k = 0; k <= 10; ++k) {
            double s = k / 10.0;
            double y = -s * 70 - t * 30;
            double x = x0 + 8 * std::sin(s * 4 + t * kTau + i);
            if (k == 0)
                p.moveTo(x, y);
            else
                p.lineTo(x, y);
        }
        p.setLineCap(LineCap::Round);
        p.setLineWidth(7 + 6 * t);
        p.setColor(col(pal::kStoneLight, 0.38 * (1 - t)));
        p.stroke();
    }
}

ArtClass fireplace() {
    ArtClass a;
    a.name = kFireplace;
    a.frames = 2;  // 1 burning, 2 put out
    a.draw = [](Painter& p, int f) { drawFireplace(p, f == 1); };
    a.hit = [](Painter& p, int) {
        p.newPath();
        p.rect(-140, -204, 280, 218);
        p.setColor(col(pal::kInk));
        p.fill();
    };
    a.stopAt(1);
    a.children.push_back(child("flames", kFlames, 0, -36, 1, 1, 1));
    a.children.push_back(child("smoke", kSmoke, 0, -40, 1, 2, 2));
    return a;
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    lib.add(handPump());
    lib.add(fireplace());
    addLoop(lib, kFlames, kFlameFrames, drawFlames);
    addLoop(lib, kSmoke, kSmokeFrames, drawSmoke);
    // The sconce hangs clear of the door leaf when it swings open.
    RoomStyle st{mood::kStone, WallKind::Stone, LightKind::Sconce, 508};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
}

}  // namespace kh::stages::fireplace
