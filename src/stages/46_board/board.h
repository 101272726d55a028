#pragma once
// Stage 46, the station waiting room's flap board: its class names and frames, shared by its unit
// and its art.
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

namespace kh::stages::board {

// Nine towns the trains run to; each has a flap in the departures row and one in the arrivals
// row, both showing the town's picture when turned.
inline constexpr int kPairs = 9;
enum class Town { Harbour, Mountains, Castle, Lighthouse, Windmill, Forest, Bridge, Sailing, Sun };
inline constexpr const char* kTownName[kPairs] = {"PORT",  "PEAKS",  "KEEP", "CAPE", "MILL",
                                                  "PINES", "BRIDGE", "BAY",  "SUNNY"};

// The board's place and the flaps' wells on it, in screen units: nine columns, the departures
// row over the arrivals row. The board's registration point is its centre.
inline constexpr double kBoardX = 300, kBoardY = 184;
inline constexpr double kFlapW = 52, kFlapH = 62, kPitch = 58;
inline constexpr double kRow1Y = 148, kRow2Y = 250;
inline constexpr double columnX(int column) {  // 0 based
    return kBoardX + (column - 4) * kPitch;
}

inline constexpr const char* kRoomShell = "waitingRoomCH41";  // teal wainscot under a lamp
// The board on the wall: its frame, the row signs and the wells the flaps turn in.
inline constexpr const char* kBoard = "flapBoardCH41";
// Flap k (both rows use the same class): 1 face down, 2 turned (chosen or matched), 3 turned
// and sealed as matched.
inline std::string flapClass(int pair) {
    return "flapCH41_" + std::to_string(pair);
}
inline constexpr int kFaceDown = 1, kTurned = 2, kSealed = 3;
// The lost-property hatch under the board that keeps the key: 1 shut, 2 open. Registration
// point at its centre.
inline constexpr const char* kHatch = "lostPropertyCH41";
inline constexpr int kHatchShut = 1, kHatchOpen = 2;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::board
