// The game's start and its saves: boot to the first frame of the menu, headless, with the sound
// bank and the art built as a real start builds them; and one flush of the saved store.
#include <benchmark/benchmark.h>

#include "platform/headless/headless.h"
#include "platform/store.h"
#include "shell/game.h"

namespace kh {
namespace {

void BM_BootToMenu(benchmark::State& state) {
    headless::TempDir dir("keyhole-bench-");
    for (auto _ : state) {
        auto g =
            std::make_unique<game::Game>(game::GameOptions{dir.path(), "x86_64"},
                                         [](Runtime& rt) { return headless::attachMixer(rt); });
        g->start();
        g->runtime().tick();  // the menu is entered on this tick
        if (g->runtime().screens().label() != "menuScreen") state.SkipWithError("no menu");
        state.PauseTiming();  // tearing the game down is not part of the start
        g.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BootToMenu)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_StoreFlush(benchmark::State& state) {
    headless::TempDir dir("keyhole-bench-");
    SavedStore s;
    s.open(dir.path(), "myData");
    s.setInt("kasAlgusJubaOlnud", 1);
    s.setInt("rateBox", 0);
    long long n = 2;
    for (auto _ : state) {
        s.setInt("levelsUnlocked", 2 + (n++ % 60));
        s.flush();
    }
}
BENCHMARK(BM_StoreFlush)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kh
