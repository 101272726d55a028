// Stage 60 (puzzle 57): the aquarium in the front hall, the last room of the house. Twenty-five
// fish swim in the tank; the plaque over it says to catch the twelve striped goldfish and leave
// the spotted blue ones alone. Touching a blue fish lets every caught goldfish go again. With
// all twelve in the net the key shows on the gravel, and the front door leads out.
#include "stages/60_fish/fish.h"

#include <string>

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::fish {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kDoorX = 700;

class Stage60Fish final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("plaque", kPlaque, 480, 68);
        out.add("aquarium", kAquarium, 0, 0);
        out.add("bubbles", kBubbles, kBubblesX, kBubblesY);
        for (int k = 1; k <= kFishCount; ++k) {
            FishSpot at = fishSpot(k);
            Placement p = place(fish(k), isGoldfish(k) ? kGoldfish : kBluefish, at.x, at.y);
            if (at.facesLeft) p.scaleX = -1;
            out.add(std::move(p));
        }
        out.add("aquariumGlass", kAquariumGlass, 0, 0);
        out.door("doorArched", kDoorX, L::kDoorSpot.y);
        // The key lies on the gravel, hidden among the fish until they are all caught.
        out.item(1, "keyBrass", kKeyX, kKeyY, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
    }

    void attachHandlers() override {
        for (int k = 1; k <= kFishCount; ++k) {
            if (isGoldfish(k))
                attach(fish(k), EventType::Press, "yodu", [this, k](Event&) { yodu(k); });
            else
                attach(fish(k), EventType::Press, "yodu2", [this, k](Event&) { yodu2(k); });
        }
        watchTicks("kopli", [this](Event&) { kopli(); });
    }

    std::optional<FieldValue> field(std::string_view name) const override {
        // How many goldfish are in the net just now.
        if (name == "caughtCH57") return FieldValue(static_cast<double>(caught()));
        return std::nullopt;
    }

  private:
    std::string fish(int k) const { return n("kala", k); }

    int caught() const {
        int count = 0;
        for (int k = 1; k <= kFishCount; ++k)
            if (isGoldfish(k))
                if (auto f = clip(fish(k)); f && f->currentFrame() == kCaught) ++count;
        return count;
    }

    // yodu: a goldfish still swimming goes into the net; one already caught stays there.
    void yodu(int k) {
        auto f = clip(fish(k));
        if (!f || f->currentFrame() != kSwimming) return;
        playEffect(sfx::miner);
        f->showFrame(kCaught);
    }

    // yodu2: touching a blue fish startles it, and every goldfish caught so far gets away.
    void yodu2(int k) {
        for (int g = 1; g <= kFishCount; ++g)
            if (isGoldfish(g))
                if (auto f = clip(fish(g))) f->showFrame(kSwimming);
        playEffect(sfx::negative);
        if (auto f = clip(fish(k))) f->playFrom(2);
    }

    // kopli: with all twelve goldfish in the net the key shows, and the fish are left in peace.
    void kopli() {
        if (caught() < kGoldCount) return;
        unwatch(EventType::Tick, "kopli");
        if (auto key = obj(n("it", 1))) key->setVisible(true);
        playEffect(sfx::poss);
        for (int k = 1; k <= kFishCount; ++k)
            if (auto f = obj(fish(k))) f->setPointerEnabled(false);
    }
};

}  // namespace

bool isGoldfish(int k) {
    switch (k) {
        case 3:
        case 4:
        case 8:
        case 9:
        case 11:
        case 14:
        case 16:
        case 17:
        case 18:
        case 19:
        case 24:
        case 25:
            return true;
        default:
            return false;
    }
}

FishSpot fishSpot(int k) {
    // Five rows of five, every other row set half a place along, so that no two fish come
    // within a finger of each other; each fish a little off its place, and some turned round.
    static constexpr double kJitterX[kFishCount] = {2, -2, 1,  -1, 2,  -2, 1, 0,  -2, 2,  1, -1, 0,
                                                    2, -2, -1, 2,  -2, 1,  2, -2, 1,  -1, 2, -1};
    static constexpr bool kLeft[kFishCount] = {
        false, true, false, true,  true,  true, false, true,  false, false, false, true, true,
        false, true, true,  false, false, true, false, false, true,  false, true,  true};
    int i = (k - 1) % kFishCount;
    if (i < 0) i += kFishCount;
    int row = i / 5, col = i % 5;
    double x = kFirstFishX + col * kFishStepX + (row % 2 ? kFishStepX / 2 : 0) + kJitterX[i];
    double y = kFirstFishY + row * kFishStepY;
    return {x, y, kLeft[i]};
}

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage60Fish>(game, row);
}

}  // namespace kh::stages::fish
