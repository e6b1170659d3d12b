/*
 * Builds the palette's upper half, entries 128 to 255, under the syscol names, from colour ramps
 * and a few single entries.
 */
#include "mkdemo/system_palette.h"

Palette SystemPalette() {
  Palette p;
  p.Ramp(syscol::kGrey, 8, 24, 24, 28, 232, 232, 236);
  p.Ramp(syscol::kGold, 8, 90, 62, 10, 255, 236, 150);
  // Must follow the gold ramp: entry 138 lies inside its 136..143 and is replaced here.
  p.Set(syscol::kHeroDot, 255, 220, 40);
  p.Ramp(syscol::kSkin, 8, 120, 72, 48, 255, 222, 196);
  p.Ramp(syscol::kBrown, 8, 40, 24, 12, 196, 140, 84);
  p.Ramp(syscol::kRed, 8, 70, 8, 12, 250, 110, 100);
  p.Ramp(syscol::kOrange, 8, 96, 40, 4, 255, 196, 110);
  p.Ramp(syscol::kGreen, 8, 16, 52, 20, 150, 230, 120);
  p.Ramp(syscol::kTeal, 8, 8, 56, 60, 120, 230, 220);
  p.Ramp(syscol::kBlue, 8, 16, 32, 96, 140, 190, 255);
  p.Ramp(syscol::kNavy, 8, 8, 10, 36, 70, 80, 150);
  p.Ramp(syscol::kPurple, 8, 40, 16, 64, 200, 150, 240);
  p.Ramp(syscol::kPink, 8, 100, 30, 60, 255, 190, 220);
  p.Ramp(syscol::kKhaki, 8, 60, 60, 30, 220, 210, 150);
  // Ends at entry 239, which is also kFoeDot, so the last colour here is that of the dots too.
  p.Ramp(syscol::kCrimson, 8, 90, 0, 10, 255, 40, 40);
  p.Set(syscol::kWhiteAlt, 255, 255, 255);
  // Thirteen steps fill 241..253, between the two single entries kWhiteAlt and kBlackAlt.
  p.Ramp(syscol::kPanel, 13, 12, 16, 40, 200, 210, 240);
  p.Set(syscol::kBlackAlt, 0, 0, 0);
  p.Set(syscol::kWhite, 255, 255, 255);
  return p;
}
