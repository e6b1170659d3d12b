/*
 * Splits a Johab code into three glyph indexes, picks a shape set for each from its neighbours,
 * and overlays the 1-bit glyphs in g_fonts.composition. SplitJohab does the lookups and
 * ComposeSyllable the overlaying. Each call reuses that one buffer, so a returned pointer holds
 * its glyph only until the next call.
 */
#include "text/compose.h"

#include <cstring>

#include "text/fonts.h"

namespace {

// The 5-bit vowel field to its glyph index.
constexpr uint8_t kVowelIndex[32] = {0, 0, 0, 1,  2,  3,  4,  5,  0, 0, 6,  7,  8,  9,  10, 11,
                                     0, 0, 12, 13, 14, 15, 16, 17, 0, 0, 18, 19, 20, 21, 0,  0};

// Shape sets by vowel glyph index.
constexpr uint8_t kInitialSetOpen[22] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 3, 3, 3, 1, 2, 4, 4, 4, 2, 1, 3, 0};
constexpr uint8_t kInitialSetClosed[22] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 6, 7, 7, 7, 6, 6, 7, 7, 7, 6, 6, 7, 5};
constexpr uint8_t kFinalSet[22] = {0, 0, 2, 0, 2, 1, 2, 1, 2, 3, 0, 2, 1, 3, 3, 1, 2, 1, 3, 3, 1, 1};

int InitialIndex(int code) { return code >= 2 && code <= 20 ? code - 1 : 0; }

// Code 18 is a gap, hence the two offsets: 17 gives 16 and 19 gives 17.
int FinalIndex(int code) {
  if (code >= 2 && code <= 17) return code - 1;
  if (code >= 19 && code <= 29) return code - 2;
  return 0;
}

void OrGlyph(uint8_t* out, const uint8_t* glyph) {
  for (int k = 0; k < kGlyph16Bytes; ++k) out[k] |= glyph[k];
}

}  // namespace

// 0x8862 holds the fields 2, 3, 2: initial 1, vowel 1, final 1, and from these initial set 5,
// vowel set 2, final set 0.
SyllableParts SplitJohab(uint16_t johab) {
  SyllableParts p;
  p.initial = InitialIndex(johab >> 10 & 31);
  p.vowel = kVowelIndex[johab >> 5 & 31];
  p.final = FinalIndex(johab & 31);
  p.initialSet = p.final ? kInitialSetClosed[p.vowel] : kInitialSetOpen[p.vowel];
  // The initials 1 and 16 (ㄱ and ㅋ) leave room for the vowel differently.
  p.vowelSet = (p.initial == 0 || p.initial == 1 || p.initial == 16 ? 0 : 1) + (p.final ? 2 : 0);
  p.finalSet = kFinalSet[p.vowel];
  return p;
}

const uint8_t* ComposeSyllable(uint16_t johab) {
  const SyllableParts p = SplitJohab(johab);
  const HangulFont& font = g_fonts.hangul;
  uint8_t* out = g_fonts.composition;
  // Copying or clearing first wipes the previous syllable, which the OR steps below would
  // otherwise keep.
  if (p.initial)
    std::memcpy(out, font.initial[p.initialSet][p.initial - 1], kGlyph16Bytes);
  else
    std::memset(out, 0, kGlyph16Bytes);
  if (p.vowel) OrGlyph(out, font.vowel[p.vowelSet][p.vowel - 1]);
  if (p.final) OrGlyph(out, font.final[p.finalSet][p.final - 1]);
  return out;
}
