#pragma once
// Stage 35, the woodshed: its class names, frames and places, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::sharpened_tool {

// A woodshed of green-painted planks under a hanging lamp.
inline constexpr const char* kRoomShell = "roomShellCH33";

// The axe head (item 2) and its haft (item 3), lying in the shed (centre registration).
inline constexpr const char* kAxeHead = "axeHeadCH33";
inline constexpr const char* kHaft = "axeHaftCH33";
// Their icons: frame 1 the part alone, frame 2 the axe put together from both.
inline constexpr const char* kAxeHeadIcon = "axeHeadIconCH33";
inline constexpr const char* kHaftIcon = "axeHaftIconCH33";
inline constexpr int kPart = 1, kAxe = 2;

// The grindstone (`k2i`, foot registration): rests on frame 1; played from frame 2 its wheel
// turns and throws sparks, and it stops on its last frame, the stone wet from the sharpening.
inline constexpr const char* kGrindstone = "grindstoneCH33";
inline constexpr int kGrindFrames = 20;

// The boarded hatch in the wall (`praguCH33`, centre registration): 1 a thin crack, 2 and 3
// chopped deeper, 4 chopped open onto the niche where the key hangs.
inline constexpr const char* kCrack = "crackedHatchCH33";
inline constexpr int kCracked = 1, kChoppedOnce = 2, kChoppedTwice = 3, kChoppedOpen = 4;
// Where the key hangs in the niche, from the hatch's registration point.
inline constexpr double kKeyInNicheX = 0, kKeyInNicheY = 6;

// The chopping block the axe head lies on (foot registration), and the card pinned to the wall
// that shows the order of the work (centre registration).
inline constexpr const char* kChopBlock = "chopBlockCH33";
inline constexpr const char* kSketch = "toolSketchCH33";

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::sharpened_tool
