// Stage 1, the first room: a card shows how to play, and the door opens without a key.
#include "assets/art/layout.h"
#include "framework/stage.h"

namespace kh::game {

namespace {

namespace L = kh::art::layout;

class Stage1FirstRoom final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        std::vector<Placement> out{
            place("room", "roomShellSage", 0, 0),
            place("rug", "rug", 350, 414),
            place("table", "furnitureTable", 360, L::kFloorY + 26),
            place("vase", "vaseCH1", 318, L::kFloorY - 80),
            place("clock", "wallClock", 404, 134),
            place("plant", "furniturePlant", 744, L::kFloorY + 8),
            place("mat", "doorMatCH1", L::kDoorSpot.x, L::kFloorY + 22),
        };
        for (auto& p : doorPlacements("doorPanelGreen", L::kDoorSpot.x, L::kDoorSpot.y))
            out.push_back(p);
        for (auto& p : barPlacements({})) out.push_back(p);
        // The tutorial over the whole room, its close button at the card's corner.
        out.push_back(place("tutCH1", "tutorialCH1", 0, 0));
        out.push_back(place("closeCH1", "buttonClose", 700, 78));
        return out;
    }

    // No item and no icon: the bar stays empty.
    std::vector<int> icons() const override { return {}; }
    std::vector<int> sceneItems() const override { return {}; }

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
            game_.playEffect("uksAvaneb");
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

std::unique_ptr<StageUnit> makeStage1(GameRoot& game, const StageRow& row) {
    return std::make_unique<Stage1FirstRoom>(game, row);
}

}  // namespace kh::game
