#pragma once
// How wide a line of text is and how high the game's one font stands, at a size, without any
// drawing backend: the painter lays text out with it and records the measures in its lists (the
// line box that hit tests and bounds use). The desktop measures from the bundled font file
// (font.cpp); a browser build supplies its own.
#include <string_view>

namespace kh {

class FontMetrics {
  public:
    virtual ~FontMetrics() = default;
    // How far the pen moves over the text (UTF-8), in units of a font `size` units high.
    virtual double advance(std::string_view utf8, double size, bool bold) const = 0;
    virtual double ascent(double size, bool bold) const = 0;
    virtual double descent(double size, bool bold) const = 0;
};

// The metrics in use: those set by setFontMetrics, else the build's own (defaultFontMetrics).
// Safe to use from the raster cache's worker.
const FontMetrics& fontMetrics();
// Installs other metrics (null: the build's own again). Not owned; it must outlive its use.
void setFontMetrics(const FontMetrics* metrics);
// Defined by the font code built in (font.cpp on the desktop and headless).
const FontMetrics& defaultFontMetrics();

}  // namespace kh
