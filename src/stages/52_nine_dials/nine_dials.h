#pragma once
// Stage 52, the nursery: its class names and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::nine_dials52 {

inline constexpr const char* kRoomShell = "roomShellCH47";  // a rose nursery under a lamp
// A counting block of the toy bench: frame 1 a plain oak face with a star, its face before the
// first tap; frames 2 to 10 a painted face of one to nine dots (frame f shows f - 1 dots). A tap
// from frame 10 goes back to frame 2, so the plain face is never seen again.
inline constexpr const char* kCountingBlock = "countingBlockCH47";
inline constexpr int kBlockFrames = 10, kPlainFace = 1, kFirstCount = 2;
inline constexpr double kBlockSize = 48;
// The abacus on the wall over the bench: one rod over each block, rod k holding k beads, each
// rod's beads in the colour of the block face of that many dots.
inline constexpr const char* kAbacus = "abacusCH47";
// The bench the nine blocks stand on, in a row.
inline constexpr const char* kToyBench = "toyBenchCH47";
// The toy chest beside the bench: frame 1 shut, frame 2 its lid up on the key.
inline constexpr const char* kToyChest = "toyChestCH47";
inline constexpr int kChestShut = 1, kChestOpen = 2;

// The blocks' row: block k (1 to 9) stands at x kRowX + (k - 1) * kBlockStep, its centre at
// kBlockY; the abacus's rods stand over them. The bench's place is the middle of its foot.
inline constexpr double kRowX = 52, kBlockStep = 54, kBlockY = 301;
inline constexpr double kBenchX = kRowX + 4 * kBlockStep, kBenchW = 496;
inline constexpr double kAbacusY = 170, kAbacusH = 150;
// The chest's place (the middle of its foot on the floor line), and the key on it when open.
inline constexpr double kChestX = 568, kChestW = 88, kChestH = 66;
inline constexpr double kKeyY = 300;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::nine_dials52
