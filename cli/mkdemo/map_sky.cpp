// The open sky over a hilltop or behind a camp: night blue deepening
// upwards, stars, far ridges along the horizon, a rose glow in the east
// before dawn, and the full moon in its halo.
#include <algorithm>
#include <cmath>

#include "mkdemo/map_painters.h"
#include "mkdemo/scenery.h"
#include "mkdemo/sprite_art.h"

namespace {

// The horizon's height at x along the step's points (taken west to east).
double HorizonAt(const std::vector<int>& n, double x) {
  const int points = static_cast<int>(n.size()) / 2;
  if (x <= n[0]) return n[1];
  for (int p = 0; p + 1 < points; ++p)
    if (x <= n[2 * p + 2]) {
      const double t = (x - n[2 * p]) / std::max(1, n[2 * p + 2] - n[2 * p]);
      return n[2 * p + 1] + t * (n[2 * p + 3] - n[2 * p + 1]);
    }
  return n.back();
}

// How far up the sky ramp a pixel lies, from its colour.
double SkyLevel(uint8_t c) { return (c - mapcol::kSky.first) / double(mapcol::kSky.count - 1); }

}  // namespace

void PaintSky(MapArt& art, const RecipeStep& step) {
  const bool dawn = RecipeWordIndex(step, 0) == 1;
  const std::vector<int>& n = step.numbers;
  for (int x = 0; x < art.Width(); ++x) {
    const double horizon = HorizonAt(n, x);
    const double ridge = horizon - 14 - 10 * art.Fractal(x, 0, 90, 125);  // far hills against the sky
    for (int y = 0; y < horizon && y < art.Height(); ++y) {
      const double t = y / horizon;  // 0 at the top, 1 at the horizon
      if (y >= ridge) {
        art.Ground(x, y, RampColour(mapcol::kDark, 0.05 + 0.12 * (y - ridge) / (horizon - ridge), x, y));
        continue;
      }
      const double east = static_cast<double>(x) / art.Width();
      const double glow = dawn ? t * t * (0.2 + 0.8 * east) : 0;
      if (glow > 0.25 && Dither(x, y, std::min(1.0, (glow - 0.25) * 3))) {
        art.Ground(x, y, RampColour(mapcol::kDawn, 0.15 + 0.5 * glow, x, y));
        continue;
      }
      uint8_t c = RampColour(mapcol::kSky, 0.05 + 0.6 * std::pow(t, 1.6), x, y);
      const uint32_t h = art.Hash(x, y, 126);
      if (h % 500 == 0 && glow < 0.2) c = static_cast<uint8_t>(syscol::kGrey + 4 + h / 500 % 4);  // stars
      art.Ground(x, y, c);
    }
    // The brow of the hill darkens where it meets the sky.
    for (int y = static_cast<int>(horizon); y < horizon + 6; ++y)
      if (Dither(x, y, 1 - (y - horizon) / 6)) art.Shade(x, y, 2);
  }
  for (size_t i = 0; i + 3 < n.size(); i += 2) art.Block(n[i], n[i + 1] + 8, n[i + 2], n[i + 3] + 8);
}

void PaintMoon(MapArt& art, const RecipeStep& step) {
  PaintMoonReflection(art, step);
  const double r = step.numbers[2];
  const Moon moon{{double(step.numbers[0]), double(step.numbers[1])}, r, r * 2.6, r * 0.3};
  const int cx = step.numbers[0], cy = step.numbers[1], reach = static_cast<int>(moon.ring + 3 * moon.ringWidth + 2);
  for (int y = cy - reach; y <= cy + reach; ++y)
    for (int x = cx - reach; x <= cx + reach; ++x) {
      if (!art.Inside(x, y) || !art.Sky(x, y)) continue;
      if (moon.Distance(x, y) <= r) {
        art.Ground(x, y, RampColour({syscol::kGrey, 8}, 0.62 + 0.4 * moon.Surface(x, y), x, y));
        continue;
      }
      // The glow and the ring lift the sky towards a pale blue.
      const double halo = moon.Halo(x, y);
      const uint8_t c = art.Picture(x, y);
      const double level = c < mapcol::kSky.first + mapcol::kSky.count ? SkyLevel(c) : 0.5;
      if (halo > 0.5) art.Ground(x, y, RampColour({syscol::kBlue, 8}, 0.35 + 0.6 * (halo - 0.5) * 2, x, y));
      else if (halo > 0.04) art.Ground(x, y, RampColour(mapcol::kSky, level + 0.9 * halo, x, y));
    }
}
