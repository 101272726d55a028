/*
 * Paints small vector drawings and assembles them into one dense 800x480 picture. addBusyScreenArt
 * registers the draw functions under "Busy..." names and buildBusyScreen creates clips by those
 * names, so the registration has to come first on the same library. Objects are added to the root
 * from back to front, which is what puts the jars on the wall and the glow over the lamp. Several
 * positions are tied across functions: jars stand on shelves and the lid sits on its chest only
 * because the drawn shapes and the placements use matching numbers.
 */
#include "support/test_scene.h"

#include <cmath>
#include <string>

#include "platform/render/painter.h"
#include "platform/render/pixel_buffer.h"

namespace kh {

namespace {

// Outline colour of the drawings; buildBusyScreen writes the same value out again for the cat's
// silhouette, so a change here does not reach it.
const Color kInk = Color::rgb(0x1d1a2b);

void drawRoom(Painter& p, int) {
    // Wall, with a soft light from the upper right.
    p.newPath();
    p.rect(0, 0, 800, 380);
    p.setLinearGradient(
        0, 0, 0, 380,
        {{0, Color::rgb(0x2f4060)}, {0.7, Color::rgb(0x4b6084)}, {1, Color::rgb(0x56688a)}});
    p.fill();
    p.newPath();
    p.circle(660, 60, 260);
    // The outer stop keeps the colour but has alpha 0 at radius 260, the circle's own edge, so the
    // light fades out without a visible rim.
    p.setRadialGradient(660, 60, 10, 660, 60, 260,
                        {{0, Color::rgb(0xfff2c8, 0.35)}, {1, Color::rgb(0xfff2c8, 0)}});
    p.fill();
    // Floor boards with a curved rug.
    p.newPath();
    p.rect(0, 380, 800, 100);
    p.setLinearGradient(0, 380, 0, 480, {{0, Color::rgb(0x7a5a3e)}, {1, Color::rgb(0x4e3826)}});
    p.fill();
    p.setLineWidth(1.5);
    p.setColor(Color::rgb(0x3a2a1c, 0.6));
    // The boards fan out towards the viewer because the spacing is 100 at the top and 118 at the
    // bottom: the first seam runs from x 60 to 48, the seventh from 660 to 756.
    for (int i = 1; i < 8; ++i) {
        p.newPath();
        p.moveTo(i * 100 - 40, 380);
        p.lineTo(i * 118 - 70, 480);
        p.stroke();
    }
    p.newPath();
    p.moveTo(240, 430);
    p.curveTo(320, 396, 520, 396, 600, 430);
    p.curveTo(520, 470, 320, 470, 240, 430);
    p.closePath();
    p.setRadialGradient(420, 430, 5, 420, 430, 190,
                        {{0, Color::rgb(0xb0413e)}, {1, Color::rgb(0x6d2230)}});
    // Keeps the path after filling, so the stroke below can outline the same rug; the other
    // outlined shapes rely on this too.
    p.fillPreserve();
    p.setColor(kInk);
    p.setLineWidth(2);
    p.stroke();
    // Shelves.
    for (int row = 0; row < 4; ++row) {
        // Shelf tops at 82, 147, 212 and 277. buildBusyScreen places the jars with the same
        // formula, so change both together or the jars float or sink.
        double y = 82 + row * 65;
        p.newPath();
        p.roundRect(14, y, 486, 8, 3);
        p.setLinearGradient(0, y, 0, y + 8, {{0, Color::rgb(0x9c7650)}, {1, Color::rgb(0x5e4127)}});
        p.fill();
    }
}

// A jar with a curved body and a glassy gradient; its label is a child clip.
void drawJar(Painter& p, int) {
    // The origin is the middle of the jar's base and the body rises to -30, so a jar placed at a
    // shelf's y stands on it, and turning or scaling it leaves the base there.
    p.newPath();
    p.moveTo(-9, -30);
    p.lineTo(9, -30);
    p.curveTo(10, -24, 14, -22, 14, -14);
    p.curveTo(14, -4, 12, 0, 0, 0);
    p.curveTo(-12, 0, -14, -4, -14, -14);
    p.curveTo(-14, -22, -10, -24, -9, -30);
    p.closePath();
    p.setLinearGradient(
        -14, 0, 14, 0,
        {{0, Color::rgb(0x3e8e7e)}, {0.35, Color::rgb(0x9fe3cf)}, {1, Color::rgb(0x245a52)}});
    p.fillPreserve();
    p.setLineWidth(1.5);
    p.setColor(kInk);
    p.stroke();
    p.fillRect(-10, -34, 20, 5, Color::rgb(0x8a5a2b));
}

void drawLabel(Painter& p, int) {
    // Drawn in the jar's coordinates: -18 to -9 falls on the body, which spans -30 to 0.
    p.newPath();
    p.roundRect(-8, -18, 16, 9, 2);
    p.setRadialGradient(-3, -15, 1, 0, -13, 10,
                        {{0, Color::rgb(0xfdf6e3)}, {1, Color::rgb(0xd9c9a3)}});
    p.fill();
    p.fillCircle(0, -13.5, 2.2, Color::rgb(0xb0413e));
}

void drawLamp(Painter& p, int frame) {
    // Frames count from 1: frame 1 is the lamp off, frame 2 the lamp on. The shape is the same in
    // both and only the colours and the halo differ.
    bool on = frame == 2;
    p.newPath();
    p.moveTo(-40, 0);
    p.curveTo(-30, -40, 30, -40, 40, 0);
    p.closePath();
    p.setLinearGradient(
        0, -35, 0, 0,
        {{0, Color::rgb(on ? 0xffe07a : 0x8d8a7a)}, {1, Color::rgb(on ? 0xe0a030 : 0x5d5a4e)}});
    p.fillPreserve();
    p.setColor(kInk);
    p.setLineWidth(2);
    p.stroke();
    p.fillRect(-3, 0, 6, 70, Color::rgb(0x3b3b48));
    p.newPath();
    p.ellipse(0, 72, 26, 7);
    p.setColor(Color::rgb(0x3b3b48));
    p.fill();
    // Painted last so it lies over shade and stem. It reaches 46 to each side where the shade
    // reaches 40, so the lit frame covers a larger area than the unlit one.
    if (on) {
        p.newPath();
        p.circle(0, 6, 46);
        p.setRadialGradient(0, 6, 2, 0, 6, 46,
                            {{0, Color::rgb(0xfff6c0, 0.9)}, {1, Color::rgb(0xfff6c0, 0)}});
        p.fill();
    }
}

// Body, head and ears go into one path, so a single gradient runs from the back at -34 to the face
// at 52; the tail is a thick stroke of its own.
void drawCat(Painter& p, int) {
    p.newPath();
    p.ellipse(0, 0, 34, 22);
    p.moveTo(18, -14);
    p.curveTo(22, -40, 50, -40, 52, -14);
    p.curveTo(52, 0, 24, 0, 18, -14);
    p.moveTo(24, -30);
    p.lineTo(28, -46);
    p.lineTo(34, -34);
    p.moveTo(40, -34);
    p.lineTo(48, -46);
    p.lineTo(50, -28);
    p.setLinearGradient(-34, 0, 52, 0, {{0, Color::rgb(0xe08a3c)}, {1, Color::rgb(0xa85a20)}});
    p.fill();
    p.newPath();
    p.moveTo(-32, 4);
    p.curveTo(-60, 0, -58, -30, -44, -34);
    p.setLineWidth(6);
    p.setLineCap(LineCap::Round);
    p.setColor(Color::rgb(0xc0702c));
    p.stroke();
}

void drawGlow(Painter& p, int) {
    p.newPath();
    p.circle(0, 0, 90);
    p.setRadialGradient(0, 0, 4, 0, 0, 90,
                        {{0, Color::rgb(0xffd27a)},
                         {0.6, Color::rgb(0xff8a3a, 0.7)},
                         {1, Color::rgb(0x803000, 0)}});
    p.fill();
}

// A striped panel: what the scratched mask lets through.
void drawPanel(Painter& p, int) {
    p.newPath();
    p.rect(0, 0, 200, 110);
    p.setLinearGradient(0, 0, 200, 110, {{0, Color::rgb(0x2d6a9f)}, {1, Color::rgb(0x7a3f8f)}});
    p.fill();
    p.setColor(Color::rgb(0xffffff, 0.35));
    p.setLineWidth(8);
    // Each stripe moves 110 across while it falls 110. Starting at -4 (x -96 to 14) covers the
    // lower left corner; the stripes also overrun the panel's 200 width, and it is the mask that
    // cuts them off.
    for (int i = -4; i < 12; ++i) {
        p.newPath();
        p.moveTo(i * 24, 0);
        p.lineTo(i * 24 + 110, 110);
        p.stroke();
    }
}

void drawGhost(Painter& p, int) {
    p.newPath();
    p.moveTo(-24, 30);
    p.lineTo(-24, -6);
    p.curveTo(-24, -40, 24, -40, 24, -6);
    p.lineTo(24, 30);
    p.curveTo(16, 22, 8, 38, 0, 30);
    p.curveTo(-8, 38, -16, 22, -24, 30);
    p.closePath();
    p.setRadialGradient(-6, -14, 4, 0, 0, 40,
                        {{0, Color::rgb(0xffffff)}, {1, Color::rgb(0xb9c7e0)}});
    p.fill();
    p.fillCircle(-8, -8, 4, kInk);
    p.fillCircle(8, -8, 4, kInk);
}

void drawBall(Painter& p, int) {
    p.newPath();
    p.circle(0, 0, 22);
    // The inner circle is off centre, which puts the highlight up and to the left. It is part of
    // the drawing, so it turns with the ball.
    p.setRadialGradient(
        -8, -8, 2, 0, 0, 22,
        {{0, Color::rgb(0xffe6a8)}, {0.5, Color::rgb(0xe0a02a)}, {1, Color::rgb(0x8a5a10)}});
    p.fillPreserve();
    p.setColor(kInk);
    p.setLineWidth(2);
    p.stroke();
    // A stripe, so rolling shows.
    p.newPath();
    p.moveTo(-20, -6);
    p.curveTo(-6, 4, 6, 4, 20, -6);
    p.setLineWidth(3);
    p.setColor(Color::rgb(0xb0413e));
    p.stroke();
}

void drawChest(Painter& p, int) {
    p.newPath();
    // The chest stands on its origin and its top is at -40, the offset at which buildBusyScreen
    // puts the lid; the lid is 2 wider on either side.
    p.roundRect(-50, -40, 100, 40, 4);
    p.setLinearGradient(0, -40, 0, 0, {{0, Color::rgb(0x8a5a2b)}, {1, Color::rgb(0x5a3818)}});
    p.fillPreserve();
    p.setColor(kInk);
    p.setLineWidth(2);
    p.stroke();
    p.fillRect(-6, -30, 12, 14, Color::rgb(0xd9b45a));
}

// The lid hinges on its bottom edge: scaling it raises or lowers it.
void drawLid(Painter& p, int) {
    p.newPath();
    p.moveTo(-52, 0);
    p.lineTo(-52, -14);
    p.curveTo(-40, -30, 40, -30, 52, -14);
    p.lineTo(52, 0);
    p.closePath();
    p.setLinearGradient(0, -28, 0, 0, {{0, Color::rgb(0xa8743a)}, {1, Color::rgb(0x6a4420)}});
    p.fillPreserve();
    p.setColor(kInk);
    p.setLineWidth(2);
    p.stroke();
}

}  // namespace

void addBusyScreenArt(ArtLibrary& lib) {
    auto add = [&](const char* name, int frames, std::function<void(Painter&, int)> draw) {
        ArtClass a;
        a.name = name;
        a.frames = frames;
        a.draw = std::move(draw);
        // A class with several frames gets a stop at frame 1, so the lamp rests on its off picture
        // until a caller changes it.
        if (frames > 1) a.stopAt(1);
        return a;
    };
    lib.add(add("BusyRoom", 1, drawRoom));
    lib.add(add("BusyLabel", 1, drawLabel));
    ArtClass jar = add("BusyJar", 1, drawJar);
    // The label is named as a child before the jar goes into the library, so creating one jar
    // yields two objects, and the label follows its jar's turn and scale.
    jar.children.push_back({.name = "label", .cls = "BusyLabel"});
    lib.add(jar);
    lib.add(add("BusyLamp", 2, drawLamp));
    lib.add(add("BusyCat", 1, drawCat));
    lib.add(add("BusyGlow", 1, drawGlow));
    lib.add(add("BusyPanel", 1, drawPanel));
    lib.add(add("BusyGhost", 1, drawGhost));
    lib.add(add("BusyBall", 1, drawBall));
    lib.add(add("BusyChest", 1, drawChest));
    lib.add(add("BusyLid", 1, drawLid));
}

// Counts the object itself, then recurses into its children: a leaf gives 1, a jar with its label
// 2, and the whole busy screen 150, its root and mask included.
int countObjects(const DisplayObject& top) {
    int n = 1;
    for (auto& c : top.children()) n += countObjects(*c);
    return n;
}

BusyScreen buildBusyScreen(const ArtLibrary& lib) {
    BusyScreen s;
    s.root = DisplayObject::makeContainer("busyScreen");
    // Creates a clip, places it and adds it on top of what the root already holds. The class must
    // be in the library, since the new object is used at once.
    auto put = [&](const char* cls, double x, double y) {
        ObjPtr o = lib.create(cls);
        o->setPosition(x, y);
        s.root->addChild(o);
        return std::dynamic_pointer_cast<Clip>(o);
    };
    // The box is 1.6 times the font size high, so size 22 gets 35.2. The field is returned for
    // callers that need to change it later.
    auto text = [&](const std::string& t, double x, double y, double w, double size, Color c,
                    TextAlign align = TextAlign::Left, bool bold = false) {
        auto f = std::make_shared<TextField>();
        f->setText(t);
        f->setPosition(x, y);
        f->setSize(w, size * 1.6);
        f->setFontSize(size);
        f->setColor(c);
        f->setAlign(align);
        f->setBold(bold);
        s.root->addChild(f);
        return f;
    };

    put("BusyRoom", 0, 0);
    // 63 jars on four shelves, each with its label: 126 vector clips with curves and gradients
    // (the screen holds 150 objects in all).
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < (row == 3 ? 15 : 16); ++col) {
            // Columns run from x 30 to 480, inside the shelf's 14 to 500. The last row has 15
            // jars, hence 3 * 16 + 15 = 63.
            ClipPtr jar = put("BusyJar", 30 + col * 30, 82 + row * 65);
            // Picks jars along diagonals and turns them by -12, 0 or 12 degrees: in row 0, column
            // 0 gets -12, column 5 gets 12 and column 10 stays upright.
            if ((row + col) % 5 == 0) jar->setRotation(((col % 3) - 1) * 12);
            // Counts jars across the rows and shrinks every seventh from number 3: 3, 10, 17 and
            // so on, 17 being row 1, column 1.
            if ((row * 16 + col) % 7 == 3) jar->setScale(0.85);
        }
    }
    for (int row = 0; row < 4; ++row) {
        // Starts at the shelf's lower edge (82 + 8) and ends at x 500, flush with its right end.
        text("shelf " + std::to_string(row + 1), 420, 90 + row * 65, 80, 9, Color::rgb(0xf3e6c4),
             TextAlign::Right);
    }

    // The masked panel: the mask's pixels are opaque but for four erased discs and a fade.
    ClipPtr panel = put("BusyPanel", 560, 250);
    s.scratch = std::make_shared<PixelBuffer>(200, 110, 0xffffffffu);
    {
        ArtClass discArt;
        discArt.name = "BusyEraser";
        discArt.draw = [](Painter& p, int) { p.fillCircle(0, 0, 16, Color::rgb(0)); };
        auto eraser = std::make_shared<Clip>(std::make_shared<const ArtClass>(discArt), &lib);
        // Centres are (30, 40), (76, 70), (122, 40) and (168, 70). With radius 16 the holes
        // neither touch each other nor reach the fade that starts at row 96.
        for (int i = 0; i < 4; ++i)
            s.scratch->draw(*eraser, Matrix::translation(30 + i * 46, 40 + (i % 2) * 30),
                            DrawBlend::Erase);
        // Alpha falls from 14 * 18 = 252 at row 96 to 18 at row 109. Starting one row higher would
        // give 270, which no longer fits the 8 bits of alpha.
        for (int x = 0; x < 200; ++x)
            for (int y = 96; y < 110; ++y)
                s.scratch->setPixel(x, y, (static_cast<uint32_t>((110 - y) * 18) << 24) | 0xffffff);
    }
    auto mask = std::make_shared<BitmapView>(s.scratch);
    mask->setName("scratchMask");
    // Same place and size as the panel, so mask pixel (x, y) governs panel point (x, y).
    mask->setPosition(560, 250);
    s.root->addChild(mask);
    panel->setMask(mask);

    // The lamp, the light it throws (overlay), and a cat in flat silhouette (tint).
    s.lamp = put("BusyLamp", 640, 150);
    s.lamp->setName("lamp");
    ClipPtr glow = put("BusyGlow", 640, 160);
    glow->setBlendMode(BlendMode::Overlay);
    // The glow's radius of 90 covers the whole lamp and lies above it, so with the pointer left on
    // it would take the taps meant for the lamp.
    glow->setPointerEnabled(false);
    s.tinted = put("BusyCat", 720, 370);
    ColorTransform silhouette;
    silhouette.setColor(0x1d1a2b);
    s.tinted->setColorTransform(silhouette);

    // Two ghosts overlapping inside one half-transparent group.
    auto ghosts = DisplayObject::makeContainer("ghosts");
    ghosts->setPosition(560, 60);
    // The second ghost is 26 to the right and 8 lower; each is 48 wide, so they overlap.
    for (int i = 0; i < 2; ++i) {
        ObjPtr g = lib.create("BusyGhost");
        g->setPosition(i * 26, i * 8);
        ghosts->addChild(g);
    }
    // The alpha belongs to the group, so the ghosts are merged first and then faded as one. Set on
    // each ghost instead, the rear one would show through the front one.
    ghosts->setAlpha(0.6);
    s.root->addChild(ghosts);

    // The chest with its lid, and the ball on the rug.
    put("BusyChest", 120, 430);
    // 390 is the chest's 430 less its height of 40, which puts the hinge edge on the chest's top.
    s.lid = put("BusyLid", 120, 390);
    s.lid->setName("lid");
    s.ball = put("BusyBall", 400, 425);
    s.ball->setName("ball");

    // A scribble drawn at run time.
    auto scribble = std::make_shared<Drawing>();
    scribble->lineStyle(3, Color::rgb(0xf3e6c4, 0.8));
    scribble->moveTo(610, 440);
    // Twelve straight segments follow a sine wave from x 610 to 754, staying within 12 of y 440.
    for (int i = 1; i <= 12; ++i) scribble->lineTo(610 + i * 12, 440 + std::sin(i * 0.9) * 12);
    s.root->addChild(scribble);

    text("Keyhole", 20, 8, 300, 22, Color::rgb(0xf3e6c4), TextAlign::Left, true);
    text("renderer test screen", 20, 40, 300, 11, Color::rgb(0xc9d3e6));
    text("tap the lamp", 590, 226, 100, 10, Color::rgb(0xf3e6c4), TextAlign::Center);
    text("scratch panel", 560, 364, 200, 10, Color::rgb(0xf3e6c4), TextAlign::Center);
    text("tilt: arrows / F", 330, 456, 180, 10, Color::rgb(0xf3e6c4), TextAlign::Center);
    // The one text field whose pointer is kept, because it is meant to change after the screen is
    // built.
    s.caption = text("fingers down: 0", 20, 340, 300, 14, Color::rgb(0xffffff));
    s.caption->setName("caption");
    return s;
}

}  // namespace kh
