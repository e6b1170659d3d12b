#pragma once
// Glyphs of GNU Unifont's .hex file: 8 or 16 pixels wide, 16 rows.
#include <cstdint>
#include <map>
#include <string>

struct UnifontGlyph {
  int width = 0;
  uint16_t rows[16] = {};  // bit 15 is the leftmost pixel
  bool Pixel(int x, int y) const { return (rows[y] >> (15 - x)) & 1; }
};

using Unifont = std::map<uint32_t, UnifontGlyph>;

// Reads every glyph; false with a reason when the file is missing or damaged.
bool LoadUnifont(const std::string& file, Unifont& out, std::string& error);
// The UTF-8 text as code points.
std::u32string DecodeUtf8(const std::string& text);
