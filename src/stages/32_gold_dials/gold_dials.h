#pragma once
// Stage 32, the counting house: its class names and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::gold_dials {

inline constexpr const char* kRoomShell = "roomShellCH40";  // amber wallpaper under a lamp
// The four kinds of bead on the abacus, each with its own shape and colour; the plate over each
// dial of the strongbox shows the kind that dial counts.
enum Bead { kRoundBead, kSquareBead, kTriangleBead, kDiamondBead };
// How many beads of each kind the abacus holds: the dials' combination, left to right.
inline constexpr int kBeadCount[4] = {4, 4, 5, 6};
// The abacus on the wall. Its rods hold the kinds in another order than the dials, top to
// bottom, so the tags at the rods' ends match rods to dials.
inline constexpr const char* kAbacus = "abacusCH40";
inline constexpr Bead kRodOrder[4] = {kTriangleBead, kRoundBead, kDiamondBead, kSquareBead};
// The merchant's strongbox: frame 1 its lid shut, frame 2 thrown open on its gold.
inline constexpr const char* kStrongbox = "strongboxCH40";
inline constexpr int kBoxShut = 1, kBoxOpen = 2;
// A combination dial of the strongbox: frame k shows the number k (1 to 10) with k pips.
inline constexpr const char* kCountDial = "countDialCH40";
inline constexpr int kDialFaces = 10;
inline constexpr double kDialR = 26;

// The strongbox's registration point (the middle of its foot on the floor line) and, from it,
// its dials and the bead plates over them.
inline constexpr double kBoxX = 424, kBoxW = 316, kBoxH = 170;
inline constexpr double kDialY = -62, kDialStep = 72, kPlateY = -118;
// Where the key lies on the open strongbox's gold, from its registration point.
inline constexpr double kKeyX = 0, kKeyY = -196;
// The abacus's centre on the wall.
inline constexpr double kAbacusX = 130, kAbacusY = 208;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::gold_dials
