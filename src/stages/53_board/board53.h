#pragma once
// Stage 53, the post office's sorting rack: its class names, frames and places, shared by its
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

namespace kh::stages::board53 {

inline constexpr int kPairs = 9;
// Every letter in the upper row ("letters in") has its reply in the lower row ("replies out"),
// both franked with the same stamp. Pair k's stamp shows the shared tile picture
// kStamp[k - 1].
inline constexpr int kStamp[kPairs] = {6, 2, 8, 0, 5, 3, 7, 1, 4};
// house, fish, cup, sun, bird, tree, flower, moon, cat

inline constexpr const char* kRoomShell = "postOfficeCH53";  // amber wallpaper under a lamp
// The sorting rack on the wall: its walnut frame, the two rows of pigeonholes and their signs.
inline constexpr const char* kRack = "sortingRackCH53";
// The letter of pair k (both rows share the class): 1 lying face down (its sealed back),
// 2 turned over (the stamp, glowing: chosen or matched). Pair 9's letters also have 3: turned
// over and franked "delivered", the last pair matched from its reply.
inline std::string letterClass(int pair) {
    return "letterCH53_" + std::to_string(pair);
}
inline constexpr int kFaceDown = 1, kTurned = 2, kFranked = 3;
// The registered-post drawer in the counter front, where the key is kept: 1 shut, 2 pulled
// open. Registration point at its centre.
inline constexpr const char* kDrawer = "registeredDrawerCH53";
inline constexpr int kDrawerShut = 1, kDrawerOpen = 2;

// Places on the screen, shared by the unit and the art drawn around them.
inline constexpr double kColumnX0 = 68, kPitch = 58;  // the nine columns of pigeonholes
inline constexpr double kRow1Y = 138, kRow2Y = 224;   // the letters' centres in each row
inline constexpr double kHoleW = 52, kHoleH = 58;     // a pigeonhole, the letter's tap target
inline constexpr double kRackLeft = 24, kRackRight = 576;
inline constexpr double kRackTop = 76, kRackBottom = 262;
inline constexpr double kCounterTop = 272;               // the counter under the rack
inline constexpr double kDrawerX = 300, kDrawerY = 318;  // the key's drawer, its centre
inline constexpr double kDrawerW = 150, kDrawerH = 44;
inline constexpr double kDoorX = 700;
inline constexpr double columnX(int column) {  // 0 based
    return kColumnX0 + column * kPitch;
}

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::board53
