#pragma once
// Stage 14, the jack-in-the-box: its class names and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::lid {

// A nursery with wallpaper and a hanging lamp over the toy box.
inline constexpr const char* kRoomShell = "roomShellCH9";
// The toy box in three layers, bottom first: its back (the top face with the dark mouth), the
// jack with the lid on his head (`kaas`), and its front, which hides the jack while the lid is
// shut. All three share one registration point, kBoxX, kBoxY: the middle of the box's foot.
inline constexpr const char* kBoxBack = "jackBoxBackCH9";
inline constexpr const char* kBoxFront = "jackBoxFrontCH9";
// The lid and the jack under it, drawn by their scale about their own registration point, far
// below the box: at kLidShut the lid rests on the rim and the jack is inside; at kLidRaised the
// lid stands up on the jack's head and his face shows over the rim.
inline constexpr const char* kLid = "jackLidCH9";
inline constexpr double kLidShut = 0.8, kLidRaised = 1.0;
// Where the lid's registration point lies below the box's foot.
inline constexpr double kLidBelowFoot = 175;
// The burst of streamers of a counted close (`kopp1`, `kopp2`): rests on frame 1, which is
// empty; played from frame 2 it bursts and stops, faded out, on its last frame.
inline constexpr const char* kBurst = "streamerBurstCH9";
inline constexpr int kBurstFrames = 24;
// The slate of tally marks: frame k shows k - 1 of the five marks chalked in.
inline constexpr const char* kTally = "tallySlateCH9";
inline constexpr int kTallyMarks = 5;
// The card on the wall: a phone turned face down raises the lid, turned back it shuts it.
inline constexpr const char* kHintCard = "turnCardCH9";

// Where the box stands.
inline constexpr double kBoxX = 336, kBoxY = 386;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::lid
