#pragma once
// Stage 47, the lamp room: its class names, frames and places, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::light_pattern {

// A night parlour lit by one candle sconce, five glass lamps hanging from a beam under the
// ceiling.
inline constexpr const char* kRoomShell = "roomShellCH43";
// A hanging lamp (`bal1` to `bal5`): 1 dark (a grey globe, its filament cold, no rays), 2 lit (a
// warm globe with a ring of rays and a pool of light). The rays tell a lit lamp from a dark one
// without its colour.
inline constexpr const char* kLamp = "lampCH43";
inline constexpr int kDark = 1, kLit = 2;
inline constexpr int kLamps = 5;
// The lamplighter's card framed on the wall: the five lamps drawn small, lit as the room wants
// them, the same rays round a lit one and a hollow grey globe for a dark one.
inline constexpr const char* kCard = "lampCardCH43";
inline constexpr int kPattern[kLamps] = {kLit, kLit, kDark, kLit, kLit};
// The little key cupboard under the sconce: 1 shut, 2 open on its empty hook.
inline constexpr const char* kKeyBox = "keyBoxCH43";
inline constexpr int kBoxShut = 1, kBoxOpen = 2;

// Places on the screen, shared by the unit and the art drawn around them.
inline constexpr double kBeamY = 62;  // the underside of the ceiling beam the lamps hang from
inline constexpr double kLampX0 = 88, kLampPitch = 92, kLampY = 142;  // the globes' centres
inline constexpr double kLampR = 26;
inline constexpr double kCardX = 272, kCardY = 236, kCardW = 272, kCardH = 76;  // its centre
inline constexpr double kTableX = 272;                                          // under the card
inline constexpr double kSconceX = 548;
inline constexpr double kBoxX = 548, kBoxY = 268, kBoxW = 96, kBoxH = 76;  // its centre
inline constexpr double kDoorX = 692;

constexpr double lampX(int k) {  // k = 1 to 5
    return kLampX0 + (k - 1) * kLampPitch;
}

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::light_pattern
