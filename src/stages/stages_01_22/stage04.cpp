// Stage 4 (puzzle 5): the key glows in the embers of a fire. Fill the pail at the hand pump, put
// the fire out with it, take the key from the ashes and open the door.
#include "assets/art/layout.h"
#include "assets/stages/stages_01_04.h"
#include "framework/stage.h"

namespace kh::game {

namespace {

namespace L = kh::art::layout;
namespace A = kh::art::stages01to04;

constexpr double kFireX = 360, kDoorX = 656;

class Stage4Fireplace final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        std::vector<Placement> out{
            place("room", "roomShellCH5", 0, 0),
            place("bucket", "handPumpCH5", 100, L::kFloorY + 10),
            place("fireplace", "fireplaceCH5", kFireX, L::kFloorY),
        };
        for (auto& p : doorPlacements("doorArched", kDoorX, L::kDoorSpot.y)) out.push_back(p);
        // The key in the embers, shown when the fire is out; the empty pail on the floor.
        out.push_back(place(n("it", 1), "keyBrass", kFireX + A::kKeyInFireX,
                            L::kFloorY + A::kKeyInFireY, false));
        out.push_back(place(n("it", 2), "itemBucket", 530, 392));
        for (auto& p : barPlacements({{1, "keyBrassIcon"}, {2, "itemBucketIcon"}}))
            out.push_back(p);
        return out;
    }

    std::vector<int> icons() const override { return {1, 2}; }
    std::vector<int> sceneItems() const override { return {1, 2}; }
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
        if (!selected(2) || !icon || icon->currentFrame() != 1 || !pump) return;
        detach("bucket", EventType::Press, "bbb");
        icon->setPointerEnabled(false);
        pump->playFrom(2);
        game_.playEffect("voolab");
    }

    // ufo: when the pump has played out, the pail is back in the bar, full and unselected.
    void ufo() {
        auto pump = clip("bucket");
        if (!pump || !pump->atLastFrame()) return;
        unwatch(EventType::Tick, "ufo");
        if (auto icon = pailIcon()) {
            icon->setPointerEnabled(true);
            icon->showFrame(2);
        }
        if (auto slot = clip(n("pesa", 2))) slot->showFrame(1);
    }

    // fafaf: the full pail, selected, puts the fire out and uncovers the key.
    void fafaf() {
        auto icon = pailIcon();
        auto fire = clip("fireplace");
        if (!selected(2) || !icon || icon->currentFrame() != 2 || !fire) return;
        game_.playEffect("kustuta");
        fire->showFrame(2);
        if (auto key = obj(n("it", 1))) key->setVisible(true);
        if (auto slot = clip(n("pesa", 2))) slot->showFrame(1);
        icon->setVisible(false);
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeStage4(GameRoot& game, const StageRow& row) {
    return std::make_unique<Stage4Fireplace>(game, row);
}

}  // namespace kh::game
