// Stage 33's own art: the cartridge case, the revolver and the lead bullet with their icons (the
// case becomes a round, the revolver is loaded); `shotLockCH31`, the iron bar and padlock across
// the door, whole and shot open, with `lockSmokeCH31`; `roomShellCH31`, a stone gun room with the
// pistol rack and the gunsmith's card that shows the way: bullet into case, round into revolver,
// revolver at the padlock.
#include "stages/33_shot_lock/shot_lock.h"

#include <cmath>

#include "assets/art/easing.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh::stages::shot_lock {

using namespace kh::art;

namespace {

const Tone kGunMetal{pal::kIron, pal::kIronDark, 0x23272c};
const Tone kLead{0xb7bcc2, 0x868c94, 0x4b5058};

// ============================================================================ the items

// The lead bullet standing on its base, about 20 by 34 units about the origin: a round nose
// over a plain body with two grease grooves.
void drawBulletShape(Painter& p, double dy = 0) {
    Shape slug{{-10, -17 + dy, 20, 34}, [dy](Painter& q) {
                   q.moveTo(-10, 17 + dy);
                   q.lineTo(-10, -2 + dy);
                   q.curveTo(-10, -12 + dy, -5, -17 + dy, 0, -17 + dy);
                   q.curveTo(5, -17 + dy, 10, -12 + dy, 10, -2 + dy);
                   q.lineTo(10, 17 + dy);
                   q.closePath();
               }};
    metal(p, slug, kLead, kLine);
    if (p.hitMode()) return;
    for (double y : {6.0, 11.0}) {
        p.newPath();
        p.moveTo(-9, y + dy);
        p.lineTo(9, y + dy);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInkSoft));
        p.stroke();
    }
}

// The brass cartridge case standing on its rim, about 22 by 46 units about the origin; with
// `round`, the bullet sits pressed into its mouth and the whole stands taller.
void drawCase(Painter& p, bool round) {
    if (round) {
        // The bullet's nose above the mouth (its body hidden inside the case).
        p.save();
        p.translate(0, -24);
        p.scale(0.9, 0.9);
        drawBulletShape(p);
        p.restore();
    }
    Shape body = Shape::roundRect(-9, -20, 18, 38, 2);
    metal(p, body, tone::kBrass, kLine);
    Shape rim = Shape::roundRect(-11, 16, 22, 6, 2);
    metal(p, rim, tone::kBrass, kLine);
    if (p.hitMode()) return;
    // The groove above the rim, and the open mouth while it is empty.
    p.newPath();
    p.moveTo(-9, 13);
    p.lineTo(9, 13);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kBrassDark));
    p.stroke();
    if (!round) {
        Shape mouth = Shape::ellipse(0, -20, 8.5, 3);
        mouth.trace(p);
        p.setColor(col(pal::kDark));
        p.fill();
        outline(p, mouth, kLineFine);
    }
}

// The revolver side on, its muzzle to the right, about 100 by 62 units about the origin. Loaded:
// the hammer is cocked back and the brass of the round shows in the cylinder.
void drawPistol(Painter& p, bool loaded) {
    // The grip, walnut with a brass pin.
    Shape grip = Shape::polygon({{-31, 2}, {-12, 2}, {-15, 30}, {-22, 37}, {-36, 36}, {-42, 30}});
    wood(p, grip, tone::kWalnut, true, 1, kLine);
    // The trigger guard and trigger.
    if (!p.hitMode()) {
        p.newPath();
        p.moveTo(-16, 6);
        p.curveTo(-14, 20, 2, 20, 4, 6);
        p.setLineWidth(3);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.newPath();
        p.moveTo(-6, 6);
        p.curveTo(-6, 11, -8, 13, -10, 14);
        p.setLineWidth(2.4);
        p.stroke();
    }
    // The hammer behind the frame: upright at rest, laid back when cocked.
    p.save();
    p.translate(-24, -8);
    p.rotate(loaded ? -42 : 0);
    Shape hammer = Shape::polygon({{-4, 2}, {4, 2}, {2, -12}, {-6, -14}, {-7, -10}});
    metal(p, hammer, kGunMetal, kLine);
    p.restore();
    // The frame, the cylinder and the barrel with its front sight.
    Shape frame = Shape::polygon({{-32, -12}, {-10, -14}, {24, -14}, {24, 6}, {-30, 6}});
    metal(p, frame, kGunMetal, kLine);
    Shape barrel = Shape::roundRect(22, -14, 40, 11, 3);
    metal(p, barrel, kGunMetal, kLine);
    metal(p, Shape::polygon({{54, -14}, {59, -14}, {58, -20}, {55, -20}}), kGunMetal, kLineFine);
    Shape cylinder = Shape::roundRect(-12, -18, 28, 24, 6);
    metal(p, cylinder, kGunMetal, kLine);
    if (p.hitMode()) return;
    // The flutes of the cylinder.
    for (double y : {-10.0, 0.0}) {
        p.newPath();
        p.moveTo(-9, y);
        p.lineTo(13, y);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk, 0.7));
        p.stroke();
    }
    if (loaded) {
        // The rims of the round showing at the back of the cylinder, and a glint on them.
        for (double y : {-12.0, 2.0}) {
            Shape rim = Shape::roundRect(-17, y - 4, 6, 8, 2);
            metal(p, rim, tone::kBrass, kLineFine);
        }
        twinkle(p, -14, -5, 9, 0.95);
    }
    rivet(p, -22, 14, 2, tone::kBrass);
}

// Fits a scene form into an icon: scaled, turned, drawn about the slot's centre.
void asIcon(Painter& p, double scale, double turn, const std::function<void()>& draw) {
    p.save();
    p.scale(scale, scale);
    p.rotate(turn);
    draw();
    p.restore();
}

// An icon takes presses over its whole slot.
void slotHit(Painter& p, int) {
    double h = L::kSlotSize / 2;
    p.newPath();
    p.roundRect(-h, -h, 2 * h, 2 * h, 10);
    p.setColor(col(pal::kInk));
    p.fill();
}

// A scene item's tap target, at least 48 square about its centre.
void itemHit(Painter& p, double w, double h) {
    p.newPath();
    p.roundRect(-w / 2, -h / 2, w, h, 10);
    p.setColor(col(pal::kInk));
    p.fill();
}

void drawCaseIcon(Painter& p, int f) {
    bool round = f == kCombined;
    asIcon(p, round ? 0.72 : 0.82, 30, [&] {
        p.translate(0, round ? 8 : 0);
        drawCase(p, round);
    });
}

void drawPistolIcon(Painter& p, int f) {
    bool loaded = f == kCombined;
    asIcon(p, 0.46, -12, [&] { drawPistol(p, loaded); });
    if (loaded) {
        // A small round beside the revolver, so the loaded icon also reads by its shape.
        p.save();
        p.translate(14, 12);
        asIcon(p, 0.34, 0, [&] { drawCase(p, true); });
        p.restore();
    }
}

// ============================================================================ the lock

// The staple and bracket at each end of the bar, on the jambs.
void drawBar(Painter& p, double shake) {
    for (double x : {-kBarHalf + 6, kBarHalf - 6}) {
        Shape bracket = Shape::roundRect(x - 9 + shake * 0.3, -15, 18, 30, 4);
        metal(p, bracket, tone::kIron, kLine);
        rivet(p, x + shake * 0.3, -9, 2.4, tone::kIron);
        rivet(p, x + shake * 0.3, 9, 2.4, tone::kIron);
    }
    Shape bar = Shape::roundRect(-kBarHalf + shake, -8, 2 * kBarHalf, 16, 4);
    metal(p, bar, kGunMetal, kLineBold);
    // The staple in the middle of the bar that the padlock hangs from.
    Shape staple = Shape::roundRect(-6 + shake, 2, 12, 16, 4);
    metal(p, staple, tone::kIron, kLine);
}

// The heavy brass padlock hanging from the staple: whole, or its shackle shot through on the
// left and the body swung down on the right leg, holed and scorched.
void drawPadlock(Painter& p, bool shot, double shake) {
    p.save();
    p.translate(shake, 0);
    if (shot) {
        p.translate(14, 4);
        p.rotate(28);
        p.translate(-14, -4);
    }
    // The shackle, a thick iron hoop through the staple.
    auto hoop = [&](double width, uint32_t colour) {
        p.newPath();
        if (shot) {
            p.moveTo(14, 26);
            p.lineTo(14, 10);
            p.arc(0, 10, 14, 0, -120);
        } else {
            p.moveTo(14, 26);
            p.lineTo(14, 10);
            p.arcNegative(0, 10, 14, 0, -180);
            p.lineTo(-14, 26);
        }
        p.setLineCap(LineCap::Round);
        p.setLineWidth(width);
        p.setColor(col(colour));
        p.stroke();
    };
    hoop(11, pal::kInk);
    hoop(6.5, pal::kIron);
    if (!p.hitMode()) {
        p.newPath();
        p.arcNegative(0, 10, 13, -20, -150);
        p.setLineWidth(1.6);
        p.setColor(col(pal::kIronLight));
        p.stroke();
    }
    if (shot && !p.hitMode()) {
        // The snapped stub of the left leg, still in the body.
        p.newPath();
        p.moveTo(-14, 26);
        p.lineTo(-14, 20);
        p.setLineWidth(11);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.setLineWidth(6.5);
        p.setColor(col(pal::kIron));
        p.stroke();
        p.fillCircle(-14, 19, 3.2, col(pal::kIronLight));
    }
    // The body.
    Shape body = Shape::roundRect(-27, 22, 54, 46, 10);
    metal(p, body, tone::kBrass, kLine);
    if (!p.hitMode()) {
        // The keyhole, and four rivets.
        p.newPath();
        p.circle(0, 40, 5);
        p.moveTo(-3, 42);
        p.lineTo(3, 42);
        p.lineTo(4.5, 55);
        p.lineTo(-4.5, 55);
        p.closePath();
        p.setColor(col(pal::kDark));
        p.fill();
        for (double x : {-19.0, 19.0})
            for (double y : {30.0, 60.0}) rivet(p, x, y, 2.2, tone::kBrass);
        if (shot) {
            // The bullet hole by the shackle, with its scorch and cracks.
            p.newPath();
            p.circle(-12, 30, 11);
            p.setRadialGradient(-12, 30, 2, -12, 30, 11,
                                {{0, col(pal::kDark, 0.85)}, {1, col(pal::kDark, 0)}});
            p.fill();
            for (int i = 0; i < 5; ++i) {
                double a = (i * 72 + 20) * M_PI / 180;
                p.newPath();
                p.moveTo(-12 + std::cos(a) * 4, 30 + std::sin(a) * 4);
                p.lineTo(-12 + std::cos(a) * 10, 30 + std::sin(a) * 10);
                p.setLineWidth(kLineFine);
                p.setColor(col(pal::kInk));
                p.stroke();
            }
            p.fillCircle(-12, 30, 4, col(pal::kDark));
        }
    }
    p.restore();
}

void drawLock(Painter& p, int f, double shake) {
    drawBar(p, shake * 0.4);
    drawPadlock(p, f == kLockShot, shake);
}

// What takes presses: the padlock and its shackle, not the bar.
void lockHit(Painter& p, int) {
    p.newPath();
    p.roundRect(-34, -12, 68, 86, 12);
    p.setColor(col(pal::kInk));
    p.fill();
}

// The wisp of smoke from the hole, rising and fading once.
void drawLockSmoke(Painter& p, int f) {
    if (p.hitMode()) return;
    double t = (f - 1) / double(kSmokeFrames - 1);
    if (t >= 1) return;
    for (int i = 0; i < 3; ++i) {
        double u = clamp01(t * 1.3 - i * 0.12);
        if (u <= 0) continue;
        double x = -10 + std::sin(u * 5 + i) * 6, y = 28 - u * 70 - i * 8;
        p.fillCircle(x, y, 5 + u * 12, col(pal::kStoneLight, 0.55 * (1 - u)));
    }
    if (f <= 4) {
        // The flash of the shot on the first frames.
        p.save();
        starPath(p, -12, 30, 26 - f * 4, 9, 8, 0);
        p.setColor(col(pal::kYellow, 0.9));
        p.fill();
        p.restore();
    }
}

// ============================================================================ the room

// The pistol rack on the wall: a walnut board with the pegs the revolver rests on.
void drawRack(Painter& p) {
    p.save();
    p.translate(kRackX, kRackY);
    contactShadow(p, 6, 40, 62, 6, 0.25);
    Shape board = Shape::roundRect(-66, -42, 132, 80, 6);
    wood(p, board, tone::kWalnut, false, 3, kLineBold);
    for (double x : {-26.0, 26.0}) {
        Shape peg = Shape::roundRect(x - 4, 7, 8, 8, 3);
        painted(p, peg, tone::kOak, kLineFine);
    }
    p.restore();
}

// The gunsmith's card pinned on the wall: three pictured steps, so the order reads without
// words; the last shows the padlock shot open.
void drawCard(Painter& p) {
    constexpr double x = 368, y = 88, w = 118, h = 150;
    p.save();
    p.translate(4, 3);
    Shape shadow = Shape::roundRect(x, y, w, h, 3);
    shadow.trace(p);
    p.setColor(col(pal::kShadow, 0.3));
    p.fill();
    p.restore();
    paper(p, Shape::rect(x, y, w, h), 0, kLine);
    rivet(p, x + w / 2, y + 7, 3, tone::kBrass);
    auto sign = [&](double cx, double cy, const char* s) {
        centredText(p, cx, cy + 6, s, 18, true, pal::kPaperInk);
    };
    auto small = [&](double cx, double cy, double s, const std::function<void()>& draw) {
        p.save();
        p.translate(cx, cy);
        p.scale(s, s);
        draw();
        p.restore();
    };
    // Step 1: bullet + case = round.
    double r1 = y + 34;
    small(x + 18, r1, 0.55, [&] { drawBulletShape(p); });
    sign(x + 35, r1, "+");
    small(x + 52, r1, 0.55, [&] { drawCase(p, false); });
    sign(x + 70, r1, "=");
    small(x + 90, r1 + 4, 0.5, [&] { drawCase(p, true); });
    // Step 2: round + revolver.
    double r2 = y + 82;
    small(x + 22, r2 + 4, 0.5, [&] { drawCase(p, true); });
    sign(x + 40, r2, "+");
    small(x + 80, r2, 0.48, [&] { drawPistol(p, true); });
    // Step 3: the revolver at the padlock, with the mark of the shot between.
    double r3 = y + 126;
    small(x + 28, r3, 0.42, [&] { drawPistol(p, true); });
    if (!p.hitMode()) {
        p.newPath();
        p.moveTo(x + 58, r3 - 4);
        p.lineTo(x + 74, r3 - 4);
        p.setLineWidth(2);
        p.setDash({3, 3});
        p.setColor(col(pal::kPaperInk));
        p.stroke();
        p.setDash({});
    }
    small(x + 94, r3 - 16, 0.4, [&] { drawPadlock(p, true, 0); });
    if (!p.hitMode()) {
        // The flash where the shot strikes.
        starPath(p, x + 88, r3 - 5, 8, 3, 8, 0);
        p.setColor(col(pal::kOrange));
        p.fill();
    }
}

void drawRoom(Painter& p) {
    drawRoomShell(p, RoomStyle{mood::kStone, WallKind::Stone, LightKind::Window, 280});
    drawRack(p);
    drawCard(p);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    addStill(lib, kRoomShell, drawRoom);

    auto scene = [&](const char* name, double w, double h, std::function<void(Painter&)> draw) {
        ArtClass a = artClass(name, 1, [draw, w, h](Painter& p, int) {
            contactShadow(p, 0, h / 2 + 2, 0.45 * w + 6, 5, 0.3);
            draw(p);
        });
        a.hit = [w, h](Painter& p, int) { itemHit(p, std::fmax(48, w + 8), std::fmax(48, h + 8)); };
        lib.add(std::move(a));
    };
    scene(kCase, 22, 44, [](Painter& p) { drawCase(p, false); });
    scene(kBullet, 20, 34, [](Painter& p) { drawBulletShape(p); });
    scene(kPistol, 100, 52, [](Painter& p) { drawPistol(p, false); });

    auto icon = [&](const char* name, int frames, DrawFrame draw) {
        ArtClass a = artClass(name, frames, std::move(draw));
        a.hit = slotHit;
        if (frames > 1) a.stopAt(1);
        lib.add(std::move(a));
    };
    icon(kCaseIcon, 2, drawCaseIcon);
    icon(kPistolIcon, 2, drawPistolIcon);
    icon(kBulletIcon, 1, [](Painter& p, int) { asIcon(p, 0.95, 20, [&] { drawBulletShape(p); }); });

    ArtClass lock = artClass(kLock, 2, [](Painter& p, int f) { drawLock(p, f, 0); });
    lock.hit = lockHit;
    lock.stopAt(1);
    lock.effects.push_back(
        rattleEffect([](Painter& p, int f, double shake) { drawLock(p, f, shake); }, 6));
    lock.children.push_back(child("smoke", kLockSmoke, 0, 0, 1, kLockShot, kLockShot));
    lib.add(std::move(lock));

    ArtClass smoke = artClass(kLockSmoke, kSmokeFrames, drawLockSmoke);
    smoke.stopAt(kSmokeFrames);
    smoke.hit = [](Painter&, int) {};
    lib.add(std::move(smoke));
}

}  // namespace kh::stages::shot_lock
