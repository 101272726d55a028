// Furniture and wall pieces rooms are furnished with, a safe, the sample room composed from the
// shared pieces as a stage screen would be, and the board of pieces side by side.
#include <cmath>

#include "assets/art/layout.h"
#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh::art {

namespace {

// --- Standing pieces: registration point at the middle of their foot, on the floor ---

void drawTable(Painter& p) {
    // Y grows downwards and the floor is y = 0, so the table stands in negative y. The shadow is
    // painted first so that the legs cover it.
    contactShadow(p, 0, 0, 118, 12, 0.35);
    for (double x : {-88.0, 78.0})
        wood(p, Shape::rect(x, -74, 10, 74), tone::kWalnut, true, 1, kLine);
    wood(p, Shape::rect(-96, -96, 192, 14), tone::kWalnut, false, 1, kLine);
    // The top spans y -106 to -92 and is painted over the rail, hiding its upper 4 units. Whatever
    // is set on the table rests 106 above the table's own y.
    wood(p, Shape::roundRect(-108, -106, 216, 14, 4), tone::kWood, false, 1, kLineBold);
    // A drawer.
    wood(p, Shape::rect(-40, -82, 80, 14), tone::kWood, false, 1, kLine);
    knob(p, 0, -75, 3.5);
}

// Nothing here is random: width, height, lean and colour come from the running number n, so the
// shelf looks the same at each redraw. Painting runs from back to front: case, dark back, then for
// each shelf its books and its board.
void drawBookshelf(Painter& p) {
    contactShadow(p, 0, 0, 78, 10, 0.35);
    wood(p, Shape::rect(-66, -230, 132, 230), tone::kWalnut, true, 1, kLineBold);
    Shape back = Shape::rect(-56, -220, 112, 210);
    back.trace(p);
    p.setColor(col(pal::kWalnutDark));
    p.fill();
    static const uint32_t bookColours[] = {pal::kRed,   pal::kTeal,   pal::kYellow, pal::kBlue,
                                           pal::kGreen, pal::kPurple, pal::kOrange, 0x8a3a30};
    // Counts books across all three shelves without restarting, so that the rows do not repeat
    // each other.
    int n = 0;
    for (int shelf = 0; shelf < 3; ++shelf) {
        // The bases come out as -150, -80 and -20. Without the extra -10 the last board would span
        // -10 to -2, below the back panel, which ends at -10.
        double base = -150 + shelf * 70 + (shelf == 2 ? -10 : 0);
        double x = -54;
        // The limit is checked against a book's left edge, so a book may reach past it. On the top
        // shelf the books start at -54, -43, -31, -11 and 3, and the last ends at 17, just short
        // of the pot at 22. Recheck this when changing the widths.
        for (int b = 0; x < (shelf == 0 ? 12 : 40) && b < 9; ++b, ++n) {  // room for the pot on top
            // Widths run from 10 to 15 and heights from 44 to 59. For n = 3, 21 % 6 = 3 gives w =
            // 13 and 39 % 16 = 7 gives h = 51.
            double w = 10 + (n * 7) % 6, h = 44 + (n * 13) % 16;
            // Holds for one n in seven, namely 2, 9, 16 and so on: 2 * 5 = 10 and 10 % 7 = 3.
            if ((n * 5) % 7 == 3) {  // a leaning book
                p.save();
                // The origin moves to the book's lower right corner, which becomes the pivot and
                // stays on the board while the book tilts.
                p.translate(x + w, base);
                p.rotate(-14);
                painted(p, Shape::rect(-w, -h, w, h), tone::of(bookColours[n % 8]), kLineFine);
                p.restore();
                // A tilted book gets a gap of 8 instead of 1. The continue skips the band on the
                // spine, but b and n still advance.
                x += w + 8;
                continue;
            }
            painted(p, Shape::rect(x, base - h, w, h), tone::of(bookColours[n % 8]), kLineFine);
            p.newPath();
            p.moveTo(x + 2, base - h + 8);
            p.lineTo(x + w - 2, base - h + 8);
            p.setLineWidth(1.5);
            p.setColor(col(pal::kBrassLight, 0.8));
            p.stroke();
            x += w + 1;
        }
        // The board comes after its books and so covers any part of a tilted book that dips below
        // base.
        wood(p, Shape::rect(-60, base, 120, 8), tone::kWood, false, 1, kLine);
    }
    // A small pot standing on the top shelf.
    painted(p, Shape::roundRect(22, -177, 28, 27, 7), tone::of(pal::kTeal), kLine);
}

void drawPlant(Painter& p) {
    contactShadow(p, 0, 0, 34, 7, 0.35);
    // Each row is the turn in degrees, the length and the x of the root. Later rows paint over
    // earlier ones, so the longest leaf, nearly upright, ends up in front.
    static const double leaves[][3] = {{-60, 38, -8}, {-25, 44, 0}, {10, 46, 4}, {40, 40, 8},
                                       {-85, 30, -6}, {70, 32, 6},  {-5, 52, 0}};
    for (auto& l : leaves) {
        p.save();
        p.translate(l[2], -52);
        p.rotate(l[0]);
        // The box reaches 8 to each side although the control points reach 10, because the curve
        // itself stays within about 6.8 of the axis. Widen the box if the leaf is made fatter. The
        // lambda keeps its own copy of the length.
        Shape leaf{{-8, -l[1], 16, l[1]}, [len = l[1]](Painter& q) {
                       q.moveTo(0, 0);
                       q.curveTo(10, -len * 0.35, 8, -len * 0.8, 0, -len);
                       q.curveTo(-8, -len * 0.8, -10, -len * 0.35, 0, 0);
                       q.closePath();
                   }};
        painted(p, leaf, tone::of(pal::kGreen), kLine);
        p.restore();
    }
    // The pot follows the leaves so that it hides their roots at y = -52.
    Shape pot = Shape::polygon({{-26, -56}, {26, -56}, {20, 0}, {-20, 0}});
    painted(p, pot, tone::of(pal::kCopper), kLine);
    painted(p, Shape::rect(-29, -62, 58, 10), tone::of(pal::kCopper), kLine);
}

// Both states share the shadow and the body. The open door is hinged at x = -40 and is 96 high at
// its free edge against 80 at the hinge, so it seems to swing towards the viewer. It reaches x =
// -74, 22 beyond the body, so an open safe needs room on its left.
void drawSafe(Painter& p, bool open) {
    contactShadow(p, 0, 0, 62, 9, 0.4);
    metal(p, Shape::roundRect(-52, -104, 104, 104, 8), tone::kIron, kLineBold);
    if (open) {
        Shape inside = Shape::rect(-40, -92, 80, 80);
        inside.trace(p);
        p.setLinearGradient(0, -92, 0, -12, {{0, col(pal::kShadow)}, {1, col(pal::kIronDark)}});
        p.fill();
        outline(p, inside, kLine);
        // The door, swung open to the left.
        metal(p, Shape::polygon({{-40, -92}, {-74, -100}, {-74, -4}, {-40, -12}}), tone::kIron,
              kLine);
        // Leaves before the closed door, dial and handle, which would otherwise cover the opening.
        return;
    }
    metal(p, Shape::roundRect(-40, -92, 80, 80, 4), tone::kIron, kLine);
    metal(p, Shape::circle(0, -52, 20), tone::kSilver, kLine);
    // Twelve ticks, 30 degrees apart, around the dial's centre at y = -52. Radii 14 to 18 keep
    // them between the knob, radius 6, and the dial's edge at 20.
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        p.newPath();
        p.moveTo(std::cos(a) * 14, -52 + std::sin(a) * 14);
        p.lineTo(std::cos(a) * 18, -52 + std::sin(a) * 18);
        p.setLineWidth(1.2);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
    knob(p, 0, -52, 6);
    metal(p, Shape::roundRect(26, -64, 8, 24, 3), tone::kSilver, kLine);
}

// --- Wall pieces: registration point at their centre ---

void drawWallPicture(Painter& p) {
    // The shadow ends at x = 58 and y = 46 and the frame at 54 and 42, so a strip 4 wide shows on
    // the right and at the bottom.
    p.newPath();
    p.rect(-50, -36, 108, 82);
    p.setColor(col(pal::kShadow, 0.3));
    p.fill();
    metal(p, Shape::rect(-54, -42, 108, 84), tone::kBrass, kLineBold);
    Shape canvas = Shape::rect(-42, -30, 84, 60);
    canvas.trace(p);
    p.setLinearGradient(0, -30, 0, 30,
                        {{0, col(0xf2c98a)}, {0.55, col(0xe79c6a)}, {1, col(0x7f5a6e)}});
    p.fill();
    // The clip keeps the landscape inside the canvas and must not outlive this save and restore
    // pair.
    p.save();
    canvas.trace(p);
    p.clip();
    p.fillCircle(14, -4, 11, col(pal::kLampCore));
    p.newPath();
    p.moveTo(-42, 30);
    p.lineTo(-42, 10);
    p.curveTo(-20, -2, 0, 16, 42, 4);
    p.lineTo(42, 30);
    p.closePath();
    p.setColor(col(0x5a4a6a));
    p.fill();
    p.restore();
    // Drawn after the restore, since the clip would cut off the outer half of the line.
    outline(p, canvas, kLine);
}

void drawClock(Painter& p) {
    p.newPath();
    p.circle(3, 4, 30);
    p.setColor(col(pal::kShadow, 0.3));
    p.fill();
    wood(p, Shape::circle(0, 0, 30), tone::kWalnut, true, 1, kLineBold);
    paper(p, Shape::circle(0, 0, 23), 0, kLine);
    for (int i = 0; i < 12; ++i) {
        double a = i * M_PI / 6;
        p.newPath();
        p.moveTo(std::cos(a) * 18, std::sin(a) * 18);
        p.lineTo(std::cos(a) * 21, std::sin(a) * 21);
        // Angle 0 points to the right, so i = 0, 3, 6 and 9 are the quarter hours and get the
        // heavier mark.
        p.setLineWidth(i % 3 ? 1 : 2.2);
        p.setColor(col(pal::kInk));
        p.stroke();
    }
    p.setLineCap(LineCap::Round);
    // Both hands form one path and share a stroke. They are 15 and about 10.8 long, and the rivet
    // drawn last hides where they meet.
    p.newPath();
    p.moveTo(0, 0), p.lineTo(0, -15);
    p.moveTo(0, 0), p.lineTo(10, 4);
    p.setLineWidth(2.4);
    p.setColor(col(pal::kInk));
    p.stroke();
    rivet(p, 0, 0, 2.5, tone::kBrass);
}

// Registered at its centre, unlike the standing pieces: it reaches 34 above and below the y it is
// placed at. It lies flat, so it has no contact shadow.
void drawRug(Painter& p) {
    Shape rug = Shape::ellipse(0, 0, 170, 34);
    painted(p, rug, tone::kCloth, kLine);
    Shape inner = Shape::ellipse(0, 0, 146, 26);
    inner.trace(p);
    p.setLineWidth(3);
    p.setColor(col(pal::kBrass, 0.75));
    p.stroke();
    Shape core = Shape::ellipse(0, 0, 80, 13);
    painted(p, core, tone::of(0x7a2a28), kLineFine);
}

// Wraps a painter that knows no frames as a class. The frame number is dropped, and the frame
// count keeps its default.
ArtClass simple(std::string name, std::function<void(Painter&)> fn) {
    ArtClass a;
    a.name = std::move(name);
    a.draw = [fn = std::move(fn)](Painter& p, int) { fn(p); };
    return a;
}

Placement at(std::string name, std::string cls, double x, double y, int frame = 0) {
    Placement pl;
    pl.name = std::move(name);
    pl.cls = std::move(cls);
    pl.x = x;
    pl.y = y;
    // Frame 0 means no choice: no init is set, and the object starts as its class decides.
    if (frame > 0)
        pl.init = [frame](DisplayObject& o) {
            // An object that is not a Clip makes the cast null, and the frame request is silently
            // ignored.
            if (auto* c = dynamic_cast<Clip*>(&o)) c->showFrame(frame);
        };
    return pl;
}

Placement caption(std::string name, std::string text, double x, double y, double size = 19,
                  uint32_t colour = pal::kCaption, double w = 150) {
    Placement pl;
    pl.name = std::move(name);
    pl.cls = "TextField";
    pl.x = x;
    pl.y = y;
    // The values are captured by copy because init outlives this call and its parameters.
    pl.init = [text, size, colour, w](DisplayObject& o) {
        if (auto* t = dynamic_cast<TextField*>(&o)) {
            // The height follows the font size, 30.4 for size 19, but the width does not follow
            // the text, so a long caption needs a larger w.
            t->setSize(w, size * 1.6);
            t->setFontSize(size);
            t->setBold(true);
            t->setColor(col(colour));
            t->setText(text);
        }
    };
    return pl;
}

// The HUD as every stage shows it.
void addHud(ArtClass& a, const char* icon1, const char* icon2, bool select1) {
    // The order of the children is the stacking order: tray, slots, then icons on the slots' own
    // centres.
    a.children.push_back(at("hud", "stageHud", 0, 0));
    for (int k = 0; k < 3; ++k)
        a.children.push_back(at("pesa_" + std::to_string(k + 1), "inventorySlot",
                                layout::kSlot[k].x, layout::kSlot[k].y, k == 0 && select1 ? 2 : 1));
    // A null name leaves the slot empty.
    if (icon1) a.children.push_back(at("asi_1", icon1, layout::kSlot[0].x, layout::kSlot[0].y));
    if (icon2) a.children.push_back(at("asi_2", icon2, layout::kSlot[1].x, layout::kSlot[1].y));
    const Rect& c = layout::kCaption;
    a.children.push_back(caption("mitmesLevel", "stage 5", c.x + 6, c.y, layout::kCaptionFontSize));
    a.children.push_back(at("optionsBut", "optionsButton", layout::kOptions.x, layout::kOptions.y));
}

}  // namespace

void knob(Painter& p, double x, double y, double r) {
    p.newPath();
    p.circle(x + 1, y + 2, r);
    p.setColor(col(pal::kShadow, 0.35));
    p.fill();
    metal(p, Shape::circle(x, y, r), tone::kBrass, kLineFine);
}

void registerFurnitureArt(ArtLibrary& lib) {
    lib.add(simple("furnitureTable", drawTable));
    lib.add(simple("furnitureBookshelf", drawBookshelf));
    lib.add(simple("furniturePlant", drawPlant));
    lib.add(simple("wallPicture", drawWallPicture));
    lib.add(simple("wallClock", drawClock));
    lib.add(simple("rug", drawRug));
    {
        ArtClass a;
        a.name = "safeBox";
        a.frames = 2;  // 1 closed, 2 open
        a.draw = [](Painter& p, int f) { drawSafe(p, f == 2); };
        // Holds the safe closed until something asks for frame 2; a placement does so through the
        // frame argument of at().
        a.stopAt(1);
        lib.add(std::move(a));
    }
    {
        // A room as a stage screen composes it: a shell, furniture, the door and its button, an
        // item to take, and the HUD in its fixed places. The banner's place stays empty.
        ArtClass a;
        a.name = "sampleRoom";
        // The key's y is worked out from the table: its foot is at kFloorY + 30 and its top 106
        // higher, at kFloorY - 76. The key is registered at its centre and counts as 30 high, so
        // 15 more gives kFloorY - 91. Move the table and the key together.
        a.children = {
            at("shell", "roomShellAmber", 0, 0),
            at("rug", "rug", 330, 418),
            at("shelf", "furnitureBookshelf", 110, layout::kFloorY + 2),
            at("picture", "wallPicture", 250, 170),
            at("clock", "wallClock", 440, 120),
            at("table", "furnitureTable", 340, layout::kFloorY + 30),
            at("plant", "furniturePlant", 742, layout::kFloorY + 8),
            at("levelCH5", "doorPanel", layout::kDoorSpot.x, layout::kDoorSpot.y),
            at("uksCH5", "doorButton", layout::kDoorSpot.x, layout::kDoorSpot.y),
            at("itCH5_1", "keyBrass", 320, layout::kFloorY - 91),
            at("itCH5_2", "itemBucket", 470, layout::kFloorY + 32),
        };
        // Must follow the assignment to children, which would discard a HUD added earlier.
        addHud(a, "itemCoinIcon", nullptr, true);
        lib.add(std::move(a));
    }
    {
        // The same room with its door open: the way out.
        ArtClass a;
        a.name = "sampleRoomOpen";
        // The safe and the arched door are both placed on frame 2. The shelf, table, rug and loose
        // items of the other room are left out.
        a.children = {
            at("shell", "roomShellNight", 0, 0),
            at("clock", "wallClock", 300, 110),
            at("picture", "wallPicture", 412, 150),
            at("safe", "safeBox", 390, layout::kFloorY + 34, 2),
            at("plant", "furniturePlant", 742, layout::kFloorY + 8),
            at("levelCH5", "doorArched", layout::kDoorSpot.x, layout::kDoorSpot.y, 2),
            at("uksCH5", "doorButton", layout::kDoorSpot.x, layout::kDoorSpot.y),
        };
        addHud(a, "keyIronIcon", "itemNoteIcon", false);
        lib.add(std::move(a));
    }
    {
        // The pieces side by side, for the visual language's documentation.
        ArtClass a;
        a.name = "artPieces";
        a.draw = [](Painter& p, int) {
            p.newPath();
            p.rect(0, 0, 800, 480);
            p.setLinearGradient(0, 0, 0, 480, {{0, col(0x3a2a20)}, {1, col(0x1f1712)}});
            p.fill();
        };
        auto& ch = a.children;
        // Writes through ch into a.children, so it may be called only before a is moved into the
        // library.
        auto put = [&](const char* cls, double x, double y, int frame = 0, double scale = 1) {
            // The class name doubles as the instance name, so repeated pieces such as the three
            // slots share one name.
            Placement pl = at(cls, cls, x, y, frame);
            pl.scaleX = pl.scaleY = scale;
            ch.push_back(std::move(pl));
        };
        put("doorPanel", 88, 330, 1, 0.72);
        put("doorArched", 228, 330, 2, 0.72);
        put("keyBrass", 372, 52);
        put("keyIron", 456, 52);
        put("keySilver", 542, 52);
        put("itemBucket", 626, 52, 2);
        put("itemHammer", 716, 52);
        // A slot goes in before its icon at the same point, so that the icon lies on top.
        put("inventorySlot", 372, 134);
        put("itemCoinIcon", 372, 134);
        put("inventorySlot", 440, 134, 2);
        put("keyBrassIcon", 440, 134);
        put("inventorySlot", 508, 134);
        // Frame 5 is t = 4 / 15, about 0.27, where the middle star is still near full size; frame
        // 1 would show no star and the last frame nothing.
        put("siuh", 508, 134, 5);
        put("buttonRound", 584, 134);
        put("buttonRound", 654, 134, 2);
        put("optionsButton", 734, 134);
        put("dialDigits", 372, 220, 8);
        put("dialSymbols", 442, 220, 4);
        put("dialColours", 512, 220, 6);
        put("dialPictures", 582, 220, 5);
        put("dialArrow", 656, 220);
        put("buttonClose", 734, 220);
        put("pairTile2", 372, 310);
        put("pairTile6", 444, 310, 2);
        put("pairTile8", 516, 310, 3);
        // The safe is registered at its foot: 362 less half its height of 104 puts its middle at
        // 310, level with the tiles.
        put("safeBox", 604, 362);
        put("keypad", 728, 318, 1, 0.44);
        put("itemNote", 386, 410);
        put("itemMagnifier", 462, 410);
        put("itemScrewdriver", 548, 410);
        put("itemBattery", 630, 414);
        ch.push_back(
            caption("title", "Keyhole: the shared pieces", 18, 434, 16, pal::kCaption, 300));
        lib.add(std::move(a));
    }
}

}  // namespace kh::art
