#pragma once
// The shape of what a draw list paints, worked out from its ops by our own geometry (no
// backend): whether a point lies on it, and the rectangle it covers. Hit tests and bounds of
// art come from here, the same on every backend.
//
// Every paint counts, whatever its colour (as in the painter's hit mode): a fill covers the
// inside of its path (non-zero winding; curves and arcs flattened to a small fraction of a
// unit); a stroke lies within half its line width of the flattened outline, in the stroke's
// own user space, with its caps, joins and dashes; text covers its line box, a picture its
// rectangle, a paint everything; each only where the clip let it through.
#include <memory>
#include <vector>

#include "platform/geometry.h"
#include "platform/render/draw_list.h"

namespace kh {

class ListShape {
  public:
    // The shape of `list` with `base` from the list's space to the space asked about.
    // `tolerance` is how far (in that space) a flattened curve may stray from the true one.
    explicit ListShape(const DrawList& list, const Matrix& base = {}, double tolerance = 0.01);
    ~ListShape();
    ListShape(ListShape&&) noexcept;
    ListShape& operator=(ListShape&&) noexcept;

    bool hits(Point p) const;
    // What is drawn, strokes grown by half their width, each limited by its clip (empty if
    // nothing is). With `inkOnly`, paints of a fully transparent colour are left out.
    Rect bounds(bool inkOnly = false) const;
    // About how much memory it holds.
    size_t bytes() const;

    struct Data;  // the flattened paths and clips (path_geometry.cpp)

  private:
    std::unique_ptr<Data> d_;
};

}  // namespace kh
