// Stage 24 (puzzle 11): a ship's cabin with twelve glazed tiles set in the wall, each with its
// own picture, and a sea chart whose dotted route passes eight of those pictures, numbered along
// the way. Pressing the tiles in the route's order sets them gold one by one and shows the key on
// the sea chest; a wrong tile pops them all out again and the route starts again from its first
// island. The way out to stage 25 passes an advert.
#include "stages/24_twelve_tiles/twelve_tiles.h"

#include "assets/art/layout.h"
#include "framework/room_layout.h"
#include "framework/stage.h"
#include "framework/tap_sequence.h"

namespace kh::stages::twelve_tiles {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

std::string tileName(int k) {
    return "ga" + std::to_string(k);
}

std::vector<std::string> tileNames() {
    std::vector<std::string> out;
    for (int k = 1; k <= kTiles; ++k) out.push_back(tileName(k));
    return out;
}

std::vector<std::string> routeNames() {
    std::vector<std::string> out;
    for (int k : kRoute) out.push_back(tileName(k));
    return out;
}

// A piece of the cabin that takes no presses.
Placement scenery(std::string name, std::string cls, double x, double y) {
    Placement pl = place(std::move(name), std::move(cls), x, y);
    pl.init = [](DisplayObject& o) { o.setPointerEnabled(false); };
    return pl;
}

class Stage24TwelveTiles final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add(scenery("tilePanel", kTilePanel, kPanelX, kPanelY));
        for (int k = 1; k <= kTiles; ++k) out.add(tileName(k), tileClass(k), tileX(k), tileY(k));
        out.add(scenery("seaChart", kSeaChart, kChartX, kChartY));
        out.add(scenery("seaChest", kSeaChest, kChestX, kChestY));
        out.door("doorPlank", kDoorX, L::kFloorY);
        // The key shows on the chest once the tiles are pressed in the route's order.
        out.item(1, "keyBrass", kKeyX, kKeyY, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
    }

  private:
    TapSequence lock_{*this,
                      {.clips = tileNames(),
                       .handler = "hh1",
                       .check = "hoho",
                       .entryField = "meieString",
                       .target = routeNames()}};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage24TwelveTiles>(game, row);
}

}  // namespace kh::stages::twelve_tiles
