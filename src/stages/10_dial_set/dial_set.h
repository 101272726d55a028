#pragma once
// Stage 10, the dial set: its class names and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::dial_set {

inline constexpr const char* kRoomShell = "roomShellCH22";  // dusk wallpaper under a lamp
// The still life over the chest: four pots, numbered I to IV, holding 3, 2, 4 and 5 flowers.
inline constexpr const char* kPainting = "paintingCH22";
inline constexpr int kFlowers[4] = {3, 2, 4, 5};
// The chest with its four numbered dials: frame 1 the drawer shut, frame 2 pulled out.
inline constexpr const char* kChest = "chestCH22";
inline constexpr int kDrawerShut = 1, kDrawerOpen = 2;
// A dial of the chest: frame k shows k pips, as on a die, for k = 1 to 5.
inline constexpr const char* kPipDial = "dialPipsCH22";
inline constexpr int kPipFaces = 5;
// Where the dials sit on the chest and where the key lies in its open drawer, from the chest's
// registration point (the middle of its foot on the floor line).
inline constexpr double kDialY = -92, kDialStep = 66;
inline constexpr double kKeyInDrawerX = 0, kKeyInDrawerY = -40;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::dial_set
