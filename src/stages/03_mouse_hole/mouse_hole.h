#pragma once
// Stage 3, the mouse hole: its class names and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::mouse_hole {

// The hole in the skirting (`hiireAuk`); its children are the mouse and, behind it, the key.
inline constexpr const char* kMouseHole = "mouseHoleCH3";
inline constexpr const char* kHoleKeyChild = "key";
inline constexpr const char* kMouse = "mouseCH3";
inline constexpr const char* kHoleKey = "mouseHoleKeyCH3";
inline constexpr const char* kPlate = "plateCH3";  // under the cheese
// The mouse's peeking loop, and the key's glint in step with it.
inline constexpr int kMouseFrames = 96;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::mouse_hole
