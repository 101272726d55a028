// Stage 7 (puzzle 7): a cabinet with four arrow dials under a brass plate that shows four arrows
// pointing up. Each tap turns a dial an eighth of a turn, the first and third clockwise, the
// second and fourth the other way; with all four upright the drawer under them springs open on
// the key.
#include "stages/07_arrow_dials/arrow_dials.h"

#include <string>

#include "assets/art/layout.h"
#include "framework/dials.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::arrow_dials {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kDoorX = 650;

class Stage7ArrowDials final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("rug", "rug", kCabinetX, 414);
        out.add("plant", "furniturePlant", 56, L::kFloorY + 8);
        out.add("cabinet", kCabinet, kCabinetX, L::kFloorY);
        for (int i = 0; i < 4; ++i)
            out.add("r" + std::to_string(i + 1), kDial, kCabinetX + kDialX[i], L::kFloorY + kDialY);
        // The key lies in the niche, under the flap that covers it until the dials are solved.
        out.item(1, "keyBrass", kCabinetX, L::kFloorY + kKeyY, false);
        out.add("drawer", kDrawer, kCabinetX, L::kFloorY + kHingeY);
        out.door("doorPanel", kDoorX, L::kFloorY);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
    }

  private:
    // The dials start turned away (r1 45, r2 180, r3 -135, r4 -90); the angles follow the
    // groups' order: r1, r3, then r2, r4.
    RotatingDials dials_{
        *this,
        {.groups = {{{"r1", "r3"}, "rotatePuzzle", 45}, {{"r2", "r4"}, "rotatePuzzleNeg", -45}},
         .startAngles = {45, -135, 180, -90}},
        [this] { springDrawer(); }};

    // All four upright: the flap springs open on the key.
    void springDrawer() {
        if (auto key = obj(n("it", 1))) key->setVisible(true);
        if (auto flap = clip("drawer")) flap->playFrom(2);
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage7ArrowDials>(game, row);
}

}  // namespace kh::stages::arrow_dials
