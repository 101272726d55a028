#include "framework/stage.h"

#include <algorithm>

#include "assets/art/layout.h"

namespace kh::game {

namespace L = kh::art::layout;

StageUnit::StageUnit(GameRoot& game, const StageRow& row) : game_(game), row_(row) {}
StageUnit::~StageUnit() = default;

// ---------------------------------------------------------------------------- layouts

std::vector<Placement> StageUnit::doorPlacements(const std::string& doorClass, double x,
                                                 double y) const {
    return {place(n("level"), doorClass, x, y), place(n("uks"), "doorButton", x, y)};
}

std::vector<Placement> StageUnit::barPlacements(
    const std::vector<std::pair<int, std::string>>& icons) const {
    std::vector<Placement> out;
    out.push_back(place("stageHud" + std::to_string(row_.puzzle), "stageHud", 0, 0));
    for (int k = 1; k <= 3; ++k)
        out.push_back(place(n("pesa", k), "inventorySlot", L::kSlot[k - 1].x, L::kSlot[k - 1].y));
    for (auto& [k, cls] : icons) {
        // Icon k sits over slot k; a fourth icon sits in slot 1's place.
        int slot = k >= 1 && k <= 3 ? k : 1;
        out.push_back(place(n("asi", k), cls, L::kSlot[slot - 1].x, L::kSlot[slot - 1].y));
    }
    out.push_back(place(n("kogum"), "Container", 0, 0));
    return out;
}

std::vector<Placement> StageUnit::layout() const {
    // A plain room: a door, a key on the floor, the bar. Stands in for a room not yet built.
    std::vector<Placement> out{place("room", "roomShellAmber", 0, 0)};
    for (auto& p : doorPlacements("doorPanel", L::kDoorSpot.x, L::kDoorSpot.y)) out.push_back(p);
    out.push_back(place(n("it", 1), "keyBrass", 300, L::kFloorY + 10));
    for (auto& p : barPlacements({{1, "keyBrassIcon"}})) out.push_back(p);
    return out;
}

// ---------------------------------------------------------------------------- set-up

void StageUnit::setUp() {
    // Whatever an earlier visit left attached goes first (every way out runs the cleanup, so
    // this normally finds nothing).
    cleanup();
    // 2. The caption.
    if (game_.mitmesLevel) game_.mitmesLevel->setText("stage " + std::to_string(row_.stage));
    // 3. Initial states: icons hidden, then the stage's own.
    for (int k : icons())
        if (auto o = obj(n("asi", k))) o->setVisible(false);
    initialStates();
    // 4. The unlock value.
    game_.kontrollerCH[row_.puzzle] = row_.stage + 1;
    // 5. The options button.
    if (game_.optionsBut) game_.optionsBut->setVisible(true);
    // 6. The cleanup of this visit.
    game_.hetkePuhastus = {n("puhastus"), [this] { cleanup(); }};
    // 7. The door.
    attach(n("uks"), inputEvent(), n("fuks"), [this](Event& e) { door(e); });
    // 8. The unlock check.
    unlockCheck();
    // 9. Take and select handlers, then the stage's own.
    for (int k : sceneItems())
        attach(n("it", k), inputEvent(), n("v", k), [this, k](Event&) { take(k); });
    for (int k : icons())
        attach(n("asi", k), inputEvent(), n("a", k), [this, k](Event&) { select(k); });
    attachHandlers();
}

void StageUnit::unlockCheck() {
    int value = game_.kontrollerCH[row_.puzzle];
    if (game_.numberOfButtons < value) {
        game_.numberOfButtons += 1;
        game_.store().setInt(kLevelsUnlocked, game_.numberOfButtons);
        game_.flushStore();
    }
}

// ---------------------------------------------------------------------------- door and exit

void StageUnit::door(Event&) {
    auto levelClip = clip(n("level"));
    auto slot1 = clip(n("pesa", 1));
    if (!levelClip) return;
    if (levelClip->currentFrame() == 1 && slot1 && slot1->currentFrame() == 2 && openCondition()) {
        if (auto icon = obj(n("asi", 1))) icon->setVisible(false);
        slot1->showFrame(1);
        game_.playEffect("uksAvaneb");
        levelClip->showFrame(2);
    } else if (levelClip->currentFrame() == 2) {
        startExit();
    } else if (game_.gPosition == 0 && slot1 && slot1->currentFrame() == 1) {
        game_.lockedDoorSound();
        levelClip->startEffect(kLockedRattle);  // seen as well as heard
    }
}

void StageUnit::startExit() {
    if (row_.advert == ExitAdvert::BeforeCleanup || row_.advert == ExitAdvert::OnWallExit)
        game_.showInterstitial();
    cleanup();
    ClipPtr anim = game_.library().createClip(row_.exitAnimation());
    if (!anim) return;
    anim->setName("an" + std::to_string(row_.stage));
    game_.anCH[row_.puzzle] = anim;
    game_.konteiner->addChild(anim);
    anim->setY(L::kExitY);
    anim->setX(L::kExitX);
    game_.runtime().root().on(EventType::Tick, n("lopp"), [this](Event&) { exitWatcher(); });
}

void StageUnit::exitWatcher() {
    ClipPtr anim = game_.anCH[row_.puzzle];
    if (!anim) {
        game_.runtime().root().off(EventType::Tick, n("lopp"));
        return;
    }
    if (anim->currentFrame() == row_.switchFrame) {
        game_.goTo(row_.nextLabel());
    } else if (anim->atLastFrame()) {
        anim->removeFromParent();
        game_.runtime().root().off(EventType::Tick, n("lopp"));
    }
}

void StageUnit::cleanup() {
    auto list = std::move(attached_);
    attached_.clear();
    for (auto& a : list) {
        if (a.accelerometer) {
            game_.runtime().accelerometer().detach(a.key);
            continue;
        }
        if (auto o = a.obj.lock()) o->off(a.type, a.key);
    }
}

// ---------------------------------------------------------------------------- inventory

void StageUnit::sparkleAtSlot(int k) {
    auto kogum = obj(n("kogum"));
    auto slot = obj(n("pesa", std::clamp(k, 1, 3)));
    if (!kogum || !slot) return;
    ClipPtr sparkle = game_.library().createClip("siuh");
    if (!sparkle) return;
    sparkle->setX(slot->x());
    sparkle->setY(slot->y());
    kogum->addChild(sparkle);
    game_.effektne = sparkle;
}

void StageUnit::take(int k) {
    auto item = obj(n("it", k));
    if (!item || !item->visible()) return;
    sparkleAtSlot(sparkleSlot(k));
    game_.playEffect("collectItem");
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
                if (s == std::clamp(k, 1, 3)) continue;
                if (auto o = clip(n("pesa", s))) o->showFrame(1);
            }
        }
    } else if (slot->currentFrame() == 2) {
        slot->showFrame(1);
    }
}

bool StageUnit::selected(int k) const {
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
    if (o->on(type, key, std::move(fn))) attached_.push_back({o, type, key});
}

void StageUnit::attach(std::string_view objName, EventType type, const std::string& key,
                       Handler fn) {
    attach(obj(objName), type, key, std::move(fn));
}

void StageUnit::detach(const ObjPtr& o, EventType type, const std::string& key) {
    if (!o) return;
    o->off(type, key);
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
    acc.setRequestedInterval(intervalMs);
    if (acc.attach(key, std::move(fn))) attached_.push_back({{}, EventType::Tick, key, true});
}

void StageUnit::unwatchAccelerometer(const std::string& key) {
    game_.runtime().accelerometer().detach(key);
    std::erase_if(attached_, [&](const Attachment& a) { return a.accelerometer && a.key == key; });
}

// ---------------------------------------------------------------------------- registry

StageRegistry::StageRegistry(GameRoot& game) {
    for (const StageRow& row : stageTable()) {
        StageFactory make = stageFactory(row.stage);
        units_.push_back(make ? make(game, row) : std::make_unique<StageUnit>(game, row));
    }
}

StageRegistry::~StageRegistry() = default;

StageUnit& StageRegistry::stage(int number) { return *units_.at(number - 1); }

StageUnit* StageRegistry::byScreen(int screen) {
    const StageRow* row = stageByScreen(screen);
    return row ? units_[row->stage - 1].get() : nullptr;
}

}  // namespace kh::game
