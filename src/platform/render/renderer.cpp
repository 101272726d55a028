#include "platform/render/renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "platform/art.h"
#include "platform/display.h"
#include "platform/render/painter.h"
#include "platform/render/raster_cache.h"

namespace kh {

namespace {

const DisplayObject* topOf(const DisplayObject& o) {
    const DisplayObject* t = &o;
    while (t->parent()) t = t->parent();
    return t;
}

// What `obj` and its visible descendants draw, in obj's coordinates. False when some part of
// the subtree cannot say (a subclass of Clip with a drawing of its own).
bool drawnExtent(const DisplayObject& obj, Rect& out) {
    Rect r;
    if (obj.kind() == DisplayObject::Kind::Clip) {
        const auto& clip = static_cast<const Clip&>(obj);
        if (typeid(clip) != typeid(Clip)) return false;  // draws what it likes
        r = clip.art().hit ? RasterCache::instance().drawnBounds(clip) : obj.selfBounds();
        if (const ArtEffect* e = clip.effect(); e && !r.empty())
            r = {r.x - e->reach, r.y - e->reach, r.w + 2 * e->reach, r.h + 2 * e->reach};
    } else {
        r = obj.selfBounds();
    }
    for (auto& c : obj.children()) {
        if (!c->visible() || c->isMask() || !(c->alpha() > 0)) continue;
        Rect cr;
        if (!drawnExtent(*c, cr)) return false;
        r = r.united(c->localMatrix().applyToRect(cr));
    }
    out = r;
    return true;
}

// Narrows the clip to the device pixels that `local` (in user space) can touch, with a margin
// for antialiasing and text overhang. False if nothing of it can show.
bool clipToExtent(cairo_t* cr, const Rect& local) {
    cairo_matrix_t cm;
    cairo_get_matrix(cr, &cm);
    Matrix m{cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0};
    Rect dev = m.applyToRect(local);
    if (dev.empty()) return false;
    double pad = 2 + std::max(std::hypot(cm.xx, cm.yx), std::hypot(cm.xy, cm.yy));
    double x0 = std::floor(dev.x - pad), y0 = std::floor(dev.y - pad);
    double x1 = std::ceil(dev.right() + pad), y1 = std::ceil(dev.bottom() + pad);
    // Keep the numbers in the range cairo's fixed-point coordinates hold.
    constexpr double kFar = 1 << 22;
    x0 = std::clamp(x0, -kFar, kFar), y0 = std::clamp(y0, -kFar, kFar);
    x1 = std::clamp(x1, -kFar, kFar), y1 = std::clamp(y1, -kFar, kFar);
    cairo_identity_matrix(cr);
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(cr);
    cairo_set_matrix(cr, &cm);
    double cx0, cy0, cx1, cy1;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    return cx1 > cx0 && cy1 > cy0;
}

// Can anything drawn within `local` (in user space) show inside the current clip?
bool meetsClip(cairo_t* cr, const Rect& local) {
    cairo_matrix_t cm;
    cairo_get_matrix(cr, &cm);
    Matrix m{cm.xx, cm.yx, cm.xy, cm.yy, cm.x0, cm.y0};
    Rect dev = m.applyToRect(local);
    if (dev.empty()) return false;
    double pad = 2 + std::max(std::hypot(cm.xx, cm.yx), std::hypot(cm.xy, cm.yy));
    double x0, y0, x1, y1;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    cairo_restore(cr);
    return dev.x - pad < x1 && dev.right() + pad > x0 && dev.y - pad < y1 &&
           dev.bottom() + pad > y0;
}

// Masks being drawn right now: a mask whose own subtree holds the object it masks would
// otherwise draw itself for ever.
thread_local std::vector<const DisplayObject*> tMasksInUse;

// While the window's frame is drawn: clips may come from kept pictures, and everything beneath
// the topmost opaque picture that covers the whole screen (a room's background over the layers
// below it) is not drawn at all.
thread_local bool tKeepPictures = false;
thread_local const DisplayObject* tOccluder = nullptr;
thread_local bool tBeneath = false;

// A clip whose art says this frame covers the screen (an exit animation's covered frames), as it
// stands where such art stands: unscaled and unturned at the screen's centre.
bool coversFromCentre(const Clip& c, const Matrix& m, const Matrix& toPixels) {
    if (!c.art().coversScreen(c.currentFrame()) || c.effect()) return false;
    Matrix logical = toPixels.inverted() * m;
    return std::abs(logical.a - 1) < 1e-9 && std::abs(logical.d - 1) < 1e-9 &&
           std::abs(logical.b) < 1e-9 && std::abs(logical.c) < 1e-9 &&
           std::abs(logical.tx - 400) <= 1 && std::abs(logical.ty - 240) <= 1;
}

// The last object in drawing order whose kept picture paints all of `area` opaquely, reached
// through plain objects only (shown, fully opaque, no mask, normal blending), so that nothing
// between it and the screen changes what it shows.
const DisplayObject* findOccluder(const DisplayObject& root, const Matrix& toPixels,
                                  const Rect& area) {
    const DisplayObject* found = nullptr;
    RasterCache& cache = RasterCache::instance();
    struct Item {
        const DisplayObject* obj;
        Matrix m;
        ColorTransform ct;
    };
    std::vector<Item> stack{{&root, toPixels, {}}};
    while (!stack.empty()) {
        Item it = stack.back();
        stack.pop_back();
        const DisplayObject& o = *it.obj;
        if (!o.visible() || o.isMask() || !(o.alpha() >= 1) || o.mask() ||
            o.blendMode() != BlendMode::Normal)
            continue;
        Matrix m = it.m * o.localMatrix();
        if (!m.invertible()) continue;
        ColorTransform ct = o.colorTransform().concat(it.ct);
        if (o.kind() == DisplayObject::Kind::Clip) {
            const Clip& c = static_cast<const Clip&>(o);
            if (coversFromCentre(c, m, toPixels) || cache.opaqueOver(c, m, ct, area))
                found = &o;  // later in drawing order than anything found before
        }
        const auto& ch = o.children();
        for (auto c = ch.rbegin(); c != ch.rend(); ++c) stack.push_back({c->get(), m, ct});
    }
    return found;
}

// An object without children whose drawing cannot overlap itself takes its alpha straight into
// its colours; everything else is drawn as a group first.
bool alphaFoldsIntoColors(const DisplayObject& obj) {
    auto k = obj.kind();
    if (k != DisplayObject::Kind::Bitmap && k != DisplayObject::Kind::Text) return false;
    for (auto& c : obj.children())
        if (c->visible() && !c->isMask()) return false;
    return true;
}

// Draws the mask's alpha as a group in the current space (the masked object's).
cairo_pattern_t* drawMask(Painter& p, const DisplayObject& obj, const DisplayObject& mask,
                          double alpha) {
    cairo_t* cr = p.context();
    Matrix maskToObj;
    if (topOf(obj) == topOf(mask)) {
        maskToObj = obj.worldMatrix().inverted() * mask.worldMatrix();
    } else {
        // A mask outside the object's tree stands in the object's parent space.
        maskToObj = obj.localMatrix().inverted() * mask.worldMatrix();
    }
    ColorTransform savedCt = p.colorTransform();
    double savedAf = p.alphaFactor();
    p.setColorTransform({});
    p.setAlphaFactor(1);
    cairo_push_group(cr);
    if (alpha < 1) cairo_push_group(cr);
    if (maskToObj.invertible()) {
        p.save();
        p.transform(maskToObj);
        tMasksInUse.push_back(&mask);
        renderContent(p, mask);
        tMasksInUse.pop_back();
        p.restore();
    }
    if (alpha < 1) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    cairo_pattern_t* pat = cairo_pop_group(cr);
    p.setColorTransform(savedCt);
    p.setAlphaFactor(savedAf);
    return pat;
}

}  // namespace

void renderContent(Painter& p, const DisplayObject& obj) {
    if (tBeneath) {
        // An ancestor of the covering picture: its own drawing lies beneath it.
    } else if (tKeepPictures && obj.kind() == DisplayObject::Kind::Clip) {
        RasterCache::instance().draw(p, static_cast<const Clip&>(obj));
    } else {
        obj.drawSelf(p);
    }
    for (auto& c : obj.children()) {
        if (c->isMask()) continue;
        renderObject(p, *c);
    }
}

void renderObject(Painter& p, const DisplayObject& obj) {
    if (!obj.visible()) return;
    if (tBeneath) {
        if (&obj == tOccluder)
            tBeneath = false;  // from here on everything shows
        else if (!obj.contains(tOccluder))
            return;  // covered by it
    }
    double alpha = std::min(obj.alpha(), 1.0);
    if (!(alpha > 0)) return;  // fully transparent (it still takes presses)
    Matrix local = obj.localMatrix();
    if (!local.invertible()) return;  // scaled to nothing

    const DisplayObject* mask = obj.mask().get();
    if (mask && std::find(tMasksInUse.begin(), tMasksInUse.end(), mask) != tMasksInUse.end())
        return;  // the object lies inside its own mask: it is drawn only as part of the mask
    bool overlay = obj.blendMode() == BlendMode::Overlay;
    bool foldAlpha = alpha < 1 && !mask && !overlay && alphaFoldsIntoColors(obj);
    bool group = (alpha < 1 && !foldAlpha) || mask || overlay;

    cairo_t* cr = p.context();
    p.save();
    p.transform(local);
    ColorTransform savedCt = p.colorTransform();
    double savedAf = p.alphaFactor();
    p.setColorTransform(obj.colorTransform().concat(savedCt));
    if (foldAlpha) p.setAlphaFactor(savedAf * alpha);

    bool draw = true;
    Rect extent;
    if (group) {
        // The group's surface covers only what the object can draw.
        if (drawnExtent(obj, extent)) draw = !extent.empty() && clipToExtent(cr, extent);
    } else if (tKeepPictures && drawnExtent(obj, extent)) {
        draw = !extent.empty() && meetsClip(cr, extent);  // off the screen: nothing to draw
    }
    if (draw && group) {
        cairo_push_group(cr);
        renderContent(p, obj);
        cairo_pattern_t* content = cairo_pop_group(cr);
        cairo_pattern_t* maskPat = mask ? drawMask(p, obj, *mask, alpha) : nullptr;
        cairo_set_operator(cr, overlay ? CAIRO_OPERATOR_OVERLAY : CAIRO_OPERATOR_OVER);
        cairo_set_source(cr, content);
        if (maskPat) {
            cairo_mask(cr, maskPat);
            cairo_pattern_destroy(maskPat);
        } else {
            cairo_paint_with_alpha(cr, alpha);
        }
        cairo_pattern_destroy(content);
    } else if (draw) {
        renderContent(p, obj);
    }

    p.setColorTransform(savedCt);
    p.setAlphaFactor(savedAf);
    p.restore();
}

void clearRenderCaches() {
    RasterCache::instance().clear();
}

// ---------------------------------------------------------------------------- Viewport

Viewport Viewport::fit(int width, int height) {
    Viewport v;
    v.width = std::max(0, width);
    v.height = std::max(0, height);
    if (v.width == 0 || v.height == 0) return v;
    v.scale = std::min(v.width / 800.0, v.height / 480.0);
    v.offsetX = std::floor((v.width - 800.0 * v.scale) / 2);
    v.offsetY = std::floor((v.height - 480.0 * v.scale) / 2);
    return v;
}

Rect Viewport::picture() const {
    return {offsetX, offsetY, 800.0 * scale, 480.0 * scale};
}
Matrix Viewport::matrix() const {
    return {scale, 0, 0, scale, offsetX, offsetY};
}
Point Viewport::toLogical(Point px) const {
    if (scale <= 0) return {};
    return {(px.x - offsetX) / scale, (px.y - offsetY) / scale};
}
Point Viewport::toPixels(Point l) const {
    return {l.x * scale + offsetX, l.y * scale + offsetY};
}
bool Viewport::insidePicture(Point px) const {
    return picture().contains(px);
}

// ---------------------------------------------------------------------------- whole frames

bool renderPicture(cairo_t* cr, const DisplayObject& root, const Viewport& vp,
                   const PictureColors& colors, bool keepPictures) {
    bool covered = false;
    if (keepPictures) RasterCache::instance().nextFrame();
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_reset_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    Rect pic = vp.picture();
    // The bars: everything but the picture.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, vp.width, vp.height);
    cairo_rectangle(cr, pic.x, pic.y, pic.w, pic.h);
    cairo_set_source_rgba(cr, colors.bars.r, colors.bars.g, colors.bars.b, colors.bars.a);
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_rectangle(cr, pic.x, pic.y, pic.w, pic.h);
    cairo_clip(cr);
    cairo_set_source_rgba(cr, colors.stage.r, colors.stage.g, colors.stage.b, colors.stage.a);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    {
        Painter p(cr);
        p.setMatrix(vp.matrix());
        tKeepPictures = keepPictures;
        if (keepPictures) {
            Rect px{std::ceil(pic.x), std::ceil(pic.y), 0, 0};
            px.w = std::floor(pic.right()) - px.x;
            px.h = std::floor(pic.bottom()) - px.y;
            tOccluder = findOccluder(root, vp.matrix(), px);
            tBeneath = tOccluder != nullptr;
            covered = tOccluder && tOccluder->kind() == DisplayObject::Kind::Clip &&
                      static_cast<const Clip*>(tOccluder)->art().coversScreen(
                          static_cast<const Clip*>(tOccluder)->currentFrame());
        }
        renderObject(p, root);
        tKeepPictures = false;
        tOccluder = nullptr;
        tBeneath = false;
    }
    cairo_restore(cr);
    return covered;
}

FrameRenderer::FrameRenderer() = default;

FrameRenderer::~FrameRenderer() {
    if (surface_) cairo_surface_destroy(surface_);
}

bool FrameRenderer::needsFrame(int width, int height) const {
    if (width <= 0 || height <= 0) return false;
    bool sameSize = width == viewport_.width && height == viewport_.height;
    return !valid_ || !sameSize || displayVersion() != drawnVersion_;
}

void FrameRenderer::drawOn(cairo_surface_t* target, const DisplayObject& root, int width,
                           int height) {
    if (width != viewport_.width || height != viewport_.height)
        viewport_ = Viewport::fit(width, height);
    // The version read before drawing: a change made while drawing is drawn next time.
    uint64_t version = displayVersion();
    cairo_t* cr = cairo_create(target);
    bool covered = renderPicture(cr, root, viewport_, colors_, true);
    if (overlay_) {
        Painter p(cr);
        overlay_(p, viewport_);
    }
    cairo_destroy(cr);
    cairo_surface_flush(target);
    // While a cover hides the screen, the screen about to be entered gets its pictures made
    // ahead at this window's scale: the pictures of what is covered are not in use then, so
    // they can give way to the new ones.
    RasterCache& cache = RasterCache::instance();
    if (covered || cache.preparesEveryFrame()) cache.prepareFor(viewport_.matrix());
    drawnVersion_ = version;
    valid_ = true;
    ++framesDrawn_;
}

bool FrameRenderer::render(const DisplayObject& root, int width, int height) {
    bool own = surface_ && cairo_image_surface_get_width(surface_) == width &&
               cairo_image_surface_get_height(surface_) == height;
    if (!needsFrame(width, height) && own) return false;
    if (width <= 0 || height <= 0) return false;
    if (!own) {
        if (surface_) cairo_surface_destroy(surface_);
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    }
    drawOn(surface_, root, width, height);
    return true;
}

bool FrameRenderer::renderInto(const DisplayObject& root, uint32_t* pixels, int width, int height,
                               int stride) {
    if (!pixels || width <= 0 || height <= 0 || stride < width * 4 || stride % 4 != 0) return false;
    if (surface_) {  // pictures go to the caller's memory from now on
        cairo_surface_destroy(surface_);
        surface_ = nullptr;
    }
    cairo_surface_t* target = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(pixels), CAIRO_FORMAT_ARGB32, width, height, stride);
    bool ok = cairo_surface_status(target) == CAIRO_STATUS_SUCCESS;
    if (ok) drawOn(target, root, width, height);
    cairo_surface_destroy(target);
    return ok;
}

bool writePixelsPng(const uint32_t* pixels, int width, int height, int stride,
                    const std::string& path) {
    if (!pixels || width <= 0 || height <= 0 || stride < width * 4 || stride % 4 != 0) return false;
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels)), CAIRO_FORMAT_ARGB32, width,
        height, stride);
    bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS &&
              cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

const uint32_t* FrameRenderer::pixels() const {
    if (!surface_) return nullptr;
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_));
}

int FrameRenderer::stride() const {
    return surface_ ? cairo_image_surface_get_stride(surface_) : 0;
}

uint32_t FrameRenderer::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= cairo_image_surface_get_width(surface_) ||
        y >= cairo_image_surface_get_height(surface_))
        return 0;
    const unsigned char* row = cairo_image_surface_get_data(surface_) + y * stride();
    uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
    uint32_t a = p >> 24;
    if (a == 0) return 0;
    if (a == 255) return p;
    auto div = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (div((p >> 16) & 0xff) << 16) | (div((p >> 8) & 0xff) << 8) | div(p & 0xff);
}

bool FrameRenderer::writePng(const std::string& path) const {
    if (!surface_) return false;
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace kh
