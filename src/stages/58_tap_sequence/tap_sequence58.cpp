// Stage 58 (puzzle 48): a nursery with twelve wooden counting blocks, six on a wall shelf and six
// stacked on the rug, each painted with its own number of dots. The slate on the wall counts
// from one dot to twelve; pressing the blocks in that order, one dot first, presses them down one
// by one and shows the key on the toy chest. A wrong block lifts them all again and the count
// starts again from one.
#include "stages/58_tap_sequence/tap_sequence58.h"

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"
#include "framework/tap_sequence.h"

namespace kh::stages::tap_sequence58 {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

std::string blockName(int k) {
    return "tas" + std::to_string(k);
}

// The blocks by their dots, one to twelve: both the lock's clips and its target.
std::vector<std::string> blockNames() {
    std::vector<std::string> out;
    for (int k = 1; k <= kBlocks; ++k) out.push_back(blockName(k));
    return out;
}

// A piece of the nursery that takes no presses.
Placement scenery(std::string name, std::string cls, double x, double y, double scale = 1) {
    Placement pl = place(std::move(name), std::move(cls), x, y);
    pl.scaleX = pl.scaleY = scale;
    pl.init = [](DisplayObject& o) { o.setPointerEnabled(false); };
    return pl;
}

class Stage58TapSequence final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add(scenery("toyShelf", kToyShelf, kShelfX, kShelfY));
        out.add(scenery("slate", kSlate, kSlateX, kSlateY));
        out.add(scenery("rug", "rug", kRugX, kRugY, kRugScale));
        out.add(scenery("toyChest", kToyChest, kChestX, kChestY));
        // The pyramid is built bottom row first, so each block lies over the top of the ones
        // beneath it; the places are added in that order whichever block stands there.
        for (int place = 1; place <= kBlocks; ++place)
            for (int k = 1; k <= kBlocks; ++k)
                if (kPlaceOf[k - 1] == place)
                    out.add(blockName(k), blockClass(k), kPlaces[place - 1].x,
                            kPlaces[place - 1].y);
        out.door("doorPanelGreen", kDoorX, L::kFloorY);
        // The key shows on the chest's lid once the blocks are pressed in the slate's order.
        out.item(1, "keyBrass", kKeyX, kKeyY, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
    }

  private:
    TapSequence lock_{*this,
                      {.clips = blockNames(),
                       .handler = "mm1",
                       .check = "goho",
                       .entryField = "meieStringCH48",
                       .target = blockNames()}};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage58TapSequence>(game, row);
}

}  // namespace kh::stages::tap_sequence58
