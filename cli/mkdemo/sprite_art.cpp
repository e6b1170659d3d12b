/*
 * Pixel helpers for drawing on a Canvas: they pick dither thresholds and ramp colours, paint edges
 * and encode the finished canvas, keeping no state between calls.
 */
#include "mkdemo/sprite_art.h"

#include <algorithm>
#include <cstdio>

#include "formats/row_runs.h"

// The sixteen thresholds run from 1/32 to 31/32, so a density of 0 draws nothing and 1 draws
// everything.
double DitherThreshold(int x, int y) {
  static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  return (kBayer[y & 3][x & 3] + 0.5) / 16;
}

// Lightness 0.5 gives step 4; 1.0 would give 8, past the ramp, and is held at 7.
uint8_t Shade(int ramp, double v) { return static_cast<uint8_t>(ramp + std::clamp(static_cast<int>(v * 8), 0, 7)); }

void Bevel(Canvas& c, int x, int y, int w, int h, uint8_t light, uint8_t face, uint8_t dark) {
  c.Rect(x, y, w, h, dark);
  c.Rect(x, y, w - 1, h - 1, light);
  c.Rect(x + 1, y + 1, w - 2, h - 2, face);
}

void Outline(Canvas& c, uint8_t colour) {
  // Neighbours are read from this copy, or freshly painted pixels would count as drawn and the
  // ring would spread.
  const Canvas before = c;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x)
      if (before.Get(x, y) == 0 &&
          (before.Get(x - 1, y) || before.Get(x + 1, y) || before.Get(x, y - 1) || before.Get(x, y + 1)))
        c.Set(x, y, colour);
}

bool CanvasRuns(const Canvas& c, const std::string& what, std::vector<uint8_t>& runs) {
  std::string error;
  if (EncodeRowRuns(c.width, c.height, c.pixels.data(), 0, runs, error)) return true;
  std::fprintf(stderr, "mkdemo: %s: %s\n", what.c_str(), error.c_str());
  return false;
}
