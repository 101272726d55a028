#pragma once
// The whole game, put together: the art, the sound bank, the runtime, the mixer, the saved store
// and the game root. A backend makes one and drives its runtime.
#include <functional>
#include <memory>
#include <string>

#include "platform/art.h"
#include "platform/runtime.h"
#include "platform/sound/sound.h"
#include "platform/sound/sound_bank.h"
#include "platform/store.h"
#include "shell/game_root.h"

namespace kh::game {

struct GameOptions {
    std::string storeDir;  // where the saved store lives
    std::string arch;      // the processor architecture to report ("" for the real one)
};

class Game {
  public:
    // `makeMixer` gives the backend's mixer for the runtime (headless or desktop); it is called
    // once, before the boot.
    using MixerFactory = std::function<std::shared_ptr<Mixer>(Runtime&)>;
    Game(const GameOptions& options, const MixerFactory& makeMixer);
    // A normal end: values not yet flushed are written.
    ~Game();

    // Enters the boot screen; the menu follows on the next tick.
    void start() { root_->start(); }

    Runtime& runtime() { return runtime_; }
    GameRoot& root() { return *root_; }
    SavedStore& store() { return store_; }
    Mixer& mixer() { return *mixer_; }
    const SoundBank& bank() const { return bank_; }
    const ArtLibrary& library() const { return library_; }

  private:
    ArtLibrary library_;
    SoundBank bank_;
    Runtime runtime_;
    std::shared_ptr<Mixer> mixer_;
    SavedStore store_;
    std::unique_ptr<GameRoot> root_;
};

}  // namespace kh::game
