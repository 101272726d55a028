#pragma once
// Stage 28, the four dials: its class names and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::four_dials {

inline constexpr const char* kRoomShell = "roomShellCH20";  // a ship's cabin under a lantern
// A signal-flag dial of the sea locker: frame k shows flag k, each told apart by its pattern as
// well as its colours: 1 a white cross on blue, 2 yellow and black halves across the diagonal,
// 3 a white diamond on red, 4 blue and white checks, 5 green, white and green stripes.
inline constexpr const char* kFlagDial = "flagDialCH20";
inline constexpr int kFlags = 5;
// The painting of a ship flying four numbered flags down its mast: the dials' combination.
inline constexpr const char* kPainting = "shipPaintingCH20";
inline constexpr int kHoisted[4] = {3, 2, 5, 5};
// The porthole over the locker, the sea at night beyond it.
inline constexpr const char* kPorthole = "portholeCH20";
// The sea locker with its four numbered dials: frame 1 its hatch shut, frame 2 dropped open.
inline constexpr const char* kLocker = "seaLockerCH20";
inline constexpr int kHatchShut = 1, kHatchOpen = 2;

// The locker's place (the middle of its foot on the floor line) and, from there, its dials and
// the key behind its hatch.
inline constexpr double kLockerX = 392, kLockerY = 376;
inline constexpr double kDialY = -124, kDialStep = 68, kDialSize = 58;
inline constexpr double kKeyInLockerX = 0, kKeyInLockerY = -48;
inline constexpr double kPaintingX = 128, kPaintingY = 190;
inline constexpr double kPortholeX = 392, kPortholeY = 116;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::four_dials
