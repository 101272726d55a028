#pragma once
// The painter: every vector drawing of the game goes through it. It records what it is asked
// to draw into a draw list (draw_list.h), which a backend replays (render_backend.h); it keeps
// the current transform, current point, clip extent and font itself, so art can ask for them
// without any backend. Colour transforms and the alpha factor are applied to colours as they
// are set.
//
// Angles are in degrees, coordinates in the current user space. In hit mode (used to find the
// shape that takes presses) every paint counts as opaque: hit tests and bounds come from the
// geometry of what is recorded, whatever its colour, so a shape drawn faintly still takes
// presses where it is drawn. Art may draw another shape in hit mode (light that takes no
// presses is left out); the painter notes that it asked.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/render/draw_list.h"
#include "platform/render/image.h"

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
    PatternImage(const PatternImage&) = delete;
    PatternImage& operator=(const PatternImage&) = delete;

    int width() const { return image_->width(); }
    int height() const { return image_->height(); }
    // Draws into the picture with a painter whose user space is the picture's pixels.
    void draw(const std::function<void(Painter&)>& fn);
    // Its pixels, for lists that paint with it (they keep them alive).
    std::shared_ptr<const Image> image() const { return image_; }

  private:
    std::shared_ptr<Image> image_;
};

class Painter {
  public:
    // Records into `out`, after what it holds.
    explicit Painter(DrawList& out, bool hitMode = false);
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    bool hitMode() const {
        askedHitMode_ = true;
        return hitMode_;
    }
    // Did the drawing ask for hitMode()? If not, what it records is its hit shape as well.
    bool askedHitMode() const { return askedHitMode_; }
    DrawList& list() { return out_; }

    // --- State ---
    void save();
    void restore();
    // How many saves (and groups) are open.
    size_t saveDepth() const { return saved_.size(); }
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
    // The end of the path so far, in user space ((0, 0) when the path is empty).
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
    void fillRect(double x, double y, double w, double h, Color c);
    void fillCircle(double cx, double cy, double r, Color c);

    // --- Text, in the game's one font ---
    void setFont(double size, FontWeight weight = FontWeight::Normal);
    // Draws text with its baseline starting at (x, y).
    void text(double x, double y, std::string_view utf8);
    double textWidth(std::string_view utf8) const;
    // Font ascent and descent for the current size.
    double fontAscent() const;
    double fontDescent() const;

    // --- Pictures ---
    // Paints a pixel buffer with its top left at (x, y), through the colour transform and the
    // alpha factor (a flat tint paints the buffer's shape in the tint's colour).
    void drawBuffer(const PixelBuffer& buf, double x, double y, double alpha = 1.0);

    // --- For the renderer ---
    // The target's size in pixels: the clip extent starts as the target (no op is recorded).
    void setTargetSize(int width, int height);
    // What the clip can let through, as a rectangle of the target (huge when nothing clips).
    Rect clipExtents() const { return st_.clip; }
    // A recorded list drawn with the current transform, colour transform and alpha factor.
    void drawList(const DrawList& list);
    // A picture on the target's own pixels with its top left at (x, y), as it is (a kept
    // picture already has its colour and alpha).
    void drawImageOnTarget(const std::shared_ptr<const Image>& img, double x, double y);
    // Draws to a new layer until endGroup / endGroupMasked, as save() does; only the part of it
    // within `within` (target pixels) and the clip extent shows.
    void beginGroup(const Rect& within);
    // The layer onto what lies beneath, times alpha, with the blend; as restore() after.
    void endGroup(double alpha, GroupBlend blend);
    // The two layers begun last: the top one the mask, the one below it the content (drawn
    // through the mask's alpha).
    void endGroupMasked(GroupBlend blend);

  private:
    struct SourceData;
    struct State {
        Matrix m;  // user space to target
        Rect clip{-1e9, -1e9, 2e9, 2e9};
        double fontSize = 14;
        FontWeight weight = FontWeight::Normal;
        // The source as art set it, in user space `space`; colours already transformed.
        bool solid = true;
        Color color{0, 0, 0, 1};
        std::shared_ptr<const SourceData> data;
        Matrix space;
        uint64_t serial = 0;
        // What the list holds now: its transform and the source it was last given.
        Matrix emitted;
        uint64_t emittedSerial = 0;
        Matrix emittedSpace;
    };
    void emitMatrix(const Matrix& m);
    void needMatrix() { emitMatrix(st_.m); }
    // The source ready for a fill or paint (given in its own space) or for a stroke or text
    // (given in the current transform).
    void needSource(bool inCurrentSpace);
    void emitSource(const Matrix& in);
    void setSource(std::shared_ptr<const SourceData> data);
    void addToPath(Point targetPoint);
    void addBoxToPath(const Rect& user);
    void pathDone();

    DrawList& out_;
    bool hitMode_;
    mutable bool askedHitMode_ = false;
    ColorTransform ct_;
    double alphaFactor_ = 1.0;
    State st_;
    std::vector<State> saved_;
    uint64_t nextSerial_ = 1;
    // The path's extent in target space, and its current point (target space).
    Rect pathBox_;
    bool hasPath_ = false;
    bool hasPoint_ = false;
    Point point_, subpathStart_;
};

}  // namespace kh
