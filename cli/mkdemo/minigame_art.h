#pragma once
// The mini-games' pictures share "mini.pal": its lower half holds the
// games' own ramps of eight, dark to light; the upper half is the system
// palette, so that text, faces and icons keep their colours.
#include <cstdint>

#include "mkdemo/canvas.h"

namespace minicol {
constexpr int kNight = 8;   // the sky after dusk
constexpr int kWood = 16;
constexpr int kFelt = 24;   // the table's cloth
constexpr int kClay = 32;   // the bowls
constexpr int kGlow = 40;   // lantern light
constexpr int kEarth = 48;
constexpr int kMoss = 56;
constexpr int kStone = 64;
}  // namespace minicol

Palette MiniPalette();

// A ramp's level 0..7 by a shade of 0..1 (clamped).
uint8_t MiniShade(int ramp, double v);
// A lit dome, an upturned bowl, whose rim's centre is at `rim`.
void Dome(Canvas& c, Point rim, double rx, double ry, int ramp);
