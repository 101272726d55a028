// The stage select: a dusky gallery wall with the title "Stages", a strip of four pages of
// fifteen stage buttons (small doors on plaques, each with its number, the pages tinted from warm
// to cool as the game goes on), round arrow buttons to page, a Back button and an offer of
// another of the maker's games.
#include <cmath>
#include <string>

#include "assets/art/layout.h"
#include "assets/art/shared.h"
#include "assets/shell_art/select_layout.h"
#include "assets/shell_art/shell_art.h"

namespace kh::art::shell {

namespace {

using layout::kScreenH;
using layout::kScreenW;

void drawSelectBackdrop(Painter& p) {
    if (p.hitMode()) {
        p.fillRect(0, 0, kScreenW, kScreenH, col(pal::kInk));
        return;
    }
    // The room's own lamp hangs out of sight to the left (a dimmed button must not show a lamp
    // through it); a soft light of our own falls on the middle of the wall.
    RoomStyle s{mood::kDusk, WallKind::Stripes, LightKind::Lamp, -400};
    SoftLayers light({0, 0, kScreenW, kScreenH});
    drawRoomShell(p, s, &light);
    light.wash(col(pal::kDark, 0.4));
    light.pool(400, 200, 380, pal::kLamp, 0.18);
    vignette(light, kScreenW, kScreenH, 0.5);
    light.paint(p);
    // The title on a brass plate.
    Shape plate = Shape::roundRect(300, 24, 200, 50, 12);
    p.newPath();
    p.roundRect(304, 30, 200, 50, 12);
    p.setColor(col(pal::kShadow, 0.5));
    p.fill();
    metal(p, plate, tone::kBrass, kLineBold);
    for (double x : {316.0, 484.0}) rivet(p, x, 49, 3, tone::kBrass);
    p.setFont(28, FontWeight::Bold);
    p.setColor(col(pal::kBrassLight, 0.8));
    centredText(p, 400, 60.5, "Stages");
    p.setColor(col(pal::kInk));
    centredText(p, 400, 59, "Stages");
}

// Each page has its own colour: the doors of the first rooms warm, the last ones cool.
constexpr uint32_t kPageColour[4] = {pal::kOrange, pal::kTeal, pal::kRed, pal::kPurple};

void drawStageButton(Painter& p, int n, bool pressed) {
    const double w = kStageButtonW, h = kStageButtonH;
    int page = (n - 1) / kButtonsOnPage;
    double dy = pressed ? 2 : 0;
    if (!p.hitMode()) {
        p.newPath();
        p.roundRect(-w / 2 + 3, -h / 2 + 5, w, h, 12);
        p.setColor(col(pal::kShadow, pressed ? 0.3 : 0.5));
        p.fill();
    }
    p.save();
    p.translate(0, dy);
    Shape tile = Shape::roundRect(-w / 2, -h / 2, w, h, 12);
    Tone wood = pressed ? Tone{pal::kWalnut, pal::kWalnutDark, 0x24140c} : tone::kWalnut;
    shadedFill(p, tile, wood);
    rimLight(p, tile, 2, pressed ? 0.2 : 0.5);
    outline(p, tile, kLine);
    // A small door in the plaque, in the page's colour.
    Shape door = Shape::arch(-22, -h / 2 + 8, 44, h - 16);
    painted(p, door, tone::of(mix(kPageColour[page], pal::kWood, 0.35)), kLine);
    p.newPath();
    p.arc(0, -h / 2 + 8 + 22, 16, 180, 360);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInk, 0.4));
    p.stroke();
    p.fillCircle(14, 8, 2.8, col(pal::kBrass));
    // The number on a paper label across the door.
    std::string label = std::to_string(n);
    Shape tag = Shape::roundRect(-28, -12, 56, 28, 7);
    paper(p, tag, 0, kLine);
    p.setFont(21, FontWeight::Bold);
    p.setColor(col(pal::kPaperInk));
    centredText(p, 0, 10, label);
    p.restore();
}

void drawStrip(Painter& p) {
    // Behind every button a plaque-shaped shade of the dusky wall, so that a dimmed button of a
    // stage not yet reached shows the shade, not the wall's stripes and skirting line through
    // it. Drawn only: a press on a dimmed button still goes to the wall.
    if (!p.hitMode()) {
        for (int n = 1; n <= kStageButtons; ++n) {
            Point at = stageButtonSpot(n);
            p.newPath();
            p.roundRect(at.x - kStageButtonW / 2, at.y - kStageButtonH / 2, kStageButtonW,
                        kStageButtonH, 12);
            p.setColor(col(mix(mood::kDusk.wallDark, pal::kDark, 0.45)));
            p.fill();
        }
    }
    // Under each page, dots telling which of the four pages this is.
    for (int page = 0; page < 4; ++page) {
        double cx = page * kStripPage + kStripPage / 2;
        for (int d = 0; d < 4; ++d) {
            double x = cx - 36 + d * 24, y = 414;
            bool here = d == page;
            p.newPath();
            p.circle(x, y, here ? 7 : 5);
            p.setColor(col(here ? pal::kBrassLight : pal::kInkSoft));
            p.fillPreserve();
            p.setLineWidth(kLineFine);
            p.setColor(col(pal::kInk));
            p.stroke();
        }
        // The stage numbers of the page.
        std::string range = std::to_string(page * kButtonsOnPage + 1) + " - " +
                            std::to_string((page + 1) * kButtonsOnPage);
        p.setFont(13, FontWeight::Bold);
        p.setColor(col(pal::kCaption, 0.8));
        centredText(p, cx, 398, range);
    }
}

void arrowButton(Painter& p, bool pressed, bool left) {
    drawRoundButton(p, 28, pressed, ButtonFace::Teal, [left](Painter& q) {
        glyphStroke(
            q,
            [left](Painter& r) {
                double s = left ? -1 : 1;
                r.moveTo(-5 * s, -11);
                r.lineTo(7 * s, 0);
                r.lineTo(-5 * s, 11);
            },
            5);
    });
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

// The offer: a little picture of the other game (a lantern-lit house at night) and its call.
constexpr double kOfferW = 190, kOfferH = 64;

void drawOffer(Painter& p, bool pressed) {
    const double w = kOfferW, h = kOfferH;
    double dy = pressed ? 2 : 0;
    if (!p.hitMode()) {
        p.newPath();
        p.roundRect(-w / 2 + 3, -h / 2 + 5, w, h, 12);
        p.setColor(col(pal::kShadow, 0.5));
        p.fill();
    }
    p.save();
    p.translate(0, dy);
    Shape card = Shape::roundRect(-w / 2, -h / 2, w, h, 12);
    shadedFill(p, card, pressed ? Tone{pal::kBrass, pal::kBrassDark, 0x5a3e15} : tone::kBrass);
    rimLight(p, card, 2, 0.6);
    outline(p, card, kLine);
    // The picture: night sky, a house with a lit window and door.
    Shape pic = Shape::roundRect(-w / 2 + 7, -h / 2 + 7, 58, h - 14, 7);
    p.save();
    pic.trace(p);
    p.clip();
    pic.trace(p);
    p.setLinearGradient(0, -h / 2, 0, h / 2, {{0, col(0x1d2540)}, {1, col(0x44507a)}});
    p.fill();
    double px = -w / 2 + 36;
    for (auto st : {Point{-12, -18}, Point{14, -20}, Point{20, -8}, Point{-20, -4}})
        p.fillCircle(px + st.x, st.y, 1.2, col(pal::kMoon));
    p.fillCircle(px + 16, -17, 5, col(pal::kMoon));
    painted(p, Shape::rect(px - 14, -4, 28, 24), tone::of(pal::kWood), kLineFine);
    painted(p, Shape::polygon({{px - 18, -3}, {px, -17}, {px + 18, -3}}), tone::of(pal::kRed),
            kLineFine);
    p.fillRect(px - 9, 2, 8, 8, col(pal::kLamp));
    p.fillRect(px + 3, 6, 7, 14, col(pal::kLamp));
    lightPool(p, px - 5, 6, 14, pal::kLamp, 0.5);
    p.restore();
    outline(p, pic, kLine);
    // The call, centred in the room right of the picture with a margin on both sides.
    double tx = (-w / 2 + 65 + w / 2) / 2;
    p.setFont(14, FontWeight::Bold);
    p.setColor(col(pal::kInk));
    centredText(p, tx, -5, "More games");
    p.setFont(11, FontWeight::Bold);
    p.setColor(col(pal::kWalnutDark));
    centredText(p, tx, 13, "Lantern House");
    p.restore();
}

}  // namespace

Point stageButtonSpot(int n) {
    int i = (n - 1) % kButtonsOnPage, page = (n - 1) / kButtonsOnPage;
    int colm = i % kStageColumns, row = i / kStageColumns;
    return {page * kStripPage + kGridLeft + colm * kGridDX, kGridTop + row * kGridDY};
}

void registerSelectArt(ArtLibrary& lib) {
    {
        ArtClass a;
        a.name = "selectBackdrop";
        a.draw = [](Painter& p, int) { drawSelectBackdrop(p); };
        lib.add(std::move(a));
    }
    const double w = kStageButtonW, h = kStageButtonH;
    ArtClass strip;
    strip.name = "levelStrip";
    strip.draw = [](Painter& p, int) { drawStrip(p); };
    for (int n = 1; n <= kStageButtons; ++n) {
        std::string cls = "stageButton" + std::to_string(n);
        ArtClass button =
            buttonClass(cls, [n](Painter& p, bool pressed) { drawStageButton(p, n, pressed); },
                        {-w / 2, -h / 2, w, h + 2});
        // A stage not yet reached rattles on its hook when tapped.
        button.effects.push_back(rattleEffect(
            [n](Painter& p, int f, double shake) {
                p.translate(shake, 0);
                p.rotate(shake * 0.5);
                drawStageButton(p, n, f == 2);
            },
            6));
        lib.add(std::move(button));
        Point at = stageButtonSpot(n);
        Placement pl = place("lv" + std::to_string(n), cls, at.x, at.y);
        // A press on the number or the door lands on the button itself.
        pl.init = [](DisplayObject& o) { o.setChildrenPointerEnabled(false); };
        strip.children.push_back(std::move(pl));
    }
    lib.add(std::move(strip));
    lib.add(buttonClass("prevButton",
                        [](Painter& p, bool pressed) { arrowButton(p, pressed, true); },
                        {-31, -31, 62, 64}));
    lib.add(buttonClass("nextButton",
                        [](Painter& p, bool pressed) { arrowButton(p, pressed, false); },
                        {-31, -31, 62, 64}));
    lib.add(buttonClass("backsButton",
                        [](Painter& p, bool pressed) {
                            drawLabelButton(p, 112, 52, "Back", pressed, ButtonFace::Red, 18,
                                            backGlyph);
                        },
                        {-56, -26, 112, 54}));
    lib.add(buttonClass("gofferButton", [](Painter& p, bool pressed) { drawOffer(p, pressed); },
                        {-kOfferW / 2, -kOfferH / 2, kOfferW, kOfferH + 3}));
}

}  // namespace kh::art::shell
