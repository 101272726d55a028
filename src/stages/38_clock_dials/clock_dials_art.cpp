// Stage 38's own art: `roomShellCH58`, a stone-walled railway waiting room under a lamp;
// `hourDialCH58` (24 frames, hours 0 to 23 on a 24-hour face) and `minuteDialCH58` (12 frames,
// minutes in fives), each with its reading in figures under the face; `ticketBoothCH58`, the
// ticket office with its "next train" board and counter; `ticketWindowCH58`, its window (1 the
// shutter down, 2 rolled up and lit); `timetableCH58`, the departures board of four towns, each
// with its sign; `benchCH58`, the bench with the ticket to the anchor town left on it.
#include <cmath>
#include <cstdio>
#include <string>

#include "assets/art/easing.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/38_clock_dials/clock_dials.h"

namespace kh::stages::clock_dials {

using namespace kh::art;

namespace {

constexpr uint32_t kBoard = 0x23342f;  // the dark green of the railway's boards

std::string twoDigits(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

void strokeIn(Painter& p, uint32_t c, double w) {
    p.setLineWidth(w);
    p.setLineCap(LineCap::Round);
    p.setLineJoin(LineJoin::Round);
    p.setColor(col(c));
    p.stroke();
}

// ---------------------------------------------------------------------------- town signs

enum class Town { Castle, Pine, Anchor, Mill };

// The sign of a town, about 2 s units across, centred on x, y, drawn in `c`.
void drawTownSign(Painter& p, Town t, double x, double y, double s, uint32_t c) {
    p.save();
    p.translate(x, y);
    p.scale(s / 10, s / 10);
    switch (t) {
        case Town::Castle:  // a tower with battlements and a doorway
            p.newPath();
            p.moveTo(-7, 9);
            p.lineTo(-7, -9);
            p.lineTo(-4, -9);
            p.lineTo(-4, -6);
            p.lineTo(-1.5, -6);
            p.lineTo(-1.5, -9);
            p.lineTo(1.5, -9);
            p.lineTo(1.5, -6);
            p.lineTo(4, -6);
            p.lineTo(4, -9);
            p.lineTo(7, -9);
            p.lineTo(7, 9);
            p.closePath();
            p.setColor(col(c));
            p.fill();
            p.fillRect(-2.5, 3, 5, 6, col(kBoard));
            break;
        case Town::Pine:  // a fir tree of three tiers on its trunk
            for (int i = 0; i < 3; ++i) {
                double top = -10 + i * 5, w = 4 + i * 2.5;
                p.newPath();
                p.moveTo(0, top);
                p.lineTo(w, top + 7);
                p.lineTo(-w, top + 7);
                p.closePath();
                p.setColor(col(c));
                p.fill();
            }
            p.fillRect(-1.5, 7, 3, 3.5, col(c));
            break;
        case Town::Anchor:  // a ring, the shank with its stock, and the curved arms
            p.newPath();
            p.circle(0, -7.5, 2.5);
            strokeIn(p, c, 1.8);
            p.newPath();
            p.moveTo(0, -5);
            p.lineTo(0, 9);
            p.moveTo(-5, -2.5);
            p.lineTo(5, -2.5);
            strokeIn(p, c, 2);
            p.newPath();
            p.moveTo(-8, 2);
            p.curveTo(-7, 9, 7, 9, 8, 2);
            strokeIn(p, c, 2);
            p.newPath();
            p.moveTo(-8, 2);
            p.lineTo(-9.5, 5);
            p.moveTo(8, 2);
            p.lineTo(9.5, 5);
            strokeIn(p, c, 1.8);
            break;
        case Town::Mill:  // a windmill: four sails crossed over its little tower
            p.newPath();
            p.moveTo(-3.5, 10);
            p.lineTo(-2, -1);
            p.lineTo(2, -1);
            p.lineTo(3.5, 10);
            p.closePath();
            p.setColor(col(c));
            p.fill();
            p.newPath();
            p.moveTo(-8, -9);
            p.lineTo(8, 7);
            p.moveTo(8, -9);
            p.lineTo(-8, 7);
            strokeIn(p, c, 2.2);
            break;
    }
    p.restore();
}

// ---------------------------------------------------------------------------- the dials

// A clock dial of `steps` positions on frame f: the brass ring, the face with its ticks and
// figures, the hand, and the reading in figures on a plate under the face. It holds no
// children, so locking it leaves nothing on it pressable.
void drawClockDial(Painter& p, int f, bool hours) {
    const double r = kDialR;
    const int steps = hours ? kHours : kMinuteSteps;
    if (!p.hitMode()) {
        p.newPath();
        p.circle(3, 4, r);
        p.setColor(col(pal::kShadow, 0.4));
        p.fill();
    }
    // The reading plate hangs under the face: part of what a press on the dial hits.
    Shape plate = Shape::roundRect(-22, r - 4, 44, 24, 4);
    metal(p, plate, tone::kBrass, kLine);
    metal(p, Shape::circle(0, 0, r), tone::kBrass, kLine);
    Shape face = Shape::circle(0, 0, r - 6);
    paper(p, face, 0, kLineFine);
    if (p.hitMode()) return;
    // Ticks at every position, figures at every third: 0, 3, 6 .. 21 hours or 00, 15, 30, 45.
    for (int i = 0; i < steps; ++i) {
        double a = i * kTau / steps - kTau / 4;
        bool major = i % 3 == 0;  // every third hour, or every quarter hour
        double r0 = r - 7, r1 = major ? r - 13 : (hours ? r - 10 : r - 12);
        p.newPath();
        p.moveTo(std::cos(a) * r0, std::sin(a) * r0);
        p.lineTo(std::cos(a) * r1, std::sin(a) * r1);
        strokeIn(p, pal::kInk, major ? 1.8 : 1.1);
        if (major) {
            int v = hours ? i : i * 5;
            double tr = r - 22;
            centredText(p, std::cos(a) * tr, std::sin(a) * tr + 3.6,
                        hours ? std::to_string(v) : twoDigits(v), 11, true, pal::kPaperInk);
        }
    }
    // The hand: a short broad one for the hours, a long slim one for the minutes.
    double len = hours ? r - 24 : r - 14, w = hours ? 4.2 : 2.6;
    p.save();
    p.rotate((f - 1) * 360.0 / steps);
    p.newPath();
    p.moveTo(-w, 6);
    p.lineTo(-w * 0.6, -len + 6);
    p.lineTo(0, -len);
    p.lineTo(w * 0.6, -len + 6);
    p.lineTo(w, 6);
    p.closePath();
    p.setColor(col(pal::kRed));
    p.fillPreserve();
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.restore();
    metal(p, Shape::circle(0, 0, 5), tone::kBrass, kLineFine);
    // The reading, dark figures on the brass plate.
    p.fillRect(-17, r + 1, 34, 15, col(kBoard));
    centredText(p, 0, r + 13.5, twoDigits(hours ? hourOf(f) : minuteOf(f)), 13, true, pal::kWhite);
}

// ---------------------------------------------------------------------------- the booth

constexpr double kBoothW = 300, kBoothH = 290;

void drawBooth(Painter& p) {
    double l = -kBoothW / 2, top = -kBoothH;
    contactShadow(p, 8, 0, kBoothW / 2 + 10, 9, 0.4);
    Shape body = Shape::rect(l, top + 24, kBoothW, kBoothH - 24);
    wood(p, body, tone::kOak, true, 6, kLineBold);
    // The cornice with the sign, and the board that holds the dials.
    Shape cornice = Shape::roundRect(l - 8, top, kBoothW + 16, 30, 4);
    wood(p, cornice, tone::kWalnut, false, 1, kLineBold);
    double dialsTop = kDialsY - kBoothY;  // the dials' centre line, from the foot
    Shape board =
        Shape::roundRect(l + 14, dialsTop - kDialR - 10, kBoothW - 28, 2 * kDialR + 38, 6);
    painted(p, board, tone::of(kBoard), kLineBold);
    // The window's frame and the counter under it.
    double winTop = kWindowY - kBoothY - 44;
    Shape frame = Shape::rect(-88, winTop - 8, 176, 96);
    wood(p, frame, tone::kWalnut, false, 1, kLine);
    Shape counter = Shape::roundRect(-106, winTop + 84, 212, 14, 3);
    wood(p, counter, tone::kWalnut, false, 1, kLineBold);
    // Panels under the counter.
    for (double x : {-120.0, 12.0})
        wood(p, Shape::rect(x, winTop + 110, 108, -winTop - 126), tone::kWood, true, 1, kLineFine);
    if (p.hitMode()) return;
    centredText(p, 0, top + 21, "NEXT TRAIN", 17, true, pal::kWhite);
    // The colon between hours and minutes, as the times are written.
    double cx = (kHourX + kMinuteX) / 2 - kBoothX;
    p.fillCircle(cx, dialsTop - 9, 4.5, col(pal::kWhite));
    p.fillCircle(cx, dialsTop + 9, 4.5, col(pal::kWhite));
}

// ---------------------------------------------------------------------------- the window

void drawWindow(Painter& p, bool up) {
    constexpr double w = 160, h = 80;
    Shape opening = Shape::rect(-w / 2, -h / 2, w, h);
    if (up) {
        shadedFill(p, opening, Tone{0xffe6a8, 0xe8bf74, 0xa87a3c});
        if (p.hitMode()) return;
        lightPool(p, -20, -10, 70, pal::kLamp, 0.5);
        // Pigeonholes of tickets on the back wall, and the rolled-up shutter at the top.
        for (int i = 0; i < 5; ++i) p.fillRect(-60 + i * 26, -24, 18, 14, col(pal::kOakDark, 0.6));
        outline(p, opening, kLine);
        metal(p, Shape::roundRect(-w / 2, -h / 2, w, 10, 5), tone::kIron, kLineFine);
        return;
    }
    metal(p, opening, tone::kIron, kLine);
    if (p.hitMode()) return;
    for (int i = 1; i < 8; ++i) {
        double y = -h / 2 + i * h / 8;
        p.fillRect(-w / 2 + 1, y - 0.8, w - 2, 1.6, col(pal::kIronDark));
    }
    Shape sign = Shape::roundRect(-36, -11, 72, 22, 4);
    paper(p, sign, 0, kLineFine);
    centredText(p, 0, 5, "CLOSED", 13, true, pal::kRed);
}

// ---------------------------------------------------------------------------- the timetable

constexpr double kTableW = 186, kTableH = 190;

struct Departure {
    Town town;
    const char* name;
    const char* time;
};
const Departure kDepartures[4] = {{Town::Castle, "Castleton", "09:20"},
                                  {Town::Pine, "Pinehurst", "11:05"},
                                  {Town::Anchor, "Harbourside", "13:45"},
                                  {Town::Mill, "Millbrook", "16:30"}};

void drawTimetable(Painter& p) {
    double l = -kTableW / 2, t = -kTableH / 2;
    if (!p.hitMode()) {
        p.newPath();
        p.rect(l + 5, t + 7, kTableW, kTableH);
        p.setColor(col(pal::kShadow, 0.3));
        p.fill();
    }
    wood(p, Shape::rect(l, t, kTableW, kTableH), tone::kWalnut, false, 1, kLineBold);
    Shape inner = Shape::rect(l + 9, t + 9, kTableW - 18, kTableH - 18);
    shadedFill(p, inner, tone::of(kBoard));
    if (p.hitMode()) return;
    outline(p, inner, kLineFine);
    centredText(p, 0, t + 32, "DEPARTURES", 15, true, pal::kYellow);
    p.fillRect(l + 18, t + 40, kTableW - 36, 1.6, col(pal::kYellow, 0.7));
    for (int i = 0; i < 4; ++i) {
        double y = t + 66 + i * 33;
        drawTownSign(p, kDepartures[i].town, l + 26, y - 5, 9, pal::kWhite);
        p.setFont(11.5, FontWeight::Bold);
        p.setColor(col(pal::kWhite));
        p.text(l + 38, y, kDepartures[i].name);
        p.setFont(12, FontWeight::Bold);
        p.setColor(col(pal::kYellow));
        p.text(-l - 52, y, kDepartures[i].time);
    }
}

// ---------------------------------------------------------------------------- the bench

constexpr double kBenchW = 176;

void drawBench(Painter& p) {
    double l = -kBenchW / 2;
    contactShadow(p, 6, 0, kBenchW / 2 + 6, 7, 0.4);
    for (double x : {l + 12.0, -l - 22.0})
        metal(p, Shape::rect(x, -40, 10, 40), tone::kIron, kLine);
    wood(p, Shape::roundRect(l, -64, kBenchW, 12, 3), tone::kWood, false, 1, kLine);
    wood(p, Shape::roundRect(l, -48, kBenchW, 12, 3), tone::kWood, false, 1, kLine);
    wood(p, Shape::roundRect(l - 4, -40, kBenchW + 8, 10, 3), tone::kOak, false, 1, kLine);
    // The ticket left on the seat: a single to the town with the anchor.
    p.save();
    p.translate(18, -54);
    p.rotate(-6);
    Shape ticket = Shape::roundRect(-60, -20, 120, 40, 4);
    paper(p, ticket, 0, kLine);
    if (!p.hitMode()) {
        p.fillRect(-60, -20, 120, 11, col(pal::kRed));
        centredText(p, 0, -11.5, "SINGLE", 9, true, pal::kWhite);
        drawTownSign(p, Town::Anchor, -44, 4, 10, pal::kInk);
        p.setFont(9, FontWeight::Bold);
        p.setColor(col(pal::kPaperInk));
        p.text(-30, 2, "TO");
        p.text(-30, 13, "HARBOURSIDE");
    }
    p.restore();
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kStone, WallKind::Stone, LightKind::Lamp, 230};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    addStill(lib, kTimetable, drawTimetable);
    addStill(lib, kBench, drawBench);
    addStill(lib, kBooth, drawBooth);
    {
        ArtClass a =
            artClass(kWindow, 2, [](Painter& p, int f) { drawWindow(p, f == kShutterUp); });
        a.stopAt(1);
        lib.add(std::move(a));
    }
    {
        ArtClass a =
            artClass(kHourDial, kHours, [](Painter& p, int f) { drawClockDial(p, f, true); });
        a.stopAt(1);
        lib.add(std::move(a));
    }
    {
        ArtClass a = artClass(kMinuteDial, kMinuteSteps,
                              [](Painter& p, int f) { drawClockDial(p, f, false); });
        a.stopAt(1);
        lib.add(std::move(a));
    }
}

}  // namespace kh::stages::clock_dials
