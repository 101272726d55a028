#pragma once
// Stage 51, the optician's shop: its class names, frames and places, shared by its unit and its
// art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::viewer {

// A teal-panelled shop under a hanging lamp.
inline constexpr const char* kRoomShell = "roomShellCH46";

// The eye chart on the wall (`yoys`, centre registration): frame 1 a blur to the naked eye,
// frame 2 sharp through the spectacles, six digits in three rows, read like a page.
inline constexpr const char* kEyeChart = "eyeChartCH46";
inline constexpr int kBlurred = 1, kSharp = 2;
inline constexpr int kChart[6] = {1, 2, 6, 4, 3, 5};
inline constexpr double kChartX = 138, kChartY = 196;

// The shop counter (foot registration) with its six numbered sockets, and a drawer lock of six
// number wheels (`kas1` to `kas6`, centre registration): frame k shows the digit k.
inline constexpr const char* kCounter = "counterCH46";
inline constexpr const char* kWheel = "numberWheelCH46";
inline constexpr int kWheelFaces = 6;
inline constexpr double kCounterX = 392, kCounterY = 362;
inline constexpr double kCounterTopY = -132;  // the counter top, above the floor line
inline constexpr double kWheelY = -66, kWheelStep = 54, kWheelSize = 46;

// The spectacles (item 2): the scene form is the bare frame; the icon's frame 1 the bare frame,
// 2 with one lens fitted, 3 with both.
inline constexpr const char* kFrame = "spectaclesCH46";
inline constexpr const char* kFrameIcon = "spectaclesIconCH46";
inline constexpr int kBare = 1, kOneLens = 2, kComplete = 3;
// A loose lens (items 3 and 4), scene form and icon.
inline constexpr const char* kLens = "lensCH46";
inline constexpr const char* kLensIcon = "lensIconCH46";
// The small shelf on the wall a lens lies on (foot registration: its top board).
inline constexpr const char* kShelf = "wallShelfCH46";

// The view through the spectacles (`prillid`, top left registration): two lens rims over the
// whole screen, the world beyond them dimmed. It takes no presses.
inline constexpr const char* kView = "spectaclesViewCH46";

// Where things lie in the scene.
inline constexpr double kFrameX = 318, kFrameY = kCounterY + kCounterTopY - 14;
inline constexpr double kKeyX = 470, kKeyY = kCounterY + kCounterTopY - 12;
inline constexpr double kShelfX = 556, kShelfY = 170;
inline constexpr double kLensShelfX = kShelfX, kLensShelfY = kShelfY - 18;
inline constexpr double kLensFloorX = 578, kLensFloorY = 372;
inline constexpr double kDoorX = 700;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::viewer
