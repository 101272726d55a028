/*
 * Keeps each sound channel's state and game time, and hands out completions on the thread that
 * advances the mixer. A channel goes from playing to finished when its time is up, then to
 * completed when its handlers run; stop() can cut in before that and cancels the completion.
 * MixerCore holds running channels in active_ and ended ones in pending_, and a backend calls
 * addTime before deliver so that a sound's completion arrives in the tick that ends it. The silent
 * mixer at the end is that core with no device behind it.
 */
#include "platform/sound/sound.h"

#include <algorithm>
#include <cmath>

#include "platform/sound/mixer_core.h"

namespace kh {

double Sound::durationMs() const {
    // A rate of zero or less gives length 0 and avoids the division.
    if (sampleRate <= 0) return 0;
    return static_cast<double>(frames()) * 1000.0 / sampleRate;
}

// Scaling by 32767 keeps both ends symmetric: 1.0 gives 32767, -1.0 gives -32767, and 0.5 rounds
// up from 16383.5 to 16384.
int16_t Sound::toPcm(float v) {
    float c = v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
    return static_cast<int16_t>(std::lround(c * 32767.0f));
}

std::vector<float> Sound::leftSide() const {
    std::vector<float> out(frames());
    for (size_t i = 0; i < out.size(); ++i) out[i] = left(i);
    return out;
}

std::vector<float> Sound::rightSide() const {
    std::vector<float> out(frames());
    for (size_t i = 0; i < out.size(); ++i) out[i] = right(i);
    return out;
}

Sound Sound::fromFloats(std::string name, int sampleRate, const std::vector<float>& left,
                        const std::vector<float>& right) {
    Sound s;
    s.name = std::move(name);
    s.sampleRate = sampleRate;
    // An empty right side means a one-channel sound. Otherwise the left side sets the length: a
    // shorter right side is padded with silence and a longer one is cut.
    if (right.empty()) {
        s.channels = 1;
        s.samples.resize(left.size());
        for (size_t i = 0; i < left.size(); ++i) s.samples[i] = toPcm(left[i]);
        return s;
    }
    s.samples.resize(left.size() * 2);
    for (size_t i = 0; i < left.size(); ++i) {
        s.samples[2 * i] = toPcm(left[i]);
        s.samples[2 * i + 1] = toPcm(i < right.size() ? right[i] : 0.0f);
    }
    return s;
}

SoundChannel::SoundChannel(const Private&, int id, std::string soundName, double durationMs,
                           double startMs, int loops, double volume)
    : id_(id),
      soundName_(std::move(soundName)),
      durationMs_(durationMs),
      startMs_(startMs),
      loops_(loops),
      volume_(volume),
      state_(loops > 0 ? State::Playing : State::Idle) {}

// Only the first loop begins at startMs_. For a 1000 ms sound started at 400 with 3 loops, the
// first loop lasts 600 ms and the end is due at 2600; at 700 ms elapsed the position is 100, in
// the second loop.
double SoundChannel::position() const {
    switch (state_) {
        case State::Idle:
            return 0;
        case State::Stopped:
            return stoppedAtMs_;
        case State::Finished:
        case State::Completed:
            return durationMs_;
        case State::Playing:
            break;
    }
    double t = elapsed_.ms();
    // Must come before the fmod, which would wrap the exact end of the last loop back to 0.
    if (t >= sound_detail::ChannelControl::dueMs(*this)) return durationMs_;
    double first = durationMs_ - startMs_;
    if (t < first) return startMs_ + t;
    if (durationMs_ <= 0) return 0;
    return std::fmod(t - first, durationMs_);
}

void SoundChannel::setVolume(double v) {
    if (!(v >= 0)) v = 0;  // NaN too
    volume_ = std::min(v, 1.0);
    if (volumeHook_) volumeHook_(*this);
}

void SoundChannel::stop() {
    if (state_ != State::Playing && state_ != State::Finished) return;
    // Read before the state changes, since position() returns stoppedAtMs_ itself once the channel
    // is stopped.
    stoppedAtMs_ = position();
    bool wasPlaying = state_ == State::Playing;
    state_ = State::Stopped;
    // A channel that has finished but is not yet delivered skips the hook; its new state alone
    // makes deliver() pass over it.
    if (wasPlaying && stopHook_) stopHook_(*this);
}

void SoundChannel::onComplete(const std::string& key, CompletionHandler handler) {
    handlers_.attach(key, std::move(handler));
}

void SoundChannel::offComplete(const std::string& key) {
    handlers_.detach(key);
}

namespace sound_detail {

bool ChannelControl::finish(SoundChannel& c) {
    if (c.state_ != SoundChannel::State::Playing) return false;
    c.state_ = SoundChannel::State::Finished;
    return true;
}

void ChannelControl::deliver(SoundChannel& c) {
    if (c.state_ != SoundChannel::State::Finished) return;
    // Set before the handlers run, so a handler that calls stop() changes nothing and the
    // completion cannot be sent twice.
    c.state_ = SoundChannel::State::Completed;
    // shared_from_this needs a channel owned by a shared_ptr, which is how start() and idle()
    // create them.
    SoundEvent ev{c.shared_from_this()};
    c.handlers_.dispatch(ev);
}

std::shared_ptr<SoundChannel> MixerCore::start(const Sound& sound, double startMs, int loops,
                                               double volume) {
    double length = sound.durationMs();
    // Written as a negation so that NaN also becomes 0. A start past the end is then capped to the
    // length, so a single loop is due at 0 and ends on the next addTime.
    if (!(startMs >= 0)) startMs = 0;
    startMs = std::min(startMs, length);
    loops = std::max(loops, 1);
    if (!(volume >= 0)) volume = 0;
    volume = std::min(volume, 1.0);
    auto c = std::make_shared<SoundChannel>(SoundChannel::Private{}, nextId_++, sound.name, length,
                                            startMs, loops, volume);
    prune();
    active_.push_back(c);
    return c;
}

std::shared_ptr<SoundChannel> MixerCore::idle() {
    // Zero loops puts the channel in the idle state. It uses up an id but never enters active_, so
    // it gains no time and completes nothing.
    return std::make_shared<SoundChannel>(SoundChannel::Private{}, nextId_++, std::string(), 0.0,
                                          0.0, 0, 1.0);
}

void MixerCore::prune() {
    std::erase_if(active_, [](const std::shared_ptr<SoundChannel>& c) { return !c->playing(); });
}

void MixerCore::addTime(Tick tick, bool completeByTime) {
    prune();
    // Game time is counted in whole ticks, so a one-second sound ends on tick 30 exactly, however
    // long the game has run.
    std::vector<std::shared_ptr<SoundChannel>> ended;
    // Endings are only collected here, since every channel needs this tick's time before they can
    // be put in order.
    for (auto& c : active_) {
        ChannelControl::addTime(*c, tick);
        if (completeByTime && ChannelControl::elapsedMs(*c) >= ChannelControl::dueMs(*c)) {
            ended.push_back(c);
        }
    }
    // The one that ended earliest within this tick (largest overshoot) goes first.
    std::stable_sort(ended.begin(), ended.end(), [](const auto& a, const auto& b) {
        // With 1020 ms elapsed on both, a channel due at 1000 overshoots by 20 and one due at 1010
        // by 10, so the first is delivered first.
        double oa = ChannelControl::elapsedMs(*a) - ChannelControl::dueMs(*a);
        double ob = ChannelControl::elapsedMs(*b) - ChannelControl::dueMs(*b);
        if (oa != ob) return oa > ob;
        return a->id() < b->id();
    });
    for (auto& c : ended) finish(c);
    // Drops the channels just finished from active_; pending_ holds its own reference until
    // delivery.
    prune();
}

void MixerCore::finish(const std::shared_ptr<SoundChannel>& channel) {
    if (ChannelControl::finish(*channel)) pending_.push_back(channel);
}

void MixerCore::deliver() {
    // Handlers may queue further completions (a backend finishing a channel they stopped does
    // not, since a stopped channel never finishes); take them in turns until none is left.
    while (!pending_.empty()) {
        // The batch is moved out because a handler may add to pending_, which would invalidate a
        // loop running over it. A channel stopped by an earlier handler in the batch is skipped by
        // its state.
        auto batch = std::move(pending_);
        pending_.clear();
        for (auto& c : batch) ChannelControl::deliver(*c);
    }
}

size_t MixerCore::playing() const {
    size_t n = 0;
    // Channels stopped since the last prune are still listed, so the size of active_ would count
    // too many.
    for (auto& c : active_) n += c->playing() ? 1 : 0;
    return n;
}

}  // namespace sound_detail

namespace {

// Silent: every channel ends when the ticks given to advance() reach its length.
class HeadlessMixer final : public Mixer {
  public:
    std::shared_ptr<SoundChannel> play(const Sound& sound, double startMs, int loops,
                                       double volume) override {
        auto c = core_.start(sound, startMs, loops, volume);
        // Reports the values held by the channel, after start() has brought them into range, not
        // the raw arguments.
        notifyPlay({c->soundName(), c->loops(), c->volume(), c->id()});
        return c;
    }
    std::shared_ptr<SoundChannel> idleChannel() override { return core_.idle(); }
    void advance(Tick tick) override {
        core_.addTime(tick, true);
        core_.deliver();
    }
    size_t playingChannels() const override { return core_.playing(); }

  private:
    sound_detail::MixerCore core_;
};

}  // namespace

std::unique_ptr<Mixer> makeHeadlessMixer() {
    return std::make_unique<HeadlessMixer>();
}

}  // namespace kh
