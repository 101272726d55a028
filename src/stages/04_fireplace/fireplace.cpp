// Stage 4 (puzzle 5): the key glows in the embers of a fire. Fill the pail at the hand pump, put
// the fire out with it, take the key from the ashes and open the door.
#include "stages/04_fireplace/fireplace.h"

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::fireplace {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kFireX = 342, kDoorX = 656;
// The pail's icon: frame 1 empty, frame 2 full.
constexpr int kPailEmpty = 1, kPailFull = 2;

class Stage4Fireplace final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("bucket", kHandPump, 100, L::kFloorY + 10);
        out.add("fireplace", kFireplace, kFireX, L::kFloorY);
        out.door("doorArched", kDoorX, L::kDoorSpot.y);
        // The key in the embers, shown when the fire is out; the empty pail on the floor.
        out.item(1, "keyBrass", kFireX + kKeyInFireX, L::kFloorY + kKeyInFireY, false);
        out.item(2, "itemBucket", 530, 392);
        return out;
    }

    Selection selection() const override { return Selection::Exclusive; }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
    }

    void attachHandlers() override {
        attach("bucket", EventType::Press, "bbb", [this](Event&) { bbb(); });
        attach("fireplace", EventType::Press, "fafaf", [this](Event&) { fafaf(); });
        watchTicks("ufo", [this](Event&) { ufo(); });
    }

  private:
    ClipPtr pailIcon() const { return clip(n("asi", 2)); }

    // bbb: the empty pail, selected, is filled at the pump, once. Its icon does not react while
    // it fills, and slot 2 stays selected.
    void bbb() {
        auto icon = pailIcon();
        auto pump = clip("bucket");
        if (!selected(2) || !icon || icon->currentFrame() != kPailEmpty || !pump) return;
        detach("bucket", EventType::Press, "bbb");
        icon->setPointerEnabled(false);
        pump->playFrom(2);
        playEffect(sfx::voolab);
    }

    // ufo: when the pump has played out, the pail is back in the bar, full and unselected.
    void ufo() {
        auto pump = clip("bucket");
        if (!pump || !pump->atLastFrame()) return;
        unwatch(EventType::Tick, "ufo");
        if (auto icon = pailIcon()) {
            icon->setPointerEnabled(true);
            icon->showFrame(kPailFull);
        }
        if (auto slot = clip(n("pesa", 2))) slot->showFrame(1);
    }

    // fafaf: the full pail, selected, puts the fire out and uncovers the key.
    void fafaf() {
        auto icon = pailIcon();
        auto fire = clip("fireplace");
        if (!selected(2) || !icon || icon->currentFrame() != kPailFull || !fire) return;
        playEffect(sfx::kustuta);
        fire->showFrame(kPutOut);
        if (auto key = obj(n("it", 1))) key->setVisible(true);
        if (auto slot = clip(n("pesa", 2))) slot->showFrame(1);
        icon->setVisible(false);
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage4Fireplace>(game, row);
}

}  // namespace kh::stages::fireplace
