// Stage 41 (puzzle 39): a farmhouse kitchen whose dresser holds eighteen plates turned to the
// wall, nine on each shelf. Every picture is painted on one plate of the upper shelf and one of
// the lower. Turn a plate round, then the plate on the other shelf with the same picture; a
// wrong second plate turns the others back first. With all nine pairs set right the dresser's
// drawer slides open on the key to the door.
#include "stages/41_nine_pairs/nine_pairs.h"

#include "assets/art/layout.h"
#include "framework/pair_board.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::nine_pairs {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

// The column of each pair's plate on the upper shelf (row 1) and on the lower (row 2), so that
// no picture stands over its partner and the shelves must be looked through.
constexpr int kRow1Column[kPairs] = {4, 0, 7, 2, 8, 5, 1, 3, 6};
constexpr int kRow2Column[kPairs] = {1, 6, 3, 8, 0, 4, 7, 5, 2};
// Where the key lies once the drawer is open: inside it, over its front.
constexpr double kKeyX = kDrawerX, kKeyY = kDrawerY - 4;

constexpr double columnX(int column) {
    return kPlateX0 + column * kPlatePitch;
}

class Stage41NinePairs final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("dresser", kDresser, kDresserX, L::kFloorY);
        for (int k = 1; k <= kPairs; ++k) {
            out.add(board_.tile(1, k), plateClass(k), columnX(kRow1Column[k - 1]), kRow1Y);
            out.add(board_.tile(2, k), plateClass(k), columnX(kRow2Column[k - 1]), kRow2Y);
        }
        out.add("drawer", kDrawer, kDrawerX, kDrawerY);
        out.door("doorPlank", kDoorX, L::kFloorY);
        out.item(1, "keyBrass", kKeyX, kKeyY, false);
        return out;
    }

    // The key's select also turns slots 2 and 3 down, though they hold nothing here.
    Selection selection() const override { return Selection::Exclusive; }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
        if (auto drawer = clip("drawer")) drawer->showFrame(kDrawerShut);
    }

  private:
    // The board is solved by the screen-wide watcher vetel, after the plate's own handler, so
    // the press that sets the last pair right opens the drawer; the plates are locked then.
    PairBoard board_{*this,
                     {.pairs = kPairs,
                      .row1Prefix = "valikCH391_",
                      .row2Prefix = "valikCH392_",
                      .handler1Prefix = "valiCH391_",
                      .handler2Prefix = "valiCH392_",
                      .reset = "tokseCH39",
                      .flagPrefix = "kombiSZ",
                      .matchedFrame = kFaceUp,
                      .lastPairRow2MatchedFrame = kGilded,
                      .matchSound = sfx::kromps,
                      .row2FlaglessFrom = 4,
                      .watcher = "vetel",
                      .solvedFlag = "raibikCH39",
                      .lockWhenSolved = true},
                     {},
                     [this] {
                         if (auto drawer = clip("drawer")) drawer->showFrame(kDrawerOpen);
                         if (auto key = obj(n("it", 1))) key->setVisible(true);
                     }};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage41NinePairs>(game, row);
}

}  // namespace kh::stages::nine_pairs
