#pragma once
// Stage 41, the kitchen dresser of turned plates: its class names, frames and places, shared by
// its unit and its art.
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

namespace kh::stages::nine_pairs {

inline constexpr int kPairs = 9;
// Each shelf of the dresser holds one plate of every pair, turned to the wall. Pair k's two
// plates carry the same painted picture, the shared tile picture kPicture[k - 1].
inline constexpr int kPicture[kPairs] = {2, 5, 0, 7, 4, 8, 1, 6, 3};
// fish, bird, sun, flower, cat, cup, moon, house, tree

inline constexpr const char* kRoomShell = "kitchenCH39";  // sage wainscot, daylight from the left
// The welsh dresser: its plate rack of two shelves over a worktop and a base of drawers.
inline constexpr const char* kDresser = "dresserCH39";
// The plates of pair k (both shelves share the class): 1 turned (its glazed back and the
// potter's ring), 2 turned round (the painted picture, glowing). Pair 9's plates also have 3:
// turned round with a gilded rim, the last pair set right from the lower shelf.
inline std::string plateClass(int pair) {
    return "plateCH39_" + std::to_string(pair);
}
inline constexpr int kTurned = 1, kFaceUp = 2, kGilded = 3;
// The dresser's right-hand drawer, where the key is kept: 1 shut, 2 pulled open.
inline constexpr const char* kDrawer = "drawerCH39";
inline constexpr int kDrawerShut = 1, kDrawerOpen = 2;

// Places on the screen, shared by the unit and the art drawn around them.
inline constexpr double kDresserX = 295;  // the middle of the dresser's foot on the floor line
inline constexpr double kPlateX0 = 63, kPlatePitch = 58;  // the nine columns of plates
inline constexpr double kRow1Y = 116, kRow2Y = 190;       // the plates' centres on each shelf
inline constexpr double kPlateR = 26;
inline constexpr double kShelfH = 10;                    // each shelf under its row of plates
inline constexpr double kWorktopY = 262;                 // the top of the worktop
inline constexpr double kDrawerX = 425, kDrawerY = 291;  // the key's drawer, its centre
inline constexpr double kDoorX = 700;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::nine_pairs
