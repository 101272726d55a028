// Stage 47 (puzzle 43): a night parlour with five glass lamps hanging in a row from a beam. A
// tap on a lamp leaves that lamp as it is and switches its neighbours, each on or off. The
// lamplighter's card on the wall shows the row the room wants: the two lamps at each end lit,
// the middle one dark. Light the lamps so and the key cupboard under the sconce springs open on
// the key to the door.
#include "stages/47_light_pattern/light_pattern.h"

#include <string>

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::light_pattern {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

// The table standing forward under the card; the key lies on the cupboard's shelf once open.
constexpr double kTableY = L::kFloorY + 24;
constexpr double kKeyX = kBoxX, kKeyY = kBoxY + 8;

std::string lampName(int k) {
    return "bal" + std::to_string(k);
}

class Stage47LightPattern final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("table", "furnitureTable", kTableX, kTableY);
        out.add("lampCard", kCard, kCardX, kCardY);
        out.add("keyBox", kKeyBox, kBoxX, kBoxY);
        for (int k = 1; k <= kLamps; ++k) out.add(lampName(k), kLamp, lampX(k), kLampY);
        out.door("doorPanelBlue", kDoorX, L::kFloorY);
        out.item(1, "keyBrass", kKeyX, kKeyY, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
        if (auto box = clip("keyBox")) box->showFrame(kBoxShut);
        for (int k = 1; k <= kLamps; ++k)
            if (auto lamp = clip(lampName(k))) {
                lamp->showFrame(kDark);
                lamp->setPointerEnabled(true);
                lamp->setChildrenPointerEnabled(true);
            }
    }

    void attachHandlers() override {
        for (int k = 1; k <= kLamps; ++k)
            attach(lampName(k), EventType::Press, n("jasc", k), [this, k](Event&) { jasc(k); });
        watchTicks(n("joxx"), [this](Event&) { joxx(); });
    }

  private:
    // jascCH43_k: the pressed lamp stays as it is; the lamps either side of it switch over.
    void jasc(int k) {
        for (int j : {k - 1, k + 1}) {
            if (j < 1 || j > kLamps) continue;
            if (auto lamp = clip(lampName(j)))
                lamp->showFrame(lamp->currentFrame() == kLit ? kDark : kLit);
        }
        playEffect(sfx::scratch);
    }

    // joxxCH43: once the row shows the card's pattern, the lamps are locked as they are and the
    // cupboard opens on the key.
    void joxx() {
        for (int k = 1; k <= kLamps; ++k) {
            auto lamp = clip(lampName(k));
            if (!lamp || lamp->currentFrame() != kPattern[k - 1]) return;
        }
        unwatch(EventType::Tick, n("joxx"));
        for (int k = 1; k <= kLamps; ++k)
            if (auto lamp = obj(lampName(k))) {
                lamp->setPointerEnabled(false);
                lamp->setChildrenPointerEnabled(false);
            }
        playEffect(sfx::poss);
        if (auto box = clip("keyBox")) box->showFrame(kBoxOpen);
        if (auto key = obj(n("it", 1))) key->setVisible(true);
    }
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage47LightPattern>(game, row);
}

}  // namespace kh::stages::light_pattern
