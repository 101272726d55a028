#pragma once
// The sound bank: every sound of the game under its bank name, made once at boot and kept for
// the whole run. Pointers handed out by find() stay valid as long as the bank lives.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/sound.h"

namespace kh {

class SoundBank {
  public:
    // Adds `sound` under its name. A name already in the bank is refused (returns false) and the
    // bank keeps its first sound, so a pointer given out earlier never changes meaning.
    bool add(Sound sound);
    // The sound with this bank name, or null.
    const Sound* find(std::string_view name) const;
    // Every bank name, in the order added.
    std::vector<std::string> names() const;
    size_t size() const { return sounds_.size(); }
    bool empty() const { return sounds_.empty(); }
    // The sounds in the order added.
    const std::vector<std::unique_ptr<Sound>>& sounds() const { return sounds_; }

  private:
    std::vector<std::unique_ptr<Sound>> sounds_;
    std::map<std::string, size_t, std::less<>> index_;
};

}  // namespace kh
