#pragma once
// Stage 48, the bricked-up archway: its class names, frames and places, shared by its unit and
// its art.
#include <memory>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::collapsed_wall {

// An old parlour whose archway was bricked up long ago.
inline constexpr const char* kRoomShell = "roomShellCH49";

// The stone archway and its brick infill (foot registration: the middle of its sill on the
// floor line). Everything below is placed from it.
inline constexpr const char* kArchway = "brickedArchCH49";
inline constexpr double kArchX = 390;
inline constexpr double kArchHalfW = 110;  // half the width inside the stones
inline constexpr double kArchH = 250;      // from the sill to the top of the round head
inline constexpr double kBrickW = 36, kBrickH = 16;

// The three weak places of the infill, each worn down one blow at a time (centre
// registration); the last frame of each is the finished state.
// `lammar1`: the plaster patch, knocked off with the club hammer.
inline constexpr const char* kPlaster = "plasterPatchCH49";
inline constexpr int kPlasterFrames = 10;
inline constexpr double kPlasterX = kArchX - 52, kPlasterY = 362 - 72;
inline constexpr double kPlasterW = 96, kPlasterH = 110;
// `lammar2`: the planks nailed across the head of the arch, prised off with the crowbar.
inline constexpr const char* kPlanks = "nailedPlanksCH49";
inline constexpr int kPlanksFrames = 15;
inline constexpr double kPlanksX = kArchX, kPlanksY = 362 - 178;
inline constexpr double kPlanksW = 250, kPlanksH = 92;
// `lammar3`: the loose bricks, picked out with the pickaxe onto the lit passage behind.
inline constexpr const char* kLooseBricks = "looseBricksCH49";
inline constexpr int kLooseFrames = 20;
inline constexpr double kLooseX = kArchX + 54, kLooseY = 362 - 64;
inline constexpr double kLooseW = 108, kLooseH = 96;

// `lagunebCH49`, the infill coming down (foot registration, over the archway): rests on frame
// 1, the worn infill; played from frame 2 it crumbles and falls, and it stops on its last
// frame, the archway open onto a lit passage.
inline constexpr const char* kCollapse = "collapsingWallCH49";
inline constexpr int kCollapseFrames = 40;

// The tools, lying in the room (centre registration), and their icons. Each carries a tag
// with the sign that is chalked on the place it works: circle, triangle, square.
inline constexpr const char* kHammer = "clubHammerCH49";
inline constexpr const char* kCrowbar = "crowbarCH49";
inline constexpr const char* kPickaxe = "pickaxeCH49";
inline constexpr const char* kHammerIcon = "clubHammerIconCH49";
inline constexpr const char* kCrowbarIcon = "crowbarIconCH49";
inline constexpr const char* kPickaxeIcon = "pickaxeIconCH49";

// The crate the hammer lies on (foot registration), the planks nailed over the door (door
// registration: the foot of the doorway) and the chalk sketch on the wall (centre).
inline constexpr const char* kCrate = "toolCrateCH49";
inline constexpr const char* kDoorBoards = "doorBoardsCH49";
inline constexpr const char* kSketch = "chalkSketchCH49";

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::collapsed_wall
