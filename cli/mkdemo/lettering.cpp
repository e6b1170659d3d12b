#include "mkdemo/lettering.h"

#include <cmath>

namespace {

// Strokes of one glyph, its top-left at `origin`. Stroke edges are snapped
// to whole pixels, so that strokes keep one weight and the gaps between
// them stay open at any scale.
void StrokeGlyph(Canvas& mask, const UnifontGlyph& g, Point origin, const LetterStyle& style) {
  auto inked = [&](int x, int y) { return x >= 0 && y >= 0 && x < g.width && y < 16 && g.Pixel(x, y); };
  auto snap = [&](double v) { return std::round(v - style.weight / 2) + style.weight / 2; };
  auto node = [&](int x, int y) {
    return Point{snap(origin.x + (x + 0.5) * style.scale), snap(origin.y + (y + 0.5) * style.scale)};
  };
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < g.width; ++x) {
      if (!inked(x, y)) continue;
      mask.Line(node(x, y), node(x, y), style.weight, 1);
      if (inked(x + 1, y)) mask.Line(node(x, y), node(x + 1, y), style.weight, 1);
      if (inked(x, y + 1)) mask.Line(node(x, y), node(x, y + 1), style.weight, 1);
      // A diagonal step only where no square corner already joins the two.
      for (int side : {-1, 1})
        if (inked(x + side, y + 1) && !inked(x + side, y) && !inked(x, y + 1))
          mask.Line(node(x, y), node(x + side, y + 1), style.weight, 1);
    }
}

}  // namespace

Canvas LetterMask(const Unifont& font, const std::string& utf8, const LetterStyle& style, int margin) {
  std::vector<const UnifontGlyph*> glyphs;
  double width = 0;
  for (char32_t cp : DecodeUtf8(utf8)) {
    auto it = font.find(cp);
    if (it == font.end()) continue;
    if (!glyphs.empty()) width += style.tracking;
    glyphs.push_back(&it->second);
    width += it->second.width * style.scale;
  }
  Canvas mask(static_cast<int>(std::ceil(width)) + 2 * margin,
              static_cast<int>(std::ceil(16 * style.scale)) + 2 * margin);
  double x = margin;
  for (const UnifontGlyph* g : glyphs) {
    StrokeGlyph(mask, *g, {x, static_cast<double>(margin)}, style);
    x += g->width * style.scale + style.tracking;
  }
  return mask;
}
