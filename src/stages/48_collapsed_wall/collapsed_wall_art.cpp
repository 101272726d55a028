// Stage 48's own art: `brickedArchCH49`, the stone archway filled in with brick; its three weak
// places, each worn down blow by blow (`plasterPatchCH49` knocked off, `nailedPlanksCH49`
// prised away, `looseBricksCH49` picked out onto the lit passage behind);
// `collapsingWallCH49`, the infill crumbling down to leave the archway open; the club hammer,
// crowbar and pickaxe with their tags and icons; the crate, the planks nailed over the door, the
// chalk sketch of the way through; and `roomShellCH49`, a panelled parlour under a lamp.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"
#include "stages/48_collapsed_wall/collapsed_wall.h"

namespace kh::stages::collapsed_wall {

using namespace kh::art;

namespace {

// A steady pseudo-random value in [0, 1) for a pair of numbers, so every frame draws the same
// bricks and chips.
double noise(int a, int b) {
    unsigned h = static_cast<unsigned>(a) * 73856093u ^ static_cast<unsigned>(b) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (h % 10000) / 10000.0;
}

const Tone kBrick{mix(pal::kCopper, pal::kOrange, 0.35), mix(pal::kCopper, pal::kWalnut, 0.25),
                  mix(pal::kCopper, pal::kWalnutDark, 0.6)};
const uint32_t kMortar = mix(pal::kStoneLight, pal::kPaperShade, 0.5);
const Tone kPlasterTone{pal::kWhite, mix(pal::kPaper, pal::kStoneLight, 0.45),
                        mix(pal::kPaperShade, pal::kStone, 0.5)};

// ============================================================================ the signs

// The three signs that tie a tool to the place it works: 0 circle (hammer, plaster), 1 triangle
// (crowbar, planks), 2 square (pickaxe, bricks). Their colours repeat what the shape says.
const uint32_t kSignColour[3] = {pal::kRed, pal::kBlue, pal::kYellow};

void signPath(Painter& p, int sign, double cx, double cy, double r) {
    p.newPath();
    if (sign == 0) {
        p.circle(cx, cy, r);
    } else if (sign == 1) {
        p.moveTo(cx, cy - r * 1.1);
        p.lineTo(cx + r * 1.05, cy + r * 0.75);
        p.lineTo(cx - r * 1.05, cy + r * 0.75);
        p.closePath();
    } else {
        p.rect(cx - r * 0.9, cy - r * 0.9, r * 1.8, r * 1.8);
    }
}

// A sign chalked on the wall: a broad soft stroke of coloured chalk with a paler core.
void chalkSign(Painter& p, int sign, double cx, double cy, double r, double alpha = 1) {
    if (p.hitMode()) return;
    p.setLineJoin(LineJoin::Round);
    // A faint dark edge keeps pale chalk readable on pale plaster and warm brick alike.
    signPath(p, sign, cx, cy, r);
    p.setLineWidth(7);
    p.setColor(col(pal::kInk, 0.3 * alpha));
    p.stroke();
    signPath(p, sign, cx, cy, r);
    p.setLineWidth(4.5);
    p.setColor(col(mix(kSignColour[sign], pal::kWhite, 0.25), 0.9 * alpha));
    p.stroke();
    signPath(p, sign, cx, cy, r);
    p.setLineWidth(1.5);
    p.setColor(col(pal::kWhite, 0.55 * alpha));
    p.stroke();
}

// The tag tied to a tool: a paper label in the sign's colour with the sign in ink.
void toolTag(Painter& p, int sign, double cx, double cy, double size = 22) {
    double h = size / 2;
    Shape label = Shape::roundRect(cx - h, cy - h, size, size, 4);
    painted(p, label, tone::of(kSignColour[sign]), kLine);
    if (p.hitMode()) return;
    signPath(p, sign, cx, cy, size * 0.27);
    p.setColor(col(pal::kWhite));
    p.fillPreserve();
    p.setLineWidth(kLineFine * 1.4);
    p.setColor(col(pal::kInk));
    p.stroke();
}

// The string from a tool to its tag.
void tagString(Painter& p, double x0, double y0, double x1, double y1) {
    if (p.hitMode()) return;
    p.newPath();
    p.moveTo(x0, y0);
    p.curveTo(x0 + 2, (y0 + y1) / 2 + 4, x1 - 2, (y0 + y1) / 2 + 4, x1, y1);
    p.setLineWidth(1.2);
    p.setColor(col(pal::kInk));
    p.stroke();
}

// ============================================================================ bricks

// One brick of the infill, from its place in the courses (course 0 on the sill), in the
// archway's coordinates: x from x0 to x1, its course's height.
struct BrickPiece {
    int course;
    double x0, x1;
    int seed;
    double y0() const { return -kBrickH * (course + 1); }
    double y1() const { return -kBrickH * course; }
    double cx() const { return (x0 + x1) / 2; }
    double cy() const { return (y0() + y1()) / 2; }
};

// The bricks of the courses from `fromCourse` to `toCourse`, cut to x between left and right.
std::vector<BrickPiece> bricks(int fromCourse, int toCourse, double left, double right) {
    std::vector<BrickPiece> out;
    for (int c = fromCourse; c <= toCourse; ++c) {
        double offset = (c % 2) * kBrickW / 2;
        for (double x = -4 * kBrickW + offset; x < right; x += kBrickW) {
            double a = std::max(x, left), b = std::min(x + kBrickW, right);
            if (b - a < 4) continue;
            out.push_back({c, a, b, static_cast<int>(std::lround(x)) * 31 + c});
        }
    }
    return out;
}

void drawBrick(Painter& p, double x0, double y0, double x1, double y1, int seed) {
    double v = noise(seed, 7);
    uint32_t face =
        v < 0.5 ? mix(kBrick.base, kBrick.light, 0.6 - v) : mix(kBrick.base, kBrick.dark, v - 0.45);
    Shape b = Shape::roundRect(x0 + 1.3, y0 + 1.3, x1 - x0 - 2.6, y1 - y0 - 2.6, 1.5);
    b.trace(p);
    p.setColor(col(face));
    p.fill();
    if (p.hitMode()) return;
    rimLight(p, b, 1.2, 0.35);
    outline(p, b, kLineFine * 0.8);
}

void drawPiece(Painter& p, const BrickPiece& b) {
    drawBrick(p, b.x0, b.y0(), b.x1, b.y1(), b.seed);
}

Shape innerArch() {
    return Shape::arch(-kArchHalfW, -kArchH, 2 * kArchHalfW, kArchH);
}

// Every brick of the infill (the head's are cut to the arch by a clip).
std::vector<BrickPiece> infill() {
    return bricks(0, static_cast<int>(std::ceil(kArchH / kBrickH)) - 1, -kArchHalfW, kArchHalfW);
}

void drawInfill(Painter& p) {
    Shape inner = innerArch();
    inner.trace(p);
    p.setColor(col(kMortar));
    p.fill();
    if (p.hitMode()) return;
    p.save();
    inner.trace(p);
    p.clip();
    for (const BrickPiece& b : infill()) drawPiece(p, b);
    // The shade of the deep reveal, thrown by the light from the upper left.
    p.newPath();
    p.rect(-kArchHalfW, -kArchH, 16, kArchH);
    p.setLinearGradient(-kArchHalfW, 0, -kArchHalfW + 16, 0,
                        {{0, col(pal::kShadow, 0.35)}, {1, col(pal::kShadow, 0)}});
    p.fill();
    p.restore();
}

// ============================================================================ the archway

void drawArchway(Painter& p) {
    constexpr double kStones = 24;
    contactShadow(p, 6, 2, kArchHalfW + kStones + 14, 7, 0.35);
    Shape outer = Shape::arch(-kArchHalfW - kStones, -kArchH - kStones, 2 * (kArchHalfW + kStones),
                              kArchH + kStones);
    stone(p, outer, 34, 20, kLineBold);
    // The keystone at the crown.
    Shape key = Shape::polygon({{-13, -kArchH - kStones - 6},
                                {13, -kArchH - kStones - 6},
                                {9, -kArchH + 4},
                                {-9, -kArchH + 4}});
    painted(p, key, tone::kStone, kLine);
    drawInfill(p);
    outline(p, innerArch(), kLineBold);
    // The worn sill stone.
    Shape sill =
        Shape::roundRect(-kArchHalfW - kStones - 8, -7, 2 * (kArchHalfW + kStones + 8), 12, 3);
    painted(p, sill, tone::kStone, kLine);
}

// ============================================================================ the plaster patch

// The patch is cracked into a three-by-three set of chunks between jittered corners; the
// hammer knocks them off one a blow, the middle one first.
constexpr int kChunkOrder[9] = {4, 1, 3, 5, 7, 0, 2, 6, 8};

Point plasterCorner(int i, int j) {
    double x = -kPlasterW / 2 + 3 + i * (kPlasterW - 6) / 3;
    double y = -kPlasterH / 2 + 3 + j * (kPlasterH - 6) / 3;
    bool edgeX = i == 0 || i == 3, edgeY = j == 0 || j == 3;
    // The corners of the patch are rounded in; inner corners wander.
    if (edgeX && edgeY) {
        x += i == 0 ? 7 : -7;
        y += j == 0 ? 7 : -7;
    } else {
        x += (noise(i, j * 5 + 1) - 0.5) * (edgeX ? 5 : 12);
        y += (noise(i * 3 + 2, j) - 0.5) * (edgeY ? 5 : 12);
    }
    return {x, y};
}

// The wandering middle of an edge between two corners.
Point edgeMid(Point a, Point b, int seed) {
    return {(a.x + b.x) / 2 + (noise(seed, 11) - 0.5) * 9,
            (a.y + b.y) / 2 + (noise(seed, 13) - 0.5) * 9};
}

std::vector<Point> chunk(int k) {
    int i = k % 3, j = k / 3;
    Point a = plasterCorner(i, j), b = plasterCorner(i + 1, j), c = plasterCorner(i + 1, j + 1),
          d = plasterCorner(i, j + 1);
    return {a, edgeMid(a, b, 100 + i * 4 + j),     b, edgeMid(b, c, 200 + (i + 1) * 4 + j),
            c, edgeMid(d, c, 100 + i * 4 + j + 1), d, edgeMid(a, d, 200 + i * 4 + j)};
}

void drawPlaster(Painter& p, int f) {
    int removed = std::clamp(f - 1, 0, 9);
    std::vector<int> left(kChunkOrder + removed, kChunkOrder + 9);
    const Rect box{-kPlasterW / 2, -kPlasterH / 2, kPlasterW, kPlasterH};
    if (!p.hitMode() && removed > 0) {
        // The bricks the plaster came off are bruised by the blows.
        p.newPath();
        for (int r = 0; r < std::min(removed, 6); ++r) {
            double x = (noise(r, 41) - 0.5) * 60, y = (noise(r, 43) - 0.5) * 70;
            p.moveTo(x, y);
            p.lineTo(x + 9, y + 5);
            p.lineTo(x + 14, y + 1);
            p.moveTo(x + 9, y + 5);
            p.lineTo(x + 8, y + 13);
        }
        p.setLineWidth(kLineFine);
        p.setColor(col(pal::kInk, 0.6));
        p.stroke();
        // Chips of plaster lie at the foot of the wall.
        for (int r = 0; r < removed; ++r) {
            double x = -40 + r * 10 + noise(r, 3) * 6, y = 68 + noise(r, 5) * 3;
            Shape chip = Shape::polygon(
                {{x, y}, {x + 6 + noise(r, 9) * 4, y - 1}, {x + 4, y - 4 - noise(r, 8) * 3}});
            painted(p, chip, kPlasterTone, kLineFine);
        }
    }
    if (left.empty()) return;
    Shape rest{box, [left](Painter& q) {
                   for (int k : left) {
                       auto pts = chunk(k);
                       q.polygon(pts);
                   }
               }};
    shadedFill(p, rest, kPlasterTone);
    if (p.hitMode()) return;
    rimLight(p, rest, 1.6, 0.5);
    // The chalked circle, on what is left of the plaster.
    p.save();
    rest.trace(p);
    p.clip();
    chalkSign(p, 0, 0, 2, 28);
    p.restore();
    if (removed == 0) {
        // Whole: only its outer edge is inked.
        std::vector<Point> edge;
        for (int i = 0; i < 3; ++i) {
            Point a = plasterCorner(i, 0), b = plasterCorner(i + 1, 0);
            edge.push_back(a);
            edge.push_back(edgeMid(a, b, 100 + i * 4));
        }
        for (int j = 0; j < 3; ++j) {
            Point a = plasterCorner(3, j), b = plasterCorner(3, j + 1);
            edge.push_back(a);
            edge.push_back(edgeMid(a, b, 200 + 3 * 4 + j));
        }
        for (int i = 3; i > 0; --i) {
            Point a = plasterCorner(i, 3), b = plasterCorner(i - 1, 3);
            edge.push_back(a);
            edge.push_back(edgeMid(b, a, 100 + (i - 1) * 4 + 3));
        }
        for (int j = 3; j > 0; --j) {
            Point a = plasterCorner(0, j), b = plasterCorner(0, j - 1);
            edge.push_back(a);
            edge.push_back(edgeMid(b, a, 200 + j - 1));
        }
        outline(p, Shape::polygon(edge), kLine);
    } else {
        // Cracked through: every chunk left shows its own edge.
        for (int k : left) outline(p, Shape::polygon(chunk(k)), kLineFine * 1.3);
    }
}

// ============================================================================ the planks

// Three planks nailed across the head of the arch. The crowbar works them off one after another
// (the lowest first, the one with the chalked triangle last): the left nail draws out, then the
// plank swings down on its right nail as that one gives too, and falls away.
constexpr int kPlankOrder[3] = {2, 0, 1};
constexpr double kPlankLen = 250, kPlankH = 22, kNailX = 112;

void drawNail(Painter& p, double x, double y, double rise) {
    if (rise > 0 && !p.hitMode()) {
        p.newPath();
        p.moveTo(x, y);
        p.lineTo(x - rise * 0.2, y - rise);
        p.setLineWidth(2);
        p.setColor(col(pal::kIron));
        p.stroke();
    }
    rivet(p, x - rise * 0.2, y - rise, 3.4, tone::kIron);
}

void drawPlanks(Painter& p, int f) {
    double u = (std::clamp(f, 1, kPlanksFrames) - 1) / double(kPlanksFrames - 1) * 3;
    for (int q = 0; q < 3; ++q) {
        int i = kPlankOrder[q];
        double y = (i - 1) * 28, turn = i == 0 ? -3 : i == 1 ? 2.5 : -1.5;
        double prog = std::clamp(u - q, 0.0, 1.0);
        if (prog >= 1) {
            // Gone: the nail holes stay in the joints of the stones.
            if (!p.hitMode())
                for (double x : {-kNailX, kNailX}) {
                    p.newPath();
                    p.circle(x, y + (x < 0 ? -1 : 1) * std::sin(turn * M_PI / 180) * kNailX, 2.2);
                    p.setColor(col(pal::kInk, 0.8));
                    p.fill();
                }
            continue;
        }
        double swing = prog < 0.4 ? 0 : smooth((prog - 0.4) / 0.6) * 35;
        p.save();
        p.rotate(turn);
        p.translate(kNailX, y);
        p.rotate(-swing);
        p.translate(-kNailX, 0);
        if (!p.hitMode()) contactShadow(p, 4, kPlankH / 2 + 2, kPlankLen / 2, 3, 0.25);
        Shape plank = Shape::roundRect(-kPlankLen / 2, -kPlankH / 2, kPlankLen, kPlankH, 3);
        wood(p, plank, i == 1 ? tone::kOak : tone::kWood, false, 1, kLine);
        if (i == 1) chalkSign(p, 1, -6, 1, 9.5);
        if (prog < 0.4) drawNail(p, -kNailX, 0, prog / 0.4 * 7);
        drawNail(p, kNailX, 0, prog < 0.4 ? 0 : (prog - 0.4) / 0.6 * 7);
        p.restore();
    }
}

// ============================================================================ the loose bricks

// The loose bricks fill the infill's courses 1 to 6 right of the middle, cut to the patch; the
// pickaxe cracks them twice, then knocks one out a blow, from the middle outwards, onto the
// passage lit beyond the wall.
constexpr double kLooseLeft = 0;  // in the archway's coordinates
constexpr int kLooseFirstCourse = 1;

std::vector<BrickPiece> loosePieces() {
    auto pieces =
        bricks(kLooseFirstCourse, kLooseFirstCourse + 5, kLooseLeft, kLooseLeft + kLooseW);
    // In the order they come out: nearest the middle of the patch first.
    double mx = kLooseLeft + kLooseW / 2, my = -kBrickH * kLooseFirstCourse - kLooseH / 2;
    std::stable_sort(pieces.begin(), pieces.end(),
                     [mx, my](const BrickPiece& a, const BrickPiece& b) {
                         return std::hypot(a.cx() - mx, (a.cy() - my) * 1.6) <
                                std::hypot(b.cx() - mx, (b.cy() - my) * 1.6);
                     });
    return pieces;
}

int looseRemoved(int f) {
    return std::clamp(f - 3, 0, kLooseFrames - 3);
}

// The passage behind the wall, as a gap in it shows it: warm light down a corridor.
void passageLight(Painter& p, double cx, double cy, double r) {
    p.setRadialGradient(cx, cy, 2, cx, cy, r,
                        {{0, col(pal::kLampCore)},
                         {0.35, col(pal::kLamp)},
                         {0.75, col(mix(pal::kOrange, pal::kWalnutDark, 0.55))},
                         {1, col(pal::kDark)}});
}

void drawLooseBricks(Painter& p, int f) {
    auto pieces = loosePieces();
    int removed = looseRemoved(f);
    // The patch's own coordinates: the archway's, moved to its middle.
    p.save();
    p.translate(-(kLooseLeft + kLooseW / 2), kBrickH * kLooseFirstCourse + kLooseH / 2);
    if (removed > 0 && !p.hitMode()) {
        p.newPath();
        for (int k = 0; k < removed; ++k) {
            const BrickPiece& b = pieces[k];
            p.rect(b.x0, b.y0(), b.x1 - b.x0, b.y1() - b.y0());
        }
        double mx = kLooseLeft + kLooseW / 2, my = -kBrickH * kLooseFirstCourse - kLooseH / 2;
        passageLight(p, mx - 4, my - 6, 70);
        p.fill();
    }
    // Loose bricks: the mortar between them has crumbled dark, and they sit a little askew.
    for (size_t k = removed; k < pieces.size(); ++k) {
        const BrickPiece& b = pieces[k];
        p.newPath();
        p.rect(b.x0, b.y0(), b.x1 - b.x0, b.y1() - b.y0());
        p.setColor(col(mix(kMortar, pal::kDark, 0.6)));
        p.fill();
        p.save();
        p.translate(b.cx(), b.cy());
        p.rotate((noise(b.seed, 61) - 0.5) * 5);
        p.translate(-b.cx() + (noise(b.seed, 63) - 0.5) * 1.6, -b.cy());
        drawPiece(p, b);
        p.restore();
    }
    if (!p.hitMode()) {
        // The chalked square, on the bricks still in place.
        double mx = kLooseLeft + kLooseW / 2, my = -kBrickH * kLooseFirstCourse - kLooseH / 2;
        p.save();
        p.newPath();
        for (size_t k = removed; k < pieces.size(); ++k) {
            const BrickPiece& b = pieces[k];
            p.rect(b.x0, b.y0(), b.x1 - b.x0, b.y1() - b.y0());
        }
        p.clip();
        chalkSign(p, 2, mx, my, 24);
        p.restore();
        // Cracks from the first blows run through the bricks.
        if (f >= 2) {
            p.newPath();
            p.moveTo(mx - 20, my - 30);
            p.lineTo(mx - 8, my - 12);
            p.lineTo(mx - 14, my + 2);
            p.lineTo(mx + 2, my + 18);
            if (f >= 3) {
                p.moveTo(mx + 30, my - 26);
                p.lineTo(mx + 12, my - 6);
                p.lineTo(mx + 22, my + 12);
                p.lineTo(mx + 12, my + 34);
            }
            p.setLineWidth(1.6);
            p.setColor(col(pal::kInk, 0.85));
            p.stroke();
        }
        if (removed > 0) lightPool(p, mx, my, 58, pal::kLamp, 0.12 + 0.02 * removed);
    }
    p.restore();
}

// ============================================================================ the collapse

// The passage seen through the open archway: stone walls running to a lit doorway far off.
void drawPassage(Painter& p) {
    Shape inner = innerArch();
    radialFill(p, inner, 0, -96, 8, 0, -96, 230,
               {{0, col(pal::kLamp)},
                {0.5, col(mix(pal::kStoneDark, pal::kLamp, 0.3))},
                {1, col(pal::kDark)}});
    if (p.hitMode()) return;
    p.save();
    inner.trace(p);
    p.clip();
    // The two side walls, the floor and the ceiling drawing together to the far door.
    const double fx = 30, top = -172, bottom = -50;
    Tone wall{mix(pal::kStone, pal::kLamp, 0.25), pal::kStoneDark, pal::kIronDark};
    painted(p,
            Shape::polygon({{-kArchHalfW, -kArchH}, {-fx, top}, {-fx, bottom}, {-kArchHalfW, 0}}),
            wall, kLineFine);
    painted(p, Shape::polygon({{kArchHalfW, -kArchH}, {fx, top}, {fx, bottom}, {kArchHalfW, 0}}),
            wall, kLineFine);
    Shape floor = Shape::polygon({{-kArchHalfW, 0}, {-fx, bottom}, {fx, bottom}, {kArchHalfW, 0}});
    floor.trace(p);
    p.setLinearGradient(0, bottom, 0, 0,
                        {{0, col(mix(pal::kStone, pal::kLamp, 0.5))}, {1, col(pal::kStoneDark)}});
    p.fill();
    outline(p, floor, kLineFine);
    // The runner down the middle, as in every corridor beyond an open door.
    Shape runner = Shape::polygon({{-34, 0}, {-10, bottom}, {10, bottom}, {34, 0}});
    painted(p, runner, tone::kCloth, kLineFine);
    // The joints of the side walls' blocks, standing upright as they run away.
    p.newPath();
    for (double d : {0.3, 0.55, 0.75, 0.9}) {
        double x = lerp(kArchHalfW, fx, d), y0 = lerp(-kArchH, top, d), y1 = lerp(0, bottom, d);
        p.moveTo(-x, y0);
        p.lineTo(-x, y1);
        p.moveTo(x, y0);
        p.lineTo(x, y1);
    }
    p.setLineWidth(kLineFine);
    p.setColor(col(pal::kInk, 0.35));
    p.stroke();
    // The lit doorway at the far end.
    Shape far = Shape::arch(-fx, top, 2 * fx, bottom - top);
    radialFill(p, far, 0, -90, 2, 0, -90, 80, {{0, col(pal::kLampCore)}, {1, col(pal::kLamp)}});
    outline(p, far, kLineFine);
    lightPool(p, 0, -100, 110, pal::kLamp, 0.35);
    p.restore();
}

// The infill as the three places left it: bare bricks where the plaster was, no planks, the
// hole the pickaxe made.
void drawWornInfill(Painter& p) {
    drawInfill(p);
    p.save();
    p.translate(kPlasterX - kArchX, kPlasterY - layout::kFloorY);
    drawPlaster(p, kPlasterFrames);
    p.restore();
    p.save();
    p.translate(kPlanksX - kArchX, kPlanksY - layout::kFloorY);
    drawPlanks(p, kPlanksFrames);
    p.restore();
    p.save();
    p.translate(kLooseX - kArchX, kLooseY - layout::kFloorY);
    drawLooseBricks(p, kLooseFrames);
    p.restore();
}

// Where a brick that falls lands: on the heap at the foot of the archway.
constexpr double kHeapH = 30, kHeapHalfW = 150;

double heapTop(double x, double grow) {
    double s = std::clamp(x / kHeapHalfW, -1.0, 1.0);
    return -kHeapH * grow * (1 - s * s);
}

void drawHeap(Painter& p, double grow) {
    if (grow <= 0) return;
    std::vector<Point> mound{{-kHeapHalfW, 4}};
    for (int k = 0; k <= 12; ++k) {
        double x = -kHeapHalfW + k * (2 * kHeapHalfW / 12);
        mound.push_back({x, heapTop(x, grow) + 4 - (noise(k, 21) - 0.5) * 4 * grow});
    }
    mound.push_back({kHeapHalfW, 4});
    painted(p, Shape::polygon(mound),
            Tone{kMortar, mix(kBrick.dark, pal::kStone, 0.5), pal::kStoneDark}, kLine);
    // Broken bricks lying on the heap.
    for (int k = 0; k < 16; ++k) {
        if (noise(k, 31) > grow + 0.1) continue;
        double x = -kHeapHalfW * 0.8 + k * (1.6 * kHeapHalfW / 15) + (noise(k, 33) - 0.5) * 8;
        double y = heapTop(x, grow) + 2 + noise(k, 35) * 8;
        p.save();
        p.translate(x, y);
        p.rotate((noise(k, 37) - 0.5) * 60);
        drawBrick(p, -kBrickW * 0.4, -kBrickH * 0.5, kBrickW * 0.4, kBrickH * 0.5, k * 17);
        p.restore();
    }
}

void drawCollapse(Painter& p, int f) {
    if (f <= 1) {
        drawWornInfill(p);
        return;
    }
    double t = (f - 2) / double(kCollapseFrames - 2);
    drawPassage(p);
    // Every brick still in the infill, cut to the arch while it stands, falling free once loose.
    std::vector<BrickPiece> pieces;
    auto hole = loosePieces();
    hole.resize(static_cast<size_t>(looseRemoved(kLooseFrames)));
    for (const BrickPiece& b : infill()) {
        bool gone = false;
        for (const BrickPiece& h : hole)
            gone = gone || (h.course == b.course && std::abs(h.cx() - b.cx()) < 1);
        double dy = b.cy() + kArchH - kArchHalfW;
        if (!gone &&
            (b.cy() > -kArchH + kArchHalfW || b.cx() * b.cx() + dy * dy < kArchHalfW * kArchHalfW))
            pieces.push_back(b);
    }
    double heap = smooth((t - 0.1) / 0.75);
    const double hx = kLooseLeft + kLooseW / 2, hy = -kBrickH * kLooseFirstCourse - kLooseH / 2;
    std::vector<std::pair<const BrickPiece*, double>> falling;
    p.save();
    innerArch().trace(p);
    p.clip();
    for (const BrickPiece& b : pieces) {
        double dist = std::hypot(b.cx() - hx, b.cy() - hy) / 260;
        double delay = 0.03 + 0.3 * std::min(dist, 1.0) + 0.06 * noise(b.seed, 3);
        if (t > delay) {
            falling.push_back({&b, t - delay});
            continue;
        }
        // The bricks about to go tremble in their courses.
        double shake = t > 0 ? (noise(b.seed, f) - 0.5) * 2.4 : 0;
        p.newPath();
        p.rect(b.x0, b.y0(), b.x1 - b.x0, kBrickH);
        p.setColor(col(kMortar));
        p.fill();
        drawBrick(p, b.x0 + shake, b.y0(), b.x1 + shake, b.y1(), b.seed);
    }
    p.restore();
    drawHeap(p, heap);
    for (auto& [b, s] : falling) {
        double dy = 760 * s * s;
        double x = b->cx() + (b->cx() - hx) * 0.35 * s + (noise(b->seed, 5) - 0.5) * 40 * s;
        double y = b->cy() + dy;
        if (y > heapTop(x, heap) - 4) continue;  // landed on the heap
        p.save();
        p.translate(x, y);
        p.rotate((noise(b->seed, 9) - 0.5) * 260 * s);
        drawBrick(p, -(b->x1 - b->x0) / 2, -kBrickH / 2, (b->x1 - b->x0) / 2, kBrickH / 2, b->seed);
        p.restore();
    }
    if (p.hitMode()) return;
    // The dust the fall throws up, settling by the end.
    double dust = std::sin(M_PI * std::clamp((t - 0.02) / 0.96, 0.0, 1.0));
    for (int k = 0; k < 7; ++k) {
        double x = -120 + k * 40 + (noise(k, 51) - 0.5) * 20;
        double y = -30 - noise(k, 53) * 90 - t * 40;
        lightPool(p, x, y, 40 + 50 * t, pal::kStoneLight, 0.55 * dust);
    }
    // The passage's light spills out over the floor of the room.
    lightPool(p, 0, 12, 140, pal::kLamp, 0.4 * smooth(t));
    if (f == kCollapseFrames) twinkle(p, 0, -96, 12, 0.9);
}

// ============================================================================ the tools

// The club hammer lying along the x axis: its iron head at the left, the grip to the right.
void drawHammer(Painter& p, bool tag) {
    Shape handle = Shape::roundRect(-18, -5, 62, 10, 5);
    wood(p, handle, tone::kOak, false, 1, kLine);
    Shape head = Shape::roundRect(-40, -14, 26, 28, 4);
    metal(p, head, tone::kIron, kLine);
    Shape face = Shape::roundRect(-44, -11, 6, 22, 2);
    metal(p, face, tone::kIron, kLineFine);
    if (tag) {
        tagString(p, 34, 3, 34, 14);
        toolTag(p, 0, 34, 24);
    }
}

// The crowbar along the x axis: the hooked claw at the left, the flat end at the right.
void drawCrowbar(Painter& p, bool tag) {
    Tone red = tone::of(mix(pal::kRed, pal::kIron, 0.35));
    Shape bar{{-52, -20, 104, 26}, [](Painter& q) {
                  q.moveTo(52, 2);
                  q.lineTo(-34, 2);
                  q.curveTo(-48, 2, -54, -8, -48, -17);
                  q.lineTo(-42, -20);
                  q.lineTo(-40, -15);
                  q.curveTo(-44, -9, -41, -4, -34, -4);
                  q.lineTo(46, -4);
                  q.lineTo(52, -3);
                  q.closePath();
              }};
    metal(p, bar, red, kLine);
    if (tag) {
        tagString(p, 20, 1, 20, 12);
        toolTag(p, 1, 20, 22);
    }
}

// The pickaxe standing on its handle's end (the origin at the middle of the handle): the iron
// head across the top.
void drawPickaxe(Painter& p, bool tag) {
    Shape handle = Shape::roundRect(-5, -44, 10, 100, 5);
    wood(p, handle, tone::kWood, true, 1, kLine);
    Shape head{{-48, -62, 96, 26}, [](Painter& q) {
                   q.moveTo(-48, -42);
                   q.curveTo(-30, -58, -12, -60, 0, -60);
                   q.curveTo(12, -60, 30, -58, 48, -42);
                   q.curveTo(28, -50, 12, -50, 7, -48);
                   q.lineTo(7, -38);
                   q.lineTo(-7, -38);
                   q.lineTo(-7, -48);
                   q.curveTo(-12, -50, -28, -50, -48, -42);
                   q.closePath();
               }};
    metal(p, head, tone::kIron, kLine);
    if (tag) {
        tagString(p, 5, -10, 16, -4);
        toolTag(p, 2, 20, 6);
    }
}

// A tool in the room: its drawing with a contact shadow, and a tap target around it.
void addTool(ArtLibrary& lib, const char* name, double hw, double hh, double shadowY,
             std::function<void(Painter&)> draw) {
    ArtClass a = artClass(name, 1, [draw, shadowY, hw](Painter& p, int) {
        contactShadow(p, 0, shadowY, hw * 0.8, 5, 0.3);
        draw(p);
    });
    a.hit = hitBox(-hw, -hh, 2 * hw, 2 * hh, 10);
    lib.add(std::move(a));
}

// A tool's icon: the tool fitted to the slot, its tag large at the corner, the whole slot a
// tap target.
void addToolIcon(ArtLibrary& lib, const char* name, int sign, std::function<void(Painter&)> draw) {
    ArtClass a = artClass(name, 1, [draw, sign](Painter& p, int) {
        p.save();
        draw(p);
        p.restore();
        toolTag(p, sign, 12, 12, 18);
    });
    a.hit = slotHit();
    lib.add(std::move(a));
}

// ============================================================================ the rest

void drawCrate(Painter& p) {
    contactShadow(p, 6, 2, 50, 6, 0.35);
    Shape box = Shape::rect(-42, -46, 84, 46);
    wood(p, box, tone::kWood, false, 3, kLineBold);
    for (double x : {-36.0, 36.0})
        wood(p, Shape::rect(x - 5, -46, 10, 46), tone::kWalnut, true, 1, kLine);
}

// Two planks nailed across the door in a cross: it is not the way out.
void drawDoorBoards(Painter& p) {
    const double top = -layout::kDoorH + 40, bottom = -40, hw = layout::kDoorW / 2 + 10;
    for (int k = 0; k < 2; ++k) {
        double x0 = k == 0 ? -hw : hw, x1 = -x0;
        double ang = std::atan2(bottom - top, x1 - x0) * 180 / M_PI;
        double len = std::hypot(x1 - x0, bottom - top);
        p.save();
        p.translate((x0 + x1) / 2, (top + bottom) / 2);
        p.rotate(ang);
        contactShadow(p, 3, 14, len / 2, 3, 0.3);
        wood(p, Shape::roundRect(-len / 2, -11, len, 22, 3), tone::kWood, false, 1, kLine);
        rivet(p, -len / 2 + 12, 0, 3.2, tone::kIron);
        rivet(p, len / 2 - 12, 0, 3.2, tone::kIron);
        p.restore();
    }
}

// A chalk sketch on the wall: the bricked arch, the three signs that break it, and an arrow
// through it.
void drawSketch(Painter& p) {
    if (p.hitMode()) return;
    auto chalk = [&](double w, double a) {
        p.setLineWidth(w);
        p.setColor(col(pal::kWhite, a));
        p.stroke();
    };
    p.setLineJoin(LineJoin::Round);
    p.setLineCap(LineCap::Round);
    Shape arch = Shape::arch(-20, -34, 40, 46);
    arch.trace(p);
    chalk(2.4, 0.8);
    p.newPath();
    for (double y : {-6.0, 2.0})
        for (double x : {-20.0, 0.0}) p.rect(x + (y > 0 ? 6 : 0), y - 8, 14, 8);
    chalk(1.1, 0.55);
    // The arrow going in.
    p.newPath();
    p.moveTo(-56, -4);
    p.lineTo(4, -4);
    p.moveTo(-6, -12);
    p.lineTo(4, -4);
    p.lineTo(-6, 4);
    chalk(3, 0.85);
    for (int s = 0; s < 3; ++s) chalkSign(p, s, -24 + s * 24, 32, 7);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    RoomStyle st{mood::kTeal, WallKind::Wainscot, LightKind::Lamp, 220};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
    addStill(lib, kArchway, drawArchway);
    addStill(lib, kCrate, drawCrate);
    addStill(lib, kDoorBoards, drawDoorBoards);
    addStill(lib, kSketch, drawSketch);

    auto box = [](double w, double h) {
        return [w, h](Painter& p, int) {
            p.newPath();
            p.rect(-w / 2, -h / 2, w, h);
            p.setColor(col(pal::kInk));
            p.fill();
        };
    };
    ArtClass plaster = artClass(kPlaster, kPlasterFrames, drawPlaster);
    plaster.hit = box(kPlasterW, kPlasterH);
    plaster.stopAt(1);
    lib.add(std::move(plaster));
    ArtClass planks = artClass(kPlanks, kPlanksFrames, drawPlanks);
    planks.hit = box(kPlanksW, kPlanksH);
    planks.stopAt(1);
    lib.add(std::move(planks));
    ArtClass loose = artClass(kLooseBricks, kLooseFrames, drawLooseBricks);
    loose.hit = box(kLooseW, kLooseH);
    loose.stopAt(1);
    lib.add(std::move(loose));

    ArtClass wall = artClass(kCollapse, kCollapseFrames, drawCollapse);
    wall.hit = [](Painter& p, int) {
        p.newPath();
        p.rect(-kArchHalfW, -kArchH, 2 * kArchHalfW, kArchH);
        p.setColor(col(pal::kInk));
        p.fill();
    };
    wall.restAndStopAtEnd();
    lib.add(std::move(wall));

    addTool(lib, kHammer, 48, 26, 14, [](Painter& p) { drawHammer(p, true); });
    addTool(lib, kCrowbar, 26, 58, 56, [](Painter& p) {
        p.rotate(-72);
        drawCrowbar(p, false);
        p.rotate(72);
        tagString(p, 2, -8, 10, 4);
        toolTag(p, 1, 12, 14);
    });
    addTool(lib, kPickaxe, 34, 60, 58, [](Painter& p) { drawPickaxe(p, true); });
    addToolIcon(lib, kHammerIcon, 0, [](Painter& p) {
        p.scale(0.5, 0.5);
        p.rotate(-40);
        drawHammer(p, false);
    });
    addToolIcon(lib, kCrowbarIcon, 1, [](Painter& p) {
        p.scale(0.4, 0.4);
        p.rotate(-40);
        drawCrowbar(p, false);
    });
    addToolIcon(lib, kPickaxeIcon, 2, [](Painter& p) {
        p.scale(0.42, 0.42);
        p.translate(0, 8);
        drawPickaxe(p, false);
    });
}

}  // namespace kh::stages::collapsed_wall
