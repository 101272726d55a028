#pragma once
// The shared art pieces every room is built from. Each piece has a drawing function that rooms
// can call with their own parameters, and a few ready art classes registered by
// registerSharedArt. docs/art.md describes the look and lists the classes.
#include <functional>
#include <string>

#include "assets/art/materials.h"
#include "platform/art.h"

namespace kh {

class ArtLibrary;

// Registers every shared art class (HUD, rooms, doors, items, controls, keypads, exits,
// furniture and the sample room).
void registerSharedArt(ArtLibrary& lib);

namespace art {

// --- HUD: inventory slot, tray, caption plate, options button, sparkles (hud.cpp) ---
void drawSlot(Painter& p, bool selected);
void registerHudArt(ArtLibrary& lib);

// --- Room shells (rooms.cpp) ---
enum class WallKind { Wallpaper, Stripes, Planks, Stone, Wainscot };
enum class LightKind { Window, Lamp, Sconce, NightWindow };
struct RoomStyle {
    Mood mood;
    WallKind wall = WallKind::Wallpaper;
    LightKind light = LightKind::Window;
    double lightX = 170;  // where the light source hangs or the window stands
};
// Draws a whole room shell over the 800 by 480 screen: wall, skirting, floor, light, vignette.
// With `light`, the vignette goes into it instead, for a picture that lays more soft light and
// shade over the room to paint them all at once (see SoftLayers).
void drawRoomShell(Painter& p, const RoomStyle& style, SoftLayers* light = nullptr);
void registerRoomArt(ArtLibrary& lib);

// --- Hit shapes (shared.cpp): what takes presses where the drawing alone would not ---
// A rounded box with its top left at (x, y), w by h, corners of `radius`.
std::function<void(Painter&, int frame)> hitBox(double x, double y, double w, double h,
                                                double radius = 10);
// An inventory icon's: the whole slot, so that a finger anywhere on it selects the item.
std::function<void(Painter&, int frame)> slotHit();

// --- Doors (doors.cpp): registration point at the bottom centre of the doorway ---
enum class DoorStyle { Panel, Plank, Iron, Arched };
struct DoorLook {
    DoorStyle style = DoorStyle::Panel;
    Tone leaf = tone::kWood;     // the door leaf
    Tone frame = tone::kWalnut;  // the frame around it
};
// open = false: closed; open = true: swung open on its hinges, warm light beyond. `shake` moves
// the closed leaf sideways in its frame by that many units (the locked rattle).
void drawDoor(Painter& p, const DoorLook& look, bool open, double shake = 0);
// The hit area of a door (the doorway and its frame).
void drawDoorHit(Painter& p);
void registerDoorArt(ArtLibrary& lib);

// --- The locked rattle (doors.cpp) ---
// How far a locked thing is jolted sideways on tick t of its rattle, in units: four clunks in
// step with the locked-door sound's, each dying away over a few ticks; 0 between and after.
double rattleShake(int t);
// The rattle as an art class's effect (kLockedRattle): `draw` draws the frame shaken by a shake
// from rattleShake, which reaches at most `reach` units past the frame's drawing.
ArtEffect rattleEffect(std::function<void(Painter&, int frame, double shake)> draw, double reach);

// --- Keys and items (items.cpp): scene form and icon form of each ---
enum class KeyStyle { Brass, Iron, Silver };
void drawKey(Painter& p, KeyStyle style);  // about 64 by 26 units, centred on the origin
// The tin bucket without its brim (centre registration), for pails that show their own water.
void drawBucketBody(Painter& p);
void registerItemArt(ArtLibrary& lib);

// --- Controls: buttons, dial faces, pair tiles (controls.cpp) ---
enum class DialKind { Digits, Symbols, Colours, Pictures };
int dialFaceCount(DialKind kind);
// The face `index` (0 based) of a dial, about 64 units square, centred on the origin.
void drawDialFace(Painter& p, DialKind kind, int index);
// Tile pictures of the pair boards (0 based, kTilePictures of them).
inline constexpr int kTilePictures = 9;
enum class TileState { FaceDown, Chosen, Matched };
void drawTile(Painter& p, int picture, TileState state);
void registerControlArt(ArtLibrary& lib);

// --- Keypad (keypad.cpp) ---
struct KeypadNames {
    std::string cls;          // art class name
    std::string digitPrefix;  // "nm": keys nm0 .. nm9
    std::string clear;        // "nmC"
    std::string closeX;       // "cSule": the cross in the corner
    std::string closeBack;    // "cTagasi": the back button under the keys
    std::string display;      // "cArv": the display text field
};
void registerKeypadArt(ArtLibrary& lib);

// --- Exit animations (exits.cpp) ---
// Frames of every exit animation but stage 60's, and of stage 60's.
inline constexpr int kExitFrames = 96;
inline constexpr int kExitFrames60 = 60;
// The class name of stage N's exit animation.
std::string exitClassName(int stage);
void registerExitArt(ArtLibrary& lib);

// A small brass knob at (x, y), with its shadow.
void knob(Painter& p, double x, double y, double r);

// --- Furniture, the sample room and the board of pieces (furniture.cpp) ---
void registerFurnitureArt(ArtLibrary& lib);

}  // namespace art
}  // namespace kh
