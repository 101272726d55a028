// Stage 5 (puzzle 4): red beams bar an iron door. The board on the wall holds two rows of
// picture tiles; matching each tile of the top row with the same picture in the bottom row
// switches that picture's beam off. With every beam off and the key from the floor, the door
// opens.
#include "stages/05_laser_board/laser_board.h"

#include "assets/art/layout.h"
#include "framework/pair_board.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::laser_board {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kDoorX = 620;
// The board: its middle, and the tiles' columns and rows on it.
constexpr double kBoardX = 236, kBoardY = 232;
constexpr double kColumnX[kPairs] = {107, 193, 279, 365};
constexpr double kRow1Y = 182, kRow2Y = 286;
// Where pair k's tile stands in the bottom row (its column): the same pictures, shuffled.
constexpr int kRow2Column[kPairs] = {1, 3, 0, 2};
// The beams' heights, top to bottom for pairs 1 to 4.
constexpr double kBeamY[kPairs] = {150, 204, 258, 312};

class Stage5LaserBoard final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("board", kBoard, kBoardX, kBoardY);
        for (int k = 1; k <= kPairs; ++k) {
            out.add(board_.tile(1, k), tileClass(k), kColumnX[k - 1], kRow1Y);
            out.add(board_.tile(2, k), tileClass(k), kColumnX[kRow2Column[k - 1]], kRow2Y);
        }
        out.door("doorIron", kDoorX, L::kFloorY);
        out.add("laserPost", kPost, kDoorX + 98, L::kFloorY);
        // Over the door's button: the beams draw over the door but take none of its presses.
        for (int k = 1; k <= kPairs; ++k)
            out.add("laser" + std::to_string(k), beamClass(k), kDoorX, kBeamY[k - 1]);
        out.item(1, "keyBrass", 318, 392);
        return out;
    }

    // The door opens only when every beam is off.
    bool openCondition() override { return board_.allMatched(); }

  private:
    // A match switches the pair's beam off.
    PairBoard board_{*this,
                     {.pairs = kPairs,
                      .row1Prefix = "valik1_",
                      .row2Prefix = "valik2_",
                      .handler1Prefix = "vali1_",
                      .handler2Prefix = "vali2_",
                      .reset = "okse",
                      .flagPrefix = "kombi",
                      .matchedFrame = kTileMatched,
                      .matchSound = sfx::lazer,
                      // Both tiles of a matched pair ignore taps.
                      .row2FlaglessFrom = kPairs + 1},
                     [this](int k) {
                         if (auto beam = clip("laser" + std::to_string(k)))
                             beam->showFrame(kBeamOff);
                     }};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage5LaserBoard>(game, row);
}

}  // namespace kh::stages::laser_board
