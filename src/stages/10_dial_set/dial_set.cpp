// Stage 10 (puzzle 22): a chest with four dice dials under a still life. The pots of the
// picture, numbered like the dials, hold 3, 2, 4 and 5 flowers; set the dials to those pips and
// the chest's drawer slides out with the key.
#include "stages/10_dial_set/dial_set.h"

#include <string>

#include "assets/art/layout.h"
#include "framework/dials.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::dial_set {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kChestX = 272, kChestY = L::kFloorY + 14;
constexpr double kPaintingX = 272, kPaintingY = 114;

class Stage10DialSet final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("painting", kPainting, kPaintingX, kPaintingY);
        out.add("chest", kChest, kChestX, kChestY);
        for (int i = 0; i < 4; ++i)
            out.add("uhu" + std::to_string(i + 1), kPipDial, kChestX + (i - 1.5) * kDialStep,
                    kChestY + kDialY);
        out.door("doorPanelBlue", L::kDoorSpot.x, L::kDoorSpot.y);
        // The key lies in the drawer, shown when the drawer slides out.
        out.item(1, "keyBrass", kChestX + kKeyInDrawerX, kChestY + kKeyInDrawerY, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
    }

  private:
    // Solving opens the drawer and shows the key in it.
    void reveal() {
        if (auto chest = clip("chest")) chest->showFrame(kDrawerOpen);
        if (auto key = obj(n("it", 1))) key->setVisible(true);
    }

    FrameDials dials_{*this,
                      {.groups = {{{"uhu1", "uhu2", "uhu3", "uhu4"}, "jascCH22", kPipFaces}},
                       .wrapFrame = 1,
                       .watcher = "joxxCH22",
                       .lock = Lock::Pointer,
                       .targets = {kFlowers[0], kFlowers[1], kFlowers[2], kFlowers[3]}},
                      {},
                      [this] { reveal(); }};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage10DialSet>(game, row);
}

}  // namespace kh::stages::dial_set
