#pragma once
// Events and keyed listener lists.
//
// Every handler in the game is attached under a name (the game's own handler names, such as
// "fuksCH2"), so that it can be detached by that name and attached at most once per event type.
// Dispatch works on a snapshot: a listener attached while an event is being dispatched first runs
// on the next dispatch; a listener detached before its turn is skipped.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kh {

class DisplayObject;

enum class EventType {
    Press,        // a finger goes down (the pointer's press)
    Release,      // the finger is lifted
    PointerMove,  // the pointer moves
    PointerOut,   // the pointer has left this object (sent to the object only, no bubbling)
    PointerOver,  // the pointer has come over this object (object only, no bubbling)
    ScreenLeave,  // the pointer has left the screen (display root only)
    ScreenEnter,  // the pointer has come back onto the screen (display root only)
    TouchBegin,   // a finger goes down, in touch-point input mode
    TouchMove,    // a finger moves, in touch-point input mode
    TouchEnd,     // a finger is lifted, in touch-point input mode
    Tick,         // once per tick
};
inline constexpr int kEventTypeCount = 11;
const char* eventTypeName(EventType t);

struct Event {
    EventType type = EventType::Tick;
    std::weak_ptr<DisplayObject> target;         // the object the input landed on (none: nothing)
    std::weak_ptr<DisplayObject> currentTarget;  // the object whose handler is running
    double stageX = 0, stageY = 0;               // pointer position in root coordinates
    int touchId = -1;                            // finger for touch events
    bool propagationStopped = false;
    void stopPropagation() { propagationStopped = true; }
    std::shared_ptr<DisplayObject> targetObject() const { return target.lock(); }
};

using Handler = std::function<void(Event&)>;

// An ordered list of named handlers for one event type.
template <class Ev>
class ListenerList {
  public:
    using Fn = std::function<void(Ev&)>;
    struct Entry {
        std::string key;
        Fn fn;
        uint64_t order;  // global attach order, for tick listeners across objects
        bool active = true;
    };

    // Attaching a key that is already attached does nothing and returns false.
    bool attach(std::string key, Fn fn) {
        if (has(key)) return false;
        entries_.push_back(
            std::make_shared<Entry>(Entry{std::move(key), std::move(fn), nextOrder()}));
        return true;
    }
    bool detach(std::string_view key) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->key == key) {
                (*it)->active = false;
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    bool has(std::string_view key) const {
        for (auto& e : entries_)
            if (e->key == key) return true;
        return false;
    }
    void clear() {
        for (auto& e : entries_) e->active = false;
        entries_.clear();
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<std::shared_ptr<Entry>>& entries() const { return entries_; }
    std::vector<std::string> keys() const {
        std::vector<std::string> k;
        for (auto& e : entries_) k.push_back(e->key);
        return k;
    }

    // Runs every listener attached before this call, in attach order, skipping any detached
    // meanwhile. Returns false if a listener stopped propagation (for events that have it).
    void dispatch(Ev& ev) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (!e->active) continue;
            auto keep = e;  // the handler may detach itself; keep its function alive
            keep->fn(ev);
        }
    }

    static uint64_t nextOrder() {
        static uint64_t counter = 0;
        return ++counter;
    }

  private:
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace kh
