// Stage 30 (puzzle 18): the clockmaker's workshop. Twelve stopped clocks hang in a rack, lettered
// A to L; the work order pinned over the bench gives the hour each is to show. Set all twelve
// and the rack's drawer slides out with the key to the door.
#include "stages/30_twelve_dials/twelve_dials.h"

#include <iterator>
#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "framework/dials.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::twelve_dials {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kRackX = 405, kRackY = L::kFloorY;
constexpr double kCardX = 112, kCardY = 165;
constexpr double kBenchX = 114, kBenchY = L::kFloorY + 6;
constexpr double kDoorX = 688;
constexpr int kClocks = kColumns * kRows;

std::vector<std::string> clockNames() {
    std::vector<std::string> out;
    for (int k = 1; k <= kClocks; ++k) out.push_back("pl" + std::to_string(k));
    return out;
}

class Stage30TwelveDials final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("bench", kBench, kBenchX, kBenchY);
        out.add("orderCard", kOrderCard, kCardX, kCardY);
        out.add("rack", kRack, kRackX, kRackY);
        for (int k = 0; k < kClocks; ++k)
            out.add("pl" + std::to_string(k + 1), kClockDial, kRackX + clockX(k),
                    kRackY + clockY(k));
        out.door("doorPanel", kDoorX, L::kFloorY);
        // The key waits in the rack's drawer, shown when the drawer slides out.
        out.item(1, "keyBrass", kRackX + kKeyInDrawerX, kRackY + kKeyInDrawerY, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
    }

  private:
    // Solving pulls the drawer out and shows the key in it.
    void reveal() {
        if (auto rack = clip("rack")) rack->showFrame(kDrawerOpen);
        if (auto key = obj(n("it", 1))) key->setVisible(true);
    }

    FrameDials dials_{
        *this,
        {.groups = {{clockNames(), "jascCH17", kHours}},
         .wrapFrame = 1,
         .watcher = "joxxCH17",
         .lock = Lock::PointerAndChildren,
         .targets = std::vector<int>(std::begin(kOrderedHours), std::end(kOrderedHours))},
        {},
        [this] { reveal(); }};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage30TwelveDials>(game, row);
}

}  // namespace kh::stages::twelve_dials
