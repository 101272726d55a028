#pragma once
// Stage 56, the parlour safe: its class names, frames and the places of its pieces, shared by its
// unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::keypad56 {

inline constexpr const char* kRoomShell = "roomShellCH35";  // a dusky parlour under a lamp
// A counting picture on the wall, one frame per picture: kApples three red apples on a branch,
// kMoon one moon in an evening sky, kStars eight stars in the night. Scenery: takes no presses.
// Registration point at the centre of its frame.
inline constexpr const char* kPicture = "countingPictureCH35";
inline constexpr int kApples = 1, kMoon = 2, kStars = 3;
inline constexpr int kAppleCount = 3, kMoonCount = 1, kStarCount = 8;
// The safe (`seifCH35`): frame 1 shut, its door engraved with an apple, a moon and a star in a
// row (the order of the code's digits); frame 2 standing open on the key. Registration point at
// the middle of its foot on the floor line.
inline constexpr const char* kSafe = "parlourSafeCH35";
inline constexpr int kSafeShut = 1, kSafeOpen = 2;
// The door (`levelCH35`): 1 closed, 2 closed with the safe open, 3 open.
inline constexpr const char* kDoor = "doorCH35";
inline constexpr int kStart = 1, kCodeEntered = 2, kDoorOpen = 3;

// Where the pieces stand.
inline constexpr double kPictureY = 168;
inline constexpr double kPictureX[3] = {82, 190, 298};  // stars, apples, moon from the left
inline constexpr int kPictureOrder[3] = {kStars, kApples, kMoon};
inline constexpr double kSafeX = 392;
inline constexpr double kSafeKeyY = 312;  // the key on the open safe's shelf
inline constexpr double kDoorX = 662;
// The keypad pops up over the door, clear of the options button, so the safe's engraving and
// the pictures stay in sight while the code is typed.
inline constexpr double kKeypadX = 596, kKeypadY = 233;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::keypad56
