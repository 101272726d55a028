/*
 * Synthesises sounds from recipes and writes them out as WAV files. Effects go from recipe to raw
 * buffer to finishing to Sound, while the title music comes ready-made from its own function. The
 * bank is built with the effects in recipe order and the music last; a single sound can also be
 * built by name. Export walks a finished bank and stops at the first failure, leaving the files
 * already written in place.
 */
#include "assets/sounds/sound_assets.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "assets/sounds/recipes.h"

namespace kh {

namespace {

// A fresh generator seeded from the name makes the result independent of build order, so a sound
// built alone matches the one in the bank.
Sound effectSound(const sounds::Recipe& r) {
    synth::Rng rng(synth::seedFor(r.name));
    synth::Buf b = r.make(rng);
    sounds::finish(r, b);
    return Sound::fromFloats(r.name, synth::kRate, b);  // one channel, heard on both sides
}

// Low byte first, as WAV requires whatever the host's byte order: 0x1234 goes out as 34 12.
void put16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}
void put32(std::string& out, uint32_t v) {
    put16(out, static_cast<uint16_t>(v & 0xffff));
    put16(out, static_cast<uint16_t>(v >> 16));
}

}  // namespace

std::vector<std::string> effectNames() {
    std::vector<std::string> names;
    for (const auto& r : sounds::effectRecipes()) names.emplace_back(r.name);
    return names;
}

SoundBank buildSoundBank() {
    SoundBank bank;
    for (const auto& r : sounds::effectRecipes()) bank.add(effectSound(r));
    bank.add(sounds::makeTitleMusic());
    return bank;
}

// The music is checked first because it has no entry in the recipe table; an unknown name gives
// nullopt.
std::optional<Sound> buildSound(std::string_view name) {
    if (name == kTitleMusic) return sounds::makeTitleMusic();
    for (const auto& r : sounds::effectRecipes())
        if (name == r.name) return effectSound(r);
    return std::nullopt;
}

bool writeWav(const Sound& sound, const std::string& path, std::string& error) {
    const uint32_t frames = static_cast<uint32_t>(sound.frames());
    const uint32_t dataBytes = frames * 4;
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size leaves out its own 8-byte chunk header, hence 36 of the 44 header bytes.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 2);  // stereo
    put32(out, static_cast<uint32_t>(sound.sampleRate));
    put32(out, static_cast<uint32_t>(sound.sampleRate) * 4);
    put16(out, 4);
    put16(out, 16);
    out += "data";
    put32(out, dataBytes);
    // Always stereo: a one-channel sound is written on both sides.
    const size_t stride = sound.stride();
    for (uint32_t i = 0; i < frames; ++i) {
        put16(out, static_cast<uint16_t>(sound.samples[stride * i]));
        // With stride 1 both writes read sample i; with stride 2 they read 2i and 2i + 1.
        put16(out, static_cast<uint16_t>(sound.samples[stride * i + stride - 1]));
    }
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    f.write(out.data(), static_cast<std::streamsize>(out.size()));
    // Closing flushes buffered data, so a late write failure shows up in the check below.
    f.close();
    if (!f) {
        error = "cannot write " + path + ": write failed";
        return false;
    }
    return true;
}

bool exportSounds(const SoundBank& bank, const std::string& dir, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir)) {
        error = "cannot create directory " + dir + (ec ? ": " + ec.message() : "");
        return false;
    }
    for (const auto& s : bank.sounds()) {
        // Bank names are the game's own identifiers; refuse anything that would leave DIR.
        if (s->name.empty() || s->name.find_first_of("/\\") != std::string::npos ||
            s->name == "." || s->name == "..") {
            error = "bad sound name '" + s->name + "'";
            return false;
        }
        if (!writeWav(*s, (fs::path(dir) / (s->name + ".wav")).string(), error)) return false;
    }
    return true;
}

}  // namespace kh
