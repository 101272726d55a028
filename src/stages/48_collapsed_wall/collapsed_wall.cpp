// Stage 48 (puzzle 49): the door is nailed shut, and the way on lies behind the bricked-up
// archway. Knock the plaster off with the hammer, prise the planks away with the crowbar and pick
// the loose bricks out with the pickaxe; when all three give, the infill comes down, and the
// open archway leads to the next room.
#include "stages/48_collapsed_wall/collapsed_wall.h"

#include <array>

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::collapsed_wall {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kDoorX = 668;
constexpr double kCrateX = 206, kCrateTop = L::kFloorY - 46;

// A weak place of the infill: the tool that works it (its item and slot), its blow and the
// frame it is finished on.
struct Target {
    const char* name;
    const char* handler;
    int tool;
    SoundName sound;
    int lastFrame;
};
const std::array<Target, 3> kTargets{{
    {"lammar1", "lamo1", 1, sfx::hamShot, kPlasterFrames},
    {"lammar2", "lamo2", 2, sfx::hamShot, kPlanksFrames},
    {"lammar3", "lamo3", 3, sfx::hamShot3, kLooseFrames},
}};

class Stage48CollapsedWall final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("sketch", kSketch, 196, 196);
        out.add("archway", kArchway, kArchX, L::kFloorY);
        out.add("lammar1", kPlaster, kPlasterX, kPlasterY);
        out.add("lammar2", kPlanks, kPlanksX, kPlanksY);
        out.add("lammar3", kLooseBricks, kLooseX, kLooseY);
        out.add(n("laguneb"), kCollapse, kArchX, L::kFloorY, false);
        out.door("doorPlank", kDoorX, L::kDoorSpot.y);
        out.add("boards", kDoorBoards, kDoorX, L::kDoorSpot.y);
        out.add("crate", kCrate, kCrateX, L::kFloorY);
        out.item(1, kHammer, kCrateX, kCrateTop - 12, true, kHammerIcon);
        out.item(2, kCrowbar, 130, 310, true, kCrowbarIcon);
        out.item(3, kPickaxe, 66, 304, true, kPickaxeIcon);
        return out;
    }

    Selection selection() const override { return Selection::Exclusive; }

    void initialStates() override {
        // The planks over the door are part of the door: a tap on them is a tap on the door.
        if (auto boards = obj("boards")) boards->lock();
        if (auto wall = obj(n("laguneb"))) wall->setVisible(false);
    }

    void attachHandlers() override {
        for (const Target& t : kTargets)
            attach(t.name, EventType::Press, t.handler, [this, &t](Event&) { blow(t); });
        watchTicks("gege", [this](Event&) { gege(); });
    }

    // The door is nailed shut for good: it only rattles, and a selected hammer leaves it alone.
    bool openCondition() override { return false; }

  private:
    // A blow at a weak place with its own tool selected wears it down one frame; the blow that
    // finishes it uses the tool up.
    void blow(const Target& t) {
        auto target = clip(t.name);
        if (!target || !selected(t.tool) || target->currentFrame() >= t.lastFrame) return;
        if (target->currentFrame() == t.lastFrame - 1) useUp(t.tool);
        target->nextFrame();
        playEffect(t.sound);
    }

    // gege: when all three places have given, the infill comes down and becomes the way out.
    void gege() {
        for (const Target& t : kTargets) {
            auto target = clip(t.name);
            if (!target || target->currentFrame() != t.lastFrame) return;
        }
        auto wall = clip(n("laguneb"));
        if (!wall) return;
        wall->setVisible(true);
        unwatch(EventType::Tick, "gege");
        wall->playFrom(2);
        attach(wall, EventType::Press, "falla", [this](Event&) { falla(); });
        playEffect(sfx::wallDown);
    }

    // falla: through the fallen wall, once it has come down, to the next room.
    void falla() {
        auto wall = clip(n("laguneb"));
        if (!wall || !wall->atLastFrame()) return;
        startExit();
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage48CollapsedWall>(game, row);
}

}  // namespace kh::stages::collapsed_wall
