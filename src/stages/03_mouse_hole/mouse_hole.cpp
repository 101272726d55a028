// Stage 3: a mouse hole with a key glinting behind the mouse. The cheese on the table lures the
// key out: take it, select it, tap the hole, and the key goes straight into the bar.
#include "stages/03_mouse_hole/mouse_hole.h"

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::mouse_hole {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

class Stage3MouseHole final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", "roomShellRose", 0, 0);
        out.add("picture", "wallPicture", 410, 168);
        out.add("table", "furnitureTable", 200, L::kFloorY + 30);
        out.add("plate", kPlate, 196, 283);
        out.add("hiireAuk", kMouseHole, 410, L::kFloorY);
        out.add("plant", "furniturePlant", 744, L::kFloorY + 8);
        out.door("doorPanelBlue", L::kDoorSpot.x, L::kDoorSpot.y);
        // The key (item 1) never lies in the scene; the cheese (item 2) is on the plate.
        out.icon(1, "keySilverIcon");
        out.item(2, "itemCheese", 196, 262);
        return out;
    }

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
        playEffect(sfx::magneto);
        if (auto key = obj(n("asi", 1))) key->setVisible(true);
        // The key that glinted behind the mouse is gone from the hole.
        if (auto hole = obj("hiireAuk"))
            if (auto inHole = hole->child(kHoleKeyChild)) inHole->setVisible(false);
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage3MouseHole>(game, row);
}

}  // namespace kh::stages::mouse_hole
