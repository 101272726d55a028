#pragma once
// Stage 23, the aquarium: its class names and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::tinted_dials {

inline constexpr const char* kRoomShell = "roomShellCH17";  // teal wainscot under a lamp
// The fish tank on its stand: frame 1 its lamp off and the treasure chest on the sand shut,
// frame 2 the lamp lit and the chest open. Four kinds of fish live in it, each kind also shown
// on the plate under its dial; the tank holds kFishCount[k] of kind k.
inline constexpr const char* kAquarium = "aquariumCH17";
inline constexpr int kTankDark = 1, kTankLit = 2;
enum Fish { kRoundFish, kAngelfish, kStarfish, kLongFish };
inline constexpr int kFishCount[4] = {5, 4, 2, 3};
// Bubbles rising from the tank's air stone, looping.
inline constexpr const char* kBubbles = "bubblesCH17";
inline constexpr int kBubbleFrames = 45;
// A dial of the stand: frame k shows the number k (1 to 10) with k dots round its rim.
inline constexpr const char* kNumberDial = "dialNumbersCH17";
inline constexpr int kDialFaces = 10;
inline constexpr double kDialR = 27;
// The stand's registration point (the middle of its foot on the floor line), and where its dials
// and their fish plates sit from it.
inline constexpr double kStandX = 300, kStandW = 372, kStandH = 122;
inline constexpr double kDialY = -78, kDialStep = 84, kPlateY = -30;
// Where the key lies once the chest opens, from the stand's registration point.
inline constexpr double kKeyX = 118, kKeyY = -172;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::tinted_dials
