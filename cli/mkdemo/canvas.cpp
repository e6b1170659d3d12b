#include "mkdemo/canvas.h"

void Canvas::Rect(int x, int y, int w, int h, uint8_t c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, c);
}

void Canvas::Disc(int cx, int cy, int r, uint8_t c) {
  for (int j = -r; j <= r; ++j)
    for (int i = -r; i <= r; ++i)
      if (i * i + j * j <= r * r) Set(cx + i, cy + j, c);
}

int Canvas::Text(const Unifont& font, int x, int y, const std::string& utf8, int scale, uint8_t c) {
  int start = x;
  for (char32_t cp : DecodeUtf8(utf8)) {
    auto it = font.find(cp);
    if (it == font.end()) continue;
    const UnifontGlyph& g = it->second;
    for (int gy = 0; gy < 16; ++gy)
      for (int gx = 0; gx < g.width; ++gx)
        if (g.Pixel(gx, gy)) Rect(x + gx * scale, y + gy * scale, scale, scale, c);
    x += g.width * scale;
  }
  return x - start;
}

int Canvas::TextWidth(const Unifont& font, const std::string& utf8, int scale) const {
  int w = 0;
  for (char32_t cp : DecodeUtf8(utf8)) {
    auto it = font.find(cp);
    if (it != font.end()) w += it->second.width * scale;
  }
  return w;
}

void Palette::Set(int entry, int r, int g, int b) {
  rgb[entry * 3] = static_cast<uint8_t>(r);
  rgb[entry * 3 + 1] = static_cast<uint8_t>(g);
  rgb[entry * 3 + 2] = static_cast<uint8_t>(b);
}

void Palette::Ramp(int first, int count, int r0, int g0, int b0, int r1, int g1, int b1) {
  for (int i = 0; i < count; ++i) {
    int d = count > 1 ? count - 1 : 1;
    Set(first + i, r0 + (r1 - r0) * i / d, g0 + (g1 - g0) * i / d, b0 + (b1 - b0) * i / d);
  }
}
