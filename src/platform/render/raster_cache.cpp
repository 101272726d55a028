#include "platform/render/raster_cache.h"

#include <cairo.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <typeinfo>
#include <unordered_map>

#include "platform/art.h"
#include "platform/display.h"
#include "platform/render/painter.h"

namespace kh {

namespace {

// Sub-pixel offsets are told apart to 1/64 of a pixel.
constexpr double kPhaseSteps = 64;

struct Key {
    const ArtClass* art;
    int frame;
    double a, b, c, d;  // the drawing's scale, rotation and skew in pixels
    int qx, qy;         // its sub-pixel offset
    ColorTransform ct;
    double alpha;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    size_t operator()(const Key& k) const {
        size_t h = std::hash<const void*>()(k.art);
        auto mix = [&h](auto v) {
            uint64_t bits = 0;
            std::memcpy(&bits, &v, sizeof v < sizeof bits ? sizeof v : sizeof bits);
            h ^= std::hash<uint64_t>()(bits) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        };
        mix(k.frame), mix(k.a), mix(k.b), mix(k.c), mix(k.d), mix(k.qx), mix(k.qy);
        mix(k.ct.redMultiplier), mix(k.ct.greenMultiplier), mix(k.ct.blueMultiplier);
        mix(k.ct.alphaMultiplier), mix(k.ct.redOffset), mix(k.ct.greenOffset);
        mix(k.ct.blueOffset), mix(k.ct.alphaOffset), mix(k.alpha);
        return h;
    }
};

struct Entry {
    std::weak_ptr<const ArtClass> art;   // the key's class pointer is valid while this lives
    cairo_surface_t* surface = nullptr;  // null: the frame draws nothing
    int ox = 0, oy = 0;                  // the picture's corner from the whole-pixel origin
    size_t bytes = 0;
    uint64_t lastUsed = 0;
};

}  // namespace

struct RasterCache::Impl {
    std::unordered_map<Key, Entry, KeyHash> entries;
    std::unordered_map<Key, uint64_t, KeyHash> askedOnce;
    uint64_t generation = 1;
    size_t bytes = 0;
    Stats stats;

    void drop(std::unordered_map<Key, Entry, KeyHash>::iterator it) {
        if (it->second.surface) cairo_surface_destroy(it->second.surface);
        bytes -= it->second.bytes;
        entries.erase(it);
    }

    // Lets the least recently used pictures go until the rest fit, sparing `keep`.
    void fit(size_t budget, const Key* keep) {
        while (bytes > budget) {
            auto oldest = entries.end();
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if (keep && it->first == *keep) continue;
                if (oldest == entries.end() || it->second.lastUsed < oldest->second.lastUsed)
                    oldest = it;
            }
            if (oldest == entries.end()) return;
            drop(oldest);
        }
    }
};

RasterCache& RasterCache::instance() {
    static RasterCache cache;
    return cache;
}

RasterCache::RasterCache() : impl_(new Impl) {}

RasterCache::~RasterCache() {
    clear();
    delete impl_;
}

void RasterCache::clear() {
    while (!impl_->entries.empty()) impl_->drop(impl_->entries.begin());
    impl_->askedOnce.clear();
}

void RasterCache::nextFrame() {
    Impl& m = *impl_;
    ++m.generation;
    if (m.generation % 64 != 0) return;
    // Pictures unused for about twenty seconds of frames go; so do one-off requests.
    for (auto it = m.entries.begin(); it != m.entries.end();) {
        auto next = std::next(it);
        if (it->second.lastUsed + 600 < m.generation || it->second.art.expired()) m.drop(it);
        it = next;
    }
    for (auto it = m.askedOnce.begin(); it != m.askedOnce.end();) {
        if (it->second + 64 < m.generation)
            it = m.askedOnce.erase(it);
        else
            ++it;
    }
}

RasterCache::Stats RasterCache::stats() const {
    Stats s = impl_->stats;
    s.pictures = impl_->entries.size();
    s.bytes = impl_->bytes;
    return s;
}

bool RasterCache::draw(Painter& p, const Clip& clip) {
    // Only a plain clip's drawing is a function of its frame alone.
    if (p.hitMode() || typeid(clip) != typeid(Clip)) return false;
    const auto& art = clip.artPtr();
    if (!art || !art->draw) return false;
    Impl& m = *impl_;
    cairo_t* cr = p.context();
    cairo_matrix_t cm;
    cairo_get_matrix(cr, &cm);
    if (!std::isfinite(cm.x0) || !std::isfinite(cm.y0) || std::abs(cm.x0) > 1e6 ||
        std::abs(cm.y0) > 1e6)
        return false;
    double ix = std::floor(cm.x0), iy = std::floor(cm.y0);
    int qx = static_cast<int>(std::lround((cm.x0 - ix) * kPhaseSteps));
    int qy = static_cast<int>(std::lround((cm.y0 - iy) * kPhaseSteps));
    if (qx == kPhaseSteps) ix += 1, qx = 0;
    if (qy == kPhaseSteps) iy += 1, qy = 0;
    Key key{art.get(), clip.currentFrame(), cm.xx,          cm.yx, cm.xy, cm.yy, qx,
            qy,        p.colorTransform(),  p.alphaFactor()};

    auto it = m.entries.find(key);
    if (it != m.entries.end() && it->second.art.lock() != art) {
        m.drop(it);  // the class this was drawn from is gone; its address came back
        it = m.entries.end();
    }
    if (it == m.entries.end()) {
        auto once = m.askedOnce.find(key);
        if (once == m.askedOnce.end()) {
            if (m.askedOnce.size() > 4096) m.askedOnce.clear();
            m.askedOnce.emplace(key, m.generation);
            ++m.stats.direct;
            return false;
        }
        m.askedOnce.erase(once);

        // Record the drawing at its sub-pixel offset, then keep its inked pixels.
        cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
        cairo_t* rc = cairo_create(rec);
        cairo_matrix_t local{cm.xx, cm.yx, cm.xy, cm.yy, qx / kPhaseSteps, qy / kPhaseSteps};
        cairo_set_matrix(rc, &local);
        {
            Painter rp(rc);
            rp.setColorTransform(p.colorTransform());
            rp.setAlphaFactor(p.alphaFactor());
            clip.drawSelf(rp);
        }
        cairo_destroy(rc);
        double x, y, w, h;
        cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
        Entry e;
        e.art = art;
        if (w > 0 && h > 0) {
            double x0 = std::floor(x) - 1, y0 = std::floor(y) - 1;
            double x1 = std::ceil(x + w) + 1, y1 = std::ceil(y + h) + 1;
            double pixels = (x1 - x0) * (y1 - y0);
            if (!(pixels * 4 <= budget_ / 2)) {  // too big to keep: drawn directly every time
                cairo_surface_destroy(rec);
                ++m.stats.direct;
                return false;
            }
            e.ox = static_cast<int>(x0);
            e.oy = static_cast<int>(y0);
            int pw = static_cast<int>(x1 - x0), ph = static_cast<int>(y1 - y0);
            e.surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
            cairo_t* ic = cairo_create(e.surface);
            cairo_set_source_surface(ic, rec, -x0, -y0);
            cairo_paint(ic);
            cairo_destroy(ic);
            cairo_surface_flush(e.surface);
            e.bytes = static_cast<size_t>(cairo_image_surface_get_stride(e.surface)) * ph;
        }
        cairo_surface_destroy(rec);
        m.bytes += e.bytes;
        it = m.entries.emplace(key, e).first;
        ++m.stats.made;
        m.fit(budget_, &key);
        it = m.entries.find(key);
    } else {
        ++m.stats.hits;
    }

    Entry& e = it->second;
    e.lastUsed = m.generation;
    if (!e.surface) return true;
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, e.surface, ix + e.ox, iy + e.oy);
    cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

}  // namespace kh
