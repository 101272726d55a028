#pragma once
// The painter: every vector drawing of the game goes through it. It wraps a cairo context; no
// cairo call is made anywhere else except in the renderer and the pixel buffers.
//
// Angles are in degrees, coordinates in the current user space. In hit mode (used to test
// whether a point lies on a drawn shape) every paint is opaque, so a shape drawn faintly still
// takes presses where it is drawn.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"

struct _cairo;
struct _cairo_surface;

namespace kh {

class PixelBuffer;
class Painter;

struct GradientStop {
    double offset;  // 0..1
    Color color;
};

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };
enum class FontWeight { Normal, Bold };

// How a pattern's picture goes on beyond its edges.
enum class PatternExtend {
    Repeat,  // it tiles the plane
    Pad,     // its edge pixels go on outwards
};

// A small picture that art draws for itself and then paints with (Painter::setPattern): the tile
// of a repeating pattern, or soft light drawn at a fraction of the screen's resolution and
// stretched over a large area. Drawing into it changes nothing on screen.
class PatternImage {
  public:
    PatternImage(int width, int height);  // transparent
    ~PatternImage();
    PatternImage(const PatternImage&) = delete;
    PatternImage& operator=(const PatternImage&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Draws into the picture with a painter whose user space is the picture's pixels.
    void draw(const std::function<void(Painter&)>& fn);

  private:
    friend class Painter;
    int width_, height_;
    _cairo_surface* surface_;
};

class Painter {
  public:
    explicit Painter(_cairo* cr, bool hitMode = false);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    bool hitMode() const { return hitMode_; }
    _cairo* context() const { return cr_; }

    // --- State ---
    void save();
    void restore();
    void translate(double x, double y);
    void rotate(double degrees);
    void scale(double sx, double sy);
    void transform(const Matrix& m);
    Matrix matrix() const;
    void setMatrix(const Matrix& m);

    // Colour transform applied to every colour set from now on (the renderer sets it per object).
    void setColorTransform(const ColorTransform& ct) { ct_ = ct; }
    const ColorTransform& colorTransform() const { return ct_; }
    // Extra alpha applied to every colour set from now on.
    void setAlphaFactor(double a) { alphaFactor_ = a; }
    double alphaFactor() const { return alphaFactor_; }

    // --- Paths ---
    void newPath();
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
    void quadTo(double cx, double cy, double x, double y);
    void arc(double cx, double cy, double r, double fromDeg, double toDeg);
    void arcNegative(double cx, double cy, double r, double fromDeg, double toDeg);
    void closePath();
    void rect(double x, double y, double w, double h);
    void roundRect(double x, double y, double w, double h, double r);
    void circle(double cx, double cy, double r);
    void ellipse(double cx, double cy, double rx, double ry);
    void polygon(const std::vector<Point>& pts);
    Point currentPoint() const;

    // --- Paint sources ---
    void setColor(Color c);
    void setColor(uint32_t rgb, double alpha = 1.0) { setColor(Color::rgb(rgb, alpha)); }
    void setLinearGradient(double x0, double y0, double x1, double y1,
                           const std::vector<GradientStop>& stops);
    void setRadialGradient(double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                           const std::vector<GradientStop>& stops);
    // A picture as the paint source: its pixel (u, v) lies at m(u, v) of the current user space,
    // and beyond its edges it repeats or pads. Its colours go through the colour transform and
    // the alpha factor like every colour set here (a transparent pixel takes the alpha offset,
    // as on a pixel buffer). Smooth sampling interpolates between pixels, for a picture shown
    // larger or off the pixel grid; otherwise the nearest pixel is taken.
    void setPattern(const PatternImage& image, const Matrix& m,
                    PatternExtend extend = PatternExtend::Repeat, bool smooth = true);

    // --- Line style ---
    void setLineWidth(double w);
    void setLineCap(LineCap c);
    void setLineJoin(LineJoin j);
    void setDash(const std::vector<double>& dashes, double offset = 0);

    // --- Drawing ---
    void fill();
    void fillPreserve();
    void stroke();
    void strokePreserve();
    void paint();
    void clip();
    void resetClip();
    void fillRect(double x, double y, double w, double h, Color c);
    void fillCircle(double cx, double cy, double r, Color c);

    // --- Text, in the game's one font ---
    void setFont(double size, FontWeight weight = FontWeight::Normal);
    // Draws text with its baseline starting at (x, y).
    void text(double x, double y, std::string_view utf8);
    double textWidth(std::string_view utf8);
    // Font ascent and descent for the current size.
    double fontAscent();
    double fontDescent();

    // --- Pictures ---
    // Paints a pixel buffer with its top left at (x, y), through the colour transform and the
    // alpha factor (a flat tint paints the buffer's shape in the tint's colour).
    void drawBuffer(const PixelBuffer& buf, double x, double y, double alpha = 1.0);

  private:
    _cairo* cr_;
    bool hitMode_;
    ColorTransform ct_;
    double alphaFactor_ = 1.0;
    double fontSize_ = 14;
    FontWeight weight_ = FontWeight::Normal;
};

}  // namespace kh
