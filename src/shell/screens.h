#pragma once
// The screens outside the stages: the main menu, the stage select and the final screen.
#include "platform/screens.h"

namespace kh::game {

class GameRoot;

ScreenDef menuScreen(GameRoot& g);
ScreenDef selectScreen(GameRoot& g);
ScreenDef finalScreen(GameRoot& g);

// The intro clip's frame that leads into stage 1.
inline constexpr int kIntroLastFrame = 93;
// The stage select's strip: one page is 800 units wide, four pages of fifteen buttons.
inline constexpr double kPageWidth = 800;
inline constexpr int kButtonsPerPage = 15;

}  // namespace kh::game
