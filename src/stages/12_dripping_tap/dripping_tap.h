#pragma once
// Stage 12, the dripping tap: its class names and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::dripping_tap {

inline constexpr const char* kRoomShell = "roomShellCH16";  // a scullery, tiled over the sink
// The sink under the tap, and its front lip, drawn over whatever stands in the basin.
inline constexpr const char* kSink = "sinkCH16";
inline constexpr const char* kSinkFront = "sinkFrontCH16";
// Drops it takes to fill the bottle and float the key out of it.
inline constexpr int kDrops = 16;

// The tap (`kraan`), registered at the tip of its spout: 1 shut, 2 dripping into the basin, 3
// dripping into the bottle, 4 run dry after the sixteenth drop. Its drips loop; each lands on
// its last frame.
inline constexpr const char* kTap = "tapCH16";
inline constexpr int kTapShut = 1, kTapDripping = 2, kTapFilling = 3, kTapSpent = 4;
inline constexpr const char* kDripInto = "dripIntoCH16";  // `tilgutaja`, into the bottle
inline constexpr const char* kDripDown = "dripDownCH16";  // `tilgutaja2`, into the empty basin
inline constexpr int kDripFrames = 24;
// From the spout down to the bottle's mouth and to the basin's floor.
inline constexpr double kFallIntoBottle = 20, kFallToBasin = 114;

// The place under the tap (`itCH16_1`), registered on the basin's floor: 1 empty, 2 the bottle
// standing there, filling, 3 full with the key floated out of its mouth, 4 the key taken.
inline constexpr const char* kPlace = "bottlePlaceCH16";
inline constexpr int kPlaceEmpty = 1, kPlaceStanding = 2, kPlaceReady = 3, kPlaceTaken = 4;
// The standing bottle, a child of the place on its frame 2: frame 1 + d after d drops.
inline constexpr const char* kBottleLevel = "bottleLevelCH16";
inline constexpr const char* kBottleLevelChild = "bottle";
// The empty bottle with the key on its cork at the bottom (`itCH16_2`) and its icon.
inline constexpr const char* kBottle = "bottleCH16";
inline constexpr const char* kBottleIcon = "bottleCH16Icon";

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::dripping_tap
