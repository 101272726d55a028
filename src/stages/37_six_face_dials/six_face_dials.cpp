// Stage 37 (puzzle 32): a theatre dressing room. The playbill on the wall shows tonight's cast
// as four numbered masks; the dressing table below the mirror has four numbered mask dials, each
// tap showing the next of six faces. Set the cast's faces on the dials and the jewel box on the
// table throws back its lid on the key.
#include "stages/37_six_face_dials/six_face_dials.h"

#include <iterator>
#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "framework/dials.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::six_face_dials {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

class Stage37SixFaceDials final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("playbill", kPlaybill, kPlaybillX, kPlaybillY);
        out.add("table", kTable, kTableX, kTableY);
        for (int i = 0; i < 4; ++i)
            out.add("kaar" + std::to_string(i + 1), kMaskDial, kTableX + (i - 1.5) * kDialStep,
                    kTableY + kDialY);
        out.add("jewelBox", kJewelBox, kBoxX, kBoxY);
        out.door("doorPanel", 696, L::kFloorY);
        // The key lies in the jewel box, shown when its lid opens.
        out.item(1, "keyBrass", kKeyX, kKeyY, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
    }

  private:
    // Solving throws back the box's lid and shows the key in it.
    void reveal() {
        if (auto box = clip("jewelBox")) box->showFrame(kBoxOpen);
        if (auto key = obj(n("it", 1))) key->setVisible(true);
    }

    FrameDials dials_{*this,
                      {.groups = {{{"kaar1", "kaar2", "kaar3", "kaar4"}, "masss", kFaces}},
                       .wrapFrame = 1,
                       .watcher = "poxx",
                       .lock = Lock::Pointer,
                       .targets = std::vector<int>(std::begin(kCast), std::end(kCast))},
                      {},
                      [this] { reveal(); }};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage37SixFaceDials>(game, row);
}

}  // namespace kh::stages::six_face_dials
