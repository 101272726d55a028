// Geometry of what art classes draw: the bounds of a frame and whether a point lies on it.
// Both run the frame's drawing in the painter's hit mode, where every paint is opaque.
#include <cairo.h>

#include "platform/art.h"
#include "platform/render/painter.h"

namespace kh {

namespace {

const std::function<void(Painter&, int)>& shapeOf(const ArtClass& cls) {
    return cls.hit ? cls.hit : cls.draw;
}

// A one-pixel alpha surface reused for every point test.
struct PointProbe {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    ~PointProbe() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

}  // namespace

Rect ArtClass::frameBounds(int frame) const {
    if (frame < 1 || frame > frames) return {};
    if (boundsCache_.size() < static_cast<size_t>(frames)) boundsCache_.resize(frames);
    auto& slot = boundsCache_[frame - 1];
    if (slot) return *slot;
    Rect r;
    if (auto& fn = shapeOf(*this)) {
        cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
        cairo_t* cr = cairo_create(rec);
        {
            Painter p(cr, true);
            fn(p, frame);
        }
        cairo_destroy(cr);
        double x, y, w, h;
        cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
        cairo_surface_destroy(rec);
        r = {x, y, w, h};
    }
    slot = r;
    return r;
}

bool ArtClass::frameHits(int frame, Point local) const {
    auto& fn = shapeOf(*this);
    if (!fn) return false;
    Rect b = frameBounds(frame);
    if (!b.contains(local)) return false;
    static PointProbe probe;
    cairo_t* cr = probe.cr;
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // The local point lands on the centre of the probe's one pixel.
    cairo_translate(cr, 0.5 - local.x, 0.5 - local.y);
    {
        Painter p(cr, true);
        fn(p, frame);
    }
    cairo_restore(cr);
    cairo_surface_flush(probe.surface);
    return cairo_image_surface_get_data(probe.surface)[0] != 0;
}

}  // namespace kh
