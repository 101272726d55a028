// Stage 55 (puzzle 60): a games parlour. The chalkboard on the wall keeps the last throw as a
// tally for each of five numbered dice; the card table's tray holds the five dice under glass
// lids, each tap turning a die to its next face. Set the dice to the last throw and the table's
// drawer slides open on the key to the door.
#include "stages/55_dials/dials55.h"

#include <iterator>
#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "framework/dials.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::dials55 {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

class Stage55Dials final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("chalkboard", kChalkboard, 0, 0);
        out.add("table", kTable, kTableX, kTableY);
        for (int i = 0; i < 5; ++i)
            out.add("zumi" + std::to_string(i + 1), kDie, dieX(i), kTableY + kDieY);
        // The glass lids lie over the dice.
        for (int i = 0; i < 5; ++i)
            out.add("er" + std::to_string(i + 1), kLid, dieX(i), kTableY + kDieY);
        out.door("doorPanelGreen", 690, L::kFloorY);
        // The key lies in the table's drawer, shown when the drawer opens.
        out.item(1, "keyBrass", kKeyX, kKeyY, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
        // The lids never take a press: a tap on one reaches the die beneath.
        for (int i = 1; i <= 5; ++i)
            if (auto lid = obj("er" + std::to_string(i))) lid->lock();
    }

  private:
    static double dieX(int i) { return kTableX + (i - 2) * kDieStep; }

    // Solving pulls the drawer open and shows the key in it.
    void reveal() {
        if (auto table = clip("table")) table->showFrame(kDrawerOpen);
        if (auto key = obj(n("it", 1))) key->setVisible(true);
    }

    FrameDials dials_{*this,
                      {.groups = {{{"zumi1", "zumi2", "zumi3", "zumi4", "zumi5"}, "rott", kFaces}},
                       .wrapFrame = 1,
                       .watcher = "muiga",
                       .lock = Lock::PointerAndChildren,
                       .targets = std::vector<int>(std::begin(kLastThrow), std::end(kLastThrow))},
                      {},
                      [this] { reveal(); }};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage55Dials>(game, row);
}

}  // namespace kh::stages::dials55
