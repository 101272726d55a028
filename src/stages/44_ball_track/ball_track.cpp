// Stage 44 (puzzle 50): a ball lies in a wooden alley with a push button at each end. Tilt the
// phone to roll it against the ends in the order the chalk chart on the wall shows; each right
// touch lights a lamp under the chart, a wrong one puts them all out. When all seven are lit
// the key appears on the shelf and opens the door.
#include "stages/44_ball_track/ball_track.h"

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"
#include "platform/runtime.h"

namespace kh::stages::ball_track {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kDoorX = 706;
// The ball rolls between these x; it touches the left button at or below kLeftTouch and the
// right one at or above kRightTouch, and lets go of them past kLeftFree and below kRightFree.
constexpr double kTrackMin = 53, kTrackMax = 637;
constexpr double kLeftTouch = 60, kRightTouch = 630;
constexpr double kLeftFree = 192, kRightFree = 497;
// How far the ball moves (and turns, in degrees) for each g of tilt, at every update.
constexpr double kRollPerG = 15;
constexpr double kBallStartX = 345;
// Where the ball is put back from the right button once the sequence is complete.
constexpr double kSolvedStepBack = 10;
constexpr double kAccIntervalMs = 25;
constexpr const char* kAccListener = "onAccUpdateCH50";
constexpr const char* kWatcher = "kuulaCH50";
// The shelf and the key on it.
constexpr double kShelfX = 500, kShelfY = 300, kKeyOnShelfX = 18;

class Stage44BallTrack final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("chart", kChart, kChartX, kChartY);
        out.add("tulukesed", kLights, kChartX, kChartY + kLampRowY);
        out.add("plant", "furniturePlant", 96, L::kFloorY);
        out.add("shelf", kShelf, kShelfX, kShelfY);
        out.door("doorPanelGreen", kDoorX, L::kFloorY);
        out.item(1, "keyBrass", kShelfX + kKeyOnShelfX, kShelfY - 16, false);
        out.add("track", kTrack, 0, kTrackTop);
        out.add("nupz1", kButtonLeft, kButtonLeftX, kTrackTop);
        out.add("nupz2", kButtonRight, kButtonRightX, kTrackTop);
        out.add("pall", kBall, kBallStartX, kBallY);
        out.add("pallShine", kBallShine, kBallStartX, kBallY);
        return out;
    }

    void initialStates() override {
        vasakP_ = false;
        paremP_ = false;
        if (auto key = obj(n("it", 1))) key->setVisible(false);
        // The buttons rest up on frame 1; playing from there pushes them in.
        for (const char* b : {"nupz1", "nupz2"})
            if (auto c = clip(b)) c->showFrame(1);
    }

    void attachHandlers() override {
        watchAccelerometer(kAccListener, kAccIntervalMs,
                           [this](AccelerometerEvent& e) { onAccUpdate(e); });
        watchTicks(kWatcher, [this](Event&) { watch(); });
    }

    std::optional<FieldValue> field(std::string_view name) const override {
        if (name == "vasakP") return FieldValue(vasakP_);
        if (name == "paremP") return FieldValue(paremP_);
        // The visit's accelerometer listener, by its name while it is attached.
        if (name == "my_accCH50") {
            if (game_.runtime().accelerometer().handlers().has(kAccListener))
                return FieldValue(std::string(kAccListener));
            return FieldValue();
        }
        return std::nullopt;
    }

  private:
    // The ball has touched the left end (the right end) and not yet rolled back off it.
    bool vasakP_ = false;
    bool paremP_ = false;

    void placeBall(double x) {
        if (auto ball = obj("pall")) ball->setX(x);
        if (auto shine = obj("pallShine")) shine->setX(x);
    }

    // onAccUpdateCH50: the ball rolls against the tilt along x and turns with it, and stops at
    // the buttons. It rolls on after the sequence is solved, until the room is left.
    void onAccUpdate(const AccelerometerEvent& e) {
        auto ball = obj("pall");
        if (!ball) return;
        double x = ball->x() - e.x * kRollPerG;
        ball->setRotation(ball->rotation() - e.x * kRollPerG);
        if (x <= kTrackMin)
            x = kTrackMin;
        else if (x > kTrackMax)
            x = kTrackMax;
        placeBall(x);
    }

    void pressButton(const char* name) {
        if (auto b = clip(name)) b->playFrom(kPressFrom);
    }
    void releaseButton(const char* name) {
        if (auto b = clip(name)) b->playFrom(kReleaseFrom);
    }

    // kuulaCH50: counts the ball's touches of the ends against the chart's order (left on the
    // lamps' frames 1, 5 and 6, right on 2, 3, 4 and 7). A right end lights the next lamp, a
    // wrong one puts them all out. An end counts again once the ball has rolled back off it.
    void watch() {
        auto ball = obj("pall");
        auto lights = clip("tulukesed");
        if (!ball || !lights) return;
        double x = ball->x();
        int f = lights->currentFrame();
        bool leftWanted = f == 1 || f == 5 || f == 6;
        bool rightWanted = f == 2 || f == 3 || f == 4 || f == 7;
        bool leftTouch = x <= kLeftTouch && !vasakP_;
        bool rightTouch = x >= kRightTouch && !paremP_;
        if (leftTouch && leftWanted) {
            playEffect(sfx::popz);
            lights->showFrame(f + 1);
            vasakP_ = true;
            pressButton("nupz1");
        } else if (rightTouch && rightWanted) {
            playEffect(sfx::popz);
            lights->showFrame(f + 1);
            paremP_ = true;
            pressButton("nupz2");
        } else if (rightTouch && leftWanted) {
            playEffect(sfx::negative);
            lights->showFrame(1);
            paremP_ = true;
            pressButton("nupz2");
        } else if (leftTouch && rightWanted) {
            playEffect(sfx::negative);
            lights->showFrame(1);
            vasakP_ = true;
            pressButton("nupz1");
        }
        if (vasakP_ && x > kLeftFree) {
            releaseButton("nupz1");
            vasakP_ = false;
        }
        if (paremP_ && x < kRightFree) {
            releaseButton("nupz2");
            paremP_ = false;
        }
        if (lights->currentFrame() == kAllLit) {
            // Solved: the ball is put back off the right button, which comes out again, and the
            // key appears on the shelf.
            placeBall(x - kSolvedStepBack);
            releaseButton("nupz2");
            unwatch(EventType::Tick, kWatcher);
            if (auto key = obj(n("it", 1))) key->setVisible(true);
            playEffect(sfx::poss);
        }
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage44BallTrack>(game, row);
}

}  // namespace kh::stages::ball_track
