#pragma once
// Stage 9, the scratch card: its class names, and the surface the finger scratches, shared by
// its unit, its art and its benchmark.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::scratch_card {

inline constexpr const char* kRoomShell = "roomShellCH24";
// The lottery card pinned to the wall, its prize window printed with the key (registration
// point: the top left corner of the prize window, where the scratch surface lies).
inline constexpr const char* kCard = "scratchCardCH24";
// The silver foil over the prize window (`maskee`), the empty prize window (`vihk`) and the
// key taped in it (`itCH24_1`), all registered at the window's top left corner.
inline constexpr const char* kFoil = "scratchFoilCH24";
inline constexpr const char* kPrize = "scratchPrizeCH24";
inline constexpr const char* kKey = "scratchKeyCH24";

// The scratch surface: 59 by 69 units at (314.65, 1.55), over the prize window.
inline constexpr double kSurfaceX = 314.65, kSurfaceY = 1.55;
inline constexpr int kSurfaceW = 59, kSurfaceH = 69;
// Pixels of the surface's buffers per unit: the finger's trail stays as fine as the picture up
// to four times the 800 by 480 screen (3200 by 1920).
inline constexpr int kSurfaceDetail = 4;
// The scratch-off is done once the box around the fully scratched units exceeds this many
// square units (of 59 x 69 = 4071).
inline constexpr double kDoneArea = 3000;
inline constexpr double kLineSize = 30;  // the width of the finger's trail, in units

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::scratch_card
