// Stage 26's own art: `roomShellCH14`, a dark wainscot room with three numbered wall lamps, the
// cables that run to them from the console and the hammer's shelf; `keyCabinetCH14`, the glass
// cabinet with its pane `cabinetPaneCH14` and the pane broken `brokenPaneCH14`;
// `plateConsoleCH14` with its three brass hand-plates `handPlate1CH14` to `handPlate3CH14`;
// `handsCardCH14`, the card showing three hands held on the plates and a fourth finger free;
// `lightingCH14`, the darkness over the room with the lamps of the plates held; and
// `skipButtonCH14`.
#include "stages/26_three_fingers/three_fingers.h"

#include <array>
#include <cmath>
#include <string>

#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh::stages::three_fingers {

using namespace kh::art;

namespace {

namespace L = kh::art::layout;

const char* const kNumeral[3] = {"I", "II", "III"};
// The plate's size, centred on its registration point.
constexpr double kPlateW = 60, kPlateH = 82;
// The darkness of the unlit room.
constexpr uint32_t kNightShade = 0x0b0f1c;
constexpr double kNightAlpha = 0.7;
// The skin of the hands on the card: warm paper, a little flushed.
const uint32_t kSkin = mix(pal::kPaper, pal::kOrange, 0.28);
const uint32_t kSkinDark = mix(pal::kPaperShade, pal::kOrange, 0.35);

// --- Hands -----------------------------------------------------------------------------

// A capsule from (x, y0) up to (x, y1), `w` wide.
void capsule(Painter& p, double x, double y0, double y1, double w) {
    p.roundRect(x - w / 2, y1, w, y0 - y1, w / 2);
}

// The parts of an open right hand, palm towards the viewer, fingers up, about 40 wide and 64
// tall at scale 1, centred on the palm.
void openHandParts(Painter& p) {
    p.roundRect(-15, -6, 30, 32, 10);  // the palm
    capsule(p, -11, 0, -26, 7.5);      // little finger
    capsule(p, -3.8, 0, -34, 8);       // ring finger
    capsule(p, 3.8, 0, -36, 8);        // middle finger
    capsule(p, 11, 0, -31, 7.5);       // index finger
    p.save();
    p.translate(-13, 14);
    p.rotate(-50);
    capsule(p, 0, 0, -22, 8.5);  // the thumb
    p.restore();
}

// A hand with only the index finger out, pointing up, the same size.
void pointingHandParts(Painter& p) {
    p.roundRect(-13, -6, 28, 30, 10);  // the fist
    capsule(p, 9, 0, -36, 8);          // the index finger
    p.roundRect(-13, -10, 20, 10, 5);  // the curled fingers' knuckles
    p.save();
    p.translate(-11, 12);
    p.rotate(-60);
    capsule(p, 0, 0, -16, 8);  // the thumb
    p.restore();
}

// Draws a hand's parts as one silhouette: the ink outline of their union, then the fill.
void hand(Painter& p, double cx, double cy, double scale, bool pointing, uint32_t fill,
          double weight) {
    p.save();
    p.translate(cx, cy);
    p.scale(scale, scale);
    p.newPath();
    pointing ? pointingHandParts(p) : openHandParts(p);
    p.setLineJoin(LineJoin::Round);
    p.setLineWidth(weight * 2 / scale);
    p.setColor(col(pal::kInk));
    p.strokePreserve();
    p.setColor(col(fill));
    p.fill();
    p.restore();
}

// --- Lamps -----------------------------------------------------------------------------

// A wall lamp: a bracket, an iron bell shade with its numeral tag, the bulb beneath it. Its
// registration point is the middle of the shade's rim.
void wallLamp(Painter& p, double x, double y, int k) {
    Shape plate = Shape::roundRect(x - 7, y - 30, 14, 18, 4);
    metal(p, plate, tone::kBrass, kLine);
    Shape arm = Shape::roundRect(x - 2.5, y - 18, 5, 8, 2);
    metal(p, arm, tone::kBrass, kLineFine);
    Shape shade = Shape::polygon({{x - 7, y - 12}, {x + 7, y - 12}, {x + 20, y}, {x - 20, y}});
    metal(p, shade, tone::kIron, kLine);
    p.fillCircle(x, y + 4, 5, col(pal::kPaperShade));
    p.newPath();
    p.circle(x, y + 4, 5);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInk));
    p.stroke();
    // The tag that says which plate it answers to.
    Shape tag = Shape::roundRect(x + 14, y - 30, 26, 18, 4);
    painted(p, tag, tone::kPaper, kLineFine);
    centredText(p, x + 27, y - 16.5, kNumeral[k], 12, true, pal::kPaperInk);
}

// The lamp lit: the bulb aglow and a pool of warm light under it.
void litLamp(Painter& p, double x, double y, double pool) {
    lightPool(p, x, y + 30, pool, pal::kLamp, 0.42);
    lightPool(p, x, y + 5, 26, pal::kLampCore, 0.85);
    p.fillCircle(x, y + 4, 5, col(pal::kLampCore));
    p.newPath();
    p.circle(x, y + 4, 5);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInk));
    p.stroke();
}

// --- The room --------------------------------------------------------------------------

// A cable on the wall along the points given, ink with a thin lit line.
void cable(Painter& p, std::vector<Point> pts) {
    auto trace = [&] {
        p.newPath();
        p.moveTo(pts[0].x, pts[0].y);
        for (size_t i = 1; i < pts.size(); ++i) p.lineTo(pts[i].x, pts[i].y);
    };
    p.setLineJoin(LineJoin::Round);
    p.setLineCap(LineCap::Round);
    trace();
    p.setLineWidth(4.5);
    p.setColor(col(pal::kInk));
    p.stroke();
    trace();
    p.setLineWidth(2);
    p.setColor(col(pal::kIron));
    p.stroke();
    for (size_t i = 1; i + 1 < pts.size(); ++i) rivet(p, pts[i].x, pts[i].y, 2.4, tone::kBrass);
}

void drawRoom(Painter& p) {
    drawRoomShell(p, {mood::kNight, WallKind::Wainscot, LightKind::Lamp, kConsoleX});
    // The cables from the console's back to the three lamps.
    const double top = L::kFloorY - 156;
    cable(p, {{kPlateX[0] - 34, top},
              {kPlateX[0] - 34, 54},
              {kLampX[0], 54},
              {kLampX[0], kLampY[0] - 30}});
    cable(p, {{kPlateX[1] + 110, top},
              {kPlateX[1] + 110, kLampY[1] - 40},
              {kLampX[1], kLampY[1] - 40},
              {kLampX[1], kLampY[1] - 30}});
    cable(p, {{kPlateX[2] + 40, top},
              {kPlateX[2] + 40, 36},
              {kLampX[2], 36},
              {kLampX[2], kLampY[2] - 30}});
    for (int k = 0; k < 3; ++k) wallLamp(p, kLampX[k], kLampY[k], k);
    // The hammer's shelf on its two brackets.
    const double shelfY = kHammerY + 18;
    for (double bx : {kHammerX - 34, kHammerX + 34}) {
        Shape bracket = Shape::polygon({{bx - 4, shelfY}, {bx + 4, shelfY}, {bx + 4, shelfY + 26}});
        metal(p, bracket, tone::kIron, kLineFine);
    }
    Shape shelf = Shape::roundRect(kHammerX - 50, shelfY, 100, 10, 3);
    wood(p, shelf, tone::kWalnut, false, 1, kLine);
}

// --- The glass cabinet -----------------------------------------------------------------

// The glazed compartment, from the cabinet's foot.
constexpr double kBoxL = -58, kBoxR = 58, kBoxT = -236, kBoxB = -108;

void drawCabinet(Painter& p) {
    contactShadow(p, 6, 2, 80, 8, 0.4);
    Shape body = Shape::roundRect(-74, -252, 148, 240, 6);
    wood(p, body, tone::kWalnut, true, 1, kLineBold);
    for (double lx : {-66.0, 58.0}) {
        Shape leg = Shape::roundRect(lx, -14, 8, 14, 2);
        wood(p, leg, tone::kWalnut, true, 1, kLine);
    }
    Shape crown = Shape::roundRect(-80, -262, 160, 14, 4);
    wood(p, crown, tone::kWalnut, false, 1, kLineBold);
    // The velvet inside the compartment and the cushion the key lies on.
    Shape back = Shape::rect(kBoxL, kBoxT, kBoxR - kBoxL, kBoxB - kBoxT);
    painted(p, back, tone::of(pal::kClothDark), kLine);
    Shape cushion = Shape::ellipse(0, kKeyY - L::kFloorY + 16, 40, 9);
    painted(p, cushion, tone::kCloth, kLine);
    // The lower doors and their knobs.
    for (double dx : {-62.0, 2.0}) {
        Shape leaf = Shape::roundRect(dx, -98, 60, 78, 4);
        wood(p, leaf, tone::kWalnut, true, 1, kLine);
        Shape inset = Shape::roundRect(dx + 8, -90, 44, 62, 3);
        outline(p, inset, kLineFine);
    }
    knob(p, -8, -58, 4);
    knob(p, 8, -58, 4);
}

// The pane over the key: glass in a thin brass frame.
void drawPane(Painter& p) {
    Shape pane = Shape::rect(kBoxL, kBoxT, kBoxR - kBoxL, kBoxB - kBoxT);
    glass(p, pane, kLine);
    Shape frame = Shape::rect(kBoxL - 3, kBoxT - 3, kBoxR - kBoxL + 6, kBoxB - kBoxT + 6);
    outline(p, frame, kLine);
}

// The pane broken: jagged teeth of glass left in the frame and shards on the ledge.
void drawBrokenPane(Painter& p) {
    auto shard = [&](std::vector<Point> pts) {
        Shape s = Shape::polygon(std::move(pts));
        s.trace(p);
        p.setColor(col(pal::kGlass, 0.55));
        p.fill();
        outline(p, s, kLineFine);
    };
    const double l = kBoxL, r = kBoxR, t = kBoxT, b = kBoxB;
    shard({{l, t}, {l + 30, t}, {l + 12, t + 22}, {l + 5, t + 60}, {l, t + 70}});
    shard({{r - 40, t}, {r, t}, {r, t + 46}, {r - 10, t + 18}, {r - 24, t + 10}});
    shard({{l, b}, {l, b - 40}, {l + 10, b - 14}, {l + 34, b - 22}, {l + 44, b}});
    shard({{r, b}, {r - 30, b}, {r - 16, b - 16}, {r, b - 52}});
    // Shards fallen onto the ledge, catching the light.
    shard({{-30, b + 4}, {-18, b - 2}, {-12, b + 4}});
    shard({{14, b + 4}, {22, b - 4}, {32, b + 4}});
    if (!p.hitMode()) {
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kWhite, 0.7));
        for (auto [x0, y0, x1, y1] : {std::array<double, 4>{l + 4, t + 8, l + 16, t + 4},
                                      std::array<double, 4>{r - 6, t + 6, r - 4, t + 28}}) {
            p.newPath();
            p.moveTo(x0, y0);
            p.lineTo(x1, y1);
            p.stroke();
        }
    }
    // Cracks running on into what is left of the glass.
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInk, 0.8));
    for (auto [x0, y0, x1, y1] : {std::array<double, 4>{l + 12, t + 22, l + 2, t + 30},
                                  std::array<double, 4>{r - 10, t + 18, r - 2, t + 10},
                                  std::array<double, 4>{l + 10, b - 14, l + 3, b - 6},
                                  std::array<double, 4>{r - 16, b - 16, r - 6, b - 8}}) {
        p.newPath();
        p.moveTo(x0, y0);
        p.lineTo(x1, y1);
        p.stroke();
    }
    Shape frame = Shape::rect(l - 3, t - 3, r - l + 6, b - t + 6);
    outline(p, frame, kLine);
}

// --- The console, its plates and the card ----------------------------------------------

void drawConsole(Painter& p) {
    contactShadow(p, 8, 2, 150, 9, 0.42);
    Shape body = Shape::roundRect(-128, -150, 256, 150, 6);
    wood(p, body, tone::kOak, false, 2, kLineBold);
    Shape top = Shape::roundRect(-138, -160, 276, 14, 4);
    wood(p, top, tone::kOak, false, 1, kLineBold);
    Shape plinth = Shape::roundRect(-132, -14, 264, 14, 3);
    wood(p, plinth, tone::kWalnut, false, 1, kLine);
    // The three sockets the plates sit in.
    for (int k = 0; k < 3; ++k) {
        double x = kPlateX[k] - kConsoleX, y = kPlateY - L::kFloorY;
        Shape socket = Shape::roundRect(x - kPlateW / 2 - 6, y - kPlateH / 2 - 6, kPlateW + 12,
                                        kPlateH + 12, 12);
        painted(p, socket, tone::kIron, kLine);
    }
}

// Frame 1 up; frame 2 held: sunk into its socket, glowing, its numeral lit.
void drawPlate(Painter& p, int k, bool held) {
    Shape plate = Shape::roundRect(-kPlateW / 2, -kPlateH / 2, kPlateW, kPlateH, 10);
    p.save();
    if (held) {
        selectionGlow(p, plate, 8);
        p.translate(0, 2.5);
    } else if (!p.hitMode()) {
        Shape drop = Shape::roundRect(-kPlateW / 2 + 2, -kPlateH / 2 + 4, kPlateW, kPlateH, 10);
        drop.trace(p);
        p.setColor(col(pal::kShadow, 0.45));
        p.fill();
    }
    metal(p, plate, held ? tone::of(pal::kBrassDark) : tone::kBrass, kLine);
    // The engraved hand, where a hand goes.
    hand(p, 1, -6, 0.78, false, pal::kBrassDark, kLineFine * 0.8);
    hand(p, 1, -6, 0.7, false, pal::kBrass, 0.01);
    // Its numeral, in a dark inset.
    Shape inset = Shape::roundRect(-15, 22, 30, 15, 4);
    painted(p, inset, held ? tone::of(pal::kLamp) : tone::kIron, kLineFine);
    centredText(p, 0, 34, kNumeral[k], 12, true, held ? pal::kPaperInk : pal::kPaper);
    rivet(p, -kPlateW / 2 + 7, -kPlateH / 2 + 7, 2.2, tone::kBrass);
    rivet(p, kPlateW / 2 - 7, -kPlateH / 2 + 7, 2.2, tone::kBrass);
    p.restore();
}

// The card: three plates with a hand on each, numbered, held together under a bracket; then a
// plus and a fourth hand, its finger on the key.
void drawCard(Painter& p) {
    Shape frame = Shape::roundRect(-122, -44, 244, 88, 5);
    wood(p, frame, tone::kWalnut, false, 1, kLine);
    Shape card = Shape::rect(-114, -36, 228, 72);
    paper(p, card, 0, kLineFine);
    for (int k = 0; k < 3; ++k) {
        double x = -90 + k * 34;
        Shape plate = Shape::roundRect(x - 13, -30, 26, 36, 5);
        metal(p, plate, tone::kBrass, kLineFine);
        hand(p, x + 1, -8, 0.42, false, kSkin, kLineFine);
        centredText(p, x, 22, kNumeral[k], 11, true, pal::kPaperInk);
    }
    // The bracket that ties the three together: all at once.
    p.newPath();
    p.moveTo(-106, 25);
    p.lineTo(-106, 30);
    p.lineTo(-22, 30);
    p.lineTo(-22, 25);
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kPaperInk));
    p.stroke();
    centredText(p, 2, 6, "+", 28, true, pal::kPaperInk);
    // The fourth finger on the key, and on the door.
    Shape door = Shape::roundRect(88, -28, 20, 32, 2);
    painted(p, door, tone::of(pal::kGreen), kLineFine);
    p.fillCircle(104, -12, 1.8, col(pal::kBrass));
    p.save();
    p.translate(58, -19);
    p.scale(0.6, 0.6);
    drawKey(p, KeyStyle::Brass);
    p.restore();
    hand(p, 64, 12, 0.5, true, kSkinDark, kLineFine);
}

// --- The lighting ----------------------------------------------------------------------

// A lit place: an ellipse of the room the darkness leaves open, with a soft edge.
struct Lit {
    double cx, cy, rx, ry;
};
constexpr Lit kCabinetLit{kCabinetX, 200, 102, 152};
constexpr Lit kShelfLit{kHammerX, 226, 62, 62};
constexpr Lit kLanternLit{kLampX[2], 76, 40, 40};
constexpr Lit kDoorLit{kDoorX + 4, 220, 90, 176};

void drawLighting(Painter& p, int frame) {
    int held = kHeldOnFrame[frame];
    std::vector<Lit> open;
    if (held & 1) open.push_back(kCabinetLit);
    if (held & 2) open.push_back(kShelfLit);
    if (frame == kAllHeld)
        open.push_back(kDoorLit);
    else if (held & 4)
        open.push_back(kLanternLit);
    // The darkness, with the lit places cut out of it (traced the other way round).
    p.newPath();
    p.rect(0, 0, L::kScreenW, L::kScreenH);
    for (const Lit& l : open) {
        p.save();
        p.translate(l.cx, l.cy);
        p.scale(l.rx, l.ry);
        p.moveTo(1, 0);
        p.arcNegative(0, 0, 1, 0, -360);
        p.closePath();
        p.restore();
    }
    p.setColor(col(kNightShade, kNightAlpha));
    p.fill();
    if (p.hitMode()) return;
    // Their soft edges, and the light itself.
    for (const Lit& l : open) {
        p.save();
        p.translate(l.cx, l.cy);
        p.scale(l.rx, l.ry);
        p.newPath();
        p.circle(0, 0, 1);
        p.setRadialGradient(0, 0, 0, 0, 0, 1,
                            {{0, col(kNightShade, 0)},
                             {0.6, col(kNightShade, 0)},
                             {1, col(kNightShade, kNightAlpha)}});
        p.fill();
        p.restore();
    }
    if (held & 1) litLamp(p, kLampX[0], kLampY[0], 120);
    if (held & 2) litLamp(p, kLampX[1], kLampY[1], 70);
    if (held & 4) litLamp(p, kLampX[2], kLampY[2], frame == kAllHeld ? 150 : 40);
    if (frame == kAllHeld) lightPool(p, kDoorX, 250, 120, pal::kLamp, 0.25);
}

// --- The skip button ---------------------------------------------------------------------

void drawSkip(Painter& p) {
    Shape plate = Shape::roundRect(-46, -20, 92, 40, 9);
    painted(p, plate, tone::kIron, kLine);
    rimLight(p, plate);
    centredText(p, -10, 6, "skip", 16, true, pal::kPaper);
    for (double x : {22.0, 32.0}) {
        p.newPath();
        p.moveTo(x - 5, -7);
        p.lineTo(x + 5, 0);
        p.lineTo(x - 5, 7);
        p.closePath();
        p.setColor(col(pal::kPaper));
        p.fill();
    }
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    addStill(lib, kRoomShell, drawRoom);
    addStill(lib, kCabinet, drawCabinet);
    addStill(lib, kPane, drawPane);
    addStill(lib, kBrokenPane, drawBrokenPane);
    addStill(lib, kConsole, drawConsole);
    addStill(lib, kHint, drawCard);
    for (int k = 0; k < 3; ++k) {
        ArtClass plate =
            artClass(kPlate[k], 2, [k](Painter& p, int f) { drawPlate(p, k, f == 2); });
        plate.stopAt(1).stopAt(2);
        lib.add(std::move(plate));
    }
    addStill(lib, kSkip, drawSkip);
    ArtClass lighting = artClass(kLighting, kLightingFrames, drawLighting);
    for (int f = 1; f <= kLightingFrames; ++f) lighting.stopAt(f);
    lib.add(std::move(lighting));
}

}  // namespace kh::stages::three_fingers
