#pragma once
// Stage 33, the shot lock: its class names, frames and places, shared by its unit and its art.
#include <memory>

#include "assets/art/layout.h"

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::shot_lock {

// A stone gun room lit by its window, with the pistol rack and the gunsmith's card on the wall.
inline constexpr const char* kRoomShell = "roomShellCH31";

// The three items, each a scene form and an icon: the empty brass cartridge case, the revolver
// and the lead bullet. The case's icon shows frame 2 when the bullet is pressed into it (a whole
// round); the revolver's icon shows frame 2 when that round is loaded (hammer cocked, the brass
// of the round in its cylinder).
inline constexpr const char* kCase = "caseCH31";
inline constexpr const char* kCaseIcon = "caseIconCH31";
inline constexpr const char* kPistol = "pistolCH31";
inline constexpr const char* kPistolIcon = "pistolIconCH31";
inline constexpr const char* kBullet = "bulletCH31";
inline constexpr const char* kBulletIcon = "bulletIconCH31";
inline constexpr int kPlain = 1, kCombined = 2;

// The iron bar across the door and the heavy padlock that holds it (`tulistaLukku`, registration
// at the middle of the bar): frame 1 whole, frame 2 the shackle shot through and the body
// hanging askew, smoke rising from the hole. It takes presses on the padlock only; the bar lets
// them through to the door.
inline constexpr const char* kLock = "shotLockCH31";
inline constexpr int kLockWhole = 1, kLockShot = 2;
inline constexpr const char* kLockSmoke = "lockSmokeCH31";
inline constexpr int kSmokeFrames = 30;

namespace L = kh::art::layout;
// Where things stand on the screen.
inline constexpr double kDoorX = 636, kDoorY = L::kFloorY;
inline constexpr double kLockX = kDoorX, kLockY = kDoorY - 138;
// The bar reaches over the doorway and both jambs.
inline constexpr double kBarHalf = L::kDoorW / 2 + L::kDoorFrame + 4;
inline constexpr double kBenchX = 330, kBenchY = 394;
inline constexpr double kBenchTop = kBenchY - 106;
inline constexpr double kRackX = 118, kRackY = 214;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::shot_lock
