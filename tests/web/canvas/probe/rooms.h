#pragma once
// The game itself on the headless backend, walked from room to room as a player meets them, for
// the time of the slowest frame of a room change: every stage reached, stage 1 entered, then
// each stage left by its own exit into the next (stage 60 into the final screen).
#include <memory>

#include "platform/display.h"

namespace kh::game {
class Game;
}

namespace kh::probe {

inline constexpr int kLastStage = 60;

class RoomWalk {
  public:
    // Boots the game with every stage reached and enters stage 1. `storeDir` must exist.
    explicit RoomWalk(const char* storeDir);
    ~RoomWalk();
    RoomWalk(const RoomWalk&) = delete;
    RoomWalk& operator=(const RoomWalk&) = delete;

    // One tick of the game (its frame is the caller's to draw).
    void tick();
    const DisplayObject& root() const;
    // Starts stage `stage`'s exit, as its open door does.
    void leave(int stage);

  private:
    std::unique_ptr<game::Game> game_;
};

}  // namespace kh::probe
