// Stage 37's own art: `roomShellCH32`, a rose-striped theatre dressing room under a lamp;
// `maskDialCH32`, the brass-ringed mask dials (one face a frame); `playbillCH32`, the playbill
// with tonight's cast of four numbered masks; `dressingTableCH32`, the table with its mirror
// ringed by bulbs and the numbered sockets of the dials; `jewelBoxCH32`, the jewel box on the
// table (1 shut, 2 its lid thrown back).
#include <cmath>
#include <string>

#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/37_six_face_dials/six_face_dials.h"

namespace kh::stages::six_face_dials {

using namespace kh::art;

namespace {

void inkStroke(Painter& p, double w) {
    p.setLineWidth(w);
    p.setLineCap(LineCap::Round);
    p.setColor(col(pal::kInk));
    p.stroke();
}

// ---------------------------------------------------------------------------- the masks

// Mask face k (1 to 6) at the origin, its oval `r` units across half its width; the features
// alone tell the faces apart, so no face leans on colour.
void drawMask(Painter& p, int k, double r) {
    double s = r / 20;  // the features are drawn for a mask of half-width 20
    Shape oval = Shape::ellipse(0, 0, r, r * 1.18);
    painted(p, oval, Tone{pal::kWhite, 0xf1e2c6, 0xc9ad84}, r > 15 ? kLine : kLineFine);
    if (p.hitMode()) return;
    p.save();
    p.scale(s, s);
    // Rosy cheeks, under every face.
    p.fillCircle(-11, 7, 4, col(pal::kPink, 0.45));
    p.fillCircle(11, 7, 4, col(pal::kPink, 0.45));
    auto eyeOpen = [&](double x) { p.fillCircle(x, -5, 3.2, col(pal::kInk)); };
    auto arc = [&](double cx, double cy, double rr, double from, double to) {
        p.newPath();
        p.arc(cx, cy, rr, from, to);
        inkStroke(p, 2.4);
    };
    auto line = [&](double x0, double y0, double x1, double y1) {
        p.newPath();
        p.moveTo(x0, y0);
        p.lineTo(x1, y1);
        inkStroke(p, 2.4);
    };
    switch (k) {
        case 1:  // laughing: eyes squeezed into up-turned arcs, a wide open smile
            arc(-7.5, -3, 4.5, 200, 340);
            arc(7.5, -3, 4.5, 200, 340);
            p.newPath();
            p.moveTo(-10, 6);
            p.curveTo(-8, 18, 8, 18, 10, 6);
            p.closePath();
            p.setColor(col(pal::kInk));
            p.fill();
            break;
        case 2:  // weeping: drooping brows, a frown and a tear
            line(-12, -11, -4, -13);
            line(12, -11, 4, -13);
            eyeOpen(-7.5);
            eyeOpen(7.5);
            arc(0, 17, 8, 215, 325);
            p.newPath();
            p.moveTo(-8, 0);
            p.curveTo(-10.5, 4, -10.5, 7, -8, 7);
            p.curveTo(-5.5, 7, -5.5, 4, -8, 0);
            p.setColor(col(pal::kBlue));
            p.fill();
            break;
        case 3:  // astonished: brows raised high, round eyes, a round mouth
            arc(-7.5, -10, 5, 200, 340);
            arc(7.5, -10, 5, 200, 340);
            p.newPath();
            p.circle(-7.5, -3, 3.6);
            inkStroke(p, 2.2);
            p.newPath();
            p.circle(7.5, -3, 3.6);
            inkStroke(p, 2.2);
            p.newPath();
            p.ellipse(0, 11, 4.5, 5.5);
            p.setColor(col(pal::kInk));
            p.fill();
            break;
        case 4:  // asleep: shut eyes with lashes, a small mouth and a "z"
            arc(-7.5, -6, 4.5, 20, 160);
            arc(7.5, -6, 4.5, 20, 160);
            p.newPath();
            p.ellipse(0, 11, 2.6, 2);
            p.setColor(col(pal::kInk));
            p.fill();
            p.newPath();
            p.moveTo(9, -20);
            p.lineTo(15, -20);
            p.lineTo(9, -14);
            p.lineTo(15, -14);
            inkStroke(p, 2);
            break;
        case 5:  // winking: one eye open, the other a line, a smile drawn up to one side
            eyeOpen(-7.5);
            line(4, -4, 11, -4);
            p.newPath();
            p.moveTo(-9, 8);
            p.curveTo(-4, 14, 5, 13, 10, 5);
            inkStroke(p, 2.4);
            break;
        default:  // furious: brows slanted down to the nose, a set straight mouth
            line(-12, -13, -3, -8);
            line(12, -13, 3, -8);
            eyeOpen(-7.5);
            eyeOpen(7.5);
            line(-8, 12, 8, 12);
            line(-8, 12, -10, 14);
            line(8, 12, 10, 14);
            break;
    }
    p.restore();
}

// A dial of the table: a brass ring holding mask k, with a notch at the top so that it reads
// as a knob that turns. It holds no children, so locking its pointer leaves nothing pressable.
void drawMaskDial(Painter& p, int k) {
    double r = kDialSize / 2;
    if (!p.hitMode()) {
        p.newPath();
        p.circle(2.5, 3.5, r);
        p.setColor(col(pal::kShadow, 0.4));
        p.fill();
    }
    metal(p, Shape::circle(0, 0, r), tone::kBrass, kLine);
    Shape well = Shape::circle(0, 0, r - 5);
    shadedFill(p, well, Tone{0x8a3e46, 0x6b2a33, 0x431920});
    if (p.hitMode()) return;
    outline(p, well, kLineFine);
    p.newPath();
    p.moveTo(-4, -r + 1);
    p.lineTo(4, -r + 1);
    p.lineTo(0, -r + 6);
    p.closePath();
    p.setColor(col(pal::kBrassDark));
    p.fill();
    drawMask(p, k, 18);
}

// ---------------------------------------------------------------------------- the playbill

constexpr double kBillW = 164, kBillH = 232;

void drawPlaybill(Painter& p) {
    double l = -kBillW / 2, t = -kBillH / 2;
    if (!p.hitMode()) {
        p.newPath();
        p.rect(l + 5, t + 7, kBillW, kBillH);
        p.setColor(col(pal::kShadow, 0.3));
        p.fill();
    }
    paper(p, Shape::rect(l, t, kBillW, kBillH), 0, kLine);
    if (p.hitMode()) return;
    // A red band with the evening's title, and a rule of stars under it.
    p.fillRect(l + 8, t + 8, kBillW - 16, 34, col(pal::kRed));
    centredText(p, 0, t + 32, "TONIGHT", 19, true, pal::kWhite);
    for (int i = 0; i < 5; ++i) {
        starPath(p, l + 30 + i * 26, t + 54, 4.5, 2);
        p.setColor(col(pal::kBrassDark));
        p.fill();
    }
    // The cast: four masks numbered 1 to 4, two by two, as the table numbers its dials.
    for (int i = 0; i < 4; ++i) {
        double cx = (i % 2 == 0 ? -36 : 36), cy = t + 100 + (i / 2) * 78;
        p.save();
        p.translate(cx, cy);
        drawMask(p, kCast[i], 24);
        p.restore();
        double nx = cx + (i % 2 == 0 ? -30 : 30), ny = cy - 26;
        p.fillCircle(nx, ny, 10, col(pal::kPaper));
        p.newPath();
        p.circle(nx, ny, 10);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk));
        p.stroke();
        centredText(p, nx, ny + 5.5, std::string(1, static_cast<char>('1' + i)), 15, true,
                    pal::kInk);
    }
    // Two drawing pins at the top corners.
    for (double x : {l + 12.0, -l - 12.0}) {
        p.fillCircle(x, t + 4, 4.5, col(pal::kRed));
        p.newPath();
        p.circle(x, t + 4, 4.5);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
}

// ---------------------------------------------------------------------------- the table

constexpr double kTableW = 340, kMirrorW = 206, kMirrorH = 138;

void drawTable(Painter& p) {
    double l = -kTableW / 2;
    double top = kTableTopY;
    // The mirror stands on the back of the table, ringed by bulbs.
    double ml = -kMirrorW / 2 - 20, mt = top - kMirrorH - 8;
    Shape frame = Shape::roundRect(ml, mt, kMirrorW, kMirrorH + 8, 8);
    wood(p, frame, tone::kWalnut, false, 1, kLineBold);
    Shape glassArea = Shape::roundRect(ml + 16, mt + 16, kMirrorW - 32, kMirrorH - 24, 4);
    shadedFill(p, glassArea, Tone{0xd8e4e6, 0xa9bfc4, 0x71898f});
    if (!p.hitMode()) {
        glass(p, glassArea, kLineFine);
        for (int i = 0; i < 5; ++i) {
            double bx = ml + 18 + i * (kMirrorW - 36) / 4.0;
            lightPool(p, bx, mt + 8, 16, pal::kLamp, 0.35);
            p.fillCircle(bx, mt + 8, 5.5, col(pal::kLampCore));
            p.newPath();
            p.circle(bx, mt + 8, 5.5);
            p.setLineWidth(kLineFine);
            p.setColor(col(pal::kInk));
            p.stroke();
        }
        for (int i = 1; i < 4; ++i) {
            double by = mt + 8 + i * (kMirrorH - 8) / 4.0;
            for (double bx : {ml + 8, ml + kMirrorW - 8}) {
                lightPool(p, bx, by, 14, pal::kLamp, 0.3);
                p.fillCircle(bx, by, 5, col(pal::kLampCore));
                p.newPath();
                p.circle(bx, by, 5);
                p.setLineWidth(kLineFine);
                p.setColor(col(pal::kInk));
                p.stroke();
            }
        }
    }
    contactShadow(p, 8, 0, kTableW / 2 + 10, 9, 0.4);
    // Legs, the apron with the dial sockets, and the top.
    for (double x : {l + 10.0, -l - 26.0})
        wood(p, Shape::rect(x, top + 80, 16, -top - 80), tone::kWalnut, true, 1, kLine);
    Shape apron = Shape::roundRect(l + 4, top + 10, kTableW - 8, 90, 4);
    wood(p, apron, tone::kWalnut, false, 1, kLineBold);
    Shape board = Shape::roundRect(l - 8, top - 4, kTableW + 16, 16, 4);
    wood(p, board, tone::kOak, false, 1, kLineBold);
    if (p.hitMode()) return;
    // The numbered brass plate beside each socket, and a recess the dial sits in.
    for (int i = 0; i < 4; ++i) {
        double x = (i - 1.5) * kDialStep;
        p.fillCircle(x + 1, kDialY + 1, kDialSize / 2 + 4, col(pal::kShadow, 0.35));
        Shape plate = Shape::circle(x - kDialSize / 2 - 3, kDialY - kDialSize / 2 - 1, 9);
        metal(p, plate, tone::kBrass, kLineFine);
        centredText(p, x - kDialSize / 2 - 3, kDialY - kDialSize / 2 + 4,
                    std::string(1, static_cast<char>('1' + i)), 13, true, pal::kInk);
    }
}

// ---------------------------------------------------------------------------- the jewel box

void drawJewelBox(Painter& p, bool open) {
    constexpr double w = 62, h = 30;
    contactShadow(p, 4, 0, w / 2 + 4, 5, 0.35);
    if (open) {
        // The lid thrown back against the mirror, its velvet lining lit.
        Shape lid = Shape::polygon(
            {{-w / 2, -h}, {w / 2, -h}, {w / 2 + 4, -h - 36}, {-w / 2 - 4, -h - 36}});
        painted(p, lid, tone::of(pal::kCloth), kLine);
        if (!p.hitMode()) {
            p.fillRect(-w / 2 + 5, -h - 31, w - 10, 27, col(0x7a2230));
            lightPool(p, 0, -h - 6, 34, pal::kLamp, 0.3);
        }
    }
    Shape body = Shape::roundRect(-w / 2, -h, w, h, 3);
    painted(p, body, tone::of(pal::kCloth), kLine);
    if (!p.hitMode()) {
        p.fillRect(-w / 2, -h + 6, w, 3, col(pal::kBrass));
        rivet(p, -w / 2 + 5, -5, 2, tone::kBrass);
        rivet(p, w / 2 - 5, -5, 2, tone::kBrass);
    }
    if (!open) {
        Shape lid = Shape::roundRect(-w / 2 - 3, -h - 10, w + 6, 13, 5);
        painted(p, lid, tone::of(pal::kCloth), kLine);
        metal(p, Shape::roundRect(-6, -h - 2, 12, 12, 2), tone::kBrass, kLineFine);
        if (!p.hitMode()) p.fillCircle(0, -h + 4, 1.8, col(pal::kInk));
    } else if (!p.hitMode()) {
        p.fillRect(-w / 2 + 4, -h + 2, w - 8, 4, col(0x431920));
    }
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kRose, WallKind::Stripes, LightKind::Lamp, 238};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    addStill(lib, kPlaybill, drawPlaybill);
    addStill(lib, kTable, drawTable);
    {
        ArtClass a =
            artClass(kJewelBox, 2, [](Painter& p, int f) { drawJewelBox(p, f == kBoxOpen); });
        a.stopAt(1);
        lib.add(std::move(a));
    }
    {
        ArtClass a = artClass(kMaskDial, kFaces, drawMaskDial);
        a.stopAt(1);
        lib.add(std::move(a));
    }
}

}  // namespace kh::stages::six_face_dials
