#include "platform/render/raster_cache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/art.h"
#include "platform/display.h"
#include "platform/render/draw_list.h"
#include "platform/render/painter.h"
#include "platform/render/path_geometry.h"
#include "platform/render/render_backend.h"

namespace kh {

namespace {

// The page (a browser build without threads) has no worker to make pictures ahead.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kWorkerThreads = false;
#else
constexpr bool kWorkerThreads = true;
#endif
// What a frame spends, after it is drawn, making the next screen's pictures where there is no
// worker: an exit's cover lasts about 13 frames, and the ~21 pictures of a room take some
// 130 ms to make.
constexpr double kPrepareMsPerFrame = 8;
// Sub-pixel offsets are told apart to 1/64 of a pixel.
constexpr double kPhaseSteps = 64;
// Frames a picture made ahead counts as shown lately, so that the pictures made after it for the
// same screen do not push it out before that screen is shown (an exit's cover lasts 13 frames).
constexpr uint64_t kPreparedGrace = 30;
// Copying a kept picture costs about this much, and this much more a pixel: a drawing no slower
// to draw than its picture is to copy is not worth a picture. (Its drawing is timed as its
// picture is made: the first time it is asked for, it goes into the frame's list unmeasured.)
constexpr double kCopyMs = 0.004, kCopyMsPerPixel = 1e-6;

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
    std::weak_ptr<const ArtClass> art;  // the key's class pointer is valid while this lives
    std::shared_ptr<Image> image;       // null: no picture (see `direct`), or nothing drawn
    int ox = 0, oy = 0;                 // the picture's corner from the whole-pixel origin
    size_t bytes = 0;
    uint64_t lastUsed = 0;
    double costMs = 0;  // what drawing it directly took, last time it was
    // No picture: drawn directly (not worth one, too big, or no room) until the retry.
    bool direct = false;
    uint64_t retryAt = 0;
    // The last opacity question and its answer.
    Rect opaqueArea{0, 0, -1, -1};
    bool opaque = false;
    // Made ahead for this upcoming tree (compared, never followed), until it is shown.
    const void* aheadFor = nullptr;
};

struct Placed {
    Key key;
    double ix, iy;  // the whole-pixel origin
};

// The key of a clip drawn with this device matrix; false if it cannot be kept at all.
bool placeKey(const Clip& clip, const Matrix& cm, const ColorTransform& ct, double alpha,
              Placed& out) {
    if (typeid(clip) != typeid(Clip)) return false;  // only a plain clip draws by frame alone
    if (clip.effect()) return false;                 // an effect is drawn afresh each tick
    const auto& art = clip.artPtr();
    if (!art || !art->draw) return false;
    if (!std::isfinite(cm.tx) || !std::isfinite(cm.ty) || std::abs(cm.tx) > 1e6 ||
        std::abs(cm.ty) > 1e6)
        return false;
    double ix = std::floor(cm.tx), iy = std::floor(cm.ty);
    int qx = static_cast<int>(std::lround((cm.tx - ix) * kPhaseSteps));
    int qy = static_cast<int>(std::lround((cm.ty - iy) * kPhaseSteps));
    if (qx == kPhaseSteps) ix += 1, qx = 0;
    if (qy == kPhaseSteps) iy += 1, qy = 0;
    out = {{art.get(), clip.currentFrame(), cm.a, cm.b, cm.c, cm.d, qx, qy, ct, alpha}, ix, iy};
    return true;
}

// Where a key's drawing lies in pixels from its whole-pixel origin, with a pixel of margin.
struct Extent {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool inked = false;
    double bytesNeeded() const { return (x1 - x0) * (y1 - y0) * 4; }
};

Matrix keyMatrix(const Key& key) {
    return {key.a, key.b, key.c, key.d, key.qx / kPhaseSteps, key.qy / kPhaseSteps};
}

Extent extentOf(const Key& key, const ArtClass& art, const DrawList& list) {
    Matrix local = keyMatrix(key);
    Rect b;
    if (key.ct.alphaOffset > 0) {
        // What the drawing paints clear may show through such a transform: all of it counts.
        DrawList shown;
        shown.append(list, local, key.ct, key.alpha);
        b = ListShape(shown, {}, 0.05).bounds(true);
    } else {
        b = local.applyToRect(art.frameDrawnBounds(key.frame));
    }
    Extent e;
    if (!b.empty()) {
        e.inked = true;
        e.x0 = std::floor(b.x) - 1, e.y0 = std::floor(b.y) - 1;
        e.x1 = std::ceil(b.right()) + 1, e.y1 = std::ceil(b.bottom()) + 1;
    }
    return e;
}

// The key's drawing painted into a picture of its extent.
std::shared_ptr<Image> rasterizeKey(const Key& key, const DrawList& list, const Extent& e) {
    auto img =
        std::make_shared<Image>(static_cast<int>(e.x1 - e.x0), static_cast<int>(e.y1 - e.y0));
    DrawList shown;
    shown.append(list, Matrix::translation(-e.x0, -e.y0) * keyMatrix(key), key.ct, key.alpha);
    renderBackend().replay(shown, PixelTarget::of(*img));
    img->touch();
    return img;
}

// What a frame of an art class draws, in its own coordinates: found from its recorded list and
// kept with the class.
Rect frameBounds(const ArtClass& art, int frame) {
    return art.frameDrawnBounds(frame);
}

double msSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

struct RasterCache::Impl {
    using Map = std::unordered_map<Key, Entry, KeyHash>;
    Map entries;
    struct Asked {
        uint64_t generation;
        double costMs;
    };
    std::unordered_map<Key, Asked, KeyHash> askedOnce;
    uint64_t generation = 1;
    size_t bytes = 0;
    Stats stats;
    // The drawn extent of a frame is kept with its art class (ArtClass::frameDrawnBounds); the
    // worker finds it ahead where it is not known yet.
    bool boundsKnown(const std::shared_ptr<const ArtClass>&, int) const { return false; }

    void drop(Map::iterator it) {
        bytes -= it->second.bytes;
        entries.erase(it);
    }

    bool recent(const Entry& e) const { return e.lastUsed + 1 >= generation; }
    // When a picture made ahead for a less likely screen counts as last used: not lately, so
    // that it gives way first, but not long ago either.
    uint64_t waiting() const { return generation > 2 ? generation - 2 : 0; }

    // Makes room for `need` bytes within `budget`: pictures not shown lately go first (least
    // recently used first); pictures shown lately go, cheapest to draw for their size first,
    // only if all of them together take less time to draw than `costMs`. False if there is no
    // such room (nothing is let go then).
    bool makeRoom(double need, double costMs, size_t budget) {
        if (need > static_cast<double>(budget)) return false;
        std::vector<Map::iterator> old, lately;
        for (auto it = entries.begin(); it != entries.end();) {
            auto next = std::next(it);
            if (it->second.art.expired()) {
                drop(it);  // its art class is gone (a game that was closed): never shown again
            } else if (it->second.bytes) {
                (recent(it->second) ? lately : old).push_back(it);
            }
            it = next;
        }
        std::sort(old.begin(), old.end(),
                  [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
        std::sort(lately.begin(), lately.end(), [](auto a, auto b) {
            return a->second.costMs / a->second.bytes < b->second.costMs / b->second.bytes;
        });
        double freeBytes = static_cast<double>(budget) - static_cast<double>(bytes);
        size_t nOld = 0, nLately = 0;
        double lostMs = 0;
        while (freeBytes < need && nOld < old.size()) freeBytes += old[nOld++]->second.bytes;
        while (freeBytes < need && nLately < lately.size()) {
            freeBytes += lately[nLately]->second.bytes;
            lostMs += lately[nLately++]->second.costMs;
        }
        if (freeBytes < need || (nLately > 0 && lostMs >= costMs)) return false;
        for (size_t i = 0; i < nOld; ++i) drop(old[i]);
        for (size_t i = 0; i < nLately; ++i) drop(lately[i]);
        return true;
    }

    // Draws the clip's picture and keeps it if there is room and it is worth keeping. `costMs`:
    // what drawing it took before, if known (else negative).
    Map::iterator make(const Placed& at, const std::shared_ptr<const ArtClass>& art, double costMs,
                       size_t budget) {
        const Key& key = at.key;
        Entry e;
        e.art = art;
        e.lastUsed = generation;
        e.costMs = std::max(costMs, 0.0);
        auto list = art->frameList(key.frame);
        Extent x = list ? extentOf(key, *art, *list) : Extent{};
        if (x.inked) {
            double need = x.bytesNeeded();
            if (!(need <= budget / 4 * 3)) {
                e.direct = true, e.retryAt = UINT64_MAX;  // too big to keep at all
            } else {
                auto t0 = std::chrono::steady_clock::now();
                std::shared_ptr<Image> img = rasterizeKey(key, *list, x);
                double took = msSince(t0);
                e.costMs = std::max(e.costMs, took);
                double copyMs = kCopyMs + kCopyMsPerPixel * img->width() * img->height();
                if (took <= copyMs && costMs <= copyMs) {
                    e.direct = true, e.retryAt = generation + 300;  // as cheap as a copy
                } else if (!makeRoom(need, e.costMs, budget)) {
                    e.direct = true, e.retryAt = generation + 30;  // no room now; look again later
                } else {
                    e.ox = static_cast<int>(x.x0);
                    e.oy = static_cast<int>(x.y0);
                    e.image = std::move(img);
                    e.bytes = e.image->bytes();
                }
            }
        }
        bytes += e.bytes;
        return entries.insert_or_assign(key, e).first;
    }

    // --- Pictures made ahead ---
    struct Job {
        Key key;
        std::shared_ptr<const ArtClass> art;
        size_t budget;
        const DisplayObject* tree;  // the upcoming tree it was queued for
        Rect screen;                // the screen, in pixels from the picture's whole-pixel origin
        bool bounds;                // what the frame draws is not known yet (drawnBounds)
    };
    struct Made {
        Key key;
        std::weak_ptr<const ArtClass> art;
        std::shared_ptr<Image> image;
        int ox = 0, oy = 0;
        double costMs = 0;
        const void* tree = nullptr;
    };
    struct Upcoming {
        std::shared_ptr<const DisplayObject> tree;
        Matrix base;
        std::vector<Matrix> queuedFor;  // the pixel matrices it was queued at
    };
    std::vector<Upcoming> upcoming;  // the likeliest first
    bool everyFrame = false;
    // The tree whose pictures made ahead count as shown lately until it is shown: the one set
    // upcoming (the likeliest), then the one of the screen entered. The pictures of trees
    // added beside it are kept where there is room, and give way first.
    const void* likeliest = nullptr;
    std::mutex mutex;  // guards jobs, made, busy and stopping
    std::condition_variable wake, idle;
    std::deque<Job> jobs;
    std::vector<Made> made;
    int busy = 0;  // workers drawing a picture just now
    bool stopping = false;
    // One worker: a second made no transition measurably faster and raised the desktop game's
    // peak memory by 8 MB (a heap of its own, two pictures in the making at once).
    static constexpr int kWorkers = 1;
    std::vector<std::thread> workers;

    // Draws a queued picture as make() would, on its own picture: on the worker, or on the
    // game thread between frames where there is no worker (prepareSome). Art classes draw
    // from their frame alone; their lists, the font and the backend are safe to use on either.
    static Made makeJob(const Job& job) {
        Made m;
        m.key = job.key;
        m.art = job.art;
        m.tree = job.tree;
        // The first frame that shows the clip needs its drawn extent too: found here, so
        // that the frame does not draw it once more to find it.
        if (job.bounds) frameBounds(*job.art, job.key.frame);  // kept with the class
        auto t0 = std::chrono::steady_clock::now();
        if (auto list = job.art->frameList(job.key.frame)) {
            // Nothing is kept of a clip that stands off the screen (a later page of the stage
            // select) or is too big to keep.
            Extent x = extentOf(job.key, *job.art, *list);
            Rect inked{x.x0, x.y0, x.x1 - x.x0, x.y1 - x.y0};
            if (x.inked && x.bytesNeeded() <= job.budget / 4 * 3 &&
                !inked.intersected(job.screen).empty()) {
                m.image = rasterizeKey(job.key, *list, x);
                m.ox = static_cast<int>(x.x0);
                m.oy = static_cast<int>(x.y0);
            }
        }
        m.costMs = msSince(t0);
        return m;
    }

    // A worker: draws each queued picture off the game thread.
    void work() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping) return;
            Job job = std::move(jobs.front());
            jobs.pop_front();
            ++busy;
            lock.unlock();
            Made m = makeJob(job);
            lock.lock();
            made.push_back(std::move(m));
            --busy;
            if (jobs.empty() && busy == 0) idle.notify_all();
        }
    }

    void startWorker() {
        if (!workers.empty()) return;
        for (int i = 0; i < kWorkers; ++i) workers.emplace_back([this] { work(); });
    }

    void stopWorker() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            stopping = true;
            jobs.clear();
        }
        wake.notify_all();
        for (auto& w : workers) w.join();
        workers.clear();
        made.clear();
    }

    // Marks the pictures that the upcoming tree, drawn in a window with `viewport` (logical
    // units to pixels), needs and are kept already as wanted; with a queue, also queues those
    // not kept yet.
    void queueTree(const RasterCache& cache, const Upcoming& u, const Matrix& viewport,
                   std::vector<Job>* queue);
    // Queues what the upcoming trees need at this pixel matrix, once per matrix (what the
    // prepareFor and prepareSome of every frame share). False if nothing new was queued.
    bool queueAt(const RasterCache& cache, const Matrix& toPixels);

    // Takes finished pictures in, where there is room for them and nothing is kept yet.
    void adopt(size_t budget) {
        std::vector<Made> done;
        {
            std::lock_guard<std::mutex> lock(mutex);
            done.swap(made);
        }
        for (Made& m : done) {
            auto art = m.art.lock();
            bool keep = m.image && art && !entries.count(m.key);
            size_t need = m.image ? m.image->bytes() : 0;
            // A picture for a less likely tree takes only room that pictures not shown lately
            // leave: it never pushes out one shown lately or made for the likeliest screen.
            bool likely = m.tree == likeliest;
            if (keep) keep = makeRoom(static_cast<double>(need), likely ? m.costMs : 0, budget);
            if (!keep) continue;
            Entry e;
            e.art = art;
            e.image = std::move(m.image);
            e.ox = m.ox, e.oy = m.oy;
            e.bytes = need;
            e.costMs = m.costMs;
            // Counted as shown lately until the screen it was made for can show it, so that the
            // pictures made next do not push it out first; a less likely tree's pictures count
            // as not shown lately, and give way first.
            e.lastUsed = likely ? generation + kPreparedGrace : waiting();
            e.aheadFor = m.tree;
            bytes += need;
            entries.insert_or_assign(m.key, e);
            ++stats.prepared;
        }
    }

    // The entry for a key, if it is still valid (its class alive).
    Map::iterator find(const Key& key, const std::shared_ptr<const ArtClass>& art) {
        auto it = entries.find(key);
        if (it != entries.end() && it->second.art.lock() != art) {
            drop(it);  // the class this was drawn from is gone; its address came back
            return entries.end();
        }
        return it;
    }
};

RasterCache& RasterCache::instance() {
    static RasterCache cache;
    return cache;
}

RasterCache::RasterCache() : impl_(new Impl) {}

RasterCache::~RasterCache() {
    impl_->stopWorker();
    clear();
    delete impl_;
}

void RasterCache::clear() {
    finishPreparing();
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        impl_->made.clear();
    }
    impl_->upcoming.clear();
    impl_->likeliest = nullptr;
    while (!impl_->entries.empty()) impl_->drop(impl_->entries.begin());
    impl_->askedOnce.clear();
}

Rect RasterCache::drawnBounds(const Clip& clip) {
    const auto& art = clip.artPtr();
    if (!art || !art->draw) return {};
    // The frame's own drawing, whatever effect the clip shows over it just now.
    return art->frameDrawnBounds(std::max(clip.currentFrame(), 1));
}

void RasterCache::nextFrame() {
    Impl& m = *impl_;
    ++m.generation;
    m.adopt(budget_);
    if (m.generation % 64 != 0) return;
    // Pictures made ahead for screens that wait on every frame are still wanted, however long
    // the screen shown waits for its tap.
    if (m.everyFrame)
        for (auto& u : m.upcoming)
            for (const Matrix& at : u.queuedFor) m.queueTree(*this, u, at, nullptr);
    // Pictures unused for about twenty seconds of frames go; so do one-off requests.
    for (auto it = m.entries.begin(); it != m.entries.end();) {
        auto next = std::next(it);
        if (it->second.lastUsed + 600 < m.generation || it->second.art.expired()) m.drop(it);
        it = next;
    }
    for (auto it = m.askedOnce.begin(); it != m.askedOnce.end();) {
        if (it->second.generation + 64 < m.generation)
            it = m.askedOnce.erase(it);
        else
            ++it;
    }
}

bool RasterCache::preparesEveryFrame() const {
    return !impl_->upcoming.empty() && impl_->everyFrame;
}

void RasterCache::setUpcoming(std::shared_ptr<const DisplayObject> tree, const Matrix& base,
                              bool everyFrame) {
    Impl& m = *impl_;
    m.everyFrame = everyFrame;
    if (tree) dropQueued();  // what was queued for an earlier screen is of no use now
    m.upcoming.clear();
    if (!tree) return;
    m.likeliest = tree.get();
    m.upcoming.push_back({std::move(tree), base, {}});
}

void RasterCache::addUpcoming(std::shared_ptr<const DisplayObject> tree, const Matrix& base,
                              bool everyFrame) {
    Impl& m = *impl_;
    if (!tree) return;
    if (m.upcoming.empty()) m.everyFrame = everyFrame;
    for (const auto& u : m.upcoming)
        if (u.tree == tree) return;
    m.upcoming.push_back({std::move(tree), base, {}});
}

void RasterCache::dropQueued(const DisplayObject* keep) {
    Impl& m = *impl_;
    {
        std::lock_guard<std::mutex> lock(m.mutex);
        m.jobs.erase(std::remove_if(m.jobs.begin(), m.jobs.end(),
                                    [keep](const Impl::Job& j) { return j.tree != keep; }),
                     m.jobs.end());
    }
    // What was made ahead for the other trees has no screen to wait for any more: it gives way
    // as any picture not shown lately does.
    m.likeliest = keep;
    for (auto& [key, e] : m.entries) {
        if (!e.aheadFor || e.aheadFor == keep) continue;
        e.aheadFor = nullptr;
        e.lastUsed = std::min(e.lastUsed, m.generation > 0 ? m.generation - 1 : 0);
    }
}

bool RasterCache::Impl::queueAt(const RasterCache& cache, const Matrix& toPixels) {
    std::vector<Job> queue;
    for (auto& u : upcoming) {
        bool done = false;
        for (const Matrix& q : u.queuedFor)
            done = done || (q.a == toPixels.a && q.b == toPixels.b && q.c == toPixels.c &&
                            q.d == toPixels.d && q.tx == toPixels.tx && q.ty == toPixels.ty);
        if (done) continue;
        u.queuedFor.push_back(toPixels);
        queueTree(cache, u, toPixels, &queue);
    }
    if (queue.empty()) return false;
    std::lock_guard<std::mutex> lock(mutex);
    for (auto& j : queue) jobs.push_back(std::move(j));
    return true;
}

void RasterCache::afterFrame(const Matrix& toPixels, bool covered) {
    if (kWorkerThreads) {
        if (covered || preparesEveryFrame()) prepareFor(toPixels);
    } else if (covered || preparesEveryFrame() || preparing()) {
        prepareSome(toPixels, kPrepareMsPerFrame);
    }
}

void RasterCache::prepareFor(const Matrix& toPixels) {
    Impl& m = *impl_;
    if (!m.queueAt(*this, toPixels)) return;
    m.startWorker();
    m.wake.notify_all();
}

void RasterCache::prepareSome(const Matrix& toPixels, double budgetMs) {
    Impl& m = *impl_;
    m.queueAt(*this, toPixels);
    auto t0 = std::chrono::steady_clock::now();
    double longestMs = 0;  // the longest picture made so far in this call
    do {
        Impl::Job job;
        {
            std::lock_guard<std::mutex> lock(m.mutex);
            if (m.jobs.empty()) return;
            job = std::move(m.jobs.front());
            m.jobs.pop_front();
            ++m.busy;
        }
        auto t1 = std::chrono::steady_clock::now();
        Impl::Made made = Impl::makeJob(job);
        longestMs = std::max(longestMs, msSince(t1));
        {
            std::lock_guard<std::mutex> lock(m.mutex);
            m.made.push_back(std::move(made));
            --m.busy;
            if (m.jobs.empty() && m.busy == 0) m.idle.notify_all();
        }
        // Another picture is begun only if one as long as the longest yet still fits.
    } while (msSince(t0) + longestMs <= budgetMs);
}

void RasterCache::Impl::queueTree(const RasterCache& cache, const Upcoming& u,
                                  const Matrix& viewport, std::vector<Job>* queue) {
    Impl& m = *this;
    // The clips of the tree as the window will draw them once the screen is shown: shown,
    // not playing, at their place, scale and colour. The screen is 800 by 480 units.
    const Rect screen = viewport.applyToRect({0, 0, 800, 480});
    struct Item {
        const DisplayObject* obj;
        Matrix m;
        ColorTransform ct;
    };
    std::vector<Item> stack{{u.tree.get(), viewport * u.base, {}}};
    while (!stack.empty()) {
        Item it = stack.back();
        stack.pop_back();
        const DisplayObject& o = *it.obj;
        if (!o.visible() || o.isMask() || !(o.alpha() > 0)) continue;
        Matrix mx = it.m * o.localMatrix();
        if (!mx.invertible()) continue;
        ColorTransform ct = o.colorTransform().concat(it.ct);
        if (o.kind() == DisplayObject::Kind::Clip) {
            const Clip& c = static_cast<const Clip&>(o);
            Placed at;
            if (!c.playing() && placeKey(c, mx, ct, 1.0, at)) {
                auto kept = m.entries.find(at.key);
                if (kept != m.entries.end()) {
                    // Kept already (the tray, a door or key another room showed): the next
                    // screen needs it, so it must not give way to what is made for that screen.
                    kept->second.lastUsed = std::max(
                        kept->second.lastUsed,
                        u.tree.get() == likeliest ? m.generation + kPreparedGrace : m.waiting());
                } else if (queue && std::none_of(queue->begin(), queue->end(),
                                                 [&at](const Job& j) { return j.key == at.key; })) {
                    Rect seen{screen.x - at.ix, screen.y - at.iy, screen.w, screen.h};
                    queue->push_back({at.key, c.artPtr(), cache.budget(), u.tree.get(), seen,
                                      !boundsKnown(c.artPtr(), at.key.frame)});
                }
            }
        }
        for (auto ch = o.children().rbegin(); ch != o.children().rend(); ++ch)
            stack.push_back({ch->get(), mx, ct});
    }
}

void RasterCache::takeInPrepared() {
    impl_->adopt(budget_);
}

bool RasterCache::preparing() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->busy > 0 || !impl_->jobs.empty();
}

void RasterCache::finishPreparing() {
    Impl& m = *impl_;
    if (m.workers.empty()) return;
    {
        std::unique_lock<std::mutex> lock(m.mutex);
        m.idle.wait(lock, [&m] { return m.jobs.empty() && m.busy == 0; });
    }
    m.adopt(budget_);
}

RasterCache::Stats RasterCache::stats() const {
    Stats s = impl_->stats;
    s.bytes = impl_->bytes;
    for (auto& [k, e] : impl_->entries) s.pictures += e.image != nullptr;
    return s;
}

void RasterCache::draw(Painter& p, const Clip& clip) {
    Impl& m = *impl_;
    Placed at;
    // A clip that plays shows another frame every tick: a picture would seldom be seen again.
    if (p.hitMode() || clip.playing() ||
        !placeKey(clip, p.matrix(), p.colorTransform(), p.alphaFactor(), at)) {
        clip.drawSelf(p);
        return;
    }
    const auto& art = clip.artPtr();
    auto it = m.find(at.key, art);
    double cost = -1;  // what drawing it took, once known
    if (it != m.entries.end() && it->second.direct) {
        Entry& e = it->second;
        if (m.generation < e.retryAt) {
            e.lastUsed = m.generation;
            clip.drawSelf(p);
            ++m.stats.direct;
            return;
        }
        cost = e.costMs;  // time to look again
        m.drop(it);
        it = m.entries.end();
    }
    if (it == m.entries.end()) {
        if (cost < 0) {
            auto once = m.askedOnce.find(at.key);
            if (once == m.askedOnce.end()) {
                // Asked for the first time: drawn directly, and the request noted.
                if (m.askedOnce.size() > 4096) m.askedOnce.clear();
                clip.drawSelf(p);
                ++m.stats.direct;
                m.askedOnce[at.key] = {m.generation, -1};
                return;
            }
            cost = once->second.costMs;
            m.askedOnce.erase(once);
        }
        it = m.make(at, art, cost, budget_);
        if (it->second.direct) {
            clip.drawSelf(p);
            ++m.stats.direct;
            return;
        }
        ++m.stats.made;
    } else {
        ++m.stats.hits;
    }

    Entry& e = it->second;
    e.lastUsed = m.generation;
    e.aheadFor = nullptr;  // shown: made ahead no longer
    if (!e.image) return;
    p.drawImageOnTarget(e.image, at.ix + e.ox, at.iy + e.oy);
}

bool RasterCache::opaqueOver(const Clip& clip, const Matrix& toPixels, const ColorTransform& ct,
                             const Rect& area) {
    Impl& m = *impl_;
    Placed at;
    if (!placeKey(clip, toPixels, ct, 1.0, at)) return false;
    auto it = m.find(at.key, clip.artPtr());
    if (it == m.entries.end() || !it->second.image) return false;
    Entry& e = it->second;
    if (e.opaqueArea.x == area.x && e.opaqueArea.y == area.y && e.opaqueArea.w == area.w &&
        e.opaqueArea.h == area.h)
        return e.opaque;
    e.opaqueArea = area;
    e.opaque = false;
    // The area in the picture's own pixels; all of it must lie inside the picture.
    int x0 = static_cast<int>(std::floor(area.x - at.ix - e.ox));
    int y0 = static_cast<int>(std::floor(area.y - at.iy - e.oy));
    int x1 = static_cast<int>(std::ceil(area.right() - at.ix - e.ox));
    int y1 = static_cast<int>(std::ceil(area.bottom() - at.iy - e.oy));
    const Image& img = *e.image;
    if (x0 < 0 || y0 < 0 || x1 > img.width() || y1 > img.height() || x1 <= x0 || y1 <= y0)
        return false;
    for (int y = y0; y < y1; ++y) {
        const uint32_t* row = img.row(y);
        for (int x = x0; x < x1; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    e.opaque = true;
    return true;
}

}  // namespace kh
