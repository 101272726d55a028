// Stage 16's own art: `markCH23_1` to `markCH23_8`, the round plaques with one to eight pips,
// unlit and lit; `countCardCH23`, the card that counts the pips up from one to eight;
// `roomShellCH23`, a dusk attic of planks under a hanging lamp.
#include "stages/16_eight_marks/eight_marks.h"

#include <cmath>
#include <vector>

#include "assets/art/easing.h"
#include "assets/art/layout.h"
#include "assets/art/register.h"
#include "assets/art/shared.h"
#include "platform/art.h"

namespace kh::stages::eight_marks {

using namespace kh::art;

namespace {

// Where the pips of a count stand on a three by three grid (column, row, each -1..1), as on a
// die, so a count reads at a glance: 7 is 6 with a middle pip, 8 the ring round an empty middle.
std::vector<Point> pipGrid(int n) {
    switch (n) {
        case 1:
            return {{0, 0}};
        case 2:
            return {{-1, -1}, {1, 1}};
        case 3:
            return {{-1, -1}, {0, 0}, {1, 1}};
        case 4:
            return {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        case 5:
            return {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}};
        case 6:
            return {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
        case 7:
            return {{-1, -1}, {1, -1}, {-1, 0}, {0, 0}, {1, 0}, {-1, 1}, {1, 1}};
        default:
            return {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    }
}

// The pips of count n about (cx, cy), `gap` apart: solid, or hollow rings.
void pips(Painter& p, int n, double cx, double cy, double gap, double r, bool solid,
          uint32_t fill) {
    for (const Point& g : pipGrid(n)) {
        double x = cx + g.x * gap, y = cy + g.y * gap;
        if (solid) {
            p.fillCircle(x, y, r + 0.9, col(pal::kInk));
            p.fillCircle(x, y, r, col(fill));
        } else {
            p.newPath();
            p.circle(x, y, r - 0.4);
            p.setLineWidth(1.8);
            p.setColor(col(fill));
            p.stroke();
        }
    }
}

void drawMark(Painter& p, int n, bool lit) {
    if (lit && !p.hitMode()) {
        // Lit: a ring of rays round the plaque, and its light on the wall.
        lightPool(p, 0, 0, kMarkR * 2.6, pal::kGlow, 0.55);
        for (int i = 0; i < 12; ++i) {
            double a = i * kTau / 12;
            Shape ray = Shape::polygon(
                {{std::cos(a - 0.12) * (kMarkR + 2), std::sin(a - 0.12) * (kMarkR + 2)},
                 {std::cos(a) * (kMarkR + 13), std::sin(a) * (kMarkR + 13)},
                 {std::cos(a + 0.12) * (kMarkR + 2), std::sin(a + 0.12) * (kMarkR + 2)}});
            painted(p, ray, tone::of(pal::kYellow), kLineFine);
        }
    }
    // The walnut rim and the face inside it.
    p.newPath();
    p.circle(2, 3, kMarkR);
    p.setColor(col(pal::kShadow, 0.35));
    p.fill();
    wood(p, Shape::circle(0, 0, kMarkR), tone::kWalnut, true, 1, kLine);
    Shape face = Shape::circle(0, 0, kMarkR - 6);
    if (lit)
        radialFill(p, face, -4, -5, 2, 0, 0, kMarkR - 6,
                   {{0, col(pal::kLampCore)}, {0.6, col(pal::kGlowCore)}, {1, col(pal::kGlow)}});
    else
        radialFill(p, face, -4, -5, 2, 0, 0, kMarkR - 6,
                   {{0, col(pal::kIron)}, {1, col(pal::kIronDark)}});
    outline(p, face, kLine);
    if (p.hitMode()) return;
    pips(p, n, 0, 0, 7, 2.9, lit, lit ? pal::kCloth : pal::kSilverLight);
}

// The card: pip groups 1, 2, 3, then a run of dots and 8, with arrows between: count up.
void drawCard(Painter& p) {
    const double w = 196, h = 54;
    p.newPath();
    p.rect(-w / 2 + 3, -h / 2 + 4, w, h);
    p.setColor(col(pal::kShadow, 0.3));
    p.fill();
    wood(p, Shape::rect(-w / 2 - 6, -h / 2 - 6, w + 12, h + 12), tone::kOak, false, 1, kLine);
    paper(p, Shape::rect(-w / 2, -h / 2, w, h), 0, kLine);
    if (p.hitMode()) return;
    auto arrow = [&](double x) {
        p.newPath();
        p.moveTo(x - 6, 0);
        p.lineTo(x + 4, 0);
        p.moveTo(x, -4);
        p.lineTo(x + 5, 0);
        p.lineTo(x, 4);
        p.setLineWidth(1.8);
        p.setLineCap(LineCap::Round);
        p.setColor(col(pal::kPaperInk));
        p.stroke();
    };
    const double gap = 8.5, r = 2.5;
    pips(p, 1, -80, 0, gap, r, true, pal::kPaperInk);
    arrow(-62);
    pips(p, 2, -42, 0, gap, r, true, pal::kPaperInk);
    arrow(-22);
    pips(p, 3, 2, 0, gap, r, true, pal::kPaperInk);
    arrow(22);
    for (int i = 0; i < 3; ++i) p.fillCircle(36 + i * 7, 0, 1.6, col(pal::kPaperInk));
    arrow(62);
    pips(p, 8, 82, 0, gap, r, true, pal::kPaperInk);
}

}  // namespace

void registerArt(ArtLibrary& lib) {
    for (int k = 1; k <= kMarks; ++k) {
        ArtClass a =
            artClass(markClass(k), 2, [k](Painter& p, int f) { drawMark(p, k, f == kLit); });
        // The plaque takes the taps, not its rays or glow.
        a.hit = [](Painter& p, int) {
            p.newPath();
            p.circle(0, 0, kMarkR + 2);
            p.setColor(col(pal::kInk));
            p.fill();
        };
        a.stopAt(kUnlit);
        lib.add(std::move(a));
    }
    ArtClass card = artClass(kClueCard, 1, [](Painter& p, int) { drawCard(p); });
    card.hit = [](Painter&, int) {};
    lib.add(std::move(card));
    RoomStyle st{mood::kDusk, WallKind::Planks, LightKind::Lamp, 300};
    addStill(lib, kRoomShell, [st](Painter& p) { drawRoomShell(p, st); });
}

}  // namespace kh::stages::eight_marks
