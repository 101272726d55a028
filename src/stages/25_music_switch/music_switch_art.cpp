// Stage 25's own art: `readerCH26_1` to `readerCH26_4`, the four readers (1 waiting, 2 content);
// `thanksBoardCH26`, the board of four faces that smile one by one; `readingTableCH26`, the long
// table with the readers' books; `roomShellCH26`, a sage reading room with a wall of books under
// a hanging lamp and the sign asking for quiet.
#include <cmath>
#include <string>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/25_music_switch/music_switch.h"

namespace kh::stages::music_switch {

using namespace kh::art;

namespace {

namespace L = kh::art::layout;

// What tells the four readers apart.
enum class Hair { OldMan, Pigtails, Cap, Bun };
// Everything that sets one reader apart from the next, indexed from 0, so entry 0 is drawn for
// `inim1`. The hair also works as a switch: drawReader knows the lady by Hair::Bun, and face
// slopes the brows for Hair::OldMan.
struct Look {
    Hair hair;
    uint32_t shirt, skin, hairColour;
    const char* want;  // the icon class shown in the thought bubble (none for the lady)
};
// Kept in the order of kReader, and the wants must stay in step with kWants in the room's unit:
// the first three entries ask for the magnifier, the battery and the coin, which are what `inim1`
// to `inim3` accept.
const Look kLooks[4] = {
    {Hair::OldMan, mix(pal::kTeal, pal::kInk, 0.25), mix(pal::kPaper, pal::kPink, 0.3),
     pal::kSilverLight, "itemMagnifierIcon"},
    {Hair::Pigtails, pal::kOrange, mix(pal::kOakLight, pal::kCopper, 0.35),
     mix(pal::kWalnutDark, pal::kInk, 0.3), "itemBatteryIcon"},
    {Hair::Cap, pal::kBlue, mix(pal::kPaper, pal::kOak, 0.45), pal::kWalnut, "itemCoinIcon"},
    {Hair::Bun, pal::kPurple, mix(pal::kPaper, pal::kPink, 0.2), mix(pal::kCopper, pal::kInk, 0.2),
     nullptr},
};

// Measured from the reader's registration point on the table top, with y growing downwards: the
// head reaches from -116 to -68, so the chin ends just above the body's top edge at -66.
constexpr double kHeadY = -92, kHeadR = 24;
// The thought bubble, up and to the right of the head.
constexpr double kBubbleX = 62, kBubbleY = -150, kBubbleRx = 31, kBubbleRy = 27;

// ============================================================================ the readers

void thickLine(Painter& p, std::initializer_list<Point> pts, double w, uint32_t colour) {
    // The same line is stroked twice, first in ink and kLine wider on either side, then in the
    // colour, which leaves an even ink edge. Reversing the passes would bury the colour under the
    // ink.
    for (int pass = 0; pass < 2; ++pass) {
        p.newPath();
        bool first = true;
        for (const Point& pt : pts) {
            if (first)
                p.moveTo(pt.x, pt.y);
            else
                p.lineTo(pt.x, pt.y);
            first = false;
        }
        p.setLineCap(LineCap::Round);
        p.setLineJoin(LineJoin::Round);
        p.setLineWidth(pass == 0 ? w + 2 * kLine : w);
        p.setColor(col(pass == 0 ? pal::kInk : colour));
        p.stroke();
    }
}

void hand(Painter& p, double x, double y, double r, uint32_t skin) {
    painted(p, Shape::circle(x, y, r), tone::of(skin), kLine);
}

// A musical note (a quaver) with its head at (x, y).
void notePath(Painter& p, double x, double y, double s) {
    // Paints as well as building the path. The head takes whatever colour is current, so the
    // caller sets one first; the stem is given ink outright. All sizes grow with s from the head's
    // centre: at s = 1 the stem rises 20 above it.
    p.newPath();
    p.ellipse(x, y, 5.5 * s, 4 * s);
    p.fill();
    p.fillRect(x + 3.6 * s, y - 20 * s, 2.2 * s, 20 * s, col(pal::kInk));
    p.newPath();
    p.moveTo(x + 5.8 * s, y - 20 * s);
    p.curveTo(x + 12 * s, y - 16 * s, x + 13 * s, y - 10 * s, x + 10 * s, y - 6 * s);
    p.setLineWidth(2.4 * s);
    p.stroke();
}

void note(Painter& p, double x, double y, double s, uint32_t colour) {
    p.save();
    p.translate(x, y);
    p.rotate(-12);
    p.setColor(col(colour));
    notePath(p, 0, 0, s);
    p.restore();
}

// A note crossed out: a red ring with a bar across it over the note, so that it reads by its
// shape as well as its colour.
void noNote(Painter& p, double x, double y, double r) {
    p.fillCircle(x, y, r, col(pal::kWhite));
    p.setColor(col(pal::kInk));
    p.save();
    // The note's origin is its head, while its stem and flag rise up and to the right, so the head
    // is moved left and down to centre the whole sign. With r = 17 the scale is 0.85, and the note
    // stands from 6.8 below the centre to 10.2 above it.
    p.translate(x - r * 0.25, y + r * 0.4);
    p.setColor(col(pal::kInk));
    notePath(p, 0, 0, r / 20);
    p.restore();
    p.newPath();
    p.circle(x, y, r - 2.5);
    p.setLineWidth(3.6);
    p.setColor(col(pal::kRed));
    p.stroke();
    // 0.7071 is the cosine of 45 degrees, so the bar's ends fall on the middle of the red ring:
    // for r = 17, d is 14.5 * 0.7071, about 10.25. The bar is stroked with the ring's own width
    // and colour.
    double d = (r - 2.5) * 0.7071;
    p.newPath();
    p.moveTo(x - d, y - d);
    p.lineTo(x + d, y + d);
    p.stroke();
    p.newPath();
    p.circle(x, y, r);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInk));
    p.stroke();
}

// The options button's gear, small.
void gear(Painter& p, double x, double y, double r) {
    p.newPath();
    // Sixteen steps of 22.5 degrees, the even ones at the full radius and the odd ones at 0.74 of
    // it, make eight teeth. Both ends of a step share one radius, so the jump to the next step
    // draws the side of a tooth.
    for (int i = 0; i < 16; ++i) {
        double a = i * kTau / 16, a2 = (i + 1) * kTau / 16;
        double rr = i % 2 == 0 ? r : r * 0.74;
        p.lineTo(x + std::cos(a) * rr, y + std::sin(a) * rr);
        p.lineTo(x + std::cos(a2) * rr, y + std::sin(a2) * rr);
    }
    p.closePath();
    p.setColor(col(pal::kWhite));
    p.fillPreserve();
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInk));
    p.stroke();
    p.fillCircle(x, y, r * 0.3, col(pal::kInk));
    p.newPath();
    p.circle(x, y, r + 4);
    p.setColor(col(pal::kBrass));
    p.setLineWidth(3);
    p.stroke();
}

void bubble(Painter& p, double rx, double ry, double tailFromX, double tailFromY) {
    // The trail of small puffs from the head to the bubble.
    for (int i = 0; i < 2; ++i) {
        // The puffs sit 0.35 and 0.65 of the way from the head to the lower left of the bubble,
        // with radii 3 and 5, so they grow towards it. For a waiting reader that line runs from
        // (40, -114) to about (43.4, -131.1).
        double t = 0.35 + i * 0.3;
        double x = lerp(tailFromX, kBubbleX - rx * 0.6, t);
        double y = lerp(tailFromY, kBubbleY + ry * 0.7, t);
        painted(p, Shape::circle(x, y, 3 + i * 2), tone::kPaper, kLineFine);
    }
    Shape b = Shape::ellipse(kBubbleX, kBubbleY, rx, ry);
    // The shadow is left out in hit mode, so only the puffs and the bubble itself add to the area
    // that takes a press.
    if (!p.hitMode()) contactShadow(p, kBubbleX + 3, kBubbleY + 4, rx, ry, 0.18);
    painted(p, b, Tone{pal::kWhite, pal::kWhite, pal::kPaper}, kLine);
}

// The green seal of a content reader: a tick in a disc.
void thanks(Painter& p, double x, double y) {
    painted(p, Shape::circle(x, y, 14), tone::of(pal::kMatched), kLine);
    p.newPath();
    p.moveTo(x - 6.5, y + 0.5);
    p.lineTo(x - 1.5, y + 5.5);
    p.lineTo(x + 7, y - 5);
    p.setLineCap(LineCap::Round);
    p.setLineJoin(LineJoin::Round);
    p.setLineWidth(3.4);
    p.setColor(col(pal::kWhite));
    p.stroke();
}

// Picks one of three expressions, and content wins over squeezed. All positions hang from the
// head's centre, so the face follows if kHeadY changes.
void face(Painter& p, const Look& lk, bool content, bool squeezed) {
    double y = kHeadY;
    if (content) {
        // Happy closed eyes, rosy cheeks and a smile.
        for (double s : {-1.0, 1.0}) {
            p.newPath();
            // Arc angles are in degrees and y grows downwards, so 200 to 340 passes over the top
            // of the circle and gives an arched, closed eye, while the mouth's 20 to 160 passes
            // under it and gives a smile.
            p.arc(s * 9, y + 1, 4.5, 200, 340);
            p.setLineWidth(2.2);
            p.setLineCap(LineCap::Round);
            p.setColor(col(pal::kInk));
            p.stroke();
            p.fillCircle(s * 14, y + 8, 4.5, col(pal::kPink, 0.55));
        }
        p.newPath();
        p.arc(0, y + 6, 8, 20, 160);
        p.setLineWidth(2.2);
        p.stroke();
        return;
    }
    if (squeezed) {
        // Eyes screwed shut against the noise, and a wavy grimace.
        for (double s : {-1.0, 1.0}) {
            p.newPath();
            p.moveTo(s * 13, y - 4);
            p.lineTo(s * 6, y - 1);
            p.lineTo(s * 13, y + 2);
            p.setLineWidth(2.2);
            p.setLineCap(LineCap::Round);
            p.setColor(col(pal::kInk));
            p.stroke();
        }
        p.newPath();
        p.moveTo(-8, y + 12);
        // Steps of 4 to the right with the odd points lifted by 2.5: x runs -4, 0, 4, 8, and the
        // two peaks fall at -4 and 4.
        for (int i = 1; i <= 4; ++i) p.lineTo(-8 + i * 4, y + 12 + (i % 2 ? -2.5 : 0));
        p.setLineWidth(2);
        p.stroke();
        return;
    }
    // Waiting: open eyes under lifted brows, a small downturned mouth.
    for (double s : {-1.0, 1.0}) {
        p.fillCircle(s * 9, y - 1, 2.8, col(pal::kInk));
        p.fillCircle(s * 9 - 0.9, y - 2, 0.9, col(pal::kWhite));
        p.newPath();
        p.moveTo(s * 4, y - 9);
        // The outer end is at y - 11 for the old man, above the inner end at y - 9, so his brows
        // slope; for the girl and the boy both ends are at y - 9 and the brows are level. The lady
        // does not get this far, as her waiting face is the squeezed one.
        p.lineTo(s * 13, y - 11 + (lk.hair == Hair::OldMan ? 0 : 2));
        p.setLineWidth(1.8);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
    p.newPath();
    p.arc(0, y + 15, 6, 215, 325);
    p.setLineWidth(2.2);
    p.stroke();
}

// Called after the body and before the head, so the braids fall over the shirt while the head
// hides the lower part of the bun. The other two hair styles add nothing here.
void hairBack(Painter& p, const Look& lk) {
    Tone t = tone::of(lk.hairColour);
    if (lk.hair == Hair::Pigtails)
        for (double s : {-1.0, 1.0}) {
            // Two braids hanging down to the shoulders, tied with red bands.
            painted(p, Shape::ellipse(s * 25, kHeadY + 24, 7, 19), t, kLine);
            painted(p, Shape::roundRect(s * 25 - 6, kHeadY + 36, 12, 5, 2.5), tone::of(pal::kRed),
                    kLineFine);
        }
    if (lk.hair == Hair::Bun) painted(p, Shape::circle(0, kHeadY - 27, 11), t, kLine);
}

// Called after the head and before the face, so the hair covers the scalp but the brows, eyes and
// mouth stay on top of it.
void hairFront(Painter& p, const Look& lk) {
    Tone t = tone::of(lk.hairColour);
    switch (lk.hair) {
        case Hair::OldMan:
            // White tufts over the ears, a bald crown and a moustache.
            for (double s : {-1.0, 1.0})
                painted(p, Shape::ellipse(s * 21, kHeadY - 4, 7, 10), t, kLineFine);
            painted(p, Shape::ellipse(0, kHeadY + 9, 10, 3.6), t, kLineFine);
            break;
        case Hair::Pigtails:
        case Hair::Bun: {
            Shape cap{
                {-kHeadR - 1, kHeadY - kHeadR - 1, 2 * kHeadR + 2, 22}, [](Painter& q) {
                    q.moveTo(-kHeadR - 1, kHeadY - 2);
                    // The first curve arches over the skull from left to right and the second
                    // comes back lower down as the fringe; its uneven control points sweep the
                    // fringe to one side.
                    q.curveTo(-kHeadR, kHeadY - 30, kHeadR, kHeadY - 30, kHeadR + 1, kHeadY - 2);
                    q.curveTo(kHeadR - 8, kHeadY - 14, -6, kHeadY - 16, -kHeadR - 1, kHeadY - 2);
                    q.closePath();
                }};
            painted(p, cap, t, kLine);
            break;
        }
        case Hair::Cap: {
            Shape crown{{-kHeadR, kHeadY - kHeadR - 2, 2 * kHeadR, 20}, [](Painter& q) {
                            q.moveTo(-kHeadR, kHeadY - 6);
                            // The curve does not reach its control points: at its middle it is (2
                            // * -6 + 6 * -32) / 8 = -25.5 from the head's centre, which clears the
                            // head's radius of 24 and stays inside the shape's box, whose top is
                            // at -26.
                            q.curveTo(-kHeadR, kHeadY - 32, kHeadR, kHeadY - 32, kHeadR,
                                      kHeadY - 6);
                            q.closePath();
                        }};
            painted(p, crown, tone::of(pal::kRed), kLine);
            // The peak runs from -4 to 32, so it sticks out 8 past the head's edge on the side of
            // the thought bubble.
            painted(p, Shape::roundRect(-4, kHeadY - 10, 36, 7, 3.5), tone::of(pal::kRed), kLine);
            break;
        }
    }
}

// Serves both the picture and the hit area: the solid parts are drawn in both, while the collar
// and the face are skipped in hit mode. Parts are painted from back to front, so the order of the
// calls decides what covers what.
void drawReader(Painter& p, int which, bool content) {
    const Look& lk = kLooks[which];
    bool lady = lk.hair == Hair::Bun;
    bool earsCovered = lady && !content;
    // A hand held out towards the bubble while they wait (behind the body).
    if (!lady && !content) {
        // The shoulder end at (26, -56) lies inside the body, which is painted next and hides it,
        // so the arm seems to come from behind.
        thickLine(p, {{26, -56}, {44, -76}, {50, -98}}, 13, lk.shirt);
        hand(p, 51, -104, 8.5, lk.skin);
    }
    // The body reaches 10 below the table top on purpose: the unit places the table after the
    // readers, and its apron, from 4 to 22 below that line, covers the lower edge.
    Shape body = Shape::roundRect(-38, -66, 76, 76, 24);
    painted(p, body, tone::of(lk.shirt), kLine);
    if (!p.hitMode()) {
        // A collar.
        p.newPath();
        p.moveTo(-12, -66);
        p.lineTo(0, -54);
        p.lineTo(12, -66);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
    hairBack(p, lk);
    Shape head = Shape::circle(0, kHeadY, kHeadR);
    painted(p, head, tone::of(lk.skin), kLine);
    hairFront(p, lk);
    if (!p.hitMode()) face(p, lk, content, earsCovered);
    if (earsCovered) {
        // Both hands pressed over the ears.
        for (double s : {-1.0, 1.0}) {
            // Drawn after the head so that the hands lie over its sides; s mirrors one arm into
            // the other.
            thickLine(p, {{s * 30, -54}, {s * 40, -70}, {s * 28, -88}}, 12, lk.shirt);
            hand(p, s * 25, kHeadY + 1, 9.5, lk.skin);
        }
    }
    // This comes before the content test, so the pressable outline includes the bubble in both
    // frames, and the seal, the loose notes and the arrow are never part of it.
    if (p.hitMode()) {
        // The reader and their bubble take the press as one.
        bubble(p, lady ? 38 : kBubbleRx, kBubbleRy, 16, kHeadY - 20);
        return;
    }
    if (content) {
        thanks(p, 30, kHeadY - 34);
        return;
    }
    if (!lady) {
        bubble(p, kBubbleRx, kBubbleRy, 40, kHeadY - 22);
        return;
    }
    // The lady's wish: no music, and where it is switched off.
    // The music that bothers her.
    note(p, -50, kHeadY, 1.1, pal::kInk);
    note(p, -42, kHeadY + 26, 0.9, pal::kInkSoft);
    // Wider than the others' bubble because it holds two signs side by side: the crossed-out note
    // reaches 33 to the left of the middle and the gear's brass ring about 33.5 to the right, both
    // within the half width of 38.
    bubble(p, 38, kBubbleRy, 16, kHeadY - 22);
    noNote(p, kBubbleX - 16, kBubbleY, 17);
    gear(p, kBubbleX + 19, kBubbleY + 2, 9);
    // An arrow from the bubble up to the options button in the corner.
    Point from{kBubbleX + 24, kBubbleY - kBubbleRy - 4};
    // Turns the options button's screen place into the lady's own coordinates by taking off her
    // seat and the table top, then stops short of it, below and to the left. It holds only while
    // the unit places reader 4 at kReaderX[3] and kTableTop.
    Point to{L::kOptions.x - kReaderX[3] - 18, L::kOptions.y - kTableTop + 26};
    for (int pass = 0; pass < 2; ++pass) {
        p.newPath();
        p.moveTo(from.x, from.y);
        p.curveTo(from.x + 4, from.y - 30, to.x - 12, to.y + 24, to.x, to.y);
        p.setLineWidth(pass == 0 ? 4 + 2 * kLineFine : 4);
        p.setLineCap(LineCap::Round);
        p.setColor(col(pass == 0 ? pal::kInk : pal::kWhite));
        p.stroke();
    }
    // The head points along the end of the curve, whose last control point is 12 left of the tip
    // and 24 below it: atan2(-24, 12) is about -63 degrees, up and to the right. Change that
    // control point and these offsets must change with it.
    double a = std::atan2(to.y - (to.y + 24), to.x - (to.x - 12));
    p.newPath();
    p.moveTo(to.x + std::cos(a) * 6, to.y + std::sin(a) * 6);
    // The barbs lie 2.4 radians, about 137 degrees, to either side of the arrow's direction, which
    // puts them behind the tip. These angles are radians, unlike those given to arc.
    p.lineTo(to.x + std::cos(a + 2.4) * 12, to.y + std::sin(a + 2.4) * 12);
    p.lineTo(to.x + std::cos(a - 2.4) * 12, to.y + std::sin(a - 2.4) * 12);
    p.closePath();
    p.setColor(col(pal::kWhite));
    p.fillPreserve();
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInk));
    p.stroke();
}

ArtClass reader(int which) {
    ArtClass a = artClass(kReader[which], 2,
                          [which](Painter& p, int f) { drawReader(p, which, f == kSatisfied); });
    // Holds the reader on the waiting frame until the unit shows another one.
    a.stopAt(1);
    // The wanted item floats in the bubble while they wait, and is in their hand once given.
    if (const char* want = kLooks[which].want) {
        // The closing pairs 1, 1 and 2, 2 tie each child to a single frame, so they must agree
        // with kWaiting and kSatisfied. The lady has no want and gets no children; her wish is
        // painted by drawReader.
        a.children.push_back(child("want", want, kBubbleX, kBubbleY, 0.82, 1, 1));
        a.children.push_back(child("held", want, 22, -34, 0.8, 2, 2));
    }
    return a;
}

// ============================================================================ the thanks board

void drawBoard(Painter& p, int f) {
    Shape board = Shape::roundRect(-22, -80, 44, 160, 8);
    wood(p, board, tone::kWalnut, true, 1, kLineBold);
    rivet(p, 0, -72, 3, tone::kBrass);
    for (int i = 0; i < 4; ++i) {
        // The discs are centred at -48, -10, 28 and 66 from the top down.
        double y = -48 + i * 38;
        // Frame 3, for example, lights faces 0 and 1. The faces fill from the top in the order
        // readers are made content, so a face does not stand for a particular reader.
        bool lit = i < f - 1;
        Shape disc = Shape::circle(0, y, 15);
        painted(p, disc, lit ? tone::of(pal::kMatched) : tone::kStone, kLine);
        if (p.hitMode()) continue;
        p.setColor(col(pal::kInk));
        for (double s : {-1.0, 1.0}) p.fillCircle(s * 5, y - 3, 1.8, col(pal::kInk));
        p.newPath();
        if (lit)
            p.arc(0, y + 1, 6, 25, 155);  // a smile
        else {
            p.moveTo(-5, y + 6);  // not yet
            p.lineTo(5, y + 6);
        }
        p.setLineWidth(2);
        p.setLineCap(LineCap::Round);
        p.stroke();
    }
    // The twinkle belongs to the last frame alone, the one the unit's allContent waits for before
    // it shows the key.
    if (f == kBoardFrames && !p.hitMode()) twinkle(p, 14, -80, 8, 0.9);
}

// ============================================================================ the reading table

void openBook(Painter& p, double x, double y, uint32_t cover) {
    Shape back =
        Shape::polygon({{x - 30, y - 4}, {x + 30, y - 4}, {x + 33, y + 6}, {x - 33, y + 6}});
    painted(p, back, tone::of(cover), kLineFine);
    for (double s : {-1.0, 1.0}) {
        // Both pages share the spine at x, and s = -1 mirrors the right page into the left one.
        Shape page =
            Shape::polygon({{x, y - 7}, {x + s * 27, y - 9}, {x + s * 29, y + 3}, {x, y + 3}});
        paper(p, page, 0, kLineFine);
        for (int l = 0; l < 2; ++l) {
            p.newPath();
            p.moveTo(x + s * 6, y - 4 + l * 3.5);
            p.lineTo(x + s * 22, y - 5 + l * 3.5);
            p.setLineWidth(0.8);
            p.setColor(col(pal::kPaperInk, 0.5));
            p.stroke();
        }
    }
}

void drawTable(Painter& p) {
    // Screen coordinates, since the unit places the table at (0, 0); that is why kReaderX can be
    // used below without any shift.
    constexpr double l = 232, r = 768, top = kTableTop - 10, front = kTableTop + 4;
    contactShadow(p, 505, L::kFloorY + 8, 290, 10, 0.35);
    for (double x : {248.0, 500.0, 752.0}) {
        // Each leg starts 14 below the front edge, behind the apron painted after it, and its
        // height is worked out so that it ends 8 below the floor line.
        Shape leg = Shape::roundRect(x - 8, front + 14, 16, L::kFloorY + 8 - front - 14, 3);
        wood(p, leg, tone::kWalnut, true, 1, kLine);
    }
    Shape apron = Shape::rect(l + 6, front, r - l - 12, 18);
    wood(p, apron, tone::kWalnut, false, 1, kLine);
    // The back edge is 8 shorter at either end than the front one, which makes the top seem to
    // recede.
    Shape surface = Shape::polygon({{l + 8, top}, {r - 8, top}, {r, front}, {l, front}});
    wood(p, surface, tone::kOak, false, 1, kLineBold);
    if (p.hitMode()) return;
    const uint32_t covers[4] = {pal::kRed, pal::kGreen, pal::kBlue, 0x8a3a30};
    for (int i = 0; i < 4; ++i) openBook(p, kReaderX[i], kTableTop - 3, covers[i]);
    // A pile of returned books at the end of the table.
    for (int i = 0; i < 3; ++i) {
        // Each book is 3 further right and 6 narrower than the one below, so all three stay
        // centred on x = 736. The lowest one's foot is at kTableTop - 10, the back edge of the
        // table.
        Shape book = Shape::roundRect(716 + i * 3, kTableTop - 20 - i * 10, 40 - i * 6, 10, 2);
        painted(p, book, tone::of(covers[(i + 1) % 4]), kLineFine);
    }
}

// ============================================================================ the room

void bookRow(Painter& p, double x0, double x1, double base, int seed) {
    const uint32_t colours[] = {pal::kRed,    pal::kTeal,   pal::kYellow, pal::kBlue, pal::kGreen,
                                pal::kPurple, pal::kOrange, 0x8a3a30,     pal::kCloth};
    double x = x0;
    // The counter stands in for chance: sizes, colours and gaps all follow from it, so a row looks
    // the same at every redraw and another seed gives another row.
    int n = seed;
    while (x < x1 - 8) {
        // Widths run from 8 to 14.4. With n = 1, 7 % 5 is 2 and the width 11.2, while 11 % 7 is 4
        // and the height 33.2.
        double w = 8 + (n * 7 % 5) * 1.6;
        double h = 26 + (n * 11 % 7) * 1.8;
        // A book that would cross the right end is dropped and the row stops there. The loop's own
        // limit of 8 is the narrowest width a book can have.
        if (x + w > x1) break;
        Shape spine = Shape::rect(x, base - h, w, h);
        // The 9 is the length of the colour list and must change with it, or the index would miss
        // colours or run past the end.
        painted(p, spine, tone::of(colours[n % 9]), kLineFine);
        p.fillRect(x + 1.5, base - h + 6, w - 3, 2, col(pal::kBrassLight, 0.7));
        x += w + (n % 6 == 0 ? 4 : 0.5);
        ++n;
    }
}

void drawRoom(Painter& p) {
    RoomStyle st{mood::kSage, WallKind::Wainscot, LightKind::Lamp, 556};
    drawRoomShell(p, st);
    if (p.hitMode()) return;
    // A wall of books: two shelves in a walnut case.
    constexpr double x0 = 236, x1 = 500, y0 = 44, y1 = 124;
    Shape caseBack = Shape::rect(x0, y0, x1 - x0, y1 - y0);
    wood(p, caseBack, tone::kWalnut, true, 1, kLineBold);
    p.fillRect(x0 + 8, y0 + 6, x1 - x0 - 16, y1 - y0 - 12, col(pal::kWalnutDark));
    bookRow(p, x0 + 10, x1 - 10, y0 + 38, 1);
    bookRow(p, x0 + 10, x1 - 10, y1 - 8, 4);
    // The shelves are painted after the books, at the same heights the two rows use as their base,
    // so the spines stand right on them.
    for (double y : {y0 + 38.0, y1 - 8.0}) {
        Shape shelf = Shape::rect(x0 + 4, y, x1 - x0 - 8, 6);
        wood(p, shelf, tone::kOak, false, 1, kLineFine);
    }
    // The sign asking for quiet, hung on two cords.
    constexpr double sx = 606, sy = 52, sw = 124, sh = 58;
    // The cords start 18 in from either end of the plate and meet above its middle, at x = 668, 14
    // over its top edge.
    for (double dx : {18.0, sw - 18}) {
        p.newPath();
        p.moveTo(sx + dx, sy);
        p.lineTo(sx + sw / 2, sy - 14);
        p.setLineWidth(1.4);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
    contactShadow(p, sx + sw / 2 + 4, sy + sh + 2, sw / 2, 5, 0.2);
    Shape plate = Shape::roundRect(sx, sy, sw, sh, 6);
    painted(p, plate, tone::kPaper, kLine);
    // The same sign, at the same size, as in the lady's bubble, so a change to noNote alters both.
    noNote(p, sx + 24, sy + sh / 2, 17);
    centredText(p, sx + 80, sy + 25, "QUIET,", 15, true, pal::kPaperInk);
    centredText(p, sx + 80, sy + 44, "PLEASE!", 15, true, pal::kRed);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    addStill(lib, kRoomShell, drawRoom);
    addStill(lib, kTable, drawTable);
    for (int i = 0; i < 4; ++i) lib.add(reader(i));
    ArtClass board = artClass(kThanksBoard, kBoardFrames, drawBoard);
    // The board must rest on frame 1 and move only when the unit steps it: the unit takes frame
    // kBoardFrames to mean that all four are content.
    board.stopAt(1);
    lib.add(std::move(board));
}

}  // namespace kh::stages::music_switch
