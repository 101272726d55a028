#pragma once
// Stage 13, the toy car and the safe: its class names, frames and the places of its pieces,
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

namespace kh::stages::toy_car_safe {

inline constexpr const char* kRoomShell = "roomShellCH13";  // a playroom under a hanging lamp
// The wall shelf and the toy garage standing on it. Neither takes presses. Registration point
// at the middle of the garage's foot on the shelf board.
inline constexpr const char* kGarage = "toyGarageCH13";
// The toy car (`manguAuto`): rests on frame 1 in the garage's doorway, its battery hatch open
// and empty; played from frame 2 it lights up, drives out to the right and stops on its last
// frame at the end of the shelf. Registration point between its wheels, on the shelf board.
inline constexpr const char* kToyCar = "toyCarCH13";
inline constexpr int kCarFrames = 24;
inline constexpr double kCarDriveX = 138;  // how far it drives out
// What the car hid (`peidus`): the card pinned at the back of the garage, four boxes of a code,
// "7" and "0" written in and the other two drawn as the clock's short and long hands.
// Registration point at its centre.
inline constexpr const char* kCodeCard = "codeCardCH13";
// The clock's two hands, item 2, lying in the garage (and their icon).
inline constexpr const char* kHands = "clockHandsCH13";
inline constexpr const char* kHandsIcon = "clockHandsCH13Icon";
// The wall clock (`kellCH13`): frame 1 without hands, frame 2 with its hands on 4 and 6.
// Registration point at the centre of its face.
inline constexpr const char* kClock = "wallClockCH13";
inline constexpr int kClockBare = 1, kClockSet = 2;
inline constexpr int kShortHandAt = 4, kLongHandAt = 6;  // the numbers the set hands point at
// The door (`levelCH13`): frames 1 to 3 closed, whichever step the room is at; 4 open.
inline constexpr const char* kDoor = "doorCH13";
inline constexpr int kStart = 1, kCarUsed = 2, kSafeOpen = 3, kDoorOpen = 4;

// Where the pieces stand.
inline constexpr double kShelfY = 292;  // the shelf board's top
inline constexpr double kGarageX = 112;
inline constexpr double kClockX = 192, kClockY = 118;
inline constexpr double kSafeX = 432, kSafeScale = 1.22;
inline constexpr double kDoorX = 662;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::toy_car_safe
