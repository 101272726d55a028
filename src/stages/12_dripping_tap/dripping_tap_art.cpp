// Stage 12's own art: `tapCH16`, the brass tap on its wall pipe, with its two drips; the bottle
// in its three forms (`bottleCH16` lying in the room with its icon, `bottleLevelCH16` filling
// drop by drop under the tap, `bottlePlaceCH16` the place under the tap); the sink and its front
// lip; `roomShellCH16`, a scullery with tiles over the sink.
#include <algorithm>
#include <cmath>
#include <string>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/12_dripping_tap/dripping_tap.h"

namespace kh::stages::dripping_tap {

using namespace kh::art;

namespace {

namespace L = kh::art::layout;

// --- The bottle: registration at the middle of its foot ---

constexpr double kBodyW = 19, kBodyTop = -60, kShoulderTop = -74, kNeckW = 7, kMouthY = -94;
// The water's height after d drops: a mark for each, from the bottom to just under the mouth.
constexpr double kWaterBottom = -4, kPerDrop = 5.3;
double waterY(int drops) {
    return kWaterBottom - drops * kPerDrop;
}

// Half the bottle's inside width at height y: the body, the shoulder and the neck.
double halfWidth(double y) {
    if (y >= kBodyTop) return kBodyW - 2;
    if (y <= kShoulderTop) return kNeckW - 2;
    double t = (kBodyTop - y) / (kBodyTop - kShoulderTop);
    return lerp(kBodyW - 2, kNeckW - 2, smooth(t));
}

void bottlePath(Painter& p) {
    p.moveTo(-kBodyW, -8);
    p.lineTo(-kBodyW, kBodyTop);
    p.curveTo(-kBodyW, kBodyTop - 10, -kNeckW, kShoulderTop + 4, -kNeckW, kShoulderTop);
    p.lineTo(-kNeckW, kMouthY);
    p.lineTo(kNeckW, kMouthY);
    p.lineTo(kNeckW, kShoulderTop);
    p.curveTo(kNeckW, kShoulderTop + 4, kBodyW, kBodyTop - 10, kBodyW, kBodyTop);
    p.lineTo(kBodyW, -8);
    p.quadTo(kBodyW, 0, kBodyW - 8, 0);
    p.lineTo(-kBodyW + 8, 0);
    p.quadTo(-kBodyW, 0, -kBodyW, -8);
    p.closePath();
}
Shape bottleShape() {
    return {{-kBodyW, kMouthY, 2 * kBodyW, -kMouthY}, bottlePath};
}

// The little brass key hanging under its cork, the cork's top at (x, y).
void corkAndKey(Painter& p, double x, double y, double turn) {
    p.save();
    p.translate(x, y);
    p.rotate(turn);
    p.newPath();
    p.moveTo(0, 7);
    p.lineTo(0, 12);
    p.setLineWidth(1.2);
    p.setColor(col(pal::kPaperShade));
    p.stroke();
    p.save();
    p.translate(0, 22);
    p.rotate(90);
    p.scale(0.3, 0.3);
    drawKey(p, KeyStyle::Brass);
    p.restore();
    Shape cork = Shape::roundRect(-5, 0, 10, 8, 2.5);
    painted(p, cork, tone::kOak, kLineFine);
    p.restore();
}

enum class Cork { Bottom, Floating, Out, Gone };

// The bottle holding `drops` drops, its cork (and key) where `cork` says.
void drawBottle(Painter& p, int drops, Cork cork, bool shadow = true) {
    if (shadow) contactShadow(p, 3, 1, 24, 4, 0.35);
    Shape glassShape = bottleShape();
    // The glass's green tint, then the water inside it.
    glassShape.trace(p);
    p.setColor(col(mix(pal::kGlass, pal::kGreen, 0.35), 0.5));
    p.fill();
    if (drops > 0 && !p.hitMode()) {
        p.save();
        glassShape.trace(p);
        p.clip();
        double top = waterY(drops);
        p.newPath();
        p.rect(-kBodyW, top, 2 * kBodyW, -top);
        p.setLinearGradient(-kBodyW, 0, kBodyW, 0,
                            {{0, col(pal::kGlass, 0.85)}, {1, col(pal::kBlue, 0.8)}});
        p.fill();
        p.newPath();
        double hw = halfWidth(top);
        p.moveTo(-hw, top);
        p.lineTo(hw, top);
        p.setLineWidth(1.4);
        p.setColor(col(pal::kWhite, 0.9));
        p.stroke();
        p.restore();
    }
    // The cork floats on the water, its key hanging under it.
    if (cork == Cork::Bottom) {
        corkAndKey(p, 2, -32, 84);
        if (!p.hitMode()) twinkle(p, -6, -12, 7, 0.9);  // the key glints through the glass
    }
    if (cork == Cork::Floating) corkAndKey(p, 0, waterY(drops) - 6, 0);
    // The sixteen marks on the glass, the fourth ones long and numbered.
    if (!p.hitMode()) {
        for (int i = 1; i <= kDrops; ++i) {
            double y = waterY(i), x = -halfWidth(y) - 1;
            bool major = i % 4 == 0;
            p.newPath();
            p.moveTo(x, y);
            p.lineTo(x + (major ? 7 : 4), y);
            p.setLineWidth(major ? 1.6 : 1.1);
            p.setColor(col(i <= drops ? pal::kYellow : pal::kWhite, 0.95));
            p.stroke();
        }
        for (int i : {4, 8, 12}) {
            p.setFont(7.5, FontWeight::Bold);
            p.setColor(col(pal::kWhite));
            p.text(-halfWidth(waterY(i)) + 8, waterY(i) + 3, std::to_string(i));
        }
        // Reflections on the glass.
        p.newPath();
        p.moveTo(kBodyW - 5, -12);
        p.lineTo(kBodyW - 5, kBodyTop + 2);
        p.setLineWidth(2.5);
        p.setLineCap(LineCap::Round);
        p.setColor(col(pal::kWhite, 0.55));
        p.stroke();
    }
    outline(p, glassShape, kLine);
    // The lip of the mouth.
    painted(p, Shape::roundRect(-kNeckW - 2, kMouthY - 3, 2 * kNeckW + 4, 6, 2),
            tone::of(mix(pal::kGlass, pal::kGreen, 0.35)), kLineFine);
    if (cork == Cork::Out) {
        // Floated out of the mouth: the cork sits on the lip, the key hanging over the neck.
        // Floated out of the mouth: the cork tipped on the lip, the key on its string hanging
        // down beside the neck, big enough to see and take.
        if (!p.hitMode()) lightPool(p, 22, kMouthY + 22, 34, pal::kYellow, 0.55);
        p.newPath();
        p.moveTo(10, kMouthY - 4);
        p.curveTo(20, kMouthY - 6, 24, kMouthY, 24, kMouthY + 4);
        p.setLineWidth(1.4);
        p.setColor(col(pal::kPaperShade));
        p.stroke();
        p.save();
        p.translate(24, kMouthY + 26);
        p.rotate(86);
        p.scale(0.6, 0.6);
        drawKey(p, KeyStyle::Brass);
        p.restore();
        p.save();
        p.translate(6, kMouthY - 10);
        p.rotate(-30);
        painted(p, Shape::roundRect(-5, 0, 10, 8, 2.5), tone::kOak, kLineFine);
        p.restore();
        if (!p.hitMode()) twinkle(p, 30, kMouthY + 14, 10, 0.95);
    }
}

// The bottle lying in the room and its icon: empty, the key on its cork at the bottom.
ArtClass bottleItem() {
    ArtClass a = artClass(kBottle, 1, [](Painter& p, int) {
        p.save();
        p.translate(0, 47);
        drawBottle(p, 0, Cork::Bottom);
        p.restore();
    });
    a.hit = hitBox(-26, -52, 52, 104, 10);
    return a;
}

ArtClass bottleIcon() {
    ArtClass a = artClass(kBottleIcon, 1, [](Painter& p, int) {
        p.save();
        p.rotate(-30);
        p.scale(0.5, 0.5);
        p.translate(0, 47);
        // A deeper green behind the glass, so the small bottle stands out in a lit slot.
        bottleShape().trace(p);
        p.setColor(col(mix(pal::kTeal, pal::kInk, 0.25), 0.75));
        p.fill();
        drawBottle(p, 0, Cork::Bottom, false);
        p.restore();
    });
    a.hit = slotHit();
    return a;
}

// The bottle standing under the tap, d drops in it on frame 1 + d.
ArtClass bottleLevel() {
    ArtClass a = artClass(kBottleLevel, kDrops + 1,
                          [](Painter& p, int f) { drawBottle(p, f - 1, Cork::Floating, false); });
    a.stopAt(1);
    return a;
}

// The place under the tap: a wet ring and the drain while empty; the bottle from frame 2.
ArtClass place() {
    ArtClass a = artClass(kPlace, 4, [](Painter& p, int f) {
        if (f == kPlaceEmpty) {
            // The drain in the basin's floor, wet where the drops fall.
            if (p.hitMode()) return;
            p.newPath();
            p.ellipse(0, -6, 24, 5);
            p.setColor(col(pal::kGlass, 0.45));
            p.fill();
            Shape drain = Shape::ellipse(0, -6, 9, 3);
            metal(p, drain, tone::kIron, kLineFine);
            return;
        }
        contactShadow(p, 3, 1, 24, 4, 0.35);
        if (f == kPlaceReady) drawBottle(p, kDrops, Cork::Out, false);
        if (f == kPlaceTaken) drawBottle(p, kDrops, Cork::Gone, false);
    });
    // The place takes taps over where the bottle stands, whatever stands there.
    a.hit = hitBox(-30, -116, 72, 122, 10);
    a.stopAt(1);
    a.children.push_back(
        child(kBottleLevelChild, kBottleLevel, 0, 0, 1, kPlaceStanding, kPlaceStanding));
    return a;
}

// --- The tap, registered at the tip of its spout ---

void drawDrop(Painter& p, double x, double y, double r) {
    p.newPath();
    p.moveTo(x, y - r * 1.8);
    p.curveTo(x + r * 0.6, y - r * 0.6, x + r, y - r * 0.2, x + r, y + r * 0.2);
    p.curveTo(x + r, y + r, x - r, y + r, x - r, y + r * 0.2);
    p.curveTo(x - r, y - r * 0.2, x - r * 0.6, y - r * 0.6, x, y - r * 1.8);
    p.closePath();
    p.setColor(col(pal::kGlass));
    p.fillPreserve();
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kBlue));
    p.stroke();
    p.fillCircle(x - r * 0.35, y, r * 0.3, col(pal::kWhite, 0.9));
}

// A drop swells at the spout, lets go, falls `fall` units and lands on the last frame.
void drawDrip(Painter& p, int f, double fall) {
    if (p.hitMode()) return;
    int fallFrames = fall > 40 ? 6 : 3;
    int letGo = kDripFrames - fallFrames;
    if (f <= letGo) {
        double r = 1.2 + 2.6 * smooth(f / double(letGo));
        drawDrop(p, 0, r + 1, r);
        return;
    }
    if (f < kDripFrames) {
        double t = (f - letGo) / double(fallFrames);
        drawDrop(p, 0, lerp(5, fall - 4, t * t), 3.6);
        return;
    }
    // The splash where it lands.
    for (int i = 0; i < 5; ++i) {
        double a = (-160 + i * 35) * M_PI / 180;
        p.fillCircle(std::cos(a) * 8, fall + std::sin(a) * 6 - 1, 1.6, col(pal::kGlass));
    }
    p.newPath();
    p.ellipse(0, fall, 7, 2);
    p.setColor(col(pal::kWhite, 0.7));
    p.fill();
}

void drawTap(Painter& p, int f) {
    bool open = f != kTapShut;
    // The pipe from the wall: a flange on the tiles, the pipe out to the tap's body.
    metal(p, Shape::roundRect(40, -84, 24, 34, 5), tone::kBrass, kLine);
    rivet(p, 52, -78, 2.2, tone::kBrass);
    rivet(p, 52, -56, 2.2, tone::kBrass);
    metal(p, Shape::roundRect(12, -73, 32, 12, 5), tone::kBrass, kLine);
    // The body and its spout curving down.
    metal(p, Shape::roundRect(-18, -82, 34, 30, 9), tone::kBrass, kLine);
    Shape spout = Shape::polygon(
        {{-16, -66}, {-8, -62}, {-5, -46}, {-5, -6}, {5, -6}, {5, -40}, {4, -52}, {-2, -70}});
    metal(p, spout, tone::kBrass, kLine);
    metal(p, Shape::roundRect(-7, -8, 14, 8, 3), tone::kBrass, kLine);
    // The stem and the cross-wheel handle on top: square while shut, turned when open.
    metal(p, Shape::rect(-4, -96, 8, 16), tone::kBrass, kLine);
    p.save();
    p.translate(0, -100);
    p.rotate(open ? 45 : 0);
    for (int i = 0; i < 2; ++i) {
        p.save();
        p.rotate(i * 90);
        metal(p, Shape::roundRect(-18, -3.5, 36, 7, 3.5), tone::kBrass, kLine);
        p.restore();
    }
    p.restore();
    Shape cap = Shape::circle(0, -100, 7);
    painted(p, cap, tone::of(open ? pal::kBlue : pal::kRed), kLine);
    if (p.hitMode()) return;
    // Shut, the tap's button reads "off"; open, water beads at the mouth.
    if (f == kTapSpent) {
        p.fillCircle(0, 2, 1.6, col(pal::kGlass));
    }
}

ArtClass tap() {
    ArtClass a = artClass(kTap, 4, drawTap);
    a.hit = hitBox(-26, -122, 92, 124, 12);
    a.stopAt(1);
    a.children.push_back(child("tilgutaja2", kDripDown, 0, 0, 1, kTapDripping, kTapDripping));
    a.children.push_back(child("tilgutaja", kDripInto, 0, 0, 1, kTapFilling, kTapFilling));
    return a;
}

// --- The sink: a stone basin on a cupboard, registered at its foot on the floor ---

constexpr double kSinkW = 190, kRimY = -118;  // the rim, from the floor (the basin is 6 below)

void drawSink(Painter& p) {
    contactShadow(p, 0, 0, 112, 10, 0.4);
    // The cupboard.
    Shape cupboard = Shape::rect(-kSinkW / 2 + 8, kRimY + 14, kSinkW - 16, -kRimY - 14);
    wood(p, cupboard, tone::kWood, true, 2, kLineBold);
    for (double x : {-44.0, 44.0}) {
        Shape panel = Shape::roundRect(x - 34, kRimY + 32, 68, -kRimY - 44, 4);
        outline(p, panel, kLineFine);
        knob(p, x + (x < 0 ? 28 : -28), kRimY + 66, 4);
    }
    // The inside of the basin, behind whatever stands in it.
    Shape inside = Shape::roundRect(-kSinkW / 2 + 10, kRimY - 14, kSinkW - 20, 30, 8);
    inside.trace(p);
    p.setLinearGradient(0, kRimY - 14, 0, kRimY + 16,
                        {{0, col(pal::kStoneDark)}, {1, col(pal::kStone)}});
    p.fill();
    outline(p, inside, kLine);
}

void drawSinkFront(Painter& p) {
    Shape front = Shape::roundRect(-kSinkW / 2, kRimY + 2, kSinkW, 24, 6);
    stone(p, front, 48, 12, kLineBold);
    rimLight(p, front);
}

// --- The room: a teal scullery with white tiles behind the sink ---

void drawShell(Painter& p) {
    RoomStyle st{mood::kTeal, WallKind::Planks, LightKind::Window, 140};
    drawRoomShell(p, st);
    // The tiled splashback over the sink.
    constexpr double x0 = 290, y0 = 62, w = 230, h = 186, t = 23;
    Shape wall = Shape::rect(x0, y0, w, h);
    painted(p, wall, Tone{pal::kWhite, 0xe6ecea, pal::kSilver}, kLine);
    if (!p.hitMode()) {
        p.save();
        wall.trace(p);
        p.clip();
        for (double x = x0 + t; x < x0 + w; x += t) {
            p.newPath();
            p.moveTo(x, y0);
            p.lineTo(x, y0 + h);
            p.setLineWidth(1.2);
            p.setColor(col(pal::kSilverDark, 0.7));
            p.stroke();
        }
        for (double y = y0 + t; y < y0 + h; y += t) {
            p.newPath();
            p.moveTo(x0, y);
            p.lineTo(x0 + w, y);
            p.setLineWidth(1.2);
            p.setColor(col(pal::kSilverDark, 0.7));
            p.stroke();
        }
        // A row of blue tiles for a border.
        for (double x = x0; x < x0 + w - 1; x += 2 * t)
            p.fillRect(x + 2, y0 + 2 * t + 2, t - 4, t - 4, col(pal::kBlue, 0.55));
        p.restore();
    }
    outline(p, wall, kLine);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    lib.add(tap());
    addLoop(lib, kDripInto, kDripFrames,
            [](Painter& p, int f) { drawDrip(p, f, kFallIntoBottle); });
    addLoop(lib, kDripDown, kDripFrames, [](Painter& p, int f) { drawDrip(p, f, kFallToBasin); });
    lib.add(place());
    lib.add(bottleLevel());
    lib.add(bottleItem());
    lib.add(bottleIcon());
    addStill(lib, kSink, drawSink);
    addStill(lib, kSinkFront, drawSinkFront);
    addStill(lib, kRoomShell, drawShell);
}

}  // namespace kh::stages::dripping_tap
