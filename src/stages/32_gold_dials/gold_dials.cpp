// Stage 32 (puzzle 40): a merchant's counting house. The abacus on the wall holds four kinds of
// bead, each kind on its own rod behind a tag of its shape; the strongbox on the floor has four
// number dials, each under a plate of one bead shape. Set each dial to the count of its beads:
// the dials turn to gold, the strongbox's lid flies open and the key lies on its gold.
#include "stages/32_gold_dials/gold_dials.h"

#include <cstdint>
#include <string>

#include "assets/art/layout.h"
#include "framework/dials.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::gold_dials {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kDoorX = 690;

class Stage32GoldDials final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("abacus", kAbacus, kAbacusX, kAbacusY);
        out.add("strongbox", kStrongbox, kBoxX, L::kFloorY);
        for (int i = 0; i < 4; ++i)
            out.add("mmB" + std::to_string(i + 1), kCountDial, kBoxX + (i - 1.5) * kDialStep,
                    L::kFloorY + kDialY);
        out.door("doorPanel", kDoorX, L::kFloorY);
        // The key lies on the strongbox's gold, shown when the lid flies open.
        out.item(1, "keyBrass", kBoxX + kKeyX, L::kFloorY + kKeyY, false);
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
    // Solving throws the strongbox's lid open and shows the key on its gold.
    void reveal() {
        if (auto box = clip("strongbox")) box->showFrame(kBoxOpen);
        if (auto key = obj(n("it", 1))) key->setVisible(true);
    }

    FrameDials dials_{*this,
                      {.groups = {{{"mmB1", "mmB2", "mmB3", "mmB4"}, "kohv", kDialFaces}},
                       .wrapFrame = 1,
                       .watcher = "kass",
                       .lock = Lock::Pointer,
                       .tinted = true,
                       .targets = {kBeadCount[0], kBeadCount[1], kBeadCount[2], kBeadCount[3]}},
                      {},
                      [this] { reveal(); }};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage32GoldDials>(game, row);
}

}  // namespace kh::stages::gold_dials
