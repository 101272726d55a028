#pragma once
// Stage 6, the ice cube: its class names, frames and places, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::ice_cube {

inline constexpr const char* kRoomShell = "roomShellCH6";  // a cold plank room by moonlight
// The wooden runway the ball rolls along, with a buffer at each end and the wet mark under
// the grate.
inline constexpr const char* kRunway = "runwayCH6";
// The iron grate over the runway: its back legs and top (behind the ball) and its front legs
// (before it, taking no presses).
inline constexpr const char* kGrateBack = "grateBackCH6";
inline constexpr const char* kGrateFront = "grateFrontCH6";
// The note pinned to the wall: lit ball under the ice, key out.
inline constexpr const char* kNote = "noteCH6";
// The ball (`pall`): frame 1 plain, frame 2 burning. Its pattern turns with its rotation.
inline constexpr const char* kBall = "ballCH6";
inline constexpr int kPlain = 1, kBurning = 2;
// The light on the ball and, on frame 2, its flames: it follows the ball's x without turning,
// so that the ball stays lit from the upper left and its flames rise.
inline constexpr const char* kBallLight = "ballLightCH6";
inline constexpr const char* kFlames = "ballFlamesCH6";
inline constexpr int kFlameFrames = 12;
// The ice cube (`iceCube`): frames 1 (whole) to 40 (melted); it never plays by itself.
inline constexpr const char* kIceCube = "iceCubeCH6";
inline constexpr int kIceFrames = 40, kMelted = 40;
inline constexpr const char* kDrip = "dripCH6";
inline constexpr int kDripFrames = 30;
// The key (itCH6_1): frame 1 frozen in the ice; played from frame 2 it drops out of the slush
// onto the floor before the grate and stops on its last frame.
inline constexpr const char* kFrozenKey = "frozenKeyCH6";
inline constexpr int kKeyFrames = 22;
// The box of matches (itCH6_2) and its icon.
inline constexpr const char* kMatches = "matchesCH6";
inline constexpr const char* kMatchesIcon = "matchesCH6Icon";

// Places. The grate (and the ice and the key on it) stands over the middle of the melting
// window, x 328 to 361 of the ball; its top is kGrateTop.
inline constexpr double kGrateX = 344.5, kGrateTop = 318;
// The ball's centre line on the runway, its radius, and where the key lands from the grate's
// registration point.
inline constexpr double kBallY = 362, kBallR = 22;
inline constexpr double kRunwayTop = 384;  // where the ball touches the runway
inline constexpr double kKeyLandX = 50, kKeyLandY = 82;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::ice_cube
