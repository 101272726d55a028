// Stage 12 (puzzle 16): a key on a cork lies at the bottom of a narrow bottle, and a tap drips
// over the sink. Stand the bottle under the tap and open it: sixteen drops fill the bottle, the
// cork floats the key out of its mouth, and the key opens the door. Leaving shows an advert.
#include "stages/12_dripping_tap/dripping_tap.h"

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::dripping_tap {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

// The spout over the basin, and the basin's floor under it.
constexpr double kSpoutX = 404, kSpoutY = 140;
constexpr double kBasinFloorY = kSpoutY + kFallToBasin;

class Stage12DrippingTap final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("sink", kSink, kSpoutX, L::kFloorY + 6);
        out.door("doorPanel", 660, L::kDoorSpot.y);
        out.item(2, kBottle, 262, 330, true, kBottleIcon);
        out.add(n("it", 1), kPlace, kSpoutX, kBasinFloorY);
        Placement front = place("sinkFront", kSinkFront, kSpoutX, L::kFloorY + 6);
        front.init = [](DisplayObject& o) { o.setPointerEnabled(false); };
        out.add(std::move(front));
        out.add("kraan", kTap, kSpoutX, kSpoutY);
        out.icon(1, "keyBrassIcon");
        return out;
    }

    // The place under the tap takes and gives on its own terms; only the bottle is taken as
    // every item is.
    std::vector<int> sceneItems() const override { return {2}; }
    Selection selection() const override { return Selection::Independent; }

    void initialStates() override { drops_ = 0; }

    void attachHandlers() override {
        attach(n("it", 1), EventType::Press, n("v", 1), [this](Event&) { underTheTap(); });
        attach("kraan", EventType::Press, "kr1", [this](Event&) { turnTap(); });
        watchTicks("joss", [this](Event&) { countDrops(); });
    }

    std::optional<FieldValue> field(std::string_view name) const override {
        if (name == "loemeCH16") return FieldValue{static_cast<double>(drops_)};
        return std::nullopt;
    }

  private:
    int drops_ = 0;  // loemeCH16: drops caught in the bottle

    // kr1: the shut tap opens, dripping into the basin or into the bottle standing under it.
    // Once open it stays open.
    void turnTap() {
        auto tap = clip("kraan");
        auto place = clip(n("it", 1));
        if (!tap || !place || tap->currentFrame() != kTapShut) return;
        if (place->currentFrame() == kPlaceEmpty) {
            playEffect(sfx::kraaniK);
            tap->showFrame(kTapDripping);
        } else if (place->currentFrame() == kPlaceStanding) {
            playEffect(sfx::kraaniK);
            tap->showFrame(kTapFilling);
        }
    }

    // vCH16_1: the key is taken once it has floated out; before that, the selected bottle is
    // stood under the tap (and catches the drops at once if the tap is already dripping).
    void underTheTap() {
        auto place = clip(n("it", 1));
        auto tap = clip("kraan");
        if (!place || !tap) return;
        if (place->visible() && place->currentFrame() == kPlaceReady) {
            sparkleAtSlot(1);
            playEffect(sfx::collectItem);
            place->showFrame(kPlaceTaken);
            if (auto key = obj(n("asi", 1))) key->setVisible(true);
            return;
        }
        if (place->currentFrame() != kPlaceEmpty || !selected(2)) return;
        if (tap->currentFrame() == kTapShut) {
            place->showFrame(kPlaceStanding);
        } else if (tap->currentFrame() == kTapDripping) {
            tap->showFrame(kTapFilling);
            place->showFrame(kPlaceStanding);
        } else {
            return;
        }
        playEffect(sfx::poss);
        useUp(2);
    }

    // joss: each drop that lands in the bottle is counted and raises its water; a drop into the
    // empty basin only splashes. The sixteenth pops the cork and the key with it.
    void countDrops() {
        auto tap = clip("kraan");
        auto place = clip(n("it", 1));
        if (!tap || !place) return;
        auto landed = [&](const char* drip) {
            auto c = std::dynamic_pointer_cast<Clip>(tap->child(drip));
            return c && c->atLastFrame();
        };
        if (tap->currentFrame() == kTapFilling && place->currentFrame() == kPlaceStanding &&
            landed("tilgutaja")) {
            ++drops_;
            playEffect(sfx::wDrip2);
            if (auto bottle = std::dynamic_pointer_cast<Clip>(place->child(kBottleLevelChild)))
                bottle->showFrame(1 + drops_);
        } else if (tap->currentFrame() == kTapDripping && landed("tilgutaja2")) {
            playEffect(sfx::wDrip);
        }
        if (drops_ == kDrops) {
            unwatch(EventType::Tick, "joss");
            tap->showFrame(kTapSpent);
            playEffect(sfx::cracker);
            place->showFrame(kPlaceReady);
        }
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage12DrippingTap>(game, row);
}

}  // namespace kh::stages::dripping_tap
