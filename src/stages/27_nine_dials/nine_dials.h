#pragma once
// Stage 27, the nine dials: its class names and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::nine_dials {

inline constexpr const char* kRoomShell = "roomShellCH28";  // a sage kitchen with a window
// A picture dial set into the splashback: frame 1 a blank tile, frames 2 to 10 the nine pictures
// (sun, moon, fish, tree, cat, bird, house, flower, cup: the shared picture faces 0 to 8).
inline constexpr const char* kPictureDial = "pictureDialCH28";
inline constexpr int kBlankFace = 1, kFirstPicture = 2, kLastPicture = 10;
// The sampler on the wall: the nine pictures stitched in the grid the dials must show.
inline constexpr const char* kSampler = "samplerCH28";
// Where each dial must stand, row by row as the sampler shows them: the cat, the sun and the
// bird; the fish, the flower and the cup; the moon, the tree and the house.
inline constexpr int kTargets[9] = {6, 2, 7, 4, 9, 10, 3, 5, 8};
// The dresser under the splashback: frame 1 its cupboard shut, frame 2 open on the key.
inline constexpr const char* kDresser = "dresserCH28";
inline constexpr int kCupboardShut = 1, kCupboardOpen = 2;

// The dresser's place (the middle of its foot on the floor line) and, from there, the tiled
// splashback's dial grid and the key in the open cupboard.
inline constexpr double kDresserX = 306, kDresserY = 376;
inline constexpr double kDialStep = 62, kDialSize = 56;
inline constexpr double kGridY = -208;  // the middle row of dials, from the dresser's foot
inline constexpr double kKeyInCupboardX = 0, kKeyInCupboardY = -46;
// The sampler's place on the wall (its centre).
inline constexpr double kSamplerX = 502, kSamplerY = 158;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::nine_dials
