#pragma once
// Stage 2, the key on the floor: its class names, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::key_on_the_floor {

inline constexpr const char* kArmchair = "armchairCH2";
inline constexpr const char* kFloorLamp = "floorLampCH2";

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::key_on_the_floor
