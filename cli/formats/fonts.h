#pragma once
// Writers of the two bitmap fonts: "han.fnt" (each shape set after an empty
// glyph) and "eng.fnt" (96 ASCII glyphs of 8x16).
#include <cstdint>
#include <vector>

#include "text/fonts.h"

std::vector<uint8_t> EncodeHangulFont(const HangulFont& font);
std::vector<uint8_t> EncodeAsciiFont(const uint8_t (&glyphs)[kAsciiGlyphs][kGlyph8Bytes]);
