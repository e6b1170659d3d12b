/*
 * Fills g_fonts from the two font files through ByteReader. LoadFonts must run before text is
 * drawn, and again after ResetFonts, which clears the glyphs along with the colour.
 */
#include "text/fonts.h"

#include <vector>

#include "common/bytes.h"
#include "common/files.h"
#include "common/paths.h"
#include "common/hangul_johab.h"

FontState g_fonts;

namespace {

template <int Sets, int Glyphs>
void ReadSets(ByteReader& in, uint8_t (&sets)[Sets][Glyphs][kGlyph16Bytes]) {
  // For the initials each round skips 32 bytes and reads 19 * 32 = 608.
  for (auto& set : sets) {
    in.Skip(kGlyph16Bytes);  // every block starts with an empty glyph
    in.Read(set, sizeof set);
  }
}

// Fills the caller's path as well, since the ByteReader is given it to name the file.
std::vector<uint8_t> ReadFontFile(const char* fileName, PathBuffer& path) {
  DataPath(path, kDirCdData, fileName);
  return ReadWholeChecked(path);
}

}  // namespace

void ResetFonts() { g_fonts = FontState{}; }

// The order is the file's: vowels start at byte 5120 and finals at 7936.
void ReadHangulFont(ByteReader& in, HangulFont& out) {
  ReadSets(in, out.initial);
  ReadSets(in, out.vowel);
  ReadSets(in, out.final);
}

void ReadAsciiFont(ByteReader& in, uint8_t (&out)[kAsciiGlyphs][kGlyph8Bytes]) { in.Read(out, sizeof out); }

void LoadFonts(const char* hangulFile, const char* asciiFile) {
  PathBuffer path;
  std::vector<uint8_t> bytes = ReadFontFile(hangulFile, path);
  ByteReader hangul(bytes, path);
  ReadHangulFont(hangul, g_fonts.hangul);
  bytes = ReadFontFile(asciiFile, path);
  ByteReader ascii(bytes, path);
  ReadAsciiFont(ascii, g_fonts.ascii);
  Cp949ToJohab(kKsFirstLead, kKsFirstTrail);  // the table is built now rather than in the first frame that shows text
}
