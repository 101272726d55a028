// Stage 34's own art: `roomShellCH59`, a sage schoolroom with a wainscot by a wall sconce;
// `blackboardCH59`, the blackboard in its oak frame with six sums chalked on it, one over each
// wheel, and its chalk ledge; `teachersDeskCH59`, the oak desk (1 its drawer shut, 2 pulled out)
// with a brass-ringed socket for each wheel; `numberWheelCH59`, the slate wheel in its oak rim
// (1 a chalk question mark, 2 to 10 the digits 1 to 9).
#include <cmath>
#include <string>
#include <vector>

#include "assets/art/easing.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/34_six_dials/six_dials.h"

namespace kh::stages::six_dials {

using namespace kh::art;

namespace {

constexpr uint32_t kSlate = 0x2f3a36, kSlateLight = 0x46554f, kChalk = pal::kWhite;

// A wheel's x from the desk's registration point; the board's columns line up with them.
double wheelX(int i) {
    return (i - 2.5) * kWheelStep;
}

// ---------------------------------------------------------------------------- the blackboard

void drawBlackboard(Painter& p) {
    double l = -kBoardW / 2, t = -kBoardH / 2;
    if (!p.hitMode()) p.fillRect(l + 8, t + 10, kBoardW, kBoardH, col(pal::kShadow, 0.22));
    Shape frame = Shape::roundRect(l, t, kBoardW, kBoardH, 4);
    wood(p, frame, tone::kOak, false, 1, kLineBold);
    Shape slate = Shape::rect(l + 12, t + 12, kBoardW - 24, kBoardH - 24);
    slate.trace(p);
    setLinearSource(p, slate.box, l, t, -l, -t, {{0, col(kSlateLight)}, {1, col(kSlate)}});
    p.fill();
    outline(p, slate, kLineFine);
    // The chalk ledge with a stick of chalk and the duster on it.
    wood(p, Shape::rect(l - 6, -t - 4, kBoardW + 12, 10), tone::kOak, false, 1, kLine);
    if (p.hitMode()) return;
    painted(p, Shape::roundRect(l + 40, -t - 10, 26, 6, 3), tone::of(kChalk), kLineFine);
    painted(p, Shape::roundRect(-l - 90, -t - 14, 44, 12, 3), tone::kCloth, kLineFine);
    // The six sums, each in its column over its wheel, with "= ?" beneath and a chalk arrow
    // pointing down to the wheel.
    double dx = kDeskX - kBoardX;
    for (int i = 0; i < 6; ++i) {
        double x = dx + wheelX(i);
        centredText(p, x, -14, kSums[i].question, 22, true, kChalk);
        centredText(p, x, 16, "= ?", 18, false, kChalk);
        p.newPath();
        p.moveTo(x, 26);
        p.lineTo(x, 46);
        p.moveTo(x - 5, 40);
        p.lineTo(x, 46);
        p.lineTo(x + 5, 40);
        p.setLineCap(LineCap::Round);
        p.setLineWidth(2);
        p.setColor(col(kChalk, 0.8));
        p.stroke();
    }
}

// ---------------------------------------------------------------------------- the desk

void drawDesk(Painter& p, int frame) {
    bool out = frame == kDrawerOut;
    double l = -kDeskW / 2, top = -kDeskH;
    contactShadow(p, 8, 0, kDeskW / 2 + 14, 9, 0.4);
    // The legs, the body and the top.
    for (double x : {l + 8, -l - 30})
        wood(p, Shape::rect(x, -10, 22, 12), tone::kOak, true, 1, kLine);
    Shape body = Shape::roundRect(l, top + 10, kDeskW, kDeskH - 18, 4);
    wood(p, body, tone::kOak, false, 3, kLineBold);
    Shape deskTop = Shape::roundRect(l - 10, top, kDeskW + 20, 16, 4);
    wood(p, deskTop, tone::kWalnut, false, 1, kLineBold);
    // The drawer under the top, in the middle: shut flush, or pulled out towards us with the
    // key lying in it.
    double dw = 150, dy = top + 20;
    if (out) {
        // Pulled out, the drawer's front has come forward and down, and its inside shows over
        // it: two side walls and a pale bottom where the key lies.
        double fy = dy + 10, fw = dw + 24;
        if (!p.hitMode()) p.fillRect(-dw / 2, dy, dw, 22, col(pal::kWalnutDark));
        Shape inside = Shape::polygon(
            {{-dw / 2, dy - 6}, {dw / 2, dy - 6}, {fw / 2, fy + 2}, {-fw / 2, fy + 2}});
        painted(p, inside, tone::kWalnut, kLine);
        Shape bottom = Shape::polygon({{-dw / 2 + 8, dy - 2},
                                       {dw / 2 - 8, dy - 2},
                                       {fw / 2 - 8, fy + 2},
                                       {-fw / 2 + 8, fy + 2}});
        painted(p, bottom, tone::kOak, kLineFine);
        Shape front = Shape::roundRect(-fw / 2, fy, fw, 28, 3);
        wood(p, front, tone::kOak, false, 1, kLine);
        metal(p, Shape::roundRect(-16, fy + 10, 32, 9, 4), tone::kBrass, kLineFine);
    } else {
        Shape front = Shape::roundRect(-dw / 2, dy, dw, 26, 3);
        wood(p, front, tone::kOak, false, 1, kLine);
        metal(p, Shape::roundRect(-14, dy + 9, 28, 8, 4), tone::kBrass, kLineFine);
    }
    // The front panel with a brass-ringed socket for each wheel.
    Shape panel = Shape::roundRect(l + 18, kWheelY - 36, kDeskW - 36, 72, 8);
    painted(p, panel, tone::kWalnut, kLine);
    for (int i = 0; i < 6; ++i) {
        double x = wheelX(i);
        if (out && !p.hitMode()) lightPool(p, x, kWheelY, kWheelR + 22, pal::kGlow, 1.0);
        Shape ring = Shape::circle(x, kWheelY, kWheelR + 5);
        metal(p, ring, tone::kBrass, kLineFine);
    }
}

// ---------------------------------------------------------------------------- the wheel

void drawNumberWheel(Painter& p, int frame) {
    Shape rim = Shape::circle(0, 0, kWheelR);
    wood(p, rim, tone::kOak, false, 1, kLine);
    Shape face = Shape::circle(0, 0, kWheelR - 6);
    face.trace(p);
    p.setColor(col(kSlate));
    p.fill();
    outline(p, face, kLineFine);
    if (p.hitMode()) return;
    rimLight(p, face, 1.6, 0.35);
    // Four screws in the rim, so the wheel reads as a thing that turns.
    for (int k = 0; k < 4; ++k) {
        double a = M_PI / 4 + k * kTau / 4;
        rivet(p, std::cos(a) * (kWheelR - 3), std::sin(a) * (kWheelR - 3), 1.6, tone::kBrass);
    }
    std::string s = frame == kBlankFace ? "?" : std::to_string(frame - 1);
    centredText(p, 0, 8.5, s, 24, true, frame == kBlankFace ? pal::kStoneLight : kChalk);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kSage, WallKind::Wainscot, LightKind::Sconce, 578};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    addStill(lib, kBlackboard, drawBlackboard);
    {
        ArtClass a = artClass(kDesk, 2, drawDesk);
        a.stopAt(1);
        lib.add(std::move(a));
    }
    {
        ArtClass a = artClass(kNumberWheel, kWheelFrames, drawNumberWheel);
        a.stopAt(1);
        lib.add(std::move(a));
    }
}

}  // namespace kh::stages::six_dials
