#pragma once
// Stage 15, under the door: its class names, frames and the places of its pieces, shared by its
// unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::under_the_door {

inline constexpr const char* kRoomShell = "roomShellCH10";  // a sage parlour by daylight
// The escutcheon over the door's lock (`ukseAuk`), registration point at the keyhole's centre:
// frame 1 the end of the key, left in the lock from the far side, fills the keyhole; frame 2 the
// key has been pushed out and light from beyond shows through the empty keyhole.
inline constexpr const char* kKeyhole = "keyholeCH10";
inline constexpr int kKeyIn = 1, kKeyOut = 2;
// The gap under the closed door: a line of light from the corridor beyond, drawn over the foot
// of the leaf. It takes no presses of its own. Registration point at the door's foot.
inline constexpr const char* kDoorGap = "doorGapCH10";
// What lies beyond the gap (`voti_paistab`): frame 1 nothing, frame 2 the fallen key glinting
// through it. Its tap target covers the whole foot of the door. Door's foot registration.
inline constexpr const char* kGapBeyond = "gapKeyCH10";
inline constexpr int kGapEmpty = 1, kGapKey = 2;
// The newspaper slid under the door (`ukseAll`): frame 1 not there, frame 2 its near end lies on
// the floor in front of the door. Door's foot registration; it takes no presses.
inline constexpr const char* kPaperUnder = "paperUnderDoorCH10";
inline constexpr int kPaperAway = 1, kPaperUnderDoor = 2;
// The two items and their icons: a pencil (pushes the key out) and a newspaper (slides under).
inline constexpr const char* kPencil = "pencilCH10";
inline constexpr const char* kPencilIcon = "pencilIconCH10";
inline constexpr const char* kNewspaper = "newspaperCH10";
inline constexpr const char* kNewspaperIcon = "newspaperIconCH10";

// Where the door stands, and its lock from the door's foot.
inline constexpr double kDoorX = 600;
inline constexpr double kKeyholeDX = 53, kKeyholeDY = -90;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::under_the_door
