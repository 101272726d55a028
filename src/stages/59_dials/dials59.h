#pragma once
// Stage 59, the astronomer's attic: its class names and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::dials59 {

inline constexpr const char* kRoomShell = "roomShellCH52";  // night planks by a moonlit window
// The telescope on its tripod at the window: scenery.
inline constexpr const char* kTelescope = "telescopeCH52";

// A moon dial of the star chest: frame 1 its brass shutter closed (a star on it), the face
// before the first tap; frames 2 to 6 the moon's phases as it waxes: new, crescent, half,
// gibbous, full. A tap from frame 6 goes back to frame 2, so the shutter never closes again.
inline constexpr const char* kMoonDial = "moonDialCH52";
inline constexpr int kDialFrames = 6, kShutter = 1;
enum class Phase { New, Crescent, Half, Gibbous, Full };
inline constexpr int kPhaseCount = 5;
// The frame that shows a phase.
constexpr int frameOf(Phase ph) {
    return static_cast<int>(ph) + 2;
}
inline constexpr double kDialR = 27;

// The night log pinned on the wall: the moon seen on each of five nights, I to V, which are the
// five dials' numbers on the chest.
inline constexpr const char* kNightLog = "nightLogCH52";
inline constexpr Phase kLoggedNights[5] = {Phase::Gibbous, Phase::Full, Phase::Crescent, Phase::New,
                                           Phase::Half};
inline constexpr const char* kNumerals[5] = {"I", "II", "III", "IV", "V"};

// The star chest: frame 1 its lid shut, frame 2 thrown open with the key inside.
inline constexpr const char* kStarChest = "starChestCH52";
inline constexpr int kLidShut = 1, kLidOpen = 2;

// The chest's registration point (the middle of its foot on the floor line) and, from it, its
// dials and where the key lies once the lid is open; the log's centre on the wall over it.
inline constexpr double kChestX = 370, kChestW = 380, kChestH = 118, kLidH = 22;
inline constexpr double kDialY = -62, kDialStep = 72;
inline constexpr double kKeyY = -126;
inline constexpr double kLogX = 370, kLogY = 118, kLogW = 360, kLogH = 120;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::dials59
