#pragma once
// The drawing language of the game: outline weights, the light, and one helper per material.
// Every shared piece and every room is drawn with these, so that wood, metal, glass, paper and
// walls look the same everywhere.
//
// Light comes from the upper left: fills run from a lit tone at the top left to a dark tone at
// the bottom right, a thin rim of highlight sits on the upper-left edges, and things standing
// on the floor cast a soft contact shadow down and to the right. Outlines are the one ink
// colour, round-joined, in three weights.
#include <functional>
#include <string>
#include <vector>

#include "assets/art/palette.h"
#include "platform/geometry.h"
#include "platform/render/painter.h"

namespace kh::art {

// --- Outline weights ---
inline constexpr double kLineBold = 3.0;  // large scene pieces: doors, furniture, room trim
inline constexpr double kLine = 2.2;      // items, buttons, tiles, dials, icons
inline constexpr double kLineFine = 1.2;  // inner details: grain, seams, engraving

// A closed outline to fill: its path and the box it lies in (gradients are laid over the box).
struct Shape {
    Rect box;
    std::function<void(Painter&)> path;

    static Shape rect(double x, double y, double w, double h);
    static Shape roundRect(double x, double y, double w, double h, double r);
    static Shape ellipse(double cx, double cy, double rx, double ry);
    static Shape circle(double cx, double cy, double r) { return ellipse(cx, cy, r, r); }
    static Shape polygon(std::vector<Point> pts);
    // A doorway or window with a round top: a rectangle whose top edge is a half circle.
    static Shape arch(double x, double y, double w, double h);

    void trace(Painter& p) const {
        p.newPath();
        path(p);
    }
};

// Three tones of one material, lit to dark.
struct Tone {
    uint32_t light, base, dark;
};
namespace tone {
inline constexpr Tone kWood{pal::kWoodLight, pal::kWood, pal::kWoodDark};
inline constexpr Tone kOak{pal::kOakLight, pal::kOak, pal::kOakDark};
inline constexpr Tone kWalnut{pal::kWalnutLight, pal::kWalnut, pal::kWalnutDark};
inline constexpr Tone kBrass{pal::kBrassLight, pal::kBrass, pal::kBrassDark};
inline constexpr Tone kIron{pal::kIronLight, pal::kIron, pal::kIronDark};
inline constexpr Tone kSilver{pal::kSilverLight, pal::kSilver, pal::kSilverDark};
inline constexpr Tone kStone{pal::kStoneLight, pal::kStone, pal::kStoneDark};
inline constexpr Tone kPaper{pal::kWhite, pal::kPaper, pal::kPaperShade};
inline constexpr Tone kCloth{0xc25a4b, pal::kCloth, pal::kClothDark};
// A tone made from one accent colour (lighter and darker by mixing with light and ink).
Tone of(uint32_t hex);
}  // namespace tone

// Mixes two colours: t = 0 gives a, t = 1 gives b.
uint32_t mix(uint32_t a, uint32_t b, double t);

// --- The basic strokes of the language ---
// Fills the shape with the lit-to-dark gradient of a tone (upper left to lower right).
void shadedFill(Painter& p, const Shape& s, const Tone& t);
// The ink outline of a shape.
void outline(Painter& p, const Shape& s, double weight = kLine);
// The rim light: a thin highlight along the upper-left inside edge of a shape.
void rimLight(Painter& p, const Shape& s, double weight = 2.0, double alpha = 0.55);
// A soft elliptical shadow on the floor under a thing standing at (cx, cy).
void contactShadow(Painter& p, double cx, double cy, double rx, double ry, double alpha = 0.35);
// The glow of a selected thing: soft light around the shape, bright at its edge.
void selectionGlow(Painter& p, const Shape& s, double radius = 10);
// A soft round pool of light (lamps, open doors).
void lightPool(Painter& p, double cx, double cy, double r, uint32_t colour, double alpha);

// --- Gradients over large areas ---
// Set a gradient as the paint source, as setLinearGradient and setRadialGradient do, for painting
// within `area` only. Where the area covers many pixels on screen (at the usual window's scale;
// the art is the same at every size), the gradient is drawn into a
// small picture, one pixel of it for a few on screen, and stretched smoothly over the area: a
// smooth gradient looks the same and costs a small part of working out every pixel of it (a
// slanting linear gradient or a radial one costs about 12 ns a pixel worked out, stretched
// about 2). They return whether a small picture was set.
bool setLinearSource(Painter& p, const Rect& area, double x0, double y0, double x1, double y1,
                     const std::vector<GradientStop>& stops);
bool setRadialSource(Painter& p, const Rect& area, double cx0, double cy0, double r0, double cx1,
                     double cy1, double r1, const std::vector<GradientStop>& stops);
// Fills the shape with a radial gradient (setRadialSource over the shape's box).
void radialFill(Painter& p, const Shape& s, double cx0, double cy0, double r0, double cx1,
                double cy1, double r1, const std::vector<GradientStop>& stops);

// Soft light and shade laid one over another across an area: flat washes over all of it,
// radial gradients over all of it (a vignette) and pools of light that fade out before their
// edge. Painting one over another is associative, so the run is drawn together into one small
// picture and stretched over the area once: the same picture as painting each in turn, for the
// cost of one. Nothing is painted outside the area.
class SoftLayers {
  public:
    explicit SoftLayers(const Rect& area) : area_(area) {}
    // A flat wash of colour.
    void wash(Color c);
    // A radial gradient.
    void radial(double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                std::vector<GradientStop> stops);
    // A pool of light, as lightPool draws it.
    void pool(double cx, double cy, double r, uint32_t colour, double alpha);
    // Paints the layers in the order they were added (in hit mode: each as it would take
    // presses on its own, so washes only).
    void paint(Painter& p) const;

  private:
    struct Layer {
        enum class Kind { Wash, Radial, Pool } kind;
        Color colour;                       // the wash's
        double cx0, cy0, r0, cx1, cy1, r1;  // the gradient's circles
        std::vector<GradientStop> stops;
    };
    void drawLayer(Painter& p, const Layer& l, const Rect& over) const;
    Rect area_;
    std::vector<Layer> layers_;
};

// Paints a pattern that repeats every periodW by periodH units from `origin` over `area` (in
// the current user space): `cell` draws one period at the origin (it may reach into the
// neighbouring periods, not beyond). Every copy over the area is drawn, so the pattern is as
// sharp at every window size (the art's drawing is kept as a picture at the window's own
// resolution, so the copies are drawn once a screen).
void repeatPattern(Painter& p, const Rect& area, Point origin, double periodW, double periodH,
                   const std::function<void(Painter&)>& cell);

// --- Materials: each fills, details, lights and outlines the shape ---
// Wood with grain running along `vertical` planks or across; `planks` > 1 splits it into boards.
void wood(Painter& p, const Shape& s, const Tone& t = tone::kWood, bool vertical = true,
          int planks = 1, double weight = kLineBold);
// Polished metal: a banded gradient with a bright streak.
void metal(Painter& p, const Shape& s, const Tone& t = tone::kBrass, double weight = kLine);
// Glass over whatever lies behind: a pale tint, two reflection streaks, a fine outline.
void glass(Painter& p, const Shape& s, double weight = kLine);
// Paper: flat warm white, a folded corner shade, optional ruled lines.
void paper(Painter& p, const Shape& s, int ruledLines = 0, double weight = kLine);
// Stone blocks in courses over the shape.
void stone(Painter& p, const Shape& s, double blockW = 60, double blockH = 30,
           double weight = kLineBold);
// A plain painted surface (walls, painted doors, cloth): shaded fill, rim light and outline.
void painted(Painter& p, const Shape& s, const Tone& t, double weight = kLine);

// A round rivet or screw head of a metal tone.
void rivet(Painter& p, double x, double y, double r, const Tone& t = tone::kIron);
// A five-point star (sparkles, symbols).
void starPath(Painter& p, double cx, double cy, double rOuter, double rInner, int points = 5,
              double rotationDeg = -90);
// Four-point twinkle: the glint of something precious in the dark.
void twinkle(Painter& p, double cx, double cy, double r, double alpha);
// A line of text centred on cx, its baseline at `baseline`.
void centredText(Painter& p, double cx, double baseline, const std::string& s, double size,
                 bool bold, uint32_t colour);

}  // namespace kh::art
