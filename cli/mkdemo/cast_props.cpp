// Props that stand among the figures: a barrel, a signpost, a lantern post.
#include <cmath>

#include "mkdemo/cast.h"
#include "mkdemo/sprite_art.h"
#include "mkdemo/system_palette.h"

namespace {

// A shaded vertical band from x0 to x1 over rows y0..y1 in a ramp: light on the left.
void Column(Canvas& c, int x0, int x1, int y0, int y1, int ramp) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      // The outer columns form a dark outline of shade 1; between them the shade falls from 5 to
      // 2. The lower limit of 1 avoids dividing by zero for a single column.
      const double t = static_cast<double>(x - x0) / std::max(1, x1 - x0);
      const int shade = x == x0 || x == x1 ? 1 : static_cast<int>(6 - 4 * t);
      c.Set(x, y, static_cast<uint8_t>(ramp + shade));
    }
}

void Barrel(Canvas& c) {
  for (int y = kFootY - 26; y <= kFootY; ++y) {
    // Half a sine wave over the height: the half width is 9 at both ends and 11 in the middle.
    const double bulge = std::sin((y - (kFootY - 26)) * 3.14159 / 26);
    const int half = 9 + static_cast<int>(2.5 * bulge);
    Column(c, kFootX - half, kFootX + half, y, y, syscol::kBrown);
  }
  // The bands are tried wider than the barrel and coloured only where a pixel is already set, so
  // they follow its curve. The staves must be drawn first.
  for (int band : {kFootY - 22, kFootY - 13, kFootY - 4})
    for (int x = kFootX - 12; x <= kFootX + 12; ++x)
      if (c.Get(x, band) != 0) c.Set(x, band, syscol::kGrey + 2);
  for (int x = kFootX - 8; x <= kFootX + 8; ++x) c.Set(x, kFootY - 27, syscol::kBrown + 3);
}

void Signpost(Canvas& c) {
  Column(c, kFootX - 2, kFootX + 2, kFootY - 50, kFootY, syscol::kBrown);
  // Drawn after the post, so the board covers its top.
  Bevel(c, kFootX - 18, kFootY - 52, 36, 14, syscol::kKhaki + 6, syscol::kKhaki + 4, syscol::kKhaki + 1);
  for (int x = kFootX - 13; x <= kFootX + 11; x += 3) c.Set(x, kFootY - 45, syscol::kBrown + 1);
}

void Lantern(Canvas& c) {
  Column(c, kFootX - 2, kFootX + 1, kFootY - 60, kFootY, syscol::kGrey);
  Column(c, kFootX - 6, kFootX + 5, kFootY - 72, kFootY - 61, syscol::kOrange);
  for (int x = kFootX - 7; x <= kFootX + 6; ++x) c.Set(x, kFootY - 73, syscol::kGrey + 1);
  // Drawn last, or the lantern's body would cover the light.
  c.Disc(kFootX, kFootY - 67, 2, syscol::kGold + 7);
}

}  // namespace

Canvas DrawProp(PropKind kind) {
  // The same canvas size and foot point serve all three props.
  Canvas c(kFigureWidth, kFigureHeight);
  switch (kind) {
    case PropKind::Barrel: Barrel(c); break;
    case PropKind::Signpost: Signpost(c); break;
    case PropKind::Lantern: Lantern(c); break;
  }
  return c;
}
