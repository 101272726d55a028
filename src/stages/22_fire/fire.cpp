// Stage 22 (puzzle 19): the door stands open, but a heap of dry wood is piled up in the doorway.
// Open the curtains and ring the bell: a girl comes to the window with her lantern and holds up
// a sign, a flame and an arrow to the doorway. Strike a match on the heap, wait until it has
// burnt down, and walk out.
#include "stages/22_fire/fire.h"

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::fire {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kWindowX = 300, kWindowY = 176;
constexpr double kDoorX = 650;

class Stage22Fire final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("aken", kWindow, kWindowX, kWindowY);
        out.add("kardinad", kCurtains, kWindowX, kWindowY);
        out.add(n("kell"), kBell, 470, 124);
        out.add("table", "furnitureTable", 112, L::kFloorY + 30);
        // No door clip: the doorway is drawn open, the button takes the taps on it, and the heap
        // in front of it takes the taps on the heap.
        out.add("doorway", kDoorway, kDoorX, L::kFloorY);
        out.add(n("uks"), "doorButton", kDoorX, L::kFloorY);
        out.add("loke", kHeap, kDoorX, L::kFloorY);
        out.item(1, kMatches, 100, 274, true, kMatchesIcon);
        return out;
    }

    void attachHandlers() override {
        attach("kardinad", EventType::Press, "kard", [this](Event&) { curtains(); });
        attach(n("kell"), EventType::Press, "kellad", [this](Event&) { bell(); });
        attach("loke", EventType::Press, "fireGirl", [this](Event&) { lightHeap(); });
    }

    // The door is passable once the heap has burnt down; until then it answers with the locked
    // sound, and the heap shudders in the doorway.
    void door(Event&) override {
        auto heap = clip("loke");
        if (heap && heap->atLastFrame()) {
            startExit();
        } else if (game_.lockedDoorGateFree() && !selected(1)) {
            game_.lockedDoorSound();
            if (heap && heap->currentFrame() == 1) heap->startEffect(kLockedRattle);
        }
    }

  private:
    bool curtainsOpen() const {
        auto c = clip("kardinad");
        return c && c->currentFrame() == kCurtainsOpen;
    }

    // kard: the curtains are drawn open or shut.
    void curtains() {
        auto c = clip("kardinad");
        if (!c) return;
        c->showFrame(c->currentFrame() == kCurtainsOpen ? kCurtainsClosed : kCurtainsOpen);
        playEffect(sfx::scratch);
    }

    // kellad: with the curtains open, the bell calls the girl to the window, once.
    void bell() {
        auto window = clip("aken");
        if (!curtainsOpen() || !window || window->currentFrame() != 1) return;
        playEffect(sfx::gong);
        window->playFrom(2);
        if (auto b = clip(n("kell"))) b->playFrom(2);
    }

    // fireGirl: once she has shown her sign (and can still be seen), a match lights the heap.
    void lightHeap() {
        auto window = clip("aken");
        auto heap = clip("loke");
        if (!selected(1) || !window || !window->atLastFrame() || !curtainsOpen() || !heap) return;
        playEffect(sfx::poleb);
        heap->playFrom(2);
        useUp(1);
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage22Fire>(game, row);
}

}  // namespace kh::stages::fire
