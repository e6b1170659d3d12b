// The flat parts of the demo maps: grass, cobbled streets and squares, dirt
// paths, water that ripples with the cycling colours, bridges, fields and
// flower beds.
#include <algorithm>
#include <cmath>

#include "mkdemo/map_painters.h"
#include "mkdemo/sprite_art.h"

namespace {

using mapcol::Ramp;

// Every pixel within `reach` of a polyline, once, with its distance to the
// nearest segment: fn(x, y, distance, along, segment).
template <class Fn>
void ForPolyline(MapArt& art, const std::vector<int>& n, int points, double reach, Fn fn) {
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (int p = 0; p < points; ++p) {
    left = std::min<double>(left, n[2 * p]);
    right = std::max<double>(right, n[2 * p]);
    top = std::min<double>(top, n[2 * p + 1]);
    bottom = std::max<double>(bottom, n[2 * p + 1]);
  }
  for (int y = std::max(0, static_cast<int>(top - reach)); y <= std::min<double>(art.Height() - 1, bottom + reach); ++y)
    for (int x = std::max(0, static_cast<int>(left - reach)); x <= std::min<double>(art.Width() - 1, right + reach); ++x) {
      double best = reach + 1, bestAlong = 0;
      int segment = 0;
      for (int s = 0; s + 1 < points; ++s) {
        double along = 0;
        const double d = SegmentDistance(x, y, n[2 * s], n[2 * s + 1], n[2 * s + 2], n[2 * s + 3], &along);
        if (d < best) best = d, bestAlong = along, segment = s;
      }
      if (best <= reach) fn(x, y, best, bestAlong, segment);
    }
}

constexpr double kCartTrack = 50;  // the widest path (half its width) with ruts

int PolylinePoints(const RecipeStep& step) { return static_cast<int>(step.numbers.size() - 1) / 2; }

// Cobblestones: rows of rounded stones with dark joints, lit from the upper left.
uint8_t Cobble(const MapArt& art, int x, int y, int stoneW, int stoneH) {
  const double jx = x + 3 * (art.Noise(x, y, 9, 31) - 0.5), jy = y + 2 * (art.Noise(x, y, 9, 32) - 0.5);
  const int row = static_cast<int>(std::floor(jy / stoneH));
  const double sx = jx + (row & 1) * stoneW / 2.0;
  const int column = static_cast<int>(std::floor(sx / stoneW));
  const double lx = sx - column * stoneW, ly = jy - row * stoneH;
  if (lx < 1.2 || ly < 1.2) return static_cast<uint8_t>(mapcol::kCobble.first + 1);
  const double tone = 0.35 + 0.35 * (art.Hash(column, row, 33) % 100) / 100.0 + 0.12 * (art.Noise(x, y, 3, 34) - 0.5);
  const double light = (lx < 3 || ly < 3) ? 0.18 : (lx > stoneW - 3 || ly > stoneH - 3) ? -0.18 : 0;
  return RampColour(mapcol::kCobble, tone + light, x, y);
}

uint8_t GrassColour(const MapArt& art, int x, int y, bool meadow) {
  double v = 0.32 + 0.4 * art.Fractal(x, y, 160, 1) + 0.2 * (art.Noise(x, y, 5, 2) - 0.5);
  if (meadow) v += 0.1 * std::sin(x / 37.0 + art.Noise(x, y, 60, 3) * 6);
  return RampColour(mapcol::kGrass, v, x, y);
}

// The water's colour: bands of the five cycling entries, bent by noise, so
// that the cycling makes them flow.
uint8_t WaterColour(const MapArt& art, int x, int y, double flowX, double flowY) {
  const double phase = (x * flowX + y * flowY) / 6.0 + 9 * art.Noise(x, y, 45, 41) + 2.5 * art.Noise(x, y, 11, 42);
  const int band = static_cast<int>(std::floor(phase));
  return static_cast<uint8_t>(mapcol::kWater.first + ((band % 5) + 5) % 5);
}

// Water with a dark rim and a sandy shore: `edge` is the distance inside the water's border.
void Water(MapArt& art, int x, int y, double edge, double flowX, double flowY) {
  const double wobble = 3 * art.Noise(x, y, 14, 43);
  if (edge < 2 + wobble)
    art.Ground(x, y, RampColour(mapcol::kSand, 0.35 + 0.5 * art.Noise(x, y, 4, 44), x, y));
  else if (edge < 5 + wobble)
    art.Ground(x, y, RampColour(mapcol::kDeep, 0.2 + 0.6 * (edge - 2 - wobble) / 3, x, y));
  else
    art.Ground(x, y, WaterColour(art, x, y, flowX, flowY));
}

}  // namespace

double SegmentDistance(double px, double py, double x1, double y1, double x2, double y2, double* along) {
  const double dx = x2 - x1, dy = y2 - y1, length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp(((px - x1) * dx + (py - y1) * dy) / length2, 0.0, 1.0) : 0;
  if (along) *along = t;
  return std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
}

void PaintGround(MapArt& art, const RecipeStep& step) {
  const bool meadow = RecipeWordIndex(step, 0) == 1;
  for (int y = 0; y < art.Height(); ++y)
    for (int x = 0; x < art.Width(); ++x) art.Ground(x, y, GrassColour(art, x, y, meadow));
  // Tufts: short blades a shade lighter or darker, and in a meadow small flowers.
  static const int kFlowers[] = {mapcol::kFlowerYellow, mapcol::kFlowerWhite, mapcol::kFlowerViolet,
                                 mapcol::kFlowerPink, mapcol::kFlowerBlue};
  for (int y = 2; y < art.Height(); ++y)
    for (int x = 1; x < art.Width() - 1; ++x) {
      const uint32_t h = art.Hash(x, y, 5);
      if (h % 61 == 0) {
        const int lean = static_cast<int>(h / 61 % 3) - 1, height = 2 + static_cast<int>(h / 200 % 3);
        const uint8_t c = art.Picture(x, y);
        const uint8_t blade = static_cast<uint8_t>(h & 0x10000 ? std::min<int>(c + 2, mapcol::kGrass.first + 11)
                                                               : std::max<int>(c - 2, mapcol::kGrass.first));
        for (int i = 0; i < height; ++i) art.Ground(x + (i * lean) / 2, y - i, blade);
      } else if (meadow && h % 1400 == 7) {
        const uint8_t c = static_cast<uint8_t>(kFlowers[h / 1400 % 5]);
        art.Ground(x, y, c);
        art.Ground(x + 1, y, c);
        art.Ground(x, y - 1, c);
        art.Ground(x + 1, y - 1, mapcol::kFlowerYellow);
      }
    }
}

void PaintStreet(MapArt& art, const RecipeStep& step) {
  const double half = step.numbers.back() / 2.0;
  ForPolyline(art, step.numbers, PolylinePoints(step), half + 3, [&](int x, int y, double d, double, int) {
    const double rim = half - 2 * art.Noise(x, y, 7, 35);
    if (d > rim + 2) return;
    if (d > rim) art.Ground(x, y, RampColour(mapcol::kCobble, 0.1, x, y));  // the kerb's dark edge
    else art.Ground(x, y, Cobble(art, x, y, 14, 10));
  });
}

void PaintPath(MapArt& art, const RecipeStep& step) {
  const double half = step.numbers.back() / 2.0;
  ForPolyline(art, step.numbers, PolylinePoints(step), half + 4, [&](int x, int y, double d, double, int s) {
    const double rim = half + 3 * (art.Noise(x, y, 11, 36) - 0.5);
    if (d > rim + 2) return;
    if (d > rim) {
      if (Dither(x, y, 0.5)) art.Ground(x, y, RampColour(mapcol::kDirt, 0.25, x, y));
      return;
    }
    // Two cart ruts along the middle of a track; ground wider than a cart
    // is trampled bare all over.
    const std::vector<int>& n = step.numbers;
    const double dx = n[2 * s + 2] - n[2 * s], dy = n[2 * s + 3] - n[2 * s + 1], len = std::hypot(dx, dy);
    const double side = len > 0 ? ((x - n[2 * s]) * dy - (y - n[2 * s + 1]) * dx) / len : 0;
    const double rut = half > kCartTrack ? 0 : std::exp(-std::pow((std::abs(side) - half * 0.4) / 2.2, 2));
    const double v = 0.55 + 0.3 * art.Fractal(x, y, 26, 37) - 0.35 * rut - 0.15 * std::max(0.0, d / half - 0.7);
    art.Ground(x, y, RampColour(mapcol::kDirt, v, x, y));
    if (art.Hash(x, y, 38) % 170 == 0) art.Ground(x, y, RampColour(mapcol::kStone, 0.7, x, y));  // pebbles
  });
}

void PaintSteps(MapArt& art, const RecipeStep& step) {
  constexpr int kTread = 16;
  const std::vector<int>& n = step.numbers;
  const int points = PolylinePoints(step);
  const double half = n.back() / 2.0;
  std::vector<double> from{0};  // the length of the flight up to each point
  for (int p = 1; p < points; ++p) from.push_back(from.back() + std::hypot(n[2 * p] - n[2 * p - 2], n[2 * p + 1] - n[2 * p - 1]));
  ForPolyline(art, n, points, half + 3, [&](int x, int y, double d, double along, int s) {
    if (d > half + 2 * art.Noise(x, y, 5, 120)) return;
    const double length = from[s] + along * (from[s + 1] - from[s]);
    const int tread = static_cast<int>(length / kTread);
    const double into = length - tread * kTread;  // from the tread's lower edge
    double v;
    if (d > half - 5) v = 0.3 + 0.25 * art.Noise(x, y, 4, 121);  // the kerb stones
    else if (into < 3) v = 0.12;                                    // the riser in shade
    else if (into < 4) v = 0.85;                                    // the worn nosing catches the light
    else {
      const double slab = Blocks(art, x + tread * 11, static_cast<int>(into), 24, kTread, 122 + tread);
      v = slab < 0 ? 0.3 : 0.4 + 0.35 * (slab - 0.4) + 0.1 * (art.Noise(x, y, 3, 123) - 0.5) - 0.15 * (d / half);
    }
    if (v < 0.35 && art.Hash(x, y, 124) % 7 == 0) art.Ground(x, y, RampColour(mapcol::kFoliage, 0.3, x, y));  // moss
    else art.Ground(x, y, RampColour(mapcol::kStone, v, x, y));
  });
}

void PaintPlaza(MapArt& art, const RecipeStep& step) {
  const int left = step.numbers[0], top = step.numbers[1], w = step.numbers[2], h = step.numbers[3];
  for (int y = top; y < top + h; ++y)
    for (int x = left; x < left + w; ++x) {
      const bool border = x < left + 10 || y < top + 8 || x >= left + w - 10 || y >= top + h - 8;
      // Large flagstones inside a border of small setts.
      art.Ground(x, y, border ? Cobble(art, x, y, 10, 8) : Cobble(art, x, y, 26, 18));
    }
}

void PaintPond(MapArt& art, const RecipeStep& step) {
  const int cx = step.numbers[0], cy = step.numbers[1], rx = step.numbers[2], ry = step.numbers[3];
  for (int y = cy - ry - 6; y <= cy + ry + 6; ++y)
    for (int x = cx - rx - 6; x <= cx + rx + 6; ++x) {
      const double r = std::hypot((x - cx) / double(rx), (y - cy) / double(ry));
      const double edge = (1 - r) * std::min(rx, ry);  // pixels inside the rim, roughly
      if (edge > -6 && edge < -2 && art.Hash(x, y, 45) % 3) art.Ground(x, y, RampColour(mapcol::kSand, 0.5, x, y));
      if (edge >= -2) Water(art, x, y, edge + 2, 0.4, 1.0);
    }
  // Blocking: a twelve-sided ring just inside the shore.
  const int sides = 12;
  for (int i = 0; i < sides; ++i) {
    const double a0 = 2 * M_PI * i / sides, a1 = 2 * M_PI * (i + 1) / sides;
    art.Block(cx + static_cast<int>((rx - 4) * std::cos(a0)), cy + static_cast<int>((ry - 4) * std::sin(a0)),
              cx + static_cast<int>((rx - 4) * std::cos(a1)), cy + static_cast<int>((ry - 4) * std::sin(a1)));
  }
}

void PaintRiver(MapArt& art, const RecipeStep& step, const std::vector<const RecipeStep*>& crossings) {
  const double half = step.numbers.back() / 2.0;
  const std::vector<int>& n = step.numbers;
  // One flow direction for the whole river, so that the ripples run on across its bends.
  const int last = 2 * (PolylinePoints(step) - 1);
  const double flowX = n[last] - n[0], flowY = n[last + 1] - n[1], flow = std::hypot(flowX, flowY);
  ForPolyline(art, n, PolylinePoints(step), half + 6, [&](int x, int y, double d, double, int) {
    const double rim = half + 4 * (art.Noise(x, y, 23, 46) - 0.5);
    if (d < rim) Water(art, x, y, rim - d, flowX / flow, flowY / flow);
    else if (d < rim + 4 && art.Hash(x, y, 47) % 3) art.Ground(x, y, RampColour(mapcol::kSand, 0.45, x, y));
  });
  // Both banks block in short pieces; where a bridge or a jetty meets the
  // bank the piece is cut back to its rails, which block on their own.
  auto bank = [&](double ax, double ay, double bx, double by) {
    const double west = std::min(ax, bx), east = std::max(ax, bx), y = (ay + by) / 2;
    const auto crossed = std::find_if(crossings.begin(), crossings.end(), [&](const RecipeStep* c) {
      const auto& m = c->numbers;
      return east >= m[0] && west <= m[0] + m[2] && y >= m[1] - 8 && y <= m[1] + m[3] + 8;
    });
    if (crossed == crossings.end()) {
      art.Block(static_cast<int>(ax), static_cast<int>(ay), static_cast<int>(bx), static_cast<int>(by));
      return;
    }
    if (east - west < 1) return;
    const double railW = (*crossed)->numbers[0] + 3, railE = (*crossed)->numbers[0] + (*crossed)->numbers[2] - 3;
    auto line = [&](double x1, double x2) {
      // A sliver left beside a rail would block as a whole line across the map.
      if (x2 - x1 < 2) return;
      auto y = [&](double x) { return static_cast<int>(ay + (by - ay) * (x - ax) / (bx - ax)); };
      art.Block(static_cast<int>(x1), y(x1), static_cast<int>(x2), y(x2));
    };
    if (west < railW) line(west, railW);
    if (east > railE) line(railE, east);
  };
  for (int s = 0; s + 1 < PolylinePoints(step); ++s) {
    const double x1 = n[2 * s], y1 = n[2 * s + 1], x2 = n[2 * s + 2], y2 = n[2 * s + 3];
    const double len = std::hypot(x2 - x1, y2 - y1), nx = -(y2 - y1) / len, ny = (x2 - x1) / len;
    const int pieces = std::max(1, static_cast<int>(len / 40));
    for (int side : {-1, 1})
      for (int p = 0; p < pieces; ++p) {
        const double t0 = double(p) / pieces, t1 = double(p + 1) / pieces + 0.02;  // a little overlap at the joints
        const double off = side * (half - 5);
        const double ax = x1 + (x2 - x1) * t0 + nx * off, ay = y1 + (y2 - y1) * t0 + ny * off;
        const double bx = x1 + (x2 - x1) * t1 + nx * off, by = y1 + (y2 - y1) * t1 + ny * off;
        bank(ax, ay, bx, by);
      }
  }
}

namespace {

// Planks across the way, a dark gap between them, rails and posts along both sides.
void WoodenBridge(MapArt& art, int left, int top, int w, int h) {
  for (int y = top; y < top + h; ++y)
    for (int x = left; x < left + w; ++x) {
      const int plank = (y - top) % 9;
      double v = 0.55 + 0.25 * art.Noise(x, y, 30, 48) + 0.1 * (art.Hash(0, (y - top) / 9, 49) % 10) / 10.0;
      if (plank == 8) v = 0.1;
      if (x < left + 6 || x >= left + w - 6) v = (x == left || x == left + w - 1) ? 0.05 : 0.75;
      art.Ground(x, y, RampColour(mapcol::kWood, v, x, y));
    }
  for (int y = top; y < top + h; y += 24)
    for (int x : {left, left + w - 6}) {
      for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 6; ++i) art.Ground(x + i, y + j, RampColour(mapcol::kWood, i < 2 ? 0.5 : 0.2, x, y));
    }
}

// Worn flagstones between two parapets of dressed blocks, the hump of the
// arch catching the light, moss in the joints by the walls, and the
// bridge's shade on the water east of it.
void StoneBridge(MapArt& art, int left, int top, int w, int h) {
  constexpr int kParapet = 12;
  for (int y = top; y < top + h; ++y)
    for (int x = left; x < left + w; ++x) {
      const int fromWest = x - left, fromEast = left + w - 1 - x, fromEdge = std::min(fromWest, fromEast);
      const double hump = 0.12 * std::sin(M_PI * (y - top) / h);
      double v;
      if (fromEdge < kParapet) {  // the parapet: its cap seen from above, its inner face below the cap
        const int stone = (y - top) / 22, side = fromWest < fromEast;
        if (fromEdge < 2) v = 0.08;
        else if (fromEdge >= kParapet - 3) v = side ? 0.3 : 0.42;
        else if ((y - top) % 22 == 0) v = 0.3;  // the joint between cap stones
        else v = 0.6 + 0.3 * (art.Hash(side, stone, 55) % 100) / 100.0;
        v += hump + 0.08 * (art.Noise(x, y, 3, 56) - 0.5);
      } else {
        const double jx = x - left + 3 * (art.Noise(x, y, 8, 57) - 0.5), jy = y - top + 3 * (art.Noise(x, y, 8, 58) - 0.5);
        const double b = Blocks(art, static_cast<int>(jx), static_cast<int>(jy), 30, 21, 59);
        const bool shaded = fromWest < kParapet + 4;  // the west parapet's shadow
        if (b < 0 && fromEdge < kParapet + 5 && art.Hash(x, y, 60) % 3 == 0) {
          art.Ground(x, y, RampColour(mapcol::kFoliage, 0.35, x, y));
          continue;
        }
        v = b < 0 ? 0.28 : 0.42 + 0.5 * (b - 0.4) + hump + 0.1 * (art.Noise(x, y, 4, 61) - 0.5) - (shaded ? 0.15 : 0);
      }
      art.Ground(x, y, RampColour(mapcol::kStone, v, x, y));
    }
  // A squat pillar at each corner, standing on the parapet's line.
  for (int corner = 0; corner < 4; ++corner) {
    const int px = corner % 2 ? left + w - 12 : left - 2, base = corner < 2 ? top + 14 : top + h;
    for (int y = base - 30; y < base; ++y)
      for (int x = px; x < px + 14; ++x) {
        const bool cap = y < base - 22;
        const double b = Blocks(art, x - px, y - base, 7, 8, 62 + corner);
        const double v = cap ? (y < base - 28 ? 0.95 : 0.7) : (b < 0 ? 0.15 : b - (x >= px + 10 ? 0.2 : 0));
        art.Stand(x, y, RampColour(mapcol::kStone, v, x, y), SnapBase(base));
      }
  }
  for (int y = top; y < top + h; ++y)
    for (int x = left + w; x < left + w + 10; ++x)
      if (art.Inside(x, y) && art.Water(x, y) && Dither(x, y, 1 - (x - left - w) / 10.0))
        art.Ground(x, y, RampColour(mapcol::kDeep, 0.1, x, y));
}

}  // namespace

void PaintBridge(MapArt& art, const RecipeStep& step) {
  const int left = step.numbers[0], top = step.numbers[1], w = step.numbers[2], h = step.numbers[3];
  if (RecipeWordIndex(step, 0) == 0) StoneBridge(art, left, top, w, h);
  else WoodenBridge(art, left, top, w, h);
  art.Block(left + 3, top - 10, left + 3, top + h + 10);
  art.Block(left + w - 3, top - 10, left + w - 3, top + h + 10);
}

void PaintMoonReflection(MapArt& art, const RecipeStep& step) {
  const int cx = step.numbers[0], cy = step.numbers[1], r = step.numbers[2];
  const double ring = r * 2.6;
  for (int y = static_cast<int>(cy - ring - 4); y <= cy + ring + 4; ++y)
    for (int x = static_cast<int>(cx - ring - 4); x <= cx + ring + 4; ++x) {
      if (!art.Inside(x, y) || !art.Water(x, y)) continue;
      // Ripples break the picture into short strokes that shift row by row.
      const double shift = 2.5 * std::sin(y * 1.7 + art.Noise(x, y, 6, 90) * 4);
      const double d = std::hypot(x + shift - cx, (y - cy) / 0.8);
      if (d < r && (y % 3 != 2 || d < r * 0.6)) art.Ground(x, y, d < r * 0.75 ? mapcol::kMoonWhite : mapcol::kMoonPale);
      else if (std::abs(d - ring) < 1.6 && Dither(x, y, 0.6 - 0.3 * (y % 2))) art.Ground(x, y, mapcol::kMoonPale);
      else if (d < r * 1.6 && y % 3 == 0 && Dither(x, y, 0.35)) art.Ground(x, y, mapcol::kMoonPale);
    }
}

void PaintField(MapArt& art, const RecipeStep& step) {
  const int left = step.numbers[0], top = step.numbers[1], w = step.numbers[2], h = step.numbers[3];
  for (int y = top; y < top + h; ++y)
    for (int x = left; x < left + w; ++x) {
      const int furrow = (y - top) % 12;
      const double soil = furrow < 5 ? 0.2 + 0.1 * furrow : 0.6 - 0.04 * furrow;
      art.Ground(x, y, RampColour(mapcol::kDirt, soil + 0.15 * (art.Noise(x, y, 8, 50) - 0.5), x, y));
      // Rows of young plants on the ridges.
      const uint32_t hsh = art.Hash(x / 7, (y - top) / 12, 51);
      if (furrow >= 6 && furrow <= 9 && (x - left) % 7 < 4 && hsh % 5 != 0) {
        const double leaf = 0.4 + 0.4 * ((x - left) % 7 == 1) + 0.15 * (furrow == 6);
        art.Ground(x, y - 2, RampColour(mapcol::kLeaf, leaf, x, y));
      }
    }
}

void PaintFlowers(MapArt& art, const RecipeStep& step) {
  const int left = step.numbers[0], top = step.numbers[1], w = step.numbers[2], h = step.numbers[3];
  static const int kColours[] = {mapcol::kFlowerRed, mapcol::kFlowerYellow, mapcol::kFlowerWhite,
                                 mapcol::kFlowerPink, mapcol::kFlowerViolet, mapcol::kFlowerOrange};
  for (int y = top; y < top + h; ++y)
    for (int x = left; x < left + w; ++x) {
      const bool rim = x < left + 3 || y < top + 3 || x >= left + w - 3 || y >= top + h - 3;
      art.Ground(x, y, rim ? RampColour(mapcol::kStone, 0.55 + 0.2 * art.Noise(x, y, 4, 52), x, y)
                           : RampColour(mapcol::kFoliage, 0.2 + 0.5 * art.Noise(x, y, 4, 53), x, y));
    }
  for (int y = top + 5; y < top + h - 4; y += 4)
    for (int x = left + 5; x < left + w - 4; x += 4) {
      const uint32_t hsh = art.Hash(x, y, 54);
      const int fx = x + static_cast<int>(hsh % 3) - 1, fy = y + static_cast<int>(hsh / 3 % 3) - 1;
      const uint8_t c = static_cast<uint8_t>(kColours[(x / 24 + y / 16 + hsh % 2) % 6]);
      art.Ground(fx, fy, c);
      art.Ground(fx + 1, fy, c);
      art.Ground(fx, fy + 1, c);
      art.Ground(fx + 1, fy + 1, static_cast<uint8_t>(hsh % 4 ? c : mapcol::kFlowerYellow));
    }
}
