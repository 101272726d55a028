#pragma once
// Stage 43, the door remote: its class names, frames and places, shared by its unit and its art.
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

namespace kh::stages::remote {

inline constexpr const char* kRoomShell = "roomShellCH42";  // a striped lounge under a lamp
// The sideboard the remote stands on in its cradle (registration at the middle of its foot).
inline constexpr const char* kSideboard = "sideboardCH42";
// The note pinned on the wall: hold the button until the ring is full, and the door opens.
inline constexpr const char* kNote = "holdNoteCH42";
// The door remote (`pultCH42`, centre registration): frame 1 at rest; from frame 2 its button is
// held down, its light sends and the ring round the button fills; on frame 60 the ring is full
// and it stops by itself.
inline constexpr const char* kRemote = "remoteCH42";
inline constexpr int kRemoteFrames = 60;
// The door's receiver on the wall beside it: frame 1 locked (red, a shut padlock), frame 2
// unlocked (green, the padlock open).
inline constexpr const char* kReceiver = "receiverCH42";
inline constexpr int kReceiverLocked = 1, kReceiverOpen = 2;

namespace L = kh::art::layout;
// Where things stand on the screen.
inline constexpr double kDoorX = 650, kDoorY = L::kFloorY;
inline constexpr double kSideboardX = 340;
inline constexpr double kSideboardTop = L::kFloorY - 96;  // the top board the cradle stands on
inline constexpr double kRemoteX = kSideboardX, kRemoteY = kSideboardTop - 74;
inline constexpr double kReceiverX = 474, kReceiverY = 186;
inline constexpr double kNoteX = 140, kNoteY = 176;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::remote
