#include "platform/render/renderer.h"

#include <cairo.h>

#include "platform/display.h"
#include "platform/render/painter.h"

namespace kh {

void renderContent(Painter& p, const DisplayObject& obj) {
    obj.drawSelf(p);
    for (auto& c : obj.children()) {
        if (c->isMask()) continue;
        renderObject(p, *c);
    }
}

void renderObject(Painter& p, const DisplayObject& obj) {
    if (!obj.visible()) return;
    cairo_t* cr = p.context();
    p.save();
    p.transform(obj.localMatrix());
    ColorTransform savedCt = p.colorTransform();
    p.setColorTransform(obj.colorTransform().concat(savedCt));
    bool group = obj.alpha() < 1.0;
    if (group) cairo_push_group(cr);
    renderContent(p, obj);
    if (group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, obj.alpha() < 0 ? 0 : obj.alpha());
    }
    p.setColorTransform(savedCt);
    p.restore();
}

}  // namespace kh
