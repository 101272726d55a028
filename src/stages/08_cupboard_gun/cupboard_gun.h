#pragma once
// Stage 8, the gun cupboard: its class names, frames and places, shared by its unit and its art.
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

namespace kh::stages::cupboard_gun {

inline constexpr const char* kRoomShell = "roomShellCH15";  // a plank-walled lodge under a lamp
// The room and its door (`levelCH15`), at the door's place: frame 1 the cupboard closed, frame 2
// the cupboard open, frame 3 the padlock shot away. The cupboard stands at an offset from it.
inline constexpr const char* kRoom = "lodgeCH15";
inline constexpr int kCupboardClosed = 1, kCupboardOpen = 2, kLockShotAway = 3;
// On frame 3 the room holds `uksik`, the door giving way: the padlock drops, the leaf swings
// open; it plays once by itself and stops on its last frame, the open door.
inline constexpr const char* kGivingWayChild = "uksik";
inline constexpr const char* kGivingWay = "doorGivesWayCH15";
inline constexpr int kGivingWayFrames = 44;
// The cupboard door's button (`kapiUks`): draws nothing, takes presses over the cupboard door.
inline constexpr const char* kCupboardButton = "cupboardDoorCH15";
// The rifle: in the cupboard (item 1), its icon, and held on the door while shooting (`ak47`),
// a short loop of rounds going off with the muzzle flash.
inline constexpr const char* kRifle = "rifleCH15";
inline constexpr const char* kRifleIcon = "rifleCH15Icon";
inline constexpr const char* kFiring = "rifleFiringCH15";
inline constexpr int kFiringFrames = 3;  // one round every three frames, as the sound fires them
// The shooting progress on the padlock (`tulista`): rests on frame 1, the lock whole; each round
// leaves a hole around it; on its last frame the shackle is shot through.
inline constexpr const char* kProgress = "padlockCH15";
inline constexpr int kProgressFrames = 61;

namespace L = kh::art::layout;
// Where things stand on the screen.
inline constexpr double kDoorX = L::kDoorSpot.x, kDoorY = L::kFloorY;
inline constexpr double kCupboardX = 262;  // the middle of the cupboard's foot, on the floor
// The padlock on its hasp, from the door's registration point (the middle of the doorway's foot).
inline constexpr double kLockDx = L::kDoorW / 2 - 24, kLockDy = -78;
inline constexpr double kLockX = kDoorX + kLockDx, kLockY = kDoorY + kLockDy;
// The rifle standing in the cupboard, and the muzzle of the rifle held on the door.
inline constexpr double kRifleX = kCupboardX, kRifleY = kDoorY - 122;
inline constexpr double kMuzzleX = 712, kMuzzleY = 346;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::cupboard_gun
