#pragma once
// The stage contract: what every one of the sixty stages does. A stage unit describes its room
// (the layout of its screen) and what it adds to the contract; the contract runs the set-up, the
// unlock check, the door with its three branches, the exit animation with its watcher, and the
// cleanup that detaches every handler the visit attached.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/stage_table.h"
#include "platform/art.h"
#include "platform/events.h"
#include "shell/game_root.h"

namespace kh::game {

// How selecting an item in the bar treats the other slots.
enum class Selection {
    Single,       // one item (or none): selecting toggles its own slot
    Exclusive,    // selecting an item unselects the others
    Independent,  // selecting leaves the other slots as they are
};

class StageUnit {
public:
    StageUnit(GameRoot& game, const StageRow& row);
    virtual ~StageUnit();

    const StageRow& row() const { return row_; }
    GameRoot& game() { return game_; }
    // The stage's own name for a root: "uks" -> "uksCH2"; ("pesa", 1) -> "pesaCH2_1".
    std::string n(std::string_view root) const { return row_.name(root); }
    std::string n(std::string_view root, int k) const { return row_.name(root, k); }

    // --- What a stage gives ---
    // The objects of its screen, bottom first. The default is a plain room with a door, a key
    // on the floor and the inventory bar.
    virtual std::vector<Placement> layout() const;
    // Items k that have an icon asiCHn_k (they are hidden at set-up, and get select handlers).
    virtual std::vector<int> icons() const { return {1}; }
    // Items k that lie in the scene as itCHn_k from the start (they get take handlers).
    virtual std::vector<int> sceneItems() const { return {1}; }
    virtual Selection selection() const { return Selection::Single; }
    // Step 3 of the set-up, beyond hiding the icons: the stage's initial states and fields.
    virtual void initialStates() {}
    // Step 9, beyond the take and select handlers: the stage's own handlers and watchers.
    virtual void attachHandlers() {}
    // A further condition of the door's open branch.
    virtual bool openCondition() { return true; }
    // The door handler fuksCHn; the default is the contract's three branches.
    virtual void door(Event& e);
    // Where the sparkle of a taken item k appears (default: at slot k).
    virtual int sparkleSlot(int k) const { return k; }
    // The input the door, take and select handlers react to (touch begin on a touch-point stage).
    virtual EventType inputEvent() const { return EventType::Press; }
    // A field of this stage, for the driver.
    virtual std::optional<FieldValue> field(std::string_view name) const { return std::nullopt; }

    // --- The contract ---
    // Runs the set-up on entry (steps 1 to 9).
    void setUp();
    // kontrolliCHn: raises the counter on the first entry and saves it at once.
    void unlockCheck();
    // puhastusCHn: detaches every handler the visit attached. Harmless to run twice.
    void cleanup();
    // The exit: an advert on stages that show one, the cleanup, the exit animation added to the
    // transition layer and its watcher loppCHn.
    void startExit();
    // The contract's take (vCHn_k) and select (aCHn_k).
    void take(int k);
    void select(int k);
    bool selected(int k) const;   // slot k shows frame 2
    bool holding(int k) const;    // icon k is visible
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
    ObjPtr obj(std::string_view name) const { return game_.screenObject(name); }
    ClipPtr clip(std::string_view name) const { return game_.screenClip(name); }

    // --- Building layouts ---
    // The objects every stage has around its own: the door clip and its button at a place,
    // and the inventory bar (slots, the given icons over them, the sparkle container on top).
    // Scene objects are placed with kh::place.
    std::vector<Placement> doorPlacements(const std::string& doorClass, double x, double y) const;
    std::vector<Placement> barPlacements(const std::vector<std::pair<int, std::string>>& icons) const;

protected:
    GameRoot& game_;
    const StageRow& row_;

private:
    struct Attachment {
        std::weak_ptr<DisplayObject> obj;  // the display root for watchers
        EventType type;
        std::string key;
        bool accelerometer = false;
    };
    std::vector<Attachment> attached_;
    void exitWatcher();
};

// Every stage's unit, made once at boot.
class StageRegistry {
public:
    explicit StageRegistry(GameRoot& game);
    ~StageRegistry();
    StageUnit& stage(int number);  // 1 to 60
    StageUnit* byScreen(int screen);

private:
    std::vector<std::unique_ptr<StageUnit>> units_;
};

// The units the stage files provide; a stage with none gets the placeholder room.
using StageFactory = std::unique_ptr<StageUnit> (*)(GameRoot&, const StageRow&);
StageFactory stageFactory(int number);

}  // namespace kh::game
