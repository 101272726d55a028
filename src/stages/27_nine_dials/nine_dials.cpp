// Stage 27 (puzzle 28): a kitchen whose tiled splashback holds nine picture dials in three rows.
// Each dial starts on a blank tile; a tap shows the next of nine pictures, and after the last the
// first picture again, never the blank. The sampler on the wall shows the nine pictures in their
// grid; set the dials to match it and the dresser's cupboard swings open on the key.
#include "stages/27_nine_dials/nine_dials.h"

#include <iterator>
#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "framework/dials.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::nine_dials {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

std::vector<std::string> dialNames() {
    std::vector<std::string> out;
    for (int k = 1; k <= 9; ++k) out.push_back("con" + std::to_string(k));
    return out;
}

class Stage27NineDials final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("sampler", kSampler, kSamplerX, kSamplerY);
        out.add("dresser", kDresser, kDresserX, kDresserY);
        // The dials row by row, left to right: con1 to con3 on top, con7 to con9 at the bottom.
        for (int k = 0; k < 9; ++k)
            out.add("con" + std::to_string(k + 1), kPictureDial,
                    kDresserX + (k % 3 - 1) * kDialStep,
                    kDresserY + kGridY + (k / 3 - 1) * kDialStep);
        out.door("doorPanelGreen", 704, L::kFloorY);
        // The key lies in the cupboard, shown when its door swings open.
        out.item(1, "keyBrass", kDresserX + kKeyInCupboardX, kDresserY + kKeyInCupboardY, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
    }

  private:
    // Solving opens the cupboard and shows the key in it.
    void reveal() {
        if (auto dresser = clip("dresser")) dresser->showFrame(kCupboardOpen);
        if (auto key = obj(n("it", 1))) key->setVisible(true);
    }

    FrameDials dials_{*this,
                      {.groups = {{dialNames(), "popsCH28", kLastPicture}},
                       .wrapFrame = kFirstPicture,
                       .watcher = "ebpona",
                       .lock = Lock::Pointer,
                       .targets = std::vector<int>(std::begin(kTargets), std::end(kTargets))},
                      {},
                      [this] { reveal(); }};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage27NineDials>(game, row);
}

}  // namespace kh::stages::nine_dials
