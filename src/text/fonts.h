#pragma once
// The two bitmap fonts: the composing Hangul font (shape sets of initial
// consonants, vowels and final consonants) and the 8x16 ASCII font.
// Glyphs are 1 bit a pixel, leftmost pixel in the high bit, rows top down.
#include <cstddef>
#include <cstdint>

class ByteReader;

constexpr int kGlyph16Bytes = 32;  // 16x16, two bytes a row
constexpr int kGlyph8Bytes = 16;   // 8x16, one byte a row

constexpr int kInitialSets = 8;
constexpr int kInitialGlyphs = 19;
constexpr int kVowelSets = 4;
constexpr int kVowelGlyphs = 21;
constexpr int kFinalSets = 4;
constexpr int kFinalGlyphs = 27;
constexpr int kAsciiGlyphs = 96;  // codes 32..127
constexpr int kAsciiFirst = 32;

// Each set is stored in the file after an empty glyph: block sizes and the
// whole "han.fnt" layout.
constexpr size_t kHangulFontSize =
    kGlyph16Bytes * (kInitialSets * (1 + kInitialGlyphs) + kVowelSets * (1 + kVowelGlyphs) +
                     kFinalSets * (1 + kFinalGlyphs));
constexpr size_t kAsciiFontSize = kGlyph8Bytes * kAsciiGlyphs;
static_assert(kHangulFontSize == 11520);

// Glyph k of a set (k = 1..N in the game's numbering) is entry k - 1.
struct HangulFont {
  uint8_t initial[kInitialSets][kInitialGlyphs][kGlyph16Bytes];
  uint8_t vowel[kVowelSets][kVowelGlyphs][kGlyph16Bytes];
  uint8_t final[kFinalSets][kFinalGlyphs][kGlyph16Bytes];
};

struct FontState {
  HangulFont hangul = {};
  uint8_t ascii[kAsciiGlyphs][kGlyph8Bytes] = {};
  uint8_t composition[kGlyph16Bytes] = {};  // the last composed syllable
  uint8_t textColour = 0;                   // palette index every glyph drawing uses
};
extern FontState g_fonts;

void ResetFonts();
// Reads "han.fnt"-style and "eng.fnt"-style files from the CDDATA folder; a
// missing or short file is fatal.
void LoadFonts(const char* hangulFile, const char* asciiFile);
// The layouts themselves, from bytes already read (the reader names the file).
void ReadHangulFont(ByteReader& in, HangulFont& out);
void ReadAsciiFont(ByteReader& in, uint8_t (&out)[kAsciiGlyphs][kGlyph8Bytes]);
