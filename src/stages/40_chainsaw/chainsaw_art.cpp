// Stage 40's own art: `roomShellCH54`, a plank-walled tool shed with a pegboard; the card that
// shows how the saw is put together and used; the two chains across the door (sawn through on
// their middle link, then falling off their hooks to the floor) with the saw shaking on the cut
// and the sparks flying from it; the saw's motor, its bar and the can of fuel, and their icons.
#include <algorithm>
#include <cmath>
#include <string>

#include "assets/art/easing.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/40_chainsaw/chainsaw.h"

namespace kh::stages::chainsaw {

using namespace kh::art;

namespace {

constexpr double kDeg = M_PI / 180;
const Tone kSawBody = tone::of(pal::kOrange);
const Tone kFuelRed = tone::of(pal::kRed);
const Tone kGrip{0x4a423c, pal::kBlack, pal::kShadow};
const Tone kChainIron{pal::kIronLight, pal::kIron, pal::kIronDark};

void inkStroke(Painter& p, double width, double alpha = 1) {
    p.setLineWidth(width);
    p.setColor(col(pal::kInk, alpha));
    p.stroke();
}

void fillHit(Painter& p, double x, double y, double w, double h) {
    p.newPath();
    p.roundRect(x, y, w, h, 10);
    p.setColor(col(pal::kInk));
    p.fill();
}

// ============================================================================ the saw

// A handle loop: an ink outline under a dark grip.
void handleLoop(Painter& p, double x0, double y0, double x1, double y1, double lift) {
    for (int pass = 0; pass < 2; ++pass) {
        p.newPath();
        p.moveTo(x0, y0);
        p.curveTo(x0, y0 - lift, x1, y1 - lift, x1, y1);
        p.setLineWidth(pass == 0 ? 8.4 : 6);
        p.setColor(col(pass == 0 ? pal::kInk : pal::kBlack));
        p.stroke();
    }
}

// The bar with its chain, from x 0 (where it fits the motor) to x 80 (its nose), 16 high.
void drawBarShape(Painter& p) {
    Shape bar = Shape::roundRect(0, -8, 80, 16, 8);
    metal(p, bar, tone::kSilver, kLine);
    if (p.hitMode()) return;
    // The chain's cutting teeth round the edge, and the groove they run in.
    p.newPath();
    p.roundRect(3, -5, 74, 10, 5);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kSilverDark));
    p.stroke();
    for (int i = 0; i < 9; ++i) {
        double x = 6 + i * 8;
        for (double s : {-1.0, 1.0}) {
            p.newPath();
            p.polygon({{x, s * 8}, {x + 5, s * 8}, {x + 2, s * 11.5}});
            p.setColor(col(pal::kIronDark));
            p.fill();
        }
    }
    p.newPath();
    p.circle(72, 0, 3);
    p.setColor(col(pal::kSilverDark));
    p.fill();
}

// The saw's motor about the origin, its bar mount at x 16 to 22; with the bar, it reaches to
// x 102.
void drawSaw(Painter& p, bool withBar) {
    if (withBar) {
        p.save();
        p.translate(22, 2);
        drawBarShape(p);
        p.restore();
    }
    // The rear handle and the top handle.
    handleLoop(p, -30, 8, -50, 4, -6);
    handleLoop(p, -24, -14, 10, -14, 20);
    Shape body = Shape::roundRect(-34, -16, 50, 32, 8);
    painted(p, body, kSawBody, kLine);
    // The mount the bar bolts onto, and the chain brake guard in front of the top handle.
    metal(p, Shape::roundRect(14, -9, 9, 20, 2), tone::kIron, kLine);
    painted(p, Shape::polygon({{10, -16}, {18, -30}, {22, -28}, {16, -14}}), kGrip, kLineFine);
    if (p.hitMode()) return;
    // Cooling fins, the pull-start knob and the fuel cap with its drop mark.
    for (int i = 0; i < 4; ++i) {
        p.newPath();
        p.moveTo(-26 + i * 6, -6);
        p.lineTo(-26 + i * 6, 8);
        inkStroke(p, kLineFine, 0.7);
    }
    rivet(p, 6, 4, 4, tone::kIron);
    p.newPath();
    p.circle(-8, -9, 3.2);
    p.setColor(col(pal::kBlack));
    p.fill();
}

// The fuel can: a red jerry can with a spout, a handle and a white drop on its side, so it
// reads as fuel without its colour. About 44 by 56 about the origin.
void drawFuelCan(Painter& p) {
    Shape body = Shape::roundRect(-20, -20, 40, 48, 6);
    painted(p, body, kFuelRed, kLine);
    // The handle on top, the spout at the right corner.
    painted(p, Shape::roundRect(-14, -28, 18, 9, 4), kFuelRed, kLine);
    painted(p, Shape::polygon({{10, -20}, {18, -33}, {24, -30}, {18, -18}}), kGrip, kLine);
    if (p.hitMode()) return;
    p.newPath();
    p.roundRect(-10, -26, 6, 4, 2);
    p.setColor(col(pal::kShadow, 0.6));
    p.fill();
    // The pressed X of the can's sides and the drop.
    p.newPath();
    p.moveTo(-15, -14);
    p.lineTo(15, 22);
    p.moveTo(15, -14);
    p.lineTo(-15, 22);
    inkStroke(p, kLineFine, 0.35);
    Shape drop{{-7, -6, 14, 20}, [](Painter& q) {
                   q.moveTo(0, -6);
                   q.curveTo(4, 2, 7, 5, 7, 8);
                   q.curveTo(7, 12, 4, 14, 0, 14);
                   q.curveTo(-4, 14, -7, 12, -7, 8);
                   q.curveTo(-7, 5, -4, 2, 0, -6);
                   q.closePath();
               }};
    painted(p, drop, Tone{pal::kWhite, pal::kWhite, pal::kPaperShade}, kLineFine);
}

// ============================================================================ the chain

// A face-on link about (cx, 0): a ring 30 by 18 of round bar 6 thick.
void faceLink(Painter& p, double cx) {
    for (int pass = 0; pass < 3; ++pass) {
        p.newPath();
        p.roundRect(cx - 12, -6, 24, 12, 6);
        if (pass == 0) {
            p.setLineWidth(6 + 2 * kLineFine);
            p.setColor(col(pal::kInk));
        } else if (pass == 1) {
            p.setLineWidth(6);
            p.setColor(col(pal::kIron));
        } else {
            p.setLineWidth(1.6);
            p.setColor(col(pal::kIronLight, 0.9));
        }
        p.stroke();
    }
    if (p.hitMode()) return;
    // The link's own shade on its lower rail.
    p.newPath();
    p.moveTo(cx - 8, 8);
    p.lineTo(cx + 8, 8);
    p.setLineWidth(2);
    p.setColor(col(pal::kIronDark));
    p.stroke();
}
// An edge-on link about (cx, 0): a bar 30 long seen from its side.
void edgeLink(Painter& p, double cx) {
    metal(p, Shape::roundRect(cx - 15, -3.5, 30, 7, 3.5), kChainIron, kLineFine * 1.4);
}

// The links of one half of the chain in the half's own place (x from -kChainReach at the hook
// to 0 at the cut, or the mirror for the right half, `side` +1); the middle link is drawn cut
// where x crosses 0.
void drawHalf(Painter& p, int side) {
    for (int i = 4; i >= 1; --i) {
        double cx = -side * 22.0 * i;
        if (i % 2 == 1)
            edgeLink(p, cx);
        else
            faceLink(p, cx);
    }
    p.save();
    p.newPath();
    if (side < 0)
        p.rect(-20, -14, 18.4, 28);
    else
        p.rect(1.6, -14, 18.4, 28);
    p.clip();
    faceLink(p, 0);
    p.restore();
    // The bright faces of the cut.
    if (p.hitMode()) return;
    for (double y : {-6.0, 6.0}) {
        p.newPath();
        p.rect(side < 0 ? -3.6 : 1.6, y - 3, 2, 6);
        p.setColor(col(pal::kSilverLight));
        p.fill();
    }
}

// The wall plate and the open hook a chain end hangs on, at (x, 0).
void hook(Painter& p, double x, int side) {
    metal(p, Shape::roundRect(x - 8, -16, 16, 32, 3), tone::kIron, kLine);
    rivet(p, x, -10, 2.2, tone::kIron);
    rivet(p, x, 10, 2.2, tone::kIron);
    if (p.hitMode()) return;
    for (int pass = 0; pass < 2; ++pass) {
        p.newPath();
        p.moveTo(x, 0);
        p.curveTo(x + side * 8, 0, x + side * 8, -9, x + side * 4, -10);
        p.setLineWidth(pass == 0 ? 6.4 : 4);
        p.setColor(col(pass == 0 ? pal::kInk : pal::kIronLight));
        p.stroke();
    }
}

// Where a half lies on frame f: its hook end at (x, y) from the chain's middle, turned by
// `turn` degrees (positive lets the cut end drop).
struct HalfPose {
    double x, y, turn;
};
HalfPose fallPose(int f, int side, double floorDy) {
    HalfPose hung{side * kChainReach, 0, 0};
    if (f <= kCutFrame) return hung;
    // The cut end swings down on the hook...
    double swing = ramp(f, kFallFrom, kFallFrom + 9);
    double turn = 70 * swing;
    // ...then the weight lifts the end off its hook and the half drops to the floor and lies
    // down there; its cut end never goes through the floor.
    double drop = clamp01((f - (kFallFrom + 9.0)) / 14.0);
    double lying = side < 0 ? 3 : -2;
    HalfPose pose{lerp(hung.x, side * (kChainReach - 6), drop), drop * drop * floorDy,
                  lerp(turn, lying, easeOut(drop))};
    double room = (floorDy + 6 - pose.y) / (kChainReach - 4);
    if (room < 1) pose.turn = std::min(pose.turn, std::asin(std::max(room, 0.0)) / kDeg);
    // A small bounce where it lands.
    double land = clamp01((f - (kFallFrom + 23.0)) / 6.0);
    if (drop >= 1 && land < 1) pose.y -= 5 * std::sin(M_PI * land);
    return pose;
}

void drawChain(Painter& p, int f, double floorDy) {
    for (int side : {-1, 1}) hook(p, side * kChainReach, side);
    if (f < kCutFrame) {
        // Whole: the links from hook to hook, the middle one notched as deep as the saw has bitten.
        for (int i = 4; i >= 1; --i)
            for (int side : {-1, 1}) {
                double cx = side * 22.0 * i;
                if (i % 2 == 1)
                    edgeLink(p, cx);
                else
                    faceLink(p, cx);
            }
        faceLink(p, 0);
        if (p.hitMode() || f <= 1) return;
        double depth = 18.0 * (f - 1) / (kCutFrame - 1);
        p.save();
        p.newPath();
        p.rect(-1.8, 9 - depth, 3.6, depth);
        p.clip();
        for (double y : {-6.0, 6.0}) {
            p.newPath();
            p.rect(-1.8, y - 3.2, 3.6, 6.4);
            p.setColor(col(pal::kDark));
            p.fill();
        }
        p.restore();
        // The hot bottom of the notch, and its bright edges.
        lightPool(p, 0, 9 - depth, 6, pal::kOrange, 0.7);
        for (double x : {-2.4, 1.6}) {
            p.newPath();
            p.rect(x, 9 - depth, 0.8, depth);
            p.setColor(col(pal::kSilverLight, 0.9));
            p.fill();
        }
        return;
    }
    for (int side : {-1, 1}) {
        HalfPose pose = fallPose(f, side, floorDy);
        p.save();
        p.translate(pose.x, pose.y);
        p.rotate(side < 0 ? pose.turn : -pose.turn);
        p.translate(-side * kChainReach, 0);
        drawHalf(p, side);
        p.restore();
    }
}

ArtClass chainClass(const char* name, double chainY) {
    double floorDy = L::kFloorY + 12 - chainY + (chainY > 200 ? 10 : 0);
    ArtClass a =
        artClass(name, kChainFrames, [floorDy](Painter& p, int f) { drawChain(p, f, floorDy); });
    // A finger-wide band along the chain while it hangs across the door.
    a.hit = [](Painter& p, int f) {
        if (f <= kCutFrame) fillHit(p, -kChainReach - 6, -24, 2 * kChainReach + 12, 48);
    };
    a.stopAt(1).stopAt(kCutFrame).stopAt(kChainFrames);
    a.children.push_back(child("varin" + std::string(name).substr(std::string(name).size() - 1),
                               kSawOnChain, 0, 0, 1, 1, kCutFrame));
    a.children.push_back(child("sade" + std::string(name).substr(std::string(name).size() - 1),
                               kSparks, 0, 0, 1, 1, kCutFrame));
    return a;
}

// The saw held on the cut: its bar's nose biting the middle link from below, coming up from the
// lower left, shaking a little with the motor.
void drawSawOnChain(Painter& p, int f) {
    static const double kShake[kSawOnChainFrames][2] = {{0, 0}, {1.2, -0.8}, {-0.6, 1}, {0.8, 0.6}};
    p.save();
    p.translate(kShake[(f - 1) % kSawOnChainFrames][0], kShake[(f - 1) % kSawOnChainFrames][1]);
    p.translate(3, 15);
    p.rotate(-32);
    p.translate(-100, -2);
    drawSaw(p, true);
    p.restore();
}

// Sparks and filings flying from the bite under the link, out to the right and down, a new
// spray every frame.
void drawSparks(Painter& p, int f) {
    if (p.hitMode()) return;
    for (int i = 0; i < 7; ++i) {
        double a = (-40 + ((i * 37 + f * 23) % 110)) * kDeg;
        double r0 = 6 + ((i * 5 + f * 3) % 8), r1 = r0 + 8 + (i % 3) * 4;
        p.newPath();
        p.moveTo(2 + std::cos(a) * r0, 10 + std::sin(a) * r0);
        p.lineTo(2 + std::cos(a) * r1, 10 + std::sin(a) * r1);
        p.setLineWidth(1.8);
        p.setColor(col(i % 2 ? pal::kYellow : pal::kLampCore, 0.9));
        p.stroke();
    }
    twinkle(p, 2, 10, 6, 0.8);
}

// ============================================================================ the card

// The card pinned to the wall: 1 the bar onto the motor, 2 the fuel into it, 3 the saw held
// on a chain (a finger kept down, the saw at the cut).
void drawHowTo(Painter& p) {
    Shape card = Shape::rect(-86, -50, 172, 100);
    paper(p, card, 0, kLine);
    if (p.hitMode()) return;
    rivet(p, 0, -44, 3, tone::kBrass);
    auto number = [&p](double x, int k) {
        p.setFont(12, FontWeight::Bold);
        p.setColor(col(pal::kPaperInk));
        p.text(x - 3.5, -26, std::to_string(k));
    };
    auto plus = [&p](double x, double y) {
        p.newPath();
        p.moveTo(x - 4, y);
        p.lineTo(x + 4, y);
        p.moveTo(x, y - 4);
        p.lineTo(x, y + 4);
        p.setLineWidth(2);
        p.setColor(col(pal::kPaperInk));
        p.stroke();
    };
    // Three panels with a rule between them.
    for (double x : {-29.0, 29.0}) {
        p.newPath();
        p.moveTo(x, -40);
        p.lineTo(x, 42);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kPaperShade));
        p.stroke();
    }
    // 1: the bar and the motor.
    number(-77, 1);
    p.save();
    p.translate(-57, 4);
    p.scale(0.3, 0.3);
    p.translate(10, -40);
    drawBarShape(p);
    p.restore();
    plus(-45, 4);
    p.save();
    p.translate(-50, 24);
    p.scale(0.34, 0.34);
    drawSaw(p, false);
    p.restore();
    // 2: the fuel poured into the saw.
    number(-19, 2);
    p.save();
    p.translate(-12, -2);
    p.scale(0.42, 0.42);
    drawFuelCan(p);
    p.restore();
    plus(2, 6);
    p.save();
    p.translate(14, 24);
    p.scale(0.3, 0.3);
    drawSaw(p, true);
    p.restore();
    // 3: the saw held on a chain link, a finger kept down on it.
    number(38, 3);
    p.save();
    p.translate(58, 14);
    p.scale(0.55, 0.55);
    faceLink(p, -22);
    edgeLink(p, 0);
    faceLink(p, 22);
    p.restore();
    p.save();
    p.translate(58, 14);
    p.scale(0.3, 0.3);
    p.rotate(-32);
    p.translate(-92, 4);
    drawSaw(p, true);
    p.restore();
    // The finger, and the arc of a press held.
    p.newPath();
    p.roundRect(62, -34, 8, 24, 4);
    p.setColor(col(0xf0c9a0));
    p.fill();
    p.newPath();
    p.roundRect(62, -34, 8, 24, 4);
    inkStroke(p, kLineFine);
    p.newPath();
    p.arc(66, -8, 10, 200, 340);
    p.setLineWidth(1.6);
    p.setColor(col(pal::kPaperInk));
    p.stroke();
}

// ============================================================================ the room

void drawPegboard(Painter& p) {
    Shape board = Shape::rect(290, 98, 112, 110);
    painted(p, board, tone::kOak, kLine);
    if (p.hitMode()) return;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) {
            p.newPath();
            p.circle(298 + c * 12, 106 + r * 12, 1.4);
            p.setColor(col(pal::kOakDark));
            p.fill();
        }
    // The hooks the bar hangs on, and a wrench and a hammer's painted outlines.
    for (double x : {324.0, 368.0}) {
        p.newPath();
        p.moveTo(x, 136);
        p.lineTo(x, 142);
        inkStroke(p, 3);
    }
    p.newPath();
    p.roundRect(300, 172, 40, 7, 3);
    p.circle(302, 175, 6);
    p.setColor(col(pal::kInkSoft, 0.45));
    p.fill();
    p.newPath();
    p.roundRect(356, 168, 6, 34, 3);
    p.roundRect(346, 164, 26, 10, 3);
    p.setColor(col(pal::kInkSoft, 0.45));
    p.fill();
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kSage, WallKind::Planks, LightKind::Lamp, 250};
    addStill(lib, kRoomShell, [st](Painter& p) {
        drawRoomShell(p, st);
        drawPegboard(p);
    });
    addStill(lib, kHowTo, drawHowTo);

    lib.add(chainClass(kChain1, kChain1Y));
    lib.add(chainClass(kChain2, kChain2Y));
    addLoop(lib, kSawOnChain, kSawOnChainFrames, drawSawOnChain);
    addLoop(lib, kSparks, kSparksFrames, drawSparks);

    auto slotHit = [](Painter& p, int) {
        double h = L::kSlotSize / 2;
        fillHit(p, -h, -h, 2 * h, 2 * h);
    };
    // The motor on the bench, and its icon: frame 1 bare, frame 2 with the bar fitted.
    ArtClass saw = artClass(kSaw, 1, [](Painter& p, int) {
        contactShadow(p, -6, 18, 40, 5, 0.3);
        drawSaw(p, false);
        if (!p.hitMode()) twinkle(p, -28, -24, 8, 0.8);
    });
    saw.hit = [](Painter& p, int) { fillHit(p, -56, -32, 84, 56); };
    lib.add(std::move(saw));
    ArtClass sawIcon = artClass(kSawIcon, 2, [](Painter& p, int f) {
        p.save();
        p.rotate(-30);
        if (f == kSawWithBar) {
            p.scale(0.3, 0.3);
            p.translate(-26, 0);
        } else {
            p.scale(0.52, 0.52);
            p.translate(14, 4);
        }
        drawSaw(p, f == kSawWithBar);
        p.restore();
    });
    sawIcon.hit = slotHit;
    sawIcon.stopAt(1);
    lib.add(std::move(sawIcon));

    // The bar hanging on the pegboard, and its icon.
    ArtClass bar = artClass(kBar, 1, [](Painter& p, int) {
        p.save();
        p.translate(-40, 0);
        drawBarShape(p);
        p.restore();
        if (!p.hitMode()) twinkle(p, 30, -10, 7, 0.8);
    });
    bar.hit = [](Painter& p, int) { fillHit(p, -48, -24, 96, 48); };
    lib.add(std::move(bar));
    ArtClass barIcon = artClass(kBarIcon, 1, [](Painter& p, int) {
        p.save();
        p.rotate(-40);
        p.scale(0.5, 0.5);
        p.translate(-40, 0);
        drawBarShape(p);
        p.restore();
    });
    barIcon.hit = slotHit;
    lib.add(std::move(barIcon));

    // The can of fuel on the floor, and its icon.
    ArtClass fuel = artClass(kFuel, 1, [](Painter& p, int) {
        contactShadow(p, 2, 28, 26, 5, 0.35);
        drawFuelCan(p);
    });
    fuel.hit = [](Painter& p, int) { fillHit(p, -28, -36, 56, 68); };
    lib.add(std::move(fuel));
    ArtClass fuelIcon = artClass(kFuelIcon, 1, [](Painter& p, int) {
        p.save();
        p.scale(0.68, 0.68);
        p.translate(0, -2);
        drawFuelCan(p);
        p.restore();
    });
    fuelIcon.hit = slotHit;
    lib.add(std::move(fuelIcon));
}

}  // namespace kh::stages::chainsaw
