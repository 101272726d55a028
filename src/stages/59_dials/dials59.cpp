// Stage 59 (puzzle 52): the astronomer's attic. The night log on the wall shows the moon he saw on
// each of five nights, I to V; the star chest under it has five moon dials numbered the same.
// Each dial starts behind a closed shutter; a tap opens it on the new moon and then waxes it a
// phase a tap, from full back to new. Set every dial to its night's moon and the chest's lid
// springs open on the key to the door.
#include "stages/59_dials/dials59.h"

#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "framework/dials.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::dials59 {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kDoorX = 690;
constexpr double kTelescopeX = 104;

std::vector<std::string> dialNames() {
    std::vector<std::string> out;
    for (int i = 1; i <= 5; ++i) out.push_back("mes" + std::to_string(i));
    return out;
}

// The frame of each night's moon, dial I to V.
std::vector<int> loggedFrames() {
    std::vector<int> out;
    for (Phase ph : kLoggedNights) out.push_back(frameOf(ph));
    return out;
}

class Stage59Dials final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("telescope", kTelescope, kTelescopeX, L::kFloorY);
        out.add("nightLog", kNightLog, kLogX, kLogY);
        out.add("starChest", kStarChest, kChestX, L::kFloorY);
        std::vector<std::string> dials = dialNames();
        for (int i = 0; i < 5; ++i)
            out.add(dials[i], kMoonDial, kChestX + (i - 2) * kDialStep, L::kFloorY + kDialY);
        out.door("doorPlank", kDoorX, L::kFloorY);
        // The key lies in the chest, shown when its lid springs open.
        out.item(1, "keyBrass", kChestX, L::kFloorY + kKeyY, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
        if (auto chest = clip("starChest")) chest->showFrame(kLidShut);
    }

  private:
    // Solving throws the lid open and shows the key inside.
    void reveal() {
        if (auto chest = clip("starChest")) chest->showFrame(kLidOpen);
        if (auto key = obj(n("it", 1))) key->setVisible(true);
    }

    FrameDials dials_{*this,
                      {.groups = {{dialNames(), "klop", kDialFrames}},
                       .wrapFrame = 2,
                       .watcher = "gfd",
                       .lock = Lock::Pointer,
                       .targets = loggedFrames()},
                      {},
                      [this] { reveal(); }};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage59Dials>(game, row);
}

}  // namespace kh::stages::dials59
