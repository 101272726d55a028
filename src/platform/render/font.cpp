/*
 * Opens the regular and bold font files through FreeType, wraps them as cairo faces, and measures
 * text with them. Each weight is tried once and its result, even a failure, is kept for the run in
 * one record behind a mutex. The metrics object builds scaled fonts on those faces with hinting
 * off and caches them behind a mutex of its own. That second mutex is held while the first is
 * taken, so code under the first must not call back into the metrics.
 */
#include "platform/render/font.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "platform/render/font_metrics.h"

namespace kh {

namespace {

// Index 0 is regular and 1 is bold. A null face with `tried` set means that the load failed, not
// that it is still to come.
struct FontFiles {
    std::mutex mutex;
    FT_Library library = nullptr;
    cairo_font_face_t* faces[2] = {nullptr, nullptr};
    bool tried[2] = {false, false};
};

// Built on the first call, whichever thread makes it, so no static initialisation order matters.
FontFiles& fonts() {
    static FontFiles f;
    return f;
}

// The font the install scripts put in place (Debian's fonts-dejavu-core); KEYHOLE_FONT_DIR
// points elsewhere for unusual systems.
std::string fontPath(bool bold) {
    const char* dir = std::getenv("KEYHOLE_FONT_DIR");
    std::string base = dir ? dir : "/usr/share/fonts/truetype/dejavu";
    return base + (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
}

// Measures from cairo's scaled fonts of the game's face, one per size and weight.
class CairoFontMetrics : public FontMetrics {
  public:
    double advance(std::string_view utf8, double size, bool bold) const override {
        if (utf8.empty()) return 0;
        // A string_view need not end in a zero byte, which cairo's text call requires, hence the
        // copy.
        std::string s(utf8);
        cairo_text_extents_t ext;
        cairo_scaled_font_text_extents(font(size, bold), s.c_str(), &ext);
        // The pen's advance, not the ink's width: trailing spaces count, and measured pieces can
        // be laid end to end.
        return ext.x_advance;
    }
    double ascent(double size, bool bold) const override { return extents(size, bold).ascent; }
    double descent(double size, bool bold) const override { return extents(size, bold).descent; }

  private:
    cairo_font_extents_t extents(double size, bool bold) const {
        cairo_font_extents_t fe;
        cairo_scaled_font_extents(font(size, bold), &fe);
        return fe;
    }
    cairo_scaled_font_t* font(double size, bool bold) const {
        std::lock_guard<std::mutex> lock(mutex_);
        // The exact size is the key: 12 and 12.5 are two entries.
        auto key = std::make_pair(size, bold);
        auto it = fonts_.find(key);
        if (it != fonts_.end()) return it->second;
        if (fonts_.size() > 256) {  // sizes drawn once (a shrinking caption) are let go
            for (auto& [k, sf] : fonts_) cairo_scaled_font_destroy(sf);
            fonts_.clear();
        }
        cairo_font_face_t* face = gameFontFace(bold);
        cairo_font_face_t* fallback = nullptr;
        if (!face)
            face = fallback = cairo_toy_font_face_create(
                "sans-serif", CAIRO_FONT_SLANT_NORMAL,
                bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        cairo_matrix_t fm, ctm;
        // The size sits in the font matrix and the other matrix is the identity, so results are in
        // the caller's units before any transform.
        cairo_matrix_init_scale(&fm, size, size);
        cairo_matrix_init_identity(&ctm);
        cairo_scaled_font_t* sf = cairo_scaled_font_create(face, &fm, &ctm, gameFontOptions());
        // The scaled font holds its own reference to the face. Only the fallback's is dropped
        // here; the game's face belongs to the shared record.
        if (fallback) cairo_font_face_destroy(fallback);
        fonts_[key] = sf;
        return sf;
    }
    mutable std::mutex mutex_;
    mutable std::map<std::pair<double, bool>, cairo_scaled_font_t*> fonts_;
};

}  // namespace

cairo_font_face_t* gameFontFace(bool bold) {
    FontFiles& f = fonts();
    std::lock_guard<std::mutex> lock(f.mutex);
    int i = bold ? 1 : 0;
    if (f.tried[i]) return f.faces[i];
    // Set before the attempt, so a missing file is reported once for its weight and not looked for
    // again.
    f.tried[i] = true;
    if (!f.library && FT_Init_FreeType(&f.library) != 0) {
        std::fprintf(stderr, "keyhole: could not start the font library\n");
        return nullptr;
    }
    FT_Face face = nullptr;
    std::string path = fontPath(bold);
    if (FT_New_Face(f.library, path.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "keyhole: font %s not found; using a fallback font\n", path.c_str());
        return nullptr;
    }
    // The face lives for the whole run, like the font file it was loaded from.
    f.faces[i] = cairo_ft_font_face_create_for_ft_face(face, 0);
    return f.faces[i];
}

const cairo_font_options_t* gameFontOptions() {
    static cairo_font_options_t* options = [] {
        cairo_font_options_t* fo = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
        return fo;
    }();
    return options;
}

const FontMetrics& defaultFontMetrics() {
    // Never destroyed: the raster cache's worker may measure text until the very end.
    static const CairoFontMetrics* metrics = new CairoFontMetrics;
    return *metrics;
}

}  // namespace kh
