#pragma once
// Stage 30, the clockmaker's workshop: its class names, frames and the places of its twelve
// clocks, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::twelve_dials {

inline constexpr const char* kRoomShell = "roomShellCH18";  // rose stripes by a candle sconce

// A small clock of the rack: frame h shows its hand on hour h, for h = 1 to 12 (frame 12 the
// hand straight up). Every clock starts on frame 1, one o'clock.
inline constexpr const char* kClockDial = "clockDialCH18";
inline constexpr int kHours = 12;
inline constexpr double kClockR = 27;  // the brass bezel's radius: a 54 unit tap target

// The rack of twelve clocks (`pl1` to `pl12` in reading order, lettered A to L on brass plates
// under them), registered at the middle of its foot on the floor line. Frame 1 its drawer shut,
// frame 2 pulled out with the key in it.
inline constexpr const char* kRack = "clockRackCH18";
inline constexpr int kDrawerShut = 1, kDrawerOpen = 2;
inline constexpr int kColumns = 4, kRows = 3;
inline constexpr double kPitchX = 66;
// The rows' clock centres and the key's place in the open drawer, from the rack's foot.
inline constexpr double kRowY[kRows] = {-240, -164, -88};
inline constexpr double kKeyInDrawerX = 0, kKeyInDrawerY = -26;
// Where clock k (0 based, reading order) sits from the rack's foot.
inline constexpr double clockX(int k) {
    return (k % kColumns - (kColumns - 1) / 2.0) * kPitchX;
}
inline constexpr double clockY(int k) {
    return kRowY[k / kColumns];
}
inline constexpr char clockLetter(int k) {
    return static_cast<char>('A' + k);
}

// The hour each clock is to be set to, A to L: the clockmaker's work order pinned on the wall
// shows these, and the rack's drawer opens when every clock shows its own.
inline constexpr int kOrderedHours[kColumns * kRows] = {10, 6, 5, 12, 7, 3, 9, 8, 1, 11, 2, 4};

// The work order card pinned over the bench, registered at its centre: a grid of twelve small
// clock faces laid out as the rack is, each with its letter, its hand and its hour written under.
inline constexpr const char* kOrderCard = "orderCardCH18";
// The clockmaker's bench under the card, at the middle of its foot on the floor line.
inline constexpr const char* kBench = "benchCH18";

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::twelve_dials
