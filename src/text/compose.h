#pragma once
// Composition of a Hangul syllable from its Johab code: the three parts,
// the shape set each is drawn from, and the overlaid 16x16 glyph.
#include <cstdint>

struct SyllableParts {
  int initial = 0;  // glyph index 1..19, 0 for none
  int vowel = 0;    // 1..21, 0 for none
  int final = 0;    // 1..27, 0 for none
  int initialSet = 0;
  int vowelSet = 0;
  int finalSet = 0;
};

SyllableParts SplitJohab(uint16_t johab);
// The composition buffer of the font state, holding the syllable's glyph.
const uint8_t* ComposeSyllable(uint16_t johab);
