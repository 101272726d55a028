#pragma once
// Stage 54, the mine field: its class names, frames and places, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::mine_field {

// A stone training cellar under a wall sconce, a sand table filling most of it.
inline constexpr const char* kRoomShell = "roomShellCH56";
// The sand table the mines lie buried in (foot registration, at the middle of its front board),
// with the marker flag stuck in its back left corner.
inline constexpr const char* kSandTable = "sandTableCH56";
// The field map pinned to the wall (centre registration): the table seen from above, the flag,
// the eight mines and the one that hides the key ringed and crossed, and how the detector goes
// together.
inline constexpr const char* kFieldMap = "fieldMapCH56";
// The crate the search coil lies on (foot registration) and the wall peg the handle hangs from
// (centre registration).
inline constexpr const char* kCrate = "crateCH56";
inline constexpr const char* kPeg = "wallPegCH56";

// A dummy mine half buried in the sand (centre registration). Frame 1 at rest; played from
// frame 2 its cap pops in a puff of chalk and a dud flag springs up beside it, where it stops
// (kMineSpent) until it goes off again.
inline constexpr const char* kMine = "mineCH56";
// The right mine looks as the dummies do at rest; its frame 2 is the found state: its lid
// lifted off, the green lamp inside lit with a tick.
inline constexpr const char* kKeyMine = "mineKeyCH56";
inline constexpr int kMineRest = 1, kMineFound = 2, kMineFrames = 30, kMineSpent = kMineFrames;
// Where the mines lie, miin1 to miin8: a back row of four and a front row of four, set a little
// out of line as they were dug in. The map shows the same places.
struct MineSpot {
    double x, y;
};
inline constexpr MineSpot kMines[8] = {{146, 262}, {256, 254}, {366, 266}, {474, 256},
                                       {118, 320}, {232, 326}, {348, 316}, {462, 328}};
inline constexpr int kRightMine = 6;
// The sand table's place (the middle of its front board on the floor).
inline constexpr double kTableX = 300, kTableY = 382;

// The warning (`hoiatusCH56`, centre registration): rests on frame 1; played from frame 2 the
// alarm lamp flashes over a hazard board whose hourglass runs out by frame kWarningEnd, and the
// frame after that takes it back to rest on frame 1 by itself.
inline constexpr const char* kWarning = "warningCH56";
inline constexpr int kWarningEnd = 150;

// The detector's two halves as they lie in the room (centre registration): the handle with its
// meter, and the search coil on its shaft; their icons, frame 1 the half alone and frame 2 the
// detector put together.
inline constexpr const char* kHandle = "detectorHandleCH56";
inline constexpr const char* kCoil = "detectorCoilCH56";
inline constexpr const char* kHandleIcon = "detectorHandleIconCH56";
inline constexpr const char* kCoilIcon = "detectorCoilIconCH56";
inline constexpr int kHalf = 1, kDetector = 2;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::mine_field
