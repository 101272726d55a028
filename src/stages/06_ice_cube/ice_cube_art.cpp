// Stage 6's own art: `roomShellCH6`, a cold plank room by moonlight; `runwayCH6`, the board the
// ball rolls along, wet under the grate; `grateBackCH6` and `grateFrontCH6`, the iron grate
// standing over it; `iceCubeCH6` melting in forty frames, with `dripCH6` falling from it; the
// frozen key `frozenKeyCH6` and its drop; the twine ball `ballCH6` (plain, burning), its light
// `ballLightCH6` with `ballFlamesCH6`; the box of matches and its icon; the note on the wall.
#include <algorithm>
#include <cmath>
#include <string>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/06_ice_cube/ice_cube.h"

namespace kh::stages::ice_cube {

using namespace kh::art;

namespace {

// Draws nothing: for pieces that take no presses (light, water, the grate's front legs).
void noHit(Painter&, int) {}

void fillPath(Painter& p, Color c) {
    p.setColor(c);
    p.fill();
}

// ============================================================================ the runway

constexpr double kRunwayLeft = 8, kRunwayRight = 682;
constexpr double kBufferInner = 23, kBufferInnerRight = 667;  // where the ball's edge stops

// The runway's registration point is at the screen's left edge on the line where the ball
// touches the board.
void drawRunway(Painter& p) {
    double l = kRunwayLeft, r = kRunwayRight;
    contactShadow(p, (l + r) / 2, 9, (r - l) / 2, 5, 0.3);
    // The top of the board, seen a little from above, and its front edge.
    Shape top = Shape::rect(l, -5, r - l, 9);
    wood(p, top, tone::kOak, false, 1, kLine);
    Shape front = Shape::rect(l, 4, r - l, 6);
    painted(p, front, Tone{pal::kOakDark, pal::kWalnutLight, pal::kWalnut}, kLine);
    // A groove down the middle of the board that keeps the ball on it.
    if (!p.hitMode()) {
        p.newPath();
        p.moveTo(kBufferInner, -0.5);
        p.lineTo(kBufferInnerRight, -0.5);
        p.setLineWidth(2.4);
        p.setColor(col(pal::kOakDark, 0.8));
        p.stroke();
        // The wet mark under the grate: the water that dripped from the ice.
        p.newPath();
        p.ellipse(kGrateX, 0, 19, 3.6);
        p.setColor(col(pal::kGlass, 0.75));
        p.fill();
        p.newPath();
        p.ellipse(kGrateX - 6, -1, 7, 1.2);
        p.setColor(col(pal::kWhite, 0.7));
        p.fill();
        p.newPath();
        p.ellipse(kGrateX, 0, 19, 3.6);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kBlue, 0.6));
        p.stroke();
    }
    // A buffer at each end, a block with a leather pad the ball comes up against.
    for (int side = 0; side < 2; ++side) {
        double x0 = side == 0 ? kRunwayLeft : kBufferInnerRight;
        double x1 = side == 0 ? kBufferInner : kRunwayRight;
        wood(p, Shape::roundRect(x0, -34, x1 - x0, 44, 3), tone::kWalnut, true, 1, kLine);
        double padX = side == 0 ? x1 - 5 : x0;
        painted(p, Shape::roundRect(padX, -28, 5, 28, 2), tone::kCloth, kLineFine);
        rivet(p, (x0 + x1) / 2, -26, 2.2, tone::kBrass);
    }
}

// ============================================================================ the grate

constexpr double kGrateHalfW = 48;  // half the top's width
constexpr double kLegX = 42;        // legs either side of the middle
constexpr double kBackLegFoot = 60, kFrontLegFoot = 82;

void drawLeg(Painter& p, double x, double foot) {
    metal(p, Shape::roundRect(x - 3, 2, 6, foot - 2, 2), tone::kIron, kLine);
    metal(p, Shape::roundRect(x - 7, foot - 3, 14, 5, 2), tone::kIron, kLine);
}

// Registration point: the middle of the grate's top, where the ice stands.
void drawGrateBack(Painter& p) {
    if (!p.hitMode()) {
        // The back legs stand on the floor behind the runway.
        for (double x : {-kLegX + 6, kLegX - 6}) {
            p.save();
            p.setAlphaFactor(p.alphaFactor() * 0.9);
            drawLeg(p, x, kBackLegFoot);
            p.restore();
        }
    }
    // The top: a frame of iron seen a little from above, its bars running front to back.
    Shape rim = Shape::polygon({{-kGrateHalfW + 4, -6},
                                {kGrateHalfW + 4, -6},
                                {kGrateHalfW, 2},
                                {kGrateHalfW, 7},
                                {-kGrateHalfW, 7},
                                {-kGrateHalfW, 2}});
    metal(p, rim, tone::kIron, kLine);
    if (!p.hitMode()) {
        p.newPath();
        p.rect(-kGrateHalfW + 3, -4, 2 * kGrateHalfW - 3, 5);
        p.setColor(col(pal::kDark, 0.85));
        p.fill();
        for (double x = -kGrateHalfW + 8; x < kGrateHalfW; x += 9) {
            p.newPath();
            p.moveTo(x + 2, -5);
            p.lineTo(x, 2);
            p.setLineWidth(2.4);
            p.setColor(col(pal::kIronLight));
            p.stroke();
        }
        p.newPath();
        p.moveTo(-kGrateHalfW, 2);
        p.lineTo(kGrateHalfW, 2);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
}

void drawGrateFront(Painter& p) {
    contactShadow(p, -kLegX, kFrontLegFoot + 1, 10, 2.5, 0.35);
    contactShadow(p, kLegX, kFrontLegFoot + 1, 10, 2.5, 0.35);
    for (double x : {-kLegX, kLegX}) drawLeg(p, x, kFrontLegFoot);
}

// ============================================================================ the ice cube

constexpr double kIceW = 76, kIceH = 68;

struct IceShape {
    double w, h, r, sag, puddle;
};

IceShape iceAt(int f) {
    double t = clamp01((f - 1) / double(kMelted - 1));
    IceShape s;
    s.w = lerp(kIceW, 58, t);
    s.h = (kIceH - 4) * (1 - std::pow(t, 1.5)) + 4 * (1 - t);
    s.r = std::min(lerp(7, 20, t), s.h / 2);
    s.sag = 6 * std::sin(t * M_PI);
    s.puddle = t;
    return s;
}

// The front of the ice: a rounded block whose top sinks in the middle as it melts.
void traceIce(Painter& p, const IceShape& s) {
    double l = -s.w / 2, r = s.w / 2, top = -s.h, rr = s.r;
    p.newPath();
    p.moveTo(l, 0);
    p.lineTo(l, top + rr);
    p.quadTo(l, top, l + rr, top);
    p.curveTo(l + s.w * 0.35, top + s.sag, r - s.w * 0.35, top + s.sag, r - rr, top);
    p.quadTo(r, top, r, top + rr);
    p.lineTo(r, 0);
    p.closePath();
}

void drawIce(Painter& p, int f) {
    IceShape s = iceAt(f);
    // Meltwater spreading over the grate top.
    if (s.puddle > 0) {
        p.newPath();
        p.ellipse(2, 1, 24 + 26 * s.puddle, 3 + 2 * s.puddle);
        p.setColor(col(pal::kGlass, 0.35 + 0.35 * s.puddle));
        p.fill();
        p.newPath();
        p.ellipse(-8, 0, 8 + 10 * s.puddle, 1);
        p.setColor(col(pal::kWhite, 0.6));
        p.fill();
    }
    if (s.h < 1.5) return;
    // The top face, seen from above, while the block is still a block.
    double topDepth = 7 * clamp01(1 - s.puddle * 1.6);
    if (topDepth > 0.5) {
        double l = -s.w / 2 + s.r * 0.6, r = s.w / 2 - s.r * 0.6;
        p.newPath();
        p.moveTo(l, -s.h + 1);
        p.lineTo(l + 6, -s.h - topDepth);
        p.lineTo(r + 6, -s.h - topDepth);
        p.lineTo(r, -s.h + 1);
        p.closePath();
        p.setColor(col(0xe8f6fb, 0.8));
        p.fillPreserve();
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk, 0.8));
        p.stroke();
    }
    traceIce(p, s);
    p.setLinearGradient(
        -s.w / 2, -s.h, s.w / 2, 0,
        {{0, col(0xeaf8fc, 0.72)}, {0.5, col(pal::kGlass, 0.58)}, {1, col(0x6fa9c4, 0.7)}});
    p.fill();
    // Frost at the edges, reflections and a crack.
    p.save();
    traceIce(p, s);
    p.clip();
    p.newPath();
    traceIce(p, s);
    p.setLineWidth(7);
    p.setColor(col(pal::kWhite, 0.45));
    p.stroke();
    p.newPath();
    p.moveTo(-s.w / 2 + 10, -s.h + 10);
    p.lineTo(-s.w / 2 + 20, -8);
    p.setLineCap(LineCap::Round);
    p.setLineWidth(4);
    p.setColor(col(pal::kWhite, 0.75));
    p.stroke();
    p.newPath();
    p.moveTo(-s.w / 2 + 26, -s.h + 8);
    p.lineTo(-s.w / 2 + 30, -s.h + 20);
    p.setLineWidth(2);
    p.stroke();
    p.newPath();
    p.moveTo(s.w / 2 - 14, -s.h + 6);
    p.lineTo(s.w / 2 - 20, -s.h * 0.55);
    p.lineTo(s.w / 2 - 12, -s.h * 0.3);
    p.setLineWidth(1);
    p.setColor(col(pal::kWhite, 0.8));
    p.stroke();
    p.restore();
    traceIce(p, s);
    p.setLineWidth(kLine);
    p.setColor(col(pal::kInk));
    p.setLineJoin(LineJoin::Round);
    p.stroke();
    // Drops running down its sides while it melts.
    if (s.puddle > 0.05) {
        for (int i = 0; i < 3; ++i) {
            double x = -s.w / 2 + 8 + i * (s.w - 16) / 2;
            double y = -s.h * (0.3 + 0.25 * ((f + i * 5) % 7) / 7.0);
            p.fillCircle(x, y, 2.2, col(pal::kWhite, 0.85));
        }
    }
}

// A drop gathering under the grate and falling onto the wet mark on the runway.
void drawDrip(Painter& p, int f) {
    double fall = kRunwayTop - kGrateTop;  // from the grate's underside to the board
    if (f <= 16) {
        double r = 1 + 2.2 * (f / 16.0);
        p.fillCircle(0, 8 + r, r, col(pal::kGlass, 0.9));
        p.fillCircle(-r * 0.3, 8 + r * 0.6, r * 0.35, col(pal::kWhite, 0.9));
    } else if (f <= 22) {
        double t = (f - 16) / 6.0;
        double y = lerp(11, fall - 2, t * t);
        p.newPath();
        p.moveTo(0, y - 6);
        p.curveTo(2.8, y - 1, 2.8, y + 3, 0, y + 3);
        p.curveTo(-2.8, y + 3, -2.8, y - 1, 0, y - 6);
        p.setColor(col(pal::kGlass, 0.95));
        p.fill();
    } else {
        double t = (f - 22) / 8.0;
        p.newPath();
        p.ellipse(0, fall, 4 + 14 * t, 1 + 2 * t);
        p.setLineWidth(1.2);
        p.setColor(col(pal::kWhite, 0.8 * (1 - t)));
        p.stroke();
    }
}

ArtClass iceCube() {
    ArtClass a = artClass(kIceCube, kIceFrames, drawIce);
    a.hit = noHit;
    a.stopAt(1);
    // The drip runs while any ice is left.
    a.children.push_back(child("drip", kDrip, 0, 0, 1, 1, kMelted - 1));
    return a;
}

// ============================================================================ the frozen key

struct KeyPose {
    double x, y, turn, shadow;
};

constexpr KeyPose kInIce{0, -26, -32, 0};

// Frame 1 in the ice; 2 to 5 it tips over the grate's edge; 6 to 14 it falls, turning over;
// 15 to 18 it bounces on the floor; from 19 it lies still before the grate.
KeyPose keyPose(int f) {
    if (f <= 1) return kInIce;
    if (f <= 5) {
        double t = smooth((f - 1) / 4.0);
        return {lerp(0, 30, t), lerp(-26, -8, t), lerp(-32, 24, t), 0};
    }
    if (f <= 14) {
        double t = (f - 5) / 9.0;
        return {lerp(30, 46, t), lerp(-8, kKeyLandY, t * t), lerp(24, 368, t), t};
    }
    if (f <= 18) {
        double t = (f - 14) / 4.0;
        return {lerp(46, kKeyLandX, t), kKeyLandY - 10 * std::sin(t * M_PI), 368, 1};
    }
    return {kKeyLandX, kKeyLandY, 368, 1};
}

void drawFrozenKey(Painter& p, int f) {
    KeyPose k = keyPose(f);
    if (k.shadow > 0) contactShadow(p, kKeyLandX + 2, kKeyLandY + 10, 30, 4, 0.3 * k.shadow);
    p.save();
    p.translate(k.x, k.y);
    p.rotate(k.turn);
    drawKey(p, KeyStyle::Brass);
    p.restore();
    if (f >= 19) twinkle(p, k.x - 22, k.y - 4, 8 * std::sin((f - 18) / 4.0 * M_PI / 2 + 0.3), 0.9);
}

ArtClass frozenKey() {
    ArtClass a = artClass(kFrozenKey, kKeyFrames, drawFrozenKey);
    // A finger-sized target around the key wherever it is.
    a.hit = [](Painter& p, int f) {
        KeyPose k = keyPose(f);
        p.newPath();
        p.roundRect(k.x - 34, k.y - 26, 68, 52, 10);
        p.setColor(col(pal::kInk));
        p.fill();
    };
    a.restAndStopAtEnd();
    return a;
}

// ============================================================================ the ball

constexpr Tone kTwine{0xe7c98f, 0xc9a46a, 0x8a6a3e};

// A ball of twine wound round and round; the loose end shows how far it has turned. Frame 2:
// charred, its strands glowing.
void drawBall(Painter& p, bool burning) {
    double r = kBallR;
    Shape body = Shape::circle(0, 0, r);
    body.trace(p);
    p.setColor(col(burning ? 0x4a2e22 : kTwine.base));
    p.fill();
    if (!p.hitMode()) {
        p.save();
        body.trace(p);
        p.clip();
        // Windings: bands of strands in three directions.
        const double turns[] = {-35, 25, 80};
        for (int band = 0; band < 3; ++band) {
            p.save();
            p.rotate(turns[band]);
            for (int i = -3; i <= 3; ++i) {
                p.newPath();
                p.ellipse(0, 0, r * 1.02, std::abs(i) * r / 3.6 + 1.5);
                p.setLineWidth(1.4);
                Color c = burning ? col(i % 2 ? pal::kOrange : pal::kYellow, 0.85)
                                  : col(i % 2 ? kTwine.dark : kTwine.light, 0.9);
                p.setColor(c);
                p.stroke();
            }
            p.restore();
        }
        // A dark band of wound cord across the ball, a clear mark of its turn.
        p.newPath();
        p.rect(-r, -4, 2 * r, 8);
        p.setColor(burning ? col(pal::kRed, 0.9) : col(pal::kCloth, 0.95));
        p.fill();
        for (double x = -r; x < r; x += 4) {
            p.newPath();
            p.moveTo(x, -4);
            p.lineTo(x + 3, 4);
            p.setLineWidth(1);
            p.setColor(col(burning ? pal::kYellow : pal::kClothDark, 0.8));
            p.stroke();
        }
        p.restore();
    }
    // The loose end of the twine, hanging off one side.
    if (!p.hitMode()) {
        p.newPath();
        p.moveTo(r * 0.55, -r * 0.8);
        p.curveTo(r * 0.9, -r * 1.25, r * 1.25, -r * 1.05, r * 1.2, -r * 0.6);
        p.setLineCap(LineCap::Round);
        p.setLineWidth(4.4);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.newPath();
        p.moveTo(r * 0.55, -r * 0.8);
        p.curveTo(r * 0.9, -r * 1.25, r * 1.25, -r * 1.05, r * 1.2, -r * 0.6);
        p.setLineWidth(2.2);
        p.setColor(col(burning ? pal::kOrange : kTwine.light));
        p.stroke();
    }
    outline(p, body, kLine);
}

ArtClass ball() {
    ArtClass a = artClass(kBall, 2, [](Painter& p, int f) { drawBall(p, f == kBurning); });
    a.hit = [](Painter& p, int) {
        p.newPath();
        p.circle(0, 0, kBallR + 3);
        p.setColor(col(pal::kInk));
        p.fill();
    };
    a.stopAt(1);
    return a;
}

// The room's light on the ball, which does not turn with it: shade at the lower right, a
// highlight at the upper left, its shadow on the board; on frame 2 the fire's own glow.
void drawBallLight(Painter& p, bool burning) {
    if (p.hitMode()) return;
    double r = kBallR;
    if (burning) lightPool(p, 0, -14, 130, pal::kOrange, 0.55);
    contactShadow(p, 4, r + 1, r * 0.95, 3.5, 0.45);
    radialFill(p, Shape::circle(0, 0, r - 0.8), -r * 0.4, -r * 0.45, 1, 0, 0, r,
               {{0, col(pal::kHighlight, burning ? 0.25 : 0.55)},
                {0.45, col(pal::kHighlight, 0)},
                {0.8, col(pal::kShadow, 0.15)},
                {1, col(pal::kShadow, 0.5)}});
    p.newPath();
    p.arc(0, 0, r - 3, 200, 250);
    p.setLineCap(LineCap::Round);
    p.setLineWidth(2);
    p.setColor(col(pal::kHighlight, 0.7));
    p.stroke();
}

void drawFlames(Painter& p, int f) {
    double ph = (f - 1) / double(kFlameFrames) * kTau;
    struct Tongue {
        double x, w, h, phase;
        int speed;
    };
    static const Tongue tongues[] = {
        {-13, 20, 30, 0.4, 1}, {0, 26, 46, 2.1, 2}, {13, 20, 32, 4.0, 1}};
    struct Layer {
        uint32_t colour;
        double scale, alpha;
    };
    static const Layer layers[] = {{pal::kRed, 1.0, 0.95},
                                   {pal::kOrange, 0.75, 0.95},
                                   {pal::kYellow, 0.5, 1.0},
                                   {pal::kLampCore, 0.25, 1.0}};
    // The flames stand on the ball's upper half; the base below its middle.
    constexpr double kBase = -6;
    auto tongue = [&](const Tongue& t, const Layer& l) {
        double h = t.h * (0.82 + 0.18 * std::sin(ph * t.speed + t.phase)) * l.scale + 10;
        double w = t.w * (l.scale * 0.7 + 0.3);
        double sway = 4 * std::sin(ph + t.phase) * l.scale;
        p.newPath();
        p.moveTo(t.x - w / 2, kBase);
        p.curveTo(t.x - w / 2, -h * 0.5, t.x + sway - w * 0.12, -h * 0.72, t.x + sway, -h);
        p.curveTo(t.x + sway + w * 0.1, -h * 0.68, t.x + w / 2, -h * 0.45, t.x + w / 2, kBase);
        p.closePath();
    };
    p.setLineJoin(LineJoin::Round);
    for (auto& t : tongues) {
        tongue(t, layers[0]);
        p.setLineWidth(2 * kLine);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
    for (auto& l : layers)
        for (auto& t : tongues) {
            tongue(t, l);
            fillPath(p, col(l.colour, l.alpha));
        }
    // Sparks.
    for (int i = 0; i < 3; ++i) {
        double t = std::fmod((f - 1) / double(kFlameFrames) + i / 3.0, 1.0);
        double x = -12 + i * 12 + 4 * std::sin(t * kTau + i);
        p.fillCircle(x, -30 - t * 40, 1.6 * (1 - t) + 0.5, col(pal::kYellow, 1 - t));
    }
}

ArtClass ballLight() {
    ArtClass a =
        artClass(kBallLight, 2, [](Painter& p, int f) { drawBallLight(p, f == kBurning); });
    a.hit = noHit;
    a.stopAt(1);
    a.children.push_back(child("flames", kFlames, 0, 0, 1, kBurning, kBurning));
    return a;
}

// ============================================================================ the matches

// A box of matches, its drawer pushed half out with red heads showing, a flame on its label.
// About 56 by 30, centred.
void drawMatches(Painter& p) {
    // The drawer, out to the right, with the match heads.
    Shape drawer = Shape::rect(2, -12, 34, 22);
    painted(p, drawer, tone::kOak, kLine);
    if (!p.hitMode()) {
        for (int i = 0; i < 4; ++i) {
            double y = -8 + i * 5;
            p.newPath();
            p.moveTo(6, y);
            p.lineTo(30, y);
            p.setLineWidth(2.6);
            p.setColor(col(pal::kOakLight));
            p.stroke();
            p.fillCircle(31, y, 2.8, col(pal::kRed));
            p.fillCircle(30.2, y - 0.8, 0.9, col(pal::kWhite, 0.7));
        }
    }
    // The sleeve, with the striking strip along its edge and a flame on its label.
    Shape sleeve = Shape::roundRect(-28, -15, 40, 28, 3);
    painted(p, sleeve, tone::of(pal::kBlue), kLine);
    if (!p.hitMode()) {
        p.newPath();
        p.rect(-28, 9, 40, 4);
        p.setColor(col(0x7a4a32));
        p.fill();
        p.newPath();
        p.roundRect(-22, -10, 28, 16, 2);
        p.setColor(col(pal::kPaper));
        p.fill();
        // The flame on the label.
        p.newPath();
        p.moveTo(-8, 4);
        p.curveTo(-15, 2, -12, -4, -7, -9);
        p.curveTo(-7, -4, -2, -3, -3, 1);
        p.curveTo(-3, 3, -5, 4, -8, 4);
        p.setColor(col(pal::kOrange));
        p.fillPreserve();
        p.setLineWidth(1);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.fillCircle(-7.6, 1, 1.6, col(pal::kYellow));
    }
}

void registerMatches(ArtLibrary& lib) {
    ArtClass scene = artClass(kMatches, 1, [](Painter& p, int) {
        contactShadow(p, 2, 14, 32, 4, 0.35);
        drawMatches(p);
    });
    scene.hit = hitBox(-33, -24, 72, 48, 10);
    lib.add(std::move(scene));
    ArtClass icon = artClass(kMatchesIcon, 1, [](Painter& p, int) {
        p.save();
        p.scale(0.68, 0.68);
        p.rotate(-20);
        p.translate(-3, 0);
        drawMatches(p);
        p.restore();
    });
    icon.hit = slotHit();
    lib.add(std::move(icon));
}

// ============================================================================ the note

constexpr double kNoteW = 184, kNoteH = 104;

// A small ink flame standing on (x, y).
void inkFlame(Painter& p, double x, double y, double s) {
    p.newPath();
    p.moveTo(x, y);
    p.curveTo(x - 7 * s, y - 2 * s, x - 6 * s, y - 10 * s, x, y - 17 * s);
    p.curveTo(x + 1 * s, y - 10 * s, x + 7 * s, y - 8 * s, x + 5 * s, y - 3 * s);
    p.curveTo(x + 4 * s, y - 1 * s, x + 2 * s, y, x, y);
    p.setColor(col(pal::kOrange));
    p.fillPreserve();
    p.setLineWidth(1.2);
    p.setColor(col(pal::kPaperInk));
    p.stroke();
}

void inkArrow(Painter& p, double x0, double y0, double x1, double y1) {
    double a = std::atan2(y1 - y0, x1 - x0);
    p.newPath();
    p.moveTo(x0, y0);
    p.lineTo(x1, y1);
    p.moveTo(x1 - 6 * std::cos(a - 0.5), y1 - 6 * std::sin(a - 0.5));
    p.lineTo(x1, y1);
    p.lineTo(x1 - 6 * std::cos(a + 0.5), y1 - 6 * std::sin(a + 0.5));
    p.setLineCap(LineCap::Round);
    p.setLineJoin(LineJoin::Round);
    p.setLineWidth(2);
    p.setColor(col(pal::kPaperInk));
    p.stroke();
}

// The note: the match lights the ball; the burning ball under the ice on its grate; the key
// drops out. Below, a phone tilted either way rolls the ball.
void drawNote(Painter& p) {
    p.save();
    p.rotate(-2);
    contactShadow(p, 4, kNoteH / 2 + 2, kNoteW / 2, 4, 0.25);
    Shape sheet = Shape::rect(-kNoteW / 2, -kNoteH / 2, kNoteW, kNoteH);
    paper(p, sheet, 0, kLine);
    if (!p.hitMode()) {
        double top = -kNoteH / 2;
        // 1. A match and the ball: the ball catches fire.
        p.newPath();
        p.moveTo(-72, top + 50);
        p.lineTo(-56, top + 34);
        p.setLineWidth(2.4);
        p.setColor(col(pal::kOak));
        p.stroke();
        p.fillCircle(-55, top + 33, 3, col(pal::kRed));
        inkFlame(p, -53, top + 31, 0.7);
        inkArrow(p, -50, top + 44, -38, top + 44);
        p.newPath();
        p.circle(-24, top + 48, 9);
        p.setColor(col(0xc9a46a));
        p.fillPreserve();
        p.setLineWidth(1.4);
        p.setColor(col(pal::kPaperInk));
        p.stroke();
        inkFlame(p, -24, top + 40, 0.9);
        // 2. The burning ball under the ice on the grate; drops fall.
        inkArrow(p, -8, top + 44, 4, top + 44);
        double gx = 38;
        p.newPath();
        p.rect(gx - 18, top + 10, 26, 22);
        p.setColor(col(pal::kGlass, 0.8));
        p.fillPreserve();
        p.setLineWidth(1.4);
        p.setColor(col(pal::kPaperInk));
        p.stroke();
        // The key inside it.
        p.save();
        p.translate(gx - 5, top + 22);
        p.scale(0.28, 0.28);
        p.rotate(-14);
        drawKey(p, KeyStyle::Brass);
        p.restore();
        p.newPath();
        p.moveTo(gx - 24, top + 33);
        p.lineTo(gx + 14, top + 33);
        p.moveTo(gx - 20, top + 33);
        p.lineTo(gx - 20, top + 62);
        p.moveTo(gx + 10, top + 33);
        p.lineTo(gx + 10, top + 62);
        p.setLineWidth(2.2);
        p.setColor(col(pal::kIronDark));
        p.stroke();
        p.newPath();
        p.circle(gx - 5, top + 54, 8);
        p.setColor(col(0xc9a46a));
        p.fillPreserve();
        p.setLineWidth(1.4);
        p.setColor(col(pal::kPaperInk));
        p.stroke();
        inkFlame(p, gx - 5, top + 47, 0.75);
        // 3. The key, out.
        inkArrow(p, gx + 18, top + 40, gx + 30, top + 40);
        p.save();
        p.translate(gx + 46, top + 42);
        p.scale(0.42, 0.42);
        p.rotate(-30);
        drawKey(p, KeyStyle::Brass);
        p.restore();
        // Below: the phone tilting either way, the ball rolling.
        double py = top + 84;
        p.save();
        p.translate(-10, py);
        p.rotate(-12);
        p.newPath();
        p.roundRect(-24, -8, 48, 16, 3);
        p.setColor(col(pal::kIronDark));
        p.fillPreserve();
        p.setLineWidth(1.2);
        p.setColor(col(pal::kPaperInk));
        p.stroke();
        p.newPath();
        p.rect(-18, -5, 36, 10);
        p.setColor(col(pal::kMoon));
        p.fill();
        p.restore();
        inkArrow(p, 22, py, 50, py);
        inkArrow(p, -42, py, -70, py);
    }
    p.restore();
    // The pin at the top.
    if (!p.hitMode()) {
        rivet(p, 0, -kNoteH / 2 + 6, 4, tone::kBrass);
    }
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kNight, WallKind::Planks, LightKind::NightWindow, 150};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    addStill(lib, kRunway, drawRunway);
    addStill(lib, kGrateBack, drawGrateBack);
    ArtClass front = artClass(kGrateFront, 1, [](Painter& p, int) { drawGrateFront(p); });
    front.hit = noHit;
    lib.add(std::move(front));
    lib.add(iceCube());
    ArtClass drip = artClass(kDrip, kDripFrames, drawDrip);
    drip.hit = noHit;
    lib.add(std::move(drip));
    lib.add(frozenKey());
    lib.add(ball());
    lib.add(ballLight());
    ArtClass flames = artClass(kFlames, kFlameFrames, drawFlames);
    flames.hit = noHit;
    lib.add(std::move(flames));
    registerMatches(lib);
    addStill(lib, kNote, drawNote);
}

}  // namespace kh::stages::ice_cube
