/*
 * Reads a .hex glyph file into a map keyed by code point and turns UTF-8 text into the code points
 * that serve as its keys. A bad glyph length stops the load, leaving the glyphs read before it in
 * the map.
 */
#include "mkdemo/unifont.h"

#include <fstream>

bool LoadUnifont(const std::string& file, Unifont& out, std::string& error) {
  std::ifstream in(file);
  if (!in) {
    error = file + ": cannot open (Debian package 'unifont')";
    return false;
  }
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string hex = line.substr(colon + 1);
    if (hex.size() != 32 && hex.size() != 64) {
      error = file + ":" + std::to_string(number) + ": glyph is neither 8 nor 16 pixels wide";
      return false;
    }
    UnifontGlyph g;
    g.width = hex.size() == 32 ? 8 : 16;
    int digits = g.width / 4;
    for (int y = 0; y < 16; ++y) {
      unsigned long bits = std::stoul(hex.substr(y * digits, digits), nullptr, 16);
      // Eight-pixel rows move to the high byte, so bit 15 is leftmost at both widths: 0x81 becomes
      // 0x8100.
      g.rows[y] = static_cast<uint16_t>(g.width == 8 ? bits << 8 : bits);
    }
    out[static_cast<uint32_t>(std::stoul(line.substr(0, colon), nullptr, 16))] = g;
  }
  return true;
}

std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    // The mask keeps the lead byte's payload bits: E2 82 AC gives 2, then 0x82, then 0x20AC.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3F);
    out += cp;
    i += extra + 1;
  }
  return out;
}
