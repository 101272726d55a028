#pragma once
// The runtime: the display root, the screen sequence, the tick loop, input dispatch and hit
// testing, the accelerometer and the app's lifecycle. Backends (desktop, headless) drive it from
// the game thread; nothing here reads the wall clock.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/accelerometer.h"
#include "platform/art.h"
#include "platform/display.h"
#include "platform/game_time.h"
#include "platform/lifecycle.h"
#include "platform/links.h"
#include "platform/screens.h"

namespace kh {

// Work posted from other threads (audio completions, sensors, the OS), run on the game thread.
class EventQueue {
  public:
    void post(std::function<void()> fn);
    // Runs everything posted so far, in order; returns how many ran.
    size_t drain();
    bool empty() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> items_;
};

// One input the runtime received, as the recorder of replays sees it.
struct InputRecord {
    enum class Kind {
        PointerDown,
        PointerUp,
        PointerMove,
        PointerLeave,
        PointerEnter,
        TouchBegin,
        TouchMove,
        TouchEnd,
        Tilt,
        Back,
        Activate,
        Deactivate,
        Tick
    };
    Kind kind;
    int id = -1;                 // finger
    double x = 0, y = 0, z = 0;  // position, or the tilt's reading
};

// A time source attached to the runtime. It runs with every tick until this handle is reset or
// destroyed (moving the handle moves the subscription); the runtime may go first.
class TimeSubscription {
  public:
    TimeSubscription() = default;
    bool active() const { return entry_ != nullptr; }
    void reset() { entry_.reset(); }

  private:
    friend class Runtime;
    struct Entry {
        std::function<void(Tick)> fn;
    };
    explicit TimeSubscription(std::shared_ptr<Entry> entry) : entry_(std::move(entry)) {}
    std::shared_ptr<Entry> entry_;
};

class Runtime {
  public:
    static constexpr double kWidth = 800, kHeight = 480;

    explicit Runtime(const ArtLibrary& library);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    const ArtLibrary& library() const { return library_; }
    DisplayObject& root() { return *root_; }
    const ObjPtr& rootPtr() const { return root_; }
    // The container that holds the shown screen's objects; a child of the root.
    const ObjPtr& screenLayer() const { return screens_.layer(); }
    ScreenSequence& screens() { return screens_; }
    Accelerometer& accelerometer() { return accelerometer_; }
    Lifecycle& lifecycle() { return lifecycle_; }
    EventQueue& queue() { return queue_; }
    Links& links() { return links_; }

    // --- The app's life, routed through here so replays can record it ---
    void activate();
    void deactivate();
    // The hardware Back key; true if the game stopped its default action.
    bool backKey();
    // The accelerometer reads these (in g) from now on.
    void tilt(double x, double y, double z);
    // Sees every input and tick, after it was handled.
    void setInputObserver(std::function<void(const InputRecord&)> fn) { observer_ = std::move(fn); }

    // --- Time ---
    int tickRate() const { return tickRate_; }
    void setTickRate(int perSecond) { tickRate_ = perSecond > 0 ? perSecond : 1; }
    double msPerTick() const { return 1000.0 / tickRate_; }
    uint64_t ticks() const { return ticks_; }
    // One tick: the screen sequence moves on if it must; every playing clip on the screen
    // advances one frame; tick listeners run in the order they were attached; accelerometer
    // updates that are due are delivered; other time sources (the mixer) advance; work posted by
    // other threads runs.
    void tick();
    // Called with every tick (its rate gives its game time), after the tick listeners (the mixer
    // uses this), for as long as the returned subscription is kept. A source attached during a
    // tick first runs on the next one; one detached during a tick before its turn is skipped.
    [[nodiscard]] TimeSubscription addTimeSource(std::function<void(Tick)> fn);

    // --- Pointer and touch input, in root coordinates ---
    void pointerDown(double x, double y);
    void pointerUp(double x, double y);
    void pointerMove(double x, double y);
    void pointerLeave();
    void pointerEnter();
    Point pointer() const { return pointer_; }
    bool pointerInside() const { return pointerInside_; }
    bool pointerPressed() const { return pointerPressed_; }

    // Fingers. The finger that goes down while no other finger is down also acts as the pointer.
    // Touch events reach handlers only in touch-point input mode.
    void touchBegin(int id, double x, double y);
    void touchMove(int id, double x, double y);
    void touchEnd(int id);
    void setTouchPointMode(bool on) { touchPointMode_ = on; }
    bool touchPointMode() const { return touchPointMode_; }
    const std::map<int, Point>& touches() const { return touches_; }
    int primaryTouch() const { return primaryTouch_; }

    // The object a press at this root point would land on (null: nothing takes it).
    ObjPtr hitTest(Point p) const;

  private:
    void pressAt(double x, double y);
    void releaseAt(double x, double y);
    void moveAt(double x, double y);
    ObjPtr hitIn(const ObjPtr& obj, Point p, Point parentLocal) const;
    void dispatchInput(EventType type, const ObjPtr& target, Point p, int touchId);
    void updateHover(const ObjPtr& target);

    const ArtLibrary& library_;
    ObjPtr root_;
    ScreenSequence screens_;
    Accelerometer accelerometer_;
    Lifecycle lifecycle_;
    EventQueue queue_;
    Links links_;
    std::function<void(const InputRecord&)> observer_;
    void observe(InputRecord r) {
        if (observer_) observer_(r);
    }
    std::vector<std::weak_ptr<TimeSubscription::Entry>> timeSources_;
    int tickRate_ = 30;
    uint64_t ticks_ = 0;

    Point pointer_{-1, -1};
    bool pointerInside_ = true;
    bool pointerPressed_ = false;
    std::vector<std::weak_ptr<DisplayObject>> hovered_;  // target first, then its ancestors
    bool touchPointMode_ = false;
    std::map<int, Point> touches_;
    int primaryTouch_ = -1;
};

}  // namespace kh
