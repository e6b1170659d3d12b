// "sabal.dat", the bowl game: 0 the ball, 1..5 a bowl from resting on the
// table to fully lifted, 6 the arrow under the chosen bowl, 7 the table.
// A bowl drawn at (x, 220) rests with its rim at y 200 over x .. x + 76,
// where the ball drawn at (x + 27, 175) lies.
#include <cmath>

#include "mkdemo/bank_frames.h"
#include "mkdemo/item_pen.h"
#include "mkdemo/minigame_art.h"
#include "mkdemo/panel_art.h"
#include "mkdemo/sprite_art.h"
#include "mkdemo/system_palette.h"

using namespace minicol;

namespace {

constexpr int kBowlW = 80, kBowlH = 124, kTableLine = 110;
constexpr int kLiftStep = 10;

Canvas Ball() {
  Canvas c(22, 22);
  for (int y = 0; y < 22; ++y)
    for (int x = 0; x < 22; ++x) {
      const double dx = (x + 0.5 - 11) / 11, dy = (y + 0.5 - 11) / 11;
      if (dx * dx + dy * dy > 1) continue;
      const double z = std::sqrt(1 - dx * dx - dy * dy);
      c.Set(x, y, MiniShade(syscol::kCrimson, 0.2 + 0.8 * std::max(0.0, -0.45 * dx - 0.55 * dy + 0.7 * z)));
    }
  c.Disc(7, 7, 2, Tone(syscol::kPink, 7));
  return c;
}

// Picture `lift` 1..5: the bowl raised by (lift - 1) steps over its shadow.
Canvas Bowl(int lift) {
  Canvas c(kBowlW, kBowlH);
  const int rimY = kTableLine - (lift - 1) * kLiftStep;
  if (lift > 1) c.Ellipse({40, kTableLine - 2.0}, 30 - lift * 2, 5, Tone(kFelt, 0));
  Dome(c, {40, static_cast<double>(rimY)}, 37, 46, kClay);
  c.Ellipse({40, rimY - 1.0}, 38, 4, Tone(kClay, 1));
  c.Ellipse({40, rimY - 2.0}, 36, 2.5, Tone(kClay, 3));
  for (int x = 10; x < 70; x += 2) c.Set(x, rimY - 22 + static_cast<int>(std::abs(x - 40) / 4.0), Tone(kGlow, 5));
  return c;
}

Canvas Arrow() {
  Canvas c(32, 40);
  c.Polygon({{16, 0}, {32, 18}, {22, 18}, {22, 40}, {10, 40}, {10, 18}, {0, 18}}, Tone(syscol::kGold, 2));
  c.Polygon({{16, 4}, {27, 16}, {19, 16}, {19, 37}, {13, 37}, {13, 16}, {5, 16}}, Tone(syscol::kGold, 6));
  return c;
}

// A street at night under the ringed moon: a low wall, the stranger's table
// with its cloth, a lantern, and the panel for his words.
Canvas Table(const Demo& demo) {
  Canvas c(640, 480);
  for (int y = 0; y < 130; ++y) c.Rect(0, y, 640, 1, MiniShade(kNight, 0.1 + y / 200.0));
  for (int r = 58; r >= 40; r -= 6) c.Disc(520, 52, r, Tone(kNight, 7 - (r - 40) / 6));
  c.Disc(520, 52, 30, Tone(kNight, 2));
  c.Disc(520, 52, 24, Tone(syscol::kGold, 7));
  c.Disc(512, 46, 5, Tone(syscol::kGold, 5));
  for (int k = 0; k < 40; ++k) c.Set((k * 137) % 640, (k * 71) % 110, Tone(kNight, 7));
  // The wall of stones behind the table.
  for (int row = 0; row < 3; ++row)
    for (int x = -(row % 2) * 30; x < 640; x += 60) {
      const int y = 70 + row * 22;
      c.Rect(x + 1, y + 1, 58, 20, Tone(kStone, 2 + (x / 60 + row) % 3));
      c.Rect(x + 1, y + 1, 58, 2, Tone(kStone, 6));
    }
  for (int y = 136; y < 360; ++y) c.Rect(0, y, 640, 1, MiniShade(kEarth, 0.15 + (y - 136) / 500.0));
  // The table: a cloth over it, seen from a little above.
  c.Polygon({{70, 150}, {570, 150}, {620, 300}, {20, 300}}, Tone(kWood, 2));
  c.Polygon({{80, 146}, {560, 146}, {606, 286}, {34, 286}}, Tone(kFelt, 3));
  for (int y = 150; y < 286; y += 4) c.Rect(90 - (y - 146) / 3, y, 470 + 2 * (y - 146) / 3, 1, Tone(kFelt, 2 + (y / 4) % 2));
  c.Polygon({{34, 286}, {606, 286}, {606, 318}, {34, 318}}, Tone(kFelt, 1));
  for (int x = 40; x < 600; x += 24) c.Polygon({{double(x), 318}, {x + 12.0, 330}, {x + 24.0, 318}}, Tone(kFelt, 1));
  c.Rect(46, 318, 12, 40, Tone(kWood, 1));
  c.Rect(582, 318, 12, 40, Tone(kWood, 1));
  // The lantern on its pole, and its light on the cloth.
  c.Rect(600, 40, 6, 260, Tone(kWood, 1));
  c.Rect(580, 40, 26, 4, Tone(kWood, 2));
  c.Ellipse({582, 70}, 16, 22, Tone(kGlow, 3));
  c.Ellipse({580, 66}, 10, 15, Tone(kGlow, 6));
  c.Ellipse({578, 62}, 4, 6, Tone(kGlow, 7));
  NavyPanel(c, 0, 360, 640, 120);
  Label(c, demo, 500, 450, "사발 돌리기", Tone(syscol::kGold, 6), Tone(syscol::kNavy, 0));
  return c;
}

}  // namespace

bool MakeBowlBank(const Demo& demo) {
  Frames frames;
  bool ok = AddFrame(frames, Ball(), 0, 0, "sabal.dat");
  for (int lift = 1; ok && lift <= 5; ++lift) ok = AddFrame(frames, Bowl(lift), 2, kTableLine + 20, "sabal.dat");
  return ok && AddFrame(frames, Arrow(), -78 + 16, 0, "sabal.dat") && AddFrame(frames, Table(demo), 0, 0, "sabal.dat") &&
         WriteBank(demo, "sabal.dat", frames);
}
