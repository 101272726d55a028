// Stage 53 (puzzle 53): a post office whose sorting rack is a memory game. Eighteen letters lie
// face down in the pigeonholes, nine letters in the upper row and their nine replies in the
// lower; a letter and its reply carry the same stamp. Turn a letter over, then the reply with
// the same stamp, and the pair stays turned; any other letter turns the open ones back first.
// With all nine pairs matched the rack locks and the registered-post drawer in the counter
// slides open on the key to the door.
#include "stages/53_board/board53.h"

#include "assets/art/layout.h"
#include "framework/pair_board.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::board53 {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

// The pigeonhole of each pair's letter in the upper row (row 1) and of its reply in the lower
// row (row 2): no reply lies under its own letter, so the rows must be looked through.
constexpr int kRow1Column[kPairs] = {2, 6, 0, 8, 4, 1, 7, 3, 5};
constexpr int kRow2Column[kPairs] = {5, 3, 7, 1, 0, 8, 2, 6, 4};
// Where the key lies once the drawer is open: in it, just over its front.
constexpr double kKeyX = kDrawerX, kKeyY = kDrawerY - 8;

class Stage53Board final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("rack", kRack, 0, 0);
        for (int k = 1; k <= kPairs; ++k) {
            out.add(board_.tile(1, k), letterClass(k), columnX(kRow1Column[k - 1]), kRow1Y);
            out.add(board_.tile(2, k), letterClass(k), columnX(kRow2Column[k - 1]), kRow2Y);
        }
        out.add("drawer", kDrawer, kDrawerX, kDrawerY);
        out.door("doorPanelBlue", kDoorX, L::kFloorY);
        out.item(1, "keyBrass", kKeyX, kKeyY, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
        if (auto drawer = clip("drawer")) drawer->showFrame(kDrawerShut);
    }

  private:
    // The screen-wide watcher vettel runs after the letter's own handler, so the press that
    // matches the ninth pair locks the rack and opens the drawer at once. The replies of pairs
    // 4 to 9 look only at their letter's frame: tapping one of a matched pair plays the match
    // again, and the last pair's reply franks both of its letters.
    PairBoard board_{*this,
                     {.pairs = kPairs,
                      .row1Prefix = "valikCH531_",
                      .row2Prefix = "valikCH532_",
                      .handler1Prefix = "valiCH531_",
                      .handler2Prefix = "valiCH532_",
                      .reset = "tokseCH53",
                      .flagPrefix = "kombitfx",
                      .matchedFrame = kTurned,
                      .lastPairRow2MatchedFrame = kFranked,
                      .matchSound = sfx::kromps,
                      .row2FlaglessFrom = 4,
                      .watcher = "vettel",
                      .solvedFlag = "raibikCH53",
                      .lockWhenSolved = true},
                     {},
                     [this] {
                         if (auto drawer = clip("drawer")) drawer->showFrame(kDrawerOpen);
                         if (auto key = obj(n("it", 1))) key->setVisible(true);
                     }};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage53Board>(game, row);
}

}  // namespace kh::stages::board53
