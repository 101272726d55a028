// Stage 11's own art: `guardCH25`, the guard with his tally board, eleven frames from nothing
// paid to his salute; `coinsIconCH25`, the coins in the bar with their count; `tollSignCH25`,
// the brass plaque naming the toll; `roomShellCH25`, a dusk hall under a lamp.
#include <algorithm>
#include <cmath>
#include <string>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/11_coins/coins.h"

namespace kh::stages::coins {

using namespace kh::art;

namespace {

// The uniform: a deep navy made from the palette's blue, brass buttons and badge.
const Tone kNavy = tone::of(mix(pal::kBlue, pal::kInk, 0.45));
const Tone kNavyDark = tone::of(mix(pal::kBlue, pal::kInk, 0.65));
const Tone kSkin = tone::of(mix(pal::kPink, pal::kOakLight, 0.6));

// One coin face, brass with a star, the same coin that lies in the room.
void coinFace(Painter& p, double cx, double cy, double r) {
    metal(p, Shape::circle(cx, cy, r), tone::kBrass, kLine);
    Shape face = Shape::circle(cx, cy, r * 0.72);
    face.trace(p);
    p.setColor(col(pal::kBrassDark, 0.25));
    p.fill();
    outline(p, face, kLineFine);
    p.newPath();
    starPath(p, cx, cy, r * 0.46, r * 0.2, 5);
    p.setColor(col(pal::kBrassLight));
    p.fill();
}

// A coin seen edge-on in a stack: a short brass drum.
void coinEdge(Painter& p, double cx, double cy, double r) {
    Shape side = Shape::roundRect(cx - r, cy - 2.5, 2 * r, 6, 2.5);
    metal(p, side, tone::kBrass, kLine);
    Shape top = Shape::ellipse(cx, cy - 2.5, r, r * 0.32);
    painted(p, top, tone::kBrass, kLineFine);
}

// A number in a round plate: the count a player reads.
void countBadge(Painter& p, double cx, double cy, double r, const std::string& text,
                uint32_t plate) {
    painted(p, Shape::circle(cx, cy, r), tone::of(plate), kLine);
    p.setFont(r * 1.15, FontWeight::Bold);
    double w = p.textWidth(text);
    p.setColor(col(pal::kWhite));
    p.text(cx - w / 2, cy + r * 0.42, text);
}

// --- The coins in the bar: k coins held on frame 1 + k ---

void drawCoinIcon(Painter& p, int frame) {
    int held = std::clamp(frame - 1, 0, kToll);
    if (held == 0) return;
    // A stack of up to five, with the coin on top shown face up behind it.
    int stack = std::min(held, 5);
    double baseY = 14;
    for (int i = 0; i < stack; ++i) coinEdge(p, -6, baseY - i * 5.5, 13);
    if (held > 1)
        coinFace(p, 5, baseY - stack * 5.5 - 6, 11);
    else
        coinFace(p, -6, 2, 13);
    countBadge(p, 12, 10, 10, std::to_string(held), pal::kRed);
}

ArtClass coinIcon() {
    ArtClass a = artClass(kCoinIcon, kCoinIconFrames, drawCoinIcon);
    a.hit = slotHit();  // the whole slot, as every icon
    a.stopAt(1);
    return a;
}

// --- The plaque over the guard ---

void drawTollSign(Painter& p) {
    p.newPath();
    p.roundRect(-74 + 3, -22 + 4, 148, 44, 8);
    p.setColor(col(pal::kShadow, 0.3));
    p.fill();
    Shape plate = Shape::roundRect(-74, -22, 148, 44, 8);
    metal(p, plate, tone::kBrass, kLineBold);
    painted(p, Shape::roundRect(-66, -15, 132, 30, 5), tone::of(pal::kWalnut), kLineFine);
    rivet(p, -68, 0, 2.4, tone::kBrass);
    rivet(p, 68, 0, 2.4, tone::kBrass);
    centredText(p, -14, 8, "TOLL 10", 19, true, pal::kBrassLight);
    coinFace(p, 44, 0, 11);
}

// --- The guard and his tally board ---

// The board on its post at the guard's side: two rows of five holes, filled as coins are paid,
// and the count in figures under them.
constexpr double kBoardX = -104, kBoardTop = -214, kBoardW = 76, kBoardH = 92;

void drawBoard(Painter& p, int paid) {
    double cx = kBoardX;
    contactShadow(p, cx + 4, 0, 26, 5, 0.35);
    metal(p, Shape::roundRect(cx - 18, -8, 36, 9, 3), tone::kIron, kLine);
    wood(p, Shape::rect(cx - 4, kBoardTop + kBoardH - 4, 8, -kBoardTop - kBoardH), tone::kWalnut,
         true, 1, kLine);
    Shape board = Shape::roundRect(cx - kBoardW / 2, kBoardTop, kBoardW, kBoardH, 6);
    wood(p, board, tone::kOak, false, 1, kLine);
    Shape face = Shape::roundRect(cx - kBoardW / 2 + 5, kBoardTop + 5, kBoardW - 10, 48, 4);
    painted(p, face, tone::of(pal::kWalnutDark), kLineFine);
    for (int i = 0; i < kToll; ++i) {
        double x = cx - 26 + (i % 5) * 13, y = kBoardTop + 18 + (i / 5) * 22;
        if (i < paid) {
            coinFace(p, x, y, 6);
        } else {
            p.newPath();
            p.circle(x, y, 5.5);
            p.setColor(col(pal::kShadow, 0.9));
            p.fill();
            p.newPath();
            p.circle(x, y, 5.5);
            p.setLineWidth(kLineFine);
            p.setColor(col(pal::kOakLight, 0.5));
            p.stroke();
        }
    }
    // The count, and a seal once the toll is paid in full.
    std::string text = std::to_string(paid) + "/10";
    uint32_t ink = paid >= kToll ? pal::kMatched : pal::kPaperInk;
    centredText(p, cx, kBoardTop + kBoardH - 12, text, 20, true, ink);
}

void drawGuard(Painter& p, int frame) {
    int paid = std::clamp(frame - 1, 0, kToll);
    bool through = paid >= kToll;
    drawBoard(p, paid);
    contactShadow(p, 4, 0, 44, 8, 0.4);
    // Legs and boots.
    for (double x : {-14.0, 14.0}) {
        painted(p, Shape::roundRect(x - 11, -92, 22, 86, 6), kNavyDark, kLine);
        painted(p, Shape::roundRect(x - 14, -12, 30, 13, 5), tone::of(pal::kBlack), kLine);
    }
    // The jacket, its belt and buttons.
    Shape jacket = Shape::polygon({{-34, -168}, {34, -168}, {40, -84}, {-40, -84}});
    painted(p, jacket, kNavy, kLine);
    painted(p, Shape::rect(-39, -104, 78, 10), tone::of(pal::kBlack), kLineFine);
    metal(p, Shape::roundRect(-7, -106, 14, 14, 3), tone::kBrass, kLineFine);
    for (double y : {-156.0, -140.0, -124.0}) rivet(p, 0, y, 2.8, tone::kBrass);
    // Shoulder boards.
    for (double x : {-28.0, 28.0})
        metal(p, Shape::roundRect(x - 10, -172, 20, 7, 3), tone::kBrass, kLineFine);
    // The arm at his left side (the viewer's right) hangs down.
    painted(p, Shape::roundRect(34, -164, 16, 66, 8), kNavy, kLine);
    painted(p, Shape::circle(42, -94, 8), kSkin, kLine);
    // The other arm: held out, palm up, for the toll; raised to the cap once it is paid.
    if (!through) {
        p.save();
        p.translate(-30, -158);
        p.rotate(125);
        painted(p, Shape::roundRect(0, -8, 62, 16, 8), kNavy, kLine);
        p.restore();
        // The open palm, reaching towards the player.
        Shape palm = Shape::ellipse(-66, -112, 13, 7);
        painted(p, palm, kSkin, kLine);
        painted(p, Shape::roundRect(-80, -122, 8, 12, 4), kSkin, kLineFine);  // the thumb
        // The last coin paid rests in his hand a moment.
        if (paid > 0) coinEdge(p, -66, -120, 8);
    } else {
        p.save();
        p.translate(-30, -160);
        p.rotate(-150);
        painted(p, Shape::roundRect(0, -8, 44, 16, 8), kNavy, kLine);
        p.restore();
        p.save();
        p.translate(-68, -182);
        p.rotate(-40);
        painted(p, Shape::roundRect(0, -8, 40, 16, 8), kNavy, kLine);
        p.restore();
        painted(p, Shape::ellipse(-30, -212, 9, 7), kSkin, kLine);  // the hand at the cap
    }
    // The head: collar, face, moustache, cap with a badge.
    painted(p, Shape::roundRect(-12, -178, 24, 12, 4), kSkin, kLineFine);
    Shape head = Shape::ellipse(0, -196, 20, 23);
    painted(p, head, kSkin, kLine);
    if (!p.hitMode()) {
        // Eyes: stern while he waits, smiling when he lets the player through.
        for (double x : {-8.0, 8.0}) {
            if (through) {
                p.newPath();
                p.arc(x, -196, 4, 200, 340);
                p.setLineWidth(2);
                p.setColor(col(pal::kInk));
                p.stroke();
            } else {
                p.fillCircle(x, -197, 2.6, col(pal::kInk));
                p.newPath();
                p.moveTo(x - 5, -205 + (x < 0 ? 1 : -1) * -1.5);
                p.lineTo(x + 5, -205 - (x < 0 ? 1 : -1) * -1.5);
                p.setLineWidth(2.2);
                p.setColor(col(pal::kInk));
                p.stroke();
            }
        }
        // Moustache and mouth.
        p.newPath();
        p.moveTo(-11, -184);
        p.curveTo(-6, -190, 6, -190, 11, -184);
        p.curveTo(6, -186, -6, -186, -11, -184);
        p.setColor(col(pal::kWalnutDark));
        p.fill();
        p.newPath();
        if (through) {
            p.arc(0, -181, 5, 20, 160);
        } else {
            p.moveTo(-4, -179);
            p.lineTo(4, -179);
        }
        p.setLineWidth(1.8);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
    Shape crown = Shape::polygon({{-22, -214}, {22, -214}, {26, -232}, {-24, -236}});
    painted(p, crown, kNavy, kLine);
    Shape visor = Shape::ellipse(-4, -214, 26, 5);
    painted(p, visor, tone::of(pal::kBlack), kLine);
    metal(p, Shape::circle(1, -225, 5), tone::kBrass, kLineFine);
}

ArtClass guard() {
    ArtClass a = artClass(kGuard, kGuardFrames, drawGuard);
    // He takes taps on himself and on his board, generously.
    a.hit = [](Painter& p, int) {
        p.newPath();
        p.roundRect(-48, -240, 100, 242, 12);
        p.roundRect(kBoardX - kBoardW / 2 - 4, kBoardTop - 4, kBoardW + 8, kBoardH + 8, 8);
        p.setColor(col(pal::kInk));
        p.fill();
    };
    a.stopAt(1);
    return a;
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    lib.add(guard());
    lib.add(coinIcon());
    addStill(lib, kTollSign, drawTollSign);
    RoomStyle st{mood::kDusk, WallKind::Wallpaper, LightKind::Lamp, 330};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
}

}  // namespace kh::stages::coins
