// Stage 33 (puzzle 31): an iron bar and a heavy padlock hold the door shut, and there is no key.
// Press the lead bullet into the empty cartridge case to make a round, load the round into the
// revolver, and shoot the padlock open; then the lock or the door opens the way out.
//
// The three icons combine in the bar, so their select handlers are the room's own: the case
// takes the bullet, the revolver takes the finished round, and the press that loads the
// revolver leaves it in hand, ready to fire.
#include "stages/33_shot_lock/shot_lock.h"

#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::shot_lock {

namespace {

using namespace kh::game;

class Stage33ShotLock final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("bench", "furnitureTable", kBenchX, kBenchY);
        out.door("doorPlank", kDoorX, kDoorY);
        // The bar and padlock lie over the door's button: a press on the padlock is its own.
        out.add("tulistaLukku", kLock, kLockX, kLockY);
        // The case and the bullet on the bench, the revolver on its rack.
        out.item(1, kCase, kBenchX - 56, kBenchTop - 22, true, kCaseIcon);
        out.item(2, kPistol, kRackX, kRackY, true, kPistolIcon);
        out.item(3, kBullet, kBenchX + 50, kBenchTop - 14, true, kBulletIcon);
        return out;
    }

    // The contract takes the three items; their select handlers are the room's own.
    std::vector<int> icons() const override { return {}; }

    void initialStates() override {
        for (int k = 1; k <= 3; ++k)
            if (auto icon = clip(n("asi", k))) {
                icon->setVisible(false);
                icon->showFrame(kPlain);
            }
        if (auto lock = clip("tulistaLukku")) {
            lock->setVisible(true);
            lock->showFrame(kLockWhole);
        }
    }

    void attachHandlers() override {
        attach(n("asi", 1), EventType::Press, n("a", 1), [this](Event&) { pickCase(); });
        attach(n("asi", 2), EventType::Press, n("a", 2), [this](Event&) { pickPistol(); });
        attach(n("asi", 3), EventType::Press, n("a", 3), [this](Event&) { pickBullet(); });
        attach("tulistaLukku", EventType::Press, "miska", [this](Event&) { miska(); });
    }

    // fuksCH31: once the padlock is shot the door opens without a key; an open door leads on;
    // a closed one rattles, unless the slot 1 item is in hand.
    void door(Event&) override {
        auto level = clip(n("level"));
        auto lock = clip("tulistaLukku");
        if (!level) return;
        if (level->currentFrame() == 1 && lock && lock->currentFrame() == kLockShot) {
            lock->setVisible(false);
            if (auto icon = obj(n("asi", 1))) icon->setVisible(false);
            if (auto slot = clip(n("pesa", 1))) slot->showFrame(1);
            playEffect(sfx::uksAvaneb);
            level->showFrame(2);
        } else if (level->currentFrame() == 2) {
            startExit();
        } else if (game_.lockedDoorGateFree() && !selected(1)) {
            game_.lockedDoorSound();
            level->startEffect(kLockedRattle);
            if (lock && lock->visible()) lock->startEffect(kLockedRattle);
        }
    }

  private:
    ClipPtr icon(int k) const { return clip(n("asi", k)); }
    bool shows(int k, int frame) const {
        auto c = icon(k);
        return c && c->currentFrame() == frame;
    }
    void setSlot(int k, int frame) {
        if (auto slot = clip(n("pesa", k))) slot->showFrame(frame);
    }
    // Selects slot k and unselects the other two.
    void selectOnly(int k) {
        for (int s = 1; s <= 3; ++s) setSlot(s, s == k ? 2 : 1);
    }

    // aCH31_1: the case is selected or put back; with the bullet in hand it takes the bullet and
    // becomes a round.
    void pickCase() {
        if (!selected(3) && !selected(1) && holding(1)) {
            selectOnly(1);
        } else if (selected(1)) {
            setSlot(1, 1);
        } else if (selected(3) && holding(3)) {
            if (auto b = obj(n("asi", 3))) b->setVisible(false);
            if (auto c = icon(1)) c->showFrame(kCombined);
            setSlot(3, 1);
            sparkleAtSlot(1);
            playEffect(sfx::collectItem);
        }
    }

    // aCH31_2: with the round in hand the revolver is loaded first; then it is selected or put
    // back, so the press that loads it leaves it in hand.
    void pickPistol() {
        if (selected(1) && shows(1, kCombined)) {
            playEffect(sfx::reload);
            if (auto g = icon(2)) g->showFrame(kCombined);
            if (auto r = obj(n("asi", 1))) r->setVisible(false);
            setSlot(1, 1);
            sparkleAtSlot(2);
            playEffect(sfx::collectItem);
        }
        if (!selected(2) && holding(2))
            selectOnly(2);
        else if (selected(2))
            setSlot(2, 1);
    }

    // aCH31_3: the bullet is selected on its own, or put back.
    void pickBullet() {
        if (!selected(3) && holding(3))
            selectOnly(3);
        else if (selected(3))
            setSlot(3, 1);
    }

    // miska: the loaded revolver in hand shoots the padlock open; the padlock shot open comes
    // away and the door swings open.
    void miska() {
        auto lock = clip("tulistaLukku");
        if (!lock) return;
        if (shows(2, kCombined) && selected(2)) {
            playEffect(sfx::glock);
            lock->showFrame(kLockShot);
            if (auto g = obj(n("asi", 2))) g->setVisible(false);
            setSlot(2, 1);
        } else if (lock->currentFrame() == kLockShot) {
            lock->setVisible(false);
            playEffect(sfx::uksAvaneb);
            if (auto level = clip(n("level"))) level->showFrame(2);
        }
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage33ShotLock>(game, row);
}

}  // namespace kh::stages::shot_lock
