#pragma once
// The recipes of the sound bank: one small function per sound. Internal to assets/sounds.
#include <vector>

#include "assets/sounds/synth.h"
#include "platform/sound/sound.h"

namespace kh::sounds {

struct Recipe {
    const char* name;
    synth::Buf (*make)(synth::Rng&);
    float level;        // peak level after finishing (below full scale)
    bool loop = false;  // seamless loop: no fades, no trim, filters run round the loop
    bool trim = true;   // cut the silent tail (off for sounds whose gap is part of them)
};

// The 58 effects, in bank order.
const std::vector<Recipe>& effectRecipes();

// Applies the finishing steps of `r` to a freshly made buffer (fades, trim, level).
void finish(const Recipe& r, synth::Buf& b);

// The title music: a calm tune that loops without a click.
Sound makeTitleMusic();

}  // namespace kh::sounds
