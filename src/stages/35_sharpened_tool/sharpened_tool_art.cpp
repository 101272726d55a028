// Stage 35's own art: the axe head and its haft with their icons (frame 2 of each icon the axe
// put together); `grindstoneCH33`, the sharpening wheel in its trough, which turns and throws
// sparks when played; `crackedHatchCH33`, the boarded hatch chopped open in three blows onto
// the key's niche; the chopping block; the card on the wall that shows the order of the work;
// and `roomShellCH33`, a plank woodshed under a hanging lamp.
#include "stages/35_sharpened_tool/sharpened_tool.h"

#include <cmath>
#include <functional>
#include <vector>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh::stages::sharpened_tool {

using namespace kh::art;

namespace {

// ============================================================================ the axe

// The fresh, pale wood of a chopped edge.
constexpr uint32_t kFreshWood = 0xf1d7a4;
// The axe's bright ground edge.
constexpr Tone kEdge{pal::kSilverLight, pal::kSilver, pal::kSilverDark};

// The axe head seen from the side, its poll (the back, with the eye the haft goes through) at
// the origin and its blade running out to the right: a straight top, the bearded edge curving
// down to a point below, at x 30 to 40.
Shape axeHeadShape() {
    return {{-10, -17, 50, 44}, [](Painter& q) {
                q.moveTo(-10, -11);
                q.lineTo(10, -11);
                q.lineTo(32, -17);
                q.curveTo(40, -6, 41, 12, 30, 27);
                q.curveTo(24, 16, 17, 10, 10, 10);
                q.lineTo(-10, 10);
                q.closePath();
            }};
}

void drawAxeHead(Painter& p) {
    Shape head = axeHeadShape();
    metal(p, head, tone::kIron, kLine);
    if (p.hitMode()) return;
    // The ground edge: a bright band along the curve of the blade.
    Shape edge{{28, -17, 13, 44}, [](Painter& q) {
                   q.moveTo(32, -17);
                   q.curveTo(40, -6, 41, 12, 30, 27);
                   q.curveTo(35, 12, 34, -4, 29, -16);
                   q.closePath();
               }};
    shadedFill(p, edge, kEdge);
    outline(p, edge, kLineFine);
    // Where the poll meets the cheek, and the wedge of the haft's end seen in the eye.
    p.newPath();
    p.moveTo(10, -11);
    p.lineTo(10, 10);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInk, 0.7));
    p.stroke();
    rivet(p, -1, -0.5, 2.4, tone::kIron);
}

// The ash haft, lying along the x axis: the swelled grip end at the left, the head end at x 40.
Shape haftShape() {
    return {{-44, -8, 86, 16}, [](Painter& q) {
                q.moveTo(40, -4.5);
                q.lineTo(-22, -3.5);
                q.curveTo(-30, -3.5, -34, -7, -40, -7.5);
                q.curveTo(-45, -7.5, -45, 7.5, -40, 7.5);
                q.curveTo(-34, 7, -30, 3.5, -22, 3.5);
                q.lineTo(40, 4.5);
                q.closePath();
            }};
}

void drawHaft(Painter& p) {
    Shape haft = haftShape();
    wood(p, haft, Tone{pal::kOakLight, 0xd7ad72, pal::kOak}, false, 1, kLine);
    if (p.hitMode()) return;
    // The wedge split in the head end, and a band of grip wrapping.
    p.newPath();
    p.moveTo(40, 0);
    p.lineTo(33, 0);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInk, 0.7));
    p.stroke();
    for (double x : {-20.0, -16.0, -12.0}) {
        p.newPath();
        p.moveTo(x, -3.6);
        p.lineTo(x + 2, 3.6);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kOakDark, 0.9));
        p.stroke();
    }
}

// The axe put together: the haft along the x axis, the head across its end with the blade up.
void drawAxe(Painter& p) {
    p.save();
    p.translate(-4, 8);
    drawHaft(p);
    p.translate(29, 0);
    p.rotate(-90);
    drawAxeHead(p);
    p.restore();
}

// A scene item: its shadow, its picture and a tap target of at least 48 by 48.
void addItem(ArtLibrary& lib, const char* name, double w, double h,
             std::function<void(Painter&)> draw) {
    ArtClass a = artClass(name, 1, [draw, w, h](Painter& p, int) {
        contactShadow(p, 2, h / 2 + 2, w * 0.45, 5, 0.3);
        draw(p);
    });
    double tw = std::max(48.0, w + 8), th = std::max(48.0, h + 8);
    a.hit = hitBox(-tw / 2, -th / 2, tw, th, 10);
    lib.add(std::move(a));
}

// An icon of two frames, the part alone and the axe, taking presses over the whole slot.
void addIcon(ArtLibrary& lib, const char* name, std::function<void(Painter&)> part) {
    ArtClass a = artClass(name, 2, [part](Painter& p, int f) {
        p.save();
        if (f == kAxe) {
            p.translate(-1, 2);
            p.scale(0.5, 0.5);
            p.rotate(-40);
            drawAxe(p);
        } else {
            part(p);
        }
        p.restore();
    });
    a.hit = slotHit();
    a.stopAt(1);
    lib.add(std::move(a));
}

// ============================================================================ the grindstone

constexpr double kWheelR = 44, kWheelY = -92;
const Tone kSandstone{0xe2cfa6, 0xc1a978, 0x7f6a45};
const Tone kWetSandstone{0xb8a37d, 0x8f7a54, 0x5a4a30};

// The grindstone standing on the floor: `turn` degrees the wheel has turned, sparks flying
// while `sparks` is above 0, the stone dark with water once `wet`.
void drawGrindstone(Painter& p, double turn, double sparks, bool wet) {
    contactShadow(p, 6, 0, 70, 8, 0.35);
    // The splayed legs and their stretcher.
    for (double s : {-1.0, 1.0}) {
        Shape leg = Shape::polygon(
            {{s * 40 - 6, -50}, {s * 40 + 6, -50}, {s * 60 + 6, 0}, {s * 60 - 6, 0}});
        wood(p, leg, tone::kWalnut, true, 1, kLine);
    }
    wood(p, Shape::rect(-52, -24, 104, 9), tone::kWalnut, false, 1, kLine);
    // The wheel, its lower part sunk in the water trough.
    Shape wheel = Shape::circle(0, kWheelY, kWheelR);
    const Tone& t = wet ? kWetSandstone : kSandstone;
    shadedFill(p, wheel, t);
    if (!p.hitMode()) {
        // The grit of the stone, turning with it, and the worn band of the grinding face.
        p.save();
        p.translate(0, kWheelY);
        p.rotate(turn);
        for (int i = 0; i < 14; ++i) {
            double a = i * 360.0 / 14 * M_PI / 180, r = 14 + (i * 7 % 24);
            p.fillCircle(std::cos(a) * r, std::sin(a) * r, 1.4 + (i % 3) * 0.5, col(t.dark, 0.55));
        }
        for (int i = 0; i < 4; ++i) {
            p.newPath();
            p.arc(0, 0, 30 - i * 3.5, i * 90.0 + 10, i * 90.0 + 70);
            p.setLineWidth(kLineFine);
            p.setColor(col(t.dark, 0.6));
            p.stroke();
        }
        p.restore();
        p.newPath();
        p.circle(0, kWheelY, kWheelR - 5);
        p.setLineWidth(2.5);
        p.setColor(col(t.light, 0.6));
        p.stroke();
        rimLight(p, wheel, 2.0, 0.5);
    }
    outline(p, wheel, kLine);
    // The trough of water in front of the wheel's foot.
    Shape trough = Shape::polygon({{-54, -64}, {54, -64}, {48, -38}, {-48, -38}});
    wood(p, trough, tone::kWood, false, 2, kLine);
    if (!p.hitMode()) {
        p.newPath();
        p.ellipse(0, -64, 52, 3.5);
        p.setColor(col(pal::kGlass, 0.8));
        p.fill();
        p.newPath();
        p.ellipse(-24, -64.5, 12, 1.2);
        p.setColor(col(pal::kWhite, 0.8));
        p.fill();
    }
    // The axle's hub, and the crank turning with the wheel.
    rivet(p, 0, kWheelY, 7, tone::kIron);
    double a = (turn - 120) * M_PI / 180;
    Point grip{std::cos(a) * 30, kWheelY + std::sin(a) * 30};
    p.newPath();
    p.moveTo(0, kWheelY);
    p.lineTo(grip.x, grip.y);
    p.setLineCap(LineCap::Round);
    p.setLineWidth(6 + 2 * kLine);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.newPath();
    p.moveTo(0, kWheelY);
    p.lineTo(grip.x, grip.y);
    p.setLineWidth(6);
    p.setColor(col(pal::kIron));
    p.stroke();
    painted(p, Shape::circle(grip.x, grip.y, 6), tone::kWalnut, kLine);
    rivet(p, 0, kWheelY, 4, tone::kBrass);
    // Sparks thrown off the top of the wheel, where the blade is held to it.
    if (sparks > 0 && !p.hitMode()) {
        Point at{std::cos(-1.0) * kWheelR, kWheelY + std::sin(-1.0) * kWheelR};
        lightPool(p, at.x, at.y, 34, pal::kYellow, 0.7 * sparks);
        for (int i = 0; i < 9; ++i) {
            double dir = (-70 + i * 11 + std::fmod(turn * 0.7 + i * 37, 9)) * M_PI / 180;
            double len = 10 + std::fmod(turn + i * 53, 24);
            double from = 4 + std::fmod(turn * 1.3 + i * 29, 10);
            p.newPath();
            p.moveTo(at.x + std::cos(dir) * from, at.y + std::sin(dir) * from);
            p.lineTo(at.x + std::cos(dir) * (from + len), at.y + std::sin(dir) * (from + len));
            p.setLineCap(LineCap::Round);
            p.setLineWidth(2);
            p.setColor(col(i % 2 ? pal::kYellow : pal::kOrange, sparks));
            p.stroke();
        }
        twinkle(p, at.x, at.y, 10, sparks);
    }
}

void drawGrindstoneFrame(Painter& p, int f) {
    if (f <= 1) return drawGrindstone(p, 0, 0, false);
    double t = (f - 1) / double(kGrindFrames - 1);
    double turn = 720 * easeOut(t);
    double sparks = f < kGrindFrames - 3 ? 1 : 0;
    drawGrindstone(p, turn, sparks, true);
}

// ============================================================================ the hatch

constexpr double kHatchW = 150, kHatchH = 160, kBoardsTop = -66, kBoardsBottom = 66;

// A jagged line through the points, in ink.
void jagged(Painter& p, const std::vector<Point>& pts, double width, uint32_t colour,
            double alpha = 1) {
    p.newPath();
    p.moveTo(pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) p.lineTo(pts[i].x, pts[i].y);
    p.setLineCap(LineCap::Round);
    p.setLineJoin(LineJoin::Round);
    p.setLineWidth(width);
    p.setColor(col(colour, alpha));
    p.stroke();
}

// A hole chopped through the boards: dark inside, its broken edge pale fresh wood.
void chopHole(Painter& p, const std::vector<Point>& pts, bool niche) {
    Shape hole = Shape::polygon(pts);
    hole.trace(p);
    p.setLineWidth(7);
    p.setLineJoin(LineJoin::Round);
    p.setColor(col(kFreshWood));
    p.stroke();
    if (niche) {
        radialFill(p, hole, -20, -30, 4, 0, 0, 70,
                   {{0, col(pal::kWalnutDark)}, {1, col(pal::kDark)}});
    } else {
        hole.trace(p);
        p.setColor(col(pal::kDark));
        p.fill();
    }
    outline(p, hole, kLineFine);
}

void drawHatch(Painter& p, int f) {
    double l = -kHatchW / 2, t = -kHatchH / 2;
    // The shadow it casts on the wall, down and to the right.
    if (!p.hitMode()) {
        p.newPath();
        p.roundRect(l + 6, t + 8, kHatchW, kHatchH, 6);
        p.setColor(col(pal::kShadow, 0.3));
        p.fill();
    }
    // The battened frame, then three upright boards.
    wood(p, Shape::roundRect(l, t, kHatchW, kHatchH, 5), tone::kWalnut, false, 1, kLineBold);
    const double bw = (kHatchW - 28) / 3;
    for (int i = 0; i < 3; ++i) {
        Shape board = Shape::rect(l + 14 + i * bw, kBoardsTop, bw, kBoardsBottom - kBoardsTop);
        wood(p, board, tone::kOak, true, 1, kLine);
    }
    if (p.hitMode()) return;
    // The cross straps and their nails.
    for (double y : {-44.0, 44.0}) {
        metal(p, Shape::rect(l + 10, y - 5, kHatchW - 20, 10), tone::kIron, kLine);
        for (int i = 0; i < 3; ++i) rivet(p, l + 14 + (i + 0.5) * bw, y, 2.6, tone::kIron);
    }
    // The crack, growing with each blow.
    switch (f) {
        case kCracked:
            jagged(p, {{-3, -64}, {2, -50}, {-4, -30}, {3, -12}, {-2, 6}, {4, 22}, {0, 36}}, 2.0,
                   pal::kInk);
            break;
        case kChoppedOnce:
            jagged(p, {{-3, -64}, {2, -50}, {-4, -30}, {1, -14}}, 2.4, pal::kInk);
            jagged(p, {{1, 14}, {-2, 28}, {4, 40}, {-1, 54}, {2, 64}}, 2.4, pal::kInk);
            chopHole(p, {{0, -16}, {9, -2}, {3, 16}, {-6, 4}}, false);
            jagged(p, {{10, -4}, {20, -12}}, 2, kFreshWood);
            jagged(p, {{-7, 6}, {-17, 10}}, 2, kFreshWood);
            break;
        case kChoppedTwice:
            jagged(p, {{-3, -64}, {2, -50}, {-4, -38}}, 2.6, pal::kInk);
            jagged(p, {{0, 36}, {4, 46}, {-1, 56}, {2, 64}}, 2.6, pal::kInk);
            jagged(p, {{-14, -10}, {-26, -18}, {-34, -14}}, 2.2, pal::kInk);
            jagged(p, {{14, 14}, {26, 22}, {36, 18}}, 2.2, pal::kInk);
            chopHole(p, {{-2, -40}, {12, -14}, {15, 8}, {5, 38}, {-8, 18}, {-14, -6}}, false);
            jagged(p, {{14, -12}, {26, -24}}, 2, kFreshWood);
            jagged(p, {{-15, 0}, {-27, 4}}, 2, kFreshWood);
            jagged(p, {{6, 38}, {14, 48}}, 2, kFreshWood);
            break;
        default: {
            // Chopped open: the niche behind, the shelf the key lies on.
            std::vector<Point> hole{{-44, -30}, {-30, -40}, {-10, -34}, {4, -44},  {24, -36},
                                    {46, -38},  {42, -16},  {50, 6},    {40, 30},  {20, 42},
                                    {2, 34},    {-18, 44},  {-40, 34},  {-48, 10}, {-40, -8}};
            chopHole(p, hole, true);
            p.save();
            Shape::polygon(hole).trace(p);
            p.clip();
            p.fillRect(-60, 20, 120, 6, col(pal::kWalnut));
            p.fillRect(-60, 26, 120, 3, col(pal::kWalnutDark));
            lightPool(p, 0, 6, 48, pal::kLamp, 0.45);
            p.restore();
            jagged(p, {{46, -38}, {56, -46}}, 2, kFreshWood);
            jagged(p, {{-40, 34}, {-50, 44}}, 2, kFreshWood);
            jagged(p, {{20, 42}, {24, 56}}, 2, kFreshWood);
            jagged(p, {{-4, -64}, {-2, -48}}, 2.4, pal::kInk);
            jagged(p, {{-2, 46}, {2, 64}}, 2.4, pal::kInk);
            break;
        }
    }
}

// ============================================================================ the block

void drawChopBlock(Painter& p) {
    contactShadow(p, 6, 0, 50, 7, 0.4);
    Shape side{{-40, -48, 80, 48}, [](Painter& q) {
                   q.moveTo(-40, -48);
                   q.lineTo(-38, -4);
                   q.curveTo(-20, 3, 20, 3, 38, -4);
                   q.lineTo(40, -48);
                   q.closePath();
               }};
    wood(p, side, tone::kWalnut, true, 3, kLine);
    Shape top = Shape::ellipse(0, -48, 40, 11);
    shadedFill(p, top, Tone{kFreshWood, pal::kOakLight, pal::kOak});
    if (!p.hitMode()) {
        for (double r : {0.3, 0.55, 0.8}) {
            p.newPath();
            p.ellipse(2, -48, 38 * r, 10 * r);
            p.setLineWidth(kLineFine);
            p.setColor(col(pal::kOakDark, 0.6));
            p.stroke();
        }
        // Old axe cuts in the top.
        jagged(p, {{-26, -50}, {-12, -46}}, 1.6, pal::kInk, 0.7);
        jagged(p, {{14, -53}, {28, -48}}, 1.6, pal::kInk, 0.7);
    }
    outline(p, top, kLine);
}

// ============================================================================ the card

constexpr double kCardW = 190, kCardH = 156;

// A pencil arrow pointing right, from x0 to x1 at height y.
void arrow(Painter& p, double x0, double x1, double y) {
    p.newPath();
    p.moveTo(x0, y);
    p.lineTo(x1, y);
    p.moveTo(x1 - 7, y - 6);
    p.lineTo(x1, y);
    p.lineTo(x1 - 7, y + 6);
    p.setLineCap(LineCap::Round);
    p.setLineJoin(LineJoin::Round);
    p.setLineWidth(2.6);
    p.setColor(col(pal::kPaperInk));
    p.stroke();
}

void drawSketch(Painter& p) {
    if (!p.hitMode()) {
        p.newPath();
        p.rect(-kCardW / 2 + 5, -kCardH / 2 + 6, kCardW, kCardH);
        p.setColor(col(pal::kShadow, 0.28));
        p.fill();
    }
    paper(p, Shape::rect(-kCardW / 2, -kCardH / 2, kCardW, kCardH), 0, kLine);
    if (p.hitMode()) return;
    // The pin.
    p.fillCircle(1, -kCardH / 2 + 9, 5, col(pal::kShadow, 0.35));
    painted(p, Shape::circle(0, -kCardH / 2 + 7, 5), tone::of(pal::kRed), kLineFine);
    auto at = [&](double x, double y, double s, double turn, const std::function<void()>& fn) {
        p.save();
        p.translate(x, y);
        p.scale(s, s);
        p.rotate(turn);
        fn();
        p.restore();
    };
    auto number = [&](double y, const char* n) {
        centredText(p, -kCardW / 2 + 12, y + 6, n, 15, true, pal::kPaperInk);
    };
    const double r1 = -44, r2 = 4, r3 = 52;
    p.fillRect(-kCardW / 2 + 8, r1 + 24, kCardW - 16, 1.2, col(pal::kInkSoft, 0.35));
    p.fillRect(-kCardW / 2 + 8, r2 + 24, kCardW - 16, 1.2, col(pal::kInkSoft, 0.35));
    // 1: head and haft make the axe.
    number(r1, "1");
    at(-56, r1, 0.5, 0, [&] {
        p.translate(-14, 0);
        drawAxeHead(p);
    });
    centredText(p, -28, r1 + 7, "+", 20, true, pal::kPaperInk);
    at(4, r1 + 2, 0.4, -10, [&] { drawHaft(p); });
    centredText(p, 34, r1 + 7, "=", 20, true, pal::kPaperInk);
    at(66, r1 + 2, 0.4, -35, [&] { drawAxe(p); });
    // 2: the axe on the grindstone.
    number(r2, "2");
    at(-48, r2 + 2, 0.4, -35, [&] { drawAxe(p); });
    arrow(p, -24, 8, r2);
    at(46, r2 + 22, 0.3, 0, [&] { drawGrindstone(p, 0, 1, false); });
    // 3: three blows at the crack.
    number(r3, "3");
    at(-48, r3 + 2, 0.4, -35, [&] { drawAxe(p); });
    arrow(p, -24, 4, r3);
    at(34, r3 + 2, 0.27, 0, [&] { drawHatch(p, kCracked); });
    centredText(p, 72, r3 + 7, "x3", 19, true, pal::kPaperInk);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kSage, WallKind::Planks, LightKind::Lamp, 420};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    addItem(lib, kAxeHead, 50, 46, [](Painter& p) {
        p.translate(-14, 0);
        drawAxeHead(p);
    });
    addItem(lib, kHaft, 86, 16, [](Painter& p) { drawHaft(p); });
    addIcon(lib, kAxeHeadIcon, [](Painter& p) {
        p.scale(0.66, 0.66);
        p.rotate(-20);
        p.translate(-14, 0);
        drawAxeHead(p);
    });
    addIcon(lib, kHaftIcon, [](Painter& p) {
        p.scale(0.5, 0.5);
        p.rotate(-40);
        drawHaft(p);
    });
    ArtClass stone = artClass(kGrindstone, kGrindFrames, drawGrindstoneFrame);
    stone.hit = hitBox(-62, kWheelY - kWheelR - 4, 124, -(kWheelY - kWheelR - 4), 8);
    stone.restAndStopAtEnd();
    lib.add(std::move(stone));
    ArtClass hatch = artClass(kCrack, 4, drawHatch);
    hatch.hit = hitBox(-kHatchW / 2, -kHatchH / 2, kHatchW, kHatchH, 5);
    hatch.stopAt(1);
    lib.add(std::move(hatch));
    addStill(lib, kChopBlock, drawChopBlock);
    addStill(lib, kSketch, drawSketch);
}

}  // namespace kh::stages::sharpened_tool
