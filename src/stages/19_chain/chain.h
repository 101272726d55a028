#pragma once
// Stage 19, the chain of boxes: its class names, frames and places, shared by its unit and its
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

namespace kh::stages::chain {

// A storeroom of boarded walls under a hanging lamp.
inline constexpr const char* kRoomShell = "roomShellCH12";

// The four containers, each opened by the item the one before it gave: 1 shut, 2 open with the
// next item inside, 3 open and emptied.
inline constexpr int kShut = 1, kOpenFull = 2, kEmptied = 3;
// The chest with a brass lock, on the table (foot registration).
inline constexpr const char* kChest = "chestCH12";
// The riveted iron strongbox with a blasting sign, on the table; blown open (foot registration).
inline constexpr const char* kStrongbox = "strongboxCH12";
// The glass case on the wall with the saw behind its glass; shattered (centre registration).
inline constexpr const char* kGlassCase = "glassCaseCH12";
// The nailed crate on the floor; its front sawn out (foot registration).
inline constexpr const char* kCrate = "crateCH12";

// Icons of the items the containers give (the key and the hammer are the shared ones).
inline constexpr const char* kDynamiteIcon = "dynamiteIconCH12";
inline constexpr const char* kSawIcon = "sawIconCH12";
inline constexpr const char* kCannonIcon = "cannonIconCH12";

// The little cannon set before the door (`launcher`, foot registration): rests on frame 1;
// played from frame 2 it fires (frame 2), the ball flies at the door and strikes it on frame
// kStrikeFrame, the smoke clears and it stops on its last frame. It takes no presses.
inline constexpr const char* kLauncher = "launcherCH12";
inline constexpr int kLauncherFrames = 24;
inline constexpr int kStrikeFrame = 9;

// Where the door and the cannon stand, and where the ball strikes the door, from the cannon's
// registration point: the door's lock side, at hand height.
inline constexpr double kDoorX = 662;
inline constexpr double kLauncherX = 486, kLauncherY = 394;
inline constexpr double kStrikeDx = kDoorX + 48 - kLauncherX, kStrikeDy = -150;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::chain
