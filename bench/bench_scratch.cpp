// Scratching stage 9's foil: one pointer move of a finger that has been scratching for a long
// while (2000 moves to and fro over the window), and the frame drawn after it at 1600x960. The
// move erases only its own stretch of the trail, so the figure stays flat however long the
// scratch has gone on. Medians of ten repetitions.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "driver/driver.h"
#include "driver/host.h"
#include "platform/headless/headless.h"
#include "platform/render/renderer.h"
#include "platform/runtime.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

// A point of a scratch that wanders over the foil's top band without ever scratching enough
// of it to finish: the trail stays on the screen, as during a long scratch.
Point wander(long long i) {
    double t = i * 0.37;
    return {318 + 26 * (1 + std::sin(t)), 4 + 6 * (1 + std::sin(t * 0.23))};
}

struct ScratchingGame {
    ScratchingGame() {
        std::ofstream(std::filesystem::path(dir.path()) / "myData")
            << "kasAlgusJubaOlnud=1\nlevelsUnlocked=10\n";
        host = driver::makeGameHost({dir.path(), "x86_64"});
        d = std::make_unique<driver::Driver>(*host);
        d->tick();
        d->tap("playPanel.playBut");
        d->tick(100);
        d->pressAt(wander(0).x, wander(0).y);
        for (long long i = 1; i <= 2000; ++i) d->moveAt(wander(i).x, wander(i).y);
        next = 2001;
    }
    headless::TempDir dir{"keyhole-bench-"};
    std::unique_ptr<driver::DriverHost> host;
    std::unique_ptr<driver::Driver> d;
    long long next = 0;
};

void BM_ScratchFrame(benchmark::State& state) {
    ScratchingGame g;
    Runtime& rt = g.host->runtime();
    if (rt.screens().label() != "lefkalv9") state.SkipWithError("not in stage 9");
    FrameRenderer frames;
    frames.render(rt.root(), 1600, 960);
    for (auto _ : state) {
        Point p = wander(g.next++);
        rt.pointerMove(p.x, p.y);
        if (!frames.render(rt.root(), 1600, 960)) state.SkipWithError("the frame was not drawn");
    }
    if (!rt.root().child("erasableBitmap")) state.SkipWithError("the foil is off");
}
BENCHMARK(BM_ScratchFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The move alone, without the frame.
void BM_ScratchMove(benchmark::State& state) {
    ScratchingGame g;
    Runtime& rt = g.host->runtime();
    for (auto _ : state) {
        Point p = wander(g.next++);
        rt.pointerMove(p.x, p.y);
    }
    if (!rt.root().child("erasableBitmap")) state.SkipWithError("the foil is off");
}
BENCHMARK(BM_ScratchMove)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kh
