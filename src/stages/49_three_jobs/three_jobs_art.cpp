// Stage 49's own art: `roomShellCH51`, a teal room being done up, lit by a bare bulb;
// `jobSheetCH51`, the foreman's clipboard of three jobs with their tick boxes; `sawhorseCH51`;
// `dadoRailCH51`, the new rail; `scrawlCH51_1` to `_4`, the scrawls painted over coat by coat;
// `sawdustCH51`, a heap swept away in five strokes; `nailCH51`, proud then driven home; and the
// tools `broomCH51` and `sprayCanCH51` with their icons.
#include <algorithm>
#include <cmath>
#include <string>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/49_three_jobs/three_jobs.h"

namespace kh::stages::three_jobs {

using namespace kh::art;

namespace {

namespace L = kh::art::layout;

const RoomStyle kStyle{mood::kTeal, WallKind::Wainscot, LightKind::Lamp, 400};
// The paint in the can is the wall's own teal, so a sprayed patch becomes wall again.
const Tone kWallPaint{mix(mood::kTeal.wallLight, pal::kHighlight, 0.35), mood::kTeal.wallLight,
                      mood::kTeal.wall};
const Tone kCanTone = tone::of(pal::kTeal);
const Tone kSawdust{0xf0d7a0, 0xd9b577, 0xa9834a};

// A filled rectangle hit area, so that a target takes presses over its whole square.
void hitRect(Painter& p, double x, double y, double w, double h) {
    p.newPath();
    p.roundRect(x, y, w, h, 8);
    p.setColor(col(pal::kInk));
    p.fill();
}

// ============================================================================ the tools

// The broom: a long oak handle and a bristle head, standing upright, centred on the origin.
void drawBroom(Painter& p) {
    Shape handle = Shape::roundRect(-4, -70, 8, 112, 4);
    wood(p, handle, tone::kOak, true, 1, kLine);
    Shape hang = Shape::circle(0, -64, 2.2);
    hang.trace(p);
    p.setColor(col(pal::kInk));
    p.fill();
    Shape ferrule = Shape::roundRect(-8, 38, 16, 10, 3);
    metal(p, ferrule, tone::kIron, kLine);
    Shape bristles = Shape::polygon({{-10, 47}, {10, 47}, {24, 72}, {-24, 72}});
    painted(p, bristles, tone::of(pal::kYellow), kLine);
    if (!p.hitMode()) {
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kOakDark, 0.8));
        for (int i = -3; i <= 3; ++i) {
            p.newPath();
            p.moveTo(i * 2.4, 50);
            p.lineTo(i * 6.0, 70);
            p.stroke();
        }
        Shape band = Shape::rect(-12, 52, 24, 4);
        band.trace(p);
        p.setColor(col(pal::kRed));
        p.fill();
    }
}

// The spray can: a teal can of wall paint with its cap and nozzle, standing, centred.
void drawSprayCan(Painter& p) {
    Shape body = Shape::roundRect(-13, -16, 26, 42, 5);
    metal(p, body, kCanTone, kLine);
    Shape label = Shape::rect(-13, -4, 26, 18);
    painted(p, label, tone::kPaper, kLineFine);
    if (!p.hitMode()) {
        // The label: a swatch of the wall's teal and a little roller of paint.
        Shape swatch = Shape::roundRect(-8, -1, 16, 12, 2);
        painted(p, swatch, kWallPaint, kLineFine);
    }
    Shape shoulder = Shape::polygon({{-13, -16}, {-8, -22}, {8, -22}, {13, -16}});
    metal(p, shoulder, tone::kSilver, kLine);
    Shape cap = Shape::roundRect(-5, -30, 10, 9, 2);
    painted(p, cap, Tone{pal::kWhite, pal::kSilverLight, pal::kSilver}, kLine);
    Shape nozzle = Shape::rect(4, -28, 5, 4);
    painted(p, nozzle, tone::kIron, kLineFine);
}

// The clipboard's tool pictures are these same tools drawn small.
void toolPicture(Painter& p, int job, double x, double y) {
    p.save();
    p.translate(x, y);
    switch (job) {
        case 0:
            p.scale(0.42, 0.42);
            drawSprayCan(p);
            break;
        case 1:
            p.scale(0.2, 0.2);
            p.rotate(35);
            drawBroom(p);
            break;
        default:
            p.scale(0.42, 0.42);
            p.rotate(-40);
            // The shared hammer's shape, as its item draws it.
            {
                Shape handle = Shape::roundRect(-28, -4, 46, 8, 4);
                wood(p, handle, tone::kOak, false, 1, kLine);
                Shape grip = Shape::roundRect(-30, -5, 16, 10, 5);
                painted(p, grip, tone::of(pal::kRed), kLine);
                Shape head =
                    Shape::polygon({{14, -15}, {30, -15}, {32, -11}, {32, 11}, {30, 15}, {14, 15}});
                metal(p, head, tone::kIron, kLine);
            }
            break;
    }
    p.restore();
}

// ============================================================================ the targets

// The four scrawls' marks, in chalky paint: a star, a zigzag, a spiral, a cross.
const uint32_t kScrawlColour[4] = {pal::kRed, pal::kPurple, pal::kOrange, pal::kBlue};
constexpr double kScrawlW = 74, kScrawlH = 62;

void scrawlPath(Painter& p, int k) {
    p.newPath();
    switch (k) {
        case 1:
            starPath(p, 0, 0, 24, 10);
            break;
        case 2:
            p.moveTo(-28, 10);
            for (int i = 0; i < 6; ++i) p.lineTo(-28 + (i + 1) * 9.5, i % 2 ? 12 : -14);
            break;
        case 3:
            for (double t = 0; t <= 2.2 * kTau; t += 0.2) {
                double r = 3 + t * 1.9;
                double x = std::cos(t) * r, y = std::sin(t) * r * 0.85;
                if (t == 0)
                    p.moveTo(x, y);
                else
                    p.lineTo(x, y);
            }
            break;
        default:
            p.moveTo(-20, -20);
            p.lineTo(20, 20);
            p.moveTo(20, -20);
            p.lineTo(-20, 20);
            break;
    }
}

void scrawlMark(Painter& p, int k) {
    p.setLineCap(LineCap::Round);
    p.setLineJoin(LineJoin::Round);
    scrawlPath(p, k);
    p.setLineWidth(8);
    p.setColor(col(pal::kInk, 0.85));
    p.stroke();
    scrawlPath(p, k);
    p.setLineWidth(4.6);
    p.setColor(col(kScrawlColour[k - 1]));
    p.stroke();
}

// Coat c of 7 (0 none, 7 painted over): the scrawl beneath, and the fresh paint sprayed over it
// as a soft blot that grows coat by coat until it covers the patch.
void drawScrawl(Painter& p, int k, int frame) {
    if (p.hitMode()) {
        hitRect(p, -kScrawlW / 2, -kScrawlH / 2, kScrawlW, kScrawlH);
        return;
    }
    int coats = frame - 1;
    double t = coats / double(kScrawlFrames - 1);
    if (coats < kScrawlFrames - 1) scrawlMark(p, k);
    if (coats == kScrawlFrames - 1) {
        // Painted over: a square of fresh teal, a shade brighter than the old wall, wet still.
        Shape patch =
            Shape::roundRect(-kScrawlW / 2 + 2, -kScrawlH / 2 + 2, kScrawlW - 4, kScrawlH - 4, 10);
        shadedFill(p, patch, kWallPaint);
        rimLight(p, patch, 2, 0.4);
        p.newPath();
        p.moveTo(-kScrawlW / 2 + 12, kScrawlH / 2 - 12);
        p.lineTo(kScrawlW / 2 - 18, -kScrawlH / 2 + 10);
        p.setLineWidth(5);
        p.setLineCap(LineCap::Round);
        p.setColor(col(pal::kHighlight, 0.28));
        p.stroke();
    } else if (coats > 0) {
        // The fresh paint: the wall's teal, sprayed round from the middle, misty at its edge.
        double rx = lerp(22, kScrawlW * 0.58, t), ry = lerp(18, kScrawlH * 0.58, t);
        double op = 0.6 + 0.35 * t;
        p.newPath();
        p.ellipse(0, 0, rx, ry);
        p.setRadialGradient(-rx * 0.2, -ry * 0.25, 0, 0, 0, std::max(rx, ry),
                            {{0, col(mood::kTeal.wallLight, op)},
                             {0.75, col(mood::kTeal.wall, op)},
                             {1, col(mood::kTeal.wall, 0)}});
        p.fill();
        // Specks of spray round the blot.
        for (int i = 0; i < 14; ++i) {
            double a = i * 2.4 + k;
            double r = 1.0 + 0.12 * ((i * 7) % 5);
            p.fillCircle(std::cos(a) * rx * r, std::sin(a) * ry * r, 1.4,
                         col(mood::kTeal.wall, 0.7));
        }
    }
    // The painter's tape corners mark out each patch to do, and stay until it is done.
    if (coats < kScrawlFrames - 1) {
        p.setLineWidth(4);
        p.setLineCap(LineCap::Butt);
        p.setColor(col(0xe9d9a6, 0.95));
        double x = kScrawlW / 2, y = kScrawlH / 2, c = 12;
        for (int sx : {-1, 1})
            for (int sy : {-1, 1}) {
                p.newPath();
                p.moveTo(sx * x, sy * (y - c));
                p.lineTo(sx * x, sy * y);
                p.lineTo(sx * (x - c), sy * y);
                p.stroke();
            }
    }
}

// A heap of sawdust, smaller with each of five sweeps; swept clean it leaves a few specks.
constexpr double kHeapW = 92, kHeapH = 50;
void drawHeap(Painter& p, int frame) {
    if (p.hitMode()) {
        hitRect(p, -kHeapW / 2, -kHeapH / 2 - 4, kHeapW, kHeapH);
        return;
    }
    double left = 1 - (frame - 1) / double(kHeapFrames - 1);  // 1 full .. 0 swept
    if (left <= 0) {
        for (int i = 0; i < 6; ++i)
            p.fillCircle(-20 + i * 8, 14 + (i % 2) * 2, 1.3, col(kSawdust.dark, 0.7));
        return;
    }
    double w = lerp(14, 40, left), h = lerp(5, 24, left);
    contactShadow(p, 2, 16, w + 4, 5, 0.3);
    Shape heap = {{-w, 16 - h, 2 * w, h}, [w, h](Painter& q) {
                      q.moveTo(-w, 16);
                      q.curveTo(-w * 0.6, 16 - h * 0.9, -w * 0.2, 16 - h * 1.05, 0, 16 - h);
                      q.curveTo(w * 0.3, 16 - h * 1.0, w * 0.7, 16 - h * 0.8, w, 16);
                      q.closePath();
                  }};
    painted(p, heap, kSawdust, kLine);
    // Chips and curls of shavings in it.
    for (int i = 0; i < int(3 + 7 * left); ++i) {
        double x = -w * 0.7 + (i * 37 % 100) / 100.0 * w * 1.4;
        double y = 16 - h * (0.2 + (i * 53 % 60) / 100.0);
        p.fillCircle(x, y, 1.5, col(kSawdust.dark, 0.8));
    }
    if (frame > 1) {
        // The swept streaks left beside it.
        p.setLineWidth(kLineFine);
        p.setColor(col(kSawdust.dark, 0.6));
        for (int i = 0; i < 4; ++i) {
            p.newPath();
            p.moveTo(w + 4, 10 + i * 2);
            p.lineTo(w + 22, 8 + i * 3);
            p.stroke();
        }
    }
}

// A nail in the rail: proud, its shank showing and its head tilted; or driven home, its head
// flush and bright from the blow.
void drawNail(Painter& p, int frame) {
    if (p.hitMode()) {
        hitRect(p, -22, -30, 44, 44);
        return;
    }
    if (frame == kNailProud) {
        Shape shank = Shape::polygon({{-2, -1}, {2, -1}, {4, -20}, {0, -20}});
        metal(p, shank, tone::kIron, kLineFine);
        p.save();
        p.translate(2, -21);
        p.rotate(-12);
        Shape head = Shape::ellipse(0, 0, 8, 3.5);
        metal(p, head, tone::kIron, kLine);
        p.restore();
        // A little arrow over it: this one stands out of the rail.
        p.newPath();
        p.moveTo(-6, -38);
        p.lineTo(0, -30);
        p.lineTo(6, -38);
        p.setLineWidth(2.2);
        p.setLineCap(LineCap::Round);
        p.setColor(col(pal::kInk, 0.55));
        p.stroke();
    } else {
        Shape head = Shape::circle(0, 0, 5);
        metal(p, head, tone::kSilver, kLineFine);
    }
}

// ============================================================================ the scenery

void drawRoom(Painter& p) {
    drawRoomShell(p, kStyle);
    if (p.hitMode()) return;
    // A dust sheet over the floor's left side, and a dropped roller tray by the wall.
    Shape sheet = Shape::polygon({{0, 366}, {230, 368}, {250, 400}, {0, 402}});
    painted(p, sheet, Tone{0xf2ead6, 0xdcd2b8, 0xb0a58a}, kLineFine);
}

// The new dado rail, fresh pale oak not yet painted, over the old one.
void drawRail(Painter& p) {
    double w = kRailX1 - kRailX0;
    Shape rail = Shape::roundRect(-w / 2, -7, w, 14, 3);
    wood(p, rail, tone::kOak, false, 1, kLine);
}

void drawSawhorse(Painter& p) {
    contactShadow(p, 8, 2, 90, 7, 0.35);
    double top = kSawhorseTop - L::kFloorY;
    for (double x : {-62.0, 62.0}) {
        Shape leg1 = Shape::polygon({{x - 4, top + 8}, {x + 4, top + 8}, {x - 10, 0}, {x - 20, 0}});
        wood(p, leg1, tone::kWood, true, 1, kLine);
        Shape leg2 = Shape::polygon({{x - 4, top + 8}, {x + 4, top + 8}, {x + 20, 0}, {x + 10, 0}});
        wood(p, leg2, tone::kWood, true, 1, kLine);
    }
    Shape beam = Shape::roundRect(-80, top, 160, 14, 3);
    wood(p, beam, tone::kWood, false, 1, kLine);
}

// The job sheet: three rows, each the tool, an arrow, what it works on with a count, and a
// tick box that is ticked when that job is done. `done` is the frame less one, a mark a job.
constexpr double kSheetW = 150, kSheetH = 176;
void drawJobSheet(Painter& p, int frame) {
    int done = frame - 1;
    Shape board =
        Shape::roundRect(-kSheetW / 2 - 6, -kSheetH / 2 - 6, kSheetW + 12, kSheetH + 12, 6);
    wood(p, board, tone::kWalnut, true, 1, kLine);
    Shape sheet = Shape::rect(-kSheetW / 2, -kSheetH / 2 + 8, kSheetW, kSheetH - 10);
    paper(p, sheet, 0, kLineFine);
    Shape clip = Shape::roundRect(-24, -kSheetH / 2 - 10, 48, 18, 4);
    metal(p, clip, tone::kSilver, kLine);
    if (p.hitMode()) return;
    centredText(p, 0, -kSheetH / 2 + 26, "JOBS", 13, true, pal::kPaperInk);
    const int marks[3] = {kSprayDone, kSweepDone, kNailsDone};
    const char* counts[3] = {"4", "3", "6"};
    for (int j = 0; j < 3; ++j) {
        double y = -kSheetH / 2 + 58 + j * 44;
        toolPicture(p, j, -52, y);
        // The arrow from the tool to its work.
        p.newPath();
        p.moveTo(-34, y);
        p.lineTo(-16, y);
        p.moveTo(-21, y - 4);
        p.lineTo(-16, y);
        p.lineTo(-21, y + 4);
        p.setLineWidth(2);
        p.setLineCap(LineCap::Round);
        p.setColor(col(pal::kPaperInk));
        p.stroke();
        // What it works on, drawn small.
        p.save();
        p.translate(0, y);
        if (j == 0) {
            p.scale(0.3, 0.3);
            scrawlMark(p, 1);
        } else if (j == 1) {
            p.scale(0.38, 0.38);
            drawHeap(p, 1);
        } else {
            p.translate(0, 6);
            p.scale(0.7, 0.7);
            Shape plank = Shape::rect(-16, -4, 32, 8);
            wood(p, plank, tone::kOak, false, 1, kLineFine);
            drawNail(p, kNailProud);
        }
        p.restore();
        p.setFont(15, FontWeight::Bold);
        centredText(p, 30, y + 6, std::string("x") + counts[j], 15, true, pal::kPaperInk);
        // The tick box.
        Shape box = Shape::rect(46, y - 10, 20, 20);
        painted(p, box, tone::kPaper, kLineFine);
        if (done & marks[j]) {
            p.newPath();
            p.moveTo(48, y - 1);
            p.lineTo(55, y + 7);
            p.lineTo(68, y - 14);
            p.setLineWidth(3.4);
            p.setLineCap(LineCap::Round);
            p.setLineJoin(LineJoin::Round);
            p.setColor(col(0x2f7a3a));
            p.stroke();
        }
    }
}

ArtClass framed(std::string name, int frames, DrawFrame draw) {
    ArtClass a = artClass(std::move(name), frames, std::move(draw));
    a.stopAt(1);
    return a;
}

// A tool in the scene (with its contact shadow and a finger-sized hit) and its icon.
void addTool(ArtLibrary& lib, const std::string& name, double w, double h, double iconScale,
             double iconTurn, std::function<void(Painter&)> draw) {
    ArtClass scene = artClass(name, 1, [draw, h](Painter& p, int) {
        contactShadow(p, 0, h / 2 + 2, 22, 5, 0.3);
        draw(p);
    });
    double tw = std::max(48.0, w + 8), th = std::max(48.0, h + 8);
    scene.hit = [tw, th](Painter& p, int) { hitRect(p, -tw / 2, -th / 2, tw, th); };
    lib.add(std::move(scene));
    ArtClass icon = artClass(name + "Icon", 1, [draw, iconScale, iconTurn](Painter& p, int) {
        p.save();
        p.scale(iconScale, iconScale);
        p.rotate(iconTurn);
        draw(p);
        p.restore();
    });
    icon.hit = [](Painter& p, int) {
        double s = L::kSlotSize / 2;
        hitRect(p, -s, -s, 2 * s, 2 * s);
    };
    lib.add(std::move(icon));
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    addStill(lib, kRoomShell, drawRoom);
    addStill(lib, kDadoRail, drawRail);
    addStill(lib, kSawhorse, drawSawhorse);
    lib.add(framed(kJobSheet, kJobSheetFrames, drawJobSheet));
    for (int k = 1; k <= 4; ++k)
        lib.add(
            framed(scrawlClass(k), kScrawlFrames, [k](Painter& p, int f) { drawScrawl(p, k, f); }));
    lib.add(framed(kHeap, kHeapFrames, drawHeap));
    lib.add(framed(kNail, 2, drawNail));
    // The broom leans upright on the wall; its icon lies across the slot.
    addTool(lib, kBroom, 48, 144, 0.3, 40, [](Painter& p) {
        p.save();
        p.translate(0, -2);
        drawBroom(p);
        p.restore();
    });
    addTool(lib, kSprayCan, 30, 60, 0.68, 0, drawSprayCan);
}

}  // namespace kh::stages::three_jobs
