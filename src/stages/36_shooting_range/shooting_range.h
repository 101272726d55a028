#pragma once
// Stage 36, the shooting range: its class names, frames and places, shared by its unit and its
// art.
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

namespace kh::stages::shooting_range {

inline constexpr const char* kRoomShell = "roomShellCH44";  // a timber range hall under a lamp
// The range's floor (`floorCH44`), with the firing line painted on it: it takes bullet holes.
inline constexpr const char* kFloor = "rangeFloorCH44";
// The slanted backstop behind the targets (`kaldusCH44`): it takes bullet holes too, and the
// presses that miss a target land on it.
inline constexpr const char* kBackstop = "backstopCH44";
// The window (`aknadCH44`): its frame `jamaCH44` and its panes `jaba`, two children of their own.
inline constexpr const char* kWindow = "rangeWindowCH44";
inline constexpr const char* kWindowFrame = "windowFrameCH44";
inline constexpr const char* kWindowPanes = "windowPanesCH44";
// A target (`tuli1` to `tuli10`, of the classes targetCH44_1 to targetCH44_10, each showing its
// number): frame 1 standing, frame 2 hit.
inline constexpr const char* kTarget = "targetCH44_";
inline constexpr int kTargetCount = 10;
inline constexpr int kStanding = 1, kHit = 2;
inline constexpr double kTargetR = 27;  // the plate's radius
// A bullet hole (`kuulCH44`), made at the place of each shot.
inline constexpr const char* kBulletHole = "kuulCH44";
// The pistol lying on the floor and its icon.
inline constexpr const char* kPistol = "pistolCH44";
inline constexpr const char* kPistolIcon = "pistolCH44Icon";
// The scoreboard on the wall: the board itself, and the attempt timer (`lugerCH44`) on it.
inline constexpr const char* kBoard = "scoreboardCH44";
// The timer's frames are the game's clock: an attempt runs from frame 1 to kAttemptEnd, the
// pause from kAttemptEnd + 1 to kPauseEnd, and kWon shows the game won (the timer stops there).
inline constexpr const char* kTimer = "attemptTimerCH44";
inline constexpr int kAttemptEnd = 329, kPauseEnd = 629, kWon = 630;
inline constexpr int kTimerFrames = kWon;
inline constexpr int kTicksPerSecond = 30;

namespace L = kh::art::layout;
// Where things stand on the screen.
inline constexpr double kDoorX = 104, kDoorY = L::kFloorY;
inline constexpr double kWindowX = 340, kWindowY = 132;  // the window's centre
inline constexpr double kBoardX = 665, kBoardY = 128;    // the scoreboard's centre
// The timer's face on the board, and the hit count beside it (its text field's box).
inline constexpr double kTimerX = kBoardX - 56, kTimerY = kBoardY + 6;
inline constexpr double kCountX = kBoardX + 4, kCountY = kBoardY - 18, kCountW = 46, kCountH = 46;
inline constexpr double kOfTenX = kBoardX + 50, kOfTenY = kBoardY - 4, kOfTenW = 64, kOfTenH = 30;
// The targets' centres, two staggered rows of five in front of the backstop.
inline constexpr double kTargetSpots[kTargetCount][2] = {
    {268, 236}, {378, 226}, {488, 232}, {598, 224}, {708, 234},
    {322, 306}, {432, 300}, {542, 308}, {652, 298}, {752, 306}};
// The pistol on the floor, right of the banner.
inline constexpr double kPistolX = 668, kPistolY = 404;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::shooting_range
