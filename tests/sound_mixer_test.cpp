// The mixer as the game sees it: channels, completions at the right tick, stop, volume, ids.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/sound/sound.h"

namespace kh {
namespace {

// Checks a headless mixer by stepping simulated time by hand: a test plays zero-filled sounds,
// calls advance() once per tick, and reads back channel state and completion calls. No real time
// passes, so hours of playback can be tested and the tick on which a sound ends is exact. Expected
// ticks follow from frame counts at 44100 frames a second. A Tick holds a rate in ticks per
// second, so this one lasts 1000/30 ms and covers 1470 frames.
constexpr Tick kTick{30};

// Two samples go in per frame because the sound is left at its default stereo layout: 44100
// frames, one second, need 88200 zeros. Silence is enough, as these tests look at timing and
// channel state and not at sample values.
Sound silentSound(const std::string& name, size_t frames) {
    Sound s;
    s.name = name;
    s.samples.assign(2 * frames, 0);
    return s;
}

// Advances tick by tick until the channel's completion arrives; returns the tick (1-based) or 0
// if none came within `maxTicks`. Also checks it arrives exactly once.
int completionTick(Mixer& m, const std::shared_ptr<SoundChannel>& c, int maxTicks,
                   Tick tickMs = kTick) {
    // The handler writes to these locals by reference and stays attached on return. If the mixer
    // is advanced again later, `maxTicks` must already have reached the completion.
    int calls = 0, tick = 0;
    c->onComplete("probe", [&](const SoundEvent& e) {
        EXPECT_EQ(e.channel, c);
        ++calls;
    });
    // Runs on to `maxTicks` even after the completion has come, since stopping early would hide a
    // second one.
    for (int t = 1; t <= maxTicks; ++t) {
        m.advance(tickMs);
        if (calls > 0 && tick == 0) tick = t;
    }
    // Zero calls pass here, because the return value 0 already tells the caller that none came.
    EXPECT_LE(calls, 1) << "a completion must fire once";
    return tick;
}

TEST(SoundMixer, CompletionArrivesAtTheTickTheLastLoopEnds) {
    struct Case {
        const char* what;
        size_t frames;
        double startMs;
        int loops;
        Tick tickMs;
        // Expected tick, counted from 1.
        int tick;
    };
    // A sound ends on the first tick that reaches its last frame: 44100 frames take 30 ticks of
    // 1470, and one frame more needs a 31st. The start offset shortens the first loop only, so
    // starting at 500 ms with two loops gives 500 + 1000 = 1500 ms, or 45 ticks.
    const Case cases[] = {
        {"one second, once", 44100, 0, 1, kTick, 30},
        {"one second, twice", 44100, 0, 2, kTick, 60},
        {"one frame past a tick", 44101, 0, 1, kTick, 31},
        {"half a second, twice", 22050, 0, 2, kTick, 30},
        {"from the middle, once", 44100, 500, 1, kTick, 15},
        {"from the middle, twice: later loops play whole", 44100, 500, 2, kTick, 45},
        {"loop count 0 plays once", 44100, 0, 0, kTick, 30},
        {"loop count -3 plays once", 44100, 0, -3, kTick, 30},
        {"background: one tick a second", 44100, 0, 1, Tick{1}, 1},
        {"background: 1.5 s ends on the second tick", 66150, 0, 1, Tick{1}, 2},
        {"start past the end: ends on the next tick", 44100, 5000, 1, kTick, 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto m = makeHeadlessMixer();
        Sound s = silentSound("s", k.frames);
        auto c = m->play(s, k.startMs, k.loops, 1.0);
        EXPECT_TRUE(c->playing());
        // The 40 spare ticks let a late or repeated completion show up.
        EXPECT_EQ(completionTick(*m, c, k.tick + 40, k.tickMs), k.tick);
        EXPECT_FALSE(c->playing());
    }
}

TEST(SoundMixer, LongLoopedMusicEndsOnItsTickAfterHours) {
    // Ten hours of a one-second loop: summed tick lengths used to run a tick late by then.
    auto m = makeHeadlessMixer();
    Sound s = silentSound("s", 44100);
    auto c = m->play(s, 0, 36000, 1.0);
    // 1,080,000 ticks. The loop below stops one short of this, so both an early and a late end are
    // caught.
    const int due = 30 * 36000;
    for (int i = 1; i < due; ++i) m->advance(kTick);
    EXPECT_TRUE(c->playing());
    m->advance(kTick);
    EXPECT_FALSE(c->playing());
}

TEST(SoundMixer, PositionFollowsGameTimeWithinTheCurrentLoop) {
    auto m = makeHeadlessMixer();
    Sound s = silentSound("s", 44100);
    auto c = m->play(s, 0, 2, 1);
    EXPECT_DOUBLE_EQ(c->position(), 0);
    for (int i = 0; i < 15; ++i) m->advance(kTick);
    EXPECT_NEAR(c->position(), 500, 1e-6);
    // 45 ticks are now 1500 ms in all, which is 500 ms into the second loop.
    for (int i = 0; i < 30; ++i) m->advance(kTick);
    EXPECT_NEAR(c->position(), 500, 1e-6) << "second loop starts again from 0";
    auto idle = m->idleChannel();
    EXPECT_DOUBLE_EQ(idle->position(), 0);
    EXPECT_FALSE(idle->playing());
    // 75 ticks pass the end at tick 60. The position then reads 1000, the length of one loop and
    // not the 2000 ms played.
    for (int i = 0; i < 30; ++i) m->advance(kTick);
    EXPECT_DOUBLE_EQ(c->position(), 1000) << "an ended channel rests at the end";
    EXPECT_DOUBLE_EQ(idle->position(), 0);
}

TEST(SoundMixer, StoppedChannelSendsNoCompletion) {
    auto m = makeHeadlessMixer();
    Sound s = silentSound("s", 44100);
    auto stopped = m->play(s, 0, 1, 1);
    auto other = m->play(s, 0, 1, 1);
    int stoppedCalls = 0, otherCalls = 0;
    stopped->onComplete("k", [&](const SoundEvent&) { ++stoppedCalls; });
    other->onComplete("k", [&](const SoundEvent&) { ++otherCalls; });
    for (int i = 0; i < 10; ++i) m->advance(kTick);
    stopped->stop();
    EXPECT_FALSE(stopped->playing());
    double at = stopped->position();
    // Ten ticks are about 333.3 ms.
    EXPECT_NEAR(at, 10 * kTick.ms(), 1e-6);
    // Goes well past tick 30, where the stopped channel would have ended. `other` proves that
    // completions were being delivered meanwhile.
    for (int i = 0; i < 60; ++i) m->advance(kTick);
    EXPECT_EQ(stoppedCalls, 0);
    EXPECT_EQ(otherCalls, 1) << "stopping one channel leaves the others alone";
    EXPECT_DOUBLE_EQ(stopped->position(), at) << "a stopped channel keeps where it stopped";
    stopped->stop();  // again: harmless
    EXPECT_EQ(stoppedCalls, 0);
}

TEST(SoundMixer, ChannelStoppedByAnotherCompletionInTheSameTickSendsNothing) {
    // Both end on tick 30; the first one's handler stops the second before its turn.
    auto m = makeHeadlessMixer();
    Sound s = silentSound("s", 44100);
    auto first = m->play(s, 0, 1, 1);
    auto second = m->play(s, 0, 1, 1);
    int secondCalls = 0;
    // Relies on completions being delivered in the order the channels were started.
    first->onComplete("k", [&](const SoundEvent&) { second->stop(); });
    second->onComplete("k", [&](const SoundEvent&) { ++secondCalls; });
    for (int i = 0; i < 40; ++i) m->advance(kTick);
    EXPECT_EQ(secondCalls, 0);
}

TEST(SoundMixer, ChangingOneChannelsVolumeLeavesTheOthers) {
    auto m = makeHeadlessMixer();
    std::vector<PlayRecord> log;
    // Set before the first play so that all three are logged. The idle channel adds no record.
    m->setPlayObserver([&](const PlayRecord& r) { log.push_back(r); });
    Sound music = silentSound("TitleMusic", 44100 * 4);
    Sound fx = silentSound("coin", 4410);
    auto idle = m->idleChannel();
    idle->setVolume(0);  // before any effect plays
    auto a = m->play(music, 0, 1000, 1.0);
    auto b = m->play(fx, 0, 1, 0.5);
    auto c = m->play(fx, 0, 1, 1.0);
    // Changed after the start, so the logged 0.5 below shows that the record keeps the starting
    // volume.
    b->setVolume(0.25);
    EXPECT_DOUBLE_EQ(idle->volume(), 0);
    EXPECT_DOUBLE_EQ(a->volume(), 1.0);
    EXPECT_DOUBLE_EQ(b->volume(), 0.25);
    EXPECT_DOUBLE_EQ(c->volume(), 1.0);
    a->setVolume(0);
    EXPECT_DOUBLE_EQ(b->volume(), 0.25);
    EXPECT_DOUBLE_EQ(c->volume(), 1.0);
    // Out of range values are clamped.
    c->setVolume(3);
    EXPECT_DOUBLE_EQ(c->volume(), 1.0);
    c->setVolume(-1);
    EXPECT_DOUBLE_EQ(c->volume(), 0.0);
    // The log reports the volume each sound was started with.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].name, "TitleMusic");
    EXPECT_EQ(log[0].loops, 1000);
    EXPECT_DOUBLE_EQ(log[1].volume, 0.5);
    EXPECT_EQ(log[2].channel, c->id());
}

TEST(SoundMixer, IdsIncreaseFromOneInCreationOrderIdleIncluded) {
    auto m = makeHeadlessMixer();
    Sound s = silentSound("beep", 100);
    auto idle = m->idleChannel();
    auto a = m->play(s, 0, 1, 1);
    auto b = m->play(s, 0, 1, 1);
    EXPECT_EQ(idle->id(), 1);
    EXPECT_EQ(a->id(), 2);
    EXPECT_EQ(b->id(), 3);
    EXPECT_EQ(a->soundName(), "beep");
    EXPECT_EQ(idle->soundName(), "");
    // A second mixer numbers its own channels from 1.
    auto m2 = makeHeadlessMixer();
    EXPECT_EQ(m2->idleChannel()->id(), 1);
}

TEST(SoundMixer, HandlersAreKeyedAndMayStartNewSounds) {
    auto m = makeHeadlessMixer();
    Sound s = silentSound("uksKinni", 44100 / 2);
    auto c = m->play(s, 0, 1, 1);
    int calls = 0, gone = 0;
    std::shared_ptr<SoundChannel> next;
    // The first handler under a key wins: had the second replaced it or joined it, `calls` would
    // end at 100 or 101 and not 1.
    c->onComplete("soundCompleteHandler", [&](const SoundEvent&) { ++calls; });
    c->onComplete("soundCompleteHandler", [&](const SoundEvent&) { calls += 100; });  // ignored
    c->onComplete("detached", [&](const SoundEvent&) { ++gone; });
    c->onComplete("chain", [&](const SoundEvent&) { next = m->play(s, 0, 1, 1); });
    c->offComplete("detached");
    // Left are "soundCompleteHandler" and "chain".
    EXPECT_EQ(c->completionHandlers(), 2u);
    for (int i = 0; i < 15; ++i) m->advance(kTick);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(gone, 0);
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->playing()) << "a sound started from a completion starts afresh";
    // The full 15 ticks for 22050 frames: the tick whose completion started this sound does not
    // count towards it.
    EXPECT_EQ(completionTick(*m, next, 30), 15);
}

TEST(SoundMixer, AnEarlierEffectIsNeverCutOffByLaterOnes) {
    auto m = makeHeadlessMixer();
    Sound longOne = silentSound("wallDown", 44100 * 2);
    Sound shortOne = silentSound("beep", 4410);
    auto first = m->play(longOne, 0, 1, 1);
    std::vector<std::shared_ptr<SoundChannel>> later;
    for (int i = 0; i < 40; ++i) later.push_back(m->play(shortOne, 0, 1, 1));
    // One long sound and 40 short ones, all playing at once with no channel reused.
    EXPECT_EQ(m->playingChannels(), 41u);
    EXPECT_EQ(completionTick(*m, first, 70), 60);
    // The short sounds last 100 ms, three ticks, so they ended long before the first one did.
    for (auto& c : later) EXPECT_FALSE(c->playing());
}

// The inner scope destroys both the mixer and the sound, and the channel must still answer from
// its own state. With no mixer left to advance it, it stays playing at one tick's position until
// stop() is called.
TEST(SoundMixer, ChannelOutlivesItsMixer) {
    std::shared_ptr<SoundChannel> c;
    {
        auto m = makeHeadlessMixer();
        Sound s = silentSound("s", 44100);
        c = m->play(s, 0, 1, 1);
        m->advance(kTick);
    }
    EXPECT_TRUE(c->playing());
    c->setVolume(0.5);
    EXPECT_DOUBLE_EQ(c->volume(), 0.5);
    c->stop();
    EXPECT_FALSE(c->playing());
    EXPECT_NEAR(c->position(), kTick.ms(), 1e-6);
}

}  // namespace
}  // namespace kh
