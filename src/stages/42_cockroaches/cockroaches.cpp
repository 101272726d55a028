// Stage 42 (puzzle 37): seven cockroaches scuttle over the kitchen's walls, counter and floor.
// Take the slipper, pick it in the bar and squash every one of them: the press that squashes
// the last one opens the door. The door needs no key.
#include "stages/42_cockroaches/cockroaches.h"

#include <string>

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"
#include "platform/art.h"
#include "platform/runtime.h"

namespace kh::stages::cockroaches {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kDoorX = 656;
constexpr int kTool = 2;  // the slipper is item 2; item 1 is never in the room

class Stage42Cockroaches final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("notice", kNotice, 430, 150);
        out.add("counter", kCounter, 170, L::kFloorY);
        out.add("bin", kBin, 372, L::kFloorY + 4);
        out.door("doorPanelGreen", kDoorX, L::kDoorSpot.y);
        // Item 1 has its objects like every stage's bar, but this room never gives it.
        out.item(1, "keyBrass", 300, L::kFloorY + 10, false);
        out.item(kTool, kSlipper, 500, L::kFloorY + 14, true, kSlipperIcon);
        for (int k = 1; k <= kCockroaches; ++k) {
            Spot home = cockroachHome(k);
            out.add(cockroach(k), cockroachClass(k), home.x, home.y);
        }
        return out.tray();
    }

    // Only the slipper has a take and a select handler; item 1's objects stay hidden.
    std::vector<int> icons() const override { return {kTool}; }
    std::vector<int> sceneItems() const override { return {kTool}; }
    Selection selection() const override { return Selection::Exclusive; }

    void initialStates() override {
        for (const std::string& name : {n("asi", 1), n("it", 1)})
            if (auto o = obj(name)) o->setVisible(false);
        splat_.reset();
    }

    void attachHandlers() override {
        for (int k = 1; k <= kCockroaches; ++k)
            attach(cockroach(k), EventType::Press, handlerKey(k),
                   [this, k](Event& e) { squash(k, e); });
        watchPresses("yolo", [this](Event&) { yolo(); });
    }

    std::optional<FieldValue> field(std::string_view name) const override {
        // The latest splat, by its name while it is on the screen.
        if (name == "mutukSlash") {
            if (splat_ && splat_->parent()) return FieldValue(splat_->name());
            return FieldValue();
        }
        return std::nullopt;
    }

  private:
    ClipPtr splat_;  // mutukSlash: the splat of the latest squash

    std::string cockroach(int k) const { return n("prussakas", k); }
    // pruCH37 for the first cockroach, pruCH37_2 to pruCH37_7 for the others.
    std::string handlerKey(int k) const { return k == 1 ? n("pru") : n("pru", k); }

    // pruCH37...: with the slipper picked, the cockroach is squashed where the screen was
    // pressed. The slipper stays picked for the next one.
    void squash(int k, Event& e) {
        if (!holding(kTool) || !selected(kTool)) return;
        auto roach = clip(cockroach(k));
        auto kogum = obj(n("kogum"));
        if (!roach) return;
        playEffect(sfx::smash);
        detach(roach, EventType::Press, handlerKey(k));
        roach->setVisible(false);
        roach->stop();
        ClipPtr splat = game_.runtime().library().createClip(kSplat);
        if (!splat || !kogum) return;
        splat->setName(std::string(kSplat) + std::to_string(k));
        splat->setX(e.stageX);
        splat->setY(e.stageY);
        // The splat lies over the room: presses go through it to whatever runs beneath.
        splat->lock();
        kogum->addChild(splat);
        splat_ = splat;
    }

    // yolo: after every press, once no cockroach is left, the door opens.
    void yolo() {
        for (int k = 1; k <= kCockroaches; ++k) {
            auto roach = obj(cockroach(k));
            if (roach && roach->visible()) return;
        }
        unwatch(EventType::Press, "yolo");
        playEffect(sfx::uksAvaneb);
        if (auto door = clip(n("level"))) door->showFrame(2);
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage42Cockroaches>(game, row);
}

}  // namespace kh::stages::cockroaches
