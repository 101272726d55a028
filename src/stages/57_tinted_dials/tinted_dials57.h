#pragma once
// Stage 57, the observatory: its class names and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::tinted_dials57 {

inline constexpr const char* kRoomShell = "roomShellCH45";  // night planks under a moonlit window
// The four sky signs, each with its own outline: the chart tags each constellation with one and
// the plate under each dial of the star desk shows the sign of the constellation it counts.
enum Sign { kMoon, kSun, kPlanet, kComet };
// How many stars each sign's constellation has on the chart: the dials' combination, left to
// right (moon, sun, planet, comet).
inline constexpr int kStarCount[4] = {7, 3, 4, 9};
// The star chart on the wall; its four constellations lie in another order than the dials.
inline constexpr const char* kStarChart = "starChartCH45";
// The star desk with its telescope: frame 1 its cabinet shut, frame 2 open on the key, lit.
inline constexpr const char* kDesk = "starDeskCH45";
inline constexpr int kDeskShut = 1, kDeskOpen = 2;
// A star dial of the desk: frame k shows the number k (1 to 10) in a brass eight-point star,
// which reads as a star even when the solved dials are painted flat gold.
inline constexpr const char* kStarDial = "starDialCH45";
inline constexpr int kDialFaces = 10;
inline constexpr double kDialR = 29;

// The desk's place (the middle of its foot on the floor line) and, from there, its dials.
inline constexpr double kDeskX = 410, kDeskY = 362, kDeskW = 340;
inline constexpr double kDialY = -166, kDialStep = 76, kPlateY = -118;
inline constexpr double kDeskTopY = -100;  // the desk top, above the floor line
// The key lies in the open cabinet under the desk top.
inline constexpr double kKeyX = kDeskX, kKeyY = kDeskY - 56;
inline constexpr double kChartX = 20, kChartY = 62, kChartW = 214, kChartH = 232;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::tinted_dials57
