// The pieces that stand in the fixed places of every stage: inventory slots and their tray, the
// caption plate, the options button, and the sparkle of a taken item.
#include <cmath>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh::art {

namespace {

constexpr double kSlotR = 11;

Shape slotOuter() {
    double h = layout::kSlotSize / 2;
    return Shape::roundRect(-h, -h, 2 * h, 2 * h, kSlotR);
}
Shape slotWell() {
    double h = layout::kSlotSize / 2 - 6;
    return Shape::roundRect(-h, -h, 2 * h, 2 * h, kSlotR - 4);
}

// Four-point star, the shape of every twinkle in the game.
void twinkle(Painter& p, double cx, double cy, double r, uint32_t colour, double alpha) {
    if (r <= 0.2 || alpha <= 0) return;
    p.newPath();
    starPath(p, cx, cy, r, r * 0.28, 4, -90);
    p.setColor(col(colour, alpha));
    p.fill();
    lightPool(p, cx, cy, r * 0.9, pal::kLampCore, alpha * 0.7);
}

// One sparkle frame; t runs from 0 (created) to 1 (gone).
void drawSparkle(Painter& p, double t, int variant) {
    if (t >= 1) return;
    double fade = t < 0.6 ? 1 : 1 - (t - 0.6) / 0.4;
    double grow = easeOut(std::min(1.0, t / 0.7));
    uint32_t main = variant == 2 ? pal::kMoon : (variant == 3 ? pal::kMatched : pal::kSparkle);
    // A ring of light widening out from the slot.
    double ringR = 8 + 30 * grow;
    p.newPath();
    p.circle(0, 0, ringR);
    p.setLineWidth(5 * (1 - t) + 0.5);
    p.setColor(col(main, 0.8 * fade));
    p.stroke();
    // Rays.
    int rays = variant == 2 ? 6 : 8;
    p.setLineCap(LineCap::Round);
    for (int i = 0; i < rays; ++i) {
        double a = (i * 360.0 / rays + (variant == 3 ? 22.5 : 0) + t * 40) * M_PI / 180;
        double r0 = 10 + 20 * grow, r1 = r0 + 14 * (1 - t) + 2;
        p.newPath();
        p.moveTo(std::cos(a) * r0, std::sin(a) * r0);
        p.lineTo(std::cos(a) * r1, std::sin(a) * r1);
        p.setLineWidth(3);
        p.setColor(col(pal::kLampCore, fade));
        p.stroke();
    }
    // A bright star in the middle, flashing up and shrinking.
    double flash = t < 0.25 ? t / 0.25 : std::max(0.0, 1 - (t - 0.25) / 0.5);
    twinkle(p, 0, 0, 24 * flash, pal::kLampCore, flash);
    // Little stars flung outwards.
    int sparks = variant == 3 ? 7 : 5;
    for (int i = 0; i < sparks; ++i) {
        double a = (i * 360.0 / sparks + 15 * variant) * M_PI / 180;
        double d = 14 + 34 * grow + (i % 2) * 6;
        uint32_t c = variant == 3
                         ? (i % 3 == 0 ? pal::kPink : (i % 3 == 1 ? pal::kYellow : pal::kTeal))
                         : main;
        twinkle(p, std::cos(a) * d, std::sin(a) * d, 7 * (1 - t) + 1, c, fade);
    }
}

ArtClass sparkleClass(std::string name, int variant) {
    ArtClass a;
    a.name = std::move(name);
    // Plays once from its creation (no stop on frame 1) and rests on its last, empty frame.
    a.frames = 16;
    a.draw = [variant](Painter& p, int f) {
        if (f >= 16) return;
        drawSparkle(p, (f - 1) / 15.0, variant);
    };
    a.stopAt(a.frames);
    return a;
}

// A cog of `teeth` teeth.
void gearPath(Painter& p, double r, int teeth) {
    std::vector<Point> pts;
    for (int i = 0; i < teeth * 4; ++i) {
        double a = (i * 360.0 / (teeth * 4) - 90) * M_PI / 180;
        double rr = (i % 4 == 0 || i % 4 == 1) ? r : r * 0.78;
        pts.push_back({std::cos(a) * rr, std::sin(a) * rr});
    }
    p.polygon(pts);
}

void drawOptionsButton(Painter& p, bool pressed) {
    double r = layout::kOptionsSize / 2 - 2;
    if (!pressed) {
        p.newPath();
        p.circle(1.5, 3, r);
        p.setColor(col(pal::kShadow, 0.45));
        p.fill();
    }
    double dy = pressed ? 2 : 0;
    p.save();
    p.translate(0, dy);
    Shape rim = Shape::circle(0, 0, r);
    metal(p, rim, tone::kBrass, kLine);
    Shape face = Shape::circle(0, 0, r - 5);
    Tone faceTone =
        pressed ? Tone{0x4a3527, 0x3a2a20, 0x22170f} : Tone{0x6a4c38, 0x4a3527, 0x2b1d14};
    shadedFill(p, face, faceTone);
    outline(p, face, kLineFine);
    // The gear, then its hole in the face colour.
    p.setColor(col(pressed ? pal::kGlow : pal::kCaption));
    p.newPath();
    gearPath(p, r * 0.62, 8);
    p.fill();
    p.newPath();
    p.circle(0, 0, r * 0.22);
    p.setColor(col(faceTone.base));
    p.fill();
    p.restore();
}

}  // namespace

void drawSlot(Painter& p, bool selected) {
    Shape outer = slotOuter(), well = slotWell();
    if (selected) selectionGlow(p, outer, 9);
    // The frame of the slot: dark walnut, brass when selected.
    shadedFill(p, outer, selected ? tone::kBrass : tone::kWalnut);
    rimLight(p, outer, 2, selected ? 0.8 : 0.4);
    // The well: recessed, dark at the top where the rim shades it.
    const Rect& b = well.box;
    well.trace(p);
    if (selected) {
        // Lit from inside with pale warm light, so that any icon stands out against it.
        p.setRadialGradient(
            0, 2, 2, 0, 0, b.w * 0.75,
            {{0, col(pal::kLampCore)}, {0.55, col(0xffeab0)}, {1, col(pal::kGlow)}});
    } else {
        p.setLinearGradient(0, b.y, 0, b.bottom(),
                            {{0, col(pal::kSlotWell)}, {0.7, col(0x34261c)}, {1, col(0x4a3729)}});
    }
    p.fill();
    outline(p, well, kLineFine);
    outline(p, outer, kLine);
}

void registerHudArt(ArtLibrary& lib) {
    {
        ArtClass a;
        a.name = "inventorySlot";
        a.frames = 2;
        a.draw = [](Painter& p, int f) { drawSlot(p, f == 2); };
        a.stopAt(1);
        lib.add(std::move(a));
    }
    {
        // The tray behind the three slots and the plate behind the caption, placed at (0, 0)
        // under the slots on every stage screen.
        ArtClass a;
        a.name = "stageHud";
        a.draw = [](Painter& p, int) {
            const Rect& t = layout::kTray;
            contactShadow(p, t.x + t.w / 2, t.bottom() - 4, t.w / 2 + 6, 10, 0.4);
            Shape tray = Shape::roundRect(t.x, t.y, t.w, t.h, 14);
            wood(p, tray, Tone{pal::kHudPanelLight, pal::kHudPanel, 0x1f150f}, false, 2, kLine);
            // A brass strip along the top edge.
            p.newPath();
            p.moveTo(t.x + 14, t.y + 3);
            p.lineTo(t.right() - 14, t.y + 3);
            p.setLineWidth(2);
            p.setColor(col(pal::kBrass, 0.8));
            p.stroke();
            const Rect& c = layout::kCaptionPlate;
            Shape plate = Shape::roundRect(c.x, c.y, c.w, c.h, 10);
            plate.trace(p);
            p.setColor(col(pal::kHudPanel, 0.82));
            p.fill();
            outline(p, plate, kLine);
            p.newPath();
            p.roundRect(c.x + 3, c.y + 3, c.w - 6, c.h - 6, 8);
            p.setLineWidth(1);
            p.setColor(col(pal::kBrass, 0.6));
            p.stroke();
        };
        lib.add(std::move(a));
    }
    {
        ArtClass a;
        a.name = "optionsButton";
        a.frames = 2;  // 1 up, 2 pressed
        a.draw = [](Painter& p, int f) { drawOptionsButton(p, f == 2); };
        a.hit = [](Painter& p, int) {
            p.newPath();
            p.circle(0, 0, layout::kOptionsSize / 2);
            p.setColor(col(pal::kInk));
            p.fill();
        };
        a.stopAt(1);
        lib.add(std::move(a));
    }
    lib.add(sparkleClass("siuh", 1));
    lib.add(sparkleClass("siuh2", 2));
    lib.add(sparkleClass("siuh3", 3));
}

}  // namespace kh::art
