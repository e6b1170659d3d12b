// The waterside: a wooden jetty out over the river, a ferry boat moored by
// it, and reeds along the banks.
#include <algorithm>
#include <cmath>

#include "mkdemo/map_painters.h"
#include "mkdemo/sprite_art.h"

void PaintJetty(MapArt& art, const RecipeStep& step) {
  const int left = step.numbers[0], top = step.numbers[1], w = step.numbers[2], h = step.numbers[3];
  // The end that lies over open water is the one that blocks.
  const bool waterAtTop = art.Inside(left + w / 2, top) && art.Water(left + w / 2, top);
  // Its shade on the water to the east.
  for (int y = top; y < top + h; ++y)
    for (int x = left + w; x < left + w + 8; ++x)
      if (art.Inside(x, y) && art.Water(x, y) && Dither(x, y, 1 - (x - left - w) / 8.0))
        art.Ground(x, y, RampColour(mapcol::kDeep, 0.1, x, y));
  // Planks laid across on two stringers, each board its own tone, worn
  // paler down the middle where feet go.
  for (int y = top; y < top + h; ++y)
    for (int x = left; x < left + w; ++x) {
      const int board = (y - top) / 7;
      const bool edge = x < left + 3 || x >= left + w - 3;
      double v = 0.4 + 0.25 * (art.Hash(board, left, 130) % 100) / 100.0 + 0.1 * (art.Noise(x * 0.3, y * 2, 4, 131) - 0.5);
      v += 0.12 * (1 - std::abs(x - left - w / 2.0) / (w / 2.0));
      if ((y - top) % 7 == 6) v = 0.08;  // the gap between boards
      if (edge) v = x == left || x == left + w - 1 ? 0.05 : 0.28;
      if (!edge && (x - left) % 23 == 0 && (y - top) % 7 == 3) v = 0.1;  // nail heads
      art.Ground(x, y, RampColour(mapcol::kWood, v, x, y));
    }
  // Piles standing up through the deck along both sides.
  for (int k = 0; k * 30 < h; ++k)
    for (int px : {left - 2, left + w - 4}) {
      const int py = waterAtTop ? top + 6 + 30 * k : top + h - 6 - 30 * k;
      for (int y = py - 10; y < py + 4; ++y)
        for (int x = px; x < px + 6; ++x) {
          const double v = y < py - 8 ? 0.75 : x < px + 2 ? 0.45 : 0.2;
          art.Stand(x, y, RampColour(mapcol::kWood, v, x, y), SnapBase(py + 4));
        }
    }
  art.Block(left + 3, top, left + 3, top + h);
  art.Block(left + w - 3, top, left + w - 3, top + h);
  const int end = waterAtTop ? top : top + h;
  art.Block(left + 3, end, left + w - 3, end);
}

void PaintBoat(MapArt& art, const RecipeStep& step) {
  const int left = step.numbers[0], top = step.numbers[1], length = step.numbers[2];
  const double beam = length / 3.2, mid = top + beam / 2;
  auto halfBeam = [&](double u) { return beam / 2 * std::sqrt(std::max(0.0, 1 - std::pow(std::abs(2 * u - 1), 3))); };
  for (int x = left; x < left + length; ++x) {
    const double u = (x - left + 0.5) / length, half = halfBeam(u);
    // The hull's shade on the water under its southern side.
    for (int y = static_cast<int>(mid + half); y < mid + half + 4; ++y)
      if (art.Inside(x, y) && art.Water(x, y)) art.Ground(x, y, RampColour(mapcol::kDeep, 0.05, x, y));
    for (int y = static_cast<int>(std::ceil(mid - half)); y < mid + half; ++y) {
      const double across = (y - mid) / std::max(half, 1.0);  // -1 at the northern gunwale, 1 at the southern
      const double fromRim = half - std::abs(y - mid);
      double v;
      if (fromRim < 1.5) v = 0.08;                                       // the hull's outline
      else if (fromRim < 4) v = across < 0 ? 0.8 : 0.55;                 // the gunwale, lit from the north-west
      else if (std::abs(u - 0.33) < 0.025 || std::abs(u - 0.68) < 0.025) v = 0.7;  // the thwarts
      else v = 0.3 + 0.12 * ((y - top) % 5 == 0 ? -1 : 1) + 0.1 * (art.Noise(x * 0.3, y, 4, 132) - 0.5) - 0.1 * across;
      art.Ground(x, y, RampColour(mapcol::kWood, v, x, y));
    }
  }
  // The ferryman's long pole lies along the boards, and the painter rope
  // runs from the bow to the west.
  for (int x = left + length / 6; x < left + length * 5 / 6; ++x) art.Ground(x, static_cast<int>(mid) + 3, RampColour(mapcol::kSand, 0.45, x, 0));
  for (int i = 0; i < 14; ++i) art.Ground(left - i, static_cast<int>(mid) - i / 5, RampColour(mapcol::kSand, 0.6, left, 0));
}

void PaintReeds(MapArt& art, const RecipeStep& step) {
  const auto& n = step.numbers;
  const int length = static_cast<int>(std::hypot(n[2] - n[0], n[3] - n[1]));
  for (int i = 0; i <= length; i += 2) {
    const uint32_t h = art.Hash(n[0] + i, n[1], 133);
    if (h % 4 == 0) continue;
    const double t = length ? double(i) / length : 0;
    const int x0 = n[0] + static_cast<int>((n[2] - n[0]) * t), y0 = n[1] + static_cast<int>((n[3] - n[1]) * t) + static_cast<int>(h / 4 % 7) - 3;
    const int tall = 10 + static_cast<int>(h / 32 % 14), lean = static_cast<int>(h / 512 % 5) - 2;
    const bool dry = h / 4096 % 5 == 0, head = h / 20000 % 4 == 0;
    const int base = SnapBase(y0);
    for (int k = 0; k < tall; ++k) {
      const int x = x0 + lean * k / tall, y = y0 - k;
      const double v = 0.25 + 0.45 * k / tall;
      art.Stand(x, y, dry ? RampColour(mapcol::kSand, v, x, y) : RampColour(mapcol::kFoliage, v + 0.1, x, y), base);
    }
    if (head)  // a bulrush's brown head
      for (int k = 0; k < 4; ++k)
        for (int x = x0 + lean; x < x0 + lean + 2; ++x) art.Stand(x, y0 - tall - k + 1, RampColour(mapcol::kWood, 0.2, x, 0), base);
  }
}
