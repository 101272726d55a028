// Pieces every shell screen draws with: centred and edged text, word wrapping, the keyhole
// silhouette, the vignette, and the labelled and round buttons with their pressed look.
#include <cmath>

#include "assets/shell_art/shell_art.h"

namespace kh {

// Each call below adds its own set of art classes to the one library. The functions live in
// art::shell while this one sits in kh, hence the using directive.
void registerShellArt(ArtLibrary& lib) {
    using namespace art::shell;
    registerBackgroundArt(lib);
    registerMenuArt(lib);
    registerIntroArt(lib);
    registerPanelArt(lib);
    registerSelectArt(lib);
    registerFinalArt(lib);
}

namespace art::shell {

// The width is measured in the painter's current font, so set the font, and the colour, before
// calling. A 100 wide string centred on 400 starts at x 350.
void centredText(Painter& p, double cx, double y, std::string_view s) {
    p.text(cx - p.textWidth(s) / 2, y, s);
}

// The ink goes down first and the fill last, so the edge shows only around the glyphs. In hit mode
// the plain text alone is drawn.
void inkedText(Painter& p, double x, double y, std::string_view s, uint32_t fill, double edge) {
    if (!p.hitMode()) {
        // Eight copies around the glyphs make the edge; one more below-right is the drop shade.
        p.setColor(col(pal::kInk, 0.55));
        // With edge 2 the shade lands 1.2 right and 2.8 down, far enough to show below the ring of
        // copies.
        p.text(x + edge * 0.6, y + edge * 1.4, s);
        p.setColor(col(pal::kInk));
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4;
            p.text(x + std::cos(a) * edge, y + std::sin(a) * edge, s);
        }
    }
    p.setColor(col(fill));
    p.text(x, y, s);
}

void inkedCentredText(Painter& p, double cx, double y, std::string_view s, uint32_t fill,
                      double edge) {
    inkedText(p, cx - p.textWidth(s) / 2, y, s, fill, edge);
}

// Greedy wrapping in the current font. Empty input gives no lines, and "a\n\nb" gives "a", "" and
// "b", but a final newline adds no empty line after it.
std::vector<std::string> wrapText(Painter& p, std::string_view s, double width) {
    std::vector<std::string> lines;
    std::string line;
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '\n') {
            lines.push_back(line);
            line.clear();
            ++i;
            continue;
        }
        size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\n') ++j;
        std::string word(s.substr(i, j - i));
        std::string candidate = line.empty() ? word : line + " " + word;
        // A first word goes on the line whatever its width, so a word wider than the limit stands
        // alone and overflows instead of being split.
        if (!line.empty() && p.textWidth(candidate) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        i = j;
        // One space is consumed per pass. A second space in a row makes an empty word, which keeps
        // the double gap, and this step still moves i on so the loop ends.
        if (i < s.size() && s[i] == ' ') ++i;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// Only adds to the current path: callers start a new one and then fill, stroke or clip it. At s =
// 1 it spans from 10 above cy to 26 below.
void keyholePath(Painter& p, double cx, double cy, double s) {
    // One outline: the slot's sides meet the round head where it is 10 wide.
    p.moveTo(cx - 8 * s, cy + 26 * s);
    p.lineTo(cx - 5 * s, cy + 8.66 * s);
    // The 300 degree sweep runs over the top of the head. It starts at 120 degrees, which is (-5,
    // 8.66), where the line before ends, and finishes at 420, which is (5, 8.66).
    p.arc(cx, cy, 10 * s, 120, 420);
    p.lineTo(cx + 8 * s, cy + 26 * s);
    p.closePath();
}

void vignette(Painter& p, double w, double h, double strength) {
    if (p.hitMode()) return;
    SoftLayers light({0, 0, w, h});
    vignette(light, w, h, strength);
    light.paint(p);
}

// Only adds a layer; the caller paints it, so it can share one SoftLayers with other lights.
void vignette(SoftLayers& light, double w, double h, double strength) {
    // Half the diagonal. For 800 by 480, r is about 466 and the outer radius about 490, just past
    // the bottom corners, which lie 479 from the raised centre.
    double r = std::hypot(w, h) / 2;
    light.radial(w / 2, h * 0.45, r * 0.35, w / 2, h * 0.45, r * 1.05,
                 {{0, col(pal::kShadow, 0)},
                  {0.6, col(pal::kShadow, strength * 0.45)},
                  {1, col(pal::kShadow, strength)}});
}

Tone faceTone(ButtonFace f) {
    switch (f) {
        case ButtonFace::Brass:
            return tone::kBrass;
        case ButtonFace::Teal:
            return tone::of(pal::kTeal);
        case ButtonFace::Red:
            return tone::of(pal::kRed);
        case ButtonFace::Walnut:
            return tone::kWalnut;
        case ButtonFace::Green:
            return tone::of(pal::kGreen);
    }
    // A face without a case above falls back to brass.
    return tone::kBrass;
}

namespace {
// The cap of a pressed button is darker and sits lower in its base.
Tone pressedTone(Tone t) {
    // The old base colour takes the first slot, and the other two are mixed towards ink.
    return {t.base, mix(t.base, pal::kInk, 0.2), mix(t.dark, pal::kInk, 0.25)};
}
constexpr double kDepth = 4;  // how far a raised cap stands out of its base
}  // namespace

// Drawn around the origin, from the bottom up: shadow, base, side, cap, label.
void drawLabelButton(Painter& p, double w, double h, std::string_view label, bool pressed,
                     ButtonFace face, double fontSize, const std::function<void(Painter&)>& icon) {
    double r = std::min(12.0, h / 3);
    double x = -w / 2, y = -h / 2;
    // The base: a dark iron well the cap sits in, with a soft shadow under it.
    if (!p.hitMode()) {
        p.newPath();
        p.roundRect(x + 2, y + 5, w, h, r + 2);
        p.setColor(col(pal::kShadow, 0.4));
        p.fill();
    }
    Shape base = Shape::roundRect(x, y + 1, w, h, r + 2);
    shadedFill(p, base, Tone{pal::kIron, pal::kIronDark, 0x202428});
    outline(p, base, kLine);
    Tone t = faceTone(face);
    if (pressed) t = pressedTone(t);
    // The depth comes off the cap's height so that it still fits in the base when pressed. A 124
    // by 52 button gets a 116 by 40 cap, its top at -22 when raised and -18 when pressed.
    double capW = w - 8, capH = h - 8 - kDepth;
    double lift = pressed ? 0 : kDepth;
    double cy = y + 4 + kDepth - lift;  // the cap's top edge
    Shape side = Shape::roundRect(x + 4, cy + 2, capW, capH, r);
    if (!pressed) painted(p, side, Tone{t.dark, t.dark, t.dark}, kLine);
    Shape cap = Shape::roundRect(x + 4, cy, capW, capH, r);
    shadedFill(p, cap, t);
    rimLight(p, cap, 2.2, pressed ? 0.2 : 0.65);
    outline(p, cap, kLine);
    // The label, with the icon before it; both centred on the cap.
    p.setFont(fontSize, FontWeight::Bold);
    double tw = p.textWidth(label);
    // An empty icon function takes no room, so the label is centred alone. At font size 19 an icon
    // gets 28.5.
    double iconW = icon ? fontSize * 1.5 : 0;
    double total = tw + iconW;
    double left = -total / 2;
    double mid = cy + capH / 2;
    if (icon) {
        p.save();
        p.translate(left + iconW / 2 - 2, mid);
        icon(p);
        p.restore();
        // The icon may have set a font of its own, and the label must be drawn in the one it was
        // measured with.
        p.setFont(fontSize, FontWeight::Bold);
    }
    double base_y = mid + fontSize * 0.36;
    bool darkText = face == ButtonFace::Brass;
    if (darkText) {
        // Engraved in the brass: a light line under dark ink.
        p.setColor(col(pal::kBrassLight, 0.8));
        p.text(left + iconW, base_y + 1.2, label);
        p.setColor(col(pal::kInk));
        p.text(left + iconW, base_y, label);
    } else {
        inkedText(p, left + iconW, base_y, label, pal::kWhite, 1.5);
    }
}

void drawRoundButton(Painter& p, double r, bool pressed, ButtonFace face,
                     const std::function<void(Painter&)>& glyph) {
    if (!p.hitMode()) {
        p.newPath();
        p.circle(1.5, 4, r + 3);
        p.setColor(col(pal::kShadow, 0.4));
        p.fill();
    }
    metal(p, Shape::circle(0, 1.5, r + 3), tone::kIron, kLine);
    Tone t = faceTone(face);
    if (pressed) t = pressedTone(t);
    double lift = pressed ? 0 : 3;
    p.save();
    // The cap's centre moves from -1.5 to 1.5, the centre of the base, when pressed. The glyph is
    // drawn inside this shift and moves with it.
    p.translate(0, 1.5 - lift);
    if (!pressed) painted(p, Shape::circle(0, 3, r - 1), Tone{t.dark, t.dark, t.dark}, kLine);
    Shape cap = Shape::circle(0, 0, r - 1);
    shadedFill(p, cap, t);
    rimLight(p, cap, 2.2, pressed ? 0.2 : 0.65);
    outline(p, cap, kLine);
    if (glyph) glyph(p);
    p.restore();
}

// The path function runs twice, so it must give the same outline both times. The wider ink stroke
// leaves 1.75 showing on each side of the coloured one.
void glyphStroke(Painter& p, const std::function<void(Painter&)>& path, double width,
                 uint32_t colour) {
    p.setLineCap(LineCap::Round);
    p.setLineJoin(LineJoin::Round);
    p.newPath();
    path(p);
    p.setLineWidth(width + 3.5);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.newPath();
    path(p);
    p.setLineWidth(width);
    p.setColor(col(colour));
    p.stroke();
}

ArtClass buttonClass(std::string name, std::function<void(Painter&, bool)> draw, Rect hit) {
    ArtClass a;
    a.name = std::move(name);
    a.frames = 2;  // 1 up, 2 pressed
    a.draw = [draw](Painter& p, int f) { draw(p, f == 2); };
    // The frame is ignored, so the press area stays put while the cap moves.
    a.hit = [hit](Painter& p, int) {
        p.newPath();
        p.rect(hit.x, hit.y, hit.w, hit.h);
        p.setColor(col(pal::kInk));
        p.fill();
    };
    a.stopAt(1);
    return a;
}

}  // namespace art::shell
}  // namespace kh
