// Stage 39 (puzzle 38): a gear train across the workshop wall lifts the bar from the door, but
// seven of its axles stand empty. The box on the shelf gives three stacks of gears; each axle's
// peg and chalk ring tell which kind fits it. Once all seven are fitted the train turns, the bar
// is hauled up and the door opens by itself.
#include "stages/39_gear_train/gear_train.h"

#include <cmath>

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"
#include "platform/runtime.h"

namespace kh::stages::gear_train {

std::array<GearSpot, kTrainLength> trainSpots() {
    std::array<GearSpot, kTrainLength> out{};
    double x = kTrainStartX, y = kTrainStartY;
    double meshed = 0;  // where the teeth stand once the first turn is made
    for (int i = 0; i < kTrainLength; ++i) {
        const TrainGear& g = kTrain[i];
        double pitch = 360.0 / kTeeth[g.kind];
        if (i > 0) {
            const TrainGear& prev = kTrain[i - 1];
            double d = radiusOf(prev.kind) + radiusOf(g.kind);
            double a = g.link * M_PI / 180;
            x += d * std::cos(a);
            y += d * std::sin(a);
            // Where the two touch, a tooth of one meets a gap of the other: the fractions of a
            // tooth at which each stands there add up to a half.
            double prevPitch = 360.0 / kTeeth[prev.kind];
            double f = (g.link - meshed) / prevPitch;
            f -= std::floor(f);
            double mine = 0.5 - f;
            mine -= std::floor(mine);
            meshed = g.link + 180 - mine * pitch;
        } else {
            meshed = 10 * g.turn;
        }
        double rest = meshed - 10 * g.turn;
        rest -= pitch * std::floor(rest / pitch + 0.5);  // the nearest equal place
        out[i] = {x, y, rest};
    }
    return out;
}

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

class Stage39GearTrain final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.door(kDoor, kDoorX, L::kFloorY);
        out.add("kastike", kBox, kBoxX, kBoxY);
        auto spots = trainSpots();
        for (int i = 0; i < kTrainLength; ++i) {
            const TrainGear& g = kTrain[i];
            Placement p =
                place(g.name, g.kind ? axleClass(g.kind) : kFixedGear, spots[i].x, spots[i].y);
            p.rotation = spots[i].rest;
            out.add(std::move(p));
        }
        for (int k = 1; k <= 3; ++k) out.icon(k, stackIconClass(k));
        return out;
    }

    Selection selection() const override { return Selection::Exclusive; }

    void initialStates() override {
        // The fixed gears are part of the machine, not controls: presses go through them.
        for (const TrainGear& g : kTrain)
            if (g.kind == 0)
                if (auto o = obj(g.name)) o->lock();
    }

    void attachHandlers() override {
        attach("kastike", EventType::Press, "hass", [this](Event&) { hass(); });
        for (const TrainGear& g : kTrain) {
            if (g.kind == 0) continue;
            std::string axle = g.name;  // wheel1_1 is pressed, wh1_1 handles it
            std::string key = "wh" + axle.substr(5);
            attach(axle, EventType::Press, key,
                   [this, axle, kind = g.kind](Event&) { mount(axle, kind); });
        }
        watchPresses("heiha", [this](Event&) { heiha(); });
    }

    // fuksCH38: no key; the turning train opens the door, and then a tap walks through.
    void door(Event&) override {
        auto level = clip(n("level"));
        if (!level) return;
        if (level->currentFrame() == kDoorOpen) {
            startExit();
        } else if (game_.lockedDoorGateFree() && !selected(1)) {
            game_.lockedDoorSound();
            level->startEffect(kLockedRattle);
        }
    }

  private:
    // A sparkle of class `cls` over slot k, locked so that presses reach the icon beneath.
    void sparkle(const char* cls, int k) {
        auto kogum = obj(n("kogum"));
        auto slot = obj(n("pesa", k));
        if (!kogum || !slot) return;
        ClipPtr s = game_.runtime().library().createClip(cls);
        if (!s) return;
        s->setX(slot->x());
        s->setY(slot->y());
        s->lock();
        kogum->addChild(s);
        game_.setSparkle(s);
    }

    // hass: the first press on the box hands out the three stacks.
    void hass() {
        detach("kastike", EventType::Press, "hass");
        for (int k = 1; k <= 3; ++k)
            if (auto icon = obj(n("asi", k))) icon->setVisible(true);
        sparkle("siuh", 1);
        sparkle("siuh2", 2);
        sparkle("siuh3", 3);
        playEffect(sfx::collectItem);
        if (auto box = clip("kastike")) box->showFrame(kBoxOpen);
        if (auto level = clip(n("level"))) level->showFrame(kDoorReady);
    }

    // wh1_1 .. wh3_2: an empty axle takes a gear of its own kind from the selected stack; the
    // stack's icon counts the gears used and goes when the last one is fitted.
    void mount(const std::string& axleName, int kind) {
        auto axle = clip(axleName);
        auto icon = clip(n("asi", kind));
        if (!axle || !icon || !selected(kind) || axle->currentFrame() != kEmpty) return;
        if (icon->currentFrame() < kStackSize[kind - 1])
            icon->nextFrame();
        else
            icon->setVisible(false);
        playEffect(sfx::ratchet);
        if (auto slot = clip(n("pesa", kind))) slot->showFrame(1);
        axle->showFrame(kFitted);
    }

    // heiha: after every press, once all seven axles hold their gears, the train turns and
    // opens the door.
    void heiha() {
        for (const TrainGear& g : kTrain) {
            if (g.kind == 0) continue;
            auto axle = clip(g.name);
            if (!axle || axle->currentFrame() != kFitted) return;
        }
        unwatch(EventType::Press, "heiha");
        playEffect(sfx::poss);
        for (const TrainGear& g : kTrain)
            if (auto o = obj(g.name)) o->setRotation(o->rotation() + 10 * g.turn);
        playEffect(sfx::ratchet, 2);
        playEffect(sfx::uksAvaneb);
        if (auto level = clip(n("level"))) level->showFrame(kDoorOpen);
        // And then it goes on turning, each gear at the speed its teeth give it.
        watchTicks("turnTrain", [this](Event&) { turnTrain(); });
    }

    void turnTrain() {
        for (const TrainGear& g : kTrain) {
            auto o = obj(g.name);
            if (!o) continue;
            double step = kTrainSpeed * kTeeth[0] / kTeeth[g.kind];
            o->setRotation(o->rotation() + step * g.turn);
        }
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage39GearTrain>(game, row);
}

}  // namespace kh::stages::gear_train
