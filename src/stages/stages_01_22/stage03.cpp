// Stage 3: a mouse hole with a key glinting behind the mouse. The cheese on the table lures the
// key out: take it, select it, tap the hole, and the key goes straight into the bar.
#include "assets/art/layout.h"
#include "framework/stage.h"

namespace kh::game {

namespace {

namespace L = kh::art::layout;

class Stage3MouseHole final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        std::vector<Placement> out{
            place("room", "roomShellRose", 0, 0),
            place("picture", "wallPicture", 410, 168),
            place("table", "furnitureTable", 200, L::kFloorY + 30),
            place("plate", "plateCH3", 196, 283),
            place("hiireAuk", "mouseHoleCH3", 410, L::kFloorY),
            place("plant", "furniturePlant", 744, L::kFloorY + 8),
        };
        for (auto& p : doorPlacements("doorPanelBlue", L::kDoorSpot.x, L::kDoorSpot.y))
            out.push_back(p);
        // The cheese (item 2) on the plate; the key (item 1) never lies in the scene.
        out.push_back(place(n("it", 2), "itemCheese", 196, 262));
        for (auto& p : barPlacements({{1, "keySilverIcon"}, {2, "itemCheeseIcon"}}))
            out.push_back(p);
        return out;
    }

    std::vector<int> icons() const override { return {1, 2}; }
    std::vector<int> sceneItems() const override { return {2}; }
    Selection selection() const override { return Selection::Independent; }

    void attachHandlers() override {
        attach("hiireAuk", EventType::Press, "popCH3", [this](Event&) { pop(); });
    }

  private:
    // popCH3: with the cheese selected, the mouse takes it and the key comes out into slot 1.
    void pop() {
        if (!selected(2)) return;
        sparkleAtSlot(1);
        if (auto slot = clip(n("pesa", 2))) slot->showFrame(1);
        if (auto cheese = obj(n("asi", 2))) cheese->setVisible(false);
        game_.playEffect("magneto");
        if (auto key = obj(n("asi", 1))) key->setVisible(true);
        // The key that glinted behind the mouse is gone from the hole.
        if (auto hole = obj("hiireAuk"))
            if (auto inHole = hole->child("key")) inHole->setVisible(false);
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeStage3(GameRoot& game, const StageRow& row) {
    return std::make_unique<Stage3MouseHole>(game, row);
}

}  // namespace kh::game
