#pragma once
// Stage 55, the games parlour: its class names and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::dials55 {

inline constexpr const char* kRoomShell = "roomShellCH60";  // green wallpaper under a lamp
// A die of the dice tray: frame k shows the face of k pips (1 to 6).
inline constexpr const char* kDie = "dieCH60";
inline constexpr int kFaces = 6;
inline constexpr double kDieSize = 50;
// The glass lid over each die's well in the tray (`er1` to `er5`): it covers the die, so it lets
// presses through to the die beneath.
inline constexpr const char* kLid = "dieLidCH60";
// The chalkboard on the wall: the last throw, chalked up as a tally for each numbered die.
inline constexpr const char* kChalkboard = "chalkboardCH60";
inline constexpr int kLastThrow[5] = {5, 2, 2, 2, 4};
// The card table with the dice tray on it: frame 1 its drawer shut, frame 2 pulled open.
inline constexpr const char* kTable = "cardTableCH60";
inline constexpr int kDrawerShut = 1, kDrawerOpen = 2;

// The table's place (the middle of its foot on the floor line) and, from there, its dice.
inline constexpr double kTableX = 410, kTableY = 362;
inline constexpr double kDieY = -146, kDieStep = 64;
inline constexpr double kTopY = -96;     // the table top, above the floor line
inline constexpr double kDrawerY = -66;  // the middle of the drawer's front
// The key lies in the open drawer.
inline constexpr double kKeyX = kTableX, kKeyY = kTableY + kDrawerY + 2;
inline constexpr double kBoardX = 22, kBoardY = 76, kBoardW = 208, kBoardH = 196;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::dials55
