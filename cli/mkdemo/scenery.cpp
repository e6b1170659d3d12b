/*
 * Works out the demo's evening scenery as plain numbers: ridge heights, the moon's halo and
 * surface light, and the palette they are painted with. Nothing here draws or keeps state, so
 * equal arguments give equal results.
 */
#include "mkdemo/scenery.h"

#include <algorithm>
#include <cmath>

#include "mkdemo/system_palette.h"

uint32_t Hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352d;
  x ^= x >> 15;
  x *= 0x846ca68b;
  x ^= x >> 16;
  return x;
}

// The three weights add up to 1, so the result stays within `amplitude` of `base`. The seed is
// scaled differently in each wave, which changes the outline instead of just sliding it sideways.
double Ridge(double x, double base, double amplitude, double seed) {
  return base - amplitude * (0.55 * std::sin(x / 97.0 + seed) + 0.3 * std::sin(x / 41.0 + seed * 2.3) +
                             0.15 * std::sin(x / 17.0 + seed * 4.1));
}

double Moon::Distance(double x, double y) const { return std::hypot(x - centre.x, y - centre.y); }

// The ring peaks at 0.75 and the glow at 0.55 beside the disc, so their sum can pass 1 and is
// capped.
double Moon::Halo(double x, double y) const {
  const double d = Distance(x, y);
  const double ringGlow = std::exp(-std::pow((d - ring) / ringWidth, 2)) * 0.75;
  const double glow = d > radius ? std::exp(-(d - radius) / (radius * 38 / 62)) * 0.55 : 0;
  return std::min(1.0, ringGlow + glow);
}

double Moon::Surface(double x, double y) const {
  // Offsets in parts of the radius, so that every moon has the same face.
  const double k = radius / 62, dx = x - centre.x, dy = y - centre.y;
  const double light = 1.0 - std::hypot(dx + 22 * k, dy + 22 * k) / (radius * 2.1);
  const double mare = std::exp(-std::pow(std::hypot(dx - 14 * k, dy + 6 * k) / (18 * k), 2)) * 0.25 +
                      std::exp(-std::pow(std::hypot(dx + 18 * k, dy - 20 * k) / (12 * k), 2)) * 0.2;
  return std::clamp(light - mare, 0.0, 1.0);
}

Palette BackdropPalette() {
  Palette p = SystemPalette();
  p.Ramp(1, 48, 22, 20, 62, 246, 178, 140);       // sky: indigo above, peach at the horizon
  p.Ramp(49, 12, 112, 90, 140, 150, 116, 160);    // far hills
  p.Ramp(61, 12, 70, 52, 104, 96, 70, 126);       // middle hills
  p.Ramp(73, 12, 32, 24, 58, 50, 36, 80);         // near hills
  p.Ramp(85, 32, 20, 18, 50, 160, 118, 120);      // water: darker sky
  p.Ramp(117, 11, 220, 200, 170, 255, 250, 230);  // moon
  return p;
}
