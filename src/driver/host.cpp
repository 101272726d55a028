/*
 * Host-side pieces that any game shares: drawing the runtime's root to a picture file, turning
 * stored texts into JSON values, checks of the platform's state, and a log of started sounds. The
 * checks are closures that read the runtime when they are called, so one list can be run again
 * after later events. The object checks walk the display tree from the root and report the first
 * fault they meet. The sound log is filled by the mixer's play observer and emptied by take().
 */
#include "driver/host.h"

#include <charconv>
#include <cmath>

#include "platform/render/screenshot.h"

namespace kh::driver {

namespace {

// A short description of an object for messages: its name, or its kind and where it is.
std::string describe(const DisplayObject& o) {
    if (!o.name().empty()) return "'" + o.name() + "'";
    std::string where = o.parent() && !o.parent()->name().empty()
                            ? " in '" + o.parent()->name() + "'"
                            : std::string();
    return "an unnamed object" + where;
}

// Walks the tree with its own stack instead of recursion, so a deep tree does not use up the call
// stack. A parent is visited before its children, and the last child comes first. The stack holds
// bare pointers, so `fn` must not remove objects.
template <class Fn>
void forEachObject(DisplayObject& root, Fn&& fn) {
    std::vector<DisplayObject*> stack{&root};
    while (!stack.empty()) {
        DisplayObject* o = stack.back();
        stack.pop_back();
        fn(*o);
        for (auto& c : o->children()) stack.push_back(c.get());
    }
}

}  // namespace

bool DriverHost::screenshot(const std::string& path, double scale, std::string& error) {
    // Written as !(scale > 0) so that NaN, which fails every comparison, is refused along with
    // zero and negatives; isfinite then stops infinity.
    if (!(scale > 0) || !std::isfinite(scale)) {
        error = "the scale must be a positive number";
        return false;
    }
    if (!writeScreenshot(runtime().root(), path, scale)) {
        error = "could not write the picture to " + path;
        return false;
    }
    return true;
}

// A text becomes a number only if from_chars consumes all of it: "12" gives 12, while "12a",
// "1.5", "+5" and "" stay texts.
KeyValues storeValues(const std::map<std::string, std::string>& values) {
    KeyValues out;
    for (auto& [k, v] : values) {
        long long n = 0;
        auto res = std::from_chars(v.data(), v.data() + v.size(), n);
        // The bounds keep to the whole numbers a double holds exactly, below 2^53 in size; larger
        // ones stay texts and lose no digits.
        bool whole = !v.empty() && res.ec == std::errc() && res.ptr == v.data() + v.size() &&
                     n > -(1LL << 53) && n < (1LL << 53);
        out[k] = whole ? JsonValue(n) : JsonValue(v);
    }
    return out;
}

// The closures keep a pointer to `rt`, so it must outlive the returned list.
std::vector<Invariant> platformInvariants(Runtime& rt) {
    std::vector<Invariant> out;
    Runtime* r = &rt;
    out.push_back({"one screen shown", [r]() -> std::optional<std::string> {
                       int index = r->screens().index();
                       if (index < 1 || index > r->screens().count())
                           return "the screen index is " + std::to_string(index) + " of " +
                                  std::to_string(r->screens().count());
                       const ObjPtr& layer = r->screenLayer();
                       int onRoot = 0;
                       for (auto& c : r->root().children()) onRoot += c == layer ? 1 : 0;
                       // The count is tested first, so a layer that is not on the root is never
                       // dereferenced here.
                       if (onRoot != 1 || layer->parent() != &r->root())
                           return std::string("the screen layer is not a child of the root");
                       if (!layer->visible()) return std::string("the screen layer is hidden");
                       return std::nullopt;
                   }});
    out.push_back({"no dropped object shown", [r]() -> std::optional<std::string> {
                       std::optional<std::string> bad;
                       forEachObject(r->root(), [&](DisplayObject& o) {
                           if (!bad && o.dropped())
                               bad = describe(o) + " was dropped but is still on the screen";
                       });
                       return bad;
                   }});
    out.push_back({"finite placements", [r]() -> std::optional<std::string> {
                       std::optional<std::string> bad;
                       forEachObject(r->root(), [&](DisplayObject& o) {
                           // This return ends the visit of one object, not the walk; the later
                           // visits fall through here and keep the first message.
                           if (bad) return;
                           double v[] = {o.x(),      o.y(),      o.rotation(),
                                         o.scaleX(), o.scaleY(), o.alpha()};
                           for (double d : v) {
                               if (!std::isfinite(d)) {
                                   bad = describe(o) + " has a placement that is not a number";
                                   return;
                               }
                           }
                       });
                       return bad;
                   }});
    out.push_back({"fingers and pointer agree", [r]() -> std::optional<std::string> {
                       // -1 means that no finger acts as the pointer, which is valid even while
                       // fingers are down.
                       int primary = r->primaryTouch();
                       if (primary != -1 && !r->touches().count(primary))
                           return "finger " + std::to_string(primary) +
                                  " acts as the pointer but is not down";
                       return std::nullopt;
                   }});
    return out;
}

void SoundLog::attach(Mixer& mixer) {
    // The observer captures this log's address, so the log must stay where it is while attached.
    mixer.setPlayObserver([this](const PlayRecord& r) { add(r); });
}

std::vector<PlayRecord> SoundLog::take() {
    std::vector<PlayRecord> out;
    // Swapping with an empty list clears the log, so a sound is handed out once.
    out.swap(records_);
    return out;
}

}  // namespace kh::driver
