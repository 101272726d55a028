#pragma once
// The art of the screens outside the stages: the backgrounds behind every screen, the main menu,
// the intro clip, the options panel and its help, the stage select and the final screen. Drawn in
// the shared art language (palette, materials) so that the shell and the rooms are one family.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/art/materials.h"
#include "platform/art.h"

namespace kh {

class ArtLibrary;

// Registers every art class of the shell screens.
void registerShellArt(ArtLibrary& lib);

namespace art::shell {

// --- Registration of each screen's classes ---
void registerBackgroundArt(ArtLibrary& lib);
void registerMenuArt(ArtLibrary& lib);
void registerIntroArt(ArtLibrary& lib);
void registerPanelArt(ArtLibrary& lib);
void registerSelectArt(ArtLibrary& lib);
void registerFinalArt(ArtLibrary& lib);

// Frames of the intro clip; the game leaves for stage 1 when it shows kIntroHandOff.
inline constexpr int kIntroFrames = 96;
inline constexpr int kIntroHandOff = 93;

// --- Text ---
// Text centred on `cx` with its baseline at `y`, in the current colour.
void centredText(Painter& p, double cx, double y, std::string_view s);
// Text with a dark ink edge around it, so it reads on any surface.
void inkedText(Painter& p, double x, double y, std::string_view s, uint32_t fill,
               double edge = 1.6);
void inkedCentredText(Painter& p, double cx, double y, std::string_view s, uint32_t fill,
                      double edge = 1.6);
// Breaks text into lines no wider than `width` at the current font.
std::vector<std::string> wrapText(Painter& p, std::string_view s, double width);

// --- Pieces ---
// The keyhole silhouette (round head over a tapering slot) centred on its head at (cx, cy),
// `s` = 1 is about 20 units wide; adds to the current path.
void keyholePath(Painter& p, double cx, double cy, double s);
// Darkens the edges of a w by h box from (0, 0).
void vignette(Painter& p, double w, double h, double strength);
// The same vignette as a layer of soft shade over a w by h area.
void vignette(SoftLayers& light, double w, double h, double strength);

// The faces a labelled button can have.
enum class ButtonFace { Brass, Teal, Red, Walnut, Green };
Tone faceTone(ButtonFace f);

// A raised button of w by h centred on the origin, with an optional icon drawn left of the
// label (the icon gets the painter translated to its centre) and a pressed look.
void drawLabelButton(Painter& p, double w, double h, std::string_view label, bool pressed,
                     ButtonFace face, double fontSize = 18,
                     const std::function<void(Painter&)>& icon = {});
// A round button of radius r with a glyph drawn in its middle.
void drawRoundButton(Painter& p, double r, bool pressed, ButtonFace face,
                     const std::function<void(Painter&)>& glyph);
// A glyph stroke: a thick ink line under a white one, for crosses, arrows and marks.
void glyphStroke(Painter& p, const std::function<void(Painter&)>& path, double width = 4,
                 uint32_t colour = pal::kWhite);

// A two-frame button class (frame 1 up, frame 2 pressed, rests on frame 1) whose hit area is
// the rectangle `hit` (in the class's own coordinates), pressed look or not.
ArtClass buttonClass(std::string name, std::function<void(Painter&, bool pressed)> draw, Rect hit);

}  // namespace art::shell
}  // namespace kh
