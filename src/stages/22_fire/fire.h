#pragma once
// Stage 22, the heap before the doorway: its class names and frames, shared by its unit and its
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

namespace kh::stages::fire {

inline constexpr const char* kRoomShell = "roomShellCH19";  // dusk wallpaper, a candle sconce
// The doorway, its door standing open onto the lit corridor (registered at the middle of its
// foot on the floor line, as every door).
inline constexpr const char* kDoorway = "doorwayCH19";
// The heap of dry brushwood and broken crates piled up in the doorway (`loke`), at the same
// foot: rests on frame 1; played from 2 once lit, it blazes, burns down and stops on its last
// frame, a little ash that no longer blocks the way.
inline constexpr const char* kHeap = "heapCH19";
inline constexpr int kHeapFrames = 96;
// The night window (`aken`), registered at the middle of its panes: rests on frame 1, an empty
// lane under the moon; played from 2 once the bell rings, a girl comes along with her lantern
// and holds up a sign (a flame, an arrow to the doorway), and it stops on its last frame.
inline constexpr const char* kWindow = "nightWindowCH19";
inline constexpr int kWindowFrames = 60;
// The curtains over that window (`kardinad`), at the same point: frame 1 drawn, 2 open.
inline constexpr const char* kCurtains = "curtainsCH19";
inline constexpr int kCurtainsClosed = 1, kCurtainsOpen = 2;
// The bell on its bracket with its pull cord (`kellCH19`), registered at the bracket: rests on
// frame 1; played from 2 it swings and comes to rest on its last frame.
inline constexpr const char* kBell = "bellCH19";
inline constexpr int kBellFrames = 24;
// The box of matches, and its icon.
inline constexpr const char* kMatches = "matchesCH19";
inline constexpr const char* kMatchesIcon = "matchesCH19Icon";

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::fire
