#pragma once
// Pictures of the screen as PNG files, with a window or without one (the headless game and the
// driver's `screenshot` command use this).
#include <string>

namespace kh {

class DisplayObject;

// Writes what `root` shows on the 800x480 logical screen as a PNG of round(800 * scale) by
// round(480 * scale) pixels. The tree is drawn at that resolution (vector art stays sharp; it is
// not an 800x480 picture scaled up), on the stage colour, with the same renderer the window
// uses. `root` is normally Runtime::root(); any object is drawn as placed in its parent.
// Returns false (and writes nothing) for a scale that is not a positive number giving at most
// 16384 pixels a side, or if the file could not be written.
bool writeScreenshot(const DisplayObject& root, const std::string& path, double scale = 1.0);

}  // namespace kh
