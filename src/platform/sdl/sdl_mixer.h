#pragma once
// The desktop mixer: plays sounds aloud through SDL2_mixer.
//
// - 44.1 kHz stereo (or whatever the device settles on: every sound is converted once, on its
//   first play, into the device's own format, and kept).
// - A one-channel sound, where the device is 16-bit stereo at the sound's rate, is mixed by the
//   mixer itself after SDL_mixer's channels, read into both sides as it mixes (no stereo copy
//   of it is ever made); every other sound plays on SDL_mixer's channels.
// - Every play gets its own SDL_mixer channel; the channel count grows on demand, so a later
//   effect never cuts off an earlier one. The music is just a long sound played with a large
//   loop count.
// - Completions: SDL_mixer reports a finished channel on its audio thread (and, for a halted
//   one, inside Mix_HaltChannel). Those reports are queued under a mutex and handed out as
//   completion events from advance(), on the game thread. A stopped channel never completes.
// - Position is reckoned from the game time given to advance() (SDL_mixer does not report it).
// - With no audio device (or when SDL's audio cannot be opened) it prints one message on
//   standard error and returns a silent mixer that keeps time from advance() exactly like the
//   headless one, so the game plays on and every completion still arrives.
//
// Only one SDL mixer can own the device at a time; a second one made while the first lives is
// silent (with a message).
#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/sound/sound.h"

namespace kh {

std::unique_ptr<Mixer> makeSdlMixer();

// Seconds of audio SDL_mixer has mixed for the device since the process started (counted after
// each mix); for benchmarks that relate CPU time to audio played.
double sdlMixedSeconds();

// Adds `frames` frames of a one-channel sound at `volume` (0..128, SDL's scale) into a 16-bit
// stereo stream, each sample on both sides: the same samples, clipped the same way, as SDL's
// own mixing of the sound's stereo form gives.
void mixOneChannel(int16_t* stereo, const int16_t* mono, size_t frames, int volume);

}  // namespace kh
