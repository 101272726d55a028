// SCAFFOLD (the browser build with KEYHOLE_WEB_SCAFFOLD=ON only; goes when the Canvas 2D backend
// lands): where the drawing code records draw lists and leaves the build to bring its backend and
// font metrics, this brings a backend that draws nothing and rough metrics of the game's font
// (every character 0.6 of the size wide; DejaVu Sans's ascent and descent), so text's line boxes
// take presses about where the real ones will.
#if __has_include("platform/render/render_backend.h") && \
                  __has_include("platform/render/font_metrics.h")
#include "platform/render/font_metrics.h"
#include "platform/render/render_backend.h"

namespace kh {

namespace {

struct RoughMetrics final : FontMetrics {
    double advance(std::string_view utf8, double size, bool) const override {
        int characters = 0;
        for (unsigned char c : utf8) characters += (c & 0xC0) != 0x80;
        return 0.6 * size * characters;
    }
    double ascent(double size, bool) const override { return 0.928 * size; }
    double descent(double size, bool) const override { return 0.236 * size; }
};

struct NoDrawing final : RenderBackend {
    void replay(const DrawList&, const PixelTarget&) override {}
    bool writePng(const PixelTarget&, const std::string&) override { return false; }
};

}  // namespace

const FontMetrics& defaultFontMetrics() {
    static RoughMetrics metrics;
    return metrics;
}

RenderBackend& defaultRenderBackend() {
    static NoDrawing backend;
    return backend;
}

}  // namespace kh
#endif
