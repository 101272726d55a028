// Stage 50 (puzzle 55): a card parlour. A casket on the card table carries four rank dials, each
// under the suit engraved beside it; a tap moves a dial's arrow on to the next rank, ace to king
// and round to the ace again. The winning hand framed on the wall holds one card of each suit:
// set every dial to the rank of its suit's card and the casket's lid springs up on the key.
#include "stages/50_arrow_dials/arrow_dials.h"

#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "framework/dials.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::arrow_dials50 {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kDoorX = 700;

std::vector<std::string> dialNames() {
    std::vector<std::string> out;
    for (int i = 1; i <= 4; ++i) out.push_back("arro" + std::to_string(i));
    return out;
}

// The rank each dial wants: that of the hand's card of the dial's suit.
std::vector<int> targetRanks() {
    std::vector<int> out;
    for (Suit s : kDialSuits)
        for (const Card& c : kHand)
            if (c.suit == s) out.push_back(c.rank);
    return out;
}

class Stage50ArrowDials final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("winningHand", kWinningHand, kHandX, kHandY);
        out.add("cardTable", kCardTable, kTableX, L::kFloorY);
        for (int i = 0; i < 4; ++i)
            out.add("arro" + std::to_string(i + 1), kRankDial, kTableX + (i - 1.5) * kDialStep,
                    L::kFloorY + kDialY);
        out.door("doorPanel", kDoorX, L::kFloorY);
        // The key lies on the casket's velvet, shown when the lid springs up.
        out.item(1, "keyBrass", kTableX + kKeyX, L::kFloorY + kKeyY, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
    }

  private:
    // Solving lifts the casket's lid and shows the key on its velvet.
    void reveal() {
        if (auto table = clip("cardTable")) table->showFrame(kCasketOpen);
        if (auto key = obj(n("it", 1))) key->setVisible(true);
    }

    FrameDials dials_{*this,
                      {.groups = {{dialNames(), "vass", kRanks}},
                       .wrapFrame = 1,
                       .watcher = "ops",
                       .lock = Lock::PointerAndChildren,
                       .targets = targetRanks()},
                      {},
                      [this] { reveal(); }};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage50ArrowDials>(game, row);
}

}  // namespace kh::stages::arrow_dials50
