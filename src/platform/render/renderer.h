#pragma once
// Draws display objects with a painter.
#include "platform/geometry.h"

namespace kh {

class DisplayObject;
class Painter;

// Draws `obj` and its visible children in the painter's current space, applying the object's
// own placement (position, rotation, scale), alpha and colour transform. Masks are applied,
// objects that serve as masks are not drawn on their own.
void renderObject(Painter& p, const DisplayObject& obj);
// The same without the object's own placement (its content in its own coordinates).
void renderContent(Painter& p, const DisplayObject& obj);

}  // namespace kh
