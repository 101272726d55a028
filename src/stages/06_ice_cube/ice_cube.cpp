// Stage 6: the key is frozen in an ice cube on a grate over a runway. Light the ball with the
// matches, tilt the phone to roll it under the grate and hold it there until the ice has melted,
// take the key that drops out and open the door.
#include "stages/06_ice_cube/ice_cube.h"

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"
#include "platform/runtime.h"

namespace kh::stages::ice_cube {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kDoorX = 706;
// The ball rolls between these x and melts the ice while strictly between these.
constexpr double kTrackMin = 45, kTrackMax = 645;
constexpr double kMeltMin = 328, kMeltMax = 361;
// How far the ball moves (and turns, in degrees) for each g of tilt, at every update.
constexpr double kRollPerG = 15;
constexpr double kBallStartX = 150;
constexpr double kAccIntervalMs = 25;
constexpr const char* kAccListener = "onAccUpdateCH6";

class Stage6IceCube final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("note", kNote, 462, 176);
        out.add("table", "furnitureTable", 150, L::kFloorY + 8);
        out.door("doorPlank", kDoorX, L::kFloorY);
        out.item(2, kMatches, 150, 258, true, kMatchesIcon);
        out.add("runway", kRunway, 0, kRunwayTop);
        out.add("grate", kGrateBack, kGrateX, kGrateTop);
        out.add("pall", kBall, kBallStartX, kBallY);
        out.add("ballLight", kBallLight, kBallStartX, kBallY);
        out.add("grateFront", kGrateFront, kGrateX, kGrateTop);
        // The key under the ice, so that the ice lies over it while it is frozen in.
        out.item(1, kFrozenKey, kGrateX, kGrateTop, true, "keyBrassIcon");
        out.add("iceCube", kIceCube, kGrateX, kGrateTop);
        return out;
    }

    Selection selection() const override { return Selection::Independent; }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setPointerEnabled(false);
    }

    void attachHandlers() override {
        watchAccelerometer(kAccListener, kAccIntervalMs,
                           [this](AccelerometerEvent& e) { onAccUpdate(e); });
        attach("pall", EventType::Press, "ballCH6", [this](Event&) { lightBall(); });
        watchTicks("kuulaCH6", [this](Event&) { watch(); });
    }

    std::optional<FieldValue> field(std::string_view name) const override {
        // The visit's accelerometer listener, by its name while it is attached.
        if (name == "my_accCH6") {
            if (game_.runtime().accelerometer().handlers().has(kAccListener))
                return FieldValue(std::string(kAccListener));
            return FieldValue();
        }
        return std::nullopt;
    }

  private:
    // onAccUpdateCH6: the ball rolls against the tilt along x and turns with it, and stops at
    // the runway's buffers. The light on it goes along.
    void onAccUpdate(const AccelerometerEvent& e) {
        auto ball = obj("pall");
        if (!ball) return;
        ball->setX(ball->x() - e.x * kRollPerG);
        ball->setRotation(ball->rotation() - e.x * kRollPerG);
        if (ball->x() <= kTrackMin)
            ball->setX(kTrackMin);
        else if (ball->x() > kTrackMax)
            ball->setX(kTrackMax);
        if (auto light = obj("ballLight")) light->setX(ball->x());
    }

    // ballCH6: the matches, selected, set the ball on fire; they are used up.
    void lightBall() {
        if (!selected(2)) return;
        playEffect(sfx::onFire);
        if (auto ball = clip("pall")) ball->showFrame(kBurning);
        if (auto light = clip("ballLight")) light->showFrame(kBurning);
        useUp(2);
    }

    // kuulaCH6: a burning ball in the window melts the ice a frame a tick; when it has melted
    // the key drops out and can be taken.
    void watch() {
        auto ball = clip("pall");
        auto ice = clip("iceCube");
        auto key = clip(n("it", 1));
        if (!ball || !ice || !key) return;
        if (ball->x() > kMeltMin && ball->x() < kMeltMax && ball->currentFrame() == kBurning &&
            ice->currentFrame() < kMelted) {
            playEffect(sfx::sula);
            ice->showFrame(ice->currentFrame() + 1);
        } else if (ice->currentFrame() == kMelted && key->currentFrame() == 1) {
            key->playFrom(2);
            playEffect(sfx::votiKukub);
            key->setPointerEnabled(true);
        }
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage6IceCube>(game, row);
}

}  // namespace kh::stages::ice_cube
