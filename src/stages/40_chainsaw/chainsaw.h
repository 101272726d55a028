#pragma once
// Stage 40, the chained shed door: its class names, frames and places, shared by its unit and
// its art.
#include <memory>

#include "assets/art/layout.h"

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::chainsaw {

inline constexpr const char* kRoomShell = "roomShellCH54";  // a tool shed with a pegboard
// The card pinned by the pegboard: how the saw is put together, fuelled and used.
inline constexpr const char* kHowTo = "howToCardCH54";
// A chain across the door (`kett1`, `kett2`): frames 1 to 150 the sawing progress on its middle
// link (frame 150 cut through), 151 to kChainFrames the two halves slipping off their hooks and
// falling to the floor; it rests on frame 1 and stops on 150 and on its last frame.
// The two chains differ only in how far they fall to the floor.
inline constexpr const char* kChain1 = "chainCH54_1";
inline constexpr const char* kChain2 = "chainCH54_2";
inline constexpr int kCutFrame = 150, kFallFrom = 151, kChainFrames = 180;
// What a chain shows while it is sawn: the saw shaking on the cut (`varinN`) and the sparks and
// filings flying from it (`sadeN`), both short loops.
inline constexpr const char* kSawOnChain = "sawOnChainCH54";
inline constexpr int kSawOnChainFrames = 4;
inline constexpr const char* kSparks = "sparksCH54";
inline constexpr int kSparksFrames = 8;
// The items: the saw's motor without its bar (its icon: frame 1 bare, 2 with the bar fitted),
// the bar with its chain, and the can of fuel.
inline constexpr const char* kSaw = "sawCH54";
inline constexpr const char* kSawIcon = "sawCH54Icon";
inline constexpr int kSawBare = 1, kSawWithBar = 2;
inline constexpr const char* kBar = "sawBarCH54";
inline constexpr const char* kBarIcon = "sawBarCH54Icon";
inline constexpr const char* kFuel = "fuelCanCH54";
inline constexpr const char* kFuelIcon = "fuelCanCH54Icon";

namespace L = kh::art::layout;
// Where things stand on the screen.
inline constexpr double kDoorX = L::kDoorSpot.x, kDoorY = L::kFloorY;
// The chains' middles (each is drawn about its middle link); their hooks stand kChainReach to
// either side, on the wall beside the door frame.
inline constexpr double kChainX = kDoorX, kChain1Y = 172, kChain2Y = 258;
inline constexpr double kChainReach = 104;
inline constexpr double kBenchX = 210, kBenchY = L::kFloorY + 20;  // the bench's foot
inline constexpr double kSawX = 176, kSawY = 250;                  // on the bench top
inline constexpr double kBarX = 346, kBarY = 150;                  // on its pegboard hooks
inline constexpr double kFuelX = 432, kFuelY = 348;                // standing on the floor
inline constexpr double kHowToX = 120, kHowToY = 150;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::chainsaw
