#pragma once
// A mixer driven by the runtime's ticks.
#include <memory>

#include "platform/runtime.h"
#include "platform/sound/sound.h"

namespace kh {

// Advances `mixer` with every tick of `rt` for as long as the returned handle
// (to the same mixer) or a copy of it is kept; dropping the last one stops it.
inline std::shared_ptr<Mixer> tickedMixer(Runtime& rt, std::shared_ptr<Mixer> mixer) {
    struct Held {
        std::shared_ptr<Mixer> mixer;
        TimeSubscription ticks;  // detached before the mixer goes
    };
    auto held = std::make_shared<Held>();
    held->mixer = std::move(mixer);
    Mixer* m = held->mixer.get();
    held->ticks = rt.addTimeSource([m](Tick t) { m->advance(t); });
    return std::shared_ptr<Mixer>(held, m);
}

}  // namespace kh
