#pragma once
// Unifont lettering at any size: every inked pixel of a glyph is joined to
// its inked neighbours by round-ended strokes, so that letters grow with
// smooth strokes of an even weight instead of square blocks.
#include <string>

#include "mkdemo/canvas.h"
#include "mkdemo/unifont.h"

struct LetterStyle {
  double scale;     // pixels a glyph pixel
  double weight;    // stroke width in pixels
  double tracking;  // extra room between letters
};

// The text as 1 on 0, on a canvas just large enough for it plus `margin`
// clear pixels on every side.
Canvas LetterMask(const Unifont& font, const std::string& utf8, const LetterStyle& style, int margin);
