// Stage 36's own art: `roomShellCH44`, a timber range hall under a lamp; `rangeFloorCH44` with
// its painted firing line; `backstopCH44`, the slanted timber bank behind the targets; the
// window `rangeWindowCH44` (its frame and its panes); the ten numbered targets; the bullet hole
// `kuulCH44`; the pistol and its icon; and the scoreboard with its attempt timer, whose 630
// frames count an attempt down, show the pause before the next one, and the range won.
#include <cmath>
#include <string>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/36_shooting_range/shooting_range.h"

namespace kh::stages::shooting_range {

using namespace kh::art;

namespace {

const Mood& kMood = mood::kStone;
constexpr double kLampX = 502;

// ============================================================================ the floor

constexpr double kFloorH = L::kScreenH - L::kFloorY;
constexpr double kFiringLineY = 30;  // from the floor's top edge

void drawFloor(Painter& p) {
    Shape boards = Shape::rect(0, 0, L::kScreenW, kFloorH);
    wood(p, boards, Tone{kMood.floorLight, kMood.floor, kMood.floorDark}, false, 4, kLineFine);
    if (p.hitMode()) return;
    // The firing line: a yellow band with black chevrons, so it reads without its colour.
    Shape band = Shape::rect(196, kFiringLineY, L::kScreenW - 196, 10);
    painted(p, band, tone::of(pal::kYellow), kLineFine);
    p.save();
    band.trace(p);
    p.clip();
    for (double x = 196; x < L::kScreenW + 12; x += 20) {
        p.newPath();
        p.polygon({{x, kFiringLineY},
                   {x + 8, kFiringLineY},
                   {x + 2, kFiringLineY + 10},
                   {x - 6, kFiringLineY + 10}});
        p.setColor(col(pal::kBlack, 0.85));
        p.fill();
    }
    p.restore();
    // The floor darkens towards the front, as the room's corners do.
    p.newPath();
    p.rect(0, 0, L::kScreenW, kFloorH);
    p.setLinearGradient(
        0, 0, 0, kFloorH,
        {{0, col(pal::kShadow, 0.25)}, {0.4, col(pal::kShadow, 0)}, {1, col(pal::kShadow, 0.35)}});
    p.fill();
    // Spent cases lying about.
    for (auto c : {Point{236, 52}, Point{258, 58}, Point{604, 70}, Point{760, 50}}) {
        p.save();
        p.translate(c.x, c.y);
        p.rotate(c.x * 0.7);
        metal(p, Shape::roundRect(-5, -2, 10, 4, 2), tone::kBrass, kLineFine);
        p.restore();
    }
}

// ============================================================================ the backstop

constexpr double kBankTop = 188, kBankLeft = 200, kBankTopLeft = 232;

void drawBackstop(Painter& p) {
    // A bank of heavy timbers leaning back from the floor: its top edge lies further away, so
    // the boards narrow towards it.
    Shape bank = Shape::polygon({{kBankTopLeft, kBankTop},
                                 {L::kScreenW + 4, kBankTop},
                                 {L::kScreenW + 4, L::kFloorY},
                                 {kBankLeft, L::kFloorY}});
    if (p.hitMode()) {
        bank.trace(p);
        p.setColor(col(pal::kInk));
        p.fill();
        return;
    }
    shadedFill(p, bank, tone::kOak);
    p.save();
    bank.trace(p);
    p.clip();
    // Boards, each a little lighter or darker, growing taller towards the floor.
    double y = kBankTop;
    for (int i = 0; y < L::kFloorY; ++i) {
        double h = 14 + i * 3.2;
        p.newPath();
        p.rect(0, y, L::kScreenW + 4, h);
        p.setColor(col(i % 2 ? pal::kOakDark : pal::kOakLight, 0.16 + 0.04 * (i % 3)));
        p.fill();
        p.newPath();
        p.moveTo(0, y + h);
        p.lineTo(L::kScreenW + 4, y + h);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInkSoft, 0.8));
        p.stroke();
        // Grain along the board.
        for (double x = 240 + (i % 2) * 50; x < L::kScreenW; x += 110) {
            p.newPath();
            p.moveTo(x, y + h * 0.45);
            p.curveTo(x + 18, y + h * 0.3, x + 36, y + h * 0.65, x + 54, y + h * 0.5);
            p.setLineWidth(0.9);
            p.setColor(col(pal::kOakDark, 0.6));
            p.stroke();
        }
        y += h;
    }
    // The uprights that hold it, and the lit top edge.
    for (double x : {300.0, 520.0, 740.0}) {
        p.newPath();
        p.rect(x - 7, kBankTop, 14, L::kFloorY - kBankTop);
        p.setColor(col(pal::kOakDark, 0.45));
        p.fill();
    }
    p.restore();
    Shape cap = Shape::polygon({{kBankTopLeft - 4, kBankTop - 8},
                                {L::kScreenW + 4, kBankTop - 8},
                                {L::kScreenW + 4, kBankTop + 2},
                                {kBankTopLeft - 6, kBankTop + 2}});
    wood(p, cap, tone::kWalnut, false, 1, kLine);
    outline(p, bank, kLineBold);
    // Sandbags along the bank's foot catch what the timbers let through.
    const Tone sacking = tone::of(pal::kPaperShade);
    for (double x = kBankLeft + 2; x < L::kScreenW; x += 46) {
        Shape bag = Shape::roundRect(x, L::kFloorY - 20, 50, 22, 10);
        painted(p, bag, sacking, kLine);
        p.newPath();
        p.moveTo(x + 12, L::kFloorY - 18);
        p.lineTo(x + 12, L::kFloorY);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInkSoft, 0.7));
        p.stroke();
    }
}

// ============================================================================ the window

constexpr double kWinW = 232, kWinH = 104, kBar = 12;

void drawPanes(Painter& p) {
    // What lies beyond the glass: the sky over the open range and its far earth bank.
    Shape view = Shape::rect(-kWinW / 2, -kWinH / 2, kWinW, kWinH);
    if (p.hitMode()) {
        view.trace(p);
        p.setColor(col(pal::kInk));
        p.fill();
        return;
    }
    view.trace(p);
    p.setLinearGradient(0, -kWinH / 2, 0, kWinH / 2,
                        {{0, col(0x9cc7c4)}, {0.7, col(pal::kLamp)}, {1, col(pal::kOakLight)}});
    p.fill();
    p.save();
    view.trace(p);
    p.clip();
    p.newPath();
    p.moveTo(-kWinW / 2, 24);
    p.curveTo(-60, 6, 40, 16, kWinW / 2, 4);
    p.lineTo(kWinW / 2, kWinH / 2);
    p.lineTo(-kWinW / 2, kWinH / 2);
    p.closePath();
    p.setColor(col(pal::kGreen));
    p.fill();
    // Far targets on the open range, small with distance.
    for (double x : {-80.0, -20.0, 46.0, 92.0}) {
        p.fillCircle(x, 18 - x * 0.05, 5, col(pal::kWhite));
        p.fillCircle(x, 18 - x * 0.05, 2.4, col(pal::kRed));
    }
    p.restore();
    glass(p, view, kLineFine);
}

void drawWindowFrame(Painter& p) {
    // Four bars round the panes and a mullion down the middle, each its own board, so the
    // glass between them stays the panes' to take shots.
    double l = -kWinW / 2 - kBar, t = -kWinH / 2 - kBar, w = kWinW + 2 * kBar;
    Tone frame = tone::kWalnut;
    wood(p, Shape::rect(l, t, w, kBar), frame, false, 1, kLine);
    wood(p, Shape::rect(l, kWinH / 2, w, kBar), frame, false, 1, kLine);
    wood(p, Shape::rect(l, -kWinH / 2, kBar, kWinH), frame, true, 1, kLine);
    wood(p, Shape::rect(kWinW / 2, -kWinH / 2, kBar, kWinH), frame, true, 1, kLine);
    wood(p, Shape::rect(-kBar / 2, -kWinH / 2, kBar, kWinH), frame, true, 1, kLine);
    // The sill.
    wood(p, Shape::roundRect(l - 8, kWinH / 2 + kBar - 2, w + 16, 10, 3), tone::kOak, false, 1,
         kLine);
}

// ============================================================================ the targets

constexpr double kPlateR = kTargetR;

void drawTarget(Painter& p, int number, bool hit) {
    // The stake in the bank below the plate, and its shadow on the bank.
    if (!p.hitMode()) {
        p.newPath();
        p.ellipse(6, kPlateR + 36, 16, 4);
        p.setColor(col(pal::kShadow, 0.3));
        p.fill();
    }
    metal(p, Shape::roundRect(-4, kPlateR - 4, 8, 40, 3), tone::kIron, kLine);
    Shape plate = Shape::circle(0, 0, kPlateR);
    if (!p.hitMode()) {
        p.newPath();
        p.circle(4, 5, kPlateR);
        p.setColor(col(pal::kShadow, 0.3));
        p.fill();
    }
    if (!hit) {
        // Standing: red and white rings, lit from the upper left.
        shadedFill(p, plate, tone::of(pal::kWhite));
        if (!p.hitMode()) {
            for (double r : {kPlateR - 5, kPlateR - 15}) {
                p.newPath();
                p.circle(0, 0, r);
                p.setLineWidth(5);
                p.setColor(col(pal::kRed));
                p.stroke();
            }
        }
        rimLight(p, plate, 2, 0.6);
    } else {
        // Hit: the plate turned to its dull iron back, with a bold tick on it.
        shadedFill(p, plate, tone::kIron);
        if (!p.hitMode()) {
            p.newPath();
            p.moveTo(-13, -1);
            p.lineTo(-4, 10);
            p.lineTo(14, -12);
            p.setLineCap(LineCap::Round);
            p.setLineJoin(LineJoin::Round);
            p.setLineWidth(7);
            p.setColor(col(pal::kInk));
            p.stroke();
            p.setLineWidth(3.6);
            p.setColor(col(pal::kMatched));
            p.stroke();
        }
    }
    outline(p, plate, kLine);
    if (p.hitMode()) return;
    // The number, on a brass tag at the top of the stake, so the ten can be told apart.
    Shape tag = Shape::roundRect(-11, kPlateR - 2, 22, 15, 4);
    metal(p, tag, tone::kBrass, kLineFine);
    centredText(p, 0, kPlateR + 9.5, std::to_string(number), 10.5, true, pal::kInk);
    if (!hit) {
        p.fillCircle(0, 0, 5, col(pal::kRed));
        outline(p, Shape::circle(0, 0, 5), kLineFine);
    }
}

// ============================================================================ the bullet hole

void drawHole(Painter& p) {
    // Splintered rim, then the dark hole with a glint of light on its far edge.
    p.newPath();
    for (int i = 0; i < 10; ++i) {
        double a = i * kTau / 10;
        double r = i % 2 ? 4.5 : 8;
        if (i == 0)
            p.moveTo(std::cos(a) * r, std::sin(a) * r);
        else
            p.lineTo(std::cos(a) * r, std::sin(a) * r);
    }
    p.closePath();
    p.setColor(col(pal::kInkSoft, 0.7));
    p.fill();
    p.fillCircle(0, 0, 4.2, col(pal::kShadow));
    p.newPath();
    p.arc(0, 0, 4.2, 200, 290);
    p.setLineWidth(1.2);
    p.setColor(col(pal::kHighlight, 0.6));
    p.stroke();
}

// ============================================================================ the pistol

void drawPistol(Painter& p) {
    // Pointing right: the slide and barrel over the frame, the grip raked back below.
    Shape grip = Shape::polygon({{-22, -2}, {-6, -2}, {-2, 4}, {-10, 24}, {-26, 22}});
    wood(p, grip, tone::kWalnut, true, 1, kLine);
    Shape guard = Shape::roundRect(-6, 0, 18, 12, 5);
    if (!p.hitMode()) {
        guard.trace(p);
        p.setLineWidth(3);
        p.setColor(col(pal::kIronDark));
        p.stroke();
    }
    Shape frame = Shape::roundRect(-24, -8, 50, 10, 3);
    metal(p, frame, tone::kIron, kLine);
    Shape slide = Shape::roundRect(-28, -18, 62, 12, 3);
    metal(p, slide, tone::kIron, kLine);
    if (!p.hitMode()) {
        for (double x = -24; x < -10; x += 4) {
            p.newPath();
            p.moveTo(x, -16);
            p.lineTo(x, -9);
            p.setLineWidth(1);
            p.setColor(col(pal::kIronDark));
            p.stroke();
        }
        rivet(p, -16, 8, 1.8, tone::kBrass);
    }
    metal(p, Shape::rect(28, -21, 4, 4), tone::kIron, kLineFine);  // the front sight
}

ArtClass pistol() {
    ArtClass a = artClass(kPistol, 1, [](Painter& p, int) {
        if (!p.hitMode()) {
            lightPool(p, 0, -4, 52, pal::kLamp, 0.35);
            contactShadow(p, 4, 12, 38, 7, 0.4);
        }
        p.save();
        p.rotate(-8);
        drawPistol(p);
        p.restore();
        if (!p.hitMode()) twinkle(p, -20, -22, 8, 0.9);
    });
    a.hit = hitBox(-34, -26, 72, 52, 10);
    return a;
}

ArtClass pistolIcon() {
    ArtClass a = artClass(kPistolIcon, 1, [](Painter& p, int) {
        p.save();
        p.scale(0.62, 0.62);
        p.translate(-2, 0);
        drawPistol(p);
        p.restore();
    });
    a.hit = slotHit();
    return a;
}

// ============================================================================ the scoreboard

constexpr double kBoardW = 212, kBoardH = 108;
constexpr double kFaceR = 38;
constexpr Point kFace{kTimerX - kBoardX, kTimerY - kBoardY};  // the timer's face on the board

void drawBoard(Painter& p) {
    double l = -kBoardW / 2, t = -kBoardH / 2;
    Shape frame = Shape::roundRect(l, t, kBoardW, kBoardH, 8);
    wood(p, frame, tone::kWalnut, false, 1, kLineBold);
    Shape face = Shape::roundRect(l + 9, t + 9, kBoardW - 18, kBoardH - 18, 5);
    painted(p, face, Tone{0x3f5a4a, 0x2b4034, 0x1a271f}, kLine);
    if (p.hitMode()) return;
    // The timer's well (the timer covers it while the range runs), and the hits' label.
    p.newPath();
    p.circle(kFace.x, kFace.y, kFaceR + 3);
    p.setColor(col(pal::kShadow, 0.6));
    p.fill();
    centredText(p, kFace.x + 118, -28, "HITS", 13, true, pal::kPaper);
    // Hooks it hangs from.
    for (double x : {l + 24, -l - 24}) rivet(p, x, t + 4, 3, tone::kBrass);
}

// Seconds shown while an attempt or the pause runs: whole seconds still to go, rounded up.
int secondsLeft(int frame, int end) {
    return (end - frame + kTicksPerSecond - 1) / kTicksPerSecond;
}

void faceRing(Painter& p, double share, uint32_t colour) {
    // The part of the dial still to run, as a wedge sweeping clockwise from the top.
    if (share <= 0) return;
    p.newPath();
    p.moveTo(0, 0);
    p.arc(0, 0, kFaceR - 4, -90, -90 + 360 * share);
    p.closePath();
    p.setColor(col(colour, 0.9));
    p.fill();
}

void drawTimer(Painter& p, int f) {
    Shape face = Shape::circle(0, 0, kFaceR);
    if (p.hitMode()) {
        face.trace(p);
        p.setColor(col(pal::kInk));
        p.fill();
        return;
    }
    uint32_t digits = pal::kInk;
    std::string text;
    double textSize = 26;
    if (f <= kAttemptEnd) {
        // The attempt: a brass wedge drains as the seconds count down; the last three seconds
        // turn it red and put a warning ring round the dial.
        int left = secondsLeft(f, kAttemptEnd);
        painted(p, face, tone::kPaper, kLine);
        bool hurry = left <= 3;
        faceRing(p, double(kAttemptEnd - f) / (kAttemptEnd - 1), hurry ? pal::kRed : pal::kBrass);
        if (hurry) {
            p.newPath();
            p.circle(0, 0, kFaceR + 2);
            p.setDash({5, 4});
            p.setLineWidth(2.5);
            p.setColor(col(pal::kRed));
            p.stroke();
            p.setDash({});
        }
        text = std::to_string(left);
        if (left >= 10) textSize = 22;  // two figures stay within the plate
    } else if (f <= kPauseEnd) {
        // The pause: a cool dial fills up again towards the next attempt, with a play mark and
        // the seconds until it starts.
        int left = secondsLeft(f, kPauseEnd);
        painted(p, face, tone::of(pal::kBlue), kLine);
        faceRing(p, double(f - kAttemptEnd) / (kPauseEnd - kAttemptEnd), pal::kGlass);
        p.newPath();
        p.polygon({{-7, -30}, {-7, -16}, {6, -23}});
        p.setColor(col(pal::kWhite));
        p.fill();
        digits = pal::kWhite;
        text = std::to_string(left);
        textSize = 22;
        centredText(p, 0, 29, "NEXT", 9, true, pal::kWhite);
    } else {
        // Won: a green dial with a big tick.
        painted(p, face, tone::of(pal::kMatched), kLine);
        p.newPath();
        p.moveTo(-17, 1);
        p.lineTo(-5, 14);
        p.lineTo(18, -14);
        p.setLineCap(LineCap::Round);
        p.setLineJoin(LineJoin::Round);
        p.setLineWidth(9);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.setLineWidth(5);
        p.setColor(col(pal::kWhite));
        p.stroke();
    }
    // Minute marks round the dial.
    for (int i = 0; i < 12; ++i) {
        double a = i * kTau / 12;
        p.newPath();
        p.moveTo(std::sin(a) * (kFaceR - 2), -std::cos(a) * (kFaceR - 2));
        p.lineTo(std::sin(a) * (kFaceR - 7), -std::cos(a) * (kFaceR - 7));
        p.setLineWidth(1.4);
        p.setColor(col(pal::kInk, 0.7));
        p.stroke();
    }
    if (!text.empty()) {
        // A plate behind the figures keeps them readable over the wedge.
        p.fillCircle(0, 0, 18, col(f <= kAttemptEnd ? pal::kPaper : pal::kBlue));
        centredText(p, 0, textSize * 0.36, text, textSize, true, digits);
    }
    outline(p, face, kLine);
}

ArtClass timer() {
    ArtClass a = artClass(kTimer, kTimerFrames, drawTimer);
    a.stopAt(kWon);  // the set-up stops it on frame 1; the game plays it from there
    return a;
}

ArtClass window() {
    ArtClass a = artClass(kWindow, 1, [](Painter&, int) {});
    a.children.push_back(child("jaba", kWindowPanes, 0, 0));
    a.children.push_back(child("jamaCH44", kWindowFrame, 0, 0));
    return a;
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{kMood, WallKind::Planks, LightKind::Lamp, kLampX};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    addStill(lib, kFloor, drawFloor);
    addStill(lib, kBackstop, drawBackstop);
    addStill(lib, kWindowPanes, drawPanes);
    addStill(lib, kWindowFrame, drawWindowFrame);
    lib.add(window());
    for (int i = 1; i <= kTargetCount; ++i) {
        ArtClass t = artClass(kTarget + std::to_string(i), 2,
                              [i](Painter& p, int f) { drawTarget(p, i, f == kHit); });
        t.stopAt(kStanding);
        lib.add(std::move(t));
    }
    addStill(lib, kBulletHole, drawHole);
    lib.add(pistol());
    lib.add(pistolIcon());
    addStill(lib, kBoard, drawBoard);
    lib.add(timer());
}

}  // namespace kh::stages::shooting_range
