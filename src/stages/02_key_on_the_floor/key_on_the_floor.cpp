// Stage 2: a key lies on the floor. Take it, select it, open the door.
#include "stages/02_key_on_the_floor/key_on_the_floor.h"

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::key_on_the_floor {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

class Stage2KeyOnTheFloor final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    // Everything else is the contract: one item (the key, itCH2_1 into slot 1), its icon, the
    // door that wants it.
    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", "roomShellTeal", 0, 0);
        out.add("lamp", kFloorLamp, 52, L::kFloorY + 6);
        out.add("clock", "wallClock", 420, 132);
        out.add("rug", "rug", 400, 412);
        out.add("chair", kArmchair, 310, L::kFloorY + 10);
        out.add("plant", "furniturePlant", 744, L::kFloorY + 8);
        out.door("doorPlank", L::kDoorSpot.x, L::kDoorSpot.y);
        out.item(1, "keyBrass", 446, 400);
        return out;
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage2KeyOnTheFloor>(game, row);
}

}  // namespace kh::stages::key_on_the_floor
