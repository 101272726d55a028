#pragma once
// The game's sound model: sounds, channels and the mixer interface.
//
// A Sound is a block of synthesized samples, made once at boot and reused for every play. The
// Mixer plays a sound from a start position with a loop count and a volume and hands back a
// SoundChannel: the game's handle on that one play. A channel reports its position, takes volume
// changes while it plays, can be stopped, and fires its completion handlers once, when every loop
// has been played. Many channels play at once; starting an effect never cuts off an earlier one.
//
// Threading: every call here is made on the game thread, and completion handlers run only from
// Mixer::advance(), which the runtime calls once per tick. Backends that play on an audio thread
// queue their completions and hand them out there.
//
// Time: the mixer is told of every tick and its rate (advance()), and counts them exactly. The
// headless mixer takes all its time from that, so the same ticks give the same completions on every
// run.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/events.h"
#include "platform/game_time.h"

namespace kh {

// One synthesized sound, kept in the audio device's sample format (16-bit): stereo frames,
// interleaved (left, right, left, ...), or, for a sound made from one channel, that channel
// alone (one sample a frame), which the mixers play on both sides.
struct Sound {
    std::string name;  // bank name, e.g. "uksKinni"
    int sampleRate = 44100;
    int channels = 2;              // 1: one channel, heard on both sides; 2: stereo
    std::vector<int16_t> samples;  // `channels` per frame
    // Samples a frame: 1 for a one-channel sound, else 2.
    size_t stride() const { return channels == 1 ? 1 : 2; }
    size_t frames() const { return samples.size() / stride(); }
    // Length of one play in milliseconds (frames / sampleRate).
    double durationMs() const;

    // Samples as -1..1 values, for making and analysing sounds.
    static int16_t toPcm(float v);
    static float toFloat(int16_t v) { return static_cast<float>(v) / 32767.0f; }
    float left(size_t frame) const { return toFloat(samples[stride() * frame]); }
    float right(size_t frame) const { return toFloat(samples[stride() * frame + stride() - 1]); }
    std::vector<float> leftSide() const;
    std::vector<float> rightSide() const;
    // A sound from its two sides; with an empty `right`, a one-channel sound of `left`.
    static Sound fromFloats(std::string name, int sampleRate, const std::vector<float>& left,
                            const std::vector<float>& right = {});
};

class SoundChannel;

// What a completion handler receives: the channel that has played all its loops.
struct SoundEvent {
    std::shared_ptr<SoundChannel> channel;
};

namespace sound_detail {
class ChannelControl;
}

// The handle of one play (or the idle channel). Safe to keep, read and call after the play has
// ended, after it was stopped, and after the mixer that made it is gone: it then just reports its
// last state and ignores volume changes and stop.
class SoundChannel : public std::enable_shared_from_this<SoundChannel> {
  public:
    using CompletionHandler = std::function<void(const SoundEvent&)>;

    // Unique within its mixer, increasing from 1 in order of creation (idle channels included).
    int id() const { return id_; }
    // Milliseconds played within the current loop. 0 for the idle channel; the position where it
    // was stopped for a stopped channel; the sound's length once every loop has played.
    double position() const;
    double volume() const { return volume_; }
    // 0..1 (values outside are clamped); takes effect at once, also while playing. Affects this
    // channel only.
    void setVolume(double v);
    // Stops at once. A stopped channel never sends its completion, even one already due but not
    // yet handed out. Stopping a channel that has ended does nothing.
    void stop();
    // True from play until it is stopped or its last loop has ended. False for the idle channel.
    bool playing() const { return state_ == State::Playing; }
    // Bank name of the sound being played ("" for the idle channel).
    const std::string& soundName() const { return soundName_; }
    // Loop count this channel was started with (at least 1; 0 for the idle channel).
    int loops() const { return loops_; }
    // Length of one loop of the sound, in milliseconds (0 for the idle channel).
    double durationMs() const { return durationMs_; }

    // Completion handlers, keyed by name like every handler in the game. Attaching a key that is
    // already attached does nothing. They run once, on the game thread, from Mixer::advance(),
    // in the order attached; a handler attached while they run does not run for this completion,
    // one detached before its turn is skipped. Handlers stay attached afterwards (a channel
    // completes only once) until detached or the channel is dropped.
    void onComplete(const std::string& key, CompletionHandler handler);
    void offComplete(const std::string& key);
    size_t completionHandlers() const { return handlers_.size(); }
    bool hasCompletionHandler(const std::string& key) const { return handlers_.has(key); }

    // Channels are made by mixers only (see sound_detail::ChannelControl).
    struct Private;
    SoundChannel(const Private&, int id, std::string soundName, double durationMs, double startMs,
                 int loops, double volume);

  private:
    friend class sound_detail::ChannelControl;
    enum class State { Idle, Playing, Finished, Completed, Stopped };

    int id_;
    std::string soundName_;
    double durationMs_;
    double startMs_;
    int loops_;
    double volume_;
    GameTime elapsed_;        // game time since play
    double stoppedAtMs_ = 0;  // position when stopped
    State state_;
    ListenerList<const SoundEvent> handlers_;
    // Set by a backend that plays aloud; they hold only weak references to its state, so a
    // channel kept after its mixer is gone calls nothing.
    std::function<void(SoundChannel&)> volumeHook_, stopHook_;
};

// One start of a sound, as the driver's `sounds` log reports it.
struct PlayRecord {
    std::string name;
    int loops = 1;  // the loop count played (at least 1)
    double volume = 1;
    int channel = 0;  // SoundChannel::id()
};

class Mixer {
  public:
    virtual ~Mixer() = default;
    // Starts `sound` at startMs (clamped to 0..length) with `loops` plays (1 = once, 2 = twice;
    // less than 1 counts as 1) at `volume` (clamped to 0..1). The first loop plays from startMs to
    // the end, every further loop the whole sound. Channels already playing go on untouched. The
    // sound must stay alive while it plays (the bank keeps every sound for the whole run).
    virtual std::shared_ptr<SoundChannel> play(const Sound& sound, double startMs, int loops,
                                               double volume) = 0;
    // A channel that plays nothing (position 0, never completes), on which volume can be set
    // before any effect plays.
    virtual std::shared_ptr<SoundChannel> idleChannel() = 0;
    // Called by the runtime once per tick, on the game thread, with the tick (1000/30 ms at 30
    // ticks a second, 1000 ms at 1 a second; counted exactly). Completion handlers run from here
    // only. A completion is due at the first advance() after which the game time since play
    // reaches (length - startMs) + length * (loops - 1).
    virtual void advance(Tick tick) = 0;
    // Channels currently playing.
    virtual size_t playingChannels() const = 0;

    // Called with every play, after the channel exists (the driver's `sounds` log).
    void setPlayObserver(std::function<void(const PlayRecord&)> observer) {
        observer_ = std::move(observer);
    }

  protected:
    void notifyPlay(const PlayRecord& record) const {
        if (observer_) observer_(record);
    }

  private:
    std::function<void(const PlayRecord&)> observer_;
};

// Plays nothing aloud; all time comes from advance(), so completions arrive at reproducible ticks.
std::unique_ptr<Mixer> makeHeadlessMixer();

}  // namespace kh
