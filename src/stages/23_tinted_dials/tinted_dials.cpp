// Stage 23 (puzzle 17): a fish tank on a stand with four number dials. The plate under each dial
// shows a kind of fish; the tank holds five red round fish, four yellow angelfish, two starfish
// and three long blue fish. Set each dial to the count of its fish: the dials turn to gold, the
// tank's lamp lights, the treasure chest on the sand opens and gives up the key to the door.
#include "stages/23_tinted_dials/tinted_dials.h"

#include <string>

#include "assets/art/layout.h"
#include "framework/dials.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::tinted_dials {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kDoorX = 652;
// The air stone in the tank, from the stand's registration point.
constexpr double kBubblesX = -134, kBubblesY = -kStandH - 14;

class Stage23TintedDials final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("aquarium", kAquarium, kStandX, L::kFloorY);
        out.add("bubbles", kBubbles, kStandX + kBubblesX, L::kFloorY + kBubblesY);
        for (int i = 0; i < 4; ++i)
            out.add("nnb" + std::to_string(i + 1), kNumberDial, kStandX + (i - 1.5) * kDialStep,
                    L::kFloorY + kDialY);
        out.door("doorPanelGreen", kDoorX, L::kFloorY);
        // The key lies on the chest in the tank, shown when the chest opens.
        out.item(1, "keyBrass", kStandX + kKeyX, L::kFloorY + kKeyY, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
    }

    std::optional<FieldValue> field(std::string_view name) const override {
        // The tint's colour, as the number 0xRRGGBB.
        if (name == n("colorTransform")) return static_cast<double>(dials_.tint().color());
        return std::nullopt;
    }

  private:
    // Solving lights the tank and opens the chest on the key.
    void reveal() {
        if (auto tank = clip("aquarium")) tank->showFrame(kTankLit);
        if (auto key = obj(n("it", 1))) key->setVisible(true);
    }

    FrameDials dials_{*this,
                      {.groups = {{{"nnb1", "nnb2", "nnb3", "nnb4"}, "jasc", kDialFaces}},
                       .wrapFrame = 1,
                       .watcher = "joxx",
                       .lock = Lock::Pointer,
                       .tinted = true,
                       .targets = {kFishCount[0], kFishCount[1], kFishCount[2], kFishCount[3]}},
                      {},
                      [this] { reveal(); }};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage23TintedDials>(game, row);
}

}  // namespace kh::stages::tinted_dials
