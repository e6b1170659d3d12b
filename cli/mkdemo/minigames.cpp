// The mini-games' palette and pictures.
#include <algorithm>
#include <cmath>

#include "mkdemo/demo.h"
#include "mkdemo/minigame_art.h"
#include "mkdemo/system_palette.h"

using namespace minicol;

// The four builders are defined outside this file, and MakeMiniGames runs them in this order once
// the palette is written.
bool MakeBowlBank(const Demo& demo);
bool MakeJudgementBank(const Demo& demo);
bool MakeSwattingBank(const Demo& demo);
bool MakeCatchingBank(const Demo& demo);

// Starts from the system palette and overlays eight ramps of 8 entries, so an entry that no ramp
// covers keeps its system colour.
Palette MiniPalette() {
  Palette p = SystemPalette();
  p.Set(0, 0, 0, 0);
  p.Ramp(kNight, 8, 6, 8, 28, 70, 84, 150);
  p.Ramp(kWood, 8, 40, 22, 10, 190, 130, 70);
  p.Ramp(kFelt, 8, 50, 8, 16, 200, 60, 70);
  p.Ramp(kClay, 8, 60, 30, 16, 236, 176, 120);
  p.Ramp(kGlow, 8, 120, 60, 10, 255, 244, 190);
  p.Ramp(kEarth, 8, 30, 24, 16, 150, 120, 84);
  p.Ramp(kMoss, 8, 20, 44, 14, 150, 210, 90);
  p.Ramp(kStone, 8, 40, 40, 46, 180, 176, 170);
  return p;
}

// Cuts v into eight steps and clamps, so the index stays in an 8-entry ramp: 0.5 gives ramp + 4,
// while 1.0 would give 8 and is held at 7.
uint8_t MiniShade(int ramp, double v) { return static_cast<uint8_t>(ramp + std::clamp(static_cast<int>(v * 8), 0, 7)); }

// Paints the upper half of an ellipse standing on rim, lit from the upper left. Skipping points
// outside the ellipse keeps the square root real; the 0.15 floor makes the darkest shade ramp + 1.
void Dome(Canvas& c, Point rim, double rx, double ry, int ramp) {
  for (int y = static_cast<int>(rim.y - ry); y <= rim.y; ++y)
    for (int x = static_cast<int>(rim.x - rx); x <= rim.x + rx; ++x) {
      const double dx = (x + 0.5 - rim.x) / rx, dy = (y + 0.5 - rim.y) / ry;
      if (dx * dx + dy * dy > 1) continue;
      const double z = std::sqrt(1 - dx * dx - dy * dy);
      c.Set(x, y, MiniShade(ramp, 0.15 + 0.85 * std::max(0.0, -0.5 * dx - 0.5 * dy + 0.7 * z)));
    }
}

bool MakeMiniGames(const Demo& demo) {
  const Palette p = MiniPalette();
  return WriteDemoFile(demo, "CDDATA/mini.pal", std::vector<uint8_t>(p.rgb, p.rgb + 768)) && MakeBowlBank(demo) &&
         MakeJudgementBank(demo) && MakeSwattingBank(demo) &&
         MakeCatchingBank(demo);
}
