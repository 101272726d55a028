#pragma once
// Stage 4, the fireplace: its class names and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::fireplace {

inline constexpr const char* kRoomShell = "roomShellCH5";  // stone, lit by the sconce and fire
// The hand pump (`bucket`): rests on frame 1; played from frame 2 it brings the pail under the
// spout, pumps it full and takes it away again, and stops on its last frame.
inline constexpr const char* kHandPump = "handPumpCH5";
inline constexpr int kPumpFrames = 60;
// The fireplace: frame 1 burning, frame 2 put out; its flames and smoke loop.
inline constexpr const char* kFireplace = "fireplaceCH5";
inline constexpr int kBurning = 1, kPutOut = 2;
inline constexpr const char* kFlames = "flamesCH5";
inline constexpr int kFlameFrames = 12;
inline constexpr const char* kSmoke = "smokeCH5";
inline constexpr int kSmokeFrames = 45;
// Where the key lies in the embers, from the fireplace's registration point (the middle of its
// hearth on the floor line): the unit puts its key there.
inline constexpr double kKeyInFireX = 6, kKeyInFireY = -13;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::fireplace
