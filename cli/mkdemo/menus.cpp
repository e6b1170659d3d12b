// The title screen, the system menu, the save and load screens and the
// sound options: the title picture and name, lettered plates in a normal
// and a lit look, the save-slot rows and the digits and unit signs of
// their play times, the volume sliders. All but the title picture use the
// system colours, which no map changes.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mkdemo/bank_frames.h"
#include "mkdemo/item_pen.h"
#include "mkdemo/lettering.h"
#include "mkdemo/panel_art.h"
#include "mkdemo/scenery.h"
#include "mkdemo/sprite_art.h"
#include "mkdemo/system_palette.h"
#include "mkdemo/title_scene.h"

using namespace syscol;

namespace {

constexpr int kPlateHeight = 40;
constexpr int kGlow = 2;  // room round a plate for the lit look's glow

// Gold's third entry is the minimap's hero dot, a bright yellow: shading
// in gold keeps to levels 3 and up.
constexpr int kGoldLow = 3;

// A whole level for `v`, between the levels either side, dithered.
int Level(double v, int x, int y) {
  return static_cast<int>(std::floor(v)) + (Dither(x, y, v - std::floor(v)) ? 1 : 0);
}

// Lettering colours: ink shaded from level `top` down to `bottom` of its
// ramp (of `levels` entries), lit on its upper left edges; a dark ring
// `ringWidth` wide round the letters and a shadow `depth` pixels deep below
// right.
struct Ink {
  int ramp;
  int levels;
  int top, bottom;
  uint8_t ring;
  int ringWidth;
  uint8_t shadow;
  int depth = 1;
};

void PaintLetters(Canvas& c, const Canvas& mask, int left, int top, const Ink& ink) {
  auto inked = [&](int x, int y) { return mask.Get(x, y) != 0; };
  auto near = [&](int x, int y) {
    for (int dy = -ink.ringWidth; dy <= ink.ringWidth; ++dy)
      for (int dx = -ink.ringWidth; dx <= ink.ringWidth; ++dx)
        if (dx * dx + dy * dy <= ink.ringWidth * ink.ringWidth + 1 && inked(x + dx, y + dy)) return true;
    return false;
  };
  auto tone = [&](int level) { return static_cast<uint8_t>(ink.ramp + std::clamp(level, 0, ink.levels - 1)); };
  for (int d = ink.depth; d > 0; --d)
    for (int y = 0; y < mask.height; ++y)
      for (int x = 0; x < mask.width; ++x)
        if (near(x - d, y - d)) c.Set(left + x, top + y, ink.shadow);
  for (int y = 0; y < mask.height; ++y)
    for (int x = 0; x < mask.width; ++x) {
      if (!near(x, y)) continue;
      uint8_t colour = ink.ring;
      if (inked(x, y)) {
        const double t = static_cast<double>(y) / mask.height * (ink.bottom - ink.top) + ink.top;
        colour = tone(Level(t, x, y));
        if (!inked(x, y - 1) || !inked(x - 1, y))
          colour = tone(ink.top + 1);
        else if (!inked(x, y + 1) || !inked(x + 1, y))
          colour = tone(ink.bottom - 1);
      }
      c.Set(left + x, top + y, colour);
    }
}

// A plate's colours: its face ramp, whether it is lit, whether it is
// pressed in.
struct Look {
  int face;
  bool lit;
  bool pressed = false;
};

// How deep (x, y) lies inside a w x h plate with its corners cut `cut`
// deep (negative outside), and whether its nearest edge faces the light,
// up or left.
struct Inset {
  double depth;
  bool lightSide;
};
Inset PlateInset(int x, int y, int w, int h, int cut) {
  const double r = w - 1 - x, b = h - 1 - y, d = std::sqrt(0.5);
  const Inset edges[] = {{static_cast<double>(x), true},
                         {static_cast<double>(y), true},
                         {r, false},
                         {b, false},
                         {(x + y - cut) * d, true},
                         {(r + y - cut) * d, true},
                         {(x + b - cut) * d, false},
                         {(r + b - cut) * d, false}};
  return *std::min_element(std::begin(edges), std::end(edges),
                           [](const Inset& a, const Inset& b) { return a.depth < b.depth; });
}

// A bevelled plate with cut corners: a dark edge, a gold rim lit from
// above and a shaded face with a sheen under its top. The lit look is
// brighter all over and glows warm round its edge; a pressed one has its
// rim's light below and a darker face.
Canvas Plate(int w, int h, const Look& look) {
  Canvas c(w, h);
  const int pw = w - 2 * kGlow, ph = h - 2 * kGlow;
  for (int y = 0; y < ph; ++y)
    for (int x = 0; x < pw; ++x) {
      const Inset in = PlateInset(x, y, pw, ph, 7);
      if (in.depth < 0) continue;
      uint8_t colour = Tone(kNavy, 0);  // the edge, and a line inside the rim
      if (in.depth >= 1 && in.depth < 3) {
        const bool light = in.lightSide != look.pressed;
        colour = Tone(kGold, look.lit ? (light ? 7 : 4) : (light ? 6 : kGoldLow));
      } else if (in.depth >= 4) {
        const double sheen = std::exp(-std::pow((y - 7.0) / 3, 2));
        const double v = (look.lit ? 4.6 : 3.6) - 2.2 * y / ph + 1.6 * sheen - (look.pressed ? 1 : 0);
        colour = Tone(look.face, Level(v, x, y));
      }
      c.Set(x + kGlow, y + kGlow, colour);
    }
  if (look.lit) {
    Outline(c, Tone(kGold, 6));
    Outline(c, Tone(kOrange, 3));
  }
  return c;
}

enum class Phase { kNew, kCrescent, kFull };

// A small moon in gold: a new moon is its rim only; a glowing one has a
// dithered halo.
void MoonOrnament(Canvas& c, Point centre, double r, Phase phase, bool glow) {
  const Moon moon{centre, r, r * 1.7, r * 0.35};
  const Point shadow{centre.x + r * 0.6, centre.y - r * 0.25};
  for (int y = static_cast<int>(centre.y - 2 * r); y <= centre.y + 2 * r; ++y)
    for (int x = static_cast<int>(centre.x - 2 * r); x <= centre.x + 2 * r; ++x) {
      const double px = x + 0.5, py = y + 0.5, d = moon.Distance(px, py);
      if (d > r) {
        if (glow && Dither(x, y, moon.Halo(px, py))) c.Set(x, y, Tone(kGold, 5));
      } else if (phase == Phase::kNew) {
        if (d > r - 1.2) c.Set(x, y, Tone(kGold, 4));
      } else if (phase == Phase::kFull || std::hypot(px - shadow.x, py - shadow.y) > r * 0.85) {
        c.Set(x, y, Tone(kGold, kGoldLow + static_cast<int>(moon.Surface(px, py) * 4.99)));
      }
    }
}

// A four-pointed glint.
void Glint(Canvas& c, Point centre, double reach, bool bright) {
  for (int y = static_cast<int>(centre.y - reach); y <= centre.y + reach; ++y)
    for (int x = static_cast<int>(centre.x - reach); x <= centre.x + reach; ++x) {
      const double dx = std::abs(x + 0.5 - centre.x), dy = std::abs(y + 0.5 - centre.y);
      const double arm = std::sqrt(dx / reach) + std::sqrt(dy / reach);
      if (arm <= 1) c.Set(x, y, arm < 0.6 ? (bright ? Tone(kGrey, 7) : Tone(kGold, 7)) : Tone(kGold, bright ? 6 : 4));
    }
}

const Ink kPlateInk{kPanel, 13, 12, 8, Tone(kNavy, 0), 1, Tone(kNavy, 0)};
const Ink kLitInk{kGold, 8, 7, 4, Tone(kNavy, 0), 1, Tone(kNavy, 0)};
constexpr LetterStyle kPlateLetters{1.5, 2, 0};

}  // namespace

// A lettered plate: the text in the middle, a moon at its left end and a
// glint at its right.
Canvas LetteredPlate(const Demo& demo, int w, const std::string& text, bool lit) {
  Canvas c = Plate(w, kPlateHeight, {lit ? kBlue : kNavy, lit});
  const Canvas letters = LetterMask(demo.unifont, text, kPlateLetters, 2);
  MoonOrnament(c, {kGlow + 17.0, kPlateHeight / 2.0}, 6, lit ? Phase::kFull : Phase::kCrescent, lit);
  Glint(c, {w - kGlow - 17.0, kPlateHeight / 2.0}, lit ? 10 : 8, lit);
  PaintLetters(c, letters, (w - letters.width) / 2, (kPlateHeight - letters.height) / 2, lit ? kLitInk : kPlateInk);
  return c;
}

namespace {

bool AddEntries(const Demo& demo, Frames& frames, const char* bank, const std::vector<std::string>& entries, int width,
                int hotX) {
  for (const std::string& text : entries)
    for (bool lit : {false, true})
      if (!AddFrame(frames, LetteredPlate(demo, width, text, lit), hotX, 0, bank)) return false;
  return true;
}

// The title's gold lettering: deep at the foot, a navy ring, a brown shadow.
const Ink kTitleInk{kGold, 8, 7, kGoldLow, Tone(kNavy, 0), 2, Tone(kBrown, 2), 3};

}  // namespace

Canvas TitleLettering(const Demo& demo, const std::string& text, const LetterStyle& style) {
  const Canvas letters = LetterMask(demo.unifont, text, style, 3);
  Canvas c(letters.width + kTitleInk.depth, letters.height + kTitleInk.depth);
  PaintLetters(c, letters, 0, 0, kTitleInk);
  return c;
}

// The game's name in gold inside a ring like the moon's halo, which
// passes behind the letters and is thicker at the front, where glints
// catch the light.
Canvas TitleName(const Demo& demo) {
  constexpr LetterStyle kStyle{4.0, 5.5, 6};
  constexpr double kRx = 150, kRy = 24;
  const Canvas letters = LetterMask(demo.unifont, "달무리", kStyle, 3);
  const int w = 330, h = 70;
  Canvas c(w, h);
  const Point centre{w / 2.0, h / 2.0 + 4};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = (x + 0.5 - centre.x) / kRx, dy = (y + 0.5 - centre.y) / kRy;
      const double off = (std::hypot(dx, dy) - 1) * kRy, front = std::clamp(dy, 0.0, 1.0);
      const double half = 0.8 + 1.6 * front;  // of the band, in pixels
      if (std::abs(off) < half) {
        const double v = (front > 0 ? 7.4 : 5.4) - 2.5 * std::abs(off) / half;
        c.Set(x, y, Tone(kGold, std::max(kGoldLow, static_cast<int>(v))));
      } else if (std::abs(off) < half + 1.2) {
        c.Set(x, y, Tone(kNavy, 0));
      }
    }
  for (double degrees : {150.0, 28.0}) {
    const Point on = Polar({0, 0}, 1, degrees);
    Glint(c, {centre.x + on.x * kRx, centre.y + on.y * kRy}, 10, true);
  }
  PaintLetters(c, letters, (w - letters.width) / 2, (h - letters.height) / 2 - 1, kTitleInk);
  return c;
}

namespace {

// Frame 0 covers the screen from (0, 0); frame 1, the name, is drawn at
// (30, 30) and ends above the entries, whose first row starts at y = 100.
bool MakeTitle(const Demo& demo) {
  Frames frames;
  return AddFrame(frames, TitleScene(), 0, 0, "Ntitle.dat") && AddFrame(frames, TitleName(demo), 0, 0, "Ntitle.dat") &&
         WriteBank(demo, "Ntitle.dat", frames);
}

// The title's entries, each plain then lit, their hot spot at the top left.
bool MakeStart(const Demo& demo) {
  Frames frames;
  return AddEntries(demo, frames, "start.dat", {"새 게임", "불러오기", "소리 설정", "이어하기", "끝내기"}, 190, 0) &&
         WriteBank(demo, "start.dat", frames);
}

// The system menu's rows, each plain then lit, their hot spot in the middle
// of the top edge: the game centres them on x = 320.
bool MakeSystemMenu(const Demo& demo) {
  constexpr int kWidth = 220;
  Frames frames;
  return AddEntries(demo, frames, "Midium.dat", {"게임으로", "불러오기", "저장하기", "소리 설정", "끝내기"}, kWidth,
                    kWidth / 2) &&
         WriteBank(demo, "Midium.dat", frames);
}

// The save-slot rows: a plate with a moon at its left end and a sunken
// strip where the game writes the play time, its digits and unit signs
// from x = 40 to 218 and y = 15 to 31 of the row.
struct SlotLook {
  Look plate;
  Phase moon;
};
const SlotLook kSlotLooks[] = {
    {{kGrey, false}, Phase::kNew},         // 0: an empty slot
    {{kGrey, true}, Phase::kNew},          // 1: an empty slot, lit
    {{kGrey, false, true}, Phase::kNew},   // 2: an empty slot, pressed
    {{kNavy, false, true}, Phase::kFull},  // 3: a save, pressed
    {{kNavy, false}, Phase::kFull},        // 4: a save
    {{kPurple, false}, Phase::kFull},      // 5: the newest save
    {{kPurple, true}, Phase::kFull},       // 6: the newest save, lit
    {{kBlue, true}, Phase::kFull},         // 7: a save, lit
};

Canvas SlotRow(const SlotLook& look) {
  Canvas c = Plate(240, kPlateHeight, look.plate);
  MoonOrnament(c, {kGlow + 16.0, kPlateHeight / 2.0}, 7, look.moon, look.plate.lit);
  const int left = 35, top = 10, w = 192, h = 24;
  Bevel(c, left, top, w, h, Tone(kNavy, 0), Tone(kNavy, look.plate.lit ? 2 : 1), Tone(look.plate.face, 6));
  c.Rect(left + 1, top + 1, w - 2, 1, Tone(kNavy, 0));
  return c;
}

bool MakeSlots(const Demo& demo) {
  Frames frames;
  for (const SlotLook& look : kSlotLooks)
    if (!AddFrame(frames, SlotRow(look), 0, 0, "NLsave.dat")) return false;
  return WriteBank(demo, "NLsave.dat", frames);
}

// A unifont glyph a row higher, thickened by a pixel to the right, bright
// (white above, gold below) and ringed in dark.
Canvas Figure(const Demo& demo, char32_t cp, int w, int h) {
  Canvas c(w, h);
  const UnifontGlyph& g = demo.unifont.at(cp);
  for (int y = 1; y < 16; ++y)
    for (int x = 0; x < g.width; ++x)
      if (g.Pixel(x, y) || (x > 0 && g.Pixel(x - 1, y)))
        c.Set(x, y - 1, y - 1 < h / 2 ? Tone(kGrey, 7) : Tone(kGold, 7));
  Outline(c, Tone(kNavy, 0));
  return c;
}

// Digits drawn 11 pixels apart, their hot spot four rows down so that the
// money's last row ends on the screen's; the status panel and the battle
// bar; the signs of hours, minutes and seconds.
bool MakeFigures(const Demo& demo) {
  Frames digits, units;
  for (char32_t d = U'0'; d <= U'9'; ++d)
    if (!AddFrame(digits, Figure(demo, d, 9, 14), 0, 4, "new4.dat")) return false;
  if (!AddFrame(digits, StatusPanelArt(demo), 250, 0, "new4.dat") ||
      !AddFrame(digits, BattleBarArt(demo), 320, 0, "new4.dat"))
    return false;
  for (char32_t u : {U'시', U'분', U'초'})
    if (!AddFrame(units, Figure(demo, u, 18, 16), 0, 0, "time.dat")) return false;
  return WriteBank(demo, "new4.dat", digits) && WriteBank(demo, "time.dat", units);
}

// The hero as he starts the game (navy hair, a grey shirt) in a gold
// frame, under a small moon.
Canvas Portrait() {
  Canvas c(64, 64);
  Bevel(c, 0, 0, 64, 64, Tone(kGold, 7), Tone(kGold, 5), Tone(kGold, kGoldLow));
  for (int y = 3; y < 61; ++y)
    for (int x = 3; x < 61; ++x) c.Set(x, y, Tone(kNavy, Level(3.5 - 2.5 * y / 61, x, y)));
  MoonOrnament(c, {49, 14}, 5, Phase::kFull, true);
  Pen pen(c);
  pen.Fill({{3, 32}, {4.5, 27}, {9, 24.3}, {13, 23.3}, {19, 23.3}, {23, 24.3}, {27.5, 27}, {29, 32}}, Tone(kGrey, 5));
  pen.Fill({{19, 23.3}, {23, 24.3}, {27.5, 27}, {29, 32}, {20, 32}}, Tone(kGrey, 4));  // the shaded side
  pen.Fill({{14, 18}, {18, 18}, {18.6, 24}, {16, 27.5}, {13.4, 24}}, Tone(kSkin, 3));  // the neck
  pen.Line({13.2, 23.3}, {16, 28}, 0.7, Tone(kGrey, 2));                               // the collar
  pen.Line({18.8, 23.3}, {16, 28}, 0.7, Tone(kGrey, 2));
  pen.Ellipse({10.9, 15.2}, 1, 1.5, Tone(kSkin, 3));
  pen.Ellipse({21.1, 15.2}, 1, 1.5, Tone(kSkin, 2));
  pen.Ball({16, 14.6}, 5.2, 6.2, kSkin, 1);
  pen.Fill({{10.6, 15},
            {10.4, 11},
            {12, 8},
            {16, 6.6},
            {20, 8},
            {21.6, 11},
            {21.4, 15},
            {20.6, 12.4},
            {19, 10.6},
            {16.6, 11.6},
            {14, 10.4},
            {12.2, 12},
            {11.4, 15}},
           Tone(kNavy, 2));  // short hair with a fringe
  pen.Arc({16, 11}, 4.5, 3.6, 200, 300, 0.7, Tone(kNavy, 5));
  pen.Line({12.8, 13.1}, {15, 12.8}, 0.6, Tone(kNavy, 1));  // brows, eyes, nose, mouth
  pen.Line({17, 12.8}, {19.2, 13.1}, 0.6, Tone(kNavy, 1));
  for (double eye : {14.0, 18.0}) {
    pen.Ellipse({eye, 14.9}, 0.75, 0.85, Tone(kNavy, 0));
    pen.Dot({eye - 0.3, 14.5}, Tone(kGrey, 7));
  }
  pen.Line({16.2, 15.6}, {16.5, 17.2}, 0.5, Tone(kSkin, 2));
  pen.Line({15, 19.1}, {17, 19.1}, 0.5, Tone(kRed, 3));
  return c;
}

// The game's moon in its halo on a gold-rimmed medallion.
Canvas Emblem() {
  Canvas c(64, 64);
  c.Disc(32, 32, 31, Tone(kGold, 4));
  c.Disc(32, 32, 29, Tone(kNavy, 1));
  MoonOrnament(c, {32, 32}, 12, Phase::kFull, true);
  return c;
}

bool MakePortraits(const Demo& demo) {
  Frames frames;
  return AddFrame(frames, Portrait(), 0, 0, "char.dat") && AddFrame(frames, Emblem(), 0, 0, "char.dat") &&
         WriteBank(demo, "char.dat", frames);
}

// A slider row of the sound options: a sunken track that holds the game's
// ticks, 9 pixels apart from x = 25 and y = 23 of the row, and the row's
// name after it.
Canvas SliderRow(const Demo& demo, const std::string& name, bool lit) {
  constexpr int kW = 236, kH = 46;
  Canvas c = Plate(kW, kH, {lit ? kBlue : kNavy, lit});
  Bevel(c, 20, 19, 145, 21, Tone(kNavy, 0), Tone(kNavy, lit ? 2 : 1), Tone(lit ? kBlue : kNavy, 6));
  const Canvas letters = LetterMask(demo.unifont, name, {1.0, 1.4, 0}, 1);
  PaintLetters(c, letters, 172 + (56 - letters.width) / 2, 29 - letters.height / 2, lit ? kLitInk : kPlateInk);
  return c;
}

// The music row and the effects row, then both lit.
bool MakeSoundRows(const Demo& demo) {
  Frames frames;
  for (bool lit : {false, true})
    for (const char* name : {"음악", "효과음"})
      if (!AddFrame(frames, SliderRow(demo, name, lit), 0, 0, "nsound.dat")) return false;
  return WriteBank(demo, "nsound.dat", frames);
}

}  // namespace

bool MakeMenuBanks(const Demo& demo) {
  return MakeTitle(demo) && MakeStart(demo) && MakePortraits(demo) && MakeSystemMenu(demo) && MakeSlots(demo) &&
         MakeFigures(demo) && MakeSoundRows(demo);
}
