#pragma once
// The game's one font for cairo, loaded once from the font files the install scripts provide
// (the desktop and headless builds only; see font_metrics.h for what the rest of the game sees).
struct _cairo_font_face;
struct _cairo_font_options;

namespace kh {
// The font face for regular or bold text; null if no font file could be loaded (cairo's own
// default font is then used, and one message goes to standard error). Safe from any thread.
_cairo_font_face* gameFontFace(bool bold);
// Unhinted metrics and outlines: a line of text has the same width at every window size.
const _cairo_font_options* gameFontOptions();
}  // namespace kh
