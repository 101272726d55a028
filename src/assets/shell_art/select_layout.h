#pragma once
// Where the stage select's sixty buttons stand on the strip: four pages of 800 units, fifteen
// buttons a page in five columns and three rows, in stage order.
#include "platform/geometry.h"

namespace kh::art::shell {

inline constexpr int kStageButtons = 60;
inline constexpr int kButtonsOnPage = 15;
inline constexpr int kStageColumns = 5;
inline constexpr double kStripPage = 800;
inline constexpr double kStageButtonW = 90, kStageButtonH = 80;
// Centre of the first button of a page and the steps between columns and rows; the page
// buttons at x 60 and 740 and the Back and offer buttons at the top stay clear.
inline constexpr double kGridLeft = 168, kGridDX = 116;
inline constexpr double kGridTop = 142, kGridDY = 100;

// The centre of stage button n (1 to 60) in the strip's coordinates.
Point stageButtonSpot(int n);

}  // namespace kh::art::shell
