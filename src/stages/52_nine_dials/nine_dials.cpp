// Stage 52 (puzzle 47): a nursery. Nine counting blocks stand in a row on the toy bench, each on
// its plain starred face; a tap turns a block to its next face of dots, one to nine and round to
// one again, never back to the plain face. The first block is glued down showing one dot. The
// abacus over the bench holds one bead on its first rod, two on the next, up to nine: turn every
// block to the count of beads over it and the toy chest's lid springs up on the key.
#include "stages/52_nine_dials/nine_dials.h"

#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "framework/dials.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::nine_dials52 {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kDoorX = 710;

std::string block(int k) {
    return "kg" + std::to_string(k);
}

std::vector<std::string> blockNames() {
    std::vector<std::string> out;
    for (int k = 1; k <= 9; ++k) out.push_back(block(k));
    return out;
}

// Block k wants the k beads of its rod: k dots, frame k + 1.
std::vector<int> beadCounts() {
    std::vector<int> out;
    for (int k = 1; k <= 9; ++k) out.push_back(k + 1);
    return out;
}

class Stage52NineDials final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("abacus", kAbacus, kBenchX, kAbacusY);
        out.add("toyBench", kToyBench, kBenchX, L::kFloorY);
        out.add("toyChest", kToyChest, kChestX, L::kFloorY);
        for (int k = 1; k <= 9; ++k)
            out.add(block(k), kCountingBlock, kRowX + (k - 1) * kBlockStep, kBlockY);
        out.door("doorPanelBlue", kDoorX, L::kFloorY);
        // The key lies on the toy chest, shown when its lid springs up.
        out.item(1, "keySilver", kChestX, kKeyY, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
        // The first block is glued down on one dot for the whole visit: the count starts there.
        if (auto first = clip(block(1))) {
            first->showFrame(kFirstCount);
            lock(*first, Lock::PointerAndChildren);
        }
    }

  private:
    // Solving (the blocks are locked by then) lifts the chest's lid and shows the key on it.
    void reveal() {
        if (auto chest = clip("toyChest")) chest->showFrame(kChestOpen);
        if (auto key = obj(n("it", 1))) key->setVisible(true);
    }

    FrameDials blocks_{*this,
                       {.groups = {{blockNames(), "mut", kBlockFrames}},
                        .wrapFrame = kFirstCount,
                        .watcher = "hoik",
                        .lock = Lock::PointerAndChildren,
                        .targets = beadCounts()},
                       {},
                       [this] { reveal(); }};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage52NineDials>(game, row);
}

}  // namespace kh::stages::nine_dials52
