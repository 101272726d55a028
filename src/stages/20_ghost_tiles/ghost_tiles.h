#pragma once
// Stage 20, the ghost tiles: its class names, frames and the places of its pieces, shared by its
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

namespace kh::stages::ghost_tiles {

// A dusk parlour at night: the moon in the window, a floor lamp at the left.
inline constexpr const char* kRoomShell = "roomShellCH8";
inline constexpr double kWindowX = 462;  // the middle of the moonlit window
// The floor lamp, unlit (registration point at the middle of its foot), and its light
// (`valgusCH8`): the lit shade, the glow about it and the cone it throws, drawn over the lamp
// from the same point. The light takes no presses.
inline constexpr const char* kFloorLamp = "floorLampCH8";
inline constexpr const char* kLampLight = "lampLightCH8";
inline constexpr double kLampX = 74, kLampY = 370;
// The dark that falls over the room while the lamp is off: a night-blue veil over the whole
// screen, thinner where the moon comes in. Registration point at the top left; no presses.
inline constexpr const char* kDarkness = "darknessCH8";

// The portrait on the wall: a gilt frame around nine square wells, one for each tile, each with
// its shadow; the pale canvas behind them shows through the seams. Registration point at the
// middle of the picture.
inline constexpr const char* kPortraitFrame = "portraitFrameCH8";
inline constexpr double kPortraitX = 250, kPortraitY = 190;
inline constexpr double kTilePitch = 66;  // from tile middle to tile middle
inline constexpr double kTileSize = 64;   // a tile's side
inline constexpr double kPictureHalf = 1.5 * kTilePitch;
// A tile: one ninth of the lady's portrait (frame k is tile ty<k>, row by row from the top left),
// upright at rotation 0. Every tile shows a piece of her or of the gilt oval around her, so a
// tile turned away reads as wrong on its own and the seams show where the picture breaks.
// Registration point at its middle; it holds no children.
inline constexpr const char* kTile = "portraitTileCH8";
inline constexpr int kTiles = 9;

// The card tucked under the window: "She only comes in the dark".
inline constexpr const char* kNote = "noteCH8";
inline constexpr double kNoteX = 482, kNoteY = 292;

// The light switch under the window, clear of the door leaf when it swings open: the brass plate on
// the wall, and over it the toggle
// (`lyliti`), its lever painted with luminous paint that glows in the dark. Frame 1 the lever
// up (on), frame 2 down (off); its hit area is the whole plate.
inline constexpr const char* kSwitchPlate = "switchPlateCH8";
inline constexpr const char* kSwitch = "lightSwitchCH8";
inline constexpr int kSwitchOn = 1, kSwitchOff = 2;
inline constexpr double kSwitchX = 396, kSwitchY = 286;

// The lady of the portrait (`vaim`): rests on frame 1 (nothing); played from frame 2 she
// glows up beside the key on the floor, lingers, then drifts back up into her portrait and
// fades, and stops on her last frame, gone. She takes no presses. Registration point at the
// middle of the portrait.
inline constexpr const char* kGhost = "ghostCH8";
inline constexpr int kGhostFrames = 84;
// Where she leaves the key, on the floor under the portrait.
inline constexpr double kKeyX = 312, kKeyY = 394;

inline constexpr double kDoorX = 668;

// The room's unit and its art, as the list of rooms registers them.
std::unique_ptr<game::StageUnit> makeUnit(game::RoomServices& game, const game::StageRow& row);
void registerArt(ArtLibrary& lib);

}  // namespace kh::stages::ghost_tiles
