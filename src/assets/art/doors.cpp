// Doors: frame 1 closed, frame 2 open with warm light and a corridor beyond, so that the open
// door always reads as the way out. The door button is an invisible hit area over the door.
#include <cmath>

#include "assets/art/layout.h"
#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh::art {

namespace {

constexpr double W = layout::kDoorW, H = layout::kDoorH, F = layout::kDoorFrame;
constexpr double L = -W / 2, R = W / 2, T = -H;

bool arched(const DoorLook& d) {
    return d.style == DoorStyle::Arched;
}

Shape doorway(const DoorLook& d) {
    return arched(d) ? Shape::arch(L, T, W, H) : Shape::rect(L, T, W, H);
}

// Maps a point of the closed leaf (u across L..R, v down T..0) onto the open leaf, which has
// swung towards the viewer on its left hinges: a narrow trapezoid left of the doorway, its free
// edge nearer and so taller.
Point openLeaf(double u, double v) {
    double s = (u - L) / W;     // 0 at the hinge, 1 at the free edge
    double x = L - 52 * s;      // the free edge stands 52 units left of the hinge
    double grow = 1 + 0.1 * s;  // and looks a tenth taller
    double mid = T / 2;
    double y = mid + (v - mid) * grow + 6 * s;
    return {x, y};
}

Shape mappedRect(double x, double y, double w, double h) {
    return Shape::polygon(
        {openLeaf(x, y), openLeaf(x + w, y), openLeaf(x + w, y + h), openLeaf(x, y + h)});
}

void keyhole(Painter& p, double x, double y, double s) {
    Shape plate = Shape::roundRect(x - 7 * s, y - 13 * s, 14 * s, 26 * s, 6 * s);
    metal(p, plate, tone::kBrass, kLineFine);
    p.newPath();
    p.circle(x, y - 4 * s, 3 * s);
    p.polygon({{x - 2 * s, y - 3 * s},
               {x + 2 * s, y - 3 * s},
               {x + 3 * s, y + 7 * s},
               {x - 3 * s, y + 7 * s}});
    p.setColor(col(pal::kInk));
    p.fill();
}

void doorKnob(Painter& p, double x, double y, double r, const Tone& t) {
    p.newPath();
    p.circle(x + 1.5, y + 2.5, r);
    p.setColor(col(pal::kShadow, 0.35));
    p.fill();
    Shape k = Shape::circle(x, y, r);
    metal(p, k, t, kLine);
}

void ringHandle(Painter& p, double x, double y) {
    rivet(p, x, y - 10, 5, tone::kIron);
    p.newPath();
    p.circle(x, y + 4, 12);
    p.setLineWidth(6);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.newPath();
    p.circle(x, y + 4, 12);
    p.setLineWidth(3.2);
    p.setColor(col(pal::kIron));
    p.stroke();
    p.newPath();
    p.arc(x, y + 4, 12, 200, 280);
    p.setLineWidth(1.4);
    p.setColor(col(pal::kIronLight));
    p.stroke();
}

void frameAround(Painter& p, const DoorLook& d) {
    if (arched(d)) {
        // A stone arch: blocks around the round top and down both jambs.
        Shape outer = Shape::arch(L - F - 10, T - F - 10, W + 2 * F + 20, H + F + 10);
        stone(p, outer, 34, 26, kLineBold);
        return;
    }
    Tone t = d.frame;
    Shape lintel = Shape::rect(L - F - 6, T - F - 4, W + 2 * F + 12, F + 6);
    Shape left = Shape::rect(L - F, T - 2, F, H + 2);
    Shape right = Shape::rect(R, T - 2, F, H + 2);
    wood(p, left, t, true, 1, kLine);
    wood(p, right, t, true, 1, kLine);
    wood(p, lintel, t, false, 1, kLine);
}

// The way out: warm light and a short corridor beyond the doorway.
void beyond(Painter& p, const DoorLook& d) {
    Shape hole = doorway(d);
    if (p.hitMode()) {
        hole.trace(p);
        p.fill();
        return;
    }
    p.save();
    hole.trace(p);
    p.clip();
    p.newPath();
    p.rect(L, T, W, H);
    p.setColor(col(0xe9b86a));
    p.fill();
    // Far end of the corridor: the brightest place.
    const double fl = -26, fr = 26, ft = T + 70, fb = -58;
    // Side walls, ceiling and floor of the corridor.
    auto quad = [&](std::vector<Point> pts, uint32_t c0, uint32_t c1, Point g0, Point g1) {
        p.newPath();
        p.polygon(pts);
        p.setLinearGradient(g0.x, g0.y, g1.x, g1.y, {{0, col(c0)}, {1, col(c1)}});
        p.fill();
    };
    quad({{L, T}, {fl, ft}, {fl, fb}, {L, 0}}, 0xb7793f, pal::kLamp, {L, 0}, {fl, 0});
    quad({{R, T}, {fr, ft}, {fr, fb}, {R, 0}}, 0xa86d38, pal::kLamp, {R, 0}, {fr, 0});
    quad({{L, T}, {R, T}, {fr, ft}, {fl, ft}}, 0x9b6436, 0xf0c987, {0, T}, {0, ft});
    quad({{L, 0}, {R, 0}, {fr, fb}, {fl, fb}}, 0x8d5a32, 0xf2cf8f, {0, 0}, {0, fb});
    radialFill(p, Shape::rect(fl, ft, fr - fl, fb - ft), 0, (ft + fb) / 2, 4, 0, (ft + fb) / 2, 70,
               {{0, col(pal::kLampCore)}, {1, col(pal::kLamp)}});
    // Corridor edges and a runner carpet leading out.
    p.newPath();
    p.moveTo(L, T), p.lineTo(fl, ft);
    p.moveTo(R, T), p.lineTo(fr, ft);
    p.moveTo(L, 0), p.lineTo(fl, fb);
    p.moveTo(R, 0), p.lineTo(fr, fb);
    p.rect(fl, ft, fr - fl, fb - ft);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInk, 0.35));
    p.stroke();
    p.newPath();
    p.polygon({{-40, 0}, {40, 0}, {12, fb}, {-12, fb}});
    p.setLinearGradient(0, 0, 0, fb, {{0, col(pal::kCloth)}, {1, col(0xd88a6a)}});
    p.fill();
    // Light spilling through the doorway.
    lightPool(p, 0, (ft + fb) / 2, 150, pal::kLampCore, 0.55);
    p.restore();
}

void spill(Painter& p) {
    if (p.hitMode()) return;
    p.newPath();
    p.polygon({{L + 4, 0}, {R - 4, 0}, {R + 70, 104}, {L - 70, 104}});
    p.setLinearGradient(0, 0, 0, 104, {{0, col(pal::kLamp, 0.55)}, {1, col(pal::kLamp, 0)}});
    p.fill();
    lightPool(p, 0, -H * 0.45, 190, pal::kLamp, 0.35);
}

void closedLeaf(Painter& p, const DoorLook& d) {
    Shape leaf = doorway(d);
    switch (d.style) {
        case DoorStyle::Panel: {
            painted(p, leaf, d.leaf, kLineBold);
            // Four raised panels.
            const double px = L + 18, pw = (W - 36 - 14) / 2;
            for (int c = 0; c < 2; ++c) {
                double x = px + c * (pw + 14);
                for (int r = 0; r < 2; ++r) {
                    double y = r == 0 ? T + 18 : T + 142;
                    double h = r == 0 ? 108 : 96;
                    Shape panel = Shape::roundRect(x, y, pw, h, 3);
                    panel.trace(p);
                    p.setColor(col(pal::kShadow, 0.12));
                    p.fill();
                    rimLight(p, panel, 2.5, 0.5);
                    outline(p, panel, kLineFine * 1.3);
                }
            }
            doorKnob(p, R - 22, -122, 8, tone::kBrass);
            keyhole(p, R - 22, -98, 0.7);
            break;
        }
        case DoorStyle::Plank:
        case DoorStyle::Arched: {
            wood(p, leaf, d.leaf, true, 5, kLineBold);
            // Iron straps with rivets.
            for (double y : {T + (arched(d) ? 70 : 36), -60.0}) {
                Shape strap = Shape::rect(L + 2, y, W - 4, 14);
                metal(p, strap, tone::kIron, kLine);
                for (double x = L + 14; x < R - 6; x += 30) rivet(p, x, y + 7, 3.2);
            }
            ringHandle(p, R - 26, -130);
            keyhole(p, R - 26, -96, 0.7);
            break;
        }
        case DoorStyle::Iron: {
            metal(p, leaf, d.leaf, kLineBold);
            Shape inner = Shape::roundRect(L + 14, T + 14, W - 28, H - 28, 6);
            inner.trace(p);
            p.setColor(col(pal::kShadow, 0.12));
            p.fill();
            rimLight(p, inner, 2.5, 0.4);
            outline(p, inner, kLineFine * 1.3);
            for (double y = T + 8; y < -4; y += 24) {
                rivet(p, L + 7, y, 3);
                rivet(p, R - 7, y, 3);
            }
            for (double x = L + 31; x < R - 20; x += 24) {
                rivet(p, x, T + 7, 3);
                rivet(p, x, -7, 3);
            }
            // A lock wheel.
            double cx = 8, cy = -134;
            p.newPath();
            p.circle(cx, cy, 26);
            p.setLineWidth(7);
            p.setColor(col(pal::kInk));
            p.stroke();
            p.newPath();
            p.circle(cx, cy, 26);
            p.setLineWidth(4);
            p.setColor(col(pal::kSilver));
            p.stroke();
            for (int i = 0; i < 3; ++i) {
                double a = (i * 60 + 15) * M_PI / 180;
                p.newPath();
                p.moveTo(cx - std::cos(a) * 26, cy - std::sin(a) * 26);
                p.lineTo(cx + std::cos(a) * 26, cy + std::sin(a) * 26);
                p.setLineWidth(5);
                p.setColor(col(pal::kInk));
                p.stroke();
                p.newPath();
                p.moveTo(cx - std::cos(a) * 26, cy - std::sin(a) * 26);
                p.lineTo(cx + std::cos(a) * 26, cy + std::sin(a) * 26);
                p.setLineWidth(2.5);
                p.setColor(col(pal::kSilver));
                p.stroke();
            }
            doorKnob(p, cx, cy, 8, tone::kSilver);
            keyhole(p, R - 24, -80, 0.8);
            break;
        }
    }
}

void openLeafDraw(Painter& p, const DoorLook& d) {
    // The leaf, turned away from the room's light: its own tones, a shade darker.
    Tone dark{mix(d.leaf.light, pal::kInk, 0.2), mix(d.leaf.base, pal::kInk, 0.25),
              mix(d.leaf.dark, pal::kInk, 0.3)};
    std::vector<Point> pts;
    if (arched(d)) {
        for (int i = 0; i <= 12; ++i) {
            double a = (180 + i * 15) * M_PI / 180;
            pts.push_back(openLeaf(std::cos(a) * W / 2, T + W / 2 + std::sin(a) * W / 2));
        }
        pts.push_back(openLeaf(R, 0));
        pts.push_back(openLeaf(L, 0));
    } else {
        pts = {openLeaf(L, T), openLeaf(R, T), openLeaf(R, 0), openLeaf(L, 0)};
    }
    Shape leaf = Shape::polygon(pts);
    if (d.style == DoorStyle::Iron)
        metal(p, leaf, dark, kLineBold);
    else if (d.style == DoorStyle::Panel)
        painted(p, leaf, dark, kLineBold);
    else
        wood(p, leaf, dark, true, 1, kLineBold);
    if (p.hitMode()) return;
    // Its details, foreshortened.
    if (d.style == DoorStyle::Panel) {
        const double pw = (W - 36 - 14) / 2;
        for (int c = 0; c < 2; ++c)
            for (int r = 0; r < 2; ++r) {
                Shape panel = mappedRect(L + 18 + c * (pw + 14), r == 0 ? T + 18 : T + 142, pw,
                                         r == 0 ? 108 : 96);
                outline(p, panel, kLineFine);
            }
    } else if (d.style == DoorStyle::Iron) {
        outline(p, mappedRect(L + 14, T + 14, W - 28, H - 28), kLineFine);
    } else {
        for (double y : {T + (arched(d) ? 70 : 36), -60.0})
            metal(p, mappedRect(L + 2, y, W - 4, 14), tone::kIron, kLineFine);
        for (int k = 1; k < 5; ++k) {
            Point a = openLeaf(L + W * k / 5, T + (arched(d) ? 30 : 0)),
                  b = openLeaf(L + W * k / 5, 0);
            p.newPath();
            p.moveTo(a.x, a.y);
            p.lineTo(b.x, b.y);
            p.setLineWidth(kLineFine);
            p.setColor(col(pal::kInk, 0.6));
            p.stroke();
        }
    }
    Point h = openLeaf(R - 22, -122);
    p.newPath();
    p.ellipse(h.x, h.y, 3.5, 7);
    p.setColor(col(d.style == DoorStyle::Iron ? pal::kSilver : pal::kBrass));
    p.fill();
    p.newPath();
    p.ellipse(h.x, h.y, 3.5, 7);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInk));
    p.stroke();
}

}  // namespace

void drawDoor(Painter& p, const DoorLook& d, bool open, double shake) {
    // The threshold shadow on the floor.
    contactShadow(p, 0, 2, W / 2 + F + 18, 9, 0.35);
    if (open) {
        spill(p);
        frameAround(p, d);
        beyond(p, d);
        outline(p, doorway(d), kLine);
        openLeafDraw(p, d);
    } else if (shake != 0) {
        // Rattled against its lock: the leaf knocks sideways in its frame, showing a dark crack
        // on the side it leaves, and tips a little about its foot.
        frameAround(p, d);
        doorway(d).trace(p);
        p.setColor(col(pal::kInk));
        p.fill();
        p.save();
        p.translate(shake, 0);
        p.rotate(shake * 0.25);
        closedLeaf(p, d);
        p.restore();
    } else {
        frameAround(p, d);
        closedLeaf(p, d);
    }
    // The threshold.
    Shape sill = Shape::rect(L - F - 8, -6, W + 2 * F + 16, 8);
    painted(p, sill, arched(d) ? tone::kStone : d.frame, kLine);
}

double rattleShake(int t) {
    // The clunks of the locked-door sound fall at 0, 0.14, 0.31 and 0.45 s: ticks 1, 5, 10, 14.
    struct Clunk {
        int tick;
        double strength;
    };
    constexpr Clunk kClunks[] = {{1, 1.0}, {5, 0.75}, {10, 0.9}, {14, 0.6}};
    constexpr double kJolt[] = {4, -2.5, 1.2};  // the leaf's knock and its swing back
    for (auto& c : kClunks) {
        int i = t - c.tick;
        if (i >= 0 && i < 3) return kJolt[i] * c.strength;
    }
    return 0;
}

ArtEffect rattleEffect(std::function<void(Painter&, int frame, double shake)> draw, double reach) {
    ArtEffect e;
    e.name = std::string(kLockedRattle);
    e.ticks = 16;
    e.reach = reach;
    e.draw = [draw = std::move(draw)](Painter& p, int frame, int t) {
        draw(p, frame, rattleShake(t));
    };
    return e;
}

void drawDoorHit(Painter& p) {
    p.newPath();
    p.rect(L - F, T - F, W + 2 * F, H + F);
    p.setColor(col(pal::kInk));
    p.fill();
}

void registerDoorArt(ArtLibrary& lib) {
    struct Preset {
        const char* name;
        DoorLook look;
    };
    const Preset presets[] = {
        {"doorPanel", {DoorStyle::Panel, tone::of(0x9c3f33), tone::kWalnut}},
        {"doorPanelBlue", {DoorStyle::Panel, tone::of(0x3f6f8c), tone::kOak}},
        {"doorPanelGreen", {DoorStyle::Panel, tone::of(0x4f7d4a), tone::kWalnut}},
        {"doorPlank", {DoorStyle::Plank, tone::kWood, tone::kWalnut}},
        {"doorIron", {DoorStyle::Iron, tone::kIron, tone::kIron}},
        {"doorArched", {DoorStyle::Arched, tone::kOak, tone::kStone}},
    };
    for (auto& pr : presets) {
        ArtClass a;
        a.name = pr.name;
        a.frames = 2;  // 1 closed, 2 open
        DoorLook look = pr.look;
        a.draw = [look](Painter& p, int f) { drawDoor(p, look, f == 2); };
        // A locked door rattles in its frame; an open one has nothing to rattle.
        a.effects.push_back(rattleEffect(
            [look](Painter& p, int f, double shake) { drawDoor(p, look, f == 2, shake); }, 6));
        a.stopAt(1);
        lib.add(std::move(a));
    }
    // The door button: draws nothing, takes presses over the whole door and its frame.
    ArtClass b;
    b.name = "doorButton";
    b.hit = [](Painter& p, int) { drawDoorHit(p); };
    lib.add(std::move(b));
}

}  // namespace kh::art
