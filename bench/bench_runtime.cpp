// The display tree's costs on a screen of 200 clips, 50 of them playing, with 20 tick listeners:
// one tick, one hit test at a random point, and entering the screen.
#include <benchmark/benchmark.h>

#include <random>

#include "platform/render/painter.h"
#include "platform/runtime.h"

namespace kh {
namespace {

// Art shaped like the game's: a rounded body with a curved highlight.
ArtClass propArt(const std::string& name, int frames) {
    ArtClass a;
    a.name = name;
    a.frames = frames;
    if (frames > 1) a.stopAt(1);
    a.draw = [](Painter& p, int frame) {
        p.newPath();
        p.roundRect(0, 0, 40 + frame, 40, 6);
        p.setColor(0x8a5a2b);
        p.fillPreserve();
        p.setColor(0x3a2410);
        p.setLineWidth(2);
        p.stroke();
        p.newPath();
        p.moveTo(5, 30);
        p.curveTo(10, 5, 30, 5, 35, 30);
        p.setColor(0xf0d0a0, 0.6);
        p.stroke();
    };
    return a;
}

struct BusyScreen {
    ArtLibrary lib;
    Runtime rt{lib};
    BusyScreen() {
        lib.add(propArt("prop", 1));
        lib.add(propArt("spinner", 12));
        ScreenDef def;
        def.label = "busy";
        for (int i = 0; i < 200; ++i) {
            Placement p;
            p.name = "o" + std::to_string(i);
            p.cls = i < 50 ? "spinner" : "prop";
            p.x = (i * 37) % 760;
            p.y = (i * 53) % 440;
            p.rotation = (i % 7) * 15;
            def.layout.push_back(p);
        }
        def.setup = [this] {
            auto& layer = *rt.screenLayer();
            for (int i = 0; i < 50; ++i) layer.clip("o" + std::to_string(i))->playFrom(2);
            for (int i = 0; i < 20; ++i)
                rt.root().on(EventType::Tick, "w" + std::to_string(i), [](Event&) {});
        };
        rt.screens().add(def);
        rt.screens().add({.label = "empty"});
        rt.screens().goToLabel("busy");
        // Loop the spinners so 50 keep playing however long the benchmark runs.
    }
};

void BM_Tick(benchmark::State& state) {
    BusyScreen s;
    for (auto& layer = *s.rt.screenLayer(); auto _ : state) {
        s.rt.tick();
        // Keep all fifty playing: a stopped spinner is set going again outside the timing.
        state.PauseTiming();
        for (int i = 0; i < 50; ++i) {
            auto c = layer.clip("o" + std::to_string(i));
            if (!c->playing()) c->playFrom(2);
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Tick)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state) {
    BusyScreen s;
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> dx(0, 800), dy(0, 480);
    // Warm the per-frame shape caches as a running game would have.
    for (int i = 0; i < 2000; ++i) s.rt.hitTest({dx(rng), dy(rng)});
    for (auto _ : state) benchmark::DoNotOptimize(s.rt.hitTest({dx(rng), dy(rng)}));
}
BENCHMARK(BM_HitTest)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);

void BM_EnterScreen(benchmark::State& state) {
    BusyScreen s;
    for (auto _ : state) {
        s.rt.screens().goToLabel("empty");
        for (int i = 0; i < 20; ++i) s.rt.root().off(EventType::Tick, "w" + std::to_string(i));
        s.rt.screens().goToLabel("busy");
    }
}
BENCHMARK(BM_EnterScreen)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kh
