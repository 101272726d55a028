#pragma once
// Stage 58, the toy blocks: its class names, frames and the places of its pieces, shared by its
// unit and its art.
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

namespace kh::stages::tap_sequence58 {

// A rose nursery of striped wallpaper under a candle sconce.
inline constexpr const char* kRoomShell = "roomShellCH48";
inline constexpr double kSconceX = 574;

// The twelve wooden counting blocks, `tas1` to `tas12`: block k of class blockClass(k) carries k
// painted dots in rows of three. Frame 1 untapped: a block standing proud, its dots in ink.
// Frame 2 tapped: pressed down, glowing, a gold star stuck on its face. Registration point at
// the middle of the front face; the front face takes the taps.
inline constexpr int kBlocks = 12;
inline constexpr int kUntapped = 1, kTapped = 2;
inline constexpr double kBlockSize = 50;
inline constexpr double kBlockDepth = 8;  // the top and side faces, drawn up and to the right
inline std::string blockClass(int k) {
    return "countingBlockCH48_" + std::to_string(k);
}
// Where the blocks stand, by place: six on the two boards of the wall shelf, six stacked in a
// pyramid on the rug. kPlaceOf[k - 1] is the place of block k, so the dots never run in the
// order of the places.
struct BlockPlace {
    double x, y;
};
inline constexpr BlockPlace kPlaces[kBlocks] = {
    // The shelf's upper board, then its lower board, left to right.
    {66, 172},
    {126, 172},
    {186, 172},
    {66, 282},
    {126, 282},
    {186, 282},
    // The pyramid: its bottom row, its middle row, its top.
    {332, 346},
    {386, 346},
    {440, 346},
    {359, 296},
    {413, 296},
    {386, 246}};
inline constexpr int kPlaceOf[kBlocks] = {8, 4, 11, 1, 6, 10, 2, 12, 5, 9, 3, 7};

// The wall shelf the first six blocks stand on (no presses); registration point at its top left.
inline constexpr const char* kToyShelf = "toyShelfCH48";
inline constexpr double kShelfX = 24, kShelfY = 120;
inline constexpr double kShelfW = 208;
inline constexpr double kBoard1Y = 197, kBoard2Y = 307;  // the top of each board, on the screen

// The rug under the pyramid (the shared rug, drawn smaller).
inline constexpr double kRugX = 386, kRugY = 378, kRugScale = 0.62;

// The school slate on the wall: the numbers 1 to 12 in chalk, each over its dots in the blocks'
// rows of three, joined by arrows: the order the blocks are pressed in. Registration point at
// its middle; it takes no presses.
inline constexpr const char* kSlate = "countingSlateCH48";
inline constexpr double kSlateX = 400, kSlateY = 128;

// The toy chest by the door, where the key shows; registration point at the middle of its foot.
inline constexpr const char* kToyChest = "toyChestCH48";
inline constexpr double kChestX = 534, kChestY = 380;
inline constexpr double kKeyX = 534, kKeyY = 314;

inline constexpr double kDoorX = 692;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::tap_sequence58
