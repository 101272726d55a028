#pragma once
// Stage 16, the eight marks: its class names, frames and the places of its pieces, shared by its
// unit and its art.
#include <memory>
#include <string>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::eight_marks {

inline constexpr const char* kRoomShell = "roomShellCH23";  // a dusk attic under a hanging lamp
// The eight marks on the wall, `sel1` to `sel8`: round plaques with 1 to 8 pips, mark k of class
// markClass(k). Frame 1 unlit: a dark face with hollow pips; frame 2 lit: a glowing face with
// solid pips and a ring of rays. Registration point at the centre.
inline constexpr int kMarks = 8;
inline constexpr int kUnlit = 1, kLit = 2;
inline constexpr double kMarkR = 26;  // the plaque's radius
inline std::string markClass(int k) {
    return "markCH23_" + std::to_string(k);
}
// The card on the wall that tells the order: groups of one, two, three pips and on to eight,
// with arrows between. Registration point at the centre; it takes no presses.
inline constexpr const char* kClueCard = "countCardCH23";

// Where the marks hang (centres), by number of pips: scattered, not in reading order.
struct Spot {
    double x, y;
};
inline constexpr Spot kMarkSpot[kMarks] = {{300, 238}, {100, 132}, {470, 122}, {190, 306},
                                           {70, 236},  {430, 200}, {190, 206}, {505, 256}};
inline constexpr Spot kCardSpot{300, 148};
inline constexpr double kDoorX = 676;
inline constexpr double kTableX = 410;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::eight_marks
