// Stage 31's own art: `nurseryCH36`, a rose-striped nursery by a window with letter blocks and a
// ball on the floor; `toyCabinetCH36`, the painted toy cabinet whose front holds the two rows of
// cards and whose crest shows a matched pair (the tree and the word TREE); `wordTileCH36_1` to
// `_4`, the word cards (1 face down like every card, 2 chosen, 3 matched); `musicBoxCH36`, the
// music box on the cabinet (1 shut, 2 open on its velvet, playing).
#include <cmath>
#include <string>

#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/31_pair_board/pair_board_room.h"

namespace kh::stages::pair_board_room {

using namespace kh::art;

namespace {

namespace L = kh::art::layout;

// ============================================================================ the word cards

// The cards are the shared tiles' size, so both rows read as one set.
constexpr double kCardW = 64, kCardH = 72;

// The face of a word card, like the picture cards' faces: paper, the word in print and a
// pencil line under it; chosen it glows, matched it settles with the green seal.
void drawWordFace(Painter& p, const std::string& word, TileState state) {
    Shape card = Shape::roundRect(-kCardW / 2, -kCardH / 2, kCardW, kCardH, 8);
    if (state == TileState::Chosen) selectionGlow(p, card, 9);
    paper(p, card, 0, kLine);
    if (!p.hitMode()) {
        double size = word.size() > 3 ? 16 : 19;
        centredText(p, 0, 5, word, size, true, pal::kPaperInk);
        p.newPath();
        p.moveTo(-20, 12);
        p.curveTo(-8, 14, 8, 10, 20, 12);
        p.setLineWidth(kLineFine);
        p.setLineCap(LineCap::Round);
        p.setColor(col(pal::kBlue, 0.7));
        p.stroke();
    }
    if (state == TileState::Matched) {
        card.trace(p);
        p.setColor(col(pal::kMatched, 0.18));
        p.fill();
        painted(p, Shape::circle(kCardW / 2 - 12, kCardH / 2 - 12, 9), tone::of(pal::kMatched),
                kLineFine);
        p.newPath();
        p.moveTo(kCardW / 2 - 16, kCardH / 2 - 12);
        p.lineTo(kCardW / 2 - 13, kCardH / 2 - 8.5);
        p.lineTo(kCardW / 2 - 8, kCardH / 2 - 15.5);
        p.setLineWidth(2.2);
        p.setLineCap(LineCap::Round);
        p.setColor(col(pal::kWhite));
        p.stroke();
        outline(p, card, kLine);
    } else if (!p.hitMode()) {
        Shape inner = Shape::roundRect(-kCardW / 2 + 3, -kCardH / 2 + 3, kCardW - 6, kCardH - 6, 6);
        inner.trace(p);
        p.setLineWidth(2);
        p.setColor(col(pal::kGlow));
        p.stroke();
    }
}

ArtClass wordTile(int pair) {
    ArtClass a = artClass(wordTileClass(pair), 3, [pair](Painter& p, int f) {
        if (f == kFaceDown)
            drawTile(p, 0, TileState::FaceDown);  // the back every card shares
        else
            drawWordFace(p, kWord[pair - 1], f == kChosen ? TileState::Chosen : TileState::Matched);
    });
    a.stopAt(1);
    return a;
}

// ============================================================================ the cabinet

// From the cabinet's registration point, the middle of its foot on the floor line.
constexpr double kBodyW = 340, kBodyTop = -216, kFootH = 10;
constexpr double kCornice = kBodyTop - 8;
// The card wells, in the unit's columns and rows (the unit places the cards on them).
constexpr double kWellX[4] = {-114, -38, 38, 114};
constexpr double kWellY[2] = {196 - L::kFloorY, 284 - L::kFloorY};
// The crest: a board standing on the cabinet's left, its arch over the two example cards.
constexpr double kCrestL = -162, kCrestW = 214, kCrestH = 64;

void drawCrest(Painter& p) {
    const double top = kCornice - kCrestH;
    Shape board = Shape::arch(kCrestL, top, kCrestW, kCrestH + 4);
    painted(p, board, tone::of(pal::kPink), kLineBold);
    Shape inset = Shape::arch(kCrestL + 8, top + 8, kCrestW - 16, kCrestH - 10);
    if (!p.hitMode()) {
        inset.trace(p);
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kWhite, 0.8));
        p.stroke();
    }
    // The example pair, small: the tree's picture and the word TREE, both sealed as matched,
    // with a bold sign between them that they are one pair.
    const double cy = top + kCrestH / 2 + 6, scale = 0.62;
    const double cx = kCrestL + kCrestW / 2;
    p.save();
    p.translate(cx - 48, cy);
    p.scale(scale, scale);
    drawTile(p, kCrestPicture, TileState::Matched);
    p.restore();
    p.save();
    p.translate(cx + 48, cy);
    p.scale(scale, scale);
    drawWordFace(p, kCrestWord, TileState::Matched);
    p.restore();
    if (!p.hitMode()) {
        for (double dy : {-5.0, 5.0}) {
            p.newPath();
            p.moveTo(cx - 11, cy + dy);
            p.lineTo(cx + 11, cy + dy);
            p.setLineCap(LineCap::Round);
            p.setLineWidth(7);
            p.setColor(col(pal::kInk));
            p.stroke();
            p.setLineWidth(3.6);
            p.setColor(col(pal::kWhite));
            p.stroke();
        }
    }
}

void drawCabinet(Painter& p) {
    const double l = -kBodyW / 2;
    contactShadow(p, 10, 0, kBodyW / 2 + 10, 8, 0.4);
    drawCrest(p);
    // The feet, turned and painted.
    for (double x : {l + 16, -l - 16})
        painted(p, Shape::roundRect(x - 10, -kFootH - 2, 20, kFootH + 2, 4), tone::kWalnut, kLine);
    // The body: oak, its front panel painted teal where the cards lie.
    Shape body = Shape::rect(l, kBodyTop, kBodyW, -kBodyTop - kFootH);
    wood(p, body, tone::kOak, true, 1, kLineBold);
    Shape panel = Shape::roundRect(l + 12, kBodyTop + 14, kBodyW - 24, 176, 8);
    painted(p, panel, tone::of(pal::kTeal), kLine);
    // A brass rail between the rows.
    metal(p, Shape::roundRect(l + 22, (kWellY[0] + kWellY[1]) / 2 - 3, kBodyW - 44, 6, 3),
          tone::kBrass, kLineFine);
    // The wells the cards lie in: a darker recess round each card.
    if (!p.hitMode()) {
        for (double y : kWellY)
            for (double x : kWellX) {
                p.newPath();
                p.roundRect(x - 36, y - 40, 72, 80, 9);
                p.setColor(col(pal::kShadow, 0.35));
                p.fill();
            }
    }
    // The plinth under the panel, and the cornice over the body.
    wood(p, Shape::rect(l + 12, -22, kBodyW - 24, 10), tone::kWalnut, false, 1, kLine);
    Shape cornice = Shape::roundRect(l - 8, kCornice, kBodyW + 16, 12, 3);
    wood(p, cornice, tone::kWalnut, false, 1, kLineBold);
    // Painted stars on the panel's corners: a nursery piece.
    if (!p.hitMode()) {
        for (double x : {l + 24, -l - 24})
            for (double y : {kBodyTop + 26, kBodyTop + 178}) {
                p.newPath();
                starPath(p, x, y, 6, 2.6);
                p.setColor(col(pal::kYellow, 0.9));
                p.fill();
            }
    }
}

// ============================================================================ the music box

constexpr double kBoxW = 86, kBoxH = 34;

void drawMusicBox(Painter& p, bool open) {
    const double l = -kBoxW / 2, t = -kBoxH;
    contactShadow(p, 4, 0, kBoxW / 2 + 4, 4, 0.4);
    if (open) {
        // The lid stands up behind the box, its red velvet lining towards us.
        Shape lid = Shape::polygon({{l + 2, t}, {l + 6, t - 30}, {-l - 6, t - 30}, {-l - 2, t}});
        wood(p, lid, tone::kWalnut, false, 1, kLine);
        painted(p, Shape::polygon({{l + 8, t}, {l + 11, t - 24}, {-l - 11, t - 24}, {-l - 8, t}}),
                tone::kCloth, kLineFine);
    }
    Shape box = Shape::roundRect(l, t, kBoxW, kBoxH, 4);
    wood(p, box, tone::kWalnut, false, 1, kLine);
    if (open) {
        // The velvet bed the key lies on, seen over the front.
        painted(p, Shape::roundRect(l + 5, t - 2, kBoxW - 10, 8, 3), tone::kCloth, kLineFine);
    } else {
        // The shut lid's rim.
        metal(p, Shape::roundRect(l - 2, t - 4, kBoxW + 4, 8, 3), tone::kBrass, kLineFine);
    }
    // A brass keyhole plate on the front and the winding key at the side.
    metal(p, Shape::roundRect(-8, t + 12, 16, 14, 3), tone::kBrass, kLineFine);
    if (!p.hitMode()) p.fillCircle(0, t + 18, 2, col(pal::kWalnutDark));
    metal(p, Shape::rect(-l, t + 14, 6, 4), tone::kBrass, kLineFine);
    metal(p, Shape::ellipse(-l + 9, t + 16, 4, 8), tone::kBrass, kLineFine);
    if (open && !p.hitMode()) {
        // The key it kept glints over the velvet, and it plays: two notes float up beside
        // the lid.
        twinkle(p, 24, t - 14, 9, 0.95);
        for (auto [x, y] : {std::pair{-l + 10, t - 30.0}, std::pair{-l + 24, t - 46.0}}) {
            p.fillCircle(x, y, 4, col(pal::kInk));
            p.newPath();
            p.moveTo(x + 3.4, y);
            p.lineTo(x + 3.4, y - 14);
            p.lineTo(x + 9, y - 11);
            p.setLineWidth(2);
            p.setLineCap(LineCap::Round);
            p.setColor(col(pal::kInk));
            p.stroke();
        }
    }
}

// ============================================================================ the room

// A toy block on the floor with its letter, the middle of its foot at (x, y).
void block(Painter& p, double x, double y, double side, uint32_t colour, const char* letter) {
    contactShadow(p, x + 4, y, side * 0.6, 4, 0.35);
    painted(p, Shape::roundRect(x - side / 2, y - side, side, side, 4), tone::of(colour), kLine);
    painted(p, Shape::roundRect(x - side / 2 + 5, y - side + 5, side - 10, side - 10, 3),
            tone::kPaper, kLineFine);
    centredText(p, x, y - side / 2 + side * 0.2, letter, side * 0.5, true, colour);
}

void drawRoom(Painter& p) {
    drawRoomShell(p, RoomStyle{mood::kRose, WallKind::Stripes, LightKind::Window, 505});
    // Letter blocks and a ball on the floor, between the cabinet and the door.
    block(p, 472, 404, 30, pal::kRed, "A");
    block(p, 506, 406, 30, pal::kBlue, "B");
    block(p, 489, 376, 28, pal::kGreen, "C");
    contactShadow(p, 552, 404, 16, 4, 0.35);
    Shape ball = Shape::circle(548, 390, 14);
    painted(p, ball, tone::of(pal::kYellow), kLine);
    if (!p.hitMode()) {
        p.newPath();
        p.moveTo(534, 390);
        p.curveTo(542, 382, 554, 382, 562, 390);
        p.setLineWidth(4);
        p.setColor(col(pal::kRed));
        p.stroke();
        outline(p, ball, kLine);
    }
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    addStill(lib, kRoomShell, drawRoom);
    addStill(lib, kCabinet, drawCabinet);
    ArtClass box =
        artClass(kMusicBox, 2, [](Painter& p, int f) { drawMusicBox(p, f == kBoxOpen); });
    box.stopAt(1);
    lib.add(std::move(box));
    for (int k = 1; k <= kPairs; ++k) lib.add(wordTile(k));
}

}  // namespace kh::stages::pair_board_room
