// The bandits' camp: a stockade of sharpened logs, canvas tents and the
// fire pit in the yard, whose flames burn in the palette's cycling colours.
#include <algorithm>
#include <cmath>

#include "mkdemo/map_painters.h"
#include "mkdemo/sprite_art.h"

void PaintPalisade(MapArt& art, const RecipeStep& step) {
  const auto& n = step.numbers;
  // Logs from north to south, so that the nearer ones cover the farther.
  const bool southward = n[3] >= n[1];
  const int x1 = southward ? n[0] : n[2], y1 = southward ? n[1] : n[3], x2 = southward ? n[2] : n[0], y2 = southward ? n[3] : n[1];
  const int length = static_cast<int>(std::hypot(x2 - x1, y2 - y1)), logs = std::max(1, length / 9);
  for (int i = 0; i <= logs; ++i) {
    const int lx = x1 + (x2 - x1) * i / logs, ly = y1 + (y2 - y1) * i / logs, base = SnapBase(ly);
    const uint32_t h = art.Hash(lx, ly, 150);
    const int tall = 62 + static_cast<int>(h % 10), point = 9;
    for (int y = ly - tall; y < ly; ++y) {
      const int up = ly - y;
      const double reach = up > tall - point ? 5.0 * (tall - up) / point : 5.0;  // the sharpened top
      for (int x = lx - 5; x <= lx + 5; ++x) {
        const double across = (x - lx) / 5.0;
        if (std::abs(x - lx) > reach) continue;
        double v = 0.5 - 0.35 * across + 0.12 * (art.Noise(x * 2, y * 0.3, 3, 151) - 0.5);
        if (up > tall - point) v += 0.2;                 // the pale cut wood of the point
        if (up == 22 || up == 23 || up == 48) v = 0.15;  // the lashings
        if (std::abs(x - lx) > reach - 1) v = 0.05;
        art.Stand(x, y, RampColour(up > tall - point ? mapcol::kSand : mapcol::kWood, v, x, y), base);
      }
    }
  }
  // The stockade's shade on the ground east and south of it.
  for (int i = 0; i <= length; i += 2) {
    const int lx = x1 + (x2 - x1) * i / std::max(1, length), ly = y1 + (y2 - y1) * i / std::max(1, length);
    const bool eastWest = std::abs(x2 - x1) > std::abs(y2 - y1);
    for (int k = 1; k < 8; ++k) {
      const int sx = eastWest ? lx : lx + 5 + k, sy = eastWest ? ly + k : ly;
      if (Dither(sx, sy, 1 - k / 8.0)) art.Shade(sx, sy, 2);
    }
  }
  art.Block(n[0], n[1], n[2], n[3]);
}

void PaintTent(MapArt& art, const RecipeStep& step) {
  const int left = step.numbers[0], base = SnapBase(step.numbers[1]), w = step.numbers[2], depth = step.numbers[3];
  const int mid = left + w / 2, tall = w * 11 / 20, back = depth / 2;
  // Seen from the front and above: the gable facing south, and above it
  // the two slopes running back to the far end of the ridge, the western
  // one in the light. The flap is tied back from the dark doorway.
  const int doorTop = base - tall * 3 / 4;
  for (int x = left; x <= left + w; ++x) {
    const double t = 1 - std::abs(x - mid) / (w / 2.0);  // 0 at the eaves, 1 under the ridge
    const int gableTop = static_cast<int>(base - tall * t);
    for (int y = gableTop - back; y < base; ++y) {
      double v;
      if (y < gableTop) {
        v = (x < mid ? 0.78 : 0.48) - ((x - left) % 15 == 0 ? 0.15 : 0);
        if (y < gableTop - back + 2 || std::abs(x - mid) < 1) v = 0.12;  // the far edge, the ridge
      } else {
        const double door = y > doorTop ? w * 0.2 * (y - doorTop) / double(base - doorTop) : -1;
        if (std::abs(x - mid) < door - 3) {
          art.Stand(x, y, RampColour(mapcol::kDark, 0.05 + 0.15 * (y - doorTop) / (base - doorTop), x, y), base);
          continue;
        }
        v = std::abs(x - mid) < door + 2 ? 0.7 : 0.4;  // the flap, the canvas in its own shade
        if (y <= gableTop + 1) v = 0.15;
      }
      art.Stand(x, y, RampColour(mapcol::kPlaster, v + 0.06 * (art.Noise(x, y, 6, 152) - 0.5), x, y), base);
    }
  }
  for (int y = base - tall - back - 6; y < base - tall - back + 1; ++y)  // the pole's tip
    art.Stand(mid, y, RampColour(mapcol::kWood, 0.3, mid, y), base);
  for (int side : {-1, 1})  // guy ropes out to the pegs
    for (int k = 0; k < 18; ++k) {
      const int x = mid + side * (w / 2 + k), y = base - tall / 3 + k * tall / 54;
      art.Stand(x, y, RampColour(mapcol::kSand, 0.3, x, y), base);
    }
  art.BlockBox(left, base - depth, left + w, base);
}

void PaintFirePit(MapArt& art, const RecipeStep& step) {
  const int cx = step.numbers[0], cy = step.numbers[1], r = step.numbers[2];
  const double ry = r * 0.55;
  const int base = SnapBase(static_cast<int>(cy + ry));
  LightPool(art, cx, cy, r * 4.5);
  // The ash bed and the charred log ends inside the ring.
  for (int y = static_cast<int>(cy - ry); y <= cy + ry; ++y)
    for (int x = cx - r; x <= cx + r; ++x) {
      const double d = std::hypot((x - cx) / double(r), (y - cy) / ry);
      if (d > 0.85) continue;
      const bool log = std::abs((x - cx) - (y - cy) * 1.6) < 2.5 || std::abs((x - cx) + (y - cy) * 1.6) < 2.5;
      const double heat = 1 - d + 0.3 * (art.Noise(x, y, 3, 153) - 0.5);
      uint8_t c = log ? RampColour(mapcol::kDark, 0.15, x, y) : RampColour(mapcol::kDark, 0.35 + 0.2 * art.Noise(x, y, 2, 154), x, y);
      if (!log && heat > 0.5) c = heat > 0.75 ? mapcol::kFlame : mapcol::kEmber;  // embers
      art.Ground(x, y, c);
    }
  // The ring of stones.
  for (int k = 0; k < 14; ++k) {
    const double a = 2 * M_PI * k / 14;
    const double sx = cx + std::cos(a) * r, sy = cy + std::sin(a) * ry;
    for (int y = static_cast<int>(sy - 6); y <= sy + 4; ++y)
      for (int x = static_cast<int>(sx - 6); x <= sx + 6; ++x)
        if (std::hypot((x - sx) / 6, (y - sy) / 4.5) < 1) {
          const double v = 0.45 + 0.3 * (-(x - sx) - (y - sy)) / 8 + (std::sin(a) < 0 ? 0 : 0.15);  // the near stones take the firelight
          art.Stand(x, y, RampColour(mapcol::kStone, v, x, y), base);
        }
  }
  // The flames: three tongues licking up from the logs, in wavering bands
  // of the cycling colours numbered down the fire, so that the cycling
  // carries them upwards; a white-hot heart at the foot.
  const int tall = r * 2;
  const double tongues[][3] = {{-0.4, 0.62, 0.34}, {0.0, 1.0, 0.5}, {0.38, 0.74, 0.36}};  // offset, height, width in r
  for (int y = cy - tall; y <= cy; ++y)
    for (int x = cx - r; x <= cx + r; ++x) {
      const double rise = (cy - y) / double(tall);  // 0 at the logs, 1 at the highest tip
      double inside = -1;  // how far inside the nearest tongue's edge, 0..1
      for (const auto& t : tongues) {
        const double up = rise / t[1];
        if (up > 1) continue;
        const double sway = 0.12 * r * std::sin(y * 0.4 + t[0] * 5) * up;
        const double half = t[2] * r * std::pow(1 - up, 0.6) * (0.85 + 0.3 * art.Noise(x, y, 3, 156));
        inside = std::max(inside, 1 - std::abs(x - cx - t[0] * r - sway) / std::max(half, 0.5));
      }
      if (inside < 0) continue;
      const double phase = y / 2.5 + 3 * art.Noise(x, y, 5, 157) - 1.5 * inside;
      uint8_t c = static_cast<uint8_t>(mapcol::kFire.first + (static_cast<int>(std::floor(phase)) % 5 + 5) % 5);
      if (rise < 0.3 && inside > 0.45) c = mapcol::kFlame;
      art.Stand(x, y, c, base);
    }
  for (int k = 0; k < 6; ++k) {  // sparks
    const uint32_t h = art.Hash(cx, k, 158);
    art.Stand(cx - r / 2 + static_cast<int>(h % r), cy - tall - 2 - static_cast<int>(h / 64 % 14), mapcol::kFlame, base);
  }
  art.BlockBox(cx - r, static_cast<int>(cy - ry), cx + r, static_cast<int>(cy + ry));
}
