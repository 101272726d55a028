#pragma once
// Stage 7, the arrow dials: its class names, frames and the places of its pieces, shared by its
// unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::arrow_dials {

inline constexpr const char* kRoomShell = "roomShellCH7";  // a dusk study under a hanging lamp
// The dial cabinet: the brass plate with four upright arrows (what the dials must show), the
// four bezels the dials turn in, and the niche behind the drawer's flap where the key lies.
// Registration point at the middle of its foot on the floor line.
inline constexpr const char* kCabinet = "dialCabinetCH7";
// A dial's knob: an ivory face with a red arrow that points up at rotation 0. Its look is the
// same under every eighth of a turn but for the arrow, so it can be lit from the upper left by
// the bezel it sits in, whatever way it is turned. Registration point at its centre.
inline constexpr const char* kDial = "arrowDialCH7";
// The drop-front of the drawer under the dials: rests closed on frame 1; played from frame 2 it
// springs open and stops on its last frame, hanging on its chains.
inline constexpr const char* kDrawer = "drawerFlapCH7";
inline constexpr int kDrawerFrames = 12;

// Where the cabinet stands, and its pieces from its registration point.
inline constexpr double kCabinetX = 310;
inline constexpr double kDialY = -134;                     // the row of dials
inline constexpr double kDialX[4] = {-120, -40, 40, 120};  // r1 to r4
inline constexpr double kDialR = 27.5;                     // the knob (55 units across)
inline constexpr double kBezelR = 36;
// The niche under the dials: the key lies on its cushion; the flap is hinged at its foot.
inline constexpr double kNicheHalfW = 74, kNicheTop = -90, kHingeY = -30;
inline constexpr double kKeyY = -58;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::arrow_dials
