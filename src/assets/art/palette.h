#pragma once
// The game's palette: every colour the shared art uses, by name. Rooms take their colours from
// here too, so sixty rooms stay one family. Hex values are 0xRRGGBB.
//
// The look: warm storybook rooms lit from the upper left, one dark warm ink for every outline,
// saturated accents only on the things a player can use.
#include <cstdint>

#include "platform/color.h"

namespace kh::art {

namespace pal {

// --- Ink and light ---
inline constexpr uint32_t kInk = 0x2a1d17;        // every outline: a warm near-black
inline constexpr uint32_t kInkSoft = 0x5a4334;    // inner detail lines, seams, grain
inline constexpr uint32_t kShadow = 0x1c120d;     // cast and contact shadows (used with alpha)
inline constexpr uint32_t kHighlight = 0xfff6dc;  // rim light on the upper-left edges
inline constexpr uint32_t kLamp = 0xffe2a0;       // warm light of lamps and open doors
inline constexpr uint32_t kLampCore = 0xfffbea;   // the hot centre of a light
inline constexpr uint32_t kMoon = 0xcfe3ff;       // cool light of night windows
inline constexpr uint32_t kDark = 0x140d0a;       // the darkness of exits and closed-in rooms

// --- Wood (three tones; grain is drawn in the dark tone) ---
inline constexpr uint32_t kWoodLight = 0xd39a5c;
inline constexpr uint32_t kWood = 0xa8693c;
inline constexpr uint32_t kWoodDark = 0x6c3d22;
inline constexpr uint32_t kOakLight = 0xe0b97e;  // pale oak for furniture and tiles
inline constexpr uint32_t kOak = 0xbf8f56;
inline constexpr uint32_t kOakDark = 0x85592f;
inline constexpr uint32_t kWalnutLight = 0x8d5a3b;
inline constexpr uint32_t kWalnut = 0x643a24;
inline constexpr uint32_t kWalnutDark = 0x3d2215;

// --- Metal ---
inline constexpr uint32_t kBrassLight = 0xf8dc8a;
inline constexpr uint32_t kBrass = 0xd9a441;
inline constexpr uint32_t kBrassDark = 0x8c6221;
inline constexpr uint32_t kIronLight = 0xa9b0b8;
inline constexpr uint32_t kIron = 0x6c737c;
inline constexpr uint32_t kIronDark = 0x3b4047;
inline constexpr uint32_t kSilverLight = 0xf1f4f7;
inline constexpr uint32_t kSilver = 0xbfc7cf;
inline constexpr uint32_t kSilverDark = 0x7d8790;
inline constexpr uint32_t kCopper = 0xc46c3c;

// --- Glass, paper, cloth ---
inline constexpr uint32_t kGlass = 0x9fd4e2;  // drawn at kGlassAlpha over what lies behind
inline constexpr double kGlassAlpha = 0.45;
inline constexpr uint32_t kPaper = 0xf4e8c8;
inline constexpr uint32_t kPaperShade = 0xd8c59a;
inline constexpr uint32_t kPaperInk = 0x3b2b20;  // writing on paper
inline constexpr uint32_t kCloth = 0x9c3b32;     // rugs, curtains
inline constexpr uint32_t kClothDark = 0x62221d;

// --- Stone and plaster ---
inline constexpr uint32_t kStoneLight = 0xb9b2a5;
inline constexpr uint32_t kStone = 0x918a7e;
inline constexpr uint32_t kStoneDark = 0x5f5a52;
inline constexpr uint32_t kMortar = 0x6f695f;

// --- Accents: things to use and clues to read ---
inline constexpr uint32_t kRed = 0xd0483b;
inline constexpr uint32_t kOrange = 0xe88a35;
inline constexpr uint32_t kYellow = 0xf3c843;
inline constexpr uint32_t kGreen = 0x5fa453;
inline constexpr uint32_t kTeal = 0x3c9c97;
inline constexpr uint32_t kBlue = 0x3f72bb;
inline constexpr uint32_t kPurple = 0x8458a8;
inline constexpr uint32_t kPink = 0xe58aa5;
inline constexpr uint32_t kWhite = 0xfbf7ee;
inline constexpr uint32_t kBlack = 0x26221f;

// --- Selection and feedback ---
inline constexpr uint32_t kGlow = 0xffd24a;      // the glow of a selected thing
inline constexpr uint32_t kGlowCore = 0xfff3b8;  // its bright inner edge
inline constexpr uint32_t kMatched = 0x6fbf5a;   // a solved pair or a right answer
inline constexpr uint32_t kSparkle = 0xfff1a8;   // the sparkle of a taken item

// --- The HUD (inventory, caption, options) ---
inline constexpr uint32_t kHudPanel = 0x3a2a20;  // the tray under the slots
inline constexpr uint32_t kHudPanelLight = 0x5c4433;
inline constexpr uint32_t kSlotWell = 0x21170f;  // inside of an empty slot
inline constexpr uint32_t kCaption = 0xfbf1d9;   // caption text

}  // namespace pal

// A palette colour as a Color.
inline Color col(uint32_t hex, double alpha = 1.0) {
    return Color::rgb(hex, alpha);
}

// The moods a room can have: the wall, trim and floor colours and the colour of its light.
struct Mood {
    uint32_t wallLight, wall, wallDark;  // wall: lit area, body, corners
    uint32_t trim;                       // skirting, frames, dado rail
    uint32_t floorLight, floor, floorDark;
    uint32_t light;  // colour of the light source and its pool
    double ambient;  // 0 dark .. 1 bright: how strongly corners darken
};

namespace mood {
inline constexpr Mood kAmber{0xeac48b, 0xd2a468, 0x8e6337,   0x6c3d22, 0xb77b47,
                             0x9a6136, 0x5e3820, pal::kLamp, 0.8};
inline constexpr Mood kTeal{0x9cc7c4, 0x6f9f9f, 0x3c5d60, 0x2f4b4d, 0xa8784c,
                            0x87592f, 0x4f331c, 0xfff0c8, 0.75};
inline constexpr Mood kRose{0xe6b5a8, 0xc98c80, 0x7e4b45,   0x5d2e2b, 0x9c6a48,
                            0x7c4d31, 0x462a1a, pal::kLamp, 0.75};
inline constexpr Mood kSage{0xc4cf9e, 0x9daf77, 0x5d6c42, 0x4a3a26, 0xc49360,
                            0xa4733f, 0x634225, 0xfff4d0, 0.85};
inline constexpr Mood kDusk{0xa99cc4, 0x7f70a0, 0x463c5d, 0x2e2740, 0x7c6a80,
                            0x5c4d61, 0x30283a, 0xffd9a0, 0.55};
inline constexpr Mood kNight{0x6f86a6, 0x4b5f80, 0x222c42,   0x1d2333, 0x5b5360,
                             0x433d48, 0x231f28, pal::kMoon, 0.45};
inline constexpr Mood kStone{0xc2b9a6, 0x978f7f, 0x58524a, 0x3e3830, 0x8d8577,
                             0x6e675c, 0x3e3a34, 0xffc978, 0.6};
}  // namespace mood

}  // namespace kh::art
