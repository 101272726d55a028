// Stage 31 (puzzle 36): a nursery with a memory game built into the toy cabinet. Eight cards lie
// face down in two rows: the top row hides pictures, the bottom row their words. Turn a card,
// then the card with its partner (the cat and the word CAT); a wrong second card turns the
// others back first. With all four pairs matched the music box on the cabinet springs open on
// the key to the door.
#include "stages/31_pair_board/pair_board_room.h"

#include "assets/art/layout.h"
#include "framework/pair_board.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::pair_board_room {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kCabinetX = 250, kDoorX = 680;
// The cards' columns on the cabinet's front and the heights of the two rows.
constexpr double kColumnX[kPairs] = {136, 212, 288, 364};
constexpr double kRow1Y = 196, kRow2Y = 284;
// Where pair k's word card lies in the bottom row (its column), so that no word sits under its
// picture.
constexpr int kRow2Column[kPairs] = {2, 0, 3, 1};
// The music box on the cabinet's top, and the key in it once it is open.
constexpr double kBoxX = 352, kBoxY = 146;
constexpr double kKeyX = kBoxX, kKeyY = 106;

class Stage31PairBoard final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("cabinet", kCabinet, kCabinetX, L::kFloorY);
        for (int k = 1; k <= kPairs; ++k) {
            out.add(board_.tile(1, k), pictureTileClass(k), kColumnX[k - 1], kRow1Y);
            out.add(board_.tile(2, k), wordTileClass(k), kColumnX[kRow2Column[k - 1]], kRow2Y);
        }
        out.add("musicBox", kMusicBox, kBoxX, kBoxY);
        out.door("doorPanelBlue", kDoorX, L::kFloorY);
        out.item(1, "keyBrass", kKeyX, kKeyY, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
        if (auto box = clip("musicBox")) box->showFrame(kBoxShut);
    }

  private:
    // The board solves itself through the screen-wide watcher tete, after the tile's own
    // handler, so the press that matches the last pair opens the box. The watcher stays for the
    // visit and the cards stay pressable; matched cards ignore presses.
    PairBoard board_{*this,
                     {.pairs = kPairs,
                      .row1Prefix = "valikCH361_",
                      .row2Prefix = "valikCH362_",
                      .handler1Prefix = "valiCH361_",
                      .handler2Prefix = "valiCH362_",
                      .reset = "tokse",
                      .flagPrefix = "kombiS",
                      .matchedFrame = kMatched,
                      .matchSound = sfx::kromps,
                      .watcher = "tete",
                      .solvedFlag = "raibik",
                      .lockWhenSolved = false},
                     {},
                     [this] {
                         if (auto box = clip("musicBox")) box->showFrame(kBoxOpen);
                         if (auto key = obj(n("it", 1))) key->setVisible(true);
                     }};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage31PairBoard>(game, row);
}

}  // namespace kh::stages::pair_board_room
