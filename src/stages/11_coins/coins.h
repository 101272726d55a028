#pragma once
// Stage 11, the toll guard: its class names and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::coins {

inline constexpr const char* kRoomShell = "roomShellCH25";  // a dusk hall under a lamp
// The toll: ten coins, paid one at a time.
inline constexpr int kToll = 10;
// The guard (`turvamees`) with his tally board: frame 1 + p after p coins paid, frames 1 to 11;
// on the last he salutes and lets the player through.
inline constexpr const char* kGuard = "guardCH25";
inline constexpr int kGuardFrames = kToll + 1;
// The coins in the bar (`asiCH25_1`): frame 1 + k while k coins are held, frames 1 to 11.
inline constexpr const char* kCoinIcon = "coinsIconCH25";
inline constexpr int kCoinIconFrames = kToll + 1;
// The plaque over the guard that names the toll.
inline constexpr const char* kTollSign = "tollSignCH25";

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::coins
