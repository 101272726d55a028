// Stage 13 (puzzle 13): a playroom. The toy car parked in its garage wants a battery; powered, it
// drives out and uncovers a card with half of the safe's code and the clock's missing hands. Set
// on the bare clock, the hands point at the rest of the code. The keypad on the safe takes it
// once the clock is set, and the safe gives the key to the door.
#include "stages/13_toy_car_safe/toy_car_safe.h"

#include "assets/art/layout.h"
#include "framework/keypad.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::toy_car_safe {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

// Where the keypad pops up: over the safe, clear of the banner, the clock and the card.
constexpr double kKeypadX = kSafeX, kKeypadY = 234;
// Where the hidden things lie, from the garage's registration point.
constexpr double kCardDy = -40, kHandsDx = 2, kHandsDy = -14;

class Stage13ToyCarSafe final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("garage", kGarage, kGarageX, kShelfY);
        out.add("peidus", kCodeCard, kGarageX, kShelfY + kCardDy, false);
        out.item(2, kHands, kGarageX + kHandsDx, kShelfY + kHandsDy, false, kHandsIcon);
        out.add("manguAuto", kToyCar, kGarageX, kShelfY);
        out.add(n("kell"), kClock, kClockX, kClockY);
        out.item(3, "itemBattery", 296, 386);
        Placement safe = place("seif", "safeBox", kSafeX, L::kFloorY);
        safe.scaleX = safe.scaleY = kSafeScale;
        out.add(std::move(safe));
        // The key lies in the open safe, shown when it opens.
        out.item(1, "keyBrass", kSafeX, L::kFloorY - 52 * kSafeScale, false);
        out.door(kDoor, kDoorX, L::kFloorY);
        out.add("kalkulaator", "keypad", kKeypadX, kKeypadY, false);
        return out;
    }

    Selection selection() const override { return Selection::Exclusive; }

    void initialStates() override {
        for (const std::string& name : {std::string("peidus"), n("it", 1), n("it", 2)})
            if (auto o = obj(name)) o->setVisible(false);
    }

    void attachHandlers() override {
        attach("manguAuto", EventType::Press, "tbpafk", [this](Event&) { useOnCar(); });
        attach(n("kell"), EventType::Press, n("tbp"), [this](Event&) { useOnClock(); });
    }

    // fuksCH13: the key opens the door once the safe has given it; the open door leads on.
    void door(Event&) override {
        auto level = clip(n("level"));
        if (!level) return;
        if (level->currentFrame() == kSafeOpen && selected(1)) {
            useUp(1);
            playEffect(sfx::uksAvaneb);
            level->showFrame(kDoorOpen);
        } else if (level->currentFrame() == kDoorOpen) {
            startExit();
        } else if (game_.lockedDoorGateFree() && !selected(1)) {
            game_.lockedDoorSound();
            level->startEffect(kLockedRattle);
        }
    }

  private:
    // The keypad on the safe: 7046 opens it, but only once the clock shows its hands.
    Keypad keypad_{*this,
                   {.keypad = "kalkulaator",
                    .digitPrefix = "nm",
                    .handlerPrefix = "lisaNm",
                    .clearKey = "nmC",
                    .clearHandler = "lisaNmC",
                    .closeKeys = {"cSule", "cTagasi"},
                    .closeHandler = "paneKinni",
                    .display = "cArv",
                    .entryField = "vastus",
                    .safe = "seif",
                    .safeHandler = "lahtista",
                    .watcher = "answerCH13",
                    .combination = "7046",
                    .doorFrame = kSafeOpen},
                   [this] { return clockSet(); },
                   [this] { openSafe(); }};

    bool clockSet() const {
        auto clock = clip(n("kell"));
        return clock && clock->currentFrame() == kClockSet;
    }

    // The safe's door swings open on the key.
    void openSafe() {
        if (auto key = obj(n("it", 1))) key->setVisible(true);
        if (auto safe = clip("seif")) safe->showFrame(2);
    }

    // tbpafk: the battery, selected, goes into the car, which drives out of its garage and
    // uncovers the card and the clock's hands. The car is used once.
    void useOnCar() {
        if (!holding(3) || !selected(3)) return;
        if (auto card = obj("peidus")) card->setVisible(true);
        if (auto level = clip(n("level"))) level->showFrame(kCarUsed);
        useUp(3);
        if (auto hands = obj(n("it", 2))) hands->setVisible(true);
        playEffect(sfx::bounce);
        if (auto car = clip("manguAuto")) {
            car->setPointerEnabled(false);
            car->playFrom(2);
        }
    }

    // tbpCH13: the hands, selected, are set on the bare clock.
    void useOnClock() {
        if (!holding(2) || !selected(2)) return;
        playEffect(sfx::beep, 2);
        if (auto clock = clip(n("kell"))) clock->showFrame(kClockSet);
        useUp(2);
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage13ToyCarSafe>(game, row);
}

}  // namespace kh::stages::toy_car_safe
