#pragma once
// Stage 34, the schoolroom: its class names and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::six_dials {

inline constexpr const char* kRoomShell = "roomShellCH59";  // a sage schoolroom by a sconce
// A number wheel of the teacher's desk: frame 1 a blank slate with a chalk question mark, its
// face before the first tap; frames 2 to 10 the digits 1 to 9 (frame f shows f - 1). A tap from
// frame 10 goes back to frame 2, so the blank face is never seen again.
inline constexpr const char* kNumberWheel = "numberWheelCH59";
inline constexpr int kWheelFrames = 10, kBlankFace = 1;
inline constexpr double kWheelR = 26;
// The blackboard's six sums, chalked over the six wheels, left to right, and their answers.
inline constexpr const char* kBlackboard = "blackboardCH59";
struct Sum {
    const char* question;
    int answer;
};
inline constexpr Sum kSums[6] = {{"1+1", 2}, {"3\u22122", 1}, {"2+2", 4},
                                 {"1+4", 5}, {"6\u22123", 3}, {"2\u22121", 1}};
// The teacher's desk: frame 1 its drawer shut, frame 2 pulled out on the key.
inline constexpr const char* kDesk = "teachersDeskCH59";
inline constexpr int kDrawerShut = 1, kDrawerOut = 2;

// The desk's registration point (the middle of its foot on the floor line) and, from it, its
// wheels and the key in its drawer; the blackboard's centre on the wall over it.
inline constexpr double kDeskX = 300, kDeskW = 480, kDeskH = 156;
inline constexpr double kWheelY = -62, kWheelStep = 72;
inline constexpr double kKeyX = 0, kKeyY = -140;
inline constexpr double kBoardX = 300, kBoardY = 124, kBoardW = 488, kBoardH = 132;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::six_dials
