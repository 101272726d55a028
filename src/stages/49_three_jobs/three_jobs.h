#pragma once
// Stage 49, the room being done up: its class names, frames and places, shared by its unit and
// its art.
#include <memory>
#include <string>

namespace kh {
class ArtLibrary;
namespace game {
class RoomServices;
class StageUnit;
struct StageRow;
}  // namespace game
}  // namespace kh

namespace kh::stages::three_jobs {

// A teal room with a wallpapered upper wall over a wainscot, lit by a bare bulb.
inline constexpr const char* kRoomShell = "roomShellCH51";
// The foreman's job sheet on its clipboard: each job drawn as its tool, an arrow and what it is
// done to, with a count and a tick box. Frame 1 + (spray done) + 2 (sweep done) + 4 (nails done).
inline constexpr const char* kJobSheet = "jobSheetCH51";
inline constexpr int kJobSheetFrames = 8;
inline constexpr int kSprayDone = 1, kSweepDone = 2, kNailsDone = 4;
// The sawhorse the tools (and at last the key) lie on.
inline constexpr const char* kSawhorse = "sawhorseCH51";
// The new dado rail whose six nails stand proud.
inline constexpr const char* kDadoRail = "dadoRailCH51";
// A scrawl on the wallpaper: frame 1 the scrawl, each frame after it one more coat of paint
// sprayed over it, frame 8 painted over clean.
// Each of the four scrawls has its own mark (a star, a zigzag, a spiral, a cross).
inline std::string scrawlClass(int k) {
    return "scrawlCH51_" + std::to_string(k);
}
inline constexpr int kScrawlFrames = 8;
// A heap of sawdust on the floor: frame 1 the full heap, smaller with every sweep, frame 6 swept.
inline constexpr const char* kHeap = "sawdustCH51";
inline constexpr int kHeapFrames = 6;
// A nail in the dado rail: frame 1 standing proud, frame 2 driven home.
inline constexpr const char* kNail = "nailCH51";
inline constexpr int kNailProud = 1, kNailHome = 2;
// The tools: the broom (item 2) and the spray can of wall paint (item 3), with their icons.
inline constexpr const char* kBroom = "broomCH51";
inline constexpr const char* kSprayCan = "sprayCanCH51";

// Places on the screen.
inline constexpr double kSheetX = 96, kSheetY = 160;  // the clipboard's centre
inline constexpr double kSawhorseX = 112;             // the middle of its feet on the floor line
inline constexpr double kSawhorseTop = 322;           // the top of its beam
inline constexpr double kScrawlX0 = 290, kScrawlPitch = 92, kScrawlY = 150;
inline constexpr double kRailY = 238;  // the dado rail's middle
inline constexpr double kRailX0 = 232, kRailX1 = 598;
inline constexpr double kNailX0 = 256, kNailPitch = 63;
inline constexpr double kHeapX0 = 300, kHeapPitch = 112, kHeapY = 392;
inline constexpr double kDoorX = 700;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::three_jobs
