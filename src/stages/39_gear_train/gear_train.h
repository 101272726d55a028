#pragma once
// Stage 39, the gear train: its class names, places and frames, shared by its unit and its art.
#include <array>
#include <memory>
#include <string>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::gear_train {

// A millwright's workshop: stone walls, a gear board across them, a door held shut by a bar.
inline constexpr const char* kRoomShell = "workshopCH38";

// The box on the shelf that holds the three stacks of gears: 1 shut, 2 open and empty.
// Registration point at the middle of its foot.
inline constexpr const char* kBox = "gearBoxCH38";
inline constexpr int kBoxShut = 1, kBoxOpen = 2;
inline constexpr double kBoxX = 296, kBoxY = 184;

// The door: 1 and 2 barred shut (2 once the box is open), 3 open with the bar hauled up. The
// cord that lifts the bar runs from the last gear of the train over two pulleys.
inline constexpr const char* kDoor = "gearDoorCH38";
inline constexpr int kDoorBarred = 1, kDoorReady = 2, kDoorOpen = 3;
inline constexpr double kDoorX = 700;

// Gears: a gear of `teeth` teeth has a pitch radius of teeth * kModule, so neighbours whose
// centres lie the sum of their radii apart mesh, and turn at speeds in the ratio of their teeth.
inline constexpr double kModule = 2.6;
inline constexpr double kAddendum = kModule;  // teeth stand this far past the pitch circle
// The three kinds of loose gear (1 small copper, 2 middling steel, 3 large brass) and the
// fixed iron gears of the train (kind 0). Each loose kind has a hub of its own shape (1 a
// triangle, 2 a square, 3 a hexagon), and its empty axle a peg of the same shape inside a
// chalk ring of the gear's size.
inline constexpr int kTeeth[4] = {10, 8, 12, 15};
inline constexpr double radiusOf(int kind) {
    return kTeeth[kind] * kModule;
}
inline constexpr int kHubSides[4] = {0, 3, 4, 6};

// The fixed gears.
inline constexpr const char* kFixedGear = "gearFixedCH38";
// The axle of kind k (1 to 3): 1 empty, 2 its gear fitted.
inline std::string axleClass(int kind) {
    return "gearAxleCH38_" + std::to_string(kind);
}
inline constexpr int kEmpty = 1, kFitted = 2;
// The stack of kind k in the bar: frame f shows kStackSize[k - 1] - f + 1 gears still held.
inline std::string stackIconClass(int kind) {
    return "gearStackCH38_" + std::to_string(kind);
}
inline constexpr int kStackSize[3] = {2, 3, 2};

// The train, from its first gear to the last, which hauls the door's bar. Each gear meshes with
// the one before it, lying in direction `link` (degrees, clockwise from the right) from it;
// `turn` is the way it turns (+1 clockwise) when the train goes round.
struct TrainGear {
    const char* name;
    int kind;  // 0 fixed, else the kind of loose gear its axle takes
    double link;
    int turn;
};
inline constexpr int kTrainLength = 15;
inline constexpr TrainGear kTrain[kTrainLength] = {
    {"essa1", 0, 0, +1},      {"wheel3_1", 3, 90, -1},  {"essa2", 0, 75, +1},
    {"wheel2_1", 2, 40, -1},  {"wheel2_2", 2, -25, +1}, {"essa3", 0, 30, -1},
    {"wheel3_2", 3, -30, +1}, {"essa4", 0, 30, -1},     {"essa5", 0, -20, +1},
    {"wheel1_1", 1, 20, -1},  {"essa6", 0, -40, +1},    {"wheel2_3", 2, 20, -1},
    {"essa7", 0, -75, +1},    {"wheel1_2", 1, -90, -1}, {"essa8", 0, -90, +1},
};
inline constexpr double kTrainStartX = 60, kTrainStartY = 112;
// The first gear's turn per tick while the train runs; the others follow by their teeth.
inline constexpr double kTrainSpeed = 3;

// Where a gear of the train stands, and the rotation it rests at: the train's teeth mesh once
// every gear has made its first turn of 10 degrees.
struct GearSpot {
    double x, y, rest;
};
std::array<GearSpot, kTrainLength> trainSpots();

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::gear_train
