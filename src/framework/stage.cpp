/*
 * Runs one visit to a room, from set-up to exit. setUp() clears leftovers, resets the mechanisms
 * and then the stage's own state, and attaches handlers that attach() records in attached_, so
 * that cleanup() can take them off again. A press on the door leads through door() to startExit(),
 * which cleans up and leaves exitWatcher() on the display root to change rooms at the right frame.
 * Inventory state is kept in the display objects themselves: icon visibility means held, slot
 * frame 2 means selected. The registry at the end builds the units in table order and finds them
 * by number or screen.
 */
#include "framework/stage.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "assets/art/layout.h"
#include "framework/mechanism.h"
#include "platform/runtime.h"

namespace kh::game {

namespace L = kh::art::layout;

StageUnit::StageUnit(RoomServices& game, const StageRow& row) : game_(game), row_(row) {}
StageUnit::~StageUnit() = default;

// ---------------------------------------------------------------------------- layouts

const std::pair<std::vector<int>, std::vector<int>>& StageUnit::placedItems() const {
    // Worked out on first use, because layout() is pure virtual here and cannot be called from the
    // base constructor.
    if (!placedItems_) {
        std::vector<int> icons, items;
        // Names of the stage's own inventory: asiCHn_k and itCHn_k.
        auto number = [](const std::string& name, const std::string& prefix) {
            // 0 means "not an item of this kind", so item numbers have to start at 1. With prefix
            // "asiCH2_", "asiCH2_3" gives 3, while "asiCH2_3b" and the bare prefix give 0. The
            // underscore in the prefix keeps puzzle 2 from matching names of puzzle 21.
            if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
                return 0;
            int k = 0;
            for (size_t i = prefix.size(); i < name.size(); ++i) {
                char c = name[i];
                if (c < '0' || c > '9') return 0;
                k = k * 10 + (c - '0');
            }
            return k;
        };
        std::string iconPrefix = n("asi") + "_", itemPrefix = n("it") + "_";
        for (const Placement& p : layout()) {
            if (int k = number(p.name, iconPrefix)) icons.push_back(k);
            if (int k = number(p.name, itemPrefix)) items.push_back(k);
        }
        placedItems_.emplace(std::move(icons), std::move(items));
    }
    return *placedItems_;
}

std::vector<int> StageUnit::icons() const {
    return placedItems().first;
}
std::vector<int> StageUnit::sceneItems() const {
    return placedItems().second;
}

std::optional<FieldValue> StageUnit::anyField(std::string_view name) const {
    // The stage's own field hides a mechanism's field of the same name; among mechanisms the first
    // declared wins.
    if (auto v = field(name)) return v;
    for (const Mechanism* m : mechanisms_)
        if (auto v = m->field(name)) return v;
    return std::nullopt;
}

ObjPtr StageUnit::obj(std::string_view name) const {
    const ObjPtr& layer = game_.runtime().screenLayer();
    return layer ? layer->child(name) : nullptr;
}

ClipPtr StageUnit::clip(std::string_view name) const {
    // Null both when the name is not found and when the object is not a Clip, so callers need one
    // test for either case.
    return std::dynamic_pointer_cast<Clip>(obj(name));
}

// ---------------------------------------------------------------------------- set-up

void StageUnit::setUp() {
    // Whatever an earlier visit left attached goes first (every way out runs the cleanup, so
    // this normally finds nothing).
    cleanup();
    // The visit's own input mode: touch points for a stage whose handlers answer touches.
    Runtime& rt = game_.runtime();
    // Saved after the cleanup above, which restores and then empties this value; saved earlier, it
    // would be lost.
    touchPointsBefore_ = rt.touchPointMode();
    rt.setTouchPointMode(inputEvent() == EventType::TouchBegin);
    // 3. Initial states: icons hidden, then the stage's own.
    for (int k : icons())
        if (auto o = obj(n("asi", k))) o->setVisible(false);
    // Mechanisms reset first, so initialStates() has the last word on anything both of them set.
    for (Mechanism* m : mechanisms_) m->reset();
    initialStates();
    // 4. The unlock value.
    game_.setUnlockValue(row_.puzzle, row_.stage + 1);
    // 2, 5 and 6. The caption, the options button and the cleanup of this visit.
    game_.stageEntered(row_.stage, {n("puhastus"), [this] { cleanup(); }});
    // 7. The door.
    attach(n("uks"), inputEvent(), n("fuks"), [this](Event& e) { door(e); });
    // 8. The unlock check.
    unlockCheck();
    // 9. Take and select handlers, then the stage's own.
    for (int k : sceneItems())
        attach(n("it", k), inputEvent(), n("v", k), [this, k](Event&) { take(k); });
    for (int k : icons())
        attach(n("asi", k), inputEvent(), n("a", k), [this, k](Event&) { select(k); });
    for (Mechanism* m : mechanisms_) m->attach();
    attachHandlers();
}

void StageUnit::unlockCheck() {
    // Stage 5 is given the unlock value 6 in setUp(), so the counter is raised only while it is
    // below 6; a return visit with 6 or more changes nothing.
    if (game_.stagesReached() < game_.unlockValue(row_.puzzle)) game_.raiseStagesReached();
}

// ---------------------------------------------------------------------------- door and exit

void StageUnit::door(Event&) {
    auto levelClip = clip(n("level"));
    auto slot1 = clip(n("pesa", 1));
    if (!levelClip) return;
    // Frame 1 of the level clip is the closed door, frame 2 the open one. openCondition() is asked
    // last, only with the door closed and slot 1 selected. If it refuses, the press does nothing,
    // since the locked branch needs slot 1 on frame 1. Opening and leaving take two presses, as
    // one press runs one branch.
    if (levelClip->currentFrame() == 1 && slot1 && slot1->currentFrame() == 2 && openCondition()) {
        if (auto icon = obj(n("asi", 1))) icon->setVisible(false);
        slot1->showFrame(1);
        playEffect(sfx::uksAvaneb);
        levelClip->showFrame(2);
    } else if (levelClip->currentFrame() == 2) {
        startExit();
    } else if (game_.lockedDoorGateFree() && slot1 && slot1->currentFrame() == 1) {
        game_.lockedDoorSound();
        levelClip->startEffect(kLockedRattle);  // seen as well as heard
    }
}

void StageUnit::startExit() {
    if (row_.advert == ExitAdvert::BeforeCleanup || row_.advert == ExitAdvert::OnWallExit)
        game_.showInterstitial();
    // Takes the door handler off before the animation starts, so a further press on the door
    // cannot begin a second exit.
    cleanup();
    // The next room's pictures are made while the exit animation covers the change.
    game_.runtime().screens().prepare(row_.nextLabel());
    ClipPtr anim = game_.runtime().library().createClip(row_.exitAnimation());
    if (!anim) return;
    // The name uses the stage number but the watcher's key uses the puzzle number: stage 5 gets
    // "an5" and "loppCH4".
    anim->setName("an" + std::to_string(row_.stage));
    game_.setExitAnimation(row_.puzzle, anim);
    game_.transitionLayer().addChild(anim);
    anim->setY(L::kExitY);
    anim->setX(L::kExitX);
    // Attached straight to the root, not through attach(): the watcher must outlive this visit,
    // and a recorded one would be removed by the next cleanup().
    game_.runtime().root().on(EventType::Tick, n("lopp"), [this](Event&) { exitWatcher(); });
}

void StageUnit::exitWatcher() {
    ClipPtr anim = game_.exitAnimation(row_.puzzle);
    if (!anim) {
        game_.runtime().root().off(EventType::Tick, n("lopp"));
        return;
    }
    // The room changes in mid-animation, and the watcher stays on until the last frame to remove
    // the clip and itself.
    if (anim->currentFrame() == row_.switchFrame) {
        game_.goTo(row_.nextLabel());
    } else if (anim->atLastFrame()) {
        anim->removeFromParent();
        game_.runtime().root().off(EventType::Tick, n("lopp"));
    }
}

void StageUnit::cleanup() {
    // The list is emptied before any handler is taken off, so a second run finds nothing to
    // detach. The explicit clear() is needed because a moved-from vector has no guaranteed
    // contents.
    auto list = std::move(attached_);
    attached_.clear();
    for (auto& a : list) {
        if (a.accelerometer) {
            game_.runtime().accelerometer().detach(a.key);
            continue;
        }
        // An object that has already been destroyed needs no detaching; the weak pointer then
        // locks to null.
        if (auto o = a.obj.lock()) o->off(a.type, a.key);
    }
    cleanUpRoom();
    // Give back what the visit changed.
    Runtime& rt = game_.runtime();
    if (touchPointsBefore_) rt.setTouchPointMode(*touchPointsBefore_);
    if (intervalBefore_) rt.accelerometer().setRequestedInterval(*intervalBefore_);
    touchPointsBefore_.reset();
    intervalBefore_.reset();
}

// ---------------------------------------------------------------------------- inventory

void StageUnit::sparkleAtSlot(int k) {
    auto kogum = obj(n("kogum"));
    // There are three slots, so item 4 and above share slot 3. The same clamp is used wherever an
    // item is mapped to its slot.
    auto slot = obj(n("pesa", std::clamp(k, 1, 3)));
    if (!kogum || !slot) return;
    ClipPtr sparkle = game_.runtime().library().createClip("siuh");
    if (!sparkle) return;
    sparkle->setX(slot->x());
    sparkle->setY(slot->y());
    // The sparkle lies over the icon just taken: presses go through it to the icon.
    sparkle->lock();
    kogum->addChild(sparkle);
    game_.setSparkle(sparkle);
}

void StageUnit::take(int k) {
    auto item = obj(n("it", k));
    // A hidden item is either taken already or not revealed yet; neither can be taken.
    if (!item || !item->visible()) return;
    sparkleAtSlot(sparkleSlot(k));
    playEffect(sfx::collectItem);
    item->setVisible(false);
    if (auto icon = obj(n("asi", k))) icon->setVisible(true);
}

void StageUnit::select(int k) {
    auto slot = clip(n("pesa", std::clamp(k, 1, 3)));
    auto icon = obj(n("asi", k));
    if (!slot) return;
    if (slot->currentFrame() == 1 && icon && icon->visible()) {
        slot->showFrame(2);
        if (selection() == Selection::Exclusive) {
            for (int other : icons()) {
                int s = std::clamp(other, 1, 3);
                // Items sharing the chosen slot are skipped, or the slot just selected would be
                // cleared again. Choosing item 4 selects slot 3, resets slots 1 and 2, and passes
                // over item 3.
                if (s == std::clamp(k, 1, 3)) continue;
                if (auto o = clip(n("pesa", s))) o->showFrame(1);
            }
        }
    } else if (slot->currentFrame() == 2) {
        slot->showFrame(1);
    }
}

bool StageUnit::selected(int k) const {
    // Reads the shared slot, so with items 3 and 4 both in play, selecting either makes this true
    // for both.
    auto slot = clip(n("pesa", std::clamp(k, 1, 3)));
    return slot && slot->currentFrame() == 2;
}

bool StageUnit::holding(int k) const {
    auto icon = obj(n("asi", k));
    return icon && icon->visible();
}

void StageUnit::useUp(int k) {
    if (auto icon = obj(n("asi", k))) icon->setVisible(false);
    if (auto slot = clip(n("pesa", std::clamp(k, 1, 3)))) slot->showFrame(1);
}

// ---------------------------------------------------------------------------- handlers

void StageUnit::attach(const ObjPtr& o, EventType type, const std::string& key, Handler fn) {
    if (!o) return;
    // Only a handler that on() accepted is recorded. The list holds a weak pointer, so it does not
    // keep the object alive.
    if (o->on(type, key, std::move(fn))) attached_.push_back({o, type, key});
}

void StageUnit::attach(std::string_view objName, EventType type, const std::string& key,
                       Handler fn) {
    attach(obj(objName), type, key, std::move(fn));
}

void StageUnit::detach(const ObjPtr& o, EventType type, const std::string& key) {
    if (!o) return;
    o->off(type, key);
    // The record goes too, otherwise attachedCount() would be too high and the cleanup would
    // detach this key a second time.
    std::erase_if(attached_, [&](const Attachment& a) {
        return !a.accelerometer && a.type == type && a.key == key && a.obj.lock() == o;
    });
}

void StageUnit::detach(std::string_view objName, EventType type, const std::string& key) {
    detach(obj(objName), type, key);
}

void StageUnit::watchTicks(const std::string& key, Handler fn) {
    attach(game_.runtime().rootPtr(), EventType::Tick, key, std::move(fn));
}

void StageUnit::watchPresses(const std::string& key, Handler fn) {
    attach(game_.runtime().rootPtr(), EventType::Press, key, std::move(fn));
}

void StageUnit::unwatch(EventType type, const std::string& key) {
    detach(game_.runtime().rootPtr(), type, key);
}

void StageUnit::watchAccelerometer(const std::string& key, double intervalMs,
                                   std::function<void(AccelerometerEvent&)> fn) {
    auto& acc = game_.runtime().accelerometer();
    // Only the first watch of a visit saves the interval. If 25 was found and the room asks for 50
    // and then 100, the cleanup still gives back 25.
    if (!intervalBefore_) intervalBefore_ = acc.requestedInterval();
    acc.setRequestedInterval(intervalMs);
    // Tick is only a filler here; the flag is what makes the cleanup detach by key from the
    // accelerometer.
    if (acc.attach(key, std::move(fn))) attached_.push_back({{}, EventType::Tick, key, true});
}

void StageUnit::unwatchAccelerometer(const std::string& key) {
    game_.runtime().accelerometer().detach(key);
    // The requested interval stays as the room set it until the cleanup restores it.
    std::erase_if(attached_, [&](const Attachment& a) { return a.accelerometer && a.key == key; });
}

// ---------------------------------------------------------------------------- registry

StageRegistry::StageRegistry(RoomServices& game, StageFactory (*factoryOf)(int stage)) {
    // Units are stored in table order, so stage N sits at index N - 1; both lookups below rely on
    // this. A null factoryOf counts as having no factory and throws at the first row.
    for (const StageRow& row : stageTable()) {
        StageFactory make = factoryOf ? factoryOf(row.stage) : nullptr;
        if (!make)
            throw std::logic_error("stage " + std::to_string(row.stage) +
                                   " has no room in the list of rooms");
        units_.push_back(make(game, row));
    }
}
StageRegistry::~StageRegistry() = default;

StageUnit& StageRegistry::stage(int number) {
    // at() throws std::out_of_range for a number outside the table, including 0, whose index wraps
    // to a huge value.
    return *units_.at(number - 1);
}

StageUnit* StageRegistry::byScreen(int screen) {
    const StageRow* row = stageByScreen(screen);
    return row ? units_[row->stage - 1].get() : nullptr;
}

}  // namespace kh::game
