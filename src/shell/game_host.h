#pragma once
// The game as the driver steers it (makeGameHost gives one); tests may look inside.
#include "driver/host.h"

namespace kh::game {
class Game;
}

namespace kh::driver {

class GameHost;
// The game behind a host made by makeGameHost.
game::Game& gameOf(DriverHost& host);

}  // namespace kh::driver
