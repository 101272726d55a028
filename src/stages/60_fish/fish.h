#pragma once
// Stage 60, the aquarium in the front hall: its class names, frames and where the fish swim,
// shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::fish {

// The front hall: warm papered walls, lit by a lamp over the aquarium.
inline constexpr const char* kRoomShell = "roomShellCH57";
// The aquarium set into the wall, on its cabinet (registration: the top left of the screen).
inline constexpr const char* kAquarium = "aquariumCH57";
// The bubbles rising from the air stone in the tank's corner (registration: the stone); they
// take no presses.
inline constexpr const char* kBubbles = "aquariumBubblesCH57";
inline constexpr double kBubblesX = 575, kBubblesY = 330;
// The aquarium's front glass, over the fish: reflections only, it takes no presses.
inline constexpr const char* kAquariumGlass = "aquariumGlassCH57";
// The plaque over the aquarium: which fish to catch and how many (centre).
inline constexpr const char* kPlaque = "fishPlaqueCH57";

// A striped goldfish, one to catch: frame 1 swimming, frame 2 caught in the landing net.
inline constexpr const char* kGoldfish = "goldfishCH57";
inline constexpr int kSwimming = 1, kCaught = 2;
// A spotted blue fish, one to leave alone: rests on frame 1; played from frame 2 it darts off
// in a splash and swims back, and stops on its last frame, where it is back at rest.
inline constexpr const char* kBluefish = "bluefishCH57";
inline constexpr int kDartFrames = 18;

// Twenty-five fish, numbered 1 to 25; twelve of them are goldfish.
inline constexpr int kFishCount = 25;
inline constexpr int kGoldCount = 12;
bool isGoldfish(int k);
// Where fish k swims (its clip's registration point, the middle of its body, in screen units)
// and whether it faces left.
struct FishSpot {
    double x, y;
    bool facesLeft;
};
FishSpot fishSpot(int k);
// The rows the fish swim in: the first fish's place and the steps between places and rows
// (every other row starts half a step along).
inline constexpr double kFirstFishX = 72, kFishStepX = 106;
inline constexpr double kFirstFishY = 154, kFishStepY = 42;
// What a fish takes presses on, about its registration point: a rounded box a finger wide.
inline constexpr double kFishHitW = 68, kFishHitH = 44, kFishHitR = 16;
// Where the key lies on the gravel, found once every goldfish is caught.
inline constexpr double kKeyX = 338, kKeyY = 337;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::fish
