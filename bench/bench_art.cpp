// The cost of drawing the art: each art class's own drawing (frame 1, without its children, as
// the raster cache draws it when it first keeps a clip's picture) into an 800x480 picture at
// scale 1 and a 1600x960 one at scale 2.
//
// A first timing pass draws every class of registerAllArt and ranks them; BM_SlowestArt/rank:N
// then measures the Nth slowest, named in the label, and BM_AllArt draws every class once per
// iteration. The ranking is printed once on stderr. To measure the same classes before and
// after a change, name them in KEYHOLE_ART_CLASSES (comma separated, slowest first): they then
// take the ranks in that order. KEYHOLE_ART_RANK_ALL=1 prints the first pass for every class.
//
// What the player sees of it, at 1600x960 through the window's renderer (kept pictures and
// all): BM_Stage1Frame, a frame of stage 1 with its tutorial card up (the card's hand moves,
// so a frame is drawn every tick), and BM_RoomChange, the hundred frames from tapping stage 1's
// open door to standing in stage 2, with the slowest of them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <fstream>

#include "driver/driver.h"
#include "driver/host.h"
#include "platform/art.h"
#include "platform/headless/headless.h"
#include "platform/render/draw_list.h"
#include "platform/render/image.h"
#include "platform/render/painter.h"
#include "platform/render/render_backend.h"
#include "platform/render/renderer.h"
#include "stages/rooms.h"

namespace kh {
namespace {

constexpr int kScreenW = 800, kScreenH = 480;
constexpr int kRanked = 15;

// One picture of the screen's size at a scale, cleared before every drawing.
class Canvas {
  public:
    explicit Canvas(int scale) : scale_(scale), picture_(kScreenW * scale, kScreenH * scale) {}

    void clear() { picture_.clear(); }

    // Draws frame 1 of the class with the screen's top left at the picture's (recording it and
    // replaying it); a piece whose registration point is its centre or its foot is moved so its
    // drawing lies on the screen.
    void draw(const ArtClass& art) {
        if (!art.draw) return;
        DrawList list;
        {
            Painter p(list);
            p.scale(scale_, scale_);
            Rect b = art.frameBounds(1);
            bool onScreen = b.x >= 0 && b.y >= 0 && b.right() <= kScreenW && b.bottom() <= kScreenH;
            if (!b.empty() && !onScreen)
                p.translate(kScreenW / 2.0 - (b.x + b.w / 2), kScreenH / 2.0 - (b.y + b.h / 2));
            art.draw(p, 1);
        }
        renderBackend().replay(list, PixelTarget::of(picture_));
    }

  private:
    int scale_;
    Image picture_;
};

struct Ranked {
    std::string name;
    double ms1 = 0, ms2 = 0;  // one drawing at scale 1 and at scale 2
};

struct ArtFixture {
    ArtFixture() {
        registerAllArt(lib);
        for (auto& n : lib.classNames()) {
            auto a = lib.find(n);
            if (a && a->draw) {
                a->frameBounds(1);  // found once, outside every timing
                classes.push_back(a);
            }
        }
        rank();
    }

    // The best of three drawings of each class at both scales.
    static double timeOnce(Canvas& c, const ArtClass& art) {
        double best = 1e9;
        for (int i = 0; i < 3; ++i) {
            c.clear();
            auto t0 = std::chrono::steady_clock::now();
            c.draw(art);
            auto t1 = std::chrono::steady_clock::now();
            best = std::min(best, std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
        return best;
    }

    void rank() {
        Canvas c1(1), c2(2);
        std::vector<Ranked> all;
        for (auto& a : classes) all.push_back({a->name, timeOnce(c1, *a), timeOnce(c2, *a)});
        std::sort(all.begin(), all.end(),
                  [](const Ranked& a, const Ranked& b) { return a.ms2 > b.ms2; });
        double total1 = 0, total2 = 0;
        for (auto& r : all) total1 += r.ms1, total2 += r.ms2;

        if (const char* pinned = std::getenv("KEYHOLE_ART_CLASSES"); pinned && *pinned) {
            std::string s = pinned;
            for (size_t at = 0; at <= s.size();) {
                size_t end = s.find(',', at);
                if (end == std::string::npos) end = s.size();
                std::string name = s.substr(at, end - at);
                auto it = std::find_if(all.begin(), all.end(),
                                       [&](const Ranked& r) { return r.name == name; });
                if (it != all.end())
                    ranked.push_back(*it);
                else if (!name.empty())
                    std::fprintf(stderr, "bench_art: no art class %s\n", name.c_str());
                at = end + 1;
            }
        } else {
            ranked.assign(all.begin(), all.begin() + std::min<size_t>(all.size(), kRanked));
        }
        const char* rankAll = std::getenv("KEYHOLE_ART_RANK_ALL");
        const std::vector<Ranked>& shown = rankAll && *rankAll == '1' ? all : ranked;
        std::fprintf(stderr, "Art classes drawn once (first pass, best of 3), %zu classes:\n",
                     classes.size());
        std::fprintf(stderr, "  %-28s %9s %9s\n", "class", "scale 1", "scale 2");
        for (auto& r : shown)
            std::fprintf(stderr, "  %-28s %6.2f ms %6.2f ms\n", r.name.c_str(), r.ms1, r.ms2);
        std::fprintf(stderr, "  %-28s %6.2f ms %6.2f ms\n", "(all classes)", total1, total2);
    }

    std::shared_ptr<const ArtClass> rankedClass(size_t i) const {
        return i < ranked.size() ? lib.find(ranked[i].name) : nullptr;
    }

    ArtLibrary lib;
    std::vector<std::shared_ptr<const ArtClass>> classes;
    std::vector<Ranked> ranked;
};

ArtFixture& fixture() {
    static ArtFixture f;
    return f;
}

void BM_SlowestArt(benchmark::State& state) {
    auto& f = fixture();
    auto art = f.rankedClass(static_cast<size_t>(state.range(0) - 1));
    if (!art) {
        state.SkipWithError("fewer art classes than ranks");
        return;
    }
    state.SetLabel(art->name);
    Canvas c(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        c.clear();
        state.ResumeTiming();
        c.draw(*art);
    }
}
BENCHMARK(BM_SlowestArt)
    ->ArgNames({"rank", "scale"})
    ->ArgsProduct({benchmark::CreateDenseRange(1, kRanked, 1), {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Every class once: what drawing the whole library costs.
void BM_AllArt(benchmark::State& state) {
    auto& f = fixture();
    Canvas c(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (auto& a : f.classes) {
            state.PauseTiming();
            c.clear();
            state.ResumeTiming();
            c.draw(*a);
        }
    }
    state.counters["classes"] = static_cast<double>(f.classes.size());
}
BENCHMARK(BM_AllArt)
    ->ArgName("scale")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The real game in stage 1 with its tutorial card up, booted headless on a store that has
// seen the intro.
struct StageOne {
    StageOne() {
        std::ofstream(dir.path() + "/myData") << "kasAlgusJubaOlnud=1\nlevelsUnlocked=2\n";
        host = driver::makeGameHost({dir.path(), "x86_64"});
        d = std::make_unique<driver::Driver>(*host);
        d->tick();
        d->tap("playPanel.playBut");
        ok = d->expectScreen("lefkalv1");
    }
    headless::TempDir dir{"keyhole-bench-"};
    std::unique_ptr<driver::DriverHost> host;
    std::unique_ptr<driver::Driver> d;
    bool ok = false;
};

constexpr int kWindowW = 1600, kWindowH = 960;

void BM_Stage1Frame(benchmark::State& state) {
    clearRenderCaches();
    StageOne g;
    if (!g.ok) {
        state.SkipWithError("stage 1 was not reached");
        return;
    }
    FrameRenderer frames;
    for (int i = 0; i < 10; ++i) {  // past the first frames, which keep their pictures
        g.d->tick();
        frames.render(g.host->runtime().root(), kWindowW, kWindowH);
    }
    int64_t drawn = 0;
    for (auto _ : state) {
        g.d->tick();
        drawn += frames.render(g.host->runtime().root(), kWindowW, kWindowH);
    }
    if (drawn < state.iterations()) state.SkipWithError("a tick of stage 1 drew no frame");
}
BENCHMARK(BM_Stage1Frame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

void BM_RoomChange(benchmark::State& state) {
    double slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clearRenderCaches();
        auto g = std::make_unique<StageOne>();
        FrameRenderer frames;
        auto frame = [&] {
            g->d->tick();
            frames.render(g->host->runtime().root(), kWindowW, kWindowH);
        };
        frame();
        g->d->tap("closeCH1");
        frame();
        g->d->tap("uksCH1");  // the first door opens without a key
        for (int i = 0; i < 5; ++i) frame();
        if (!g->ok) state.SkipWithError("stage 1 was not reached");
        g->d->tap("uksCH1");  // and leads on
        state.ResumeTiming();
        for (int i = 0; i < 100; ++i) {
            auto t0 = std::chrono::steady_clock::now();
            frame();
            auto t1 = std::chrono::steady_clock::now();
            slowest = std::max(slowest, std::chrono::duration<double, std::milli>(t1 - t0).count());
        }
        state.PauseTiming();
        if (g->d->screenLabel() != "lefkalv2") state.SkipWithError("stage 2 was not reached");
        g.reset();
        state.ResumeTiming();
    }
    state.counters["slowest_frame_ms"] = slowest;
}
BENCHMARK(BM_RoomChange)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kh
