// Stage 57 (puzzle 45): an observatory at night. The star chart on the wall shows four
// constellations, each tagged with its sky sign; the star desk under the telescope has four
// number dials, each over a plate with one of the signs. Set each dial to the count of stars in
// its sign's constellation: the dials light up gold, and the desk's cabinet opens on the key.
#include "stages/57_tinted_dials/tinted_dials57.h"

#include <iterator>
#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "framework/dials.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::tinted_dials57 {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

class Stage57TintedDials final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("starChart", kStarChart, 0, 0);
        out.add("desk", kDesk, kDeskX, kDeskY);
        for (int i = 0; i < 4; ++i)
            out.add("moh" + std::to_string(i + 1), kStarDial, kDeskX + (i - 1.5) * kDialStep,
                    kDeskY + kDialY);
        out.door("doorPanelBlue", 690, L::kFloorY);
        // The key lies in the desk's cabinet, shown when the cabinet opens.
        out.item(1, "keyBrass", kKeyX, kKeyY, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
    }

    std::optional<FieldValue> field(std::string_view name) const override {
        // The tint's colour, as the number 0xRRGGBB.
        if (name == n("colorTransform")) return static_cast<double>(dials_.tint().color());
        return std::nullopt;
    }

  private:
    // Solving opens the cabinet and lights it on the key.
    void reveal() {
        if (auto desk = clip("desk")) desk->showFrame(kDeskOpen);
        if (auto key = obj(n("it", 1))) key->setVisible(true);
    }

    FrameDials dials_{*this,
                      {.groups = {{{"moh1", "moh2", "moh3", "moh4"}, "kapp", kDialFaces}},
                       .wrapFrame = 1,
                       .watcher = "voxx",
                       .lock = Lock::Pointer,
                       .tinted = true,
                       .targets = std::vector<int>(std::begin(kStarCount), std::end(kStarCount))},
                      {},
                      [this] { reveal(); }};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage57TintedDials>(game, row);
}

}  // namespace kh::stages::tinted_dials57
