// The ending picture "ending.dat": the village by the water under the full
// moon in its halo, as on the title, and in the yard before the houses the
// family together again, the grandmother, the father and the hero; the
// game's name and "끝" in the title's gold.
#include <algorithm>
#include <cmath>

#include "formats/pcx.h"
#include "mkdemo/cast_members.h"
#include "mkdemo/demo.h"
#include "mkdemo/scenery.h"
#include "mkdemo/sprite_art.h"
#include "mkdemo/title_scene.h"

namespace {

constexpr int kYard = 432;      // the yard's edge, where the water was
constexpr int kFeet = 470;      // where the family stands
constexpr int kEnlarge = 2;     // the figures, twice their size in play
constexpr int kYardRamp = 73;   // the backdrop's darkest hills
constexpr int kYardLevels = 12;

// One of the cast as he stands, enlarged, its feet at (x, kFeet); facing `dir`.
void PaintMember(Canvas& c, int charId, int dir, int x) {
  static const std::vector<CastMember> cast = DemoCast();
  const auto m = std::find_if(cast.begin(), cast.end(), [&](const CastMember& m) { return m.charId == charId; });
  if (m == cast.end()) return;
  const Canvas figure = DrawFigure(m->look, Pose{}, dir);
  for (int y = 0; y < figure.height; ++y)
    for (int fx = 0; fx < figure.width; ++fx)
      if (const uint8_t px = figure.Get(fx, y))
        for (int k = 0; k < kEnlarge * kEnlarge; ++k)
          c.Set(x + (fx - kFootX) * kEnlarge + k % kEnlarge, kFeet + (y - kFootY) * kEnlarge + k / kEnlarge, px);
}

// The dark yard in the foreground, its grass tipped with moonlight at the
// edge, and under the family the shadow the moon behind them casts.
void PaintYard(Canvas& c) {
  for (int y = kYard; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      const double fromEdge = y - kYard - 3 * std::sin(x / 23.0);
      if (fromEdge < 0) continue;
      double v = fromEdge < 2 ? 0.8 : 0.35 - 0.25 * fromEdge / (c.height - kYard) + 0.1 * (Hash(x * 7 + y * 131) % 3 == 0);
      if (std::abs(x - 320) < 110 && std::hypot((x - 320) / 110.0, (y - kFeet - 4) / 8.0) < 1) v = 0.05;
      c.Set(x, y, static_cast<uint8_t>(kYardRamp + std::clamp(static_cast<int>(v * (kYardLevels - 1)), 0, kYardLevels - 1)));
    }
}

// A clear-backed canvas over the picture with its top left at (x, y).
void Overlay(Canvas& c, const Canvas& top, int x, int y) {
  for (int ty = 0; ty < top.height; ++ty)
    for (int tx = 0; tx < top.width; ++tx)
      if (const uint8_t px = top.Get(tx, ty)) c.Set(x + tx, y + ty, px);
}

Canvas EndingPicture(const Demo& demo) {
  Canvas c = TitleScene();
  PaintYard(c);
  PaintMember(c, 16, 0, 250);   // the grandmother, turned to her son
  PaintMember(c, 19, 1, 320);   // the father
  PaintMember(c, 103, 2, 390);  // the hero in his jacket
  const Canvas name = TitleName(demo), end = TitleLettering(demo, "끝", {3.0, 4.0, 0});
  Overlay(c, name, 24, 28);
  Overlay(c, end, 24 + (name.width - end.width) / 2, 28 + name.height + 4);
  return c;
}

}  // namespace

bool MakeEnding(const Demo& demo) {
  const Canvas c = EndingPicture(demo);
  return WriteDemoFile(demo, "CDDATA/ending.dat", EncodePcx(c.width, c.height, c.pixels.data(), BackdropPalette().rgb));
}
