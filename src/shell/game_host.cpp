// The game as the driver sees it: the booted game on the headless backend, its root's fields,
// its saved store, the sounds it started, its adverts, and the invariants the monkey checks.
#include <algorithm>

#include "driver/host.h"
#include "framework/stage_table.h"
#include "platform/headless/headless.h"
#include "shell/game.h"
#include "shell/game_host.h"

namespace kh::driver {

namespace {

using game::FieldValue;

JsonValue toJson(const FieldValue& v) {
    if (auto b = std::get_if<bool>(&v)) return JsonValue(*b);
    if (auto d = std::get_if<double>(&v)) return JsonValue(*d);
    if (auto s = std::get_if<std::string>(&v)) return JsonValue(*s);
    return JsonValue(nullptr);
}

// The handlers on the display root, counted per kind.
std::vector<size_t> rootWatchers(Runtime& rt) {
    std::vector<size_t> counts;
    for (int t = 0; t < kEventTypeCount; ++t)
        counts.push_back(rt.root().listenerCount(static_cast<EventType>(t)));
    counts.push_back(rt.accelerometer().handlerCount());
    return counts;
}

}  // namespace

class GameHost final : public DriverHost {
  public:
    game::Game& game() { return game_; }

    explicit GameHost(const HostOptions& opts)
        : game_({opts.storeDir, opts.arch}, [this, arch = opts.arch](Runtime& rt) {
              headless::configure(rt, arch);
              auto m = headless::attachMixer(rt);
              sounds_.attach(*m);
              return m;
          }) {
        game_.runtime().screens().onLeft = [this](int index) { screenLeft(index); };
        auto entered = game_.runtime().screens().onEntered;
        game_.runtime().screens().onEntered = [this, entered](int index) {
            if (entered) entered(index);
            screenEntered(index);
        };
        game_.start();
        lastCounter_ = game_.root().numberOfButtons;
    }

    Runtime& runtime() override { return game_.runtime(); }

    std::optional<JsonValue> field(std::string_view name) override {
        auto v = game_.root().field(name);
        if (!v) return std::nullopt;
        return toJson(*v);
    }
    KeyValues storeMemory() override { return storeValues(game_.store().values()); }
    KeyValues storeDisk() override { return storeValues(game_.store().readDisk()); }
    std::vector<PlayRecord> takeSounds() override { return sounds_.take(); }
    bool bannerShown() override { return game_.root().ads().bannerShown(); }
    int takeInterstitials() override { return game_.root().ads().takeInterstitialRequests(); }

    std::vector<Invariant> invariants() override {
        return {
            {"unlock counter within 2 to 61 and never falling",
             [this]() -> std::optional<std::string> {
                 int c = game_.root().numberOfButtons;
                 if (c < game::kFirstCounter || c > game::kLastCounter)
                     return "numberOfButtons is " + std::to_string(c);
                 if (c < lastCounter_)
                     return "numberOfButtons fell from " + std::to_string(lastCounter_) + " to " +
                            std::to_string(c);
                 lastCounter_ = c;
                 return std::nullopt;
             }},
            {"saved counter never below the last one flushed",
             [this]() -> std::optional<std::string> {
                 auto disk = game_.store().readDisk();
                 auto it = disk.find(game::kLevelsUnlocked);
                 long long onDisk = it == disk.end() ? 0 : std::atoll(it->second.c_str());
                 if (onDisk > flushedCounter_) flushedCounter_ = onDisk;
                 if (onDisk < flushedCounter_)
                     return "levelsUnlocked on storage is " + std::to_string(onDisk) + ", below " +
                            std::to_string(flushedCounter_);
                 return std::nullopt;
             }},
            {"a stage left leaves the root's watchers as they were",
             [this]() -> std::optional<std::string> {
                 if (watcherProblem_.empty()) return std::nullopt;
                 std::string p = watcherProblem_;
                 watcherProblem_.clear();
                 return p;
             }},
        };
    }

  private:
    bool isStage(int index) const {
        return index >= game::kFirstStageScreen && index <= game::kLastStageScreen;
    }

    void screenEntered(int index) {
        // Remember what the root carried before the stage's set-up ran. The set-up has already
        // run when this is called, so take the watchers as they stood at the previous leave.
        if (isStage(index)) beforeStage_ = beforeEnter_;
    }

    void screenLeft(int index) {
        // The next screen's set-up has not run yet: the root carries only what outlives screens.
        auto now = rootWatchers(game_.runtime());
        if (isStage(index) && !beforeStage_.empty()) {
            // An exit watcher may still be playing its animation out: one tick watcher more is
            // allowed, and it must belong to the exit.
            auto allowed = beforeStage_;
            allowed[static_cast<int>(EventType::Tick)] += 1;
            for (size_t i = 0; i < now.size(); ++i) {
                if (now[i] > allowed[i]) {
                    watcherProblem_ =
                        std::string("after leaving screen ") + std::to_string(index) +
                        ", the root has " + std::to_string(now[i]) + " " +
                        (i < kEventTypeCount ? eventTypeName(static_cast<EventType>(i))
                                             : "accelerometer") +
                        " handlers, " + std::to_string(beforeStage_[i]) + " before it was entered";
                    break;
                }
            }
        }
        beforeEnter_ = now;
    }

    SoundLog sounds_;
    game::Game game_;
    int lastCounter_ = 2;
    long long flushedCounter_ = 0;
    std::vector<size_t> beforeEnter_, beforeStage_;
    std::string watcherProblem_;
};

game::Game& gameOf(DriverHost& host) {
    return static_cast<GameHost&>(host).game();
}

std::unique_ptr<DriverHost> makeGameHost(const HostOptions& options) {
    return std::make_unique<GameHost>(options);
}

}  // namespace kh::driver
