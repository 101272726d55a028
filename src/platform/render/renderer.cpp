#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <vector>

#include "platform/art.h"
#include "platform/display.h"
#include "platform/render/painter.h"
#include "platform/render/raster_cache.h"
#include "platform/render/render_backend.h"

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

// The target pixels that `local` (in user space) can touch, with a margin for antialiasing and
// text overhang, within the clip. False if nothing of it can show.
bool extentOnTarget(const Painter& p, const Rect& local, Rect& out) {
    Matrix m = p.matrix();
    Rect dev = m.applyToRect(local);
    if (dev.empty()) return false;
    double pad = 2 + std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    double x0 = std::floor(dev.x - pad), y0 = std::floor(dev.y - pad);
    double x1 = std::ceil(dev.right() + pad), y1 = std::ceil(dev.bottom() + pad);
    constexpr double kFar = 1 << 22;
    x0 = std::clamp(x0, -kFar, kFar), y0 = std::clamp(y0, -kFar, kFar);
    x1 = std::clamp(x1, -kFar, kFar), y1 = std::clamp(y1, -kFar, kFar);
    out = Rect{x0, y0, x1 - x0, y1 - y0}.intersected(p.clipExtents());
    return !out.empty();
}

// Can anything drawn within `local` (in user space) show inside the current clip?
bool meetsClip(const Painter& p, const Rect& local) {
    Rect r;
    return extentOnTarget(p, local, r);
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

// Begins the mask's group and draws its alpha in it, in the current space (the masked
// object's); endGroupMasked then draws the content group beneath it through it.
void drawMask(Painter& p, const DisplayObject& obj, const DisplayObject& mask, double alpha,
              const Rect& within) {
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
    p.beginGroup(within);
    if (alpha < 1) p.beginGroup(within);
    if (maskToObj.invertible()) {
        p.save();
        p.transform(maskToObj);
        tMasksInUse.push_back(&mask);
        renderContent(p, mask);
        tMasksInUse.pop_back();
        p.restore();
    }
    if (alpha < 1) p.endGroup(alpha, GroupBlend::Normal);
    p.setColorTransform(savedCt);
    p.setAlphaFactor(savedAf);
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

    p.save();
    p.transform(local);
    ColorTransform savedCt = p.colorTransform();
    double savedAf = p.alphaFactor();
    p.setColorTransform(obj.colorTransform().concat(savedCt));
    if (foldAlpha) p.setAlphaFactor(savedAf * alpha);

    bool draw = true;
    Rect extent, within = p.clipExtents();
    if (group) {
        // The group's layer covers only what the object can draw.
        if (drawnExtent(obj, extent)) draw = !extent.empty() && extentOnTarget(p, extent, within);
    } else if (tKeepPictures && drawnExtent(obj, extent)) {
        draw = !extent.empty() && meetsClip(p, extent);  // off the screen: nothing to draw
    }
    if (draw && group) {
        GroupBlend blend = overlay ? GroupBlend::Overlay : GroupBlend::Normal;
        p.beginGroup(within);
        renderContent(p, obj);
        if (mask) {
            drawMask(p, obj, *mask, alpha, within);
            p.endGroupMasked(blend);
        } else {
            p.endGroup(alpha, blend);
        }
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
    // A side the picture fills may come out a hair short of the target in floating point: it
    // is not a bar of minus one pixel (the picture would stand a pixel off where presses land).
    v.offsetX = std::max(0.0, std::floor((v.width - 800.0 * v.scale) / 2 + 1e-6));
    v.offsetY = std::max(0.0, std::floor((v.height - 480.0 * v.scale) / 2 + 1e-6));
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

bool recordPicture(DrawList& out, const DisplayObject& root, const Viewport& vp,
                   const PictureColors& colors, bool keepPictures) {
    bool covered = false;
    if (keepPictures) RasterCache::instance().nextFrame();
    Painter p(out);
    p.setTargetSize(vp.width, vp.height);
    Rect pic = vp.picture();
    // The bars: everything but the picture.
    if (pic.x > 0 || pic.y > 0 || pic.right() < vp.width || pic.bottom() < vp.height)
        p.fillRect(0, 0, vp.width, vp.height, colors.bars);
    p.save();
    p.newPath();
    p.rect(pic.x, pic.y, pic.w, pic.h);
    p.clip();
    p.setColor(colors.stage);
    p.paint();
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
    p.restore();
    return covered;
}

FrameRenderer::FrameRenderer() = default;

FrameRenderer::~FrameRenderer() = default;

bool FrameRenderer::needsFrame(int width, int height) const {
    if (width <= 0 || height <= 0) return false;
    bool sameSize = width == viewport_.width && height == viewport_.height;
    return !valid_ || !sameSize || displayVersion() != drawnVersion_;
}

bool FrameRenderer::record(const DisplayObject& root, int width, int height) {
    // The version read before recording: a change made while recording is drawn next time.
    uint64_t version = displayVersion();
    if (width != viewport_.width || height != viewport_.height)
        viewport_ = Viewport::fit(width, height);
    list_.clear();
    bool covered = recordPicture(list_, root, viewport_, colors_, true);
    if (overlay_) {
        Painter p(list_);
        p.setTargetSize(width, height);
        overlay_(p, viewport_);
    }
    drawnVersion_ = version;
    valid_ = true;
    ++framesDrawn_;
    return covered;
}

void FrameRenderer::drawOn(uint32_t* pixels, int stride, const DisplayObject& root, int width,
                           int height) {
    bool covered = record(root, width, height);
    if (!(colors_.bars.a >= 1 && colors_.stage.a >= 1)) {
        // See-through colours: nothing of the last frame may show through them.
        for (int y = 0; y < height; ++y)
            std::fill_n(reinterpret_cast<uint32_t*>(reinterpret_cast<char*>(pixels) + y * stride),
                        width, 0u);
    }
    renderBackend().replay(list_, {pixels, width, height, stride});
    RasterCache::instance().afterFrame(viewport_.matrix(), covered);
}

bool FrameRenderer::render(const DisplayObject& root, int width, int height) {
    bool own = picture_ && picture_->width() == width && picture_->height() == height;
    if (!needsFrame(width, height) && own) return false;
    if (width <= 0 || height <= 0) return false;
    if (!own) picture_ = std::make_unique<Image>(width, height);
    drawOn(picture_->pixels(), picture_->stride(), root, width, height);
    picture_->touch();
    return true;
}

bool FrameRenderer::renderInto(const DisplayObject& root, uint32_t* pixels, int width, int height,
                               int stride) {
    if (!pixels || width <= 0 || height <= 0 || stride < width * 4 || stride % 4 != 0) return false;
    picture_.reset();  // pictures go to the caller's memory from now on
    drawOn(pixels, stride, root, width, height);
    // The frame is in the caller's pixels: the list lets go of the kept pictures it drew, so
    // that one the cache gives up while the screen rests is not held beside its budget.
    list_.clear();
    return true;
}

bool writePixelsPng(const uint32_t* pixels, int width, int height, int stride,
                    const std::string& path) {
    if (!pixels || width <= 0 || height <= 0 || stride < width * 4 || stride % 4 != 0) return false;
    return renderBackend().writePng({const_cast<uint32_t*>(pixels), width, height, stride}, path);
}

const uint32_t* FrameRenderer::pixels() const {
    return picture_ ? picture_->pixels() : nullptr;
}

int FrameRenderer::stride() const {
    return picture_ ? picture_->stride() : 0;
}

uint32_t FrameRenderer::pixel(int x, int y) const {
    if (!picture_ || x < 0 || y < 0 || x >= picture_->width() || y >= picture_->height()) return 0;
    return unpremultiplyArgb(picture_->row(y)[x]);
}

bool FrameRenderer::writePng(const std::string& path) const {
    if (!picture_) return false;
    return writePixelsPng(picture_->pixels(), picture_->width(), picture_->height(),
                          picture_->stride(), path);
}

}  // namespace kh
