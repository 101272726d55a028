// `keyhole_desktop_playthrough`: the desktop game as a player runs it, in a real window with its
// audio device, walked through a whole playthrough on a fresh store in real time, and the peak
// resident memory of the process over all of it.
//
//   keyhole_desktop_playthrough [--window WxH] [--stages N]   (1600x960, all 60 when not given)
//
// The walk: boot and a second on the menu, Play (the intro, then stage 1), and every stage from
// 1 to 60 shown for two seconds and left through its own exit (as its open door starts it), with
// each exit's advert closed by its button and the options panel opened and closed on stage 31;
// then three seconds of the final screen. With --stages N the walk ends as stage N is left (a
// short walk for a profiler). The game's ticks, frames and sounds come from the
// desktop backend's own loop; the walk acts between ticks, as a player's input does.
//
// It prints one line per stage on standard error and, at the end, one line of results on
// standard output:
//   peak_rss_mb=… menu_peak_rss_mb=… rss_end_mb=… kept_pictures_max_mb=… budget_mb=…
//   frames=… ticks=… seconds=… stages=60 final=1
// (peak: VmHWM, the most the process ever held resident; menu: VmHWM after the first second on
// the menu). It exits 0 when the walk reached the final screen, 1 when it got stuck.
// bench/desktop_memory runs it under Xvfb.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "driver/driver.h"
#include "driver/host.h"
#include "platform/headless/headless.h"
#include "platform/heap.h"
#include "platform/render/raster_cache.h"
#include "platform/sdl/desktop_backend.h"
#include "platform/sdl/sdl_mixer.h"
#include "platform/sound/ticked_mixer.h"
#include "shell/game.h"

namespace kh {
namespace {

// A line of /proc/self/status ("VmHWM", "VmRSS") in MB; -1 where there is none.
double statusMb(const std::string& key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, key.size() + 1, key + ":") == 0)
            return std::atof(line.c_str() + key.size() + 1) / 1024.0;  // the kernel gives kB
    }
    return -1;
}

// What the driver needs of the game for taps and look-ups; the desktop game has no sound log.
class DesktopHost final : public driver::DriverHost {
  public:
    explicit DesktopHost(game::Game& g) : game_(g) {}
    Runtime& runtime() override { return game_.runtime(); }
    std::optional<driver::JsonValue> field(std::string_view) override { return std::nullopt; }
    driver::KeyValues storeMemory() override { return driver::storeValues(game_.store().values()); }
    driver::KeyValues storeDisk() override { return driver::storeValues(game_.store().readDisk()); }
    std::vector<PlayRecord> takeSounds() override { return {}; }
    bool bannerShown() override { return game_.root().ads().bannerShown(); }
    int takeInterstitials() override { return game_.root().ads().takeInterstitialRequests(); }

  private:
    game::Game& game_;
};

// The playthrough, one step at a time: each step waits for its condition (or a number of ticks)
// and then acts once.
class Walk {
  public:
    Walk(game::Game& g, DesktopBackend& backend, int lastStage)
        : game_(g), backend_(backend), host_(g), d_(host_), lastStage_(lastStage) {}

    bool finished() const { return finished_; }
    bool stuck() const { return stuck_; }
    int stagesLeft() const { return stagesLeft_; }
    double menuPeakMb() const { return menuPeakMb_; }
    size_t keptMax() const { return keptMax_; }
    // The most resident memory seen: VmHWM, or a sample of VmRSS above it (the kernel brings
    // its high-water mark up to date only now and then, so it can lag behind a peak).
    double peakMb() const { return std::max(statusMb("VmHWM"), rssMaxMb_); }

    // After each turn of ticks.
    void step() {
        keptMax_ = std::max(keptMax_, RasterCache::instance().stats().bytes);
        uint64_t now = game_.runtime().ticks();
        if (now % 5 == 0) rssMaxMb_ = std::max(rssMaxMb_, statusMb("VmRSS"));
        std::string label = d_.screenLabel();
        if (label != lastLabel_) lastLabel_ = label, enteredAt_ = now;
        uint64_t onScreen = now - enteredAt_;
        switch (phase_) {
            case Phase::Menu:
                if (label == "menuScreen" && onScreen >= 30) {
                    menuPeakMb_ = peakMb();
                    std::fprintf(stderr, "menu      rss %6.1f MB  peak %6.1f MB\n",
                                 statusMb("VmRSS"), menuPeakMb_);
                    d_.tap("playPanel.playBut");  // a fresh install: the intro, then stage 1
                    to("lefkalv1", Phase::InStage);
                }
                break;
            case Phase::Waiting:
                if (label == awaited_) {
                    phase_ = next_;
                    if (d_.resolve("closeAdvert")) d_.tap("closeAdvert");
                } else if (now - waitingSince_ > 900) {
                    std::fprintf(stderr, "stuck on %s waiting for %s\n", label.c_str(),
                                 awaited_.c_str());
                    stuck_ = true;
                    backend_.requestQuit();
                }
                break;
            case Phase::InStage:
                if (stage_ == 31 && !optionsShown_ && onScreen >= 30) {
                    d_.tap("optionsBut");
                    optionsShown_ = true, optionsAt_ = now;
                } else if (optionsShown_ && !optionsClosed_ && now - optionsAt_ >= 30) {
                    d_.tap("optionsBut");
                    optionsClosed_ = true;
                } else if (onScreen >= 60 && (stage_ != 31 || now - optionsAt_ >= 60)) {
                    std::fprintf(
                        stderr, "stage %2d  rss %6.1f MB  peak %6.1f MB  kept %5.1f MB\n", stage_,
                        statusMb("VmRSS"), peakMb(),
                        static_cast<double>(RasterCache::instance().stats().bytes) / (1 << 20));
                    game_.root().stages().stage(stage_).startExit();
                    ++stagesLeft_;
                    if (lastStage_ < 60 && stagesLeft_ == lastStage_) {
                        finished_ = true;  // a shorter walk (--stages), for profiling its start
                        backend_.requestQuit();
                    } else if (stage_ == 60) {
                        to("l6pp", Phase::Final);
                    } else {
                        to("lefkalv" + std::to_string(++stage_), Phase::InStage);
                    }
                }
                break;
            case Phase::Final:
                if (onScreen >= 90) {
                    finished_ = true;
                    backend_.requestQuit();
                }
                break;
        }
    }

  private:
    enum class Phase { Menu, Waiting, InStage, Final };
    void to(std::string label, Phase next) {
        awaited_ = std::move(label), next_ = next, phase_ = Phase::Waiting;
        waitingSince_ = game_.runtime().ticks();
    }

    game::Game& game_;
    DesktopBackend& backend_;
    DesktopHost host_;
    driver::Driver d_;
    Phase phase_ = Phase::Menu, next_ = Phase::Menu;
    std::string awaited_, lastLabel_;
    uint64_t enteredAt_ = 0, waitingSince_ = 0, optionsAt_ = 0;
    int stage_ = 1, stagesLeft_ = 0, lastStage_ = 60;
    bool optionsShown_ = false, optionsClosed_ = false, finished_ = false, stuck_ = false;
    double menuPeakMb_ = -1, rssMaxMb_ = 0;
    size_t keptMax_ = 0;
};

int run(int argc, char** argv) {
    int w = 1600, h = 960, stages = 60;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--window" && i + 1 < argc && std::sscanf(argv[i + 1], "%dx%d", &w, &h) == 2) {
            ++i;
        } else if (a == "--stages" && i + 1 < argc &&
                   std::sscanf(argv[i + 1], "%d", &stages) == 1 && stages >= 1 && stages <= 60) {
            ++i;
        } else {
            std::fprintf(stderr, "usage: %s [--window WIDTHxHEIGHT] [--stages 1..60]\n", argv[0]);
            return 2;
        }
    }
    headless::TempDir dir{"keyhole-desktop-playthrough-"};
    game::Game game({dir.path(), ""}, [](Runtime& rt) { return tickedMixer(rt, makeSdlMixer()); });
    std::fprintf(stderr, "booted    rss %6.1f MB  peak %6.1f MB\n", statusMb("VmRSS"),
                 statusMb("VmHWM"));
    DesktopConfig config;
    config.windowW = w, config.windowH = h;
    std::unique_ptr<Walk> walk;
    DesktopBackend* backend = nullptr;
    config.onStart = [&](Runtime&) {
        game.start();
        walk = std::make_unique<Walk>(game, *backend, stages);
    };
    config.afterTicks = [&](Runtime&) { walk->step(); };
    DesktopBackend desktop(game.runtime(), config);
    backend = &desktop;
    auto t0 = std::chrono::steady_clock::now();
    int status = desktop.run();
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (status != 0 || !walk) return 1;
    DesktopBackend::Stats s = desktop.stats();
    std::printf(
        "peak_rss_mb=%.1f menu_peak_rss_mb=%.1f rss_end_mb=%.1f kept_pictures_max_mb=%.1f "
        "budget_mb=%.1f frames=%llu ticks=%llu seconds=%.0f window=%dx%d stages=%d final=%d\n",
        walk->peakMb(), walk->menuPeakMb(), statusMb("VmRSS"),
        static_cast<double>(walk->keptMax()) / (1 << 20),
        static_cast<double>(RasterCache::instance().budget()) / (1 << 20),
        static_cast<unsigned long long>(s.framesDrawn), static_cast<unsigned long long>(s.ticks),
        secs, s.pixelW, s.pixelH, walk->stagesLeft(), walk->finished() ? 1 : 0);
    return walk->finished() ? 0 : 1;
}

}  // namespace
}  // namespace kh

int main(int argc, char** argv) {
    kh::keepHeapLean();  // as the game's own main does
    return kh::run(argc, argv);
}
