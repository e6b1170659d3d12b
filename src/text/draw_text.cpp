/*
 * Turns CP949 text into pixels in the frame buffer. DrawTextF formats and calls DrawText, which
 * walks the bytes, has SyllableGlyph compose each two-byte code and passes the bitmaps on to
 * DrawGlyph. DrawText reads its colour once from g_fonts.textColour, so callers set that
 * beforehand.
 */
#include "text/draw_text.h"

#include <cstdarg>
#include <cstdio>

#include "common/format.h"
#include "common/hangul_johab.h"
#include "text/compose.h"
#include "text/fonts.h"
#include "video/display.h"

namespace {

constexpr int kGlyphMargin = 20;
constexpr int kSyllableInset = 4;
constexpr int kFormatBufferSize = 1000;

template <int RowBytes>
void DrawGlyph(int x, int y, uint8_t colour, const uint8_t* glyph) {
  // At the largest allowed x, 619, a 16-pixel row ends at column 634, so the loops below need no
  // bounds check for each pixel.
  if (x <= 0 || x >= kScreenWidth - kGlyphMargin || y <= 0 || y >= kScreenHeight - kGlyphMargin) return;
  uint8_t* pixels = AccessFrameBuffer();
  const FrameBuffer& frame = g_display.frame;
  for (int row = 0; row < 16; ++row) {
    uint8_t* out = pixels + frame.rowOffset[y + row] + x;
    for (int b = 0; b < RowBytes; ++b, out += 8) {
      uint8_t bits = glyph[row * RowBytes + b];
      // The byte shift drops the top bit, and the loop ends once no set bits remain: 0xA0 takes
      // three steps.
      for (int col = 0; bits; ++col, bits = static_cast<uint8_t>(bits << 1))
        if (bits & 0x80) out[col] = colour;
    }
  }
}

}  // namespace

void DrawGlyph16(int x, int y, uint8_t colour, const uint8_t* glyph) { DrawGlyph<2>(x, y, colour, glyph); }

void DrawGlyph8(int x, int y, uint8_t colour, const uint8_t* glyph) { DrawGlyph<1>(x, y, colour, glyph); }

const uint8_t* SyllableGlyph(const uint8_t* text) {
  // A lead byte at the end of the text is not converted and gives null, like a pair that is no
  // syllable.
  uint16_t johab = text[1] ? Cp949ToJohab(text[0], text[1]) : 0;
  return johab ? ComposeSyllable(johab) : nullptr;
}

void DrawText(int x, int y, const char* text) {
  const uint8_t colour = g_fonts.textColour;
  for (auto p = reinterpret_cast<const uint8_t*>(text); *p;) {
    if (*p >= 0x80) {
      if (!p[1]) break;  // a lead byte cut off by the end of the text
      if (const uint8_t* glyph = SyllableGlyph(p)) DrawGlyph16(x + kSyllableInset, y, colour, glyph);
      x += 16;
      p += 2;
      continue;
    }
    // Codes up to the space draw nothing but still take 8 pixels.
    if (*p > ' ') DrawGlyph8(x, y, colour, g_fonts.ascii[*p - kAsciiFirst]);
    x += 8;
    ++p;
  }
}

void DrawTextF(int x, int y, const char* format, ...) {
  char text[kFormatBufferSize];
  va_list args;
  va_start(args, format);
  FormatArgsTo(text, sizeof text, format, args);
  va_end(args);
  DrawText(x, y, text);
}
