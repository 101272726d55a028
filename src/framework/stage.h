#pragma once
// The stage contract: what every one of the sixty stages does. A stage unit describes its room
// (the layout of its screen) and what it adds to the contract; the contract runs the set-up, the
// unlock check, the door with its three branches, the exit animation with its watcher, and the
// cleanup that detaches every handler the visit attached and gives back what the visit changed
// (touch-point input, the accelerometer's interval).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/room_services.h"
#include "framework/stage_table.h"
#include "platform/accelerometer.h"
#include "platform/art.h"
#include "platform/events.h"

namespace kh::game {

class Mechanism;
class RoomLayout;

// How selecting an item in the bar treats the other slots.
enum class Selection {
    Single,       // one item (or none): selecting toggles its own slot
    Exclusive,    // selecting an item unselects the others
    Independent,  // selecting leaves the other slots as they are
};

class StageUnit {
  public:
    StageUnit(RoomServices& game, const StageRow& row);
    virtual ~StageUnit();
    StageUnit(const StageUnit&) = delete;
    StageUnit& operator=(const StageUnit&) = delete;

    const StageRow& row() const { return row_; }
    RoomServices& game() { return game_; }
    // The stage's own name for a root: "uks" -> "uksCH2"; ("pesa", 1) -> "pesaCH2_1".
    std::string n(std::string_view root) const { return row_.name(root); }
    std::string n(std::string_view root, int k) const { return row_.name(root, k); }

    // --- What a stage gives ---
    // The objects of its screen, bottom first (see RoomLayout): every room has its own.
    virtual std::vector<Placement> layout() const = 0;
    // Items k that have an icon asiCHn_k (hidden at set-up, with select handlers), and items k
    // that lie in the scene as itCHn_k from the start (with take handlers). By default, the
    // icons and scene items the layout places.
    virtual std::vector<int> icons() const;
    virtual std::vector<int> sceneItems() const;
    virtual Selection selection() const { return Selection::Single; }
    // Step 3 of the set-up, beyond hiding the icons: the stage's initial states and fields.
    virtual void initialStates() {}
    // Step 9, beyond the take and select handlers: the stage's own handlers and watchers.
    virtual void attachHandlers() {}
    // The room's own steps of its cleanup, for what it put outside its screen (an object on the
    // display root): run by the cleanup on every way out, after the handlers are detached, and
    // like the cleanup harmless to run twice.
    virtual void cleanUpRoom() {}
    // A further condition of the door's open branch.
    virtual bool openCondition() { return true; }
    // The door handler fuksCHn; the default is the contract's three branches.
    virtual void door(Event& e);
    // Where the sparkle of a taken item k appears (default: at slot k).
    virtual int sparkleSlot(int k) const { return k; }
    // The input the door, take and select handlers react to. A stage that answers TouchBegin
    // has the runtime's touch-point input on for its visit, and off again when it is left.
    virtual EventType inputEvent() const { return EventType::Press; }
    // A field of this stage, for the driver.
    virtual std::optional<FieldValue> field(std::string_view name) const { return std::nullopt; }
    // What the driver asks for: the stage's own field, else one of its mechanisms'.
    std::optional<FieldValue> anyField(std::string_view name) const;

    // --- The contract ---
    // Runs the set-up on entry (steps 1 to 9).
    void setUp();
    // kontrolliCHn: raises the counter on the first entry and saves it at once.
    void unlockCheck();
    // puhastusCHn: detaches every handler the visit attached and gives back the touch-point
    // input and accelerometer interval it found. Harmless to run twice.
    void cleanup();
    // The exit: an advert on stages that show one, the cleanup, the exit animation added to the
    // transition layer and its watcher loppCHn.
    void startExit();
    // The contract's take (vCHn_k) and select (aCHn_k).
    void take(int k);
    void select(int k);
    bool selected(int k) const;  // slot k shows frame 2
    bool holding(int k) const;   // icon k is visible
    // Uses item k up: hides its icon and unselects its slot.
    void useUp(int k);
    // A sparkle at slot k's place, in the sparkle container; it becomes `effektne`.
    void sparkleAtSlot(int k);

    // --- Handlers the cleanup detaches ---
    void attach(const ObjPtr& obj, EventType type, const std::string& key, Handler fn);
    void attach(std::string_view objName, EventType type, const std::string& key, Handler fn);
    void detach(const ObjPtr& obj, EventType type, const std::string& key);
    void detach(std::string_view objName, EventType type, const std::string& key);
    // A tick watcher / screen-wide press watcher on the display root.
    void watchTicks(const std::string& key, Handler fn);
    void watchPresses(const std::string& key, Handler fn);
    void unwatch(EventType type, const std::string& key);
    // Starts the accelerometer with the requested interval and attaches a handler.
    void watchAccelerometer(const std::string& key, double intervalMs,
                            std::function<void(AccelerometerEvent&)> fn);
    void unwatchAccelerometer(const std::string& key);
    // Handlers attached by this visit and not yet detached.
    size_t attachedCount() const { return attached_.size(); }

    // Objects of the stage's screen.
    ObjPtr obj(std::string_view name) const;
    ClipPtr clip(std::string_view name) const;
    // A sound of the bank, on the effects channel.
    std::shared_ptr<SoundChannel> playEffect(SoundName name, int loops = 1) {
        return game_.playEffect(name, loops);
    }

  protected:
    RoomServices& game_;
    const StageRow& row_;

  private:
    friend class Mechanism;
    // The shared mechanisms of the room (dials, boards, keypads, tap sequences), in the order
    // the room declares them; each is reset with the initial states and attached with the
    // handlers.
    std::vector<Mechanism*> mechanisms_;
    struct Attachment {
        std::weak_ptr<DisplayObject> obj;  // the display root for watchers
        EventType type;
        std::string key;
        bool accelerometer = false;
    };
    std::vector<Attachment> attached_;
    // What the visit found, given back by the cleanup.
    std::optional<bool> touchPointsBefore_;
    std::optional<double> intervalBefore_;
    // The items the layout places, worked out once.
    mutable std::optional<std::pair<std::vector<int>, std::vector<int>>> placedItems_;
    const std::pair<std::vector<int>, std::vector<int>>& placedItems() const;
    void exitWatcher();
};

// Makes a stage's unit; one per room in the list of rooms.
using StageFactory = std::unique_ptr<StageUnit> (*)(RoomServices&, const StageRow&);

// Every stage's unit, made once at boot from the list of rooms. A stage without a factory is a
// broken build, refused at once (std::logic_error) rather than found when the player gets there.
class StageRegistry {
  public:
    // `factoryOf(N)` gives stage N's factory.
    StageRegistry(RoomServices& game, StageFactory (*factoryOf)(int stage));
    ~StageRegistry();
    StageUnit& stage(int number);  // 1 to 60
    StageUnit* byScreen(int screen);

  private:
    std::vector<std::unique_ptr<StageUnit>> units_;
};

}  // namespace kh::game
