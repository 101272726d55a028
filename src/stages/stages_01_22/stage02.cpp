// Stage 2: a key lies on the floor. Take it, select it, open the door.
#include "assets/art/layout.h"
#include "framework/stage.h"

namespace kh::game {

namespace {

namespace L = kh::art::layout;

class Stage2KeyOnTheFloor final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    // Everything else is the contract: one item (the key, itCH2_1 into slot 1), its icon, the
    // door that wants it.
    std::vector<Placement> layout() const override {
        std::vector<Placement> out{
            place("room", "roomShellTeal", 0, 0),
            place("lamp", "floorLampCH2", 52, L::kFloorY + 6),
            place("clock", "wallClock", 420, 132),
            place("rug", "rug", 400, 412),
            place("chair", "armchairCH2", 310, L::kFloorY + 10),
            place("plant", "furniturePlant", 744, L::kFloorY + 8),
        };
        for (auto& p : doorPlacements("doorPlank", L::kDoorSpot.x, L::kDoorSpot.y))
            out.push_back(p);
        out.push_back(place(n("it", 1), "keyBrass", 446, 400));
        for (auto& p : barPlacements({{1, "keyBrassIcon"}})) out.push_back(p);
        return out;
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeStage2(GameRoot& game, const StageRow& row) {
    return std::make_unique<Stage2KeyOnTheFloor>(game, row);
}

}  // namespace kh::game
