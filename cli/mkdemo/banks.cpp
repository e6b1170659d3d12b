// The start-up sprite banks: the characters' shadow, hit sparks, impact
// puffs and the interface pieces shared by several screens. Everything is
// drawn in the system colours, which no map changes.
#include <algorithm>
#include <cmath>

#include "mkdemo/bank_frames.h"
#include "mkdemo/panel_art.h"
#include "mkdemo/sprite_art.h"
#include "mkdemo/system_palette.h"

namespace {

// A dark ellipse, solid: every figure on the map draws one each frame, and
// a dithered edge would cut each of its rows into many small runs.
Canvas Shadow(int rx, int ry) {
  Canvas c(2 * rx + 1, 2 * ry + 1);
  for (int y = -ry; y <= ry; ++y)
    for (int x = -rx; x <= rx; ++x)
      if (std::hypot(static_cast<double>(x) / rx, static_cast<double>(y) / ry) < 1) c.Set(x + rx, y + ry, syscol::kGrey);
  return c;
}

bool MakeShadows(const Demo& demo) {
  Frames frames;
  for (int size : {22, 16, 30})
    if (!AddFrame(frames, Shadow(size, size * 2 / 5), size, size * 2 / 5, "shadow.dat")) return false;
  return WriteBank(demo, "shadow.dat", frames);
}

// A burst of rays that grows and fades: warm for a blow that lands, cold
// and ringed for one that is blocked.
Canvas Spark(int step, bool blocked) {
  const int side = 48, centre = 24;
  const double t = step / 5.0;
  const int ramp = blocked ? syscol::kBlue : syscol::kOrange;
  Canvas c(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      double dx = x - centre, dy = y - centre, d = std::hypot(dx, dy);
      double angle = std::atan2(dy, dx) + step * 0.2;
      double ray = std::pow(std::abs(std::cos(angle * 4)), 12) * (0.6 + 0.4 * std::abs(std::cos(angle * 2)));
      double reach = (6 + 17 * std::pow(t, 0.7)) * (0.35 + 0.65 * ray);
      double core = 6 * (1 - t) + 1;
      double fade = 1 - 0.75 * t;
      if (d < core) c.Set(x, y, blocked ? syscol::kWhiteAlt : syscol::kGold + 7);
      else if (d < reach && Dither(x, y, fade)) c.Set(x, y, Shade(ramp, 1 - d / (reach + 1) * 0.7));
      if (blocked && std::abs(d - (5 + 16 * t)) < 1.2 && dx < 4 && Dither(x, y, fade)) c.Set(x, y, ramp + 7);
    }
  return c;
}

bool MakeSparks(const Demo& demo) {
  Frames frames;
  for (int blocked = 0; blocked < 2; ++blocked)
    for (int step = 0; step < 6; ++step)
      if (!AddFrame(frames, Spark(step, blocked), 24, 24, "effc.dat")) return false;
  return WriteBank(demo, "effc.dat", frames);
}

// A puff of smoke: lumpy grey balls that swell, drift up and thin out,
// with a brief flash where the shot struck.
Canvas Puff(int step) {
  static const double kLumps[5][3] = {{0, 0, 7}, {-6, 2, 5}, {6, 1, 5}, {-2, -5, 5}, {4, -4, 4}};
  const int side = 44, cx = 22, cy = 26;
  const double t = step / 13.0, grow = 0.45 + 0.9 * t, rise = 8 * t;
  Canvas c(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      double best = 2;
      for (const auto& lump : kLumps) {
        double d = std::hypot(x - (cx + lump[0] * grow), y - (cy - rise + lump[1] * grow)) / (lump[2] * grow + 1);
        best = std::min(best, d);
      }
      double density = (best < 0.7 ? 1.0 : (1 - best) / 0.3) * (1 - 0.85 * std::pow(t, 1.3));
      if (best >= 1 || !Dither(x, y, density)) continue;
      double light = 0.35 + 0.5 * (1 - best) + (cy - rise - y) * 0.02 + t * 0.25;
      c.Set(x, y, Shade(syscol::kGrey, light));
      if (step < 2 && std::hypot(x - cx, y - cy) < 4 - 2 * step) c.Set(x, y, syscol::kOrange + 7);
    }
  return c;
}

bool MakePuffs(const Demo& demo) {
  Frames frames;
  for (int step = 0; step < 14; ++step)
    if (!AddFrame(frames, Puff(step), 22, 26, "effd.dat")) return false;
  return WriteBank(demo, "effd.dat", frames);
}

constexpr uint8_t kPanelDark = syscol::kPanel;
constexpr uint8_t kPanelFace = syscol::kPanel + 3;
constexpr uint8_t kPanelLight = syscol::kPanel + 9;

Canvas Panel(int w, int h) {
  Canvas c(w, h);
  Bevel(c, 0, 0, w, h, kPanelLight, kPanelFace, kPanelDark);
  return c;
}

Canvas Arrow(int size) {
  Canvas c(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x <= std::min(y, size - 1 - y); ++x) c.Set(x + size / 4, y, syscol::kGold + 6);
  return c;
}

Canvas Button(int r) {
  Canvas c(2 * r + 1, 2 * r + 1);
  c.Disc(r, r, r, kPanelDark);
  c.Disc(r, r, r - 1, kPanelLight);
  c.Disc(r + 1, r + 1, r - 2, kPanelFace);
  return c;
}

// The inventory backdrop sits on the status panel: its hot spot is half its
// height, so that drawn at (hot x, 421 - hot y) it runs from line 31 down
// to the panel. Under the row boxes it lists the panel's keys.
Canvas InventoryBackdrop(const Demo& demo) {
  Canvas c(62, 390);
  NavyPanel(c, 0, 0, 62, 390);
  const uint8_t key = syscol::kGrey + 7, word = syscol::kGold + 6, ring = syscol::kNavy;
  for (int row = 0; row < 11; ++row)  // points at the middle box, the row Enter and Delete act on
    c.Rect(53 + std::abs(row - 5) , 96 + row, 6 - std::abs(row - 5), 1, syscol::kGold + 7);
  int y = 226;
  for (const auto& [k, w] : {std::pair{"U", "위"}, {"J", "아래"}, {"Enter", "사용"}, {"Del", "버림"}}) {
    Label(c, demo, 6, y, k, key, ring);
    Label(c, demo, 12, y + 17, w, word, ring);
    y += 38;
  }
  return c;
}

// The quest item's slot round its icon (drawn at 450..482, 442..474 when
// the slot is drawn at (462, 447)).
Canvas QuestSlot() {
  Canvas c(36, 36);
  Bevel(c, 0, 0, 36, 36, syscol::kGold + 7, syscol::kGold + 4, syscol::kGold + 1);
  Bevel(c, 2, 2, 32, 32, syscol::kNavy, syscol::kNavy + 1, syscol::kNavy + 3);
  return c;
}

bool MakeShared(const Demo& demo) {
  Frames frames;
  bool ok = AddFrame(frames, Panel(200, 100), 0, 0, "New2.dat") && AddFrame(frames, Panel(180, 20), 0, 0, "New2.dat") &&
            AddFrame(frames, InventoryBackdrop(demo), 0, 195, "New2.dat") &&
            AddFrame(frames, Arrow(12), 0, 0, "New2.dat") && AddFrame(frames, Button(10), 10, 10, "New2.dat") &&
            AddFrame(frames, QuestSlot(), 15, 8, "New2.dat");
  return ok && WriteBank(demo, "New2.dat", frames);
}

Canvas Ornament(int side) {
  Canvas c(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      if (std::abs(x - side / 2) + std::abs(y - side / 2) <= side / 2) c.Set(x, y, Shade(syscol::kGold, 0.3 + 0.05 * (x + y) / 2));
  return c;
}

bool MakeBoard(const Demo& demo) {
  Frames frames;
  Canvas plate = Panel(160, 28);
  plate.Rect(4, 4, 152, 20, syscol::kNavy + 2);
  bool ok = AddFrame(frames, Panel(240, 140), 0, 0, "Board.dat") &&
            AddFrame(frames, Panel(240, 8), 0, 0, "Board.dat") && AddFrame(frames, Ornament(16), 8, 8, "Board.dat") &&
            AddFrame(frames, plate, 0, 0, "Board.dat");
  return ok && WriteBank(demo, "Board.dat", frames);
}

}  // namespace

bool MakeStartupBanks(const Demo& demo) {
  return MakeShadows(demo) && MakeShared(demo) && MakeSparks(demo) && MakePuffs(demo) && MakeBoard(demo);
}
