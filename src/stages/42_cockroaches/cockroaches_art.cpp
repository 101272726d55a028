// Stage 42's own art: the kitchen (`roomShellCH37`, a sage wainscot over a chequered tile floor,
// lit by the lamp over the counter), the counter with its sink, the pedal bin, the pest notice
// that tells what to do, the slipper and its icon, the seven cockroaches scuttling round their
// own rounds and the splat (`mutukas`) each leaves when squashed.
#include "stages/42_cockroaches/cockroaches.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh::stages::cockroaches {

using namespace kh::art;
namespace L = kh::art::layout;

namespace {

constexpr double kDeg = 180 / M_PI;

// ============================================================================ the cockroach

// Chestnut shell, darker head, pale margin on the shield behind the head.
const Tone kShell{0xa35a2c, 0x74391a, 0x3f1d0c};
const Tone kShield{0xc58a52, 0x8e4d24, 0x4a240f};
constexpr uint32_t kLeg = 0x4a2614;

// A cockroach facing +x, centred on the origin, about 50 long and 44 across its legs. `gait`
// runs the legs (a whole stride every 1), `feel` waves the antennae.
void drawRoach(Painter& p, double gait, double feel) {
    p.setLineCap(LineCap::Round);
    p.setLineJoin(LineJoin::Round);
    if (!p.hitMode()) {
        p.newPath();
        p.ellipse(2, 3, 24, 12);
        p.setColor(col(pal::kShadow, 0.25));
        p.fill();
    }
    // Six legs in two tripods: front and back on one side with the middle on the other.
    double swing = std::sin(gait * kTau);
    struct Leg {
        double hipX, side, kneeX, kneeY, footX, footY;
        int tripod;
    };
    static const Leg legs[] = {
        {8, 1, 14, 13, 22, 19, 0},   {8, -1, 14, -13, 22, -19, 1}, {0, 1, 0, 15, -3, 22, 1},
        {0, -1, 0, -15, -3, -22, 0}, {-8, 1, -14, 13, -24, 20, 0}, {-8, -1, -14, -13, -24, -20, 1},
    };
    for (const Leg& l : legs) {
        double d = (l.tripod == 0 ? swing : -swing) * 5;
        p.newPath();
        p.moveTo(l.hipX, l.side * 5);
        p.lineTo(l.kneeX + d * 0.5, l.kneeY);
        p.lineTo(l.footX + d, l.footY);
        p.setLineWidth(4.2);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.newPath();
        p.moveTo(l.hipX, l.side * 5);
        p.lineTo(l.kneeX + d * 0.5, l.kneeY);
        p.lineTo(l.footX + d, l.footY);
        p.setLineWidth(2.0);
        p.setColor(col(kLeg));
        p.stroke();
    }
    // Two long antennae sweeping forward and out, feeling about.
    for (double side : {1.0, -1.0}) {
        double wave = std::sin(feel * kTau + (side > 0 ? 0 : 1.7)) * 4;
        p.newPath();
        p.moveTo(22, side * 3);
        p.curveTo(30, side * (6 + wave * 0.3), 36, side * (12 + wave), 40, side * (20 + wave));
        p.setLineWidth(3.2);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.newPath();
        p.moveTo(22, side * 3);
        p.curveTo(30, side * (6 + wave * 0.3), 36, side * (12 + wave), 40, side * (20 + wave));
        p.setLineWidth(1.4);
        p.setColor(col(kLeg));
        p.stroke();
    }
    // The wing cases: one long oval, parted down the middle.
    Shape body = Shape::ellipse(-4, 0, 21, 12);
    painted(p, body, kShell, kLine);
    if (!p.hitMode()) {
        p.newPath();
        p.moveTo(10, 0);
        p.curveTo(-2, 1, -14, 0.5, -25, 0);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk, 0.8));
        p.stroke();
        p.newPath();
        p.ellipse(-6, -6, 10, 2.6);
        p.setColor(col(pal::kHighlight, 0.4));
        p.fill();
    }
    // The shield behind the head, pale at its rim, and the head.
    Shape shield = Shape::ellipse(13, 0, 8, 10);
    painted(p, shield, kShield, kLine);
    Shape head = Shape::ellipse(21, 0, 4.5, 5);
    painted(p, head, kShell, kLine);
}

// A closed round through its points, as a smooth curve, walked at an even pace.
class Round {
  public:
    explicit Round(const std::vector<Point>& pts) {
        // A closed Catmull-Rom curve through the points, sampled finely.
        const int n = static_cast<int>(pts.size());
        const int steps = 40;
        for (int i = 0; i < n; ++i) {
            Point p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n],
                  p3 = pts[(i + 2) % n];
            for (int s = 0; s < steps; ++s) {
                double t = s / double(steps), t2 = t * t, t3 = t2 * t;
                auto cr = [&](double a, double b, double c, double d) {
                    return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                                  (-a + 3 * b - 3 * c + d) * t3);
                };
                samples_.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
            }
        }
        lengths_.push_back(0);
        for (size_t i = 1; i <= samples_.size(); ++i) {
            Point a = samples_[i - 1], b = samples_[i % samples_.size()];
            lengths_.push_back(lengths_.back() + std::hypot(b.x - a.x, b.y - a.y));
        }
    }
    double length() const { return lengths_.back(); }
    // Where the walker is after `s` units, and which way it faces (degrees).
    void at(double s, Point& where, double& heading) const {
        s = std::fmod(s, length());
        if (s < 0) s += length();
        size_t i = std::upper_bound(lengths_.begin(), lengths_.end(), s) - lengths_.begin() - 1;
        i = std::min(i, samples_.size() - 1);
        Point a = samples_[i], b = samples_[(i + 1) % samples_.size()];
        double seg = lengths_[i + 1] - lengths_[i];
        double t = seg > 0 ? (s - lengths_[i]) / seg : 0;
        where = {lerp(a.x, b.x, t), lerp(a.y, b.y, t)};
        // Facing along the curve a little ahead, so the turns are smooth.
        Point ahead = samples_[(i + 3) % samples_.size()];
        Point behind = samples_[(i + samples_.size() - 2) % samples_.size()];
        heading = std::atan2(ahead.y - behind.y, ahead.x - behind.x) * kDeg;
    }

  private:
    std::vector<Point> samples_;
    std::vector<double> lengths_;
};

// Each cockroach's round, in screen units, and how it goes about it: a round takes `frames`
// ticks in `dashes` dashes, each a quick run and a still moment to feel about.
struct RoundPlan {
    const char* cls;
    Spot home;
    std::vector<Point> points;
    int frames;
    int dashes;
    double still;  // the share of each dash spent standing still
};

const std::vector<RoundPlan>& plans() {
    static const std::vector<RoundPlan> all = {
        // On the wall left of the lamp.
        {"cockroachCH37_1",
         {105, 150},
         {{50, 110}, {160, 100}, {170, 185}, {90, 205}, {45, 165}},
         210,
         5,
         0.45},
        // Across the cupboard doors.
        {"cockroachCH37_2",
         {170, 305},
         {{60, 290}, {170, 278}, {280, 300}, {220, 336}, {90, 334}},
         240,
         6,
         0.5},
        // Along the floor in front of the counter and the bin.
        {"cockroachCH37_3",
         {320, 378},
         {{265, 374}, {340, 368}, {412, 374}, {340, 380}},
         200,
         4,
         0.4},
        // Round the lamp cord and the ceiling corner.
        {"cockroachCH37_4",
         {275, 140},
         {{215, 116}, {330, 110}, {340, 190}, {240, 182}},
         190,
         4,
         0.5},
        // Round the pest notice.
        {"cockroachCH37_5",
         {450, 165},
         {{375, 114}, {505, 110}, {508, 220}, {380, 228}},
         260,
         6,
         0.45},
        // Over the wainscot right of the bin.
        {"cockroachCH37_6",
         {470, 285},
         {{405, 262}, {505, 256}, {505, 318}, {410, 322}},
         220,
         5,
         0.5},
        // Along the splashback behind the sink and tap.
        {"cockroachCH37_7",
         {170, 222},
         {{55, 222}, {170, 212}, {290, 220}, {175, 230}},
         230,
         5,
         0.45},
    };
    return all;
}

// How far the walker has got on frame f: still moments between eased runs.
double distanceAt(const RoundPlan& plan, double length, int f) {
    double t = (f - 1) / double(plan.frames) * plan.dashes;
    double dash = std::floor(t), within = t - dash;
    double run = 1 - plan.still;
    double moved = within < run ? smooth(within / run) : 1;
    return (dash + moved) / plan.dashes * length;
}

ArtClass cockroach(const RoundPlan& plan) {
    auto round = std::make_shared<Round>(plan.points);
    ArtClass a;
    a.name = plan.cls;
    a.frames = plan.frames;
    a.draw = [plan, round](Painter& p, int f) {
        double s = distanceAt(plan, round->length(), f);
        Point where;
        double heading = 0;
        round->at(s, where, heading);
        p.save();
        p.translate(where.x - plan.home.x, where.y - plan.home.y);
        p.rotate(heading);
        // A stride every 16 units run; the antennae feel about faster while it stands.
        drawRoach(p, s / 16, f / 20.0);
        p.restore();
    };
    return a;
}

// ============================================================================ the splat

void drawSplat(Painter& p, int f) {
    double grow = easeOut(f / 4.0);
    p.save();
    p.scale(0.55 + 0.45 * grow, 0.55 + 0.45 * grow);
    if (f <= 3 && !p.hitMode()) {
        // The smack: short strokes bursting out.
        double r0 = 22 + f * 6, r1 = r0 + 10;
        p.newPath();
        for (int i = 0; i < 8; ++i) {
            double a = (i * 45 + 20) / kDeg;
            p.moveTo(std::cos(a) * r0, std::sin(a) * r0);
            p.lineTo(std::cos(a) * r1, std::sin(a) * r1);
        }
        p.setLineCap(LineCap::Round);
        p.setLineWidth(3);
        p.setColor(col(pal::kInk, 0.8 * (1 - f / 4.0)));
        p.stroke();
    }
    // A flattened blot with droplets round it, and two bent legs sticking out.
    p.setLineCap(LineCap::Round);
    for (double a : {40.0, 150.0, 250.0}) {
        double r = a / kDeg;
        p.newPath();
        p.moveTo(std::cos(r) * 12, std::sin(r) * 10);
        p.lineTo(std::cos(r) * 24, std::sin(r) * 20);
        p.lineTo(std::cos(r + 0.4) * 28, std::sin(r + 0.4) * 25);
        p.setLineWidth(3.6);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.setLineWidth(1.6);
        p.setColor(col(kLeg));
        p.stroke();
    }
    // The blot: a ring of lobes joined by smooth curves through the midpoints between them.
    Shape blot{{-26, -22, 52, 44}, [](Painter& q) {
                   const int n = 14;
                   std::vector<Point> pts;
                   for (int i = 0; i < n; ++i) {
                       double a = i / double(n) * kTau;
                       double r = (i % 2 ? 13 : 21) + 3 * std::sin(i * 2.3);
                       pts.push_back({std::cos(a) * r * 1.1, std::sin(a) * r * 0.9});
                   }
                   auto mid = [&](int i) {
                       Point a = pts[i % n], b = pts[(i + 1) % n];
                       return Point{(a.x + b.x) / 2, (a.y + b.y) / 2};
                   };
                   Point m0 = mid(0);
                   q.moveTo(m0.x, m0.y);
                   for (int i = 1; i <= n; ++i) {
                       Point c = pts[i % n], m = mid(i);
                       q.curveTo(c.x, c.y, c.x, c.y, m.x, m.y);
                   }
                   q.closePath();
               }};
    painted(p, blot, Tone{0x8a5a30, 0x5a3217, 0x2e180a}, kLine);
    if (!p.hitMode()) {
        p.newPath();
        p.ellipse(-5, -5, 7, 3);
        p.setColor(col(pal::kHighlight, 0.3));
        p.fill();
    }
    for (Point d : {Point{26, -8}, Point{-25, 10}, Point{8, 22}, Point{-10, -22}}) {
        Shape drop = Shape::ellipse(d.x, d.y, 3.2, 3.2);
        painted(p, drop, Tone{0x8a5a30, 0x5a3217, 0x2e180a}, kLineFine);
    }
    p.restore();
}

// ============================================================================ the slipper

// A tartan house slipper seen from above, toe to +x, about 74 by 32, centred on the origin.
void drawSlipper(Painter& p) {
    // The sole: a round heel, a narrow waist and a broad toe.
    Shape sole{{-37, -16, 76, 32}, [](Painter& q) {
                   q.moveTo(-36, 0);
                   q.curveTo(-36, -10, -28, -12, -20, -11);
                   q.curveTo(-10, -10, -4, -9, 6, -13);
                   q.curveTo(20, -18, 38, -14, 38, 0);
                   q.curveTo(38, 14, 20, 18, 6, 13);
                   q.curveTo(-4, 9, -10, 10, -20, 11);
                   q.curveTo(-28, 12, -36, 10, -36, 0);
                   q.closePath();
               }};
    painted(p, sole, tone::kOak, kLine);
    if (!p.hitMode()) {
        // The footbed, worn darker where the heel sits.
        p.newPath();
        p.ellipse(-22, 0, 10, 7);
        p.setColor(col(tone::kOak.dark, 0.55));
        p.fill();
    }
    // The cloth upper over the front of the foot, its opening curved back towards the heel.
    Shape upper{{-6, -16, 46, 32}, [](Painter& q) {
                    q.moveTo(0, -12);
                    q.curveTo(14, -17, 36, -14, 36, 0);
                    q.curveTo(36, 14, 14, 17, 0, 12);
                    q.curveTo(-8, 6, -8, -6, 0, -12);
                    q.closePath();
                }};
    painted(p, upper, tone::kCloth, kLine);
    if (!p.hitMode()) {
        // The tartan: pale checks across the cloth.
        p.save();
        upper.trace(p);
        p.clip();
        p.newPath();
        for (double x = 2; x < 40; x += 8) {
            p.moveTo(x, -18);
            p.lineTo(x, 18);
        }
        for (double y = -12; y < 14; y += 7) {
            p.moveTo(-8, y);
            p.lineTo(40, y);
        }
        p.setLineWidth(1.6);
        p.setColor(col(pal::kYellow, 0.55));
        p.stroke();
        p.restore();
        outline(p, upper, kLine);
        // The turned-over cuff along the opening.
        p.newPath();
        p.moveTo(0, -12);
        p.curveTo(-8, -6, -8, 6, 0, 12);
        p.setLineWidth(4);
        p.setColor(col(pal::kClothDark));
        p.stroke();
    }
}

ArtClass slipper() {
    ArtClass a;
    a.name = kSlipper;
    a.draw = [](Painter& p, int) {
        contactShadow(p, 3, 12, 36, 6, 0.3);
        p.save();
        p.rotate(-8);
        drawSlipper(p);
        p.restore();
    };
    a.hit = hitBox(-40, -25, 80, 50, 10);
    return a;
}

ArtClass slipperIcon() {
    ArtClass a;
    a.name = kSlipperIcon;
    a.draw = [](Painter& p, int) {
        p.save();
        p.rotate(-40);
        p.scale(0.56, 0.56);
        drawSlipper(p);
        p.restore();
    };
    a.hit = slotHit();
    return a;
}

// ============================================================================ the kitchen

constexpr double kCounterW = 264, kCounterH = 112;

void drawCounter(Painter& p) {
    double l = -kCounterW / 2, top = -kCounterH;
    contactShadow(p, 6, 2, kCounterW / 2 + 6, 8, 0.4);
    // The cupboards: three doors with brass knobs, on a recessed plinth.
    painted(p, Shape::rect(l + 6, -12, kCounterW - 12, 12), tone::of(0x3e5a44), kLine);
    Shape carcass = Shape::rect(l, top + 12, kCounterW, kCounterH - 24);
    painted(p, carcass, tone::of(0x5f8a68), kLineBold);
    double doorW = (kCounterW - 16) / 3;
    for (int i = 0; i < 3; ++i) {
        double x = l + 6 + i * (doorW + 2);
        Shape door = Shape::roundRect(x, top + 18, doorW, kCounterH - 36, 4);
        painted(p, door, tone::of(0x6f9c78), kLine);
        if (!p.hitMode()) {
            Shape panel = Shape::roundRect(x + 9, top + 26, doorW - 18, kCounterH - 52, 3);
            outline(p, panel, kLineFine);
        }
        knob(p, i == 0 ? x + doorW - 10 : x + 10, top + 44, 4);
    }
    // The worktop, and the sink let into it with its tap.
    Shape worktop = Shape::roundRect(l - 8, top, kCounterW + 16, 14, 3);
    wood(p, worktop, tone::kOak, false, 1, kLineBold);
    Shape basin = Shape::roundRect(-40, top + 2, 80, 6, 3);
    metal(p, basin, tone::kSilver, kLine);
    Shape tapFoot = Shape::roundRect(-6, top - 10, 12, 10, 2);
    metal(p, tapFoot, tone::kSilver, kLine);
    Shape neck{{-4, top - 44, 34, 36}, [top](Painter& q) {
                   q.moveTo(-4, top - 8);
                   q.lineTo(-4, top - 34);
                   q.curveTo(-4, top - 46, 24, top - 46, 24, top - 34);
                   q.lineTo(24, top - 26);
                   q.lineTo(17, top - 26);
                   q.lineTo(17, top - 33);
                   q.curveTo(17, top - 38, 3, top - 38, 3, top - 33);
                   q.lineTo(3, top - 8);
                   q.closePath();
               }};
    metal(p, neck, tone::kSilver, kLine);
    for (double x : {-14.0, 14.0}) metal(p, Shape::ellipse(x, top - 6, 5, 3), tone::kBrass, kLine);
    // A plate and a cup, and the crumbs that bring the cockroaches.
    Shape plate = Shape::ellipse(84, top - 3, 26, 5);
    painted(p, plate, tone::kPaper, kLine);
    Shape cup = Shape::roundRect(-96, top - 20, 20, 20, 4);
    painted(p, cup, tone::of(pal::kBlue), kLine);
    if (!p.hitMode()) {
        p.newPath();
        p.arc(-72, top - 11, 6, -90, 90);
        p.setLineWidth(3);
        p.setColor(col(pal::kInk));
        p.stroke();
        for (Point c : {Point{60, -4}, Point{70, -2}, Point{108, -5}, Point{-30, -3}})
            p.fillCircle(c.x, top + c.y + 4, 1.6, col(pal::kOakDark));
    }
}

void drawBin(Painter& p) {
    contactShadow(p, 3, 0, 30, 6, 0.35);
    Shape body{{-24, -68, 48, 66}, [](Painter& q) {
                   q.moveTo(-22, -62);
                   q.lineTo(22, -62);
                   q.lineTo(18, -2);
                   q.lineTo(-18, -2);
                   q.closePath();
               }};
    metal(p, body, tone::kSilver, kLine);
    Shape lid = Shape::roundRect(-25, -72, 50, 11, 5);
    metal(p, lid, tone::kSilver, kLine);
    Shape pedal = Shape::roundRect(-10, -8, 20, 6, 2);
    metal(p, pedal, tone::kIron, kLine);
    if (!p.hitMode()) {
        for (double x : {-10.0, 0.0, 10.0}) {
            p.newPath();
            p.moveTo(x, -54);
            p.lineTo(x * 0.85, -12);
            p.setLineWidth(kLineFine);
            p.setColor(col(pal::kSilverDark));
            p.stroke();
        }
    }
}

// The pest notice pinned to the wall: a cockroach "x 7" above, the slipper coming down on one
// below: seven to squash, and with what.
void drawNotice(Painter& p) {
    contactShadow(p, 6, 52, 54, 6, 0.2);
    Shape sheet = Shape::rect(-60, -48, 120, 96);
    paper(p, sheet, 0, kLine);
    if (p.hitMode()) return;
    // The border of a printed notice.
    Shape border = Shape::rect(-54, -42, 108, 84);
    p.setLineWidth(2);
    border.trace(p);
    p.setColor(col(pal::kRed));
    p.stroke();
    // "x 7" beside a cockroach.
    p.save();
    p.translate(-26, -18);
    p.rotate(-90);
    p.scale(0.5, 0.5);
    drawRoach(p, 0, 0.2);
    p.restore();
    centredText(p, 18, -6, "\xc3\x97 7", 26, true, pal::kPaperInk);
    // The slipper coming down onto a splat, with strokes for the blow.
    p.save();
    p.translate(-14, 17);
    p.rotate(-24);
    p.scale(0.52, 0.52);
    drawSlipper(p);
    p.restore();
    p.save();
    p.translate(28, 26);
    p.scale(0.36, 0.36);
    drawSplat(p, kSplatFrames);
    p.restore();
    p.newPath();
    p.moveTo(10, 6);
    p.lineTo(18, 12);
    p.moveTo(14, 2);
    p.lineTo(23, 6);
    p.setLineWidth(2);
    p.setLineCap(LineCap::Round);
    p.setColor(col(pal::kPaperInk));
    p.stroke();
    // The pin.
    p.fillCircle(0, -44, 4, col(pal::kRed));
    outline(p, Shape::ellipse(0, -44, 4, 4), kLineFine);
}

// The kitchen: the shell's wall, light and floor, with the floor laid in chequered tiles.
void drawKitchen(Painter& p) {
    RoomStyle st{mood::kSage, WallKind::Wainscot, LightKind::Lamp, 250};
    SoftLayers light({0, 0, L::kScreenW, L::kScreenH});
    drawRoomShell(p, st, &light);
    if (!p.hitMode()) {
        // Tiles in rows running away from the viewer, alternately pale and dark over the
        // shell's shaded floor, so the lamp's light still falls on them.
        p.save();
        p.newPath();
        p.rect(0, L::kFloorY, L::kScreenW, L::kScreenH - L::kFloorY);
        p.clip();
        const double vx = 400, vy = -260;
        double rows[] = {L::kFloorY, 384, 412, 446, 486};
        for (int r = 0; r + 1 < 5; ++r) {
            double y0 = rows[r], y1 = rows[r + 1];
            double k0 = (y0 - vy) / (L::kScreenH - vy), k1 = (y1 - vy) / (L::kScreenH - vy);
            for (int i = -12; i <= 12; ++i) {
                double xa = 400 + i * 64, xb = xa + 64;
                p.newPath();
                p.moveTo(vx + (xa - vx) * k0, y0);
                p.lineTo(vx + (xb - vx) * k0, y0);
                p.lineTo(vx + (xb - vx) * k1, y1);
                p.lineTo(vx + (xa - vx) * k1, y1);
                p.closePath();
                bool dark = ((i + r) & 1) != 0;
                p.setColor(dark ? col(0x2f4a3a, 0.45) : col(pal::kPaper, 0.35));
                p.fill();
            }
            p.newPath();
            p.moveTo(0, y1);
            p.lineTo(L::kScreenW, y1);
            p.setLineWidth(kLineFine);
            p.setColor(col(pal::kInkSoft, 0.5));
            p.stroke();
        }
        p.restore();
    }
    light.paint(p);
}

}  // namespace

const char* cockroachClass(int k) {
    return plans()[std::clamp(k, 1, kCockroaches) - 1].cls;
}

Spot cockroachHome(int k) {
    return plans()[std::clamp(k, 1, kCockroaches) - 1].home;
}

void registerArt(ArtLibrary& lib) {
    addStill(lib, kRoomShell, drawKitchen);
    addStill(lib, kCounter, drawCounter);
    addStill(lib, kBin, drawBin);
    addStill(lib, kNotice, drawNotice);
    lib.add(slipper());
    lib.add(slipperIcon());
    for (const RoundPlan& plan : plans()) lib.add(cockroach(plan));
    ArtClass splat = artClass(kSplat, kSplatFrames, drawSplat);
    splat.stopAt(kSplatFrames);  // plays once from its creation, then stays
    lib.add(std::move(splat));
}

}  // namespace kh::stages::cockroaches
