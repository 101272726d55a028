// Sound: the cost of making the bank at boot, and the cost of mixing while the game plays.
//
//   BM_BuildSoundBank          the whole bank (58 effects and the title music), on one thread
//   BM_BuildEffects            the 58 effects alone
//   BM_BuildTitleMusic         the title music alone
//   BM_SdlMixEightEffectsAndMusic
//       SDL2_mixer on SDL's "dummy" audio driver (a real device thread and mixing, no sound
//       card): the title music and 8 looping effects play for half a second of wall time per
//       iteration. Reported: the process's CPU time per second of audio actually mixed
//       (cpu_per_audio_s, and cpu_percent = the share of one core that mixing needs).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "assets/sounds/sound_assets.h"
#include "platform/sdl/sdl_mixer.h"

namespace {

void BM_BuildSoundBank(benchmark::State& state) {
    for (auto _ : state) {
        kh::SoundBank bank = kh::buildSoundBank();
        benchmark::DoNotOptimize(bank.size());
    }
}
BENCHMARK(BM_BuildSoundBank)->Unit(benchmark::kMillisecond);

void BM_BuildEffects(benchmark::State& state) {
    auto names = kh::effectNames();
    for (auto _ : state) {
        size_t frames = 0;
        for (const auto& n : names) frames += kh::buildSound(n)->frames();
        benchmark::DoNotOptimize(frames);
    }
}
BENCHMARK(BM_BuildEffects)->Unit(benchmark::kMillisecond);

void BM_BuildTitleMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(kh::buildSound(kh::kTitleMusic)->frames());
}
BENCHMARK(BM_BuildTitleMusic)->Unit(benchmark::kMillisecond);

double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

void BM_SdlMixEightEffectsAndMusic(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    kh::SoundBank bank = kh::buildSoundBank();
    auto mixer = kh::makeSdlMixer();
    const char* effects[] = {"chainSaw", "shotter", "gong", "plahvatus",
                             "voolab",   "mjau",    "coin", "uksAvaneb"};
    mixer->play(*bank.find(kh::kTitleMusic), 0, 1000, 1.0);
    for (const char* e : effects) mixer->play(*bank.find(e), 0, 1000, 1.0);
    // Every sound is converted to the device format on its first play; let the device settle.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    double cpu0 = processCpuSeconds(), audio0 = kh::sdlMixedSeconds();
    for (auto _ : state) {
        // Half a second of play, ticking the mixer as the game would at 30 ticks a second.
        for (int t = 0; t < 15; ++t) {
            mixer->advance(kh::Tick{30});
            std::this_thread::sleep_for(std::chrono::microseconds(33333));
        }
    }
    double cpu = processCpuSeconds() - cpu0, audio = kh::sdlMixedSeconds() - audio0;
    if (audio <= 0) {
        state.SkipWithError("the dummy device mixed nothing");
        return;
    }
    state.counters["audio_s"] = audio;
    state.counters["cpu_per_audio_s"] = cpu / audio;
    state.counters["cpu_percent"] = 100.0 * cpu / audio;
}
BENCHMARK(BM_SdlMixEightEffectsAndMusic)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
