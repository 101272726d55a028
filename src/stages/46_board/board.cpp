// Stage 46 (puzzle 41): a station waiting room whose flap board is a memory game. Eighteen flaps
// hang face down: every town the trains run to has one flap among the departures and one among
// the arrivals. Turn a departure, then the arrival of the same town, and the pair stays turned;
// any other flap turns the open ones back first. With all nine towns matched the board locks and
// the lost-property hatch under it opens on the key to the door.
#include "stages/46_board/board.h"

#include "assets/art/layout.h"
#include "framework/pair_board.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::board {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kDoorX = 695;
// The column of pair k's flap in each row: no town's arrival hangs under its departure.
constexpr int kRow1Column[kPairs] = {3, 7, 0, 5, 1, 8, 4, 2, 6};
constexpr int kRow2Column[kPairs] = {6, 1, 4, 8, 3, 0, 2, 7, 5};
// The hatch under the board, and the key in it once it is open.
constexpr double kHatchX = 470, kHatchY = 324;

class Stage46Board final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("board", kBoard, kBoardX, kBoardY);
        for (int k = 1; k <= kPairs; ++k) {
            out.add(board_.tile(1, k), flapClass(k), columnX(kRow1Column[k - 1]), kRow1Y);
            out.add(board_.tile(2, k), flapClass(k), columnX(kRow2Column[k - 1]), kRow2Y);
        }
        out.add("hatch", kHatch, kHatchX, kHatchY);
        out.door("doorPanelGreen", kDoorX, L::kFloorY);
        out.item(1, "keyBrass", kHatchX, kHatchY - 2, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
        if (auto hatch = clip("hatch")) hatch->showFrame(kHatchShut);
    }

  private:
    // The screen-wide watcher setel runs after the flap's own handler, so the press that matches
    // the ninth town locks the board and opens the hatch at once. The arrivals of towns 4 to 9
    // look only at their departure's frame: tapping one of a matched town plays the match again,
    // and the last town's arrival seals both of its flaps.
    PairBoard board_{*this,
                     {.pairs = kPairs,
                      .row1Prefix = "valikCH411_",
                      .row2Prefix = "valikCH412_",
                      .handler1Prefix = "valiCH411_",
                      .handler2Prefix = "valiCH412_",
                      .reset = "tokseCH41",
                      .flagPrefix = "kombiSX",
                      .matchedFrame = kTurned,
                      .lastPairRow2MatchedFrame = kSealed,
                      .matchSound = sfx::kromps,
                      .row2FlaglessFrom = 4,
                      .watcher = "setel",
                      .solvedFlag = "raibikCH41",
                      .lockWhenSolved = true},
                     {},
                     [this] {
                         if (auto hatch = clip("hatch")) hatch->showFrame(kHatchOpen);
                         if (auto key = obj(n("it", 1))) key->setVisible(true);
                     }};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage46Board>(game, row);
}

}  // namespace kh::stages::board
