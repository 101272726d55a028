/*
 * Takes commands for a running game, as text lines or as direct C++ calls, turns them into input
 * events or questions on the runtime and host, and answers each with a Reply. A text line goes
 * through execute, which splits it, and dispatch, which checks its words and calls the same
 * command methods that C++ code can call. Commands that name an object go through resolve to find
 * it and hitPoint to find a spot where a press really reaches it. The counter protocolDepth_ is
 * the state that tells the two ways in apart: above zero, a failure is only returned in the Reply,
 * while at zero run also passes it to onFailure_. The expect methods report through expectation
 * instead, which throws when no failure callback is set.
 */
#include "driver/driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace kh::driver {

namespace {

// Lives as long as the program, so Reply's lookup can hand out a reference to it when a key is
// missing.
const JsonValue kNull;

// Quotes a word of the input for an error message, cut short if it is long.
std::string quoted(std::string_view word) {
    // The limit counts bytes of the word itself: a 60-byte word gives its first 48, then three
    // dots, inside the quotes.
    constexpr size_t kMax = 48;
    std::string s = "'";
    if (word.size() > kMax) {
        s.append(word.substr(0, kMax));
        s += "...";
    } else {
        s.append(word);
    }
    return s + "'";
}

// A whole number in [min, max]; the whole word must be the number.
bool parseWhole(std::string_view w, long long min, long long max, long long& out) {
    if (w.empty()) return false;
    long long v = 0;
    auto res = std::from_chars(w.data(), w.data() + w.size(), v);
    // from_chars stops at the first character it can't use, so "12x" parses as 12 with the end
    // pointer on the x, and the pointer test rejects it. A number too big for long long comes back
    // as an error code.
    if (res.ec != std::errc() || res.ptr != w.data() + w.size()) return false;
    if (v < min || v > max) return false;
    // Written only on success, so a caller's default value survives a bad word.
    out = v;
    return true;
}

// A finite decimal number with |v| <= limit; the whole word must be the number.
bool parseReal(std::string_view w, double limit, double& out) {
    if (w.empty()) return false;
    double v = 0;
    if (!parseNumber(w, v)) return false;
    // The finite test has to be there as well as the limit: a NaN compares false with everything
    // and would pass the limit test alone.
    if (!std::isfinite(v) || std::abs(v) > limit) return false;
    out = v;
    return true;
}

// Words for an object in an error message. The layer and the root are tested before the name, so
// they get these fixed phrases even if they carry a name; an unnamed object is placed by its
// parent where that has one.
std::string describe(const DisplayObject& o, const Runtime& rt) {
    if (&o == rt.screenLayer().get()) return "the screen layer";
    if (o.isRoot()) return "the display root";
    if (!o.name().empty()) return o.name();
    if (o.parent() && !o.parent()->name().empty())
        return "an unnamed object in " + o.parent()->name();
    return "an unnamed object";
}

// Whether the pointer flags and visibility let a press land on `o` or something in it (the
// shapes aside).
bool takesPresses(const DisplayObject& o) {
    // A hidden object or a mask rules out its whole subtree, so the children are not looked at.
    if (!o.visible() || o.isMask()) return false;
    // With its children's pointer switched off, the object answers for them, so its own flag alone
    // decides. Its bounds are not looked at here, which is why hitPointOf still has to test for an
    // object that draws nothing.
    if (!o.childrenPointerEnabled()) return o.pointerEnabled();
    // The object's own drawing counts only if there is some; an enabled but empty container goes
    // on to its children, and one of them that takes presses is enough.
    if (o.pointerEnabled() && !o.selfBounds().empty()) return true;
    for (auto& c : o.children())
        if (takesPresses(*c)) return true;
    return false;
}

const char* blendName(BlendMode m) {
    return m == BlendMode::Overlay ? "overlay" : "normal";
}

// Only the red, green and blue parts are compared with their neutral values, 1 for a multiplier
// and 0 for an offset.
bool tinted(const ColorTransform& ct) {
    return ct.redMultiplier != 1 || ct.greenMultiplier != 1 || ct.blueMultiplier != 1 ||
           ct.redOffset != 0 || ct.greenOffset != 0 || ct.blueOffset != 0;
}

std::string wrongArgs(std::string_view form) {
    return "wrong number of arguments: the form is '" + std::string(form) + "'";
}

}  // namespace

// ---------------------------------------------------------------------------- Reply

Reply Reply::failure(std::string why) {
    Reply r;
    r.ok = false;
    r.error = std::move(why);
    return r;
}

// Puts "ok" first, then either the error alone or the reply's fields in a flat object: fields set
// on a failed reply are not sent.
std::string Reply::json() const {
    JsonValue line = JsonValue::object();
    line.set("ok", ok);
    if (!ok) {
        line.set("error", error);
    } else {
        for (auto& [k, v] : fields.asObject()) line.set(k, v);
    }
    return line.dump();
}

// A missing key gives the shared null value rather than an error. Otherwise the reference points
// into this reply, so it must not be kept longer than the reply.
const JsonValue& Reply::operator[](std::string_view key) const& {
    const JsonValue* v = fields.get(key);
    return v ? *v : kNull;
}

// ---------------------------------------------------------------------------- Driver

Driver::Driver(DriverHost& host) : host_(host) {}

// Hands the reply through unchanged and, for a direct C++ call, reports a failure to the callback
// with the command in front, such as "tap door: door is hidden". Helpers like pointerAt and
// fingerDown return plain failures and leave this to their callers, so that one failure is
// reported once.
Reply Driver::run(std::string_view what, Reply r) {
    if (!r.ok && protocolDepth_ == 0 && onFailure_) onFailure_(std::string(what) + ": " + r.error);
    return r;
}

// A press that lands on nothing gives null, while one that lands on an unnamed object gives an
// empty string, so the two can be told apart in a reply.
JsonValue Driver::targetName(const ObjPtr& target) {
    if (!target) return JsonValue();
    return JsonValue(target->name());
}

// --- names

ObjPtr Driver::resolve(std::string_view name, std::string* error) {
    // The error pointer may be null, as when nameFor calls resolve just to test a path.
    auto fail = [&](std::string why) -> ObjPtr {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (name.empty()) return fail("no object name given");
    // Refusing empty parts here, as in ".a", "a." and "a..b", means the walk below never has to
    // look for a child with an empty name.
    if (name.front() == '.' || name.back() == '.' || name.find("..") != std::string_view::npos)
        return fail("no such object: " + quoted(name) + " (an empty part between dots)");
    size_t dot = name.find('.');
    // Without a dot, find gives npos and the head is the whole name.
    std::string_view head = name.substr(0, dot);
    Runtime& rt = runtime();
    const ObjPtr& layer = rt.screenLayer();

    // The shown screen's objects first, then the persistent layers (the other children of the
    // root), then anything in the tree, if only one object has the name.
    ObjPtr found = layer->child(head);
    if (!found) {
        // The screen layer is passed over: its children have just been searched, and its own name
        // is not meant to match as a persistent layer. Among the others the first match in child
        // order wins.
        for (auto& c : rt.root().children()) {
            if (c != layer && c->name() == head) {
                found = c;
                break;
            }
        }
    }
    if (!found) {
        int count = 0;
        // Only this search of the whole tree counts its matches. Two objects with the same name
        // deep in the tree are refused instead of one being picked, but a match on the screen or
        // among the layers has already won without any count.
        found = rt.root().findDeep(head, &count);
        if (count > 1)
            return fail(quoted(head) + " is not unique: " + std::to_string(count) +
                        " objects have this name; reach it with dots from the screen or a layer");
    }
    if (!found) return fail("no such object: " + quoted(name));
    if (dot == std::string_view::npos) return found;

    // Walks the rest one direct child at a time. For "menu.play.label" the head is menu, then play
    // is looked up in menu and label in play. The path so far is kept to say where the walk
    // stopped, as in "menu.play has no child 'label'".
    std::string_view rest = name.substr(dot + 1);
    ObjPtr cur = found;
    std::string path(head);
    while (!rest.empty()) {
        size_t d = rest.find('.');
        std::string_view part = rest.substr(0, d);
        ObjPtr next = cur->child(part);
        if (!next)
            return fail("no such object: " + quoted(name) + " (" + path + " has no child " +
                        quoted(part) + ")");
        path += ".";
        path.append(part);
        cur = next;
        if (d == std::string_view::npos) break;
        // Drops the part just used and its dot, leaving the next part at the front.
        rest.remove_prefix(d + 1);
    }
    return cur;
}

// Finds the shortest dotted name that resolve turns back into this very object, or an empty string
// if there is none. It starts from the object's own name and adds one ancestor at a time: a lid in
// a box gives "lid" if that is enough, and "box.lid" if "lid" is ambiguous or finds another
// object.
std::string Driver::nameFor(const ObjPtr& obj) {
    if (!obj || !obj->onRoot() || obj->isRoot() || obj == runtime().screenLayer()) return "";
    std::string path;
    for (const DisplayObject* o = obj.get(); o && !o->isRoot(); o = o->parent()) {
        // The path can't grow past the screen layer, where resolve starts its search, nor through
        // an unnamed ancestor, which no part could stand for.
        if (o == runtime().screenLayer().get() || o->name().empty()) return "";
        // resolve would split a name with a dot in it into two parts, so such an object can't be
        // written in a path.
        if (o->name().find('.') != std::string::npos) return "";
        path = path.empty() ? o->name() : o->name() + "." + path;
        // Resolving the path again is the proof: another object of the same name may come first in
        // the search order, and then a longer path is tried.
        if (resolve(path) == obj) return path;
    }
    return "";
}

// --- hit points

HitPoint Driver::hitPoint(std::string_view name) {
    HitPoint h;
    ObjPtr obj = resolve(name, &h.error);
    if (!obj) return h;
    h = hitPointOf(obj);
    // The errors of hitPointOf are phrases without a subject, such as "is hidden", so the name
    // goes in front. Those that start with "no such object" are whole sentences and stay as they
    // are.
    if (!h.ok && h.error.rfind("no such object", 0) != 0)
        h.error = std::string(name) + " " + h.error;
    return h;
}

// Finds a point where a press reaches the object or something inside it, or the reason why there
// is none. The cheap causes are ruled out first, hidden, pointer flags, nothing drawn, off the
// screen, so that each gets its own message before the search over points begins.
HitPoint Driver::hitPointOf(const ObjPtr& obj) {
    HitPoint h;
    Runtime& rt = runtime();
    if (!obj || obj->dropped() || !obj->onRoot()) {
        h.error = "no such object on the screen";
        return h;
    }
    // Hidden: the object or one of its ancestors is not shown.
    for (const DisplayObject* a = obj.get(); a; a = a->parent()) {
        if (!a->visible() || a->isMask()) {
            std::string why = a->isMask() ? " serves as a mask" : " is not visible";
            h.error = a == obj.get() ? std::string("is hidden")
                                     : "is hidden (" + describe(*a, rt) + why + ")";
            if (a == obj.get() && a->isMask()) h.error = "is hidden (it serves as a mask)";
            return h;
        }
    }
    // Pointer flags: an ancestor that answers for its children takes the press instead.
    for (const DisplayObject* a = obj->parent(); a; a = a->parent()) {
        if (!a->childrenPointerEnabled()) {
            h.error = "does not take presses (" + describe(*a, rt) +
                      (a->pointerEnabled() ? " takes the presses on its children)"
                                           : " lets no press reach its children)");
            return h;
        }
    }
    Rect b = obj->bounds();
    // An object that draws nothing is reported as such first, whatever its flags say; only then is
    // its own pointer flag blamed, and last the things inside it.
    if (!takesPresses(*obj)) {
        h.error = b.empty()                ? "is off screen (it draws nothing)"
                  : !obj->pointerEnabled() ? "does not take presses (pointer disabled)"
                                           : "does not take presses (nothing in it takes them)";
        return h;
    }
    // Still needed after takesPresses, which says yes without looking at the bounds when the
    // object answers for its children.
    if (b.empty()) {
        h.error = "is off screen (it draws nothing)";
        return h;
    }
    // Only the part on the screen is searched: an object at x -30 with width 50 leaves x 0 to 20,
    // so the centre tried first is at x 10, not at the object's own middle of -5.
    Rect s = b.intersected({0, 0, Runtime::kWidth, Runtime::kHeight});
    if (s.empty()) {
        h.error = "is off screen (its bounds are x " + formatNumber(b.x) + " y " +
                  formatNumber(b.y) + " w " + formatNumber(b.w) + " h " + formatNumber(b.h) + ")";
        return h;
    }

    // Look for a point as a finger would: the centre first, then finer and finer grids over the
    // part of the object on the screen, nearest the centre first, down to about two units.
    double cap = std::max(1.0, std::ceil(std::max(s.w, s.h) / 2));
    Point centre{s.x + s.w / 2, s.y + s.h / 2};
    ObjPtr cover;
    bool sawShape = false;
    // Each count is odd, so each grid has a point in the exact centre, and the first grid is that
    // point alone.
    for (int n : {1, 3, 5, 9, 17, 33, 65}) {
        if (n > 1 && n > cap) break;
        std::vector<Point> pts;
        pts.reserve(static_cast<size_t>(n) * n);
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                pts.push_back({s.x + (i + 0.5) * s.w / n, s.y + (j + 0.5) * s.h / n});
        // Squared distances order the points just as well as real ones. The stable sort keeps
        // points at equal distance in row order, so the same scene gives the same point each time.
        std::stable_sort(pts.begin(), pts.end(), [&](Point a, Point c) {
            double da = (a.x - centre.x) * (a.x - centre.x) + (a.y - centre.y) * (a.y - centre.y);
            double dc = (c.x - centre.x) * (c.x - centre.x) + (c.y - centre.y) * (c.y - centre.y);
            return da < dc;
        });
        for (Point p : pts) {
            // Points in the bounds but outside the drawn shape are skipped, as in the corners
            // around a round button. Passing this test is not enough, since something else may lie
            // on top, so the runtime's own hit test decides below.
            if (!obj->hitsDeep(p)) continue;
            sawShape = true;
            ObjPtr t = rt.hitTest(p);
            if (t && obj->contains(t.get())) {
                h.ok = true;
                h.point = p;
                h.target = t;
                h.error.clear();
                return h;
            }
            // Keeps the first object met in the way, which is the one nearest the centre on the
            // coarsest grid that touched the shape.
            if (!cover && t) cover = t;
        }
    }
    // A covering object is the most useful reason, so it comes first. Next comes a shape that was
    // touched while the hit test found nothing at all, and last a shape that no grid point
    // touched.
    if (cover)
        h.error = "is covered by " + describe(*cover, rt);
    else if (sawShape)
        h.error = "does not take presses (no press on it reaches it)";
    else
        h.error = "is off screen (nothing of it is drawn on the screen)";
    return h;
}

// --- invariants

std::vector<Invariant> Driver::invariants() {
    std::vector<Invariant> all = platformInvariants(runtime());
    for (auto& i : host_.invariants()) all.push_back(std::move(i));
    return all;
}

// Gives the first broken invariant as "name: reason", or nothing if they all hold. Entries without
// a check function are skipped, as calling an empty one would throw.
std::optional<std::string> Driver::brokenInvariant() {
    for (auto& inv : invariants()) {
        if (!inv.check) continue;
        if (auto bad = inv.check()) return inv.name + ": " + *bad;
    }
    return std::nullopt;
}

// --- commands

Reply Driver::tick(long long n) {
    if (n < 0 || n > kMaxTicks)
        return run("tick", Reply::failure("tick wants a number of ticks from 0 to " +
                                          std::to_string(kMaxTicks)));
    Runtime& rt = runtime();
    for (long long i = 0; i < n; ++i) rt.tick();
    Reply r;
    r.with("screen", rt.screens().label()).with("frame", rt.ticks());
    return r;
}

Reply Driver::screen() {
    Reply r;
    r.with("screen", runtime().screens().label()).with("index", runtime().screens().index());
    return r;
}

// Turns the name into a point and sends the event there by the same path as the commands with
// coordinates, so a named tap fails when no point of the object can be reached instead of going to
// it directly.
Reply Driver::pointerAtName(std::string_view command, std::string_view name) {
    std::string what = std::string(command) + " " + std::string(name);
    HitPoint h = hitPoint(name);
    if (!h.ok) return run(what, Reply::failure(h.error));
    return run(what, pointerAt(command, h.point.x, h.point.y));
}

// Sends one pointer event at a point. The command must be one of the words tap, press, release and
// move, and a word that is none of the first three counts as a move.
Reply Driver::pointerAt(std::string_view command, double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > kMaxCoordinate ||
        std::abs(y) > kMaxCoordinate)
        return Reply::failure("coordinates must be numbers from -100000 to 100000");
    Runtime& rt = runtime();
    // Looked up before the event goes in, because a handler may move or remove the object; the
    // reply names what lay under the point when the event arrived.
    ObjPtr target = rt.hitTest({x, y});
    if (command == "tap") {
        // A tap is down and up at the same point with no tick between them.
        rt.pointerDown(x, y);
        rt.pointerUp(x, y);
    } else if (command == "press") {
        rt.pointerDown(x, y);
    } else if (command == "release") {
        rt.pointerUp(x, y);
    } else {
        rt.pointerMove(x, y);
    }
    Reply r;
    r.with("target", targetName(target));
    return r;
}

Reply Driver::tap(std::string_view name) {
    return pointerAtName("tap", name);
}
Reply Driver::press(std::string_view name) {
    return pointerAtName("press", name);
}
Reply Driver::release(std::string_view name) {
    return pointerAtName("release", name);
}
Reply Driver::move(std::string_view name) {
    return pointerAtName("move", name);
}
Reply Driver::tapAt(double x, double y) {
    return run("tap-at", pointerAt("tap", x, y));
}
Reply Driver::pressAt(double x, double y) {
    return run("press-at", pointerAt("press", x, y));
}
Reply Driver::releaseAt(double x, double y) {
    return run("release-at", pointerAt("release", x, y));
}
Reply Driver::moveAt(double x, double y) {
    return run("move-at", pointerAt("move", x, y));
}

Reply Driver::leave() {
    runtime().pointerLeave();
    return Reply();
}

Reply Driver::enter() {
    runtime().pointerEnter();
    return Reply();
}

// Puts a finger down on a named object. The number and the finger's state are checked before the
// name, so a wrong finger is reported even if the object can't be reached either.
Reply Driver::touchBegin(long long id, std::string_view name) {
    std::string what = "touch-begin " + std::to_string(id) + " " + std::string(name);
    if (id < 0 || id > kMaxFinger)
        return run(what, Reply::failure("a finger is a number from 0 to 2147483647"));
    // The range check above must come first: the cast to int would turn an ID such as 4294967296
    // into another finger's number.
    if (runtime().touches().count(static_cast<int>(id)))
        return run(what, Reply::failure("finger " + std::to_string(id) + " is already down"));
    HitPoint h = hitPoint(name);
    if (!h.ok) return run(what, Reply::failure(h.error));
    return run(what, fingerDown(id, h.point.x, h.point.y));
}

Reply Driver::touchBeginAt(long long id, double x, double y) {
    return run("touch-begin-at " + std::to_string(id), fingerDown(id, x, y));
}

// Shared by both ways of putting a finger down. It repeats the checks on the ID because
// touchBeginAt passes its arguments on untested.
Reply Driver::fingerDown(long long id, double x, double y) {
    if (id < 0 || id > kMaxFinger)
        return Reply::failure("a finger is a number from 0 to 2147483647");
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > kMaxCoordinate ||
        std::abs(y) > kMaxCoordinate)
        return Reply::failure("coordinates must be numbers from -100000 to 100000");
    Runtime& rt = runtime();
    int finger = static_cast<int>(id);
    if (rt.touches().count(finger))
        return Reply::failure("finger " + std::to_string(id) + " is already down");
    ObjPtr target = rt.hitTest({x, y});
    rt.touchBegin(finger, x, y);
    Reply r;
    r.with("target", targetName(target));
    return r;
}

Reply Driver::touchMoveAt(long long id, double x, double y) {
    std::string what = "touch-move-at " + std::to_string(id);
    if (id < 0 || id > kMaxFinger)
        return run(what, Reply::failure("a finger is a number from 0 to 2147483647"));
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > kMaxCoordinate ||
        std::abs(y) > kMaxCoordinate)
        return run(what, Reply::failure("coordinates must be numbers from -100000 to 100000"));
    Runtime& rt = runtime();
    int finger = static_cast<int>(id);
    // A move needs a finger that is already down; it never starts a touch by itself.
    if (!rt.touches().count(finger))
        return run(what, Reply::failure("finger " + std::to_string(id) + " is not down"));
    ObjPtr target = rt.hitTest({x, y});
    rt.touchMove(finger, x, y);
    Reply r;
    r.with("target", targetName(target));
    return r;
}

Reply Driver::touchEnd(long long id) {
    std::string what = "touch-end " + std::to_string(id);
    if (id < 0 || id > kMaxFinger)
        return run(what, Reply::failure("a finger is a number from 0 to 2147483647"));
    Runtime& rt = runtime();
    int finger = static_cast<int>(id);
    auto it = rt.touches().find(finger);
    if (it == rt.touches().end())
        return run(what, Reply::failure("finger " + std::to_string(id) + " is not down"));
    // The end of a touch has no coordinates of its own, so the target is looked up at the position
    // the runtime holds for the finger, and this must be read before touchEnd ends the touch.
    ObjPtr target = rt.hitTest(it->second);
    rt.touchEnd(finger);
    Reply r;
    r.with("target", targetName(target));
    return r;
}

Reply Driver::tilt(double x, double y, double z) {
    // All three axes are checked before the runtime gets any of them, so a bad reading changes
    // nothing.
    for (double v : {x, y, z}) {
        if (!std::isfinite(v) || std::abs(v) > kMaxTilt)
            return run("tilt", Reply::failure("a tilt reading is a number of g from -100 to 100"));
    }
    runtime().tilt(x, y, z);
    return Reply();
}

Reply Driver::keyBack() {
    bool handled = runtime().backKey();
    Reply r;
    r.with("handled", handled);
    return r;
}

Reply Driver::deactivate() {
    runtime().deactivate();
    return Reply();
}

Reply Driver::activate() {
    runtime().activate();
    return Reply();
}

// Reports an object's state with the same keys for every kind of object: one that is not a clip
// shows as a stopped clip on frame 1 of 1, and one that is not a text field has null as its text.
Reply Driver::get(std::string_view name) {
    std::string error;
    ObjPtr o = resolve(name, &error);
    if (!o) return run("get " + std::string(name), Reply::failure(error));
    auto* clip = dynamic_cast<Clip*>(o.get());
    auto* text = dynamic_cast<TextField*>(o.get());
    Reply r;
    r.with("name", o->name())
        .with("frame", clip ? clip->currentFrame() : 1)
        .with("frames", clip ? clip->totalFrames() : 1)
        .with("playing", clip ? clip->playing() : false)
        .with("visible", o->visible())
        .with("alpha", o->alpha())
        .with("x", o->x())
        .with("y", o->y())
        .with("rotation", o->rotation())
        .with("scaleX", o->scaleX())
        .with("scaleY", o->scaleY())
        .with("pointer", o->pointerEnabled())
        .with("children", o->childrenPointerEnabled())
        .with("text", text ? JsonValue(text->text()) : JsonValue())
        .with("blend", blendName(o->blendMode()))
        .with("tinted", tinted(o->colorTransform()));
    return r;
}

Reply Driver::field(std::string_view name) {
    // An empty optional means that the host has no such field, which is different from a field
    // that exists and holds a null value.
    std::optional<JsonValue> v = host_.field(name);
    if (!v)
        return run("field " + std::string(name), Reply::failure("no such field: " + quoted(name)));
    Reply r;
    r.with("name", std::string(name)).with("value", std::move(*v));
    return r;
}

Reply Driver::sounds() {
    JsonValue list = JsonValue::array();
    for (auto& s : host_.takeSounds()) {
        JsonValue o = JsonValue::object();
        o.set("name", s.name)
            .set("loops", s.loops)
            .set("volume", s.volume)
            .set("channel", s.channel);
        list.push(std::move(o));
    }
    Reply r;
    r.with("sounds", std::move(list));
    return r;
}

// Shows the store's memory and disk contents side by side, so a caller can see values that are in
// one and not in the other.
Reply Driver::store() {
    auto toJson = [](const KeyValues& kv) {
        JsonValue o = JsonValue::object();
        for (auto& [k, v] : kv) o.set(k, v);
        return o;
    };
    Reply r;
    r.with("memory", toJson(host_.storeMemory())).with("disk", toJson(host_.storeDisk()));
    return r;
}

Reply Driver::links() {
    JsonValue list = JsonValue::array();
    for (auto& l : runtime().links().take()) list.push(l);
    Reply r;
    r.with("links", std::move(list));
    return r;
}

Reply Driver::ads() {
    Reply r;
    r.with("banner", host_.bannerShown()).with("interstitials", host_.takeInterstitials());
    return r;
}

// Counts the listeners on the display root and the accelerometer's handlers, which lets a caller
// compare the numbers before and after a screen to find some left behind. Listeners on other
// objects are not counted.
Reply Driver::watchers() {
    DisplayObject& root = runtime().root();
    // The three touch events are added up, so code that listens to begin, move and end adds 3.
    size_t touch = root.listenerCount(EventType::TouchBegin) +
                   root.listenerCount(EventType::TouchMove) +
                   root.listenerCount(EventType::TouchEnd);
    Reply r;
    r.with("tick", root.listenerCount(EventType::Tick))
        .with("press", root.listenerCount(EventType::Press))
        .with("release", root.listenerCount(EventType::Release))
        .with("move", root.listenerCount(EventType::PointerMove))
        .with("touch", touch)
        .with("accelerometer", runtime().accelerometer().handlerCount());
    return r;
}

Reply Driver::screenshot(const std::string& path, double scale) {
    if (path.empty()) return run("screenshot", Reply::failure("screenshot wants a file path"));
    // Written as not above zero to match the message: zero and negative scales are both refused
    // before the host is asked to draw.
    if (!std::isfinite(scale) || !(scale > 0) || scale > kMaxScale)
        return run("screenshot", Reply::failure("the scale is a number above 0, at most 8"));
    std::string error;
    if (!host_.screenshot(path, scale, error))
        return run("screenshot", Reply::failure(error.empty() ? "could not write " + path : error));
    Reply r;
    r.with("path", path);
    return r;
}

Reply Driver::check() {
    std::vector<Invariant> all = invariants();
    for (auto& inv : all) {
        if (!inv.check) continue;
        if (auto bad = inv.check())
            return run("check", Reply::failure("invariant broken: " + inv.name + ": " + *bad));
    }
    Reply r;
    r.with("checks", all.size());
    return r;
}

// Only sets the flag and still gives a normal reply; nothing is stopped here.
Reply Driver::quit() {
    quit_ = true;
    return Reply();
}

// ---------------------------------------------------------------------------- the protocol

std::optional<Reply> Driver::execute(std::string_view line) {
    // The newline goes first and the carriage return second, so a line ending in both loses both.
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The words are views into the line, not copies, so the line must stay alive until dispatch
    // returns. Spaces and tabs always split and there is no quoting: "tap big door" is three words
    // and fails the argument count.
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    // Blank lines and comments give no reply at all, which is not the same as a failed one. Only
    // non-empty words were stored, so there is a first character to look at.
    if (words.empty() || words[0].front() == '#') return std::nullopt;

    // Tells run that the reply itself carries any failure. Every exception is caught below, so the
    // count always comes back down; if it didn't, later direct calls would fail without reaching
    // the callback.
    ++protocolDepth_;
    std::optional<Reply> r;
    try {
        r = dispatch(words);
    } catch (const std::exception& e) {
        // An exception thrown by game code during a command becomes a failed reply, so the caller
        // can go on to the next line.
        r = Reply::failure(std::string("the command failed inside the game: ") + e.what());
    } catch (...) {
        r = Reply::failure("the command failed inside the game");
    }
    --protocolDepth_;
    return r;
}

// Matches the command word, checks the arguments and calls the method. The three helpers return
// nothing when the input is good and a failed reply when it is bad, so each check reads as "if
// bad, return it".
std::optional<Reply> Driver::dispatch(const std::vector<std::string_view>& w) {
    std::string_view cmd = w[0];
    size_t args = w.size() - 1;

    // The index counts from the command itself, so 1 is the first argument. Neither this helper
    // nor real tests that the word exists: the argument count must be checked before they are
    // called.
    auto whole = [&](size_t k, long long min, long long max, long long& out,
                     const char* what) -> std::optional<Reply> {
        if (parseWhole(w[k], min, max, out)) return std::nullopt;
        return Reply::failure(std::string(what) + " must be a whole number from " +
                              std::to_string(min) + " to " + std::to_string(max) + ", not " +
                              quoted(w[k]));
    };
    auto real = [&](size_t k, double limit, double& out, const char* what) -> std::optional<Reply> {
        if (parseReal(w[k], limit, out)) return std::nullopt;
        return Reply::failure(std::string(what) + " must be a number from -" + formatNumber(limit) +
                              " to " + formatNumber(limit) + ", not " + quoted(w[k]));
    };
    auto exactly = [&](size_t n, const char* form) -> std::optional<Reply> {
        if (args == n) return std::nullopt;
        return Reply::failure(wrongArgs(form));
    };

    if (cmd == "tick") {
        if (args > 1) return Reply::failure(wrongArgs("tick [N]"));
        // A bare "tick" means one tick.
        long long n = 1;
        if (args == 1)
            if (auto bad = whole(1, 0, kMaxTicks, n, "the number of ticks")) return bad;
        return tick(n);
    }
    if (cmd == "screen") {
        if (auto bad = exactly(0, "screen")) return bad;
        return screen();
    }
    if (cmd == "tap" || cmd == "press" || cmd == "release" || cmd == "move") {
        std::string form = std::string(cmd) + " NAME";
        if (auto bad = exactly(1, form.c_str())) return bad;
        return pointerAtName(cmd, w[1]);
    }
    if (cmd == "tap-at" || cmd == "press-at" || cmd == "release-at" || cmd == "move-at") {
        std::string form = std::string(cmd) + " X Y";
        if (auto bad = exactly(2, form.c_str())) return bad;
        double x, y;
        if (auto bad = real(1, kMaxCoordinate, x, "X")) return bad;
        if (auto bad = real(2, kMaxCoordinate, y, "Y")) return bad;
        // Cuts off the "-at": "release-at" has 10 characters and the first 7 are "release", the
        // word pointerAt expects.
        return pointerAt(cmd.substr(0, cmd.size() - 3), x, y);
    }
    if (cmd == "leave" || cmd == "enter") {
        if (auto bad = exactly(0, cmd == "leave" ? "leave" : "enter")) return bad;
        return cmd == "leave" ? leave() : enter();
    }
    if (cmd == "touch-begin") {
        if (auto bad = exactly(2, "touch-begin ID NAME")) return bad;
        long long id;
        if (auto bad = whole(1, 0, kMaxFinger, id, "the finger ID")) return bad;
        return touchBegin(id, w[2]);
    }
    if (cmd == "touch-begin-at" || cmd == "touch-move-at") {
        std::string form = std::string(cmd) + " ID X Y";
        if (auto bad = exactly(3, form.c_str())) return bad;
        long long id;
        double x, y;
        if (auto bad = whole(1, 0, kMaxFinger, id, "the finger ID")) return bad;
        if (auto bad = real(2, kMaxCoordinate, x, "X")) return bad;
        if (auto bad = real(3, kMaxCoordinate, y, "Y")) return bad;
        // Both commands take the same arguments but differ in what they need: one wants a finger
        // that is up, the other a finger that is down.
        return cmd == "touch-begin-at" ? touchBeginAt(id, x, y) : touchMoveAt(id, x, y);
    }
    if (cmd == "touch-end") {
        if (auto bad = exactly(1, "touch-end ID")) return bad;
        long long id;
        if (auto bad = whole(1, 0, kMaxFinger, id, "the finger ID")) return bad;
        return touchEnd(id);
    }
    if (cmd == "tilt") {
        if (auto bad = exactly(3, "tilt AX AY AZ")) return bad;
        double v[3];
        const char* names[3] = {"AX", "AY", "AZ"};
        for (size_t k = 0; k < 3; ++k)
            if (auto bad = real(k + 1, kMaxTilt, v[k], names[k])) return bad;
        return tilt(v[0], v[1], v[2]);
    }
    if (cmd == "key") {
        if (auto bad = exactly(1, "key back")) return bad;
        if (w[1] != "back")
            return Reply::failure("unknown key " + quoted(w[1]) + ": the key is 'back'");
        return keyBack();
    }
    if (cmd == "deactivate" || cmd == "activate") {
        if (auto bad = exactly(0, cmd == "activate" ? "activate" : "deactivate")) return bad;
        return cmd == "activate" ? activate() : deactivate();
    }
    if (cmd == "get") {
        if (auto bad = exactly(1, "get NAME")) return bad;
        return get(w[1]);
    }
    if (cmd == "field") {
        if (auto bad = exactly(1, "field NAME")) return bad;
        return field(w[1]);
    }
    if (cmd == "sounds" || cmd == "store" || cmd == "links" || cmd == "ads" || cmd == "watchers" ||
        cmd == "check" || cmd == "quit") {
        std::string form(cmd);
        if (auto bad = exactly(0, form.c_str())) return bad;
        if (cmd == "sounds") return sounds();
        if (cmd == "store") return store();
        if (cmd == "links") return links();
        if (cmd == "ads") return ads();
        if (cmd == "watchers") return watchers();
        if (cmd == "check") return check();
        return quit();
    }
    if (cmd == "screenshot") {
        if (args < 1 || args > 2) return Reply::failure(wrongArgs("screenshot PATH [SCALE]"));
        double scale = 1;
        if (args == 2) {
            // parseReal accepts the range on both sides of zero, so the second test is what
            // refuses 0 and -2.
            if (!parseReal(w[2], kMaxScale, scale) || !(scale > 0))
                return Reply::failure("the scale must be a number above 0, at most 8, not " +
                                      quoted(w[2]));
        }
        return screenshot(std::string(w[1]), scale);
    }
    return Reply::failure("unknown command " + quoted(cmd));
}

// ---------------------------------------------------------------------------- expectations

bool Driver::expectation(bool holds, const std::string& message) {
    if (holds) return true;
    if (onFailure_) {
        onFailure_(message);
        return false;
    }
    throw std::runtime_error(message);
}

std::string Driver::screenLabel() {
    return runtime().screens().label();
}
int Driver::screenIndex() {
    return runtime().screens().index();
}
uint64_t Driver::frame() {
    return runtime().ticks();
}

bool Driver::expectScreen(std::string_view label) {
    std::string shown = screenLabel();
    return expectation(shown == label, "expected the screen '" + std::string(label) + "', but '" +
                                           shown + "' (index " + std::to_string(screenIndex()) +
                                           ") is shown");
}

// Something that is not a clip counts as being on frame 1, the same answer that get gives.
bool Driver::expectFrame(std::string_view name, int frame) {
    std::string error;
    ObjPtr o = resolve(name, &error);
    if (!o)
        return expectation(false, "expected " + std::string(name) + " on frame " +
                                      std::to_string(frame) + ": " + error);
    auto* clip = dynamic_cast<Clip*>(o.get());
    int shown = clip ? clip->currentFrame() : 1;
    return expectation(shown == frame, "expected " + std::string(name) + " on frame " +
                                           std::to_string(frame) + ", but it shows frame " +
                                           std::to_string(shown));
}

// Looks at the object's own flag only, so an object inside a hidden parent can still count as
// visible, though hitPoint would call it hidden. A missing object fails either way, even when
// hidden is what was expected.
bool Driver::expectVisible(std::string_view name, bool visible) {
    std::string error;
    ObjPtr o = resolve(name, &error);
    std::string want = visible ? "visible" : "hidden";
    if (!o) return expectation(false, "expected " + std::string(name) + " " + want + ": " + error);
    return expectation(o->visible() == visible, "expected " + std::string(name) + " " + want +
                                                    ", but it is " +
                                                    (o->visible() ? "visible" : "hidden"));
}

// A missing object, an object of another kind and a wrong text each give their own message, and
// the text must match exactly.
bool Driver::expectText(std::string_view name, std::string_view text) {
    std::string error;
    ObjPtr o = resolve(name, &error);
    if (!o) return expectation(false, "expected text in " + std::string(name) + ": " + error);
    auto* tf = dynamic_cast<TextField*>(o.get());
    if (!tf) return expectation(false, std::string(name) + " is not a text field");
    return expectation(tf->text() == text, "expected " + std::string(name) + " to read '" +
                                               std::string(text) + "', but it reads '" +
                                               tf->text() + "'");
}

// Both values are printed as JSON in the message, so the text "1" and the number 1 look different
// there.
bool Driver::expectField(std::string_view name, const JsonValue& value) {
    std::optional<JsonValue> v = host_.field(name);
    if (!v)
        return expectation(false, "expected the field " + std::string(name) + ": no such field");
    return expectation(*v == value, "expected the field " + std::string(name) + " to be " +
                                        value.dump() + ", but it is " + v->dump());
}

}  // namespace kh::driver
