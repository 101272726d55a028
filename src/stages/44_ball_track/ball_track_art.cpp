// Stage 44's own art: `roomShellCH50`, a warm parlour lit by a hanging lamp; `ballTrackCH50`,
// the wooden alley on the floor; its push buttons `trackButtonLeftCH50` and
// `trackButtonRightCH50`, a blue one marked with a left arrow and an orange one with a right
// arrow; the lacquered ball `ballCH50` and its shine `ballShineCH50`; the chalk chart
// `ballChartCH50` of seven numbered arrows; the lamps `ballLightsCH50` under it; and the little
// shelf `prizeShelfCH50` where the key appears.
#include <algorithm>
#include <cmath>
#include <string>

#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/44_ball_track/ball_track.h"

namespace kh::stages::ball_track {

using namespace kh::art;

namespace {

// Draws nothing: for pieces that take no presses (the alley, the buttons, the ball, light).
void noHit(Painter&, int) {}

// The order of the chart, the ends to touch: true for the right end.
constexpr bool kOrder[7] = {false, true, true, true, false, false, true};
// The two ends' marks: the left end blue, the right end orange, each with its arrow.
constexpr uint32_t kLeftColour = pal::kBlue, kRightColour = pal::kOrange;

// An arrow pointing left or right, centred on (cx, cy), `len` long: a filled head and a shaft.
void arrowPath(Painter& p, double cx, double cy, double len, double thick, bool right) {
    double s = right ? 1 : -1, h = len * 0.45, half = len / 2;
    p.newPath();
    p.moveTo(cx - s * half, cy - thick / 2);
    p.lineTo(cx + s * (half - h), cy - thick / 2);
    p.lineTo(cx + s * (half - h), cy - thick * 1.3);
    p.lineTo(cx + s * half, cy);
    p.lineTo(cx + s * (half - h), cy + thick * 1.3);
    p.lineTo(cx + s * (half - h), cy + thick / 2);
    p.lineTo(cx - s * half, cy + thick / 2);
    p.closePath();
}

void inkedArrow(Painter& p, double cx, double cy, double len, double thick, bool right,
                uint32_t colour, double weight) {
    arrowPath(p, cx, cy, len, thick, right);
    p.setColor(col(colour));
    p.fillPreserve();
    p.setLineJoin(LineJoin::Round);
    p.setLineWidth(weight);
    p.setColor(col(pal::kInk));
    p.stroke();
}

// ============================================================================ the alley

constexpr double kAlleyLeft = 2, kAlleyRight = 690;

// Registration point: the screen's left edge on the line where the ball touches the alley.
void drawTrack(Painter& p) {
    double l = kAlleyLeft, r = kAlleyRight;
    contactShadow(p, (l + r) / 2, 12, (r - l) / 2, 4, 0.35);
    // The back rail, the bed seen a little from above, and the front board.
    wood(p, Shape::rect(l, -9, r - l, 5), tone::kWalnut, false, 1, kLineFine);
    wood(p, Shape::rect(l, -4, r - l, 6), tone::kOak, false, 1, kLine);
    Shape front = Shape::rect(l, 2, r - l, 9);
    wood(p, front, tone::kWalnut, false, 1, kLine);
    // A brass strip along the front board, and a few studs.
    metal(p, Shape::rect(l + 4, 5, r - l - 8, 3), tone::kBrass, kLineFine);
    for (double x = 60; x < r - 20; x += 96) rivet(p, x, 6.5, 2, tone::kBrass);
}

// ============================================================================ the buttons

// How far the cap is pushed in on each frame (0 out, 1 fully in).
double pushedIn(int f) {
    static const double in[kButtonFrames] = {0, 0.45, 0.85, 1, 1, 0.6, 0.25, 0};
    return in[std::clamp(f, 1, kButtonFrames) - 1];
}

// The left button; the right one is its mirror image. Registration point: the foot of its post
// on the alley's top line, the cap facing the ball along the alley.
void drawButton(Painter& p, int f, bool right) {
    double d = pushedIn(f);
    uint32_t colour = right ? kRightColour : kLeftColour;
    p.save();
    if (right) p.scale(-1, 1);
    // The post: a block of walnut standing on the alley's end.
    Shape post = Shape::roundRect(-16, -58, 26, 70, 3);
    wood(p, post, tone::kWalnut, true, 1, kLine);
    // A plate on the post with the end's arrow, pointing the way to this end.
    p.save();
    if (right) p.scale(-1, 1);  // the mark reads the right way round on the mirrored post
    double plateX = right ? 3 : -3;
    Shape plate = Shape::roundRect(plateX - 12, -53, 24, 22, 3);
    painted(p, plate, tone::kPaper, kLineFine);
    inkedArrow(p, plateX, -42, 19, 5.5, right, colour, 1.0);
    p.restore();
    // The signal lamp on top, lit while the cap is pushed in.
    Shape lamp = Shape::circle(-3, -62, 5);
    if (d > 0.5 && !p.hitMode()) lightPool(p, -3, -62, 22, pal::kLamp, 0.7);
    painted(p, lamp, d > 0.5 ? tone::of(pal::kYellow) : tone::kIron, kLineFine);
    // The plunger and its cap at the height of the ball's middle.
    double capX = 22 - 7 * d;
    double cy = kBallY - kTrackTop;
    metal(p, Shape::rect(10, cy - 3.5, capX - 10, 7), tone::kSilver, kLineFine);
    Shape cap = Shape::roundRect(capX - 7, cy - 13, 8, 26, 3.5);
    painted(p, cap, tone::of(colour), kLine);
    p.restore();
}

ArtClass button(bool right) {
    ArtClass a = artClass(right ? kButtonRight : kButtonLeft, kButtonFrames,
                          [right](Painter& p, int f) { drawButton(p, f, right); });
    a.hit = noHit;
    // No stop on frame 1, where the push starts: the room shows frame 1 to rest there.
    a.stopAt(kPressedIn).stopAt(kButtonFrames);
    return a;
}

// ============================================================================ the ball

constexpr Tone kLacquer{0xe06a5a, pal::kRed, 0x8a2a22};

// A lacquered wooden ball with a cream band and a star on it, which show its turn.
void drawBall(Painter& p) {
    double r = kBallR;
    Shape body = Shape::circle(0, 0, r);
    body.trace(p);
    p.setColor(col(kLacquer.base));
    p.fill();
    if (!p.hitMode()) {
        p.save();
        body.trace(p);
        p.clip();
        p.newPath();
        p.rect(-r, -6, 2 * r, 12);
        p.setColor(col(pal::kPaper));
        p.fill();
        p.newPath();
        p.moveTo(-r, -6);
        p.lineTo(r, -6);
        p.moveTo(-r, 6);
        p.lineTo(r, 6);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.restore();
        starPath(p, 0, 0, 8, 3.4);
        p.setColor(col(pal::kYellow));
        p.fillPreserve();
        p.setLineWidth(1.0);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.fillCircle(0, -13, 2.2, col(kLacquer.dark));
    }
    outline(p, body, kLine);
}

// The room's light on the ball, which does not turn with it, and its shadow on the alley.
void drawBallShine(Painter& p) {
    if (p.hitMode()) return;
    double r = kBallR;
    contactShadow(p, 4, r, r * 0.9, 3, 0.45);
    radialFill(p, Shape::circle(0, 0, r - 0.8), -r * 0.4, -r * 0.45, 1, 0, 0, r,
               {{0, col(pal::kHighlight, 0.7)},
                {0.4, col(pal::kHighlight, 0)},
                {0.8, col(pal::kShadow, 0.15)},
                {1, col(pal::kShadow, 0.5)}});
    p.fillCircle(-r * 0.42, -r * 0.45, 3, col(pal::kWhite, 0.9));
}

// ============================================================================ the chart

// A framed slate with seven numbered cells, a chalk arrow in each. Centre registration.
void drawChart(Painter& p) {
    double w = kChartW, h = kChartH;
    contactShadow(p, 6, h / 2 + 4, w / 2, 5, 0.25);
    Shape frame = Shape::roundRect(-w / 2, -h / 2, w, h, 6);
    wood(p, frame, tone::kOak, false, 1, kLineBold);
    Shape slate = Shape::roundRect(-w / 2 + 12, -h / 2 + 12, w - 24, h - 24, 3);
    painted(p, slate, Tone{0x4d5a52, 0x3a463f, 0x28302b}, kLine);
    if (p.hitMode()) return;
    double x0 = -3 * kCellW;
    for (int i = 0; i < 7; ++i) {
        double cx = x0 + i * kCellW;
        // The step's number and its chalk arrow.
        centredText(p, cx, -h / 2 + 36, std::to_string(i + 1), 15, true, pal::kWhite);
        inkedArrow(p, cx, -10, 38, 9, kOrder[i], kOrder[i] ? kRightColour : kLeftColour, 1.6);
        // Chalk lines between the cells.
        if (i > 0) {
            p.newPath();
            p.moveTo(cx - kCellW / 2, -h / 2 + 20);
            p.lineTo(cx - kCellW / 2, 16);
            p.setLineWidth(1.0);
            p.setColor(col(pal::kWhite, 0.35));
            p.stroke();
        }
    }
    // A chalk line under the arrows, over the lamps.
    p.newPath();
    p.moveTo(-w / 2 + 22, 20);
    p.lineTo(w / 2 - 22, 20);
    p.setLineWidth(1.2);
    p.setColor(col(pal::kWhite, 0.45));
    p.stroke();
    // The hanging pegs at the top.
    rivet(p, -w / 2 + 30, -h / 2 + 6, 3, tone::kBrass);
    rivet(p, w / 2 - 30, -h / 2 + 6, 3, tone::kBrass);
}

// ============================================================================ the lamps

// A brass strip with a lamp under each arrow; frame f has the first f - 1 lit, lit lamps
// glowing yellow with rays, unlit ones dark and plain. Centre registration.
void drawLights(Painter& p, int f) {
    int lit = std::clamp(f, 1, kLightFrames) - 1;
    bool done = f >= kAllLit;
    double half = 3.5 * kCellW - 6;
    Shape strip = Shape::roundRect(-half, -15, 2 * half, 30, 8);
    if (done && !p.hitMode()) selectionGlow(p, strip, 8);
    metal(p, strip, tone::kBrass, kLine);
    for (int i = 0; i < 7; ++i) {
        double cx = (i - 3) * kCellW;
        bool on = i < lit;
        if (on && !p.hitMode()) {
            lightPool(p, cx, 0, 30, pal::kLamp, 0.8);
            // Four short rays: a lit lamp reads by its shape as well as its colour.
            for (int k = 0; k < 4; ++k) {
                double a = (45 + 90 * k) * M_PI / 180;
                p.newPath();
                p.moveTo(cx + 12 * std::cos(a), 12 * std::sin(a));
                p.lineTo(cx + 17 * std::cos(a), 17 * std::sin(a));
                p.setLineCap(LineCap::Round);
                p.setLineWidth(2.2);
                p.setColor(col(pal::kInk));
                p.stroke();
            }
        }
        Shape bulb = Shape::circle(cx, 0, 9);
        painted(p, bulb, on ? tone::of(pal::kYellow) : tone::kIron, kLine);
        if (!p.hitMode()) {
            if (on)
                p.fillCircle(cx - 3, -3, 2.6, col(pal::kLampCore));
            else
                p.fillCircle(cx - 3, -3, 1.6, col(pal::kIronLight, 0.8));
        }
    }
}

ArtClass lights() {
    ArtClass a = artClass(kLights, kLightFrames, drawLights);
    a.stopAt(1);
    return a;
}

// ============================================================================ the shelf

// A small wall shelf on two brackets with a brass cup at its left end; the key appears at its
// right. Registration point: the middle of its top board.
void drawShelf(Painter& p) {
    contactShadow(p, 4, 16, 58, 3, 0.2);
    for (double x : {-40.0, 40.0}) {
        Shape bracket = Shape::polygon({{x - 4, 6}, {x + 4, 6}, {x + 4, 26}, {x - 4, 10}});
        metal(p, bracket, tone::kIron, kLineFine);
    }
    wood(p, Shape::roundRect(-60, 0, 120, 8, 2), tone::kWood, false, 1, kLine);
    // The cup: a bowl on a stem and a foot, two handles.
    double cx = -42;
    contactShadow(p, cx + 2, 0, 12, 2, 0.3);
    metal(p, Shape::roundRect(cx - 9, -5, 18, 5, 1.5), tone::kBrass, kLineFine);
    metal(p, Shape::rect(cx - 2.5, -13, 5, 8), tone::kBrass, kLineFine);
    if (!p.hitMode()) {
        for (double s : {-1.0, 1.0}) {
            p.newPath();
            p.arc(cx + s * 11, -26, 5, s < 0 ? 90 : -90, s < 0 ? 270 : 90);
            p.setLineWidth(2.6);
            p.setColor(col(pal::kBrassDark));
            p.stroke();
        }
    }
    Shape bowl = Shape::polygon({{cx - 12, -34},
                                 {cx + 12, -34},
                                 {cx + 8, -18},
                                 {cx + 3, -13},
                                 {cx - 3, -13},
                                 {cx - 8, -18}});
    metal(p, bowl, tone::kBrass, kLine);
    if (!p.hitMode()) starPath(p, cx, -24, 4.5, 2);
    if (!p.hitMode()) {
        p.setColor(col(pal::kBrassLight));
        p.fill();
    }
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kAmber, WallKind::Wainscot, LightKind::Lamp, 96};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    ArtClass track = artClass(kTrack, 1, [](Painter& p, int) { drawTrack(p); });
    track.hit = noHit;
    lib.add(std::move(track));
    lib.add(button(false));
    lib.add(button(true));
    ArtClass ball = artClass(kBall, 1, [](Painter& p, int) { drawBall(p); });
    ball.hit = noHit;
    lib.add(std::move(ball));
    ArtClass shine = artClass(kBallShine, 1, [](Painter& p, int) { drawBallShine(p); });
    shine.hit = noHit;
    lib.add(std::move(shine));
    addStill(lib, kChart, drawChart);
    lib.add(lights());
    addStill(lib, kShelf, drawShelf);
}

}  // namespace kh::stages::ball_track
