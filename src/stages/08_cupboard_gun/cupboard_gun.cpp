// Stage 8 (puzzle 15): the door is padlocked shut. Open the cupboard, take the rifle, select it
// and hold it on the door: while the finger stays down the rifle fires and the rounds eat the
// padlock away; lifting the finger or sliding off the door pauses, pressing again goes on. When
// the lock drops the door gives way, and a tap walks through.
#include "stages/08_cupboard_gun/cupboard_gun.h"

#include "framework/room_layout.h"
#include "framework/stage.h"
#include "platform/sound/sound.h"

namespace kh::stages::cupboard_gun {

namespace {

using namespace kh::game;

// The rifle fires its burst on a loop for as long as the finger can be held.
constexpr int kBurstLoops = 50;

class Stage8CupboardGun final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add(n("level"), kRoom, kDoorX, kDoorY);
        // The padlock lies under the door's button, so a press on it is a press on the door.
        out.add("tulista", kProgress, kLockX, kLockY);
        out.add(n("uks"), "doorButton", kDoorX, kDoorY);
        out.add("kapiUks", kCupboardButton, kCupboardX, kDoorY);
        out.item(1, kRifle, kRifleX, kRifleY, false, kRifleIcon);
        out.add("ak47", kFiring, kMuzzleX, kMuzzleY, false);
        return out;
    }

    void initialStates() override {
        shots_.reset();
        if (auto gun = obj("ak47")) {
            gun->setVisible(false);
            gun->setPointerEnabled(false);  // the finger stays on the door under it
        }
        if (auto gun = obj(n("it", 1))) gun->setVisible(false);
    }

    void attachHandlers() override {
        attach("kapiUks", EventType::Press, "uhuu", [this](Event&) { uhuu(); });
        attach(n("uks"), EventType::Press, "gogo", [this](Event&) { gogo(); });
        attach(n("uks"), EventType::Release, "gogo2", [this](Event&) { pause(); });
        attach(n("uks"), EventType::PointerOut, "gogo3", [this](Event&) { pause(); });
        watchTicks("jeii", [this](Event&) { jeii(); });
    }

    // fuksCH15: once the door has given way it is the way out; before that, without the rifle
    // selected, it rattles locked. With the rifle selected a press shoots (gogo) instead.
    void door(Event&) override {
        auto room = clip(n("level"));
        if (!room) return;
        if (room->currentFrame() == kLockShotAway) {
            auto givingWay = std::dynamic_pointer_cast<Clip>(room->child(kGivingWayChild));
            if (givingWay && givingWay->atLastFrame()) {
                startExit();
                return;
            }
        }
        if (game_.lockedDoorGateFree() && !selected(1)) game_.lockedDoorSound();
    }

  private:
    // uhuu: the cupboard opens, once, and shows the rifle inside.
    void uhuu() {
        playEffect(sfx::slide);
        if (auto button = obj("kapiUks")) button->setPointerEnabled(false);
        if (auto room = clip(n("level"))) room->showFrame(kCupboardOpen);
        if (auto gun = obj(n("it", 1))) gun->setVisible(true);
    }

    // gogo: the rifle held on the door fires while the padlock still holds.
    void gogo() {
        auto progress = clip("tulista");
        if (!holding(1) || !selected(1) || !progress || progress->atLastFrame()) return;
        if (auto gun = clip("ak47")) {
            gun->setVisible(true);
            gun->playFrom(1);  // its first flash with the burst's first round
        }
        shots_ = playEffect(sfx::shotter, kBurstLoops);
        progress->play();
    }

    // gogo2 (the finger lifted from the door) and gogo3 (the finger slid off it): the shooting
    // pauses. The burst's own channel is stopped, not the effect started last: were another
    // effect started meanwhile, that one would be cut off and the burst fire on at nothing.
    void pause() {
        if (!holding(1) || !selected(1)) return;
        if (auto gun = obj("ak47")) gun->setVisible(false);
        stopBurst();
        if (auto progress = clip("tulista")) progress->stop();
    }

    // jeii: when the progress reaches its end the padlock is shot away and the door gives way.
    void jeii() {
        auto progress = clip("tulista");
        if (!progress || !progress->atLastFrame()) return;
        if (auto gun = obj("ak47")) gun->setVisible(false);
        stopBurst();
        detach(n("uks"), EventType::Release, "gogo2");
        unwatch(EventType::Tick, "jeii");
        playEffect(sfx::cracker);
        playEffect(sfx::hitGround);
        if (auto room = clip(n("level"))) room->showFrame(kLockShotAway);
        useUp(1);
        progress->setVisible(false);
    }

    void stopBurst() {
        if (shots_) shots_->stop();
        shots_.reset();
    }

    // The channel of the burst the rifle is firing, if it fires.
    std::shared_ptr<SoundChannel> shots_;
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage8CupboardGun>(game, row);
}

}  // namespace kh::stages::cupboard_gun
