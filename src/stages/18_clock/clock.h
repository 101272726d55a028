#pragma once
// Stage 18, the clock room: its class names and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::clock {

inline constexpr const char* kRoomShell = "roomShellCH27";  // a sage study under a lamp

// Hours in the clock's day: the door opens when the hand has gone once round.
inline constexpr int kHours = 24;
// The clock and the window both show hour h on frame 1 + h: frame 1 midnight, the hand at 0;
// frame 25 midnight again, a whole day gone round.
inline constexpr int kDayFrames = kHours + 1;
inline constexpr int kMidnight = 1, kDayDone = kDayFrames;
inline constexpr int hourFrame(int hour) {
    return 1 + hour;
}

// The longcase clock (`kellCH27`), registered at the middle of its foot on the floor line: a
// 24-hour dial with one hand, and a ring of brass that fills behind the hand as the hours pass.
inline constexpr const char* kClock = "clockCH27";
// Its pendulum, swinging behind the glass of the trunk on every frame.
inline constexpr const char* kPendulum = "pendulumCH27";
inline constexpr const char* kPendulumChild = "pendulum";
inline constexpr int kPendulumFrames = 40;
// The window (`akenCH27`), registered at the centre of its panes: the sky outside at hour h,
// the sun rising on the left at six, high at noon, setting on the right at eighteen, the moon
// opposite it.
inline constexpr const char* kWindow = "windowCH27";
// The note pinned on the wall by the door: one whole day round the dial opens the door.
inline constexpr const char* kNote = "noteCH27";

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::clock
