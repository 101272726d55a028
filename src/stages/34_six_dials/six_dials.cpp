// Stage 34 (puzzle 59): a schoolroom. The blackboard holds six sums in chalk, each over one of
// the six number wheels on the teacher's desk. The wheels start blank; each tap shows the next
// digit from 1 to 9 and round to 1 again. Set every wheel to the answer of its sum and the desk
// drawer slides out on the key to the door.
#include "stages/34_six_dials/six_dials.h"

#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "framework/dials.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::six_dials {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kDoorX = 684;

std::vector<std::string> wheelNames() {
    std::vector<std::string> out;
    for (int i = 1; i <= 6; ++i) out.push_back("numi" + std::to_string(i));
    return out;
}

// The frame that shows each sum's answer: the digit d is on frame d + 1.
std::vector<int> answerFrames() {
    std::vector<int> out;
    for (const Sum& s : kSums) out.push_back(s.answer + 1);
    return out;
}

class Stage34SixDials final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("blackboard", kBlackboard, kBoardX, kBoardY);
        out.add("desk", kDesk, kDeskX, L::kFloorY);
        for (int i = 0; i < 6; ++i)
            out.add("numi" + std::to_string(i + 1), kNumberWheel, kDeskX + (i - 2.5) * kWheelStep,
                    L::kFloorY + kWheelY);
        out.door("doorPanelBlue", kDoorX, L::kFloorY);
        // The key lies in the desk drawer, shown when the drawer slides out.
        out.item(1, "keyIron", kDeskX + kKeyX, L::kFloorY + kKeyY, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
    }

  private:
    // Solving slides the drawer out and shows the key in it.
    void reveal() {
        if (auto desk = clip("desk")) desk->showFrame(kDrawerOut);
        if (auto key = obj(n("it", 1))) key->setVisible(true);
    }

    FrameDials dials_{*this,
                      {.groups = {{wheelNames(), "sott", kWheelFrames}},
                       .wrapFrame = 2,
                       .watcher = "ruik",
                       .lock = Lock::PointerAndChildren,
                       .targets = answerFrames()},
                      {},
                      [this] { reveal(); }};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage34SixDials>(game, row);
}

}  // namespace kh::stages::six_dials
