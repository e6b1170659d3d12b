// The status displays, the inventory and the store: the bottom panel and
// the battle bar, the gauges, the interface's small pictures ("NMenu.dat")
// and the store's ("NStore.dat"). Every position here is where the game
// draws the picture: the comments give the screen places they fit.
#include <algorithm>
#include <string>

#include "mkdemo/bank_frames.h"
#include "mkdemo/face_cuts.h"
#include "mkdemo/item_pen.h"
#include "mkdemo/panel_art.h"
#include "mkdemo/sprite_art.h"
#include "mkdemo/system_palette.h"

using namespace syscol;

int Label(Canvas& c, const Demo& demo, int x, int y, const std::string& text, uint8_t ink, uint8_t ring) {
  Canvas letters(c.TextWidth(demo.unifont, text, 1) + 2, 18);
  letters.Text(demo.unifont, 1, 1, text, 1, ink);
  Outline(letters, ring);
  for (int ly = 0; ly < letters.height; ++ly)
    for (int lx = 0; lx < letters.width; ++lx)
      if (const uint8_t px = letters.Get(lx, ly)) c.Set(x + lx - 1, y + ly - 1, px);
  return letters.width - 2;
}

void NavyPanel(Canvas& c, int x, int y, int w, int h) {
  Bevel(c, x, y, w, h, Tone(kGold, 6), Tone(kNavy, 1), Tone(kGold, 2));
  for (int row = 2; row < h - 2; ++row) c.Rect(x + 2, y + row, w - 4, 1, Tone(kNavy, row < h / 3 ? 2 : 1));
}

namespace {

const uint8_t kInk = Tone(kGold, 6);
const uint8_t kRing = Tone(kNavy, 0);

// A sunken well for numbers or a gauge.
void Well(Canvas& c, int x, int y, int w, int h) { Bevel(c, x, y, w, h, Tone(kNavy, 0), Tone(kGrey, 0), Tone(kNavy, 4)); }

}  // namespace

// 640 x 59 from line 421: level, experience and money on the left (their
// digits at x 79, 69 and 36), the health and energy wells behind the
// 140-pixel gauges at (301, 441) and (300, 464), the quest slot's place at
// x 447..483 with its name beside it, and the game's moon at the right.
Canvas StatusPanelArt(const Demo& demo) {
  Canvas c(640, 59);
  NavyPanel(c, 0, 0, 640, 59);
  Label(c, demo, 42, 8, "레벨", kInk, kRing);
  Well(c, 76, 8, 40, 17);
  Label(c, demo, 32, 27, "경험", kInk, kRing);
  Well(c, 66, 27, 62, 17);
  Label(c, demo, 14, 45, "돈", kInk, kRing);
  Well(c, 33, 45, 73, 14);
  Label(c, demo, 110, 44, "원", kInk, kRing);
  Label(c, demo, 262, 16, "체력", kInk, kRing);
  Well(c, 298, 17, 146, 15);
  Label(c, demo, 278, 39, "기", kInk, kRing);
  Well(c, 297, 40, 146, 15);
  Label(c, demo, 488, 22, "임무", kInk, kRing);
  for (int k = 0; k < 5; ++k) c.Disc(560 + 14 * k, 29, k == 2 ? 7 : 4, Tone(kGold, k == 2 ? 6 : 4));
  Label(c, demo, 552, 38, "달무리", kInk, kRing);
  return c;
}

// 640 x 44 at the top: the foes' faces on the left (x 16 .. 380), the five
// battle figures' names over their digits at x 351, 418, 486, 542, 594.
Canvas BattleBarArt(const Demo& demo) {
  Canvas c(640, 44);
  NavyPanel(c, 0, 0, 640, 44);
  static const struct {
    int x;
    const char* name;
  } kFigures[] = {{346, "공격"}, {413, "종합"}, {481, "무술"}, {537, "명중"}, {589, "방어"}};
  for (const auto& f : kFigures) {
    const int w = c.TextWidth(demo.unifont, f.name, 1);
    Label(c, demo, f.x + 22 - w / 2, 4, f.name, kInk, kRing);
    Well(c, f.x + 3, 23, 37, 17);
  }
  return c;
}

namespace {

// A gauge: every row one run from the left edge, so the game can cut it at
// any fill; shaded from a light top to a dark bottom.
Canvas Gauge(int w, int h, int ramp) {
  Canvas c(w, h);
  for (int y = 0; y < h; ++y) c.Rect(0, y, w, 1, Tone(ramp, y == 0 ? 7 : 6 - 4 * y / h));
  return c;
}

// The inventory's list frame: a gold rail at the screen's left edge while
// the panel is closed (under the row boxes while it is open), with a
// notch pointing into the screen.
Canvas InventoryTab() {
  Canvas c(10, 74);
  Bevel(c, 0, 0, 10, 74, Tone(kGold, 7), Tone(kGold, 4), Tone(kGold, 1));
  for (int row = 0; row < 9; ++row) c.Rect(2, 33 + row, 1 + std::min(row, 8 - row), 1, Tone(kNavy, 0));
  return c;
}

// One row box of the inventory, 46 pixels square round a 32-pixel icon.
Canvas RowBox() {
  Canvas c(46, 46);
  Bevel(c, 0, 0, 46, 46, Tone(kGold, 6), Tone(kGold, 4), Tone(kGold, 2));
  Bevel(c, 3, 3, 40, 40, Tone(kNavy, 0), Tone(kNavy, 2), Tone(kNavy, 4));
  return c;
}

// A scroll arrow, 16 x 12, pointing up or down; lit in gold, plain in grey.
Canvas ScrollArrow(bool up, bool lit) {
  Canvas c(16, 12);
  for (int row = 0; row < 10; ++row) {
    const int y = up ? row + 1 : 10 - row, half = row * 7 / 9;
    c.Rect(8 - half - 1, y, 2 * half + 2, 1, lit ? Tone(kGold, 7 - row / 3) : Tone(kGrey, 5 - row / 3));
  }
  Outline(c, Tone(kNavy, 0));
  return c;
}

// The menu icon: which keys open the system menu and the inventory.
Canvas MenuIcon(const Demo& demo) {
  Canvas c(134, 40);
  NavyPanel(c, 0, 0, 134, 40);
  Label(c, demo, 8, 3, "Esc", Tone(kGrey, 7), kRing);
  Label(c, demo, 48, 3, "메뉴", kInk, kRing);
  Label(c, demo, 8, 21, "I", Tone(kGrey, 7), kRing);
  Label(c, demo, 48, 21, "소지품", kInk, kRing);
  return c;
}

// Under the sell screen, over the panel's right part and the menu icon
// (x 503 .. 639, lines 392 .. 477; the game draws it at (0, 422)): its keys.
constexpr int kSellKeysTop = 30;
Canvas SellKeys(const Demo& demo) {
  Canvas c(640, 86);
  NavyPanel(c, 503, 0, 136, 86);
  int y = 4;
  for (const char* line : {"위아래: 고르기", "좌우: 예/아니오", "Enter: 팔기", "Esc: 나가기"}) {
    Label(c, demo, 510, y, line, kInk, kRing);
    y += 20;
  }
  return c;
}

// One step of a volume: a gold bar lit from above.
Canvas VolumeTick() {
  Canvas c(7, 13);
  Bevel(c, 0, 0, 7, 13, Tone(kGold, 7), Tone(kGold, 5), Tone(kGold, 3));
  return c;
}

bool MakeInterfaceBits(const Demo& demo) {
  constexpr int kFrames = 20;
  // The bowl game's stranger and the sums game's grandfather, by their characters.
  constexpr int kStranger = 129, kGrandfather = 10;
  Frames frames;
  for (int frame = 0; frame < kFrames; ++frame) {
    Canvas c(1, 1);
    int hotX = 0;
    int hotY = frame == 1 ? kSellKeysTop : 0;
    switch (frame) {
      case 1: c = SellKeys(demo); break;
      case 3: c = MenuIcon(demo); break;
      case 5: c = InventoryTab(); break;
      case 9: c = Gauge(30, 4, kRed); break;
      case 11: c = RowBox(); break;
      case 12: c = VolumeTick(); break;
      case 13: case 14: c = ScrollArrow(true, frame == 13); break;
      case 15: case 16: c = ScrollArrow(false, frame == 15); break;
      // The bowl game's stranger, his right edge 34 pixels right of where
      // the game puts him: his words begin there.
      case 17: c = Framed(HeadCut(kStranger, 16, 4), 3); hotX = c.width - 34; break;
      // The sums game's verdict: a plate for the words at (190, 66) when
      // put at (114, 50), and the grandfather left of it when put at
      // (114, 126).
      case 18: c = Canvas(500, 48); NavyPanel(c, 0, 0, c.width, c.height); break;
      case 19: c = Framed(HeadCut(kGrandfather, 16, 4), 3); hotX = c.width + 4; hotY = 76; break;
      default: break;
    }
    if (!AddFrame(frames, c, hotX, hotY, "NMenu.dat")) return false;
  }
  return WriteBank(demo, "NMenu.dat", frames);
}

bool MakeGauges(const Demo& demo) {
  Frames frames;
  return AddFrame(frames, Canvas(1, 1), 0, 0, "new3.dat") && AddFrame(frames, Gauge(140, 9, kRed), 0, 0, "new3.dat") &&
         AddFrame(frames, Gauge(140, 9, kTeal), 0, 0, "new3.dat") && WriteBank(demo, "new3.dat", frames);
}

// The goods panel from (348, 14): icons at x 374, names and descriptions
// from x 408, the scroll track at x 606.
Canvas GoodsPanel() {
  Canvas c(290, 252);
  NavyPanel(c, 0, 0, 290, 252);
  Bevel(c, 256, 18, 18, 228, Tone(kNavy, 0), Tone(kNavy, 0), Tone(kNavy, 3));
  return c;
}

Canvas ScrollKnob() {
  Canvas c(12, 12);
  Bevel(c, 0, 0, 12, 12, Tone(kGold, 7), Tone(kGold, 5), Tone(kGold, 2));
  return c;
}

// The cursor's band behind a good, from its icon to the track.
Canvas CursorBar() {
  Canvas c(230, 44);
  Bevel(c, 0, 0, 230, 44, Tone(kGold, 7), Tone(kBlue, 3), Tone(kGold, 3));
  return c;
}

// A lit plate behind the chosen answer of a question, whose text the game
// draws dark: frame 2 fits " 예 ", frame 3 "아니오 ".
Canvas AnswerPlate(int w) {
  Canvas c(w, 20);
  Bevel(c, 0, 0, w, 20, Tone(kGold, 7), Tone(kGold, 6), Tone(kGold, 4));
  return c;
}

bool MakeStore(const Demo& demo) {
  constexpr int kMenuWidth = 180;
  Frames frames;
  bool ok = AddFrame(frames, GoodsPanel(), 0, 0, "NStore.dat") && AddFrame(frames, ScrollKnob(), 0, 0, "NStore.dat") &&
            AddFrame(frames, AnswerPlate(24), 0, 0, "NStore.dat") && AddFrame(frames, AnswerPlate(52), 0, 0, "NStore.dat");
  for (int frame = 4; ok && frame < 6; ++frame) ok = AddFrame(frames, Canvas(1, 1), 0, 0, "NStore.dat");
  ok = ok && AddFrame(frames, CursorBar(), 36, 0, "NStore.dat");
  for (const char* row : {"사기", "팔기", "나가기"})
    for (bool lit : {false, true})
      ok = ok && AddFrame(frames, LetteredPlate(demo, kMenuWidth, row, lit), 0, 0, "NStore.dat");
  return ok && WriteBank(demo, "NStore.dat", frames);
}

}  // namespace

bool MakePanelBanks(const Demo& demo) { return MakeInterfaceBits(demo) && MakeGauges(demo) && MakeStore(demo); }
