// Stage 21 (puzzle 30): the door is barred for good, but a low window looks out on the garden.
// Break its pane with the hammer, pull the jagged shards out of the frame with the work glove,
// and climb out through the empty frame.
#include "stages/21_window/window.h"

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::window {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kWindowX = 350, kWindowY = 326;
constexpr int kGloveItem = 1, kHammerItem = 2;

class Stage21Window final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("akenCH30", kWindow, kWindowX, kWindowY);
        out.add("table", "furnitureTable", 108, L::kFloorY + 30);
        out.add("plant", "furniturePlant", 536, L::kFloorY + 8);
        out.door("doorIron", 662, L::kFloorY);
        // The glove lies on the table, the hammer on the floor under the window.
        out.item(kGloveItem, kGlove, 88, 270, true, kGloveIcon);
        out.item(kHammerItem, "itemHammer", 420, 388);
        return out;
    }

    Selection selection() const override { return Selection::Exclusive; }

    void attachHandlers() override {
        attach("akenCH30", EventType::Press, "akCH30", [this](Event&) { window(); });
    }

    // The door never opens here: it only rattles, unless the glove is held ready.
    void door(Event&) override {
        if (!game_.lockedDoorGateFree() || selected(kGloveItem)) return;
        game_.lockedDoorSound();
        if (auto level = clip(n("level"))) level->startEffect(kLockedRattle);
    }

  private:
    // akCH30: the hammer breaks the pane; then the glove clears the shards from the frame; then
    // the empty frame is the way out.
    void window() {
        auto pane = clip("akenCH30");
        if (!pane) return;
        if (selected(kHammerItem)) {
            playEffect(sfx::shatter);
            useUp(kHammerItem);
            pane->showFrame(kBroken);
        } else if (selected(kGloveItem) && pane->currentFrame() == kBroken) {
            playEffect(sfx::poss);
            useUp(kGloveItem);
            pane->showFrame(kCleared);
        } else if (pane->currentFrame() == kCleared) {
            startExit();
        }
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage21Window>(game, row);
}

}  // namespace kh::stages::window
