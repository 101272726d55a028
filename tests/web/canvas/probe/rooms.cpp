/*
 * Plays a real game over a save file written beforehand, moving only when tick() is called, so an
 * exit begun by leave() needs ticks after it.
 */
#include "rooms.h"

#include <fstream>
#include <string>

#include "platform/headless/headless.h"
#include "shell/game.h"

namespace kh::probe {

RoomWalk::RoomWalk(const char* storeDir) {
    // The intro seen and every stage reached.
    std::ofstream(std::string(storeDir) + "/myData") << "kasAlgusJubaOlnud=1\nlevelsUnlocked=61\n";
    // The stream above is a temporary, closed by now, so the game finds the save complete.
    game_ = std::make_unique<game::Game>(game::GameOptions{storeDir, "x86_64"}, [](Runtime& rt) {
        headless::configure(rt, "x86_64");
        return headless::attachMixer(rt);
    });
    game_->start();
    for (int i = 0; i < 3; ++i) tick();
    game_->root().goTo("lefkalv1");
}

RoomWalk::~RoomWalk() = default;

void RoomWalk::tick() {
    game_->runtime().tick();
}

const DisplayObject& RoomWalk::root() const {
    return game_->runtime().root();
}

void RoomWalk::leave(int stage) {
    game_->root().stages().stage(stage).startExit();
}

}  // namespace kh::probe
