// Stage 11 (puzzle 25): a guard keeps the door and asks a toll of ten coins. The coins lie about
// the hall; each one picked up goes into the one purse in the bar, and the guard takes them one
// at a time, each from a fresh selection. The tenth coin opens the door.
#include "stages/11_coins/coins.h"

#include <string>

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::coins {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

constexpr double kGuardX = 478, kDoorX = 640;

// Where the ten coins lie: on and in the bookshelf, on the picture frame, in the plant pot, on
// the clock, over the door and about the floor. Each takes presses over 48 by 48, clear of the
// bar, the banner and the options button.
constexpr Point kCoinSpots[kToll] = {
    {82, 118},  {152, 268}, {150, 328}, {232, 112}, {264, 300},
    {330, 384}, {545, 388}, {764, 104}, {760, 384}, {604, 74},
};

std::string coinName(int k) {
    return "munt" + std::to_string(k);
}

class Stage11Coins final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("shelf", "furnitureBookshelf", 110, L::kFloorY + 2);
        out.add("picture", "wallPicture", 232, 172);
        out.add("plant", "furniturePlant", 252, L::kFloorY + 8);
        out.add("clock", "wallClock", 764, 150);
        out.add("sign", kTollSign, kGuardX - 46, 112);
        out.door("doorIron", kDoorX, L::kDoorSpot.y);
        out.add("turvamees", kGuard, kGuardX, L::kFloorY + 16);
        for (int k = 1; k <= kToll; ++k)
            out.add(coinName(k), "itemCoin", kCoinSpots[k - 1].x, kCoinSpots[k - 1].y);
        // Every coin goes into the one purse in slot 1.
        out.icon(1, kCoinIcon);
        return out;
    }

    void attachHandlers() override {
        for (int k = 1; k <= kToll; ++k)
            attach(coinName(k), EventType::Press, n("v", k), [this, k](Event&) { pickUp(k); });
        attach("turvamees", EventType::Press, "turvaCH25", [this](Event&) { pay(); });
    }

    // The door opens only for the guard: a coin held out to it is no key, and the closed door
    // stays silent then.
    void door(Event&) override {
        auto level = clip(n("level"));
        if (!level) return;
        if (level->currentFrame() == 2)
            startExit();
        else if (game_.lockedDoorGateFree() && !selected(1))
            game_.lockedDoorSound();
    }

  private:
    ClipPtr purse() const { return clip(n("asi", 1)); }

    // vCH25_k: the coin goes into the purse, which shows one more.
    void pickUp(int k) {
        auto coin = obj(coinName(k));
        auto icon = purse();
        if (!coin || !coin->visible() || !icon) return;
        sparkleAtSlot(1);
        playEffect(sfx::collectItem);
        coin->setVisible(false);
        icon->setVisible(true);
        icon->nextFrame();
    }

    // turvaCH25: with the purse selected, the guard takes one coin. The tenth opens the door.
    void pay() {
        auto guard = clip("turvamees");
        auto icon = purse();
        if (!guard || !icon || !selected(1)) return;
        if (guard->currentFrame() != kToll) {
            if (icon->currentFrame() < 2) return;
            playEffect(sfx::coin);
            useOneCoin(*guard, *icon);
            if (icon->currentFrame() == 1) icon->setVisible(false);  // the purse is empty
            return;
        }
        guard->setPointerEnabled(false);
        guard->setChildrenPointerEnabled(false);
        useOneCoin(*guard, *icon);
        icon->setVisible(false);
        if (auto level = clip(n("level"))) level->showFrame(2);
        playEffect(sfx::poss);
    }

    void useOneCoin(Clip& guard, Clip& icon) {
        if (auto slot = clip(n("pesa", 1))) slot->showFrame(1);
        guard.nextFrame();
        icon.prevFrame();
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage11Coins>(game, row);
}

}  // namespace kh::stages::coins
