// Stage 16 (puzzle 23): eight marks hang scattered on the wall, each with its own number of pips,
// and a card beside them counts from one pip up to eight. Tapping the marks in that order lights
// them one by one and shows the key on the table; a wrong mark puts them all out again.
#include "stages/16_eight_marks/eight_marks.h"

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"
#include "framework/tap_sequence.h"

namespace kh::stages::eight_marks {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

std::vector<std::string> markNames() {
    std::vector<std::string> out;
    for (int k = 1; k <= kMarks; ++k) out.push_back("sel" + std::to_string(k));
    return out;
}

class Stage16EightMarks final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("countCard", kClueCard, kCardSpot.x, kCardSpot.y);
        for (int k = 1; k <= kMarks; ++k)
            out.add("sel" + std::to_string(k), markClass(k), kMarkSpot[k - 1].x,
                    kMarkSpot[k - 1].y);
        out.add("table", "furnitureTable", kTableX, L::kFloorY + 30);
        out.add("plant", "furniturePlant", 52, L::kFloorY + 8);
        out.door("doorPanelGreen", kDoorX, L::kFloorY);
        // The key shows on the table once the marks are lit in order.
        out.item(1, "keyIron", kTableX, 272, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
    }

  private:
    // One pip to eight, in that order.
    TapSequence lock_{*this,
                      {.clips = markNames(),
                       .handler = "vaha",
                       .check = "hehe",
                       .entryField = "meieStringCH23",
                       .target = markNames()}};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage16EightMarks>(game, row);
}

}  // namespace kh::stages::eight_marks
