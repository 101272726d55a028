// Stage 1, the first room: a card shows how to play, and the door opens without a key.
#include "stages/01_first_room/first_room.h"

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::first_room {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

class Stage1FirstRoom final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    // No item and no icon: the bar stays empty.
    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", "roomShellSage", 0, 0);
        out.add("rug", "rug", 350, 414);
        out.add("table", "furnitureTable", 360, L::kFloorY + 26);
        out.add("vase", kVase, 318, L::kFloorY - 80);
        out.add("clock", "wallClock", 404, 134);
        out.add("plant", "furniturePlant", 744, L::kFloorY + 8);
        out.add("mat", kDoorMat, L::kDoorSpot.x, L::kFloorY + 22);
        out.door("doorPanelGreen", L::kDoorSpot.x, L::kDoorSpot.y);
        out.tray();
        // The tutorial over the whole room, its close button at the card's corner.
        out.add("tutCH1", kTutorialCard, 0, 0);
        out.add("closeCH1", "buttonClose", 700, 78);
        return out;
    }

    void initialStates() override {
        for (const char* o : {"tutCH1", "closeCH1"})
            if (auto obj = this->obj(o)) obj->setVisible(true);
    }

    void attachHandlers() override {
        attach("closeCH1", EventType::Press, "ignarCH1", [this](Event&) { ignar(); });
    }

    // fuksCH1: the door opens at the first tap, with no key; no locked sound on this stage.
    void door(Event&) override {
        auto levelClip = clip(n("level"));
        if (!levelClip) return;
        if (levelClip->currentFrame() == 1) {
            playEffect(sfx::uksAvaneb);
            levelClip->showFrame(2);
        } else if (levelClip->currentFrame() == 2) {
            startExit();
        }
    }

  private:
    // ignarCH1: the tutorial closes, silently, for this visit.
    void ignar() {
        for (const char* o : {"tutCH1", "closeCH1"})
            if (auto obj = this->obj(o)) obj->setVisible(false);
        detach("closeCH1", EventType::Press, "ignarCH1");
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage1FirstRoom>(game, row);
}

}  // namespace kh::stages::first_room
