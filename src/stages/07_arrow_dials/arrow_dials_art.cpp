// Stage 7's own art: `dialCabinetCH7`, a walnut cabinet with the brass plate of four upright
// arrows, the bezels of the four dials and the niche of the key; `arrowDialCH7`, the knob that
// turns in each bezel; `drawerFlapCH7`, the drop-front that springs open; `roomShellCH7`, a dusk
// study lit by a lamp hanging over the cabinet.
#include "stages/07_arrow_dials/arrow_dials.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh::stages::arrow_dials {

using namespace kh::art;

namespace {

constexpr double kHalfW = 176, kTop = -230, kBase = -14;
constexpr double kPanelTop = -177, kPanelBottom = -92;

// The arrow of a dial, pointing up from its hub, `s` times the knob's size.
Shape arrowShape(double s) {
    return Shape::polygon({{0, -19 * s},
                           {8.5 * s, -5 * s},
                           {3.2 * s, -5 * s},
                           {3.2 * s, 13 * s},
                           {-3.2 * s, 13 * s},
                           {-3.2 * s, -5 * s},
                           {-8.5 * s, -5 * s}});
}

void drawArrow(Painter& p, double s, double weight) {
    Shape arrow = arrowShape(s);
    arrow.trace(p);
    p.setColor(col(pal::kRed));
    p.fill();
    if (!p.hitMode()) {
        // A ridge down the shaft, lit the same on every side.
        p.newPath();
        p.moveTo(0, -14 * s);
        p.lineTo(0, 10 * s);
        p.setLineWidth(1.6 * s);
        p.setLineCap(LineCap::Round);
        p.setColor(col(0xee7a6a, 0.9));
        p.stroke();
    }
    outline(p, arrow, weight);
}

// ============================================================================ the knob

void drawDial(Painter& p) {
    // The knurled rim: 24 teeth, so an eighth of a turn leaves it looking the same.
    Shape rim{{-kDialR, -kDialR, 2 * kDialR, 2 * kDialR}, [](Painter& q) {
                  for (int i = 0; i < 48; ++i) {
                      double a = i * M_PI / 24;
                      double r = i % 2 ? kDialR - 1.6 : kDialR;
                      if (i == 0)
                          q.moveTo(std::cos(a) * r, std::sin(a) * r);
                      else
                          q.lineTo(std::cos(a) * r, std::sin(a) * r);
                  }
                  q.closePath();
              }};
    rim.trace(p);
    p.setRadialGradient(0, 0, 18, 0, 0, kDialR,
                        {{0, col(pal::kWalnutLight)}, {1, col(pal::kWalnutDark)}});
    p.fill();
    outline(p, rim, kLine);
    // The ivory face, domed: its shading is the same all round.
    Shape face = Shape::circle(0, 0, 21.5);
    face.trace(p);
    p.setRadialGradient(
        0, 0, 2, 0, 0, 21.5,
        {{0, col(pal::kWhite)}, {0.7, col(pal::kPaper)}, {1, col(pal::kPaperShade)}});
    p.fill();
    outline(p, face, kLineFine);
    if (!p.hitMode()) {
        p.setLineCap(LineCap::Round);
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4;
            p.newPath();
            p.moveTo(std::cos(a) * 17.5, std::sin(a) * 17.5);
            p.lineTo(std::cos(a) * 20.5, std::sin(a) * 20.5);
            p.setLineWidth(1.5);
            p.setColor(col(pal::kInk, 0.65));
            p.stroke();
        }
    }
    drawArrow(p, 1, kLine);
    // The hub.
    p.newPath();
    p.circle(0, 0, 3.6);
    p.setRadialGradient(0, 0, 0, 0, 0, 3.6, {{0, col(pal::kBrassLight)}, {1, col(pal::kBrass)}});
    p.fill();
    outline(p, Shape::circle(0, 0, 3.6), kLineFine);
}

// ============================================================================ the cabinet

// A small curved arrow inlaid in the lower half of a bezel: which way a tap turns the dial.
// Cream with an ink edge, so it reads on the dark side of the brass.
void turnMark(Painter& p, double cx, double cy, bool clockwise) {
    const double r = kBezelR - 3.4;
    // The head at the end the dial turns towards (angles grow clockwise on screen).
    double end = (clockwise ? 138 : 42) * M_PI / 180;
    double dir = clockwise ? 1 : -1;
    Point tip{cx + std::cos(end) * r, cy + std::sin(end) * r};
    Point t{-std::sin(end) * dir, std::cos(end) * dir};  // along the turn
    Point n{std::cos(end), std::sin(end)};               // outwards
    p.setLineCap(LineCap::Round);
    p.setLineJoin(LineJoin::Round);
    for (int pass = 0; pass < 2; ++pass) {
        Color c = pass == 0 ? col(pal::kInk) : col(pal::kPaper);
        double grow = pass == 0 ? 1.2 : 0;
        p.newPath();
        p.arc(cx, cy, r, clockwise ? 50 : 40, clockwise ? 140 : 130);
        p.setLineWidth(2.2 + 2 * grow);
        p.setColor(c);
        p.stroke();
        p.newPath();
        p.moveTo(tip.x + t.x * 5.5, tip.y + t.y * 5.5);
        p.lineTo(tip.x + n.x * 3.6 - t.x * 1.5, tip.y + n.y * 3.6 - t.y * 1.5);
        p.lineTo(tip.x - n.x * 3.6 - t.x * 1.5, tip.y - n.y * 3.6 - t.y * 1.5);
        p.closePath();
        p.setColor(c);
        p.fillPreserve();
        p.setLineWidth(2 * grow + 0.01);
        p.stroke();
    }
}

void drawBezel(Painter& p, double cx, double cy, bool clockwise) {
    if (!p.hitMode()) {
        p.newPath();
        p.circle(cx + 2, cy + 3, kBezelR);
        p.setColor(col(pal::kShadow, 0.4));
        p.fill();
    }
    metal(p, Shape::circle(cx, cy, kBezelR), tone::kBrass, kLine);
    // The well the knob turns in, and the knob's own shadow in it, down and to the right.
    Shape well = Shape::circle(cx, cy, kDialR + 1.8);
    well.trace(p);
    p.setColor(col(pal::kWalnutDark));
    p.fill();
    if (!p.hitMode()) {
        p.newPath();
        p.circle(cx + 1.5, cy + 2.5, kDialR + 0.5);
        p.setColor(col(pal::kShadow, 0.7));
        p.fill();
    }
    outline(p, well, kLineFine);
    if (p.hitMode()) return;
    // The mark at the top: where every arrow must point.
    p.newPath();
    p.moveTo(cx - 4.5, cy - kBezelR + 0.5);
    p.lineTo(cx + 4.5, cy - kBezelR + 0.5);
    p.lineTo(cx, cy - kDialR - 2.2);
    p.closePath();
    p.setColor(col(pal::kInk));
    p.fill();
    turnMark(p, cx, cy, clockwise);
}

// The enamel plate over the dials: four small dials, every arrow upright.
void drawGoalPlate(Painter& p) {
    Shape frame = Shape::roundRect(-158, -222, 316, 40, 8);
    if (!p.hitMode()) {
        p.newPath();
        p.roundRect(-156, -219, 316, 40, 8);
        p.setColor(col(pal::kShadow, 0.35));
        p.fill();
    }
    metal(p, frame, tone::kBrass, kLine);
    Shape enamel = Shape::roundRect(-150, -216, 300, 28, 5);
    enamel.trace(p);
    p.setLinearGradient(0, -216, 0, -188, {{0, col(pal::kWhite)}, {1, col(pal::kPaper)}});
    p.fill();
    outline(p, enamel, kLineFine);
    if (p.hitMode()) return;
    for (double x : kDialX) {
        p.newPath();
        p.circle(x, -202, 12);
        p.setColor(col(pal::kPaperShade, 0.55));
        p.fill();
        outline(p, Shape::circle(x, -202, 12), kLineFine);
        p.save();
        p.translate(x, -202);
        drawArrow(p, 0.56, kLineFine);
        p.restore();
    }
    for (double x : {-152.0, 152.0}) rivet(p, x, -202, 2.6, tone::kBrass);
}

void drawNiche(Painter& p) {
    Shape niche = Shape::rect(-kNicheHalfW, kNicheTop, 2 * kNicheHalfW, kHingeY - kNicheTop);
    niche.trace(p);
    p.setLinearGradient(0, kNicheTop, 0, kHingeY,
                        {{0, col(pal::kDark)}, {1, col(pal::kWalnutDark)}});
    p.fill();
    if (!p.hitMode()) {
        // A velvet cushion for the key, in the light that falls in from the front.
        Shape cushion = Shape::roundRect(-54, kKeyY - 12, 108, 36, 10);
        painted(p, cushion, tone::kCloth, kLineFine);
        p.newPath();
        p.rect(-kNicheHalfW, kNicheTop, 2 * kNicheHalfW, 14);
        p.setLinearGradient(0, kNicheTop, 0, kNicheTop + 14,
                            {{0, col(pal::kShadow, 0.8)}, {1, col(pal::kShadow, 0)}});
        p.fill();
    }
    outline(p, niche, kLine);
}

void drawCabinet(Painter& p) {
    contactShadow(p, 10, 0, kHalfW + 20, 12, 0.4);
    // Bun feet.
    for (double x : {-kHalfW + 16, kHalfW - 16})
        painted(p, Shape::roundRect(x - 13, kBase - 2, 26, 16, 7), tone::kWalnut, kLine);
    // The carcass and its plinth.
    wood(p, Shape::rect(-kHalfW, kTop, 2 * kHalfW, kBase - kTop), tone::kWood, true, 1, kLineBold);
    wood(p, Shape::rect(-kHalfW - 6, -26, 2 * kHalfW + 12, 14), tone::kWalnut, false, 1, kLine);
    // The cornice.
    wood(p, Shape::roundRect(-kHalfW - 12, kTop - 12, 2 * kHalfW + 24, 16, 4), tone::kWalnut, false,
         1, kLineBold);
    wood(p, Shape::rect(-kHalfW - 4, kTop + 4, 2 * kHalfW + 8, 6), tone::kWalnut, false, 1,
         kLineFine);
    drawGoalPlate(p);
    // The sunken panel of the dials.
    Shape panel = Shape::roundRect(-164, kPanelTop, 328, kPanelBottom - kPanelTop, 6);
    panel.trace(p);
    p.setLinearGradient(-164, kPanelTop, 164, kPanelBottom,
                        {{0, col(pal::kWalnutLight)}, {1, col(pal::kWalnutDark)}});
    p.fill();
    if (!p.hitMode()) {
        // Sunk into the carcass: its upper and left edges in shade.
        p.save();
        panel.trace(p);
        p.clip();
        p.newPath();
        p.rect(-164, kPanelTop, 328, 8);
        p.setLinearGradient(0, kPanelTop, 0, kPanelTop + 8,
                            {{0, col(pal::kShadow, 0.5)}, {1, col(pal::kShadow, 0)}});
        p.fill();
        p.restore();
    }
    outline(p, panel, kLine);
    for (int i = 0; i < 4; ++i) drawBezel(p, kDialX[i], kDialY, i % 2 == 0);
    drawNiche(p);
    // Carved side panels beside the niche.
    for (double x : {-160.0, kNicheHalfW + 14}) {
        Shape side = Shape::roundRect(x, kNicheTop + 2, 160 - kNicheHalfW - 14, 52, 4);
        wood(p, side, tone::kWood, true, 1, kLineFine);
        if (!p.hitMode()) rimLight(p, side, 1.4, 0.4);
    }
}

// ============================================================================ the flap

constexpr double kFlapH = kHingeY - kNicheTop;  // 60
constexpr double kView = 0.3;                   // how much of a lying flap's top we see

// The flap's angle from upright, frame by frame: it drops, overshoots on its chains, bounces
// and settles just past level.
double flapAngle(int f) {
    static const double angles[kDrawerFrames] = {0, 8, 26, 52, 82, 108, 114, 100, 91, 97, 100, 98};
    return angles[std::min(std::max(f, 1), kDrawerFrames) - 1];
}

void drawFlap(Painter& p, int f) {
    double a = flapAngle(f) * M_PI / 180;
    // The outer edge, on screen: it falls towards the hinge, then past it towards the viewer,
    // and widens a little as it comes nearer.
    double edgeY = -kFlapH * std::cos(a) + kFlapH * std::sin(a) * kView;
    double w = kNicheHalfW + 2, we = w * (1 + 0.06 * std::sin(a));
    bool outer = edgeY < -1;  // we still see its front
    if (std::abs(edgeY) < 1) edgeY = edgeY < 0 ? -1 : 1;
    if (!p.hitMode() && a > 1.0) {
        // The chains that hold it, from the niche's sides to its corners.
        for (double s : {-1.0, 1.0}) {
            p.newPath();
            p.moveTo(s * (w - 4), kNicheTop + 8 - kHingeY);
            p.lineTo(s * (we - 4), edgeY);
            p.setLineWidth(1.6);
            p.setDash({2.5, 1.5});
            p.setColor(col(pal::kBrassDark));
            p.stroke();
            p.setDash({});
        }
    }
    Shape leaf = Shape::polygon({{-w, 0}, {w, 0}, {we, edgeY}, {-we, edgeY}});
    if (outer) {
        wood(p, leaf, tone::kWood, false, 1, kLine);
        // Its moulded panel and the brass pull, squashed as the front tilts away.
        double k = -edgeY / kFlapH;
        Shape inset = Shape::polygon({{-w + 10, -6 * k},
                                      {w - 10, -6 * k},
                                      {we - 10, edgeY + 6 * k},
                                      {-we + 10, edgeY + 6 * k}});
        if (!p.hitMode()) outline(p, inset, kLineFine);
        p.save();
        p.translate(0, edgeY / 2);
        p.scale(1, std::max(k, 0.15));
        knob(p, 0, 0, 6);
        p.restore();
    } else {
        // Its inside, lying open: plain oak.
        wood(p, leaf, tone::kOak, false, 1, kLine);
        if (!p.hitMode()) {
            p.newPath();
            p.moveTo(-w + 6, 2);
            p.lineTo(w - 6, 2);
            p.setLineWidth(1.2);
            p.setColor(col(pal::kShadow, 0.35));
            p.stroke();
        }
    }
    // The hinges.
    for (double s : {-1.0, 1.0}) rivet(p, s * (w - 16), 0, 2.4, tone::kBrass);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    addStill(lib, kRoomShell, [](Painter& p) {
        drawRoomShell(p, RoomStyle{mood::kDusk, WallKind::Wallpaper, LightKind::Lamp, kCabinetX});
    });
    addStill(lib, kCabinet, drawCabinet);
    addStill(lib, kDial, drawDial);
    // The flap is no control: it takes no presses, so the key is there to take the moment it
    // shows, while the flap is still falling.
    ArtClass flap = artClass(kDrawer, kDrawerFrames, drawFlap);
    flap.hit = [](Painter&, int) {};
    flap.restAndStopAtEnd();
    lib.add(std::move(flap));
}

}  // namespace kh::stages::arrow_dials
