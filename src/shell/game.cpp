/*
 * Builds the game's parts in the order they depend on each other: library, runtime, mixer, then
 * the root over them all. Destruction saves pending values first, then empties the display root.
 */
#include "shell/game.h"

#include "assets/sounds/sound_assets.h"
#include "stages/rooms.h"

namespace kh::game {

namespace {
ArtLibrary makeLibrary() {
    ArtLibrary lib;
    registerAllArt(lib);
    return lib;
}
}  // namespace

Game::Game(const GameOptions& options, const MixerFactory& makeMixer)
    : library_(makeLibrary()), bank_(buildSoundBank()), runtime_(library_) {
    // Set before the root is built; an empty option falls back to hostArchitecture().
    runtime_.lifecycle().setArchitecture(options.arch.empty() ? hostArchitecture() : options.arch);
    mixer_ = makeMixer(runtime_);
    root_ = std::make_unique<GameRoot>(GameServices{runtime_, *mixer_, bank_, store_, nullptr,
                                                    options.storeDir, &stages::roomFactory});
}

Game::~Game() {
    if (store_.isOpen() && store_.unflushed()) store_.flush();
    // Handlers hold references into the root; drop them before it goes.
    runtime_.root().drop();
}

}  // namespace kh::game
