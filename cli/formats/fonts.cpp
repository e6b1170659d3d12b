/*
 * Copies glyph bitmaps from fixed-size arrays into font files, with no header or count.
 */
#include "formats/fonts.h"

#include "common/bytes.h"

namespace {

template <int Sets, int Glyphs>
void WriteSets(ByteWriter& out, const uint8_t (&sets)[Sets][Glyphs][kGlyph16Bytes]) {
  for (const auto& set : sets) {
    out.Zeros(kGlyph16Bytes);
    // `set` is a reference to an array, so sizeof covers all its glyphs and not a pointer.
    out.Bytes(set, sizeof set);
  }
}

}  // namespace

std::vector<uint8_t> EncodeHangulFont(const HangulFont& font) {
  ByteWriter out;
  WriteSets(out, font.initial);
  WriteSets(out, font.vowel);
  WriteSets(out, font.final);
  return out.Data();
}

std::vector<uint8_t> EncodeAsciiFont(const uint8_t (&glyphs)[kAsciiGlyphs][kGlyph8Bytes]) {
  ByteWriter out;
  out.Bytes(glyphs, sizeof glyphs);
  return out.Data();
}
