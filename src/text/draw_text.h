#pragma once
// Drawing glyphs and CP949 text (two-byte Hangul syllables mixed with
// ASCII) straight into the FrameBuffer; only set bits are written.
// Glyphs whose corner is not strictly inside (0, 0)..(620, 460) are skipped whole.
#include <cstdint>

void DrawGlyph16(int x, int y, uint8_t colour, const uint8_t* glyph);
void DrawGlyph8(int x, int y, uint8_t colour, const uint8_t* glyph);

// A syllable takes 16 pixels (drawn 4 pixels into its cell), every other
// byte 8. Two-byte codes that are not Hangul syllables draw nothing.
void DrawText(int x, int y, const char* text);
// printf rules into a 1,000-byte buffer (longer results are cut), then DrawText.
void DrawTextF(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));

// The glyph of the two-byte code at `text` (its lead byte is 0x80 or
// more), composed now; null when the pair is not a Hangul syllable.
const uint8_t* SyllableGlyph(const uint8_t* text);
