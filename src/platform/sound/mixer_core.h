#pragma once
// Shared machinery of the mixer backends: making channels, numbering them, keeping game time per
// channel and handing out completions in a fixed order. Included by backends only; game code
// uses sound.h.
#include <memory>
#include <vector>

#include "platform/sound/sound.h"

namespace kh {

struct SoundChannel::Private {};

namespace sound_detail {

// Backend-side access to a channel's state.
class ChannelControl {
  public:
    static void setHooks(SoundChannel& c, std::function<void(SoundChannel&)> onVolume,
                         std::function<void(SoundChannel&)> onStop) {
        c.volumeHook_ = std::move(onVolume);
        c.stopHook_ = std::move(onStop);
    }
    static void addTime(SoundChannel& c, Tick tick) { c.elapsed_ += tick; }
    static double elapsedMs(const SoundChannel& c) { return c.elapsed_.ms(); }
    static double startMs(const SoundChannel& c) { return c.startMs_; }
    // Game time from play to the end of the last loop.
    static double dueMs(const SoundChannel& c) {
        return (c.durationMs_ - c.startMs_) + c.durationMs_ * (c.loops_ - 1);
    }
    // Playing -> finished, its completion waiting to be handed out. False if it was not playing.
    static bool finish(SoundChannel& c);
    // Finished -> completed: runs the completion handlers once. Does nothing in any other state
    // (a channel stopped meanwhile sends nothing).
    static void deliver(SoundChannel& c);
    static bool isFinished(const SoundChannel& c) {
        return c.state_ == SoundChannel::State::Finished;
    }
};

// Channels, ids and game time for one mixer.
class MixerCore {
  public:
    // A new playing channel for `sound`; arguments are normalised as Mixer::play describes.
    std::shared_ptr<SoundChannel> start(const Sound& sound, double startMs, int loops,
                                        double volume);
    std::shared_ptr<SoundChannel> idle();

    // Adds a tick of game time to every playing channel. With `completeByTime`, channels whose last
    // loop has ended by then are finished, in the order in which they ended (ties: older channel
    // first), and their completions queued.
    void addTime(Tick tick, bool completeByTime);
    // Finishes one channel (for backends told by the audio device), queueing its completion.
    void finish(const std::shared_ptr<SoundChannel>& channel);
    // Hands out the queued completions, oldest first. Handlers may play, stop and finish
    // channels; completions queued while this runs are handed out in the same call.
    void deliver();

    size_t playing() const;
    const std::vector<std::shared_ptr<SoundChannel>>& active() const { return active_; }

  private:
    void prune();

    int nextId_ = 1;
    std::vector<std::shared_ptr<SoundChannel>> active_;   // started and not yet seen ended
    std::vector<std::shared_ptr<SoundChannel>> pending_;  // finished, completion not handed out
};

}  // namespace sound_detail
}  // namespace kh
