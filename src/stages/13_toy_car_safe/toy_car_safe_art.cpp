// Stage 13's own art: `roomShellCH13`, a teal playroom under a hanging lamp; `toyGarageCH13`, the
// wall shelf with the toy garage; `toyCarCH13`, the toy car and its drive out of the garage;
// `codeCardCH13`, the card it hid; `clockHandsCH13` and its icon; `wallClockCH13` (1 bare, 2 set);
// `doorCH13`, the door of the room's four steps.
#include <cmath>
#include <string>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/13_toy_car_safe/toy_car_safe.h"

namespace kh::stages::toy_car_safe {

using namespace kh::art;

namespace {

// The two hands share their look everywhere they are drawn (the clock, the item, the card): the
// short one broad and red with an arrow tip, the long one slim and blue with a round tip, so
// they tell apart by shape as well as by colour.
const Tone kShortTone = tone::of(pal::kRed);
const Tone kLongTone = tone::of(pal::kBlue);
constexpr double kShortLen = 31, kLongLen = 42;

// A hand of the clock pointing up from its pivot at the origin, `len` long.
void drawHand(Painter& p, bool longHand, double len) {
    Shape s = longHand ? Shape{{-4.5, -len - 4.5, 9, len + 8},
                               [len](Painter& q) {
                                   q.moveTo(-2.2, 4);
                                   q.lineTo(-2.2, -len + 5);
                                   q.arc(0, -len, 4.5, 120, 420);
                                   q.lineTo(2.2, -len + 5);
                                   q.lineTo(2.2, 4);
                                   q.closePath();
                               }}
                       : Shape::polygon({{-3.4, 4},
                                         {-3.4, -len + 9},
                                         {-7.5, -len + 9},
                                         {0, -len},
                                         {7.5, -len + 9},
                                         {3.4, -len + 9},
                                         {3.4, 4}});
    painted(p, s, longHand ? kLongTone : kShortTone, kLineFine * 1.4);
}

// ============================================================================ the room

// A striped ball left on the floor between the safe and the door: this is a child's room.
void drawBall(Painter& p, double cx, double cy, double r) {
    contactShadow(p, cx + 4, cy + r - 1, r * 1.1, 4, 0.35);
    Shape ball = Shape::circle(cx, cy, r);
    painted(p, ball, tone::of(pal::kYellow), kLine);
    p.save();
    ball.trace(p);
    p.clip();
    for (auto [dx, colour] : {std::pair{-r * 0.55, pal::kRed}, std::pair{r * 0.55, pal::kBlue}}) {
        p.newPath();
        p.ellipse(cx + dx, cy, r * 0.42, r * 1.1);
        p.setColor(col(colour));
        p.fill();
    }
    p.restore();
    rimLight(p, ball, 2, 0.6);
    outline(p, ball, kLine);
}

void drawRoom(Painter& p) {
    drawRoomShell(p, RoomStyle{mood::kTeal, WallKind::Stripes, LightKind::Lamp, kSafeX});
    drawBall(p, 512, 374, 14);
}

// ============================================================================ shelf and garage

constexpr double kGarageHalfW = 76, kGarageH = 84;
constexpr double kOpenHalfW = 64, kOpenTop = -66;
constexpr double kShelfLeft = 24 - kGarageX, kShelfRight = 330 - kGarageX;

void drawGarage(Painter& p) {
    // The shelf board on two brackets, running under the garage and on to the right, where the
    // car parks after its drive.
    if (!p.hitMode()) {
        p.newPath();
        p.rect(kShelfLeft + 6, 12, kShelfRight - kShelfLeft, 10);
        p.setColor(col(pal::kShadow, 0.25));
        p.fill();
    }
    for (double x : {kShelfLeft + 40, kShelfRight - 40}) {
        Shape bracket = Shape::polygon({{x - 5, 12}, {x + 5, 12}, {x + 5, 44}, {x - 5, 32}});
        metal(p, bracket, tone::kIron, kLine);
    }
    wood(p, Shape::roundRect(kShelfLeft, 0, kShelfRight - kShelfLeft, 13, 3), tone::kOak, false, 1,
         kLineBold);
    // The garage: a painted box with a pitched roof and an open front.
    contactShadow(p, 6, 0, kGarageHalfW + 6, 4, 0.3);
    Shape box = Shape::rect(-kGarageHalfW, -kGarageH, 2 * kGarageHalfW, kGarageH);
    painted(p, box, tone::of(pal::kYellow), kLineBold);
    Shape roof = Shape::polygon({{-kGarageHalfW - 12, -kGarageH + 2},
                                 {0, -kGarageH - 30},
                                 {kGarageHalfW + 12, -kGarageH + 2}});
    painted(p, roof, tone::of(pal::kRed), kLineBold);
    // The inside: a pale back wall and a floor, lit from the upper left.
    Shape inside = Shape::rect(-kOpenHalfW, kOpenTop, 2 * kOpenHalfW, -kOpenTop);
    inside.trace(p);
    p.setLinearGradient(-kOpenHalfW, kOpenTop, kOpenHalfW, 0,
                        {{0, col(pal::kPaper)}, {1, col(pal::kPaperShade)}});
    p.fill();
    if (!p.hitMode()) {
        p.newPath();
        p.rect(-kOpenHalfW, -14, 2 * kOpenHalfW, 14);
        p.setColor(col(pal::kOakDark, 0.45));
        p.fill();
        p.newPath();
        p.rect(-kOpenHalfW, kOpenTop, 2 * kOpenHalfW, 12);
        p.setLinearGradient(0, kOpenTop, 0, kOpenTop + 12,
                            {{0, col(pal::kShadow, 0.45)}, {1, col(pal::kShadow, 0)}});
        p.fill();
    }
    outline(p, inside, kLine);
}

// ============================================================================ the toy car

struct CarPose {
    double dx = 0;         // how far it has driven out
    double wheel = 0;      // degrees its wheels have turned
    bool battery = false;  // in its hatch
    double lights = 0;     // its headlamp, 0 off to 1 on
    double speed = 0;      // 0 to 1, for the lines behind it
};

constexpr double kWheelR = 12, kWheelX = 38;

void drawWheel(Painter& p, double x, double turn) {
    Shape tyre = Shape::circle(x, -kWheelR, kWheelR);
    painted(p, tyre, Tone{pal::kIron, pal::kBlack, pal::kInk}, kLine);
    metal(p, Shape::circle(x, -kWheelR, 6), tone::kSilver, kLineFine);
    if (p.hitMode()) return;
    p.save();
    p.translate(x, -kWheelR);
    p.rotate(turn);
    p.newPath();
    for (int i = 0; i < 3; ++i) {
        double a = i * M_PI / 3;
        p.moveTo(std::cos(a) * 6, std::sin(a) * 6);
        p.lineTo(-std::cos(a) * 6, -std::sin(a) * 6);
    }
    p.setLineWidth(1.2);
    p.setColor(col(pal::kIronDark));
    p.stroke();
    p.restore();
}

// The empty battery hatch, or the battery in it: the same green cell with its plus sign as the
// battery that lies in the room, so the car plainly asks for it.
void drawHatch(Painter& p, bool battery) {
    Shape well = Shape::roundRect(-33, -42, 50, 25, 3);
    well.trace(p);
    p.setColor(col(pal::kIronDark));
    p.fill();
    outline(p, well, kLine);
    if (p.hitMode()) return;
    p.save();
    p.translate(-8, -29.5);
    p.scale(0.9, 0.9);
    if (battery) {
        Shape body = Shape::roundRect(-24, -11, 44, 22, 4);
        metal(p, body, tone::of(pal::kGreen), kLine);
        metal(p, Shape::rect(-24, -11, 14, 22), tone::kSilver, kLine);
    } else {
        // A dashed outline of the cell that belongs here.
        p.newPath();
        p.roundRect(-24, -11, 44, 22, 4);
        p.setDash({4, 3});
        p.setLineWidth(2);
        p.setColor(col(pal::kGreen));
        p.stroke();
        p.setDash({});
    }
    p.newPath();
    p.moveTo(4, -5), p.lineTo(4, 5);
    p.moveTo(-1, 0), p.lineTo(9, 0);
    p.setLineWidth(2.6);
    p.setColor(col(battery ? pal::kWhite : pal::kGreen));
    p.stroke();
    p.restore();
}

void drawCar(Painter& p, const CarPose& s) {
    p.save();
    p.translate(s.dx, 0);
    if (!p.hitMode()) {
        contactShadow(p, 4, 0, 62, 4, 0.35);
        if (s.speed > 0) {
            // Speed lines behind it.
            for (int i = 0; i < 3; ++i) {
                double y = -46 + i * 12, len = 18 + 10 * s.speed;
                p.newPath();
                p.moveTo(-72 - i * 4, y);
                p.lineTo(-72 - i * 4 - len, y);
                p.setLineCap(LineCap::Round);
                p.setLineWidth(2.4);
                p.setColor(col(pal::kWhite, 0.7 * s.speed));
                p.stroke();
            }
        }
        if (s.lights > 0) lightPool(p, 70, -26, 34, pal::kLamp, 0.7 * s.lights);
    }
    // The body: a rounded toy coupe facing right, with a cabin on top.
    Shape cabin = Shape::polygon({{-36, -40}, {-26, -60}, {20, -60}, {34, -40}});
    painted(p, cabin, tone::of(pal::kBlue), kLine);
    for (auto [x0, x1] : {std::pair{-28.0, -6.0}, std::pair{0.0, 24.0}}) {
        Shape window = Shape::polygon({{x0, -43},
                                       {x0 + (x0 < -20 ? 7 : 0), -56},
                                       {x1 - (x1 > 20 ? 4 : 0), -56},
                                       {x1 + (x1 > 20 ? 4 : 0), -43}});
        glass(p, window, kLineFine);
    }
    Shape body = Shape::roundRect(-62, -44, 124, 30, 12);
    painted(p, body, tone::of(pal::kRed), kLine);
    if (!p.hitMode()) {
        // A white racing stripe along its side.
        p.newPath();
        p.rect(-56, -24, 112, 4);
        p.setColor(col(pal::kWhite, 0.85));
        p.fill();
    }
    drawHatch(p, s.battery);
    // The headlamp and the tail lamp.
    Shape lamp = Shape::roundRect(52, -38, 9, 9, 3);
    lamp.trace(p);
    p.setColor(col(s.lights > 0.5 ? pal::kLampCore : pal::kPaperShade));
    p.fill();
    outline(p, lamp, kLineFine);
    Shape tail = Shape::roundRect(-61, -38, 6, 8, 2);
    painted(p, tail, tone::of(pal::kOrange), kLineFine);
    drawWheel(p, -kWheelX, s.wheel);
    drawWheel(p, kWheelX, s.wheel);
    p.restore();
}

// Frame 1 parked, hatch empty; 2 to 5 the battery is in and the lamp comes on; 6 to 21 it drives
// out; 22 to the last it has stopped at the end of the shelf.
CarPose carPose(int f) {
    CarPose s;
    if (f <= 1) return s;
    s.battery = true;
    s.lights = ramp(f, 2, 5);
    double t = ramp(f, 6, 21);
    s.dx = kCarDriveX * t;
    s.wheel = s.dx / kWheelR * 180 / M_PI;
    s.speed = f >= 6 && f <= 21 ? std::sin(clamp01((f - 6) / 15.0) * M_PI) : 0;
    return s;
}

// ============================================================================ the card it hid

constexpr double kBoxW = 25, kBoxH = 32, kBoxGap = 3;

void drawCodeCard(Painter& p) {
    double w = 4 * kBoxW + 3 * kBoxGap + 12, h = kBoxH + 10;
    Shape card = Shape::rect(-w / 2, -h / 2, w, h);
    paper(p, card, 0, kLine);
    // A drawing pin at the top.
    p.fillCircle(0, -h / 2 + 1, 3.5, col(pal::kRed));
    for (int i = 0; i < 4; ++i) {
        double x = -w / 2 + 6 + i * (kBoxW + kBoxGap);
        Shape box = Shape::roundRect(x, -kBoxH / 2, kBoxW, kBoxH, 3);
        box.trace(p);
        p.setColor(col(pal::kWhite));
        p.fill();
        outline(p, box, kLineFine);
        double cx = x + kBoxW / 2;
        if (i < 2) {
            centredText(p, cx, 9, i == 0 ? "7" : "0", 24, true, pal::kPaperInk);
        } else {
            // The clock's hands stand for the digits they point at: short first, then long.
            p.save();
            p.translate(cx, kBoxH / 2 - 5);
            bool longHand = i == 3;
            drawHand(p, longHand, longHand ? 22 : 15);
            p.restore();
            rivet(p, cx, kBoxH / 2 - 5, 2.4, tone::kBrass);
        }
    }
}

// ============================================================================ the clock and hands

constexpr double kRimR = 62, kFaceR = 52, kNumR = 39;

void drawClock(Painter& p, bool set) {
    if (!p.hitMode()) {
        p.newPath();
        p.circle(4, 5, kRimR);
        p.setColor(col(pal::kShadow, 0.3));
        p.fill();
    }
    wood(p, Shape::circle(0, 0, kRimR), tone::kWalnut, true, 1, kLineBold);
    paper(p, Shape::circle(0, 0, kFaceR), 0, kLine);
    if (!p.hitMode()) {
        for (int i = 0; i < 60; ++i) {
            double a = i * M_PI / 30;
            double r0 = i % 5 ? 48 : 46;
            p.newPath();
            p.moveTo(std::sin(a) * r0, -std::cos(a) * r0);
            p.lineTo(std::sin(a) * 50, -std::cos(a) * 50);
            p.setLineWidth(i % 5 ? 0.8 : 1.8);
            p.setColor(col(pal::kInk));
            p.stroke();
        }
        // Every hour numbered, large enough to read where a hand points.
        for (int h = 1; h <= 12; ++h) {
            double a = h * M_PI / 6;
            std::string s = std::to_string(h);
            double x = std::sin(a) * kNumR, y = -std::cos(a) * kNumR;
            centredText(p, x, y + 4.8, s, 13.5, true, pal::kPaperInk);
        }
    }
    if (set) {
        for (auto [longHand, at] : {std::pair{false, kShortHandAt}, std::pair{true, kLongHandAt}}) {
            p.save();
            p.rotate(at * 30.0);
            drawHand(p, longHand, longHand ? kLongLen : kShortLen);
            p.restore();
        }
    }
    // The spindle, bare until the hands are on it.
    rivet(p, 0, 0, set ? 4.5 : 3.5, tone::kBrass);
    if (!set && !p.hitMode()) {
        p.newPath();
        p.circle(0, 0, 1.4);
        p.setColor(col(pal::kInk));
        p.fill();
    }
}

// The two hands lying side by side, pivots together, centred on the origin.
void drawLooseHands(Painter& p) {
    p.save();
    p.translate(-20, 0);
    p.save();
    p.rotate(74);
    drawHand(p, true, kLongLen);
    p.restore();
    p.save();
    p.rotate(106);
    drawHand(p, false, kShortLen);
    p.restore();
    rivet(p, 0, 0, 4, tone::kBrass);
    p.restore();
}

ArtClass handsItem() {
    ArtClass a = artClass(kHands, 1, [](Painter& p, int) {
        contactShadow(p, 0, 10, 30, 4, 0.3);
        drawLooseHands(p);
    });
    a.hit = hitBox(-32, -24, 64, 48, 10);
    return a;
}

ArtClass handsIcon() {
    ArtClass a = artClass(kHandsIcon, 1, [](Painter& p, int) {
        p.save();
        p.scale(0.8, 0.8);
        p.rotate(-30);
        p.translate(2, 0);
        drawLooseHands(p);
        p.restore();
    });
    a.hit = slotHit();
    return a;
}

// ============================================================================ the door

const DoorLook kDoorLook{DoorStyle::Panel, tone::of(0x9c3f33), tone::kOak};

ArtClass door() {
    ArtClass a;
    a.name = kDoor;
    a.frames = 4;  // 1 to 3 closed, 4 open
    a.draw = [](Painter& p, int f) { drawDoor(p, kDoorLook, f == kDoorOpen); };
    a.effects.push_back(rattleEffect(
        [](Painter& p, int f, double shake) { drawDoor(p, kDoorLook, f == kDoorOpen, shake); }, 6));
    a.stopAt(1);
    return a;
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    addStill(lib, kRoomShell, drawRoom);
    // The shelf and garage are scenery: they take no presses.
    ArtClass garage = artClass(kGarage, 1, [](Painter& p, int) { drawGarage(p); });
    garage.hit = [](Painter&, int) {};
    lib.add(std::move(garage));
    addAnim(lib, kToyCar, kCarFrames, [](Painter& p, int f) { drawCar(p, carPose(f)); });
    ArtClass card = artClass(kCodeCard, 1, [](Painter& p, int) { drawCodeCard(p); });
    card.hit = [](Painter&, int) {};
    lib.add(std::move(card));
    lib.add(handsItem());
    lib.add(handsIcon());
    ArtClass clock = artClass(kClock, 2, [](Painter& p, int f) { drawClock(p, f == kClockSet); });
    clock.stopAt(1);
    lib.add(std::move(clock));
    lib.add(door());
}

}  // namespace kh::stages::toy_car_safe
