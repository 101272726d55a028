#pragma once
// The renderer's busy test screen: 150 objects that exercise everything the renderer draws
// (vector clips with curves and gradients, text fields, a tinted clip, an overlay clip, a masked
// clip, group alpha, a run-time drawing). The benchmarks time it and the tests draw it.
#include <memory>

#include "platform/art.h"
#include "platform/display.h"

namespace kh {

// Adds the screen's art classes (all named "Busy...") to a library.
void addBusyScreenArt(ArtLibrary& lib);

struct BusyScreen {
    ObjPtr root;                           // the whole screen, 800x480, not yet on any tree
    ClipPtr lamp;                          // two frames: off and on
    ClipPtr ball;                          // a ball on the floor, for rolling
    ClipPtr lid;                           // a box lid, for turning the phone over
    ClipPtr tinted;                        // carries a flat tint
    std::shared_ptr<TextField> caption;    // a line of text to change at run time
    std::shared_ptr<PixelBuffer> scratch;  // the masked panel's mask pixels
};

// Builds the screen from the classes addBusyScreenArt added (the library must outlive it).
BusyScreen buildBusyScreen(const ArtLibrary& lib);

// Objects in a subtree, the subtree's top included.
int countObjects(const DisplayObject& top);

}  // namespace kh
