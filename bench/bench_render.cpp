// Drawing the busy test screen (150 objects: vector clips with curves and gradients, 10 text
// fields, a tinted clip, an overlay clip, a masked clip): a full frame at 800x480 and at
// 1600x960, the same with nothing kept from earlier frames, and a frame at rest. Medians of ten
// repetitions.
#include <benchmark/benchmark.h>

#include "platform/art.h"
#include "platform/display.h"
#include "platform/render/renderer.h"
#include "support/test_scene.h"

namespace kh {
namespace {

struct BusyFixture {
    BusyFixture() {
        addBusyScreenArt(lib);
        screen = buildBusyScreen(lib);
        root->addChild(screen.root);
    }
    ArtLibrary lib;
    BusyScreen screen;
    ObjPtr root = DisplayObject::makeContainer("root");
};

BusyFixture& busy() {
    static BusyFixture f;
    return f;
}

// Every frame something changes (the ball moves), so every frame is drawn in full, as during
// play: every object goes through the renderer, still clips come from their kept pictures.
void BM_FullFrame(benchmark::State& state) {
    auto& f = busy();
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    FrameRenderer frames;
    frames.render(*f.root, w, h);
    static int step = 0;  // across runs, so the first frame of a run moves the ball too
    for (auto _ : state) {
        f.screen.ball->setX(300 + (++step % 200));
        if (!frames.render(*f.root, w, h)) state.SkipWithError("the frame was not drawn");
    }
    if (countObjects(*f.screen.root) != 150)
        state.SkipWithError("the busy screen is not 150 objects");
}
BENCHMARK(BM_FullFrame)
    ->Args({800, 480})
    ->Args({1600, 960})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The same with nothing kept from earlier frames: every clip drawn from its vector art, as on
// the first frame of a screen.
void BM_FullFrameCold(benchmark::State& state) {
    auto& f = busy();
    int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    FrameRenderer frames;
    for (auto _ : state) {
        clearRenderCaches();
        frames.invalidate();
        frames.render(*f.root, w, h);
    }
}
BENCHMARK(BM_FullFrameCold)
    ->Args({800, 480})
    ->Args({1600, 960})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// Nothing changed since the last frame.
void BM_FrameAtRest(benchmark::State& state) {
    auto& f = busy();
    FrameRenderer frames;
    frames.render(*f.root, 1600, 960);
    for (auto _ : state) {
        if (frames.render(*f.root, 1600, 960)) state.SkipWithError("a frame at rest was drawn");
    }
}
BENCHMARK(BM_FrameAtRest)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kh
