// Controls: push buttons with a pressed look (frame 1 up, frame 2 pressed), dial faces for the
// frame-cycling dials (digits, symbols, colours, pictures), a rotating dial, and the tiles of
// the pair boards (frame 1 face down, 2 chosen, 3 matched). Dials and tiles hold no children,
// so locking a dial's pointer leaves nothing of it pressable.
#include <cmath>
#include <string>

#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh::art {

namespace {

// --- Pictures shared by the picture dials and the pair tiles, about 40 units across ---

void picSun(Painter& p) {
    p.setLineCap(LineCap::Round);
    // Eight rays, 45 degrees apart, run from radius 13 to 19. They start outside the disc of
    // radius 10, which leaves a gap between the two.
    for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        p.newPath();
        p.moveTo(std::cos(a) * 13, std::sin(a) * 13);
        p.lineTo(std::cos(a) * 19, std::sin(a) * 19);
        p.setLineWidth(3.2);
        p.setColor(col(pal::kOrange));
        p.stroke();
    }
    painted(p, Shape::circle(0, 0, 10), tone::of(pal::kYellow), kLine);
}
void picMoon(Painter& p) {
    // A crescent: the outer arc, then the inner one back.
    Shape crescent{{-16, -16, 30, 32}, [](Painter& q) {
                       // The inner arc runs in the opposite direction so that both arcs form one
                       // closed outline. On the left the shape spans from x -15 (0 - 15) to x -4
                       // (8 - 12), which makes the crescent about 11 units wide there.
                       q.arc(0, 0, 15, 50, 310);
                       q.arcNegative(8, -3, 12, 233, 127);
                       q.closePath();
                   }};
    painted(p, crescent, tone::of(pal::kYellow), kLine);
}
void picFish(Painter& p) {
    // The tail goes first because its point at x 8 lies inside the body, which reaches x 12 and so
    // hides the joint.
    Shape tail = Shape::polygon({{8, 0}, {19, -10}, {19, 10}});
    painted(p, tail, tone::of(pal::kOrange), kLine);
    Shape body = Shape::ellipse(-3, 0, 15, 9);
    painted(p, body, tone::of(pal::kOrange), kLine);
    p.fillCircle(-10, -2, 2.2, col(pal::kInk));
}
void picTree(Painter& p) {
    // The trunk begins at y 6 and the crown reaches down to y 10, so painting the crown second
    // covers the trunk's top edge.
    painted(p, Shape::rect(-3.5, 6, 7, 13), tone::kWood, kLine);
    painted(p, Shape::circle(0, -4, 14), tone::of(pal::kGreen), kLine);
    p.fillCircle(-5, -8, 3.5, col(pal::kHighlight, 0.35));
}
void picCat(Painter& p) {
    // Both ears are one polygon whose lower edge disappears behind the head painted next. Drawn
    // after the head, it would lie across the face.
    Shape ears = Shape::polygon({{-13, -4}, {-11, -17}, {-3, -10}, {3, -10}, {11, -17}, {13, -4}});
    painted(p, ears, tone::of(pal::kBlack), kLine);
    painted(p, Shape::ellipse(0, 2, 14, 12), tone::of(0x4a4340), kLine);
    p.fillCircle(-5, 0, 2.4, col(pal::kYellow));
    p.fillCircle(5, 0, 2.4, col(pal::kYellow));
    p.newPath();
    p.polygon({{-2, 5}, {2, 5}, {0, 7.5}});
    p.setColor(col(pal::kPink));
    p.fill();
}
void picBird(Painter& p) {
    Shape body = Shape::ellipse(0, 2, 13, 10);
    painted(p, body, tone::of(pal::kBlue), kLine);
    Shape wing = Shape::ellipse(3, 3, 7, 5);
    painted(p, wing, tone::of(0x2c5590), kLineFine);
    // The beak's base at x -12 lies just inside the body's left end at x -13, so no gap shows
    // between them.
    Shape beak = Shape::polygon({{-12, -2}, {-19, 0}, {-12, 3}});
    painted(p, beak, tone::of(pal::kOrange), kLineFine);
    p.fillCircle(-6, -2, 2, col(pal::kInk));
}
void picHouse(Painter& p) {
    // The wall starts at y -2 and the roof's base is at y -1, a small overlap that lets the roof
    // cover the wall's top line. The door ends at y 16, level with the foot of the wall.
    painted(p, Shape::rect(-12, -2, 24, 18), tone::of(pal::kPaper), kLine);
    painted(p, Shape::polygon({{-17, -1}, {0, -16}, {17, -1}}), tone::of(pal::kRed), kLine);
    painted(p, Shape::rect(-4, 6, 8, 10), tone::kWood, kLineFine);
}
void picFlower(Painter& p) {
    // The stem is stroked first so that the petals cover its upper end.
    p.newPath();
    p.moveTo(0, 4);
    p.lineTo(0, 19);
    p.setLineWidth(3);
    p.setColor(col(pal::kGreen));
    p.stroke();
    for (int i = 0; i < 5; ++i) {
        // Petals sit 72 degrees apart on a circle of radius 8 around (0, -4). The -90 puts the
        // first one straight up, at (0, -12), since y grows downward.
        double a = (i * 72 - 90) * M_PI / 180;
        painted(p, Shape::circle(std::cos(a) * 8, -4 + std::sin(a) * 8, 6), tone::of(pal::kPink),
                kLineFine);
    }
    painted(p, Shape::circle(0, -4, 5), tone::of(pal::kYellow), kLineFine);
}
void picCup(Painter& p) {
    // The handle is one ring stroked twice: wide in ink, then 3 units wide in teal, which leaves
    // half of kLine as a border on either side. The cup's body comes afterwards and hides the
    // ring's inner half.
    p.newPath();
    p.circle(12, 0, 6);
    p.setLineWidth(3 + kLine);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.newPath();
    p.circle(12, 0, 6);
    p.setLineWidth(3);
    p.setColor(col(pal::kTeal));
    p.stroke();
    painted(p, Shape::polygon({{-13, -10}, {13, -10}, {10, 14}, {-10, 14}}), tone::of(pal::kTeal),
            kLine);
    p.newPath();
    p.moveTo(-4, -14);
    p.curveTo(-8, -18, 0, -20, -3, -24);
    p.setLineWidth(1.6);
    p.setColor(col(pal::kWhite, 0.7));
    p.stroke();
}
void picKey(Painter& p) {
    // Scale and rotation are undone by the restore, so whatever is drawn after the key keeps its
    // own coordinates.
    p.save();
    p.scale(0.55, 0.55);
    p.rotate(-35);
    drawKey(p, KeyStyle::Brass);
    p.restore();
}

// Has to equal the number of cases in drawPicture, since it is both the wrap length there and the
// face count of the picture dial.
constexpr int kPictures = 10;
void drawPicture(Painter& p, int i) {
    // The second modulo handles negative indexes, for which % gives a negative remainder: -1
    // becomes -1, then 9, and shows the key. An index of 12 becomes 2, the fish.
    switch (((i % kPictures) + kPictures) % kPictures) {
        case 0:
            picSun(p);
            break;
        case 1:
            picMoon(p);
            break;
        case 2:
            picFish(p);
            break;
        case 3:
            picTree(p);
            break;
        case 4:
            picCat(p);
            break;
        case 5:
            picBird(p);
            break;
        case 6:
            picHouse(p);
            break;
        case 7:
            picFlower(p);
            break;
        case 8:
            picCup(p);
            break;
        case 9:
            picKey(p);
            break;
    }
}

// --- Symbols: one ink shape each, easy to tell apart at a glance ---
constexpr int kSymbols = 10;
// Each case only lays down a path around the origin; the fill and outline after the switch are
// shared. A new symbol therefore needs a closed path, a case here and a larger kSymbols.
void drawSymbol(Painter& p, int i) {
    p.newPath();
    switch (((i % kSymbols) + kSymbols) % kSymbols) {
        case 0:
            p.circle(0, 0, 14);
            break;
        case 1:
            p.polygon({{0, -16}, {15, 12}, {-15, 12}});
            break;
        case 2:
            p.rect(-13, -13, 26, 26);
            break;
        case 3:
            starPath(p, 0, 1, 17, 7, 5);
            break;
        case 4:
            // The heart starts at its bottom point, climbs the left side to the notch at (0, -8),
            // and returns down the right side with mirrored control points.
            p.moveTo(0, 14);
            p.curveTo(-22, 0, -10, -20, 0, -8);
            p.curveTo(10, -20, 22, 0, 0, 14);
            p.closePath();
            break;
        case 5:
            p.arc(0, 0, 15, 60, 300);
            p.arcNegative(7, 0, 12, 260, 100);
            p.closePath();
            break;
        case 6:
            p.polygon({{0, -17}, {12, 0}, {0, 17}, {-12, 0}});
            break;
        case 7:
            p.polygon({{-5, -16},
                       {5, -16},
                       {5, -5},
                       {16, -5},
                       {16, 5},
                       {5, 5},
                       {5, 16},
                       {-5, 16},
                       {-5, 5},
                       {-16, 5},
                       {-16, -5},
                       {-5, -5}});
            break;
        case 8:
            p.moveTo(0, -17);
            p.curveTo(8, -6, 12, 0, 12, 5);
            p.curveTo(12, 12, 6, 16, 0, 16);
            p.curveTo(-6, 16, -12, 12, -12, 5);
            p.curveTo(-12, 0, -8, -6, 0, -17);
            p.closePath();
            break;
        case 9:
            starPath(p, 0, 0, 17, 10, 8, -90);
            break;
    }
    p.setColor(col(mix(pal::kInk, pal::kRed, 0.25)));
    // The path has to survive the fill because the stroke below outlines the same one.
    p.fillPreserve();
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInk));
    p.stroke();
}

constexpr uint32_t kDialColours[] = {pal::kRed,  pal::kOrange, pal::kYellow, pal::kGreen,
                                     pal::kTeal, pal::kBlue,   pal::kPurple, pal::kPink};
// Must match the number of entries in kDialColours: it is the modulus for indexing them, so a
// larger value would read past the end.
constexpr int kColours = 8;

// The dial body: a brass-rimmed square with a paper face, 64 units.
void dialBody(Painter& p) {
    p.newPath();
    // The shadow is the rim's own square moved 2 right and 4 down, and the rim painted over it
    // leaves only the lower and right edges showing.
    p.roundRect(-30, -28, 64, 64, 10);
    p.setColor(col(pal::kShadow, 0.35));
    p.fill();
    metal(p, Shape::roundRect(-32, -32, 64, 64, 10), tone::kBrass, kLine);
    Shape face = Shape::roundRect(-25, -25, 50, 50, 6);
    face.trace(p);
    p.setLinearGradient(0, -25, 0, 25, {{0, col(pal::kWhite)}, {1, col(pal::kPaper)}});
    p.fill();
    // The face is set into the rim: a shade along its top edge.
    p.newPath();
    p.rect(-25, -25, 50, 6);
    p.setLinearGradient(0, -25, 0, -19, {{0, col(pal::kShadow, 0.25)}, {1, col(pal::kShadow, 0)}});
    p.fill();
    // The outline comes last so that the shade strip does not dull its top edge.
    outline(p, face, kLineFine);
}

// --- Buttons ---
enum class ButtonKind { Round, Close, ArrowLeft, ArrowRight, Plate };

void drawButton(Painter& p, ButtonKind k, bool pressed) {
    // Pressing lowers the cap by 3 units while the iron base stays put. The translate below starts
    // at -3, so a raised cap is centred at y -3 and a pressed one at y 0.
    double dy = pressed ? 3 : 0;
    bool round = k != ButtonKind::Plate;
    // The base is 4 units wider than the cap all round: radius 31 for the Round kind, 26 for Close
    // and the arrows.
    double r = k == ButtonKind::Round ? 27 : 22;
    // The base the button sits in.
    if (round) {
        metal(p, Shape::circle(0, 3, r + 4), tone::kIron, kLine);
    } else {
        metal(p, Shape::roundRect(-62, -22, 124, 50, 12), tone::kIron, kLine);
    }
    p.save();
    p.translate(0, dy - 3);
    Tone t = k == ButtonKind::Round   ? tone::of(pal::kRed)
             : k == ButtonKind::Close ? tone::of(0x8a3a30)
             : k == ButtonKind::Plate ? tone::kBrass
                                      : tone::of(pal::kTeal);
    // A pressed cap keeps its base colour, while the tone's other two colours are mixed with ink
    // at 0.2, so it looks shaded.
    if (pressed) t = {t.base, mix(t.base, pal::kInk, 0.2), mix(t.dark, pal::kInk, 0.2)};
    Shape cap = round ? Shape::circle(0, 0, r) : Shape::roundRect(-58, -22, 116, 44, 10);
    if (!pressed) {
        // The side of the raised cap.
        if (round)
            painted(p, Shape::circle(0, 3, r), Tone{t.dark, t.dark, t.dark}, kLine);
        else
            painted(p, Shape::roundRect(-58, -19, 116, 44, 10), Tone{t.dark, t.dark, t.dark},
                    kLine);
    }
    // The cap is painted over its side, which was drawn 3 units lower, so only a thin dark edge
    // shows beneath a raised button. A pressed one has no side to show.
    shadedFill(p, cap, t);
    rimLight(p, cap, 2.5, pressed ? 0.25 : 0.7);
    outline(p, cap, kLine);
    p.setLineCap(LineCap::Round);
    p.setLineJoin(LineJoin::Round);
    // The path is laid twice, since each stroke starts from a new one. Ink 7.5 wide under white 4
    // wide leaves a 1.75 border on both sides, which keeps the mark readable on any cap colour.
    auto glyph = [&](auto path) {
        p.newPath();
        path();
        p.setLineWidth(7.5);
        p.setColor(col(pal::kInk));
        p.stroke();
        p.newPath();
        path();
        p.setLineWidth(4);
        p.setColor(col(pal::kWhite));
        p.stroke();
    };
    switch (k) {
        case ButtonKind::Close:
            glyph([&] {
                p.moveTo(-8, -8), p.lineTo(8, 8);
                p.moveTo(8, -8), p.lineTo(-8, 8);
            });
            break;
        case ButtonKind::ArrowLeft:
            glyph([&] { p.moveTo(5, -10), p.lineTo(-6, 0), p.lineTo(5, 10); });
            break;
        case ButtonKind::ArrowRight:
            glyph([&] { p.moveTo(-5, -10), p.lineTo(6, 0), p.lineTo(-5, 10); });
            break;
        case ButtonKind::Round:
            // The highlight fades from 0.6 to 0.2 when pressed, in step with the weaker rim light
            // above.
            lightPool(p, -9, -9, 10, pal::kWhite, pressed ? 0.2 : 0.6);
            break;
        case ButtonKind::Plate:
            for (double x : {-40.0, 40.0}) rivet(p, x, 0, 3.5, tone::kBrass);
            break;
    }
    p.restore();
}

void addButton(ArtLibrary& lib, const char* name, ButtonKind k) {
    ArtClass a;
    a.name = name;
    a.frames = 2;  // 1 up, 2 pressed
    // The kind is captured by value because the library calls this after addButton has returned
    // and its parameter is gone.
    a.draw = [k](Painter& p, int f) { drawButton(p, k, f == 2); };
    a.stopAt(1);
    lib.add(std::move(a));
}

// --- Pair tiles ---
constexpr double kTileW = 64, kTileH = 72;

void tileBack(Painter& p) {
    // Centred on the origin, the card spans -32 to 32 by -36 to 36. drawTile builds its face from
    // the same rectangle, so a tile keeps its outline when it is turned over.
    Shape card = Shape::roundRect(-kTileW / 2, -kTileH / 2, kTileW, kTileH, 8);
    wood(p, card, tone::kWalnut, true, 1, kLine);
    Shape inset = Shape::roundRect(-kTileW / 2 + 6, -kTileH / 2 + 6, kTileW - 12, kTileH - 12, 5);
    inset.trace(p);
    p.setLineWidth(1.6);
    p.setColor(col(pal::kBrass, 0.9));
    p.stroke();
    // The game's emblem: a brass keyhole.
    p.newPath();
    p.circle(0, -5, 7);
    p.polygon({{-4, -1}, {4, -1}, {7, 13}, {-7, 13}});
    p.setColor(col(pal::kBrass));
    p.fill();
    // A smaller dark keyhole over the brass one leaves a brass rim: 4 units around the round part,
    // from radius 7 down to 3.
    p.newPath();
    p.circle(0, -5, 3);
    p.polygon({{-1.5, -3}, {1.5, -3}, {3, 8}, {-3, 8}});
    p.setColor(col(pal::kWalnutDark));
    p.fill();
}

}  // namespace

// Registration uses this as the frame count of a dial, so it has to agree with the length at which
// drawDialFace wraps its index. The final return covers a value that matches no case.
int dialFaceCount(DialKind kind) {
    switch (kind) {
        case DialKind::Digits:
            return 10;
        case DialKind::Symbols:
            return kSymbols;
        case DialKind::Colours:
            return kColours;
        case DialKind::Pictures:
            return kPictures;
    }
    return 1;
}

// Takes an index counted from 0 that may lie outside the range: every kind wraps it, so stepping
// past the last face or below the first is allowed.
void drawDialFace(Painter& p, DialKind kind, int index) {
    dialBody(p);
    switch (kind) {
        case DialKind::Digits: {
            // Wraps to one digit before adding it to '0': 12 gives '2' and -1 gives '9'. The
            // string is thus one character long whatever the index.
            std::string d(1, static_cast<char>('0' + ((index % 10) + 10) % 10));
            p.setFont(36, FontWeight::Bold);
            // The digit is measured and shifted left by half its width, so narrow and wide digits
            // are both centred.
            double w = p.textWidth(d);
            p.setColor(col(pal::kPaperInk));
            p.text(-w / 2, 13, d);
            break;
        }
        case DialKind::Symbols:
            drawSymbol(p, index);
            break;
        case DialKind::Colours: {
            uint32_t c = kDialColours[((index % kColours) + kColours) % kColours];
            painted(p, Shape::circle(0, 0, 17), tone::of(c), kLine);
            break;
        }
        case DialKind::Pictures:
            drawPicture(p, index);
            break;
    }
}

void drawTile(Painter& p, int picture, TileState state) {
    // A face-down tile returns before the picture is touched, so its look gives no hint of what it
    // hides.
    if (state == TileState::FaceDown) {
        tileBack(p);
        return;
    }
    Shape card = Shape::roundRect(-kTileW / 2, -kTileH / 2, kTileW, kTileH, 8);
    // The glow is laid under the card, which covers its middle and leaves only the halo around the
    // edge.
    if (state == TileState::Chosen) selectionGlow(p, card, 9);
    paper(p, card, 0, kLine);
    p.save();
    // Moves the picture up 2 units; the restore puts the seal and ring below back in the card's
    // own coordinates.
    p.translate(0, -2);
    drawPicture(p, picture);
    p.restore();
    if (state == TileState::Matched) {
        // Matched: settled, a green seal in the corner.
        card.trace(p);
        // A thin green wash over card and picture alike, weak enough at 0.18 for the picture to
        // stay recognizable.
        p.setColor(col(pal::kMatched, 0.18));
        p.fill();
        // The seal's centre is (20, 24), which is 12 units in from the right and bottom edges. The
        // tick inside it goes from (16, 24) through (19, 27.5) to (24, 20.5).
        painted(p, Shape::circle(kTileW / 2 - 12, kTileH / 2 - 12, 9), tone::of(pal::kMatched),
                kLineFine);
        p.newPath();
        p.moveTo(kTileW / 2 - 16, kTileH / 2 - 12);
        p.lineTo(kTileW / 2 - 13, kTileH / 2 - 8.5);
        p.lineTo(kTileW / 2 - 8, kTileH / 2 - 15.5);
        p.setLineWidth(2.2);
        p.setLineCap(LineCap::Round);
        p.setColor(col(pal::kWhite));
        p.stroke();
        // Drawn again because the green wash has tinted the inner half of the card's first
        // outline.
        outline(p, card, kLine);
    } else {
        // Reached for the chosen state: a glowing ring 3 units inside the card's edge, 58 by 66
        // units.
        Shape inner = Shape::roundRect(-kTileW / 2 + 3, -kTileH / 2 + 3, kTileW - 6, kTileH - 6, 6);
        inner.trace(p);
        p.setLineWidth(2);
        p.setColor(col(pal::kGlow));
        p.stroke();
    }
}

void registerControlArt(ArtLibrary& lib) {
    addButton(lib, "buttonRound", ButtonKind::Round);
    addButton(lib, "buttonClose", ButtonKind::Close);
    addButton(lib, "buttonArrowLeft", ButtonKind::ArrowLeft);
    addButton(lib, "buttonArrowRight", ButtonKind::ArrowRight);
    addButton(lib, "buttonPlate", ButtonKind::Plate);

    struct Dial {
        const char* name;
        DialKind kind;
    };
    for (auto d :
         {Dial{"dialDigits", DialKind::Digits}, Dial{"dialSymbols", DialKind::Symbols},
          Dial{"dialColours", DialKind::Colours}, Dial{"dialPictures", DialKind::Pictures}}) {
        ArtClass a;
        a.name = d.name;
        // Taken from dialFaceCount so that one turn through the frames shows each face once: 8
        // frames for colours and 10 for the other three kinds.
        a.frames = dialFaceCount(d.kind);
        DialKind k = d.kind;
        // Frames count from 1 and faces from 0, so frame 1 of the digit dial shows 0 and frame 10
        // shows 9. The kind is copied because the loop variable is gone by the time this runs.
        a.draw = [k](Painter& p, int f) { drawDialFace(p, k, f - 1); };
        a.stopAt(1);
        lib.add(std::move(a));
    }
    {
        // A rotating dial: its arrow points up at rotation 0, the solved position.
        ArtClass a;
        a.name = "dialArrow";
        // Ignores the frame number and paints only the upright position, so the turning has to be
        // applied from outside. The parts are centred on the origin, apart from the offset shadow,
        // so the dial turns in place.
        a.draw = [](Painter& p, int) {
            p.newPath();
            p.circle(2, 3, 31);
            p.setColor(col(pal::kShadow, 0.35));
            p.fill();
            metal(p, Shape::circle(0, 0, 31), tone::kBrass, kLine);
            Shape face = Shape::circle(0, 0, 24);
            paper(p, face, 0, kLineFine);
            for (int i = 0; i < 8; ++i) {
                // Tick marks every 45 degrees, from radius 19 to 23, stay inside the paper face of
                // radius 24. The arrow is painted later and its tip at y -21 covers part of the
                // top one.
                double a = i * M_PI / 4;
                p.newPath();
                p.moveTo(std::cos(a) * 19, std::sin(a) * 19);
                p.lineTo(std::cos(a) * 23, std::sin(a) * 23);
                p.setLineWidth(1.5);
                p.setColor(col(pal::kInk, 0.6));
                p.stroke();
            }
            painted(
                p,
                Shape::polygon(
                    {{0, -21}, {9, -4}, {3.5, -4}, {3.5, 14}, {-3.5, 14}, {-3.5, -4}, {-9, -4}}),
                tone::of(pal::kRed), kLine);
            rivet(p, 0, 4, 4, tone::kBrass);
        };
        lib.add(std::move(a));
    }
    for (int k = 0; k < kTilePictures; ++k) {
        ArtClass a;
        // Names count from 1 but pictures from 0: "pairTile1" shows picture 0, the sun. Were
        // kTilePictures larger than kPictures, drawPicture would wrap and two tile classes would
        // look the same.
        a.name = "pairTile" + std::to_string(k + 1);
        a.frames = 3;  // 1 face down, 2 chosen, 3 matched
        a.draw = [k](Painter& p, int f) {
            // This order of frames is what code showing a tile relies on: 1 and 2 are named here,
            // and any other frame is drawn as matched.
            drawTile(p, k,
                     f == 1   ? TileState::FaceDown
                     : f == 2 ? TileState::Chosen
                              : TileState::Matched);
        };
        a.stopAt(1);
        lib.add(std::move(a));
    }
}

}  // namespace kh::art
