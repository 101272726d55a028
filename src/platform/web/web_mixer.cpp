#include "platform/web/web_mixer.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/sound/mixer_core.h"

// The page's Web Audio, in web_audio.js. Outside the browser there is none: the mixer is then
// silent and keeps time like the headless one.
#ifdef __EMSCRIPTEN__
extern "C" {
int khAudioOpen();
int khAudioState();
int khAudioUpload(const int16_t* samples, int frames, int rate, int channels);
void khAudioRelease(int buffer);
int khAudioStart(int buffer, double offsetSeconds, double totalSeconds, double volume);
void khAudioSetVolume(int voice, double volume);
void khAudioStop(int voice);
}
#else
namespace {
int khAudioOpen() {
    return 0;
}
int khAudioState() {
    return 0;
}
int khAudioUpload(const int16_t*, int, int, int) {
    return -1;
}
void khAudioRelease(int) {}
int khAudioStart(int, double, double, double) {
    return -1;
}
void khAudioSetVolume(int, double) {}
void khAudioStop(int) {}
}  // namespace
#endif

namespace kh::web {
namespace {

using sound_detail::ChannelControl;

// Less than this much left of a channel is not worth starting a voice for.
constexpr double kShortestVoiceMs = 1.0;

// One channel of ours that is playing, and the page's voice for it, if it has one yet.
struct Play {
    std::weak_ptr<SoundChannel> channel;
    int buffer = -1;     // the sound's AudioBuffer
    int voice = -1;      // the page's buffer source, once started
    bool tried = false;  // a start was tried (a refused one is not tried again)
};

struct Voices {
    std::vector<Play> plays;
};

class WebMixer final : public Mixer {
  public:
    WebMixer() : audio_(khAudioOpen() != 0), voices_(std::make_shared<Voices>()) {}

    ~WebMixer() override {
        // Channels the game keeps after the mixer is gone fall silent with it.
        for (const Play& p : voices_->plays)
            if (p.voice >= 0) khAudioStop(p.voice);
        for (const auto& [sound, b] : buffers_)
            if (b.buffer >= 0) khAudioRelease(b.buffer);
    }

    std::shared_ptr<SoundChannel> play(const Sound& sound, double startMs, int loops,
                                       double volume) override {
        auto c = core_.start(sound, startMs, loops, volume);
        notifyPlay({c->soundName(), c->loops(), c->volume(), c->id()});
        if (audio_) {
            dropEnded();
            int buffer = uploaded(sound);
            if (buffer >= 0) {
                voices_->plays.push_back({c, buffer});
                hook(*c);
                // Before the first touch the page's audio is suspended: the voice starts when it
                // runs (advance()), at the place game time has reached by then.
                if (running()) startVoice(voices_->plays.back(), *c);
            }
        }
        return c;
    }

    std::shared_ptr<SoundChannel> idleChannel() override { return core_.idle(); }

    void advance(Tick tick) override {
        if (audio_ && running()) {
            for (Play& p : voices_->plays) {
                if (p.tried) continue;
                auto c = p.channel.lock();
                if (c && c->playing()) startVoice(p, *c);
            }
        }
        core_.addTime(tick, true);
        core_.deliver();
        dropEnded();
    }

    size_t playingChannels() const override { return core_.playing(); }

  private:
    bool running() const { return khAudioState() == 2; }

    // The sound's AudioBuffer, made on its first play and kept for the whole run.
    int uploaded(const Sound& sound) {
        auto it = buffers_.find(&sound);
        if (it != buffers_.end()) {
            // A different sound at the same address (the old one was destroyed): upload anew.
            if (it->second.name == sound.name && it->second.frames == sound.frames())
                return it->second.buffer;
            if (it->second.buffer >= 0) khAudioRelease(it->second.buffer);
            buffers_.erase(it);
        }
        Buffer& b = buffers_[&sound];
        b.name = sound.name;
        b.frames = sound.frames();
        if (sound.frames() > 0 && sound.frames() <= static_cast<size_t>(INT32_MAX))
            b.buffer = khAudioUpload(sound.samples.data(), static_cast<int>(sound.frames()),
                                     sound.sampleRate, static_cast<int>(sound.stride()));
        return b.buffer;
    }

    // Starts the page's voice for `c` where game time has got to: the rest of the current loop,
    // then whole loops up to the end of the last.
    static void startVoice(Play& p, const SoundChannel& c) {
        double leftMs = ChannelControl::dueMs(c) - ChannelControl::elapsedMs(c);
        if (leftMs < kShortestVoiceMs) return;
        p.tried = true;
        p.voice = khAudioStart(p.buffer, c.position() / 1000.0, leftMs / 1000.0, c.volume());
    }

    // Volume changes and stop reach the voice; they hold the voices weakly, so a channel kept
    // after the mixer is gone calls nothing.
    void hook(SoundChannel& c) {
        std::weak_ptr<Voices> weak = voices_;
        auto voiceOf = [weak](SoundChannel& ch) {
            auto v = weak.lock();
            if (!v) return -1;
            for (const Play& p : v->plays)
                if (p.channel.lock().get() == &ch) return p.voice;
            return -1;
        };
        ChannelControl::setHooks(
            c,
            [voiceOf](SoundChannel& ch) {
                int voice = voiceOf(ch);
                if (voice >= 0) khAudioSetVolume(voice, ch.volume());
            },
            [voiceOf](SoundChannel& ch) {
                int voice = voiceOf(ch);
                if (voice >= 0) khAudioStop(voice);
            });
    }

    // Forgets plays whose channel has ended or been stopped. A voice still sounding the last
    // moments of a channel that has completed in game time plays out; the page frees it.
    void dropEnded() {
        std::erase_if(voices_->plays, [](const Play& p) {
            auto c = p.channel.lock();
            return !c || !c->playing();
        });
    }

    struct Buffer {
        std::string name;
        size_t frames = 0;
        int buffer = -1;
    };

    bool audio_;
    sound_detail::MixerCore core_;
    std::shared_ptr<Voices> voices_;
    std::map<const Sound*, Buffer> buffers_;
};

}  // namespace

std::unique_ptr<Mixer> makeWebMixer() {
    return std::make_unique<WebMixer>();
}

AudioState audioState() {
    switch (khAudioState()) {
        case 1:
            return AudioState::Suspended;
        case 2:
            return AudioState::Running;
        case 3:
            return AudioState::Closed;
        default:
            return AudioState::Missing;
    }
}

const char* audioStateName(AudioState s) {
    switch (s) {
        case AudioState::Missing:
            return "missing";
        case AudioState::Suspended:
            return "suspended";
        case AudioState::Running:
            return "running";
        case AudioState::Closed:
            return "closed";
    }
    return "missing";
}

}  // namespace kh::web
