// Stage 2's own art: `armchairCH2` and `floorLampCH2`, so the key on the floor lies in a
// lived-in room.
#include "stages/02_key_on_the_floor/key_on_the_floor.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh::stages::key_on_the_floor {

using namespace kh::art;

namespace {

// Drawn around an origin on the floor line between the legs, with negative y upwards, so the room
// can place it by its feet. Parts are painted back to front: each later one covers the edges of
// those before it.
void drawArmchair(Painter& p) {
    contactShadow(p, 0, 0, 82, 10, 0.4);
    Tone cloth = tone::kCloth;
    // Legs.
    for (double x : {-56.0, 48.0})
        wood(p, Shape::rect(x, -18, 9, 18), tone::kWalnut, true, 1, kLine);
    // The back, the seat cushion and the arms.
    Shape back = Shape::roundRect(-54, -128, 108, 92, 26);
    painted(p, back, cloth, kLineBold);
    // Buttons on the back.
    for (double x : {-24.0, 0.0, 24.0})
        for (double y : {-100.0, -74.0}) {
            // Leaves only the inner loop, but the test repeats for each x, so hit mode draws no
            // buttons.
            if (p.hitMode()) break;
            p.fillCircle(x, y, 2.6, col(pal::kClothDark));
            p.fillCircle(x - 0.8, y - 0.8, 1, col(pal::kHighlight, 0.5));
        }
    Shape seat = Shape::roundRect(-52, -52, 104, 30, 10);
    painted(p, seat, {0xd06a57, pal::kCloth, pal::kClothDark}, kLine);
    for (double side : {-1.0, 1.0}) {
        // The left edge of a 28-wide arm, hence not simply ±44: the arms span -72 to -44 and 44 to
        // 72, mirrored about the origin.
        double x = side < 0 ? -72 : 44;
        Shape arm = Shape::roundRect(x, -76, 28, 62, 12);
        painted(p, arm, cloth, kLine);
        Shape top = Shape::ellipse(x + 14, -74, 15, 8);
        painted(p, top, {0xd06a57, pal::kCloth, pal::kClothDark}, kLine);
    }
    // Painted last to hide the joints: it spans y -26 to -14, over the leg tops (-18), the seat's
    // lower edge (-22) and the arms' ends (-14).
    Shape base = Shape::roundRect(-70, -26, 140, 12, 5);
    wood(p, base, tone::kWalnut, false, 1, kLine);
}

void drawFloorLamp(Painter& p) {
    contactShadow(p, 0, 0, 30, 6, 0.35);
    // Comes before the stand and shade, so that the glow stays behind them.
    lightPool(p, 0, -196, 110, pal::kLamp, 0.45);
    metal(p, Shape::ellipse(0, -4, 24, 6), tone::kBrass, kLine);
    metal(p, Shape::rect(-3, -176, 6, 172), tone::kBrass, kLine);
    Shape shade = Shape::polygon({{-22, -232}, {22, -232}, {40, -180}, {-40, -180}});
    painted(p, shade, Tone{pal::kLampCore, pal::kLamp, 0xe0b46a}, kLine);
    if (p.hitMode()) return;
    // Pleats of the shade.
    for (int i = -3; i <= 3; ++i) {
        p.newPath();
        // The pleats fan out with the shade: the outermost runs from x 18 to 33, inside the
        // shade's half-widths of 22 and 40.
        p.moveTo(i * 6, -231);
        p.lineTo(i * 11, -181);
        p.setLineWidth(0.8);
        p.setColor(col(pal::kInkSoft, 0.35));
        p.stroke();
    }
    // The shade's lit underside reaches down to y -174, closing the gap between the shade's edge
    // (-180) and the top of the pole (-176).
    p.newPath();
    p.ellipse(0, -180, 38, 6);
    p.setColor(col(pal::kLampCore, 0.9));
    p.fill();
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    addStill(lib, kArmchair, drawArmchair);
    addStill(lib, kFloorLamp, drawFloorLamp);
}

}  // namespace kh::stages::key_on_the_floor
