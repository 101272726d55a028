// Stage 45 (puzzle 34): a tiled bathroom. The splashback over the bath has twelve patterned
// tiles between its plain white columns; ten of them turn to the next design when tapped, two
// are set in for good with a brass keyhole. The tiler's plan pinned by the door shows the
// finished splashback: copy it tile for tile and the key drops onto the bath's rim.
#include "stages/45_tile_pattern/tile_pattern.h"

#include <string>
#include <vector>

#include "assets/art/layout.h"
#include "framework/dials.h"
#include "framework/room_layout.h"
#include "framework/stage.h"

namespace kh::stages::tile_pattern {

namespace {

namespace L = kh::art::layout;
using namespace kh::game;

// The tiles, in the order of the dials' groups: eight of three designs, two of four.
const std::vector<std::string> kThreeFaced = {"must2",  "must3",  "must8",  "must9",
                                              "must11", "must12", "must17", "must18"};
const std::vector<std::string> kFourFaced = {"must6", "must15"};
const std::vector<std::string> kFixed = {"must5", "must14"};

// A tile's number and its place on the splashback.
int rowOf(int number) {
    return (number - 1) / 6;
}
int colOf(int number) {
    return number - 6 * rowOf(number);
}
int numberOf(const std::string& name) {
    return std::stoi(name.substr(4));
}

// The frame the plan asks of each tile, in the order of the groups' tiles.
std::vector<int> planTargets() {
    std::vector<int> out;
    for (const auto* group : {&kThreeFaced, &kFourFaced})
        for (const std::string& name : *group) {
            int k = numberOf(name);
            out.push_back(static_cast<int>(kPattern[rowOf(k)][colOf(k) - 1]));
        }
    return out;
}

class Stage45TilePattern final : public StageUnit {
  public:
    using StageUnit::StageUnit;

    std::vector<Placement> layout() const override {
        RoomLayout out(*this);
        out.add("room", kRoomShell, 0, 0);
        out.add("plan", kPlan, kPlanX, kPlanY);
        out.add("splashback", kSplashback, kPanelX, kPanelY);
        auto place = [&out](const std::string& name, const char* cls) {
            int k = numberOf(name);
            out.add(name, cls, cellX(colOf(k)), cellY(rowOf(k)));
        };
        for (const std::string& name : kThreeFaced) place(name, kTile);
        for (const std::string& name : kFourFaced) place(name, kTileFour);
        for (const std::string& name : kFixed) place(name, kTileFixed);
        out.add("bath", kBath, kBathX, kBathY);
        out.door("doorPanel", kDoorX, L::kFloorY);
        // The key drops onto the bath's rim once the splashback matches the plan.
        out.item(1, "keyBrass", kKeyX, kKeyY, false);
        return out;
    }

    void initialStates() override {
        if (auto key = obj(n("it", 1))) key->setVisible(false);
    }

  private:
    // Solving sets the whole splashback fast, the keyhole tiles too, and shows the key.
    void reveal() {
        for (const std::string& name : kFixed)
            if (auto tile = obj(name)) lock(*tile, Lock::PointerAndChildren);
        if (auto key = obj(n("it", 1))) key->setVisible(true);
    }

    FrameDials tiles_{
        *this,
        {.groups = {{kThreeFaced, "ma1", kTileFaces}, {kFourFaced, "ma2", kTileFourFaces}},
         .wrapFrame = 1,
         .tapSound = sfx::lazz,
         .watcher = "fggg",
         .lock = Lock::PointerAndChildren,
         .targets = planTargets()},
        {},
        [this] { reveal(); }};
};

}  // namespace

std::unique_ptr<StageUnit> makeUnit(RoomServices& game, const StageRow& row) {
    return std::make_unique<Stage45TilePattern>(game, row);
}

}  // namespace kh::stages::tile_pattern
