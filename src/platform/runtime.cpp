/*
 * Turns ticks and raw input into calls on a tree of display objects. Pointer input stores the
 * position, finds the frontmost object under it, updates hover and then sends an event from that
 * object up to the root; the observer is told once the handlers are done. A tick moves the screen
 * sequence first, then clips, tick listeners, the accelerometer and time sources, and ends with
 * the posted work. Handlers may change the tree while they run, so the loops that call them go
 * over local copies and skip objects dropped in the meantime.
 */
#include "platform/runtime.h"

#include <algorithm>

namespace kh {

void EventQueue::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(mutex_);
    items_.push_back(std::move(fn));
}

size_t EventQueue::drain() {
    std::vector<std::function<void()>> items;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taking the whole batch lets the functions run unlocked, so one may post again without
        // deadlock; what it posts waits for the next drain.
        items.swap(items_);
    }
    for (auto& fn : items) fn();
    return items.size();
}

bool EventQueue::empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return items_.empty();
}

namespace {

// The flag ends the hover path, marks a complete event path and keeps the root from being returned
// as a hit.
class RootObject : public DisplayObject {
  public:
    RootObject() { isRoot_ = true; }
};

ObjPtr makeLayer() {
    return DisplayObject::makeContainer();
}

}  // namespace

Runtime::Runtime(const ArtLibrary& library)
    : library_(library), root_(std::make_shared<RootObject>()), screens_(library, makeLayer()) {
    root_->addChild(screens_.layer());
}

Runtime::~Runtime() {
    // Handlers may hold handles to objects; clearing them breaks any cycle.
    root_->drop();
}

void Runtime::tick() {
    ++ticks_;
    // Goes before the walk, so a screen entered on this tick has its clips and listeners included.
    screens_.tick();

    // One walk of the tree finds the clips to advance and the objects with tick listeners.
    struct TickEntry {
        uint64_t order;
        std::shared_ptr<ListenerList<Event>::Entry> entry;
        ObjPtr owner;
    };
    std::vector<ObjPtr> clips;
    std::vector<TickEntry> listeners;
    // Raw pointers are enough here because no handler runs during the walk. Children are pushed in
    // reverse, so they are popped in their own order, after their parent.
    std::vector<DisplayObject*> stack{root_.get()};
    while (!stack.empty()) {
        DisplayObject* o = stack.back();
        stack.pop_back();
        if (o->kind() == DisplayObject::Kind::Clip && static_cast<Clip*>(o)->animating())
            clips.push_back(o->shared_from_this());
        const auto& ticks = o->listeners(EventType::Tick);
        if (!ticks.empty()) {
            ObjPtr owner = o->shared_from_this();
            for (auto& e : ticks.entries()) listeners.push_back({e->order, e, owner});
        }
        const auto& ch = o->children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(it->get());
    }
    for (auto& c : clips)
        if (!c->dropped()) c->advanceTick();
    // Entries were gathered in tree order; listeners met with orders 7, 3, 5 run as 3, 5, 7.
    std::stable_sort(listeners.begin(), listeners.end(),
                     [](const TickEntry& a, const TickEntry& b) { return a.order < b.order; });
    for (auto& l : listeners) {
        // An earlier listener on this tick may have detached this one or dropped its owner.
        if (!l.entry->active || l.owner->dropped()) continue;
        Event ev;
        ev.type = EventType::Tick;
        ev.target = l.owner;
        ev.currentTarget = l.owner;
        ev.stageX = pointer_.x;
        ev.stageY = pointer_.y;
        auto keep = l.entry;
        keep->fn(ev);
    }

    Tick step{tickRate_};
    accelerometer_.advance(step);
    // Sources may attach and detach others (completion handlers are game code): the tick runs the
    // ones attached when it began that are still attached when their turn comes.
    std::erase_if(timeSources_, [](const auto& w) { return w.expired(); });
    std::vector<std::weak_ptr<TimeSubscription::Entry>> sources = timeSources_;
    // The locked pointer owns the entry during the call, so a source may reset its own
    // subscription while it runs.
    for (auto& w : sources)
        if (auto source = w.lock()) source->fn(step);
    // Comes after the time sources, so work they post still runs on this tick.
    queue_.drain();
    observe({InputRecord::Kind::Tick});
}

TimeSubscription Runtime::addTimeSource(std::function<void(Tick)> fn) {
    auto entry = std::make_shared<TimeSubscription::Entry>(TimeSubscription::Entry{std::move(fn)});
    // Only a weak reference is kept: letting go of the returned handle detaches the source, and a
    // later tick clears the expired entry.
    timeSources_.push_back(entry);
    return TimeSubscription(std::move(entry));
}

void Runtime::activate() {
    lifecycle_.activate();
    observe({InputRecord::Kind::Activate});
}

void Runtime::deactivate() {
    lifecycle_.deactivate();
    observe({InputRecord::Kind::Deactivate});
}

bool Runtime::backKey() {
    bool handled = lifecycle_.keyDown(Key::Back);
    observe({InputRecord::Kind::Back});
    return handled;
}

void Runtime::tilt(double x, double y, double z) {
    accelerometer_.setReading(x, y, z);
    observe({InputRecord::Kind::Tilt, -1, x, y, z});
}

// ---------------------------------------------------------------------------- hit testing

ObjPtr Runtime::hitIn(const ObjPtr& obj, Point p, Point parentLocal) const {
    if (!obj->visible() || obj->isMask()) return nullptr;
    // An object scaled to nothing draws nothing, so neither it nor anything inside it is hit.
    if (!obj->localMatrix().invertible()) return nullptr;
    // `parentLocal` moves down one space per level, while `p` stays in root coordinates for the
    // deep tests. For an object merely shifted by (100, 50), a parent point of (120, 90) becomes
    // (20, 40).
    Point local = obj->inverseLocalMatrix().apply(parentLocal);
    if (obj->mask() && !obj->mask()->hitsDeep(p)) return nullptr;
    if (!obj->childrenPointerEnabled()) {
        // The object answers for its whole subtree, or nothing in it takes the press.
        if (!obj->pointerEnabled()) return nullptr;
        return obj->hitsDeep(p) ? obj : nullptr;
    }
    const auto& ch = obj->children();
    // The last child is tried first, and children before the object itself, so what lies in front
    // wins.
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) {
        if (ObjPtr hit = hitIn(*it, p, local)) return hit;
    }
    // The root is never the answer: a press on empty space gives null, which dispatchInput turns
    // into an event for the root alone.
    if (obj->pointerEnabled() && !obj->isRoot()) {
        Rect b = obj->selfBounds();
        if (b.contains(local) && obj->hitsSelf(local)) return obj;
    }
    return nullptr;
}

ObjPtr Runtime::hitTest(Point p) const {
    return hitIn(root_, p, p);
}

// ---------------------------------------------------------------------------- dispatch

void Runtime::dispatchInput(EventType type, const ObjPtr& target, Point p, int touchId) {
    // The path is fixed before any handler runs: the target, its ancestors, the root last.
    std::vector<ObjPtr> path;
    for (ObjPtr o = target; o; o = o->parentPtr()) path.push_back(o);
    // With no target, or one no longer attached under the root, only the root hears the event; its
    // target field still holds what was passed in.
    if (path.empty() || !path.back()->isRoot()) path = {root_};
    Event ev;
    ev.type = type;
    ev.target = target;
    ev.stageX = p.x;
    ev.stageY = p.y;
    ev.touchId = touchId;
    for (auto& o : path) {
        if (o->dropped()) continue;
        o->dispatch(ev);
        if (ev.propagationStopped) break;
    }
}

// Compares the old and new ancestor paths, so shared ancestors hear nothing. Moving from B to C,
// both inside A, sends PointerOut to B and PointerOver to C.
void Runtime::updateHover(const ObjPtr& target) {
    std::vector<ObjPtr> now;
    for (ObjPtr o = target; o && !o->isRoot(); o = o->parentPtr()) now.push_back(o);
    std::vector<ObjPtr> before;
    for (auto& w : hovered_)
        if (auto o = w.lock()) before.push_back(o);
    auto has = [](const std::vector<ObjPtr>& v, const ObjPtr& o) {
        return std::find(v.begin(), v.end(), o) != v.end();
    };
    // Stored before the handlers run, so input sent from inside one is compared with the new path.
    hovered_.clear();
    for (auto& o : now) hovered_.push_back(o);
    // Leaving: innermost first. Coming over: outermost first.
    for (auto& o : before) {
        if (has(now, o) || o->dropped()) continue;
        Event ev;
        ev.type = EventType::PointerOut;
        ev.target = o;
        ev.stageX = pointer_.x;
        ev.stageY = pointer_.y;
        o->dispatch(ev);
    }
    for (auto it = now.rbegin(); it != now.rend(); ++it) {
        if (has(before, *it) || (*it)->dropped()) continue;
        Event ev;
        ev.type = EventType::PointerOver;
        ev.target = *it;
        ev.stageX = pointer_.x;
        ev.stageY = pointer_.y;
        (*it)->dispatch(ev);
    }
}

void Runtime::pressAt(double x, double y) {
    pointer_ = {x, y};
    pointerInside_ = true;
    pointerPressed_ = true;
    ObjPtr target = hitTest(pointer_);
    // Hover goes first, so an object hears PointerOver before the Press that lands on it.
    updateHover(target);
    dispatchInput(EventType::Press, target, pointer_, -1);
}

void Runtime::releaseAt(double x, double y) {
    pointer_ = {x, y};
    pointerPressed_ = false;
    ObjPtr target = hitTest(pointer_);
    updateHover(target);
    dispatchInput(EventType::Release, target, pointer_, -1);
}

void Runtime::moveAt(double x, double y) {
    pointer_ = {x, y};
    pointerInside_ = true;
    ObjPtr target = hitTest(pointer_);
    updateHover(target);
    dispatchInput(EventType::PointerMove, target, pointer_, -1);
}

void Runtime::pointerLeave() {
    if (!pointerInside_) return;
    pointerInside_ = false;
    // A null target makes the new path empty, so everything still hovered gets PointerOut before
    // the root hears ScreenLeave.
    updateHover(nullptr);
    Event ev;
    ev.type = EventType::ScreenLeave;
    ev.stageX = pointer_.x;
    ev.stageY = pointer_.y;
    root_->dispatch(ev);
    observe({InputRecord::Kind::PointerLeave});
}

void Runtime::pointerEnter() {
    if (pointerInside_) return;
    pointerInside_ = true;
    Event ev;
    ev.type = EventType::ScreenEnter;
    ev.stageX = pointer_.x;
    ev.stageY = pointer_.y;
    root_->dispatch(ev);
    observe({InputRecord::Kind::PointerEnter});
}

void Runtime::touchBegin(int id, double x, double y) {
    // A second begin for a finger already down counts as a move, and is observed as one.
    if (touches_.count(id)) {
        touchMove(id, x, y);
        return;
    }
    // If finger 4 goes down and then 7, only 4 acts as the pointer. Lifting 4 does not promote 7;
    // the next primary is chosen once no finger is down.
    if (touches_.empty()) primaryTouch_ = id;
    touches_[id] = {x, y};
    if (touchPointMode_) dispatchInput(EventType::TouchBegin, hitTest({x, y}), {x, y}, id);
    if (id == primaryTouch_) pressAt(x, y);
    observe({InputRecord::Kind::TouchBegin, id, x, y});
}

void Runtime::touchMove(int id, double x, double y) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    it->second = {x, y};
    if (touchPointMode_) dispatchInput(EventType::TouchMove, hitTest({x, y}), {x, y}, id);
    if (id == primaryTouch_) moveAt(x, y);
    observe({InputRecord::Kind::TouchMove, id, x, y});
}

void Runtime::touchEnd(int id) {
    auto it = touches_.find(id);
    if (it == touches_.end()) return;
    Point p = it->second;
    // The position is copied first because erasing invalidates the iterator. Handlers then see a
    // touch map without this finger.
    touches_.erase(it);
    if (touchPointMode_) dispatchInput(EventType::TouchEnd, hitTest(p), p, id);
    if (id == primaryTouch_) {
        primaryTouch_ = -1;
        releaseAt(p.x, p.y);
    }
    observe({InputRecord::Kind::TouchEnd, id, p.x, p.y});
}

void Runtime::pointerDown(double x, double y) {
    // The helpers shared with touch do not observe, so a finger acting as the pointer is recorded
    // once, as a touch.
    pressAt(x, y);
    observe({InputRecord::Kind::PointerDown, -1, x, y});
}

void Runtime::pointerUp(double x, double y) {
    releaseAt(x, y);
    observe({InputRecord::Kind::PointerUp, -1, x, y});
}

void Runtime::pointerMove(double x, double y) {
    moveAt(x, y);
    observe({InputRecord::Kind::PointerMove, -1, x, y});
}

}  // namespace kh
