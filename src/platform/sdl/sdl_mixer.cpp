#include "platform/sdl/sdl_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/sound/mixer_core.h"

namespace kh {
namespace {

using sound_detail::ChannelControl;

// SDL_mixer's channel-finished callback takes no user data, so its reports go to one queue.
// It runs on the audio thread when a sound ends, and synchronously inside Mix_HaltChannel; it
// only records the channel number. The game thread takes the reports in advance().
std::mutex gFinishedMutex;
std::vector<int> gFinished;

void onChannelFinished(int channel) {
    std::lock_guard<std::mutex> lock(gFinishedMutex);
    gFinished.push_back(channel);
}

std::vector<int> takeFinished() {
    std::lock_guard<std::mutex> lock(gFinishedMutex);
    std::vector<int> out;
    out.swap(gFinished);
    return out;
}

std::atomic<bool> gDeviceOwned{false};

// Frames mixed, and the device rate, for sdlMixedSeconds().
std::atomic<unsigned long long> gMixedFrames{0};
std::atomic<int> gMixRate{44100};
std::atomic<int> gMixBytesPerFrame{4};

// A one-channel sound being played by the mixer itself (see OwnVoices).
struct Voice {
    int id = 0;  // SoundChannel::id() of its play
    const int16_t* samples = nullptr;
    size_t frames = 0;
    size_t at = 0;      // the next frame to mix
    int loopsLeft = 0;  // whole plays still to follow the current one
    int volume = MIX_MAX_VOLUME;
};

// The one-channel sounds playing: mixed into the device's stream after SDL_mixer's own
// channels, on the audio thread (onPostMix); started, changed and stopped on the game thread.
struct OwnVoices {
    std::mutex mutex;
    std::vector<Voice> voices;

    // Mixes each voice into `frames` stereo frames; a voice whose last loop is out goes.
    void mixInto(int16_t* stream, size_t frames) {
        std::lock_guard<std::mutex> lock(mutex);
        for (size_t i = 0; i < voices.size();) {
            Voice& v = voices[i];
            size_t done = 0;
            while (done < frames) {
                if (v.at >= v.frames) {
                    if (v.loopsLeft <= 0) break;
                    --v.loopsLeft, v.at = 0;
                }
                size_t n = std::min(frames - done, v.frames - v.at);
                mixOneChannel(stream + 2 * done, v.samples + v.at, n, v.volume);
                v.at += n, done += n;
            }
            if (v.at >= v.frames && v.loopsLeft <= 0) {
                voices.erase(voices.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }
};

void onPostMix(void* own, Uint8* stream, int len) {
    if (own && len > 0 && gMixBytesPerFrame.load() == 4)
        static_cast<OwnVoices*>(own)->mixInto(reinterpret_cast<int16_t*>(stream),
                                              static_cast<size_t>(len) / 4);
    gMixedFrames += static_cast<unsigned long long>(len / gMixBytesPerFrame.load());
}

constexpr int kInitialChannels = 32;

// One sound in the device's format: the bank's own samples where they already are, else a
// converted copy; or a one-channel sound that the mixer mixes itself (`oneChannel`).
struct Converted {
    std::string name;
    size_t frames = 0;
    bool oneChannel = false;  // played from the bank's samples by OwnVoices, with no chunk
    std::vector<Uint8> data;  // the copy, if one was needed
    struct View {
        const Uint8* bytes = nullptr;
        size_t size = 0;
    } view;                      // the samples the chunk plays
    Mix_Chunk* chunk = nullptr;  // views `view`; does not own it
};

// What an SDL_mixer channel is doing for us.
struct Slot {
    std::shared_ptr<SoundChannel> channel;  // null: free
    Mix_Chunk* firstPart = nullptr;         // a view from the start position (owned here)
    Mix_Chunk* whole = nullptr;             // the whole sound, for the loops after the first
    int loopsAfterFirst = 0;                // whole plays still to start after firstPart
};

struct DeviceState {
    std::vector<Slot> slots;  // indexed by SDL_mixer channel number
    OwnVoices own;            // the one-channel sounds playing
};

class SdlMixer final : public Mixer {
  public:
    SdlMixer(int freq, Uint16 format, int channels)
        : freq_(freq), format_(format), channels_(channels) {
        bytesPerFrame_ = static_cast<int>(SDL_AUDIO_BITSIZE(format_) / 8) * channels_;
        state_ = std::make_shared<DeviceState>();
        state_->slots.resize(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)));
        gMixRate = freq_;
        gMixBytesPerFrame = std::max(1, bytesPerFrame_);
        Mix_SetPostMix(onPostMix, &state_->own);
        Mix_ChannelFinished(onChannelFinished);
    }

    ~SdlMixer() override {
        Mix_ChannelFinished(nullptr);
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        for (auto& s : state_->slots) freeViews(s);
        state_.reset();  // channels kept by the game now call nothing
        for (auto& [sound, c] : cache_)
            if (c.chunk) Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        takeFinished();
        gDeviceOwned = false;
    }

    std::shared_ptr<SoundChannel> play(const Sound& sound, double startMs, int loops,
                                       double volume) override {
        auto c = core_.start(sound, startMs, loops, volume);
        notifyPlay({c->soundName(), c->loops(), c->volume(), c->id()});
        Converted* conv = converted(sound);
        // Nothing to play aloud (an empty sound, or the device refused): the channel still
        // ends on time, by game time, like every other.
        if (conv && conv->oneChannel) {
            startOwnVoice(c, sound);
        } else if (conv) {
            startOnDevice(c, *conv);
        }
        return c;
    }

    std::shared_ptr<SoundChannel> idleChannel() override { return core_.idle(); }

    // Completions come in game time, from each sound's length, as on every backend: the device
    // only frees its slots. So a recording replays headless to the same state, tick for tick
    // (the locked-door gate among the rest).
    void advance(Tick tick) override {
        for (int slot : takeFinished()) slotFinished(slot);
        core_.addTime(tick, true);
        core_.deliver();
    }

    size_t playingChannels() const override { return core_.playing(); }

  private:
    Converted* converted(const Sound& sound) {
        auto it = cache_.find(&sound);
        if (it != cache_.end()) {
            // A different sound at the same address (the old one was destroyed): convert anew.
            if (it->second.name == sound.name && it->second.frames == sound.frames() &&
                it->second.oneChannel == (sound.stride() == 1))
                return it->second.chunk || it->second.oneChannel ? &it->second : nullptr;
            if (it->second.chunk) Mix_FreeChunk(it->second.chunk);
            cache_.erase(it);
        }
        Converted& c = cache_[&sound];
        c.name = sound.name;
        c.frames = sound.frames();
        if (sound.frames() == 0) return nullptr;
        bool deviceStereo = format_ == AUDIO_S16SYS && channels_ == 2 && freq_ == sound.sampleRate;
        if (deviceStereo && sound.stride() == 1) {
            // Mixed by the mixer itself from the bank's samples, into both sides as it goes.
            c.oneChannel = true;
            return &c;
        }
        if (deviceStereo) {
            // The bank is already in the device's format: played from it, with no copy.
            c.chunk = Mix_QuickLoad_RAW(
                reinterpret_cast<Uint8*>(const_cast<int16_t*>(sound.samples.data())),
                static_cast<Uint32>(sound.samples.size() * sizeof(int16_t)));
            c.view = {reinterpret_cast<const Uint8*>(sound.samples.data()),
                      sound.samples.size() * sizeof(int16_t)};
            return c.chunk ? &c : nullptr;
        }
        // SDL's converter into the device's format, channels and rate.
        SDL_AudioCVT cvt;
        int need =
            SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(sound.stride()),
                              sound.sampleRate, format_, static_cast<Uint8>(channels_), freq_);
        if (need < 0) return nullptr;
        size_t bytes = sound.samples.size() * sizeof(int16_t);
        c.data.resize(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
        std::memcpy(c.data.data(), sound.samples.data(), bytes);
        if (need > 0) {
            cvt.buf = c.data.data();
            cvt.len = static_cast<int>(bytes);
            if (SDL_ConvertAudio(&cvt) != 0) return nullptr;
            c.data.resize(static_cast<size_t>(cvt.len_cvt));
        } else {
            c.data.resize(bytes);
        }
        c.view = {c.data.data(), c.data.size()};
        c.chunk = Mix_QuickLoad_RAW(c.data.data(), static_cast<Uint32>(c.data.size()));
        return c.chunk ? &c : nullptr;
    }

    // Plays a one-channel sound on the mixer's own voices: from the start position to the end,
    // then whole loops, as startOnDevice does.
    void startOwnVoice(const std::shared_ptr<SoundChannel>& c, const Sound& sound) {
        Voice v;
        v.id = c->id();
        v.samples = sound.samples.data();
        v.frames = sound.frames();
        v.at = static_cast<size_t>(std::llround(ChannelControl::startMs(*c) * freq_ / 1000.0));
        if (v.at >= v.frames) return;  // past its end: nothing to play aloud
        v.loopsLeft = c->loops() - 1;
        v.volume = toSdlVolume(c->volume());
        {
            std::lock_guard<std::mutex> lock(state_->own.mutex);
            state_->own.voices.push_back(v);
        }
        std::weak_ptr<DeviceState> weak = state_;
        int id = v.id;
        auto withVoice = [weak, id](auto change) {
            auto st = weak.lock();
            if (!st) return;
            std::lock_guard<std::mutex> lock(st->own.mutex);
            auto& vs = st->own.voices;
            auto it =
                std::find_if(vs.begin(), vs.end(), [id](const Voice& x) { return x.id == id; });
            if (it != vs.end()) change(vs, it);
        };
        ChannelControl::setHooks(
            *c,
            [withVoice](SoundChannel& ch) {
                int volume = toSdlVolume(ch.volume());
                withVoice([volume](auto&, auto it) { it->volume = volume; });
            },
            [withVoice](SoundChannel&) { withVoice([](auto& vs, auto it) { vs.erase(it); }); });
    }

    int freeSlot() {
        auto& slots = state_->slots;
        for (size_t i = 0; i < slots.size(); ++i)
            if (!slots[i].channel) return static_cast<int>(i);
        int before = static_cast<int>(slots.size());
        int now = Mix_AllocateChannels(before * 2);
        if (now <= before) return -1;
        slots.resize(static_cast<size_t>(now));
        return before;
    }

    bool startOnDevice(const std::shared_ptr<SoundChannel>& c, Converted& conv) {
        int slot = freeSlot();
        if (slot < 0) return false;
        Slot& s = state_->slots[static_cast<size_t>(slot)];
        s.whole = conv.chunk;
        s.firstPart = nullptr;
        s.loopsAfterFirst = 0;
        Mix_Chunk* first = conv.chunk;
        int sdlLoops = c->loops() - 1;  // SDL_mixer's loop count N plays N + 1 times
        size_t offset =
            static_cast<size_t>(std::llround(ChannelControl::startMs(*c) * freq_ / 1000.0)) *
            static_cast<size_t>(bytesPerFrame_);
        if (offset > 0) {
            // The first loop plays from the start position, later ones whole: a view of the
            // tail first, then the whole sound for the remaining loops.
            if (offset >= conv.view.size) return false;
            s.firstPart = Mix_QuickLoad_RAW(const_cast<Uint8*>(conv.view.bytes) + offset,
                                            static_cast<Uint32>(conv.view.size - offset));
            if (!s.firstPart) return false;
            first = s.firstPart;
            s.loopsAfterFirst = c->loops() - 1;
            sdlLoops = 0;
        }
        Mix_Volume(slot, toSdlVolume(c->volume()));
        if (Mix_PlayChannel(slot, first, sdlLoops) != slot) {
            freeViews(s);
            s = Slot{};
            return false;
        }
        s.channel = c;
        std::weak_ptr<DeviceState> weak = state_;
        ChannelControl::setHooks(
            *c,
            [weak, slot](SoundChannel& ch) {
                auto st = weak.lock();
                if (st && owns(*st, slot, ch)) Mix_Volume(slot, toSdlVolume(ch.volume()));
            },
            [weak, slot](SoundChannel& ch) {
                auto st = weak.lock();
                // The halt reports the channel finished; advance() then frees the slot, and
                // the channel, being stopped, sends nothing.
                if (st && owns(*st, slot, ch)) Mix_HaltChannel(slot);
            });
        return true;
    }

    static bool owns(const DeviceState& st, int slot, const SoundChannel& ch) {
        return slot >= 0 && static_cast<size_t>(slot) < st.slots.size() &&
               st.slots[static_cast<size_t>(slot)].channel.get() == &ch;
    }

    void slotFinished(int slot) {
        if (slot < 0 || static_cast<size_t>(slot) >= state_->slots.size()) return;
        Slot& s = state_->slots[static_cast<size_t>(slot)];
        if (!s.channel) return;
        if (s.channel->playing() && s.loopsAfterFirst > 0 && s.whole) {
            // The first part (from the start position) has ended: the whole loops follow.
            int loops = s.loopsAfterFirst;
            s.loopsAfterFirst = 0;
            if (Mix_PlayChannel(slot, s.whole, loops - 1) == slot) return;
        }
        // The device has played it out; its completion comes in game time (advance()).
        freeViews(s);
        s = Slot{};
    }

    static void freeViews(Slot& s) {
        if (s.firstPart) Mix_FreeChunk(s.firstPart);
        s.firstPart = nullptr;
    }

    static int toSdlVolume(double v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME));
    }

    int freq_;
    Uint16 format_;
    int channels_;
    int bytesPerFrame_ = 4;
    sound_detail::MixerCore core_;
    std::shared_ptr<DeviceState> state_;
    std::map<const Sound*, Converted> cache_;
};

// The audio libraries SDL tries in turn print their own complaints on standard error when there
// is no device (ALSA several lines of them). While the device is being opened standard error
// goes to /dev/null; the mixer then says in one line what happened. The game is still on one
// thread at that point, so nothing else is written meanwhile.
class QuietStderr {
  public:
    QuietStderr() {
#if defined(__unix__) || defined(__APPLE__)
        std::fflush(stderr);
        saved_ = dup(2);
        int null = open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0) dup2(null, 2);
        if (null >= 0) close(null);
#endif
    }
    ~QuietStderr() {
#if defined(__unix__) || defined(__APPLE__)
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, 2);
            close(saved_);
        }
#endif
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace

void mixOneChannel(int16_t* stereo, const int16_t* mono, size_t frames, int volume) {
    // A block at a time through SDL's own mixing: a few hundred frames on the stack, never a
    // copy of the sound.
    constexpr size_t kBlock = 256;
    int16_t both[2 * kBlock];
    while (frames > 0) {
        size_t n = std::min(frames, kBlock);
        for (size_t i = 0; i < n; ++i) both[2 * i] = both[2 * i + 1] = mono[i];
        SDL_MixAudioFormat(reinterpret_cast<Uint8*>(stereo), reinterpret_cast<const Uint8*>(both),
                           AUDIO_S16SYS, static_cast<Uint32>(n * 4), volume);
        stereo += 2 * n, mono += n, frames -= n;
    }
}

double sdlMixedSeconds() {
    return static_cast<double>(gMixedFrames.load()) / std::max(1, gMixRate.load());
}

std::unique_ptr<Mixer> makeSdlMixer() {
    bool expected = false;
    if (!gDeviceOwned.compare_exchange_strong(expected, true)) {
        std::fputs("keyhole: the audio device is already in use; sound plays silently\n", stderr);
        return makeHeadlessMixer();
    }
    std::string why;
    {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            why = SDL_GetError();
        } else if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            why = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!why.empty()) {
        std::fprintf(stderr, "keyhole: no audio device (%s); sound plays silently\n", why.c_str());
        gDeviceOwned = false;
        return makeHeadlessMixer();
    }
    int freq = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &channels);
    return std::make_unique<SdlMixer>(freq, format, channels);
}

}  // namespace kh
