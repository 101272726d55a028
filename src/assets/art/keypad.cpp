// The keypad lock's pop-up: a metal panel with a display, ten digit keys, a delete key, a close
// cross in its corner and a back button. The keys and the display are named children, so the
// game attaches its handlers to them and writes the entry into the display.
#include <string>

#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh::art {

namespace {

// Registers the keypad's art as classes drawn by code: ten digit keys, a C key, a back key, a
// close disc and two panels that place them. registerKeypadArt builds them all; keyClass wraps
// drawKeyCap as a two-frame button, while keypadClass draws the panel and lists its children by
// class name. Those names must match the ones registered, since strings are the only tie between a
// panel and its keys. Each part is drawn around its own centre, so a placement gives where that
// centre goes.
constexpr double kPanelW = 236, kPanelH = 330;
// The gaps are centre to centre: keys stand 68 - 58 = 10 units apart across and 54 - 46 = 8 down.
constexpr double kKeyW = 58, kKeyH = 46, kGapX = 68, kGapY = 54;
// The first row's top edge is at -62 - 23 = -85, 5 units under the display window, which ends at
// -90.
constexpr double kKeysTop = -62;  // centre of the first row of keys
constexpr uint32_t kLcd = 0x9fd88a;

enum class KeyFace { Digit, Clear, Back };

// The shadow is filled before the translate, so it stays put while a pressed cap sinks 2.5 units
// towards it. Only the Digit face reads `digit`, which must be 0 to 9 to give a single character.
void drawKeyCap(Painter& p, KeyFace face, int digit, bool pressed) {
    double dy = pressed ? 2.5 : 0;
    p.newPath();
    p.roundRect(-kKeyW / 2 + 1, -kKeyH / 2 + 3, kKeyW, kKeyH, 8);
    p.setColor(col(pal::kShadow, pressed ? 0.2 : 0.5));
    p.fill();
    Tone t = face == KeyFace::Digit   ? Tone{pal::kWhite, 0xe8dfcc, 0xb9ad96}
             : face == KeyFace::Clear ? tone::of(pal::kOrange)
                                      : tone::of(0x8a3a30);
    // Pressed, the light end of the shading drops to the base colour and the other two move
    // towards ink, so the whole cap darkens.
    if (pressed) t = {t.base, mix(t.base, pal::kInk, 0.15), mix(t.dark, pal::kInk, 0.2)};
    p.save();
    p.translate(0, dy);
    Shape cap = Shape::roundRect(-kKeyW / 2, -kKeyH / 2, kKeyW, kKeyH, 8);
    shadedFill(p, cap, t);
    rimLight(p, cap, 2, pressed ? 0.2 : 0.7);
    outline(p, cap, kLine);
    std::string label = face == KeyFace::Digit   ? std::string(1, static_cast<char>('0' + digit))
                        : face == KeyFace::Clear ? std::string("C")
                                                 : std::string();
    // Only Back has an empty label, and that is what selects the arrow.
    if (!label.empty()) {
        p.setFont(24, FontWeight::Bold);
        p.setColor(col(face == KeyFace::Digit ? pal::kPaperInk : pal::kWhite));
        p.text(-p.textWidth(label) / 2, 9, label);
    } else {
        // Back: a bent arrow.
        p.newPath();
        p.moveTo(10, -8);
        p.lineTo(10, 2);
        p.lineTo(-8, 2);
        p.moveTo(-2, -5);
        p.lineTo(-9, 2);
        p.lineTo(-2, 9);
        p.setLineCap(LineCap::Round);
        p.setLineJoin(LineJoin::Round);
        p.setLineWidth(3.5);
        p.setColor(col(pal::kWhite));
        p.stroke();
    }
    p.restore();
}

void drawCloseX(Painter& p, bool pressed) {
    double dy = pressed ? 2 : 0;
    p.newPath();
    p.circle(1, 3, 20);
    p.setColor(col(pal::kShadow, 0.45));
    p.fill();
    p.save();
    p.translate(0, dy);
    Tone t = tone::of(pressed ? 0x7a2f26 : 0xa8473a);
    Shape disc = Shape::circle(0, 0, 20);
    shadedFill(p, disc, t);
    rimLight(p, disc, 2, 0.6);
    outline(p, disc, kLine);
    p.newPath();
    p.moveTo(-7, -7), p.lineTo(7, 7);
    p.moveTo(7, -7), p.lineTo(-7, 7);
    p.setLineCap(LineCap::Round);
    p.setLineWidth(4);
    p.setColor(col(pal::kWhite));
    p.stroke();
    p.restore();
}

void drawPanel(Painter& p) {
    p.newPath();
    p.roundRect(-kPanelW / 2 + 6, -kPanelH / 2 + 10, kPanelW, kPanelH, 22);
    p.setColor(col(pal::kShadow, 0.45));
    p.fill();
    Shape body = Shape::roundRect(-kPanelW / 2, -kPanelH / 2, kPanelW, kPanelH, 22);
    // metal() also strokes the outline, so the body needs no outline call of its own.
    metal(p, body, tone::kIron, kLineBold);
    Shape inner =
        Shape::roundRect(-kPanelW / 2 + 10, -kPanelH / 2 + 10, kPanelW - 20, kPanelH - 20, 16);
    inner.trace(p);
    p.setColor(col(pal::kIronDark, 0.35));
    p.fill();
    outline(p, inner, kLineFine);
    // Rivets sit 18 units in from the panel's edges, at x ±100 and y ±147, inside the inner
    // plate's rounded corners and clear of the display window.
    for (double x : {-kPanelW / 2 + 18, kPanelW / 2 - 18})
        for (double y : {-kPanelH / 2 + 18, kPanelH / 2 - 18}) rivet(p, x, y, 4, tone::kSilver);
    // The display window.
    Shape lcd = Shape::roundRect(-88, -140, 176, 50, 8);
    lcd.trace(p);
    p.setLinearGradient(0, -140, 0, -90, {{0, col(0x2c3a2a)}, {1, col(0x3e5a3a)}});
    p.fill();
    p.newPath();
    p.roundRect(-84, -136, 168, 42, 6);
    p.setColor(col(kLcd, 0.12));
    p.fill();
    outline(p, lcd, kLine);
}

ArtClass keyClass(std::string name, KeyFace face, int digit) {
    ArtClass a;
    a.name = std::move(name);
    a.frames = 2;  // 1 up, 2 pressed
    // Captured by value, because the drawing function outlives this call.
    a.draw = [face, digit](Painter& p, int f) { drawKeyCap(p, face, digit, f == 2); };
    a.stopAt(1);
    return a;
}

ArtClass keypadClass(const KeypadNames& n) {
    ArtClass a;
    a.name = n.cls;
    a.draw = [](Painter& p, int) { drawPanel(p); };
    auto place = [&](std::string name, std::string cls, double x, double y) {
        Placement pl;
        pl.name = std::move(name);
        pl.cls = std::move(cls);
        pl.x = x;
        pl.y = y;
        a.children.push_back(std::move(pl));
    };
    // 1 2 3 / 4 5 6 / 7 8 9 / C 0 back.
    for (int d = 1; d <= 9; ++d) {
        // Key 6 gives r = 1 and c = 2, so it stands at x = 68, y = -62 + 54 = -8.
        int r = (d - 1) / 3, c = (d - 1) % 3;
        place(n.digitPrefix + std::to_string(d), "keypadKey" + std::to_string(d), (c - 1) * kGapX,
              kKeysTop + r * kGapY);
    }
    // The fourth row, at -62 + 162 = 100.
    double last = kKeysTop + 3 * kGapY;
    place(n.clear, "keypadKeyC", -kGapX, last);
    place(n.digitPrefix + "0", "keypadKey0", 0, last);
    place(n.closeBack, "keypadBack", kGapX, last);
    // The disc's centre is 6 units inside the corner at (112, -159); with radius 20 it overhangs
    // the top and right edges by 14.
    place(n.closeX, "keypadClose", kPanelW / 2 - 6, -kPanelH / 2 + 6);
    Placement disp;
    disp.name = n.display;
    disp.cls = "TextField";
    // The field spans -80 to 80 and -135 to -93, inside the window drawn by drawPanel; move the
    // two together.
    disp.x = -80;
    disp.y = -135;
    disp.init = [](DisplayObject& o) {
        // An object of another type is left as it is.
        if (auto* t = dynamic_cast<TextField*>(&o)) {
            t->setSize(160, 42);
            t->setFontSize(30);
            t->setBold(true);
            t->setColor(col(kLcd));
            t->setAlign(TextAlign::Right);
            t->setText("");
            // The display shows the entry; it takes no presses.
            t->setPointerEnabled(false);
        }
    };
    a.children.push_back(std::move(disp));
    return a;
}

}  // namespace

void registerKeypadArt(ArtLibrary& lib) {
    for (int d = 0; d <= 9; ++d)
        lib.add(keyClass("keypadKey" + std::to_string(d), KeyFace::Digit, d));
    lib.add(keyClass("keypadKeyC", KeyFace::Clear, 0));
    lib.add(keyClass("keypadBack", KeyFace::Back, 0));
    {
        ArtClass a;
        a.name = "keypadClose";
        a.frames = 2;
        a.draw = [](Painter& p, int f) { drawCloseX(p, f == 2); };
        a.stopAt(1);
        lib.add(std::move(a));
    }
    // Both keypads share the key and close classes above; only their own class name and their
    // children's names differ.
    lib.add(keypadClass({"keypad", "nm", "nmC", "cSule", "cTagasi", "cArv"}));
    lib.add(keypadClass({"keypadCH35", "nmz", "nmzC", "caSule", "caTagasi", "cArvCH35"}));
}

}  // namespace kh::art
