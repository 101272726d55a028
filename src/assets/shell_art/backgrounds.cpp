// The two backgrounds that lie under every screen: a calm dark backdrop lit warmly from the
// upper left, and over it a faint layer of old-paper grain and a vignette. Rooms cover both;
// they show around the menu, the stage select and wherever a screen leaves the edges open.
#include <cmath>
#include <cstdint>

#include "assets/art/layout.h"
#include "assets/shell_art/shell_art.h"

namespace kh::art::shell {

namespace {

using layout::kScreenH;
using layout::kScreenW;

void drawBackdrop(Painter& p) {
    p.newPath();
    p.rect(0, 0, kScreenW, kScreenH);
    if (p.hitMode()) {
        p.fill();
        return;
    }
    radialFill(p, Shape::rect(0, 0, kScreenW, kScreenH), 250, 150, 20, 400, 240, 620,
               {{0, col(0x4a3426)}, {0.45, col(0x2e2018)}, {1, col(pal::kDark)}});
    // Broad, soft diagonal bands, as of light through a far window.
    for (int i = 0; i < 4; ++i) {
        double x = -120 + i * 190;
        p.newPath();
        p.polygon({{x, 0}, {x + 70, 0}, {x + 70 + 260, kScreenH}, {x + 260, kScreenH}});
        p.setColor(col(pal::kLamp, 0.025));
        p.fill();
    }
}

// A small deterministic scatter: the same specks on every run.
uint32_t nextRandom(uint32_t& s) {
    s = s * 1664525u + 1013904223u;
    return s >> 8;
}

void drawGrain(Painter& p) {
    if (p.hitMode()) {
        p.newPath();
        p.rect(0, 0, kScreenW, kScreenH);
        p.fill();
        return;
    }
    uint32_t seed = 0x6b657968;
    // Fibres of old paper: short faint strokes in light and dark.
    p.setLineCap(LineCap::Round);
    for (int i = 0; i < 260; ++i) {
        double x = nextRandom(seed) % 8000 / 10.0;
        double y = nextRandom(seed) % 4800 / 10.0;
        double a = (nextRandom(seed) % 360) * M_PI / 180;
        double len = 3 + nextRandom(seed) % 9;
        bool light = nextRandom(seed) % 2;
        p.newPath();
        p.moveTo(x, y);
        p.lineTo(x + std::cos(a) * len, y + std::sin(a) * len);
        p.setLineWidth(0.8);
        p.setColor(col(light ? pal::kPaper : pal::kShadow, light ? 0.035 : 0.08));
        p.stroke();
    }
    for (int i = 0; i < 420; ++i) {
        double x = nextRandom(seed) % 8000 / 10.0;
        double y = nextRandom(seed) % 4800 / 10.0;
        double r = 0.6 + (nextRandom(seed) % 10) / 10.0;
        p.fillCircle(x, y, r, col(pal::kPaper, 0.03));
    }
    vignette(p, kScreenW, kScreenH, 0.55);
}

}  // namespace

void registerBackgroundArt(ArtLibrary& lib) {
    ArtClass a;
    a.name = "esitaust1";
    a.draw = [](Painter& p, int) { drawBackdrop(p); };
    lib.add(a);
    ArtClass b;
    b.name = "esitaust2";
    b.draw = [](Painter& p, int) { drawGrain(p); };
    lib.add(b);
}

}  // namespace kh::art::shell
