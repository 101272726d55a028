#pragma once
// The browser's mixer: plays the synthesized bank aloud through Web Audio.
//
// - Every sound is uploaded once, on its first play, as an AudioBuffer of its 16-bit stereo
//   samples (the browser resamples it to the device's rate). Each play is a buffer source of its
//   own through a gain node of its own: its start position, its loop count, its volume (changed
//   while it plays) and its stop. Many plays sound at once; the music is just a long sound played
//   with a large loop count.
// - Completions come in game time, from each sound's length, exactly as on the desktop and in the
//   headless mixer, and are handed out from advance() on the game thread. A stopped channel never
//   completes. The browser's own "ended" only frees its nodes.
// - Browsers keep audio suspended until the player first touches the page. The page's first
//   touchend, pointerup or keydown resumes it (web_audio.js listens on the document; resuming in
//   touchstart is refused). Channels started before that are silent, and they keep their game
//   time and complete on the same tick all the same; once the audio runs, each of them that is
//   still playing joins in at the place game time has reached, so the title music started at
//   boot is heard from the first touch on.
// - Where the page has no Web Audio (or outside the browser) it is silent and keeps time from
//   advance() like the headless mixer, so the game plays on and every completion still arrives.
//
// Linking: emscripten links need `--js-library src/platform/web/web_audio.js`.
#include <memory>

#include "platform/runtime.h"
#include "platform/sound/sound.h"
#include "platform/sound/ticked_mixer.h"

namespace kh::web {

// The Web Audio mixer, advanced by whoever calls advance() (see makeMixer for the game's way).
std::unique_ptr<Mixer> makeWebMixer();

// The game's mixer in the browser: the Web Audio mixer advanced by every tick of `rt`, as the
// desktop mixer is.
inline std::shared_ptr<Mixer> makeMixer(Runtime& rt) {
    return tickedMixer(rt, makeWebMixer());
}

// What the page's audio is doing, as web_audio.js sees it (for logs and tests).
enum class AudioState { Missing, Suspended, Running, Closed };
AudioState audioState();
const char* audioStateName(AudioState s);

}  // namespace kh::web
