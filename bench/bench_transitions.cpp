// Every change of screen a player meets, drawn through the window's renderer at 1600x960 from a
// cold start of the kept pictures, as a real run meets each one the first time (while pictures
// are being made ahead, frames come at the game's 30 a second, as in the window; otherwise one
// after another): the menu into
// stage 1, the menu into the stage select, each stage into the next (walked through its own
// exit, as its open door starts it), stage 60 into the final screen, and the options panel
// opening on a stage. BM_Transitions reports the slowest frame of all and names its transition
// in the label; KEYHOLE_TRANSITIONS_ALL=1 prints every transition's slowest frame on stderr.
// BM_PlaythroughMemory walks the same playthrough once and reports the process's peak resident
// memory and the most the kept pictures held (a headless run: the desktop adds its window and
// audio device to it).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "driver/driver.h"
#include "driver/host.h"
#include "platform/headless/headless.h"
#include "platform/heap.h"
#include "platform/render/raster_cache.h"
#include "platform/render/renderer.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh {
namespace {

constexpr int kW = 1600, kH = 960;

// The heap as the game's own main sets it up, for every benchmark of this binary.
const bool kHeapAsInTheGame = (keepHeapLean(), true);

// The game booted headless with the intro seen and every stage reached.
struct Run {
    explicit Run(int counter) {
        std::ofstream(dir.path() + "/myData")
            << "kasAlgusJubaOlnud=1\nlevelsUnlocked=" << counter << "\n";
        host = driver::makeGameHost({dir.path(), "x86_64"});
        d = std::make_unique<driver::Driver>(*host);
    }
    game::GameRoot& root() { return driver::gameOf(*host).root(); }
    // One tick and its frame; returns the frame's time in ms.
    double frame() {
        auto t0 = std::chrono::steady_clock::now();
        d->tick();
        frames.render(host->runtime().root(), kW, kH);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                        .count();
        if (afterFrame) afterFrame();
        if (RasterCache::instance().preparing())
            std::this_thread::sleep_until(t0 + std::chrono::microseconds(33333));
        return ms;
    }
    std::function<void()> afterFrame;
    // The slowest of n frames (and which it was, from 1).
    double frames_(int n) {
        double slowest = 0;
        for (int i = 1; i <= n; ++i) {
            double ms = frame();
            if (ms > slowest) slowest = ms, slowestAt = i;
        }
        return slowest;
    }
    int slowestAt = 0;
    headless::TempDir dir{"keyhole-bench-"};
    std::unique_ptr<driver::DriverHost> host;
    std::unique_ptr<driver::Driver> d;
    FrameRenderer frames;
};

struct Result {
    std::string name;
    double slowestMs = 0;
    int frame = 0;  // the slowest frame's number in the transition
};

// Walks every transition once, in the order a playthrough meets them.
std::vector<Result> walk(const std::function<void()>& afterFrame = {}) {
    std::vector<Result> out;
    clearRenderCaches();
    {
        Run r(2);
        r.afterFrame = afterFrame;
        r.frames_(30);  // a second on the menu before Play  // the menu
        r.d->tap("playPanel.playBut");
        out.push_back({"menu -> stage 1", r.frames_(100)});
    }
    {
        Run r(61);
        r.afterFrame = afterFrame;
        r.frames_(3);
        r.d->tap("levButton");
        out.push_back({"menu -> stage select", r.frames_(40)});
    }
    Run r(61);
    r.afterFrame = afterFrame;
    r.frames_(3);
    r.root().goTo("lefkalv1");
    r.frames_(100);
    for (int stage = 1; stage <= 60; ++stage) {
        // The stage's exit, as its open door starts it.
        r.root().stages().stage(stage).startExit();
        std::string to = stage == 60 ? "final screen" : "stage " + std::to_string(stage + 1);
        double ms = r.frames_(100);
        out.push_back({"stage " + std::to_string(stage) + " -> " + to, ms, r.slowestAt});
        if (stage == 30) {
            r.d->tap("optionsBut");
            out.push_back({"options panel on stage 31", r.frames_(30)});
            r.d->tap("optionsBut");
            r.frames_(30);
        }
    }
    return out;
}

void BM_Transitions(benchmark::State& state) {
    Result slowest;
    for (auto _ : state) {
        std::vector<Result> all = walk();
        if (std::getenv("KEYHOLE_TRANSITIONS_ALL"))
            for (auto& t : all)
                std::fprintf(stderr, "%-32s %7.2f ms (frame %d)\n", t.name.c_str(), t.slowestMs,
                             t.frame);
        for (auto& t : all)
            if (t.slowestMs > slowest.slowestMs) slowest = t;
    }
    state.counters["slowest_frame_ms"] = slowest.slowestMs;
    state.SetLabel("slowest: " + slowest.name);
}
BENCHMARK(BM_Transitions)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_PlaythroughMemory(benchmark::State& state) {
    size_t keptMax = 0;
    for (auto _ : state) {
        walk([&] { keptMax = std::max(keptMax, RasterCache::instance().stats().bytes); });
    }
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    state.counters["peak_rss_mb"] = static_cast<double>(use.ru_maxrss) / 1024.0;
    state.counters["kept_pictures_max_mb"] = static_cast<double>(keptMax) / (1 << 20);
    state.counters["kept_pictures_budget_mb"] =
        static_cast<double>(RasterCache::instance().budget()) / (1 << 20);
}
BENCHMARK(BM_PlaythroughMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace kh
