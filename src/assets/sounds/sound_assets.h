#pragma once
// The game's sounds: the bank of 58 synthesized effects and the title music, and their export as
// WAV files for listening (`keyhole --export-sounds DIR`).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/sound.h"
#include "platform/sound/sound_bank.h"

namespace kh {

inline constexpr const char* kTitleMusic = "TitleMusic";

// The bank names of the 58 effects, in bank order.
std::vector<std::string> effectNames();

// Synthesizes every effect under its bank name (mono), then the title music "TitleMusic"
// (stereo): 59 entries.
// Deterministic: every build gives the same samples. Made once at boot.
SoundBank buildSoundBank();

// Synthesizes one bank entry (an effect or "TitleMusic"); none for an unknown name.
std::optional<Sound> buildSound(std::string_view name);

// Writes `sound` as a 16-bit stereo PCM WAV file.
bool writeWav(const Sound& sound, const std::string& path, std::string& error);

// Writes every bank entry as DIR/NAME.wav (16-bit stereo PCM), creating DIR if needed. On
// failure returns false with a message naming the file.
bool exportSounds(const SoundBank& bank, const std::string& dir, std::string& error);

}  // namespace kh
