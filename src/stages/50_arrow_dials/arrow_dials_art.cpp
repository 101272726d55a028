// Stage 50's own art: `roomShellCH55`, an amber parlour with striped paper under a hanging lamp;
// `winningHandCH55`, the framed winning hand of four cards on the wall; `cardTableCH55`, the
// baize card table with the walnut casket on it (1 shut, 2 its lid up on the key), a brass
// socket and an engraved suit for each dial; `rankDialCH55`, the rank dial (frames 1 to 13: an
// arrow at one of thirteen marks, the rank named on its cap).
#include <cmath>
#include <string>

#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/50_arrow_dials/arrow_dials.h"

namespace kh::stages::arrow_dials50 {

using namespace kh::art;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The name of rank r (1 to 13) as the cards print it.
std::string rankName(int r) {
    switch (r) {
        case 1:
            return "A";
        case 11:
            return "J";
        case 12:
            return "Q";
        case 13:
            return "K";
        default:
            return std::to_string(r);
    }
}

bool isRed(Suit s) {
    return s == Suit::Hearts || s == Suit::Diamonds;
}

// ---------------------------------------------------------------------------- the suits

// Traces the outline of suit `s`, `h` units tall, centred on (x, y).
void suitPath(Painter& p, Suit s, double x, double y, double h) {
    auto X = [&](double u) { return x + u * h; };
    auto Y = [&](double v) { return y + v * h; };
    switch (s) {
        case Suit::Hearts:
            p.moveTo(X(0), Y(0.48));
            p.curveTo(X(-0.2), Y(0.25), X(-0.5), Y(0.04), X(-0.5), Y(-0.2));
            p.curveTo(X(-0.5), Y(-0.46), X(-0.14), Y(-0.56), X(0), Y(-0.28));
            p.curveTo(X(0.14), Y(-0.56), X(0.5), Y(-0.46), X(0.5), Y(-0.2));
            p.curveTo(X(0.5), Y(0.04), X(0.2), Y(0.25), X(0), Y(0.48));
            p.closePath();
            break;
        case Suit::Diamonds:
            p.moveTo(X(0), Y(-0.5));
            p.quadTo(X(0.18), Y(-0.2), X(0.38), Y(0));
            p.quadTo(X(0.18), Y(0.2), X(0), Y(0.5));
            p.quadTo(X(-0.18), Y(0.2), X(-0.38), Y(0));
            p.quadTo(X(-0.18), Y(-0.2), X(0), Y(-0.5));
            p.closePath();
            break;
        case Suit::Spades:
            p.moveTo(X(0), Y(-0.5));
            p.curveTo(X(0.18), Y(-0.26), X(0.5), Y(-0.08), X(0.5), Y(0.13));
            p.curveTo(X(0.5), Y(0.36), X(0.18), Y(0.4), X(0.04), Y(0.22));
            p.lineTo(X(0.16), Y(0.5));
            p.lineTo(X(-0.16), Y(0.5));
            p.lineTo(X(-0.04), Y(0.22));
            p.curveTo(X(-0.18), Y(0.4), X(-0.5), Y(0.36), X(-0.5), Y(0.13));
            p.curveTo(X(-0.5), Y(-0.08), X(-0.18), Y(-0.26), X(0), Y(-0.5));
            p.closePath();
            break;
        case Suit::Clubs:
            p.circle(X(0), Y(-0.24), 0.23 * h);
            p.circle(X(-0.25), Y(0.08), 0.23 * h);
            p.circle(X(0.25), Y(0.08), 0.23 * h);
            p.moveTo(X(0), Y(0));
            p.lineTo(X(0.15), Y(0.5));
            p.lineTo(X(-0.15), Y(0.5));
            p.closePath();
            break;
    }
}

// A suit in its card ink: red hearts and diamonds, black spades and clubs.
void suit(Painter& p, Suit s, double x, double y, double h) {
    p.newPath();
    suitPath(p, s, x, y, h);
    p.setColor(col(isRed(s) ? pal::kRed : pal::kBlack));
    p.fill();
}

// ---------------------------------------------------------------------------- the rank dial

// The angle of mark r (1 to 13) from the top, clockwise, in radians.
double markAngle(int r) {
    return (r - 1) * 2 * kPi / kRanks;
}

void drawRankDial(Painter& p, int frame) {
    Shape ring = Shape::circle(0, 0, kDialR);
    metal(p, ring, tone::kBrass, kLine);
    Shape face = Shape::circle(0, 0, kDialR - 5);
    shadedFill(p, face, tone::kPaper);
    outline(p, face, kLineFine);
    if (p.hitMode()) return;
    // Thirteen marks round the rim; the ace's is a longer one, so the ring has a start.
    p.setLineCap(LineCap::Round);
    for (int r = 1; r <= kRanks; ++r) {
        double a = markAngle(r), in = r == 1 ? kDialR - 13 : kDialR - 10;
        p.newPath();
        p.moveTo(std::sin(a) * in, -std::cos(a) * in);
        p.lineTo(std::sin(a) * (kDialR - 7), -std::cos(a) * (kDialR - 7));
        p.setLineWidth(r == 1 ? 2.2 : 1.4);
        p.setColor(col(pal::kPaperInk));
        p.stroke();
    }
    // The arrow: a red needle from under the cap out to the mark of the rank shown.
    double a = markAngle(frame), sx = std::sin(a), cy = -std::cos(a);
    auto at = [&](double along, double across) {
        return Point{sx * along - cy * across, cy * along + sx * across};
    };
    Shape arrow = Shape::polygon(
        {at(8, -3), at(15, -3), at(15, -6.5), at(kDialR - 6, 0), at(15, 6.5), at(15, 3), at(8, 3)});
    painted(p, arrow, tone::of(pal::kRed), kLineFine);
    // The cap names the rank the arrow points at.
    Shape cap = Shape::circle(0, 0, 13);
    metal(p, cap, tone::kBrass, kLineFine);
    Shape well = Shape::circle(0, 0, 10.5);
    shadedFill(p, well, tone::kWalnut);
    std::string name = rankName(frame);
    centredText(p, 0, 5.2, name, name.size() > 1 ? 12 : 14.5, true, pal::kWhite);
}

// ---------------------------------------------------------------------------- the winning hand

constexpr double kFrameW = 236, kFrameH = 148, kCardW = 46, kCardH = 66;

void drawCard(Painter& p, const Card& c, double x, double y, double tilt) {
    p.save();
    p.translate(x, y);
    p.rotate(tilt);
    if (!p.hitMode())
        p.fillRect(-kCardW / 2 + 3, -kCardH / 2 + 4, kCardW, kCardH, col(pal::kShadow, 0.3));
    Shape card = Shape::roundRect(-kCardW / 2, -kCardH / 2, kCardW, kCardH, 5);
    shadedFill(p, card, Tone{pal::kWhite, pal::kWhite, pal::kPaper});
    outline(p, card, kLineFine);
    uint32_t ink = isRed(c.suit) ? pal::kRed : pal::kBlack;
    // The rank large in the middle over its suit, and small in the top corner.
    centredText(p, 0, 2, rankName(c.rank), 26, true, ink);
    suit(p, c.suit, 0, 18, 15);
    centredText(p, -kCardW / 2 + 8, -kCardH / 2 + 13, rankName(c.rank), 10, true, ink);
    suit(p, c.suit, -kCardW / 2 + 8, -kCardH / 2 + 21, 7);
    p.restore();
}

void drawWinningHand(Painter& p) {
    double l = -kFrameW / 2, t = -kFrameH / 2;
    if (!p.hitMode()) {
        p.fillRect(l + 6, t + 8, kFrameW, kFrameH, col(pal::kShadow, 0.28));
        // The picture cord and its brass nail.
        p.newPath();
        p.moveTo(l + 30, t + 2);
        p.lineTo(0, t - 20);
        p.lineTo(-l - 30, t + 2);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk));
        p.stroke();
        rivet(p, 0, t - 20, 2.6, tone::kBrass);
    }
    Shape frame = Shape::roundRect(l, t, kFrameW, kFrameH, 4);
    wood(p, frame, tone::kWalnut, false, 1, kLineBold);
    Shape gilt = Shape::rect(l + 9, t + 9, kFrameW - 18, kFrameH - 18);
    metal(p, gilt, tone::kBrass, kLineFine);
    Shape baize = Shape::rect(l + 14, t + 14, kFrameW - 28, kFrameH - 28);
    shadedFill(p, baize, tone::of(mix(pal::kGreen, pal::kInk, 0.35)));
    outline(p, baize, kLineFine);
    if (p.hitMode()) return;
    for (int i = 0; i < 4; ++i) drawCard(p, kHand[i], (i - 1.5) * (kCardW + 6), -6, (i - 1.5) * 4);
    // A small brass plate under the hand with a crown on it: the hand that won.
    Shape plate = Shape::roundRect(-26, -t - 30, 52, 13, 3);
    metal(p, plate, tone::kBrass, kLineFine);
    p.newPath();
    p.moveTo(-9, -t - 20);
    p.lineTo(-9, -t - 27);
    p.lineTo(-4.5, -t - 23);
    p.lineTo(0, -t - 28);
    p.lineTo(4.5, -t - 23);
    p.lineTo(9, -t - 27);
    p.lineTo(9, -t - 20);
    p.closePath();
    p.setColor(col(pal::kInk));
    p.fill();
}

// ---------------------------------------------------------------------------- the card table

double dialX(int i) {
    return (i - 1.5) * kDialStep;
}

void drawCasket(Painter& p, bool open) {
    double l = -kCasketW / 2, top = kTableTop - kCasketH, lidH = 18;
    if (!p.hitMode()) contactShadow(p, 6, kTableTop, kCasketW / 2 + 6, 6, 0.35);
    if (open) {
        // The lid stands up behind the box, its red velvet lining towards us.
        Shape lid = Shape::polygon(
            {{l + 4, top + 2}, {l + 16, top - 46}, {-l - 16, top - 46}, {-l - 4, top + 2}});
        wood(p, lid, tone::kWalnut, false, 1, kLineBold);
        Shape lining = Shape::polygon(
            {{l + 16, top}, {l + 25, top - 38}, {-l - 25, top - 38}, {-l - 16, top}});
        painted(p, lining, tone::kCloth, kLineFine);
        if (!p.hitMode()) lightPool(p, 0, top - 14, 70, pal::kLamp, 0.25);
    }
    Shape body = Shape::roundRect(l, top + (open ? 0 : lidH - 4), kCasketW,
                                  kCasketH - (open ? 0 : lidH - 4), 4);
    wood(p, body, tone::kWalnut, false, 1, kLineBold);
    if (open) {
        // The velvet inside the open box, along its top edge.
        Shape inside = Shape::rect(l + 8, top + 2, kCasketW - 16, 10);
        painted(p, inside, tone::kCloth, kLineFine);
    } else {
        Shape lid = Shape::roundRect(l - 5, top, kCasketW + 10, lidH, 4);
        wood(p, lid, tone::kWalnut, false, 1, kLineBold);
        metal(p, Shape::roundRect(-14, top + lidH - 6, 28, 12, 3), tone::kBrass, kLineFine);
    }
    // Brass corners.
    for (double x : {l, -l - 16})
        metal(p, Shape::rect(x, kTableTop - 16, 16, 16), tone::kBrass, kLineFine);
    // A brass socket round each dial and the suit engraved on a plate under it.
    double dialY = kDialY;
    for (int i = 0; i < 4; ++i) {
        double x = dialX(i);
        metal(p, Shape::circle(x, dialY, kDialR + 4), tone::kBrass, kLineFine);
        Shape plate = Shape::roundRect(x - 13, kTableTop - 27, 26, 22, 4);
        shadedFill(p, plate, tone::kPaper);
        outline(p, plate, kLineFine);
        if (!p.hitMode()) suit(p, kDialSuits[i], x, kTableTop - 16, 16);
    }
}

void drawCardTable(Painter& p, int frame) {
    double l = -kTableW / 2;
    contactShadow(p, 8, 0, kTableW / 2 + 10, 8, 0.4);
    // Two turned front legs and the apron under the top.
    for (double x : {l + 14, -l - 30}) {
        Shape leg = Shape::polygon(
            {{x, kTableTop + 20}, {x + 16, kTableTop + 20}, {x + 12, -2}, {x + 4, -2}});
        wood(p, leg, tone::kWalnut, true, 1, kLine);
    }
    Shape apron = Shape::rect(l + 8, kTableTop + 12, kTableW - 16, 18);
    wood(p, apron, tone::kWalnut, false, 1, kLine);
    // The top: a wooden edge round green baize.
    Shape top = Shape::roundRect(l - 8, kTableTop, kTableW + 16, 14, 3);
    wood(p, top, tone::kWalnut, false, 1, kLineBold);
    Shape baize = Shape::rect(l, kTableTop + 1, kTableW, 5);
    shadedFill(p, baize, tone::of(mix(pal::kGreen, pal::kInk, 0.2)));
    drawCasket(p, frame == kCasketOpen);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kAmber, WallKind::Stripes, LightKind::Lamp, kTableX};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    addStill(lib, kWinningHand, drawWinningHand);
    {
        ArtClass a = artClass(kCardTable, 2, drawCardTable);
        a.stopAt(1);
        lib.add(std::move(a));
    }
    {
        ArtClass a = artClass(kRankDial, kRanks, drawRankDial);
        a.stopAt(1);
        lib.add(std::move(a));
    }
}

}  // namespace kh::stages::arrow_dials50
