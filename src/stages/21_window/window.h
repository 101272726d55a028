#pragma once
// Stage 21, the window onto the garden: its class names and frames, shared by its unit and its
// art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::window {

inline constexpr const char* kRoomShell = "roomShellCH30";  // sage wallpaper, a hanging lamp
// The low window onto the garden (`akenCH30`), registered at the middle of its sill's foot: a
// fixed pane with no catch, so the glass has to go. Frame 1 whole, 2 broken (jagged shards left
// in the frame), 3 cleared (an empty frame, the way out).
inline constexpr const char* kWindow = "windowCH30";
inline constexpr int kWhole = 1, kBroken = 2, kCleared = 3;
// The work glove that pulls the shards out of the frame, and its icon.
inline constexpr const char* kGlove = "gloveCH30";
inline constexpr const char* kGloveIcon = "gloveCH30Icon";
// The opening of the window, from its registration point: what the unit keeps clear of the
// other things in the room.
inline constexpr double kPaneW = 200, kPaneH = 214, kPaneBottom = -22;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::window
