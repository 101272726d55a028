#include "platform/render/font.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kh {

namespace {

struct FontFiles {
    FT_Library library = nullptr;
    cairo_font_face_t* faces[2] = {nullptr, nullptr};
    bool tried[2] = {false, false};
};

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

}  // namespace

cairo_font_face_t* gameFontFace(bool bold) {
    FontFiles& f = fonts();
    int i = bold ? 1 : 0;
    if (f.tried[i]) return f.faces[i];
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

}  // namespace kh
