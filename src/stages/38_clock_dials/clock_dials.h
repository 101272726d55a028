#pragma once
// Stage 38, the clock dials: its class names and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::clock_dials {

inline constexpr const char* kRoomShell = "roomShellCH58";  // a railway waiting room

// The "next train" board's two dials. The hour dial (`padd1`) has a 24-hour face: frame f
// shows hour f - 1, frame 1 midnight. The minute dial (`padd2`) goes round in fives: frame f
// shows minute 5 (f - 1), frame 1 on the hour.
inline constexpr const char* kHourDial = "hourDialCH58";
inline constexpr const char* kMinuteDial = "minuteDialCH58";
inline constexpr int kHours = 24, kMinuteSteps = 12;
inline constexpr int hourOf(int frame) {
    return frame - 1;
}
inline constexpr int minuteOf(int frame) {
    return (frame - 1) * 5;
}
// The train the ticket is for leaves at 13:45: frames 14 and 10.
inline constexpr int kDepartHour = 13, kDepartMinute = 45;

// The ticket office: its sign, the board's frame around the two dials and the counter.
inline constexpr const char* kBooth = "ticketBoothCH58";
// The office's window (`tiks`): frame 1 its shutter down, frame 2 the shutter up and the window
// lit, the key on the counter.
inline constexpr const char* kWindow = "ticketWindowCH58";
inline constexpr int kShutterDown = 1, kShutterUp = 2;
// The departures board on the wall: four towns, each with its sign and its time.
inline constexpr const char* kTimetable = "timetableCH58";
// The ticket left on the bench: a single to the town with the anchor, Harbourside.
inline constexpr const char* kBench = "benchCH58";

// Places: the booth at the middle of its foot on the floor line; the dials, the window and the
// key on the screen.
inline constexpr double kBoothX = 418, kBoothY = 362;
inline constexpr double kHourX = 360, kMinuteX = 476, kDialsY = 150, kDialR = 48;
inline constexpr double kWindowX = 418, kWindowY = 284;
inline constexpr double kKeyX = 418, kKeyY = 312;
inline constexpr double kTimetableX = 118, kTimetableY = 198;
inline constexpr double kBenchX = 122, kBenchY = 362;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::clock_dials
