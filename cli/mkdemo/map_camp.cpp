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
  // The two roof slopes running back from the front gable to the ridge's
  // far end, the western one in the light.
  for (int y = base - tall - back; y < base; ++y)
    for (int x = left - 4; x <= left + w + 4; ++x) {
      const double fromFront = std::clamp((base - y) / double(tall), 0.0, 1.0);
      const double gableHalf = w / 2.0 * (1 - fromFront);  // the front triangle's half width at this height
      const double slopeTop = base - tall - back + back * std::abs(x - mid) / (w / 2.0) + tall * std::abs(x - mid) / (w / 2.0);
      const bool gable = std::abs(x - mid) <= gableHalf && y >= base - tall;
      const bool roof = !gable && std::abs(x - mid) <= w / 2.0 && y >= slopeTop && y < base - back * 0.2;
      if (!gable && !roof) continue;
      double v;
      if (gable) {
        const double door = std::abs(x - mid) / std::max(1.0, w * 0.22 * (1 - fromFront / 0.8));
        if (fromFront < 0.8 && door < 1) {
          v = door > 0.7 ? 0.75 : -1;  // the flap tied back, the dark inside
          if (v < 0) {
            art.Stand(x, y, RampColour(mapcol::kDark, 0.05 + 0.1 * fromFront, x, y), base);
            continue;
          }
        } else {
          v = 0.5 + 0.1 * (x < mid ? 1 : -1);
        }
      } else {
        v = x < mid ? 0.7 : 0.35;
        if ((x - mid) % 17 == 0) v -= 0.15;  // the seams
      }
      v += 0.08 * (art.Noise(x, y, 6, 152) - 0.5);
      art.Stand(x, y, RampColour(mapcol::kSand, v, x, y), base);
    }
  for (int y = base - tall - 7; y < base - tall + 2; ++y) art.Stand(mid, y, RampColour(mapcol::kWood, 0.3, mid, y), base);  // the pole's tip
  // Guy ropes out to the pegs on both sides.
  for (int side : {-1, 1})
    for (int k = 0; k < 20; ++k) {
      const int x = mid + side * (w / 2 + k), y = base - tall / 2 + k * tall / 40;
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
  // The flames: tongues rising from the logs in bands of the cycling colours,
  // numbered down the fire so that the cycling carries them upwards; a white-hot
  // core at the foot.
  const int tall = r * 2;
  for (int y = cy - tall; y <= cy; ++y) {
    const double up = (cy - y) / double(tall);  // 0 at the logs, 1 at the tips
    for (int x = cx - r; x <= cx + r; ++x) {
      const double sway = 3 * std::sin(y * 0.35 + art.Noise(x, y, 7, 155) * 3) * up;
      const double across = std::abs(x - cx + sway) / (r * 0.7);
      const double tongues = 0.75 + 0.35 * art.Noise(x, 0, 5, 156);  // taller tongues here and there
      if (across > (1 - up / tongues) || up > tongues) continue;
      const double phase = y / 3.0 + 2 * art.Noise(x, y, 6, 157);
      uint8_t c = static_cast<uint8_t>(mapcol::kFire.first + (static_cast<int>(std::floor(phase)) % 5 + 5) % 5);
      if (up < 0.25 && across < 0.35) c = mapcol::kFlame;
      art.Stand(x, y, c, base);
    }
  }
  for (int k = 0; k < 6; ++k) {  // sparks
    const uint32_t h = art.Hash(cx, k, 158);
    art.Stand(cx - r / 2 + static_cast<int>(h % r), cy - tall - 4 - static_cast<int>(h / 64 % 16), mapcol::kFlame, base);
  }
  art.BlockBox(cx - r, static_cast<int>(cy - ry), cx + r, static_cast<int>(cy + ry));
}
