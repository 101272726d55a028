// Stage 14 (puzzle 9): a jack-in-the-box whose lid is worked by turning the phone over. Face
// down, the jack pushes the lid up; face up again, it sinks shut. Five full raises and closes
// open the door, with no key; the first four each set off a burst of streamers and chalk a
// tally mark on the slate.
#include "stages/14_lid/lid.h"

#include <algorithm>

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"
#include "platform/runtime.h"

namespace kh::stages::lid {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

// Closes counted with streamers; the next full raise and close opens the door.
constexpr int kCountedCloses = kTallyMarks - 1;
// The lid moves by the reading along the phone's z axis (in g) times this, every update.
constexpr double kLidPerG = 2.0 / 90.0;
// The lid's scale lands exactly on its clamps; the tolerance only absorbs the rounding of the
// steps that bring it there.
constexpr double kAtClamp = 1e-9;
constexpr const char* kAccKey = "onAccUpdateCH9";
constexpr const char* kWatcherKey = "jopaKolla";

class Stage14Lid final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("card", kHintCard, 125, 158);
        out.add("tally", kTally, 125, 292);
        Placement rug = place("rug", "rug", kBoxX + 6, kBoxY + 4);
        rug.scaleX = rug.scaleY = 0.7;  // a small rug, clear of the bar and the banner
        out.add(std::move(rug));
        out.add("boxBack", kBoxBack, kBoxX, kBoxY);
        out.add("kaas", kLid, kBoxX, kBoxY + kLidBelowFoot);
        out.add("boxFront", kBoxFront, kBoxX, kBoxY);
        out.add("kopp1", kBurst, kBoxX - 70, kBoxY - 124);
        Placement right = place("kopp2", kBurst, kBoxX + 70, kBoxY - 124);
        right.scaleX = -1;  // the same burst, thrown to the right
        out.add(std::move(right));
        out.door("doorPanel", L::kDoorSpot.x, L::kDoorSpot.y);
        return out;
    }

    void initialStates() override {
        for (const char* burst : {"kopp1", "kopp2"})
            if (auto o = obj(burst)) o->setVisible(false);
        vastas_ = true;
        arvutamine_ = 0;
        setLidScale(kLidShut);
        showTally(1);
    }

    void attachHandlers() override {
        // A new reading source on every entry: the visit's own listener, every 25 ms.
        watchAccelerometer(kAccKey, 25, [this](AccelerometerEvent& e) { onAccUpdate(e); });
        watchTicks(kWatcherKey, [this](Event&) { jopaKolla(); });
    }

    // fuksCH9: no key; the door opens by the lid alone.
    void door(Event&) override {
        auto level = clip(n("level"));
        if (!level) return;
        if (level->currentFrame() == 2) {
            startExit();
        } else if (game_.lockedDoorGateFree()) {
            game_.lockedDoorSound();
            level->startEffect(kLockedRattle);
        }
    }

    std::optional<FieldValue> field(std::string_view name) const override {
        if (name == "vastas") return FieldValue(vastas_);
        if (name == "arvutamine") return FieldValue(double(arvutamine_));
        // The reading source, by the name of the listener it feeds while the room listens to it.
        if (name == "my_accCH9")
            return listening() ? FieldValue(std::string(kAccKey)) : FieldValue();
        return std::nullopt;
    }

  private:
    bool vastas_ = true;  // false once the lid stood fully raised; true again on a counted close
    int arvutamine_ = 0;  // closes counted so far

    bool listening() const { return game_.runtime().accelerometer().handlers().has(kAccKey); }

    double lidScale() const {
        auto lid = obj("kaas");
        return lid ? lid->scaleX() : kLidShut;
    }
    void setLidScale(double s) {
        if (auto lid = obj("kaas")) lid->setScale(s);
    }
    void showTally(int frame) {
        if (auto t = clip("tally")) t->showFrame(frame);
    }

    // onAccUpdateCH9: face up (a positive reading) lowers the lid, face down raises it, within
    // shut and fully raised.
    void onAccUpdate(const AccelerometerEvent& e) {
        double s = lidScale() - e.z * kLidPerG;
        setLidScale(std::clamp(s, kLidShut, kLidRaised));
    }

    // jopaKolla: a close counts when the lid is back shut after it stood fully raised. Wobbles
    // between the two count nothing: only the whole way up, then the whole way down, does.
    void jopaKolla() {
        double s = lidScale();
        bool shut = s <= kLidShut + kAtClamp, raised = s >= kLidRaised - kAtClamp;
        if (shut && !vastas_ && arvutamine_ < kCountedCloses) {
            for (const char* burst : {"kopp1", "kopp2"}) {
                if (auto b = clip(burst)) {
                    b->setVisible(true);
                    b->playFrom(2);
                }
            }
            ++arvutamine_;
            showTally(arvutamine_ + 1);
            playEffect(sfx::cracker);
            vastas_ = true;
        } else if (raised && vastas_) {
            vastas_ = false;
        }
        if (shut && !vastas_ && arvutamine_ == kCountedCloses) {
            for (const char* burst : {"kopp1", "kopp2"})
                if (auto o = obj(burst)) o->setVisible(false);
            unwatchAccelerometer(kAccKey);
            unwatch(EventType::Tick, kWatcherKey);
            showTally(kTallyMarks + 1);
            playEffect(sfx::uksAvaneb);
            if (auto level = clip(n("level"))) level->showFrame(2);
        }
        if (auto b = clip("kopp1"); b && b->atLastFrame()) {
            for (const char* burst : {"kopp1", "kopp2"})
                if (auto o = obj(burst)) o->setVisible(false);
        }
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage14Lid>(game, row);
}

}  // namespace kh::stages::lid
