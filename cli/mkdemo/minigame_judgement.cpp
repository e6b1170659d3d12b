// "mini4.dat", the sums game: 0 the grandfather's slate, 1..6 the digits,
// 7 and 8 the plus and minus between them, 9..11 the symbols greater, less
// and equal. A piece drawn at (x, y) hangs centred over x with its bottom
// at y, so that it lands on its row's floor; the symbol lands on y 300
// between the rows.
#include <string>

#include "mkdemo/bank_frames.h"
#include "mkdemo/item_pen.h"
#include "mkdemo/minigame_art.h"
#include "mkdemo/panel_art.h"
#include "mkdemo/sprite_art.h"
#include "mkdemo/system_palette.h"

using namespace minicol;

namespace {

constexpr int kTile = 48, kMedal = 56;

// A lettered wooden tile, or a chalk-white sign on a darker one.
Canvas Tile(const Demo& demo, const std::string& text, int ramp) {
  Canvas c(kTile, kTile);
  Bevel(c, 0, 0, kTile, kTile, Tone(ramp, 6), Tone(ramp, 4), Tone(ramp, 1));
  c.Text(demo.unifont, (kTile - c.TextWidth(demo.unifont, text, 3)) / 2, 0, text, 3, Tone(syscol::kGrey, 0));
  return c;
}

Canvas Medal(const Demo& demo, const std::string& text) {
  Canvas c(kMedal, kMedal);
  c.Disc(kMedal / 2, kMedal / 2, kMedal / 2 - 1, Tone(syscol::kGold, 2));
  c.Disc(kMedal / 2 - 1, kMedal / 2 - 1, kMedal / 2 - 4, Tone(syscol::kGold, 5));
  c.Text(demo.unifont, (kMedal - c.TextWidth(demo.unifont, text, 3)) / 2, 4, text, 3, Tone(syscol::kCrimson, 1));
  return c;
}

// The grandfather's room: a paper wall, a slate with a chalk line under
// each row of the sums, and the floor.
Canvas Slate(const Demo& demo) {
  Canvas c(640, 480);
  for (int y = 0; y < 480; ++y) c.Rect(0, y, 640, 1, y < 420 ? Tone(kGlow, 6 + (y / 60) % 2) : Tone(kWood, 3 + (y / 12) % 2));
  for (int x = 0; x < 640; x += 80) c.Rect(x, 0, 4, 420, Tone(kWood, 2));
  c.Rect(0, 110, 640, 4, Tone(kWood, 2));
  Bevel(c, 16, 150, 608, 262, Tone(kWood, 5), Tone(kMoss, 0), Tone(kWood, 1));
  for (int row : {230, 370}) c.Rect(30, row + 2, 580, 2, Tone(syscol::kGrey, 6));
  Label(c, demo, 470, 120, "셈 겨루기", Tone(kWood, 1), Tone(kGlow, 7));
  Label(c, demo, 24, 120, "Space 내리기·고르기  Enter 새 판  Esc 끝", Tone(kWood, 1), Tone(kGlow, 7));
  return c;
}

}  // namespace

bool MakeJudgementBank(const Demo& demo) {
  Frames frames;
  bool ok = AddFrame(frames, Slate(demo), 0, 0, "mini4.dat");
  for (int digit = 1; ok && digit <= 6; ++digit)
    ok = AddFrame(frames, Tile(demo, std::to_string(digit), kWood), kTile / 2, kTile, "mini4.dat");
  for (const char* sign : {"+", "-"}) ok = ok && AddFrame(frames, Tile(demo, sign, kClay), kTile / 2, kTile, "mini4.dat");
  for (const char* symbol : {">", "<", "="})
    ok = ok && AddFrame(frames, Medal(demo, symbol), kMedal / 2, kMedal, "mini4.dat");
  return ok && WriteBank(demo, "mini4.dat", frames);
}
