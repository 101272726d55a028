// Keys and the first set of items. Each has a scene form (lying in the room, with its contact
// shadow and a tap target of at least 48 by 48) and an icon form (centred, fitting a slot, with
// a tap target covering the whole slot, since the icon is what the player taps to select).
#include <cmath>
#include <functional>

#include "assets/art/layout.h"
#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh::art {

namespace {

// A ring of metal drawn as a thick stroke, so the hole in it shows what lies behind.
void metalRing(Painter& p, double cx, double cy, double rx, double ry, double width,
               const Tone& t) {
    // Two strokes on the same ellipse: the ink is wider by 2 * kLine, so a line of kLine stays
    // visible both outside the metal and inside the hole. A radius of 9 with width 5 leaves a hole
    // of radius 6.5 - kLine.
    p.newPath();
    p.ellipse(cx, cy, rx, ry);
    p.setLineWidth(width + 2 * kLine);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.newPath();
    p.ellipse(cx, cy, rx, ry);
    p.setLinearGradient(cx - rx, cy - ry, cx + rx * 0.4, cy + ry,
                        {{0, col(t.light)}, {0.45, col(t.base)}, {1, col(t.dark)}});
    p.setLineWidth(width);
    p.stroke();
    p.newPath();
    // The shine is an arc of a circle even on an oval ring, using the larger radius.
    p.arc(cx, cy, std::max(rx, ry) - width * 0.1, 195, 260);
    p.setLineWidth(width * 0.3);
    p.setLineCap(LineCap::Round);
    p.setColor(col(pal::kHighlight, 0.7));
    p.stroke();
}

Tone keyTone(KeyStyle s) {
    switch (s) {
        case KeyStyle::Brass:
            return tone::kBrass;
        case KeyStyle::Iron:
            return tone::kIron;
        case KeyStyle::Silver:
            return tone::kSilver;
    }
    // Reached only by a value outside the three styles, which then falls back to brass.
    return tone::kBrass;
}

}  // namespace

// Draws around the origin with the bow on the left and the bit on the right. registerItem uses the
// same drawing for the scene form and the icon, so a change here shows in both.
void drawKey(Painter& p, KeyStyle style) {
    Tone t = keyTone(style);
    switch (style) {
        case KeyStyle::Brass: {
            // An ornate bow of three lobes, a round shaft, a two-toothed bit.
            Shape shaft = Shape::roundRect(-8, -3.5, 38, 7, 3.5);
            metal(p, shaft, t, kLine);
            Shape bit = Shape::polygon(
                {{20, 2}, {31, 2}, {31, 14}, {27, 14}, {27, 9}, {24, 9}, {24, 13}, {20, 13}});
            metal(p, bit, t, kLine);
            // The shaft starts at x = -8 and the ring's metal ends at -11.5; the collar, from -12
            // to -6, bridges that gap.
            Shape collar = Shape::roundRect(-12, -6, 6, 12, 2);
            metal(p, collar, t, kLine);
            metalRing(p, -23, 0, 9, 9, 5, t);
            // The two side lobes sit at y = -11 and 11 and overlap the large ring, which is
            // already painted beneath them.
            for (int i = 0; i < 2; ++i) metalRing(p, -23, i ? 11 : -11, 3.4, 3.4, 3, t);
            break;
        }
        case KeyStyle::Iron: {
            // A plain skeleton key: oval bow, long shaft, square bit.
            Shape shaft = Shape::roundRect(-12, -3, 44, 6, 3);
            metal(p, shaft, t, kLine);
            Shape bit = Shape::polygon({{22, 2}, {32, 2}, {32, 13}, {28, 13}, {28, 9}, {22, 9}});
            metal(p, bit, t, kLine);
            // The ring's metal covers x -13.5 to -8.5 on this side, so painting it last hides the
            // shaft's end at -12 and keeps the hole clear.
            metalRing(p, -21, 0, 10, 7.5, 5, t);
            break;
        }
        case KeyStyle::Silver: {
            // A flat modern key with a round head and a cut edge.
            Shape blade = Shape::polygon({{-6, -5},
                                          {30, -5},
                                          {32, -2},
                                          {30, 1},
                                          {27, 5},
                                          {24, 2},
                                          {21, 6},
                                          {17, 2},
                                          {14, 6},
                                          {10, 2},
                                          {-6, 2}});
            metal(p, blade, t, kLine);
            // Overlaps the blade by 2 units, from -6 to -4, and hides its blunt end.
            Shape head = Shape::roundRect(-30, -11, 26, 22, 10);
            metal(p, head, t, kLine);
            // This hole is a filled ink dot, so unlike the rings of the other keys it does not
            // show what lies behind.
            p.newPath();
            p.circle(-22, 0, 3.5);
            p.setColor(col(pal::kInk));
            p.fill();
            p.newPath();
            p.moveTo(-2, -1.5);
            p.lineTo(26, -1.5);
            p.setLineWidth(kLineFine);
            p.setColor(col(t.dark));
            p.stroke();
            break;
        }
    }
}

// The tin bucket's wire handle, body and bands, without its brim.
void drawBucketBody(Painter& p) {
    // The handle is stroked twice along the same curve, wide in ink and then narrower in metal,
    // which leaves an ink edge on both sides. Keep the two curves identical. Its highest point is
    // y = -28, not the -34 of the control points.
    p.newPath();
    p.moveTo(-18, -10);
    p.curveTo(-18, -34, 18, -34, 18, -10);
    p.setLineWidth(2.5 + kLine);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.newPath();
    p.moveTo(-18, -10);
    p.curveTo(-18, -34, 18, -34, 18, -10);
    p.setLineWidth(2.2);
    p.setColor(col(pal::kIronLight));
    p.stroke();
    Shape body = Shape::polygon({{-20, -10}, {20, -10}, {15, 20}, {-15, 20}});
    metal(p, body, tone::kSilver, kLine);
    for (double y : {-2.0, 12.0}) {
        // Follows the slanting side, whose half width shrinks from 20 at y = -10 to 15 at y = 20.
        // For y = -2 this gives about 18.7 and for y = 12 about 16.3; the line stops 1 short of
        // that at each end.
        double w = 20 - (y + 10) / 30 * 5;
        p.newPath();
        p.moveTo(-w + 1, y);
        p.lineTo(w - 1, y);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kSilverDark));
        p.stroke();
    }
}

namespace {

void drawCoin(Painter& p) {
    Shape rim = Shape::circle(0, 0, 15);
    metal(p, rim, tone::kBrass, kLine);
    Shape face = Shape::circle(0, 0, 11);
    face.trace(p);
    // A thin dark tint over the metal already painted, so the rim's shading still shows through
    // and the face looks sunk.
    p.setColor(col(pal::kBrassDark, 0.25));
    p.fill();
    outline(p, face, kLineFine);
    p.newPath();
    starPath(p, 0, 0, 7, 3, 5);
    p.setColor(col(pal::kBrassLight));
    p.fill();
    p.newPath();
    starPath(p, 0, 0, 7, 3, 5);
    p.setLineWidth(kLineFine * 0.8);
    p.setColor(col(pal::kBrassDark));
    p.stroke();
}

void drawCheese(Painter& p) {
    Tone cheese = tone::of(0xf2c447);
    Shape side = Shape::polygon({{-24, -2}, {22, -12}, {22, 10}, {-24, 14}});
    painted(p, side, cheese, kLine);
    // Its lower edge runs from (-24, -2) to (22, -12), the same as the upper edge of the side.
    // Move these points in both shapes or a gap opens.
    Shape top = Shape::polygon({{-24, -2}, {6, -20}, {22, -12}});
    painted(p, top, Tone{pal::kWhite, 0xfbe39a, 0xf2c447}, kLine);
    for (auto h : {Point{-10, 6}, Point{6, 0}, Point{14, 6}, Point{-2, -2}}) {
        p.newPath();
        p.ellipse(h.x, h.y, 3.2, 2.6);
        p.setColor(col(0xc9922a));
        p.fill();
        p.newPath();
        p.ellipse(h.x, h.y, 3.2, 2.6);
        p.setLineWidth(kLineFine * 0.8);
        p.setColor(col(pal::kInk, 0.6));
        p.stroke();
    }
}

void drawBucket(Painter& p, bool filled) {
    // A tin bucket with a wire handle; filled, water shows at the brim.
    drawBucketBody(p);
    // The half width of 20 matches the top of the body, so the brim closes it exactly and covers
    // its straight upper edge.
    Shape brim = Shape::ellipse(0, -10, 20, 5);
    brim.trace(p);
    if (filled)
        p.setLinearGradient(-20, -15, 20, -5, {{0, col(0x8fd0ef)}, {1, col(pal::kBlue)}});
    else
        p.setColor(col(pal::kIronDark));
    p.fill();
    // The glint is skipped in hit mode. It lies wholly within the brim, so the tap shape loses
    // nothing.
    if (filled && !p.hitMode()) {
        p.newPath();
        p.ellipse(-6, -11, 6, 1.5);
        p.setColor(col(pal::kWhite, 0.8));
        p.fill();
    }
    outline(p, brim, kLine);
    // The rivets sit where the wire handle ends, at x = -18 and 18, and come last so that they
    // cover those ends.
    rivet(p, -18, -10, 2.2, tone::kIron);
    rivet(p, 18, -10, 2.2, tone::kIron);
}

void drawHammer(Painter& p) {
    Shape handle = Shape::roundRect(-28, -4, 46, 8, 4);
    wood(p, handle, tone::kOak, false, 1, kLine);
    Shape grip = Shape::roundRect(-30, -5, 16, 10, 5);
    painted(p, grip, tone::of(pal::kRed), kLine);
    // Starts at x = 14 while the handle runs on to 18, so the head hides the handle's end.
    Shape head = Shape::polygon({{14, -15}, {30, -15}, {32, -11}, {32, 11}, {30, 15}, {14, 15}});
    metal(p, head, tone::kIron, kLine);
    Shape claw = Shape::polygon({{14, -10}, {4, -16}, {2, -13}, {14, -4}});
    metal(p, claw, tone::kIron, kLine);
}

void drawScrewdriver(Painter& p) {
    Shape shaft = Shape::rect(4, -2.5, 26, 5);
    metal(p, shaft, tone::kSilver, kLine);
    Shape tip = Shape::polygon({{30, -3.5}, {36, -1.2}, {36, 1.2}, {30, 3.5}});
    metal(p, tip, tone::kSilver, kLine);
    // Painted after the shaft, which starts at x = 4, so that the handle's end at 6 covers the
    // joint.
    Shape handle = Shape::roundRect(-30, -7, 36, 14, 6);
    painted(p, handle, tone::of(pal::kYellow), kLine);
    for (double x : {-22.0, -14.0, -6.0}) {
        p.newPath();
        p.moveTo(x, -4.5);
        p.lineTo(x, 4.5);
        p.setLineWidth(kLineFine * 1.3);
        p.setColor(col(pal::kInk, 0.6));
        p.stroke();
    }
}

void drawNote(Painter& p) {
    Shape sheet = Shape::polygon({{-20, -24}, {14, -24}, {20, -18}, {20, 24}, {-20, 24}});
    paper(p, sheet, 0, kLine);
    // The sheet's corner is cut from (14, -24) to (20, -18), and this triangle is the flap folded
    // inwards along that cut. Its three tones are equal, so it stays flat in colour.
    Shape fold = Shape::polygon({{14, -24}, {14, -18}, {20, -18}});
    painted(p, fold, Tone{pal::kPaperShade, pal::kPaperShade, pal::kPaperShade}, kLineFine);
    // Scribbled lines of handwriting.
    p.setLineCap(LineCap::Round);
    p.setColor(col(pal::kPaperInk, 0.8));
    p.setLineWidth(kLineFine * 1.3);
    for (int i = 0; i < 5; ++i) {
        // The lines stand at y = -14, -6, 2, 10 and 18 and are 30, 24, 30, 24 and 18 long, the
        // short last one ending like a paragraph.
        double y = -14 + i * 8, len = i == 4 ? 18 : 30 - (i % 2) * 6;
        p.newPath();
        p.moveTo(-14, y);
        // The step of 3 is odd, so x changes between even and odd and the pen swings between 1.2
        // below and 1.2 above y. An even step would draw a flat line.
        for (double x = -14; x <= -14 + len; x += 3) p.lineTo(x, y + ((int(x) % 2) ? -1.2 : 1.2));
        p.stroke();
    }
}

void drawBattery(Painter& p) {
    Shape body = Shape::roundRect(-24, -11, 44, 22, 4);
    metal(p, body, tone::of(pal::kGreen), kLine);
    Shape cap = Shape::rect(-24, -11, 14, 22);
    metal(p, cap, tone::kSilver, kLine);
    Shape nub = Shape::roundRect(20, -5, 6, 10, 2);
    metal(p, nub, tone::kSilver, kLine);
    // Both bars of the plus sign go into one path and are stroked together, crossing at (4, 0).
    p.newPath();
    p.moveTo(4, -5);
    p.lineTo(4, 5);
    p.moveTo(-1, 0);
    p.lineTo(9, 0);
    p.setLineWidth(2.2);
    p.setColor(col(pal::kWhite));
    p.stroke();
}

void drawMagnifier(Painter& p) {
    Shape handle = Shape::roundRect(10, -4, 28, 8, 4);
    // Only the handle is turned. The restore comes before the lens, whose centre is given in
    // unturned coordinates.
    p.save();
    p.rotate(35);
    wood(p, handle, tone::kWalnut, false, 1, kLine);
    p.restore();
    Shape lens = Shape::circle(-6, -4, 14);
    glass(p, lens, kLineFine);
    // The ring's metal spans radii 13 to 17 and so covers the edge of the glass at 14; it has to
    // come after the lens.
    metalRing(p, -6, -4, 15, 15, 4, tone::kBrass);
}

// The sizes serve the tap target and the height of the shadow; they do not scale the drawing.
// Change them by hand when a drawing grows.
struct Item {
    const char* name;
    double w, h;       // natural size of the scene form
    double iconScale;  // scene form to icon
    double iconTurn;   // degrees the icon is turned to fit the slot
    int frames;
    std::function<void(Painter&, int)> draw;
};

// Registers two classes from one drawing: the scene form under the item's own name and the icon
// under that name plus "Icon", the name the HUD refers to.
void registerItem(ArtLibrary& lib, const Item& it) {
    // Copied because the lambdas below stay in the library after the table of items is gone;
    // capturing the item by reference would leave them dangling.
    auto draw = it.draw;
    {
        ArtClass a;
        a.name = it.name;
        a.frames = it.frames;
        double h = it.h;
        a.draw = [draw, h](Painter& p, int f) {
            // Only the height moves the shadow, to 2 below the item's lower edge. Its width is the
            // same for all items.
            contactShadow(p, 0, h / 2 + 2, 0.45 * 64, 6, 0.3);
            draw(p, f);
        };
        // Adds 4 on each side but never goes below 48. A silver key of 66 by 22 gets 74 by 48, a
        // bucket of 42 by 56 gets 50 by 64.
        double tw = std::max(48.0, it.w + 8), th = std::max(48.0, it.h + 8);
        a.hit = hitBox(-tw / 2, -th / 2, tw, th, 10);
        // A class with several frames must be held on the first, or it would play through them; a
        // single frame needs no stop.
        if (it.frames > 1) a.stopAt(1);
        lib.add(std::move(a));
    }
    {
        ArtClass a;
        a.name = std::string(it.name) + "Icon";
        a.frames = it.frames;
        double s = it.iconScale, turn = it.iconTurn;
        // The icon has no shadow. A brass key 64 long becomes about 46 at scale 0.72, and turned
        // by 40 degrees that length spans only about 35 across. The restore keeps scale and turn
        // from leaking into later drawing.
        a.draw = [draw, s, turn](Painter& p, int f) {
            p.save();
            p.scale(s, s);
            p.rotate(turn);
            draw(p, f);
            p.restore();
        };
        a.hit = slotHit();
        if (it.frames > 1) a.stopAt(1);
        lib.add(std::move(a));
    }
}

}  // namespace

void registerItemArt(ArtLibrary& lib) {
    // The inner lambda holds the style by value, since the parameter s is gone once key returns.
    auto key = [](KeyStyle s) { return [s](Painter& p, int) { drawKey(p, s); }; };
    // The columns follow the fields of Item. The scale differs by item because the natural sizes
    // do: the coin, 32 wide, is enlarged to 40, while the bucket, 56 high, shrinks to about 40.
    const Item items[] = {
        {"keyBrass", 64, 30, 0.72, -40, 1, key(KeyStyle::Brass)},
        {"keyIron", 64, 26, 0.72, -40, 1, key(KeyStyle::Iron)},
        {"keySilver", 66, 22, 0.72, -40, 1, key(KeyStyle::Silver)},
        {"itemCoin", 32, 32, 1.25, 0, 1, [](Painter& p, int) { drawCoin(p); }},
        {"itemCheese", 50, 36, 0.85, 0, 1, [](Painter& p, int) { drawCheese(p); }},
        // Frame 1 empty, frame 2 filled with water.
        {"itemBucket", 42, 56, 0.72, 0, 2, [](Painter& p, int f) { drawBucket(p, f == 2); }},
        {"itemHammer", 64, 32, 0.68, -40, 1, [](Painter& p, int) { drawHammer(p); }},
        {"itemScrewdriver", 68, 16, 0.7, -40, 1, [](Painter& p, int) { drawScrewdriver(p); }},
        {"itemNote", 42, 50, 0.8, 8, 1, [](Painter& p, int) { drawNote(p); }},
        {"itemBattery", 52, 24, 0.78, -30, 1, [](Painter& p, int) { drawBattery(p); }},
        {"itemMagnifier", 54, 46, 0.75, 0, 1, [](Painter& p, int) { drawMagnifier(p); }},
    };
    for (auto& it : items) registerItem(lib, it);
}

}  // namespace kh::art
