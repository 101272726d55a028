// Stage 17 (puzzle 29): an iron door with no keyhole worth the name. Stand the iron pot at its
// foot, fill it with powder, run the firing wire to the box and push the button: the blast blows
// the door open by itself.
#include "stages/17_charge/charge.h"

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::charge {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

class Stage17Charge final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("plan", kPlan, 290, 186);
        out.add("table", "furnitureTable", 128, L::kFloorY + 30);
        out.door("doorIron", kDoorX, L::kFloorY);
        // The pot and the wire on the table, the keg on the floor beside it.
        out.item(3, kPot, 78, 262);
        out.item(2, kFuse, 178, 266);
        out.item(1, kPowder, 296, 384);
        // The charge over the door's foot, the firing box over the charge's wire.
        out.add("pauk", kCharge, kChargeX, kChargeY);
        out.add("pomm", kDetonator, kBombX, kBombY);
        return out;
    }

    Selection selection() const override { return Selection::Exclusive; }

    void attachHandlers() override {
        attach("pauk", EventType::Press, "alluCH29", [this](Event&) { allu(); });
        attach("pomm", EventType::Press, "mmCH29", [this](Event&) { mm(); });
        watchTicks("hod", [this](Event&) { hod(); });
    }

    // fuksCH29: no key; the blast opens the door, and then a tap walks through.
    void door(Event&) override {
        auto level = clip(n("level"));
        if (!level) return;
        if (level->currentFrame() == 2) {
            startExit();
        } else if (game_.lockedDoorGateFree() && !selected(1)) {
            game_.lockedDoorSound();
            level->startEffect(kLockedRattle);
        }
    }

  private:
    ClipPtr blast() const {
        auto charge = obj("pauk");
        return charge ? std::dynamic_pointer_cast<Clip>(charge->child(kBlastChild)) : nullptr;
    }

    // Puts item k into the charge, which then shows frame `next`.
    void build(int k, const ClipPtr& charge, int next) {
        playEffect(sfx::kromps);
        useUp(k);
        charge->showFrame(next);
    }

    // alluCH29: the pot goes to the marked spot first, then the powder into it.
    void allu() {
        auto charge = clip("pauk");
        if (!charge) return;
        if (selected(3) && charge->currentFrame() == kMarked)
            build(3, charge, kPotPlaced);
        else if (selected(1) && charge->currentFrame() == kPotPlaced)
            build(1, charge, kFilled);
    }

    // mmCH29: the firing box fires a wired charge; it takes the wire once the pot is filled.
    void mm() {
        auto charge = clip("pauk");
        if (!charge) return;
        if (charge->currentFrame() == kWired) {
            playEffect(sfx::plahvatus);
            playEffect(sfx::popping);
            if (auto b = blast()) b->playFrom(2);
            charge->showFrame(kFired);
            if (auto box = clip("pomm")) box->startEffect(kPushEffect);
        } else if (selected(2) && charge->currentFrame() == kFilled) {
            build(2, charge, kWired);
        }
    }

    // hod: the door stands open once the blast reaches its frame kDoorBlown.
    void hod() {
        auto b = blast();
        if (!b || b->currentFrame() != kDoorBlown) return;
        unwatch(EventType::Tick, "hod");
        if (auto level = clip(n("level"))) level->showFrame(2);
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage17Charge>(game, row);
}

}  // namespace kh::stages::charge
