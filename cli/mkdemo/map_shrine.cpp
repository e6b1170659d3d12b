// The hill shrine and the lights that stand by paths: a shrine hall on its
// stone terrace under a tiled roof, and lanterns of paper, of stone, or a
// torch on a pole.
#include <algorithm>
#include <cmath>

#include "mkdemo/map_painters.h"
#include "mkdemo/sprite_art.h"

namespace {

constexpr int kTerrace = 14;  // the stone terrace the hall stands on
constexpr int kPillars = 64;  // from the terrace to the beam under the eaves

// Roof tiles in rows running down the slope: each row a rounded ridge of
// tiles lit on its western side, darker in the troughs between.
uint8_t Tile(const MapArt& art, int x, int y, double t) {
  const int column = ((x % 10) + 10) % 10;
  double v = 0.55 - 0.25 * t + (column < 3 ? 0.2 : column < 6 ? 0.02 : -0.18);
  if ((y % 12) == 0) v -= 0.12;  // the overlap of one tile on the next
  return RampColour(mapcol::kRoofSlate, v + 0.06 * (art.Noise(x, y, 5, 140) - 0.5), x, y);
}

// The hall's front between its pillars: red pillars, a lattice of thin
// bars over paper doors (lit from within after the day), the painted beam.
uint8_t Front(const MapArt& art, int left, int w, int x, int y, int top) {
  const int from = x - left, bays = std::max(1, w / 50), bay = w / bays;
  if (y < top + 10) {  // the beam painted in green and blue with red dots
    const int k = (from / 6) % 4;
    return k == 0 ? mapcol::kFlowerRed : k == 2 ? RampColour(mapcol::kLeaf, 0.55, x, y) : mapcol::kFlowerBlue;
  }
  if (from % bay < 7 || from > w - 7) return RampColour(mapcol::kRoofRed, 0.25 + (from % bay < 3 ? 0.2 : 0), x, y);
  const bool middle = from / bay == bays / 2;
  const bool bar = (from % bay) % 6 == 0 || (y - top) % 7 == 0;
  if (bar) return RampColour(mapcol::kWood, 0.3, x, y);
  if (art.LampsLit() && middle) return Dither(x, y, 0.5 + 0.5 * (y - top) / kPillars) ? mapcol::kLamplight : mapcol::kEmber;
  return RampColour(mapcol::kPlaster, 0.6 - 0.25 * (y - top) / kPillars, x, y);
}

}  // namespace

void PaintShrine(MapArt& art, const RecipeStep& step) {
  const int left = step.numbers[0], base = SnapBase(step.numbers[1]), w = step.numbers[2], depth = step.numbers[3];
  const int floor = base - kTerrace, beam = floor - kPillars;
  // The terrace of dressed stone, a flight of three steps in the middle.
  for (int y = floor; y < base + 9; ++y)
    for (int x = left - 8; x < left + w + 8; ++x) {
      const bool stairs = std::abs(x - (left + w / 2)) < 24;
      if (y >= base && !stairs) continue;
      double v;
      if (stairs && y > floor + 2) v = (y - floor) % 7 < 2 ? 0.85 : 0.45 - 0.02 * (y - floor);
      else {
        const double b = Blocks(art, x, y, 20, 7, 141);
        v = b < 0 ? 0.15 : b;
      }
      art.Stand(x, y, RampColour(mapcol::kStone, v, x, y), base);
    }
  for (int y = beam; y < floor; ++y)
    for (int x = left; x < left + w; ++x) art.Stand(x, y, Front(art, left, w, x, y, beam), base);
  // The roof: wide eaves that sweep up at the corners, the tiles, the ridge
  // with its raised ends.
  const int overhang = 30, eave = beam + 6, ridge = beam - depth * 3 / 4, mid = left + w / 2;
  const double half = w / 2.0 + overhang, ridgeHalf = half * 0.45;
  for (int y = ridge; y < eave; ++y)
    for (int x = static_cast<int>(mid - half); x <= mid + half; ++x) {
      const double across = std::abs(x - mid) / half;         // 0 in the middle, 1 at the corners
      const double bottom = eave - 16 * std::pow(across, 4);  // the corners turn up
      const double t = (y - ridge) / (bottom - ridge);         // down the slope, 0..1
      if (t > 1 || std::abs(x - mid) > ridgeHalf + (half - ridgeHalf) * std::pow(t, 0.7)) continue;
      uint8_t c = Tile(art, x, y, t);
      if (bottom - y < 3) c = RampColour(mapcol::kRoofSlate, bottom - y < 1.5 ? 0.05 : 0.85, x, y);  // the eave tiles' rims
      art.Stand(x, y, c, base);
    }
  for (int x = mid - static_cast<int>(ridgeHalf); x <= mid + ridgeHalf; ++x) {
    const double end = std::max(0.0, (std::abs(x - mid) - ridgeHalf + 12) / 12.0);
    for (int y = ridge - 6 - static_cast<int>(8 * end * end); y < ridge + 3; ++y)
      art.Stand(x, y, RampColour(mapcol::kRoofSlate, y < ridge - 3 ? 0.6 : 0.2, x, y), base);
  }
  // The name board under the eaves: dark wood, gold strokes.
  for (int y = beam - 14; y < beam + 2; ++y)
    for (int x = mid - 22; x < mid + 22; ++x) {
      const bool frame = y < beam - 12 || y > beam - 1 || std::abs(x - mid) > 19;
      const bool stroke = !frame && (x - mid + 22) % 11 < 5 && y > beam - 10 && y < beam - 3 && (x + y) % 3;
      art.Stand(x, y, stroke ? static_cast<uint8_t>(syscol::kGold + 5) : RampColour(mapcol::kWood, frame ? 0.4 : 0.1, x, y), base);
    }
  if (art.LampsLit()) LightPool(art, mid, base + 6, 46);
  art.BlockBox(left - 8, base - depth, left + w + 8, base);
}

void PaintLantern(MapArt& art, const RecipeStep& step) {
  const int x0 = step.numbers[0], base = SnapBase(step.numbers[1]), kind = RecipeWordIndex(step, 0);
  const bool lit = art.LampsLit();
  if (lit) LightPool(art, x0, base, kind == 1 ? 44 : 58);
  auto put = [&](int x, int y, uint8_t c) { art.Stand(x, y, c, base); };
  auto flame = [&](int x, int y, double heat) {
    return lit ? (heat > 0.6 ? static_cast<uint8_t>(mapcol::kFlame) : heat > 0.3 ? static_cast<uint8_t>(mapcol::kLamplight)
                                                                                  : static_cast<uint8_t>(mapcol::kEmber))
               : RampColour(mapcol::kDark, 0.2, x, y);
  };
  if (kind == 1) {  // stone: a footing, a short pillar, a ledge, the firebox with its opening, the cap, a knob
    constexpr struct {
      int below, halfWidth;  // the half width of each course up to `below` pixels above the ground
    } kCourses[] = {{6, 12}, {22, 5}, {26, 10}, {40, 8}, {42, 14}, {44, 12}, {46, 9}, {50, 3}, {52, 2}};
    const int top = std::end(kCourses)[-1].below;  // the knob's last course ends here
    for (int y = base - top + 1; y < base; ++y)
      for (int x = x0 - 14; x < x0 + 14; ++x) {
        const int up = base - y, ax = std::abs(x - x0);
        const auto course = std::find_if(std::begin(kCourses), std::end(kCourses), [&](const auto& c) { return up < c.below; });
        if (ax >= course->halfWidth) continue;
        const bool rim = ax == course->halfWidth - 1 || up == course->below - 1;  // a dark outline against the paving
        const double lightSide = x < x0 ? 0.2 : -0.1;
        if (up >= 28 && up < 38 && ax < 4) put(x, y, flame(x, y, 1 - std::hypot(x - x0, up - 31) / 6));
        else put(x, y, RampColour(mapcol::kStone, rim ? 0.02 : 0.72 + lightSide, x, y));
      }
    art.BlockBox(x0 - 12, base - 8, x0 + 12, base);
    return;
  }
  const int pole = kind == 0 ? 70 : 58;  // a post with an arm, or a torch's pole
  for (int y = base - pole; y < base; ++y)
    for (int x = x0 - 2; x < x0 + 2; ++x) put(x, y, RampColour(mapcol::kWood, x < x0 ? 0.5 : 0.2, x, y));
  if (kind == 0) {  // the arm and the round paper lantern hanging from it
    for (int x = x0; x < x0 + 16; ++x) put(x, base - pole + 2, RampColour(mapcol::kWood, 0.35, x, 0));
    const int cx = x0 + 13, cy = base - pole + 18;
    for (int y = cy - 11; y <= cy + 11; ++y)
      for (int x = cx - 9; x <= cx + 9; ++x) {
        const double d = std::hypot((x - cx) / 9.0, (y - cy) / 11.0);
        if (d > 1) continue;
        const bool rib = std::abs(y - cy) % 5 == 0;
        const bool rim = std::abs(y - cy) >= 10;
        uint8_t c = lit ? flame(x, y, 0.9 - 0.7 * d) : RampColour(mapcol::kRoofRed, 0.6 - 0.3 * d, x, y);
        if (lit && d > 0.6) c = mapcol::kFlowerRed;  // the red paper round the glow
        if (rib || rim) c = RampColour(mapcol::kDark, 0.25, x, y);
        put(x, y, c);
      }
    art.BlockBox(x0 - 4, base - 6, x0 + 4, base);
    return;
  }
  // The torch: a bound head of pitch and the flame above it.
  for (int y = base - pole - 6; y < base - pole + 2; ++y)
    for (int x = x0 - 4; x < x0 + 4; ++x) put(x, y, RampColour(mapcol::kDark, 0.3 + 0.2 * ((y & 1) != 0), x, y));
  for (int y = base - pole - 24; y < base - pole - 6; ++y) {
    const double up = (base - pole - 6 - y) / 18.0;
    const double reach = 5 * (1 - up) + 1.5 * std::sin(y * 1.3 + x0);
    for (int x = x0 - 6; x <= x0 + 6; ++x)
      if (std::abs(x - x0 + 0.5) < reach) put(x, y, flame(x, y, 1 - up - std::abs(x - x0) / 8.0 + 0.2));
  }
  art.BlockBox(x0 - 4, base - 6, x0 + 4, base);
}
