// The browser mixer in a page of its own: plays the game's kinds of sound through Web Audio at
// 30 ticks a second and logs what happens on the page's console, for audio_test.mjs to read.
//
// Script, by the number of ticks played so far:
//   0   "boot" (1 s) plays once, "music" (2 s) plays with 1000 loops, "cut" (1 s) plays once.
//   5   "cut" is stopped: it must never complete.
//   30  "boot" completes (game time, even while the page's audio is still suspended).
//   60  level of the mix (silence), then "ready": waits for the player's first touch.
//   R   the page's audio runs (first tick that sees it). The music joins in.
//   R+6 level of the mix (the music).          R+10 music volume 0.
//   R+18 level (silence).                      R+20 "tone" (0.5 s) plays with 2 loops.
//   R+30 level (the tone).                     R+50 the tone completes (game time).
//   R+62 level (silence: the tone's voice has ended after its two loops), then "done".
// Levels come from the page (window.probeLevel: an analyser on the mixer's output).
//
// With "?bank" it plays the game's own bank instead: it synthesizes it at start-up (timed), and
// once the audio runs plays the title music (R), takes its level (R+15), then plays every effect
// at once (R+20, the first plays' uploads timed) and logs each completion.
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "assets/sounds/sound_assets.h"
#include "platform/sound/sound.h"
#include "platform/web/web_mixer.h"

// The page's view of the mix: the analyser's level (-1: no audio), the audio clock in seconds.
EM_JS(double, pageLevel, (), { return window.probeLevel ? window.probeLevel() : -1; });
EM_JS(double, pageAudioTime, (), {
    var a = Module["keyholeAudio"];
    return a ? a.context.currentTime : -1;
});
EM_JS(int, pageWantsBank, (), { return location.search.indexOf("bank") >= 0 ? 1 : 0; });

namespace {

using namespace kh;

constexpr int kRate = 44100;

// A steady tone with short fades, so it starts and stops without a click.
Sound tone(const std::string& name, double seconds, double hz, double amplitude) {
    size_t n = static_cast<size_t>(seconds * kRate);
    std::vector<float> v(n);
    const double kPi = 3.14159265358979323846;
    for (size_t i = 0; i < n; ++i) {
        double fade =
            std::min({1.0, static_cast<double>(i) / 441, static_cast<double>(n - i) / 441});
        v[i] = static_cast<float>(amplitude * fade * std::sin(2 * kPi * hz * i / kRate));
    }
    return Sound::fromFloats(name, kRate, v);
}

struct Probe {
    bool bankMode = pageWantsBank() != 0;
    std::unique_ptr<Mixer> mixer = web::makeWebMixer();
    SoundBank bank;
    int effects = 0, completions = 0;
    Sound boot = tone("boot", 1.0, 330, 0.5);
    Sound music = tone("music", 2.0, 220, 0.5);
    Sound cut = tone("cut", 1.0, 550, 0.5);
    Sound beep = tone("tone", 0.5, 440, 0.5);
    std::shared_ptr<SoundChannel> musicCh, cutCh, toneCh;
    int tick = 0;  // ticks played (mixer advances)
    int runningAt = -1;
    bool reported = false;
    web::AudioState state = web::AudioState::Missing;

    // Plays `s` from its start and logs its completion with the tick it is due on: the first
    // tick by whose end `loops` plays of its frames have passed in game time.
    void play(const Sound& s, int loops, std::shared_ptr<SoundChannel>* keep = nullptr) {
        auto c = mixer->play(s, 0, loops, 1.0);
        if (!bankMode)
            std::printf("probe: play %s channel=%d loops=%d tick=%d\n", s.name.c_str(), c->id(),
                        loops, tick);
        long long rate = s.sampleRate;
        long long due = tick + (static_cast<long long>(s.frames()) * loops * 30 + rate - 1) / rate;
        std::string name = s.name;
        int id = c->id();
        c->onComplete("probe", [this, name, id, due](const SoundEvent&) {
            std::printf("probe: complete %s channel=%d tick=%d due=%lld\n", name.c_str(), id, tick,
                        due);
            ++completions;
        });
        if (keep) *keep = c;
    }

    void level(const char* what) {
        std::printf("probe: level %s tick=%d rms=%.4f audioTime=%.3f\n", what, tick, pageLevel(),
                    pageAudioTime());
    }

    void reportState() {
        web::AudioState now = web::audioState();
        if (!reported || now != state)
            std::printf("probe: state %s tick=%d audioTime=%.3f\n", web::audioStateName(now), tick,
                        pageAudioTime());
        state = now;
        reported = true;
    }

    void start() {
        if (bankMode) {
            double t0 = emscripten_get_now();
            bank = buildSoundBank();
            double seconds = 0;
            for (const auto& s : bank.sounds()) seconds += s->durationMs() / 1000;
            std::printf("probe: bank sounds=%zu seconds=%.1f synthMs=%.1f\n", bank.size(), seconds,
                        emscripten_get_now() - t0);
            reportState();
            return;
        }
        reportState();
        play(boot, 1);
        play(music, 1000, &musicCh);
        play(cut, 1, &cutCh);
    }

    // One tick of the game: the script's step for the ticks played so far, then the mixer's
    // advance (completions it hands out are logged with the tick that has just been played).
    void step() {
        reportState();
        if (bankMode) {
            bankStep();
        } else {
            toneStep();
        }
        ++tick;
        mixer->advance(Tick{30});
    }

    void bankStep() {
        if (tick == 60) {
            level("suspended");
            std::printf("probe: ready tick=%d\n", tick);
        }
        if (runningAt < 0 && tick >= 60 && state == web::AudioState::Running) runningAt = tick;
        if (runningAt < 0) return;
        int t = tick - runningAt;
        if (t == 0) {
            double t0 = emscripten_get_now();
            play(*bank.find(kTitleMusic), 1000, &musicCh);
            std::printf("probe: bank music seconds=%.1f uploadMs=%.1f\n",
                        musicCh->durationMs() / 1000, emscripten_get_now() - t0);
        }
        if (t == 15) level("bankmusic");
        if (t == 20) {
            musicCh->setVolume(0);
            double t0 = emscripten_get_now();
            int n = 0;
            for (const auto& s : bank.sounds())
                if (s->name != kTitleMusic) play(*s, 1), ++n;
            effects = n;
            std::printf("probe: bank effects=%d uploadMs=%.1f tick=%d\n", n,
                        emscripten_get_now() - t0, tick);
        }
        if (effects > 0 && completions == effects) {
            std::printf("probe: done tick=%d playing=%zu\n", tick, mixer->playingChannels());
            effects = -1;
        }
    }

    void toneStep() {
        if (tick == 5) {
            cutCh->stop();
            std::printf("probe: stopped cut channel=%d tick=%d\n", cutCh->id(), tick);
        }
        if (tick == 60) {
            level("suspended");
            std::printf("probe: ready tick=%d\n", tick);
        }
        if (runningAt < 0 && tick >= 60 && state == web::AudioState::Running) {
            runningAt = tick;
            std::printf("probe: music position=%.4f tick=%d\n", musicCh->position() / 1000.0, tick);
        }
        if (runningAt >= 0) {
            int t = tick - runningAt;
            if (t == 6) level("music");
            if (t == 10) musicCh->setVolume(0);
            if (t == 18) level("quiet");
            if (t == 20) play(beep, 2, &toneCh);
            if (t == 30) level("tone");
            if (t == 62) {
                level("after");
                std::printf("probe: done tick=%d playing=%zu\n", tick, mixer->playingChannels());
            }
        }
    }
};

Probe* gProbe = nullptr;

}  // namespace

int main() {
    gProbe = new Probe();
    gProbe->start();
    emscripten_set_interval([](void*) { gProbe->step(); }, 1000.0 / 30, nullptr);
    return 0;
}
