#pragma once
// Stage 17, the charge: its class names, places and frames, shared by its unit and its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::charge {

inline constexpr const char* kRoomShell = "roomShellCH29";  // a blaster's store, planked walls
// The sketch pinned on the wall: the four steps of the charge, numbered.
inline constexpr const char* kPlan = "planCH29";

// The three things that make the charge, each with its icon ("...Icon").
inline constexpr const char* kPowder = "powderKegCH29";  // item 1, the powder keg
inline constexpr const char* kFuse = "fuseWireCH29";     // item 2, the coil of firing wire
inline constexpr const char* kPot = "ironPotCH29";       // item 3, the iron pot

// The charge at the foot of the door (`pauk`), registered at its foot on the floor: frame 1 only
// a chalk mark, 2 the pot stands there, 3 filled with powder, 4 wired to the firing box (ready),
// 5 fired. On every frame it holds the blast.
inline constexpr const char* kCharge = "chargeCH29";
inline constexpr int kMarked = 1, kPotPlaced = 2, kFilled = 3, kWired = 4, kFired = 5;
inline constexpr int kChargeFrames = 5;
// The blast (`pauk2`): rests on frame 1, plays once from frame 2 and stops on its last frame,
// which is empty. The door is open from frame kDoorBlown on.
inline constexpr const char* kBlastChild = "pauk2";
inline constexpr const char* kBlast = "blastCH29";
inline constexpr int kBlastFrames = 40;
inline constexpr int kDoorBlown = 11;
inline constexpr double kBlastDy = -24;  // the blast's centre above the charge's foot

// The firing box (`pomm`), registered at the middle of its foot; its pushed button is an effect.
inline constexpr const char* kDetonator = "detonatorCH29";
inline constexpr const char* kPushEffect = "push";
inline constexpr int kPushTicks = 10;

// Where the room stands them. The charge's art runs its wire to the box's terminal from these.
inline constexpr double kDoorX = 600;
inline constexpr double kChargeX = 636, kChargeY = 380;
inline constexpr double kBombX = 420, kBombY = 422;
inline constexpr double kTerminalX = 38, kTerminalY = -22;  // from the box's foot

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::charge
