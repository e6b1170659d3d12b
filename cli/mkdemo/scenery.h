#pragma once
// The pieces of the demo's evening scenery that the logo, the title
// backdrop and the title picture share: the moon in its halo (the game's
// name means "lunar halo"), rolling ridges and the backdrop's colours.
#include <cstdint>

#include "mkdemo/canvas.h"

// A cheap deterministic hash for stars and ripples.
uint32_t Hash(uint32_t x);

// The height of a ridge of hills at x: three waves round `base`.
double Ridge(double x, double base, double amplitude, double seed);

struct Moon {
  Point centre;
  double radius;
  double ring;       // the halo ring's radius
  double ringWidth;  // how quickly the ring fades either side

  double Distance(double x, double y) const;
  // The glow round the disc and the ring, 0..1 (1 at full strength).
  double Halo(double x, double y) const;
  // The disc's light, 0..1, lit from the upper left with a few soft maria;
  // only meaningful inside the disc.
  double Surface(double x, double y) const;
};

// "batang.pat"'s palette: its own ramps in 1..127 and the system colours
// above them. It stays current on the title and when play begins.
Palette BackdropPalette();
