/*
 * Keeps the sounds in the order added and maps each name to a place in that list; each sound has
 * its own allocation, so a growing list never moves one already handed out.
 */
#include "platform/sound/sound_bank.h"

namespace kh {

bool SoundBank::add(Sound sound) {
    if (index_.count(sound.name)) return false;
    index_.emplace(sound.name, sounds_.size());
    sounds_.push_back(std::make_unique<Sound>(std::move(sound)));
    return true;
}

const Sound* SoundBank::find(std::string_view name) const {
    auto it = index_.find(name);
    return it == index_.end() ? nullptr : sounds_[it->second].get();
}

std::vector<std::string> SoundBank::names() const {
    std::vector<std::string> out;
    out.reserve(sounds_.size());
    for (auto& s : sounds_) out.push_back(s->name);
    return out;
}

}  // namespace kh
