#pragma once
// The game's one font, loaded once from the font files the install scripts provide.
struct _cairo_font_face;

namespace kh {
// The font face for regular or bold text; null if no font file could be loaded (cairo's own
// default font is then used, and one message goes to standard error).
_cairo_font_face* gameFontFace(bool bold);
}  // namespace kh
