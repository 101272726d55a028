// The desktop mixer on SDL2_mixer: with SDL's "dummy" audio driver it runs the real pipeline
// (device thread, mixing, channel-finished callbacks) without a sound card; with no device at all
// it must still keep time so that the game plays on.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/sdl/sdl_mixer.h"

namespace kh {
namespace {

constexpr Tick kTick{30};

// A tone as stereo frames, or (channels 1) as one channel, as the bank keeps its effects.
Sound tone(const std::string& name, double ms, int channels = 2) {
    Sound s;
    s.name = name;
    s.channels = channels;
    size_t n = static_cast<size_t>(ms * 44.1);
    for (size_t i = 0; i < n; ++i) {
        float v = 0.2f * static_cast<float>(std::sin(i * 0.05));
        for (int c = 0; c < channels; ++c) s.samples.push_back(Sound::toPcm(v));
    }
    return s;
}

struct AudioDriver {
    explicit AudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
    ~AudioDriver() { unsetenv("SDL_AUDIODRIVER"); }
};

// Ticks the mixer in real time, as the game loop would, until `done` or `limitMs` passes.
template <class Done>
void runFor(Mixer& m, double limitMs, Done done) {
    auto start = std::chrono::steady_clock::now();
    while (!done()) {
        m.advance(kTick);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (std::chrono::steady_clock::now() - start >
            std::chrono::duration<double, std::milli>(limitMs))
            break;
    }
}

TEST(SoundSdlMixer, WithoutAnAudioDeviceSaysSoOnceAndKeepsTime) {
    AudioDriver none("no-such-audio-driver");
    testing::internal::CaptureStderr();
    auto m = makeSdlMixer();
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(m);
    EXPECT_NE(err.find("no audio device"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    Sound s = tone("uksKinni", 1000);
    auto c = m->play(s, 0, 2, 1);
    int calls = 0, tick = 0;
    c->onComplete("k", [&](const SoundEvent&) { ++calls; });
    for (int t = 1; t <= 80 && !calls; ++t) {
        m->advance(kTick);
        tick = t;
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tick, 60);
}

TEST(SoundSdlMixer, CompletionsComeInGameTimeOnTheGameThread) {
    AudioDriver dummy("dummy");
    testing::internal::CaptureStderr();
    auto m = makeSdlMixer();
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(err, "") << "the dummy driver should open";
    Sound s = tone("beep", 120);
    auto c = m->play(s, 0, 2, 1);
    auto game = std::this_thread::get_id();
    int calls = 0;
    std::thread::id ranOn;
    c->onComplete("k", [&](const SoundEvent& e) {
        ++calls;
        ranOn = std::this_thread::get_id();
        EXPECT_EQ(e.channel, c);
    });
    // Two plays of 120 ms end in game time on the eighth tick (266 ms), as they do headless,
    // however fast or slow the device plays them.
    for (int tick = 1; tick <= 7; ++tick) {
        m->advance(kTick);
        EXPECT_EQ(calls, 0) << "tick " << tick;
        EXPECT_TRUE(c->playing());
    }
    m->advance(kTick);
    ASSERT_EQ(calls, 1);
    EXPECT_EQ(ranOn, game);
    EXPECT_FALSE(c->playing());
    // Nothing more arrives later.
    runFor(*m, 200, [] { return false; });
    EXPECT_EQ(calls, 1);
}

TEST(SoundSdlMixer, StoppedChannelNeverCompletesAndOthersPlayOn) {
    AudioDriver dummy("dummy");
    auto m = makeSdlMixer();
    Sound longOne = tone("chainSaw", 2000), shortOne = tone("coin", 150);
    auto stopped = m->play(longOne, 0, 1, 1);
    auto other = m->play(shortOne, 0, 1, 0.5);
    int stoppedCalls = 0, otherCalls = 0;
    stopped->onComplete("k", [&](const SoundEvent&) { ++stoppedCalls; });
    other->onComplete("k", [&](const SoundEvent&) { ++otherCalls; });
    m->advance(kTick);
    stopped->stop();  // SDL reports the halted channel finished at once; that must not count
    stopped->setVolume(0.1);  // harmless on a stopped channel
    EXPECT_FALSE(stopped->playing());
    runFor(*m, 3000, [&] { return otherCalls > 0; });
    runFor(*m, 200, [] { return false; });
    EXPECT_EQ(stoppedCalls, 0);
    EXPECT_EQ(otherCalls, 1);
    EXPECT_DOUBLE_EQ(other->volume(), 0.5);
}

TEST(SoundSdlMixer, ManyEffectsAtOnceAllPlayToTheirEnd) {
    AudioDriver dummy("dummy");
    auto m = makeSdlMixer();
    Sound s = tone("selectah", 100);
    int done = 0;
    std::vector<std::shared_ptr<SoundChannel>> chans;
    for (int i = 0; i < 70; ++i) {  // more than the channels SDL_mixer starts with
        chans.push_back(m->play(s, 0, 1, 1));
        chans.back()->onComplete("k", [&](const SoundEvent&) { ++done; });
    }
    EXPECT_EQ(m->playingChannels(), 70u);
    runFor(*m, 3000, [&] { return done == 70; });
    EXPECT_EQ(done, 70);
}

TEST(SoundSdlMixer, StartPositionLoopsAndStopOnTheDevice) {
    AudioDriver dummy("dummy");
    auto m = makeSdlMixer();
    for (int channels : {2, 1}) {  // played by SDL_mixer's channels / by the mixer's own voices
        SCOPED_TRACE(channels);
        Sound s = tone("drum", 200, channels);
        auto c = m->play(s, 100, 2, 1);  // 100 ms of the first loop, then a whole one
        int calls = 0;
        c->onComplete("k", [&](const SoundEvent&) { ++calls; });
        auto stopped = m->play(s, 0, 50, 1);
        int stoppedCalls = 0;
        stopped->onComplete("k", [&](const SoundEvent&) { ++stoppedCalls; });
        stopped->setVolume(0.5);
        runFor(*m, 3000, [&] { return calls > 0; });
        EXPECT_EQ(calls, 1);
        stopped->stop();
        EXPECT_FALSE(stopped->playing());
        // Past the end of the sound: nothing to play, it ends on the next tick.
        auto past = m->play(s, 5000, 1, 1);
        int pastCalls = 0;
        past->onComplete("k", [&](const SoundEvent&) { ++pastCalls; });
        m->advance(kTick);
        EXPECT_EQ(pastCalls, 1);
        EXPECT_EQ(stoppedCalls, 0);
        EXPECT_EQ(m->playingChannels(), 0u);
    }
}

// A one-channel effect mixes into the device's stream to exactly the samples its stereo form
// gives through SDL's mixing, at every volume, over what is already in the stream (clipping
// included), across the mixer's block boundaries.
TEST(SoundSdlMixer, OneChannelSoundMixesAsItsStereoForm) {
    const size_t frames = 700;
    std::vector<int16_t> mono(frames), stereo(2 * frames), under(2 * frames);
    for (size_t i = 0; i < frames; ++i) {
        mono[i] = static_cast<int16_t>(std::lround(32767 * std::sin(i * 0.11)));
        stereo[2 * i] = stereo[2 * i + 1] = mono[i];
        // What other sounds put there first: quiet, then near full scale both ways.
        under[2 * i] = static_cast<int16_t>(i < 300 ? 1000 : 30000);
        under[2 * i + 1] = static_cast<int16_t>(i < 300 ? -1000 : -30000);
    }
    for (int volume : {0, 1, 64, 127, MIX_MAX_VOLUME}) {
        SCOPED_TRACE(volume);
        std::vector<int16_t> want = under, got = under;
        SDL_MixAudioFormat(reinterpret_cast<Uint8*>(want.data()),
                           reinterpret_cast<const Uint8*>(stereo.data()), AUDIO_S16SYS,
                           static_cast<Uint32>(stereo.size() * 2), volume);
        mixOneChannel(got.data(), mono.data(), frames, volume);
        EXPECT_EQ(got, want);
    }
}

}  // namespace
}  // namespace kh
