// The options panel `valikud`: a walnut board framed in brass that drops down over the menu or
// a stage. Its own board is the compact menu-mode panel; `tausts` is the taller stage-mode board
// with its "Options" header and a lower row for the ways back, laid over it. The help is a sheet
// of paper larger than the panel, with the Back button drawn on it.
//
// Child order is drawing order: the boards, the controls, the help sheet, then Back and the two
// close crosses, so that neither the help nor anything else covers a control that is shown.
#include <cmath>

#include "assets/shell_art/shell_art.h"

namespace kh::art::shell {

namespace {

// The menu-mode board and the stage-mode board (tausts), about the panel centre.
constexpr double kBoardL = -160, kBoardR = 160, kBoardTop = -142;
constexpr double kMenuBottom = 72, kStageBottom = 144;
// The close crosses sit on the top right corner of the board.
constexpr Point kClose{146, -122};
constexpr double kCloseR = 22;
// Rows of controls.
constexpr double kToggleY = -52, kToggleX = 64, kToggleW = 104, kToggleH = 76;
constexpr double kRow2Y = 28, kRow3Y = 106, kRowX = 76, kRowW = 140, kRowH = 52;
// The help sheet.
// Its bottom stays above the banner at the bottom of the screen when the panel is open.
constexpr double kHelpL = -250, kHelpR = 186, kHelpTop = -160, kHelpBottom = 150;
// Back stands under the left column.
constexpr Point kBack{kHelpL + 112, 123};
constexpr double kBackW = 130, kBackH = 46;

void drawBoard(Painter& p, double bottom, const char* title, uint32_t bandColour) {
    double w = kBoardR - kBoardL, h = bottom - kBoardTop;
    if (!p.hitMode()) {
        p.newPath();
        p.roundRect(kBoardL + 5, kBoardTop + 9, w, h, 18);
        p.setColor(col(pal::kShadow, 0.55));
        p.fill();
    }
    Shape frame = Shape::roundRect(kBoardL, kBoardTop, w, h, 18);
    wood(p, frame, tone::kWalnut, false, 1, kLineBold);
    Shape inner = Shape::roundRect(kBoardL + 10, kBoardTop + 52, w - 20, h - 62, 10);
    inner.trace(p);
    p.setLinearGradient(0, inner.box.y, 0, inner.box.bottom(),
                        {{0, col(0x2b1d15)}, {1, col(0x3d2a1e)}});
    p.fill();
    outline(p, inner, kLine);
    // A brass line inside the frame.
    p.newPath();
    p.roundRect(kBoardL + 4.5, kBoardTop + 4.5, w - 9, h - 9, 14);
    p.setLineWidth(1.4);
    p.setColor(col(pal::kBrass, 0.85));
    p.stroke();
    // The header band with the title.
    Shape band = Shape::roundRect(kBoardL + 16, kBoardTop + 9, w - 70, 36, 9);
    painted(p, band, tone::of(bandColour), kLine);
    p.setFont(21, FontWeight::Bold);
    inkedCentredText(p, band.box.x + band.box.w / 2, kBoardTop + 35, title, pal::kCaption, 1.6);
    for (double x : {kBoardL + 10.0, kBoardR - 10.0}) rivet(p, x, bottom - 10, 3, tone::kBrass);
}

// --- Icons, centred on the origin, about 36 units tall ---

void noteIcon(Painter& p) {
    Shape stem1 = Shape::rect(-6, -15, 4, 25);
    Shape stem2 = Shape::rect(12, -19, 4, 25);
    Shape beam = Shape::polygon({{-6, -15}, {16, -21}, {16, -13}, {-6, -7}});
    painted(p, beam, tone::of(pal::kPaper), kLineFine);
    painted(p, stem1, tone::of(pal::kPaper), kLineFine);
    painted(p, stem2, tone::of(pal::kPaper), kLineFine);
    painted(p, Shape::ellipse(-9, 11, 7, 5.5), tone::of(pal::kPaper), kLine);
    painted(p, Shape::ellipse(9, 7, 7, 5.5), tone::of(pal::kPaper), kLine);
}

void speakerIcon(Painter& p, bool waves) {
    Shape body = Shape::polygon({{-16, -6}, {-8, -6}, {2, -15}, {2, 15}, {-8, 6}, {-16, 6}});
    painted(p, body, tone::of(pal::kPaper), kLine);
    if (waves) {
        for (int i = 0; i < 2; ++i) {
            double r = 8 + i * 7;
            glyphStroke(
                p, [r](Painter& q) { q.arc(3, 0, r, -45, 45); }, 2.6, pal::kPaper);
        }
    }
}

// The red slash of a switched-off toggle.
void offSlash(Painter& p) {
    glyphStroke(
        p,
        [](Painter& q) {
            q.moveTo(-17, 15);
            q.lineTo(17, -15);
        },
        4.5, pal::kRed);
}

void drawToggle(Painter& p, bool on, bool music) {
    double w = kToggleW, h = kToggleH;
    if (!p.hitMode()) {
        p.newPath();
        p.roundRect(-w / 2 + 2, -h / 2 + 4, w, h, 14);
        p.setColor(col(pal::kShadow, 0.45));
        p.fill();
    }
    Shape tile = Shape::roundRect(-w / 2, -h / 2, w, h, 14);
    shadedFill(p, tile, on ? tone::of(pal::kTeal) : tone::of(pal::kIron));
    rimLight(p, tile, 2.2, 0.6);
    outline(p, tile, kLine);
    p.save();
    p.translate(0, -9);
    if (music)
        noteIcon(p);
    else
        speakerIcon(p, on);
    if (!on) offSlash(p);
    p.restore();
    p.setFont(13, FontWeight::Bold);
    inkedCentredText(p, 0, h / 2 - 9,
                     music ? (on ? "Music" : "Music off") : (on ? "Sounds" : "Sounds off"),
                     pal::kWhite, 1.3);
}

ArtClass toggleClass(const char* name, bool music) {
    ArtClass a;
    a.name = name;
    a.frames = 2;  // 1 on, 2 off
    a.draw = [music](Painter& p, int f) { drawToggle(p, f == 1, music); };
    a.hit = [](Painter& p, int) {
        p.fillRect(-kToggleW / 2, -kToggleH / 2, kToggleW, kToggleH + 4, col(pal::kInk));
    };
    a.stopAt(1);
    return a;
}

void helpGlyph(Painter& p) {
    painted(p, Shape::circle(0, 0, 10), tone::of(pal::kPaper), kLineFine);
    p.setFont(15, FontWeight::Bold);
    p.setColor(col(pal::kTeal));
    centredText(p, 0, 5.5, "?");
}

void doorsGlyph(Painter& p) {
    p.scale(0.8, 0.8);
    for (int i = 0; i < 2; ++i) {
        Shape d = Shape::arch(-12 + i * 12, -10 + i * 3, 11, 19 - i * 3);
        painted(p, d, tone::of(i ? pal::kOrange : pal::kPaper), kLineFine);
    }
}

void gridGlyph(Painter& p) {
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c)
            painted(p, Shape::roundRect(-11 + c * 8, -8 + r * 9, 6, 7, 1.5), tone::of(pal::kPaper),
                    kLineFine);
}

void houseGlyph(Painter& p) {
    painted(p,
            Shape::polygon({{-11, -1}, {0, -11}, {11, -1}, {8, -1}, {8, 10}, {-8, 10}, {-8, -1}}),
            tone::of(pal::kPaper), kLineFine);
    p.fillRect(-2.5, 3, 5, 7, col(pal::kTeal));
}

void backGlyph(Painter& p) {
    glyphStroke(
        p,
        [](Painter& q) {
            q.moveTo(5, -8);
            q.lineTo(-4, 0);
            q.lineTo(5, 8);
        },
        3.2, pal::kPaper);
}

ArtClass rowButton(const char* name, const char* label, ButtonFace face,
                   std::function<void(Painter&)> icon, double w = kRowW, double h = kRowH,
                   double font = 17) {
    return buttonClass(name,
                       [=](Painter& p, bool pressed) {
                           drawLabelButton(p, w, h, label, pressed, face, font, icon);
                       },
                       {-w / 2, -h / 2, w, h + 2});
}

ArtClass closeClass(const char* name) {
    return buttonClass(name,
                       [](Painter& p, bool pressed) {
                           drawRoundButton(p, kCloseR - 2, pressed, ButtonFace::Red,
                                           [](Painter& q) {
                                               glyphStroke(
                                                   q,
                                                   [](Painter& r) {
                                                       r.moveTo(-7, -7), r.lineTo(7, 7);
                                                       r.moveTo(7, -7), r.lineTo(-7, 7);
                                                   },
                                                   3.6);
                                           });
                       },
                       {-kCloseR, -kCloseR, 2 * kCloseR, 2 * kCloseR + 2});
}

// --- The help sheet ---

// A small key cap with a label, for the desktop keys.
double keyCap(Painter& p, double x, double y, std::string_view label) {
    p.setFont(10, FontWeight::Bold);
    double w = std::max(20.0, p.textWidth(label) + 10);
    Shape cap = Shape::roundRect(x, y - 14, w, 19, 4);
    p.newPath();
    p.roundRect(x, y - 11, w, 19, 4);
    p.setColor(col(pal::kInkSoft));
    p.fill();
    painted(p, cap, tone::of(pal::kWhite), kLineFine);
    p.setColor(col(pal::kPaperInk));
    centredText(p, x + w / 2, y - 1, label);
    return w;
}

void arrowCap(Painter& p, double x, double y, bool left) {
    Shape cap = Shape::roundRect(x, y - 14, 20, 19, 4);
    p.newPath();
    p.roundRect(x, y - 11, 20, 19, 4);
    p.setColor(col(pal::kInkSoft));
    p.fill();
    painted(p, cap, tone::of(pal::kWhite), kLineFine);
    double cx = x + 10, cy = y - 4.5;
    p.newPath();
    if (left)
        p.polygon({{cx - 5, cy}, {cx + 4, cy - 5}, {cx + 4, cy + 5}});
    else
        p.polygon({{cx + 5, cy}, {cx - 4, cy - 5}, {cx - 4, cy + 5}});
    p.setColor(col(pal::kPaperInk));
    p.fill();
}

void mouseIcon(Painter& p, double x, double y, bool rightHeld) {
    double cx = x + 11, cy = y - 5;
    Shape body = Shape::roundRect(cx - 8, cy - 12, 16, 24, 8);
    painted(p, body, tone::of(pal::kWhite), kLineFine);
    if (rightHeld) {
        p.newPath();
        p.moveTo(cx, cy - 12);
        p.lineTo(cx, cy - 2);
        p.lineTo(cx + 8, cy - 2);
        p.lineTo(cx + 8, cy - 4);
        p.arc(cx, cy - 4, 8, 0, -90);
        p.closePath();
        p.setColor(col(pal::kRed));
        p.fill();
    }
    p.newPath();
    p.moveTo(cx, cy - 12);
    p.lineTo(cx, cy - 2);
    p.moveTo(cx - 8, cy - 2);
    p.lineTo(cx + 8, cy - 2);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInk));
    p.stroke();
}

// Writes wrapped text from (x, y), returns the y under it.
double paragraph(Painter& p, double x, double y, double width, std::string_view s, double line) {
    for (auto& l : wrapText(p, s, width)) {
        p.text(x, y, l);
        y += line;
    }
    return y;
}

void drawHelp(Painter& p) {
    const double w = kHelpR - kHelpL, h = kHelpBottom - kHelpTop;
    if (!p.hitMode()) {
        p.newPath();
        p.roundRect(kHelpL + 6, kHelpTop + 8, w, h, 12);
        p.setColor(col(pal::kShadow, 0.6));
        p.fill();
    }
    Shape sheet = Shape::roundRect(kHelpL, kHelpTop, w, h, 12);
    paper(p, sheet, 0, kLineBold);
    if (p.hitMode()) return;
    // A brass clip holds the sheet at the top.
    // The title band.
    // The band runs the sheet's whole width in both modes; on a stage the close cross sits on it.
    Shape band = Shape::roundRect(kHelpL + 12, kHelpTop + 12, w - 24, 40, 9);
    painted(p, band, tone::of(pal::kTeal), kLine);
    p.setFont(22, FontWeight::Bold);
    inkedCentredText(p, band.box.x + band.box.w / 2, kHelpTop + 40, "How to play", pal::kCaption,
                     1.6);
    const double line = 13.6;
    const double colTop = kHelpTop + 80;
    // --- Left column: playing ---
    double x1 = kHelpL + 16, w1 = 192;
    p.setFont(13.5, FontWeight::Bold);
    p.setColor(col(pal::kPaperInk));
    p.text(x1, colTop, "In every room");
    const char* steps[] = {
        "Tap things to look at them and use them.",
        "Tap an item to take it into the bar.",
        "Tap an item in the bar to select it, then tap the room to use it there.",
        "Open the door, then tap it again to walk through.",
        "Every room's clue is in the room itself.",
    };
    double y = colTop + 20;
    for (int i = 0; i < 5; ++i) {
        painted(p, Shape::circle(x1 + 8, y - 4.5, 8), tone::kBrass, kLineFine);
        p.setFont(10.5, FontWeight::Bold);
        p.setColor(col(pal::kInk));
        centredText(p, x1 + 8, y - 0.8, std::to_string(i + 1));
        p.setFont(11.5);
        p.setColor(col(pal::kPaperInk));
        y = paragraph(p, x1 + 22, y, w1 - 22, steps[i], line) + 4;
    }
    // A dotted rule between the columns.
    double mid = x1 + w1 + 8;
    p.newPath();
    p.moveTo(mid, colTop - 14);
    p.lineTo(mid, kHelpBottom - 14);
    p.setDash({2, 4});
    p.setLineWidth(1.2);
    p.setColor(col(pal::kPaperShade));
    p.stroke();
    p.setDash({});
    // --- Right column: on a desktop ---
    double x2 = mid + 10;
    p.setFont(13.5, FontWeight::Bold);
    p.setColor(col(pal::kPaperInk));
    p.text(x2, colTop, "On a desktop");
    struct Row {
        int kind;  // 0 mouse, 1 right click, 2 arrows, 3 key
        const char* key;
        const char* text;
    } rows[] = {
        {0, "", "The mouse is a finger."},
        {1, "",
         "Right click: a finger stays down till you right click it. Then a left click is "
         "a second finger."},
        {2, "", "Tilt the phone."},
        {3, "F", "Turn the phone over and back."},
        {3, "F11", "Full screen."},
        {3, "Esc", "Back key (--arch ARM): opens and closes this panel."},
    };
    y = colTop + 20;
    const double tx = x2 + 54;  // clear of the two arrow caps
    for (auto& r : rows) {
        switch (r.kind) {
            case 0:
            case 1:
                mouseIcon(p, x2 + 6, y + 2, r.kind == 1);
                break;
            case 2:
                arrowCap(p, x2, y, true);
                arrowCap(p, x2 + 23, y, false);
                break;
            default:
                keyCap(p, x2, y, r.key);
                break;
        }
        p.setFont(11.5);
        p.setColor(col(pal::kPaperInk));
        double below = paragraph(p, tx, y, kHelpR - 12 - tx, r.text, line);
        // A row is at least as tall as its key cap or mouse, with room before the next.
        y = std::max(below, y + 22) + 6;
    }
}

}  // namespace

void registerPanelArt(ArtLibrary& lib) {
    lib.add(toggleClass("panelMusicToggle", true));
    lib.add(toggleClass("panelEffectsToggle", false));
    lib.add(closeClass("panelClose"));
    lib.add(rowButton("panelHelpButton", "Help", ButtonFace::Teal, helpGlyph));
    lib.add(
        rowButton("panelMoreGames", "More games", ButtonFace::Brass, doorsGlyph, kRowW, kRowH, 14));
    lib.add(rowButton("panelStagesButton", "Stages", ButtonFace::Teal, gridGlyph));
    lib.add(rowButton("panelMenuButton", "Menu", ButtonFace::Teal, houseGlyph));
    lib.add(rowButton("panelBackButton", "Back", ButtonFace::Red, backGlyph, kBackW, kBackH, 18));
    {
        ArtClass a;
        a.name = "panelStageBoard";
        a.draw = [](Painter& p, int) { drawBoard(p, kStageBottom, "Options", pal::kRed); };
        lib.add(std::move(a));
    }
    {
        ArtClass a;
        a.name = "panelHelp";
        a.draw = [](Painter& p, int) { drawHelp(p); };
        lib.add(std::move(a));
    }
    ArtClass a;
    a.name = "optionsPanel";
    a.draw = [](Painter& p, int) { drawBoard(p, kMenuBottom, "Options", pal::kTeal); };
    a.children = {
        place("tausts", "panelStageBoard", 0, 0),
        place("mySoundButton", "panelMusicToggle", -kToggleX, kToggleY),
        place("mySoundFX", "panelEffectsToggle", kToggleX, kToggleY),
        place("howTo", "panelHelpButton", -kRowX, kRow2Y),
        place("moreEsc", "panelMoreGames", kRowX, kRow2Y),
        place("levInside", "panelStagesButton", -kRowX, kRow3Y),
        place("goTo", "panelMenuButton", kRowX, kRow3Y),
        place("boxOfHelp", "panelHelp", 0, 0),
        place("backster", "panelBackButton", kBack.x, kBack.y),
        place("klose", "panelClose", kClose.x, kClose.y),
        place("uusGoTo", "panelClose", kClose.x, kClose.y),
    };
    lib.add(std::move(a));
}

}  // namespace kh::art::shell
