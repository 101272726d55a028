#pragma once
// The fixed places of every stage screen (800 by 480 logical units, origin top left). The
// inventory bar, the stage caption and the options button stand here on every stage; the
// bottom centre stays free for the banner advert; every tap target is at least kMinTap square.
#include "platform/geometry.h"

namespace kh::art::layout {

inline constexpr double kScreenW = 800;
inline constexpr double kScreenH = 480;

// Smallest side of anything the player is meant to tap.
inline constexpr double kMinTap = 40;

// --- Banner advert: nothing the player needs lies here ---
inline constexpr Rect kBanner{240, 430, 320, 50};

// --- Inventory bar, bottom left: three slots in a tray ---
// A slot's registration point is its centre; icons are placed at the same point, and the
// sparkle of a taken item is created there.
inline constexpr double kSlotSize = 58;  // outer side of a slot (its tap target)
inline constexpr double kSlotY = 437;
inline constexpr double kSlot1X = 44;
inline constexpr double kSlot2X = 110;
inline constexpr double kSlot3X = 176;
inline constexpr Point kSlot[3] = {{kSlot1X, kSlotY}, {kSlot2X, kSlotY}, {kSlot3X, kSlotY}};
inline constexpr double kIconBox = 44;         // an icon fits in a kIconBox square about the centre
inline constexpr Rect kTray{6, 399, 208, 76};  // the tray behind the slots

// --- Stage caption, top left: the text field showing "stage 5" ---
inline constexpr Rect kCaption{16, 12, 150, 30};  // the text field's box (x, y, width, height)
inline constexpr double kCaptionFontSize = 19;
inline constexpr bool kCaptionBold = true;
inline constexpr Rect kCaptionPlate{8, 8, 132, 36};  // the plate behind the caption

// --- Options button, top right: registration point at its centre ---
inline constexpr Point kOptions{762, 38};
inline constexpr double kOptionsSize = 54;

// --- Rooms ---
inline constexpr double kFloorY = 362;    // where the back wall meets the floor
inline constexpr double kSkirtingH = 16;  // skirting board height above kFloorY
inline constexpr double kCeilingY = 0;    // rooms show no ceiling line by default
// The play area: scene objects the player taps lie inside it, clear of the HUD corners.
inline constexpr Rect kPlayArea{0, 64, 800, 334};

// --- Doors: registration point at the bottom centre of the doorway, on the floor line ---
inline constexpr double kDoorW = 150;  // the doorway (inside of the frame)
inline constexpr double kDoorH = 258;
inline constexpr double kDoorFrame = 14;         // frame width around the doorway
inline constexpr Point kDoorSpot{600, kFloorY};  // where the sample room stands its door

// --- Exit animations: placed at the screen centre ---
inline constexpr double kExitX = 400;
inline constexpr double kExitY = 240.2;
inline constexpr int kExitSwitchFrame = 70;    // every stage but 60
inline constexpr int kExitSwitchFrame60 = 33;  // stage 60

}  // namespace kh::art::layout
