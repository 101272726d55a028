// Stage 28 (puzzle 20): a ship's cabin. The painting by the porthole shows a ship flying four
// numbered signal flags down its mast; the sea locker under the porthole has four numbered flag
// dials, each tap showing the next of five flags. Hoist the painting's flags on the dials and
// the locker's hatch drops open on the key.
#include "stages/28_four_dials/four_dials.h"

#include <iterator>
#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "framework/dials.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::four_dials {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

class Stage28FourDials final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("porthole", kPorthole, kPortholeX, kPortholeY);
        out.add("painting", kPainting, kPaintingX, kPaintingY);
        out.add("locker", kLocker, kLockerX, kLockerY);
        for (int i = 0; i < 4; ++i)
            out.add("l" + std::to_string(i + 1), kFlagDial, kLockerX + (i - 1.5) * kDialStep,
                    kLockerY + kDialY);
        out.door("doorPlank", 702, L::kFloorY);
        // The key lies behind the hatch, shown when the hatch drops open.
        out.item(1, "keyIron", kLockerX + kKeyInLockerX, kLockerY + kKeyInLockerY, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
    }

  private:
    // Solving drops the hatch and shows the key behind it.
    void reveal() {
        if (auto locker = clip("locker")) locker->showFrame(kHatchOpen);
        if (auto key = obj(n("it", 1))) key->setVisible(true);
    }

    FrameDials dials_{*this,
                      {.groups = {{{"l1", "l2", "l3", "l4"}, "jascCH20", kFlags}},
                       .wrapFrame = 1,
                       .watcher = "joxxCH20",
                       .lock = Lock::Pointer,
                       .targets = std::vector<int>(std::begin(kHoisted), std::end(kHoisted))},
                      {},
                      [this] { reveal(); }};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage28FourDials>(game, row);
}

}  // namespace kh::stages::four_dials
