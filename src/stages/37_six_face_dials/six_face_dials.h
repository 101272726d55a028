#pragma once
// Stage 37, the six-face dials: its class names and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::six_face_dials {

inline constexpr const char* kRoomShell = "roomShellCH32";  // a theatre dressing room
// A mask dial of the dressing table: frame k shows face k, each told apart by its features:
// 1 laughing, 2 weeping (a tear under the left eye), 3 astonished (round eyes, round mouth),
// 4 asleep (shut eyes and a "z"), 5 winking, 6 furious (brows slanted down to the nose).
inline constexpr const char* kMaskDial = "maskDialCH32";
inline constexpr int kFaces = 6;
// The playbill on the wall: tonight's cast, four numbered masks, the dials' combination.
inline constexpr const char* kPlaybill = "playbillCH32";
inline constexpr int kCast[4] = {3, 4, 2, 2};
// The dressing table with its mirror ringed by bulbs and its four numbered dial sockets.
inline constexpr const char* kTable = "dressingTableCH32";
// The jewel box on the table: frame 1 shut, frame 2 its lid thrown back.
inline constexpr const char* kJewelBox = "jewelBoxCH32";
inline constexpr int kBoxShut = 1, kBoxOpen = 2;

// The table's place (the middle of its foot on the floor line) and, from there, its dials.
inline constexpr double kTableX = 408, kTableY = 362;
inline constexpr double kTableTopY = -118;  // the table top, above the floor line
inline constexpr double kDialY = -58, kDialStep = 72, kDialSize = 58;
inline constexpr double kBoxX = 556, kBoxY = kTableY + kTableTopY;  // the box stands on the top
inline constexpr double kKeyX = 556, kKeyY = kBoxY - 50;            // the key rests in the open lid
inline constexpr double kPlaybillX = 122, kPlaybillY = 214;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::six_face_dials
