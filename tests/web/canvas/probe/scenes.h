#pragma once
// The scenes the browser's drawing is compared on, built the same way in the page (web_probe.cpp)
// and natively (native_probe.cpp), drawn through the game's own renderer:
//   busy     the renderer's busy test screen (150 objects: curves, gradients, text, a tint, an
//            overlay, a mask, group alpha, a pixel buffer)
//   gallery  the first frame of 24 of the game's shared and shell art classes on a grid, each
//            scaled to its cell (doors, items, keypads, the menu's pieces...)
//   room     a whole room shell (its soft light is a padded pattern) with a door and items
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"

namespace kh::probe {

// The scene's root (a container on no tree); null for an unknown name.
DisplayObject* scene(std::string_view name);
const std::vector<std::string>& sceneNames();
// Changes the scene a little for frame `i` (something moves, so the frame is drawn in full
// with its still art from kept pictures).
void step(std::string_view name, int i);

}  // namespace kh::probe
