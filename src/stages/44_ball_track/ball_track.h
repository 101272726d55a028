#pragma once
// Stage 44, the ball track: its class names, frames and places, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::ball_track {

inline constexpr const char* kRoomShell = "roomShellCH50";  // a warm games parlour
// The wooden alley on the floor the ball rolls along, with a post at each end.
inline constexpr const char* kTrack = "ballTrackCH50";
// The chalk chart on the wall: seven numbered arrows, the order of the ends to touch.
inline constexpr const char* kChart = "ballChartCH50";
// The progress lights (`tulukesed`), a lamp under each arrow of the chart: frame k has the
// first k - 1 lamps lit; frame 8 all seven, the strip glowing.
inline constexpr const char* kLights = "ballLightsCH50";
inline constexpr int kLightFrames = 8, kAllLit = 8;
// The push buttons at the ends of the alley (`nupz1` left, `nupz2` right): frame 1 up, where
// the room rests them;
// played from frame 1 the cap is pushed in and stops on frame 4; played from frame 5 it comes
// out again and stops on frame 8, up.
inline constexpr const char* kButtonLeft = "trackButtonLeftCH50";
inline constexpr const char* kButtonRight = "trackButtonRightCH50";
inline constexpr int kButtonFrames = 8, kPressFrom = 1, kPressedIn = 4, kReleaseFrom = 5;
// The ball (`pall`): its star and band turn with its rotation; and its shine, which follows its
// x without turning so that it stays lit from the upper left.
inline constexpr const char* kBall = "ballCH50";
inline constexpr const char* kBallShine = "ballShineCH50";
// The little wall shelf the key appears on.
inline constexpr const char* kShelf = "prizeShelfCH50";

// Places. The ball's centre line, its radius, and where it touches the alley.
inline constexpr double kBallY = 366, kBallR = 20;
inline constexpr double kTrackTop = kBallY + kBallR;
// The buttons' mounts (their registration points, on the alley's top line).
inline constexpr double kButtonLeftX = 18, kButtonRightX = 672;
// The chart's centre, and its lamp row from the chart's centre.
inline constexpr double kChartX = 360, kChartY = 168;
inline constexpr double kChartW = 392, kChartH = 158;
inline constexpr double kCellW = 50;
inline constexpr double kLampRowY = 46;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::ball_track
