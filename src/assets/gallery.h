#pragma once
// The art gallery: one contact sheet per art class, showing every frame (long animations
// sampled evenly) with its frame number, and an index page showing them all, so the whole look
// of the game can be reviewed at a glance.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace kh {

class ArtLibrary;
class PixelBuffer;

// Writes DIR/<class>.png for every art class of the library and DIR/index.html; creates DIR if
// needed. False with `error` set if something could not be written.
bool writeGallery(const ArtLibrary& lib, const std::string& dir, std::string& error);

// The frames a contact sheet shows: all of them up to `maxCells`, otherwise evenly spaced ones,
// always with the first and the last frame and every frame that carries a timeline mark.
std::vector<int> galleryFrames(int frames, const std::vector<int>& markedFrames, int maxCells = 24);

// Renders one frame of a class (children included) into a new buffer of the given size, with
// the class's registration point at `origin`, scaled by `scale`; `background` fills it first.
std::unique_ptr<PixelBuffer> renderArtFrame(const ArtLibrary& lib, std::string_view cls, int frame,
                                            int width, int height, Point origin, double scale = 1,
                                            uint32_t background = 0);

// A file name made from a class name: letters, digits, '_' and '-' are kept, others become '_'.
std::string galleryFileName(std::string_view cls);

}  // namespace kh
