// "mini3.dat", the swatting game: 0..36 the goblins (0..12 standing,
// 13..18 coming out, 19..24 going back, 25..30 walking
// right, 31..36 left; they come out by jumping down from the prize shelf
// onto the plank), 37 the fairground stall, 38..52 the player's swing
// (38 also standing). A goblin drawn at (x, y) stands on y; the player,
// drawn at (x, 530), is a boy seen from behind with the bottom of the
// screen at his waist. And "litem.dat", whose icons 14 (a clock), 52 (a
// mallet) and 53 (a chicken) stand beside the games' counters.
#include <cmath>
#include <numbers>

#include "mkdemo/bank_frames.h"
#include "mkdemo/item_pen.h"
#include "mkdemo/minigame_art.h"
#include "mkdemo/panel_art.h"
#include "mkdemo/sprite_art.h"
#include "mkdemo/system_palette.h"

using namespace minicol;

namespace {

constexpr int kGoblinW = 56, kGoblinH = 84, kFeet = 76;

// A goblin with its feet at (28, kFeet - sink), facing `face` (-1 left, 0
// front, 1 right), legs apart by `stride`; rows below `clip` stay clear.
Canvas Goblin(double bob, int face, double stride, double arm, int sink, int clip) {
  Canvas c(kGoblinW, kGoblinH);
  const double feet = kFeet - sink + bob;
  for (int side : {-1, 1}) {
    const double lift = side * stride;
    c.Line({28.0 + side * 6, feet - 16}, {28.0 + side * 7 + lift, feet - 1}, 5, Tone(kMoss, 1));
    c.Line({28.0 + side * 7 + lift, feet - 1}, {28.0 + side * 7 + lift + face * 3, feet - 1}, 4, Tone(kWood, 1));
  }
  c.Ellipse({28, feet - 28}, 15, 16, Tone(kMoss, 3));
  c.Ellipse({26, feet - 31}, 10, 11, Tone(kMoss, 5));
  c.Rect(14, static_cast<int>(feet - 20), 28, 6, Tone(syscol::kOrange, 3));
  for (int side : {-1, 1}) c.Line({28.0 + side * 13, feet - 36}, {28.0 + side * (19 + arm), feet - 22 - arm * 2}, 4, Tone(kMoss, 2));
  const double head = feet - 52;
  c.Ellipse({28, head}, 13, 12, Tone(kMoss, 4));
  c.Ellipse({26, head - 3}, 8, 7, Tone(kMoss, 6));
  c.Polygon({{22, head - 9}, {28, head - 24}, {33, head - 9}}, Tone(syscol::kGold, 5));
  for (int side : {-1, 1}) {
    const double ex = 28 + side * 5 + face * 4;
    c.Disc(static_cast<int>(ex), static_cast<int>(head - 1), 3, Tone(syscol::kGrey, 7));
    c.Set(static_cast<int>(ex + face), static_cast<int>(head - 1), Tone(syscol::kGrey, 0));
  }
  c.Rect(22 + face * 3, static_cast<int>(head + 6), 12, 2, Tone(syscol::kCrimson, 1));
  for (int y = clip; y < kGoblinH; ++y)
    for (int x = 0; x < kGoblinW; ++x) c.Set(x, y, 0);
  return c;
}

// Coming out, step 0..5: the goblin drops onto the plank, arms up
// (going back is the same jump the other way).
Canvas Jumping(int step) { return Goblin(-step, 0, 3, 6 + step, 0, kGoblinH); }

// The player's swing, picture 38 + k: the mallet's angle in degrees
// clockwise from the right (-90 is straight up).
constexpr double kSwing[15] = {-100, -80, -60, -40, -25, -15, -90, -90, -90, -95, -100, -105, -105, -102, -100};

Canvas Player(int k) {
  Canvas c(160, 230);
  const Point shoulder{80, 168};
  const double a = kSwing[k] * std::numbers::pi / 180;
  const bool strike = k >= 6 && k <= 8;
  const double length = strike ? 150 : 110;
  const Point head{shoulder.x + std::cos(a) * length, shoulder.y + std::sin(a) * length};
  c.Rect(52, 176, 56, 60, Tone(syscol::kBlue, 3));
  c.Rect(56, 180, 22, 56, Tone(syscol::kBlue, 4));
  c.Line({60, 180}, Between(shoulder, head, 0.15), 9, Tone(syscol::kBlue, 2));
  c.Line({100, 180}, Between(shoulder, head, 0.15), 9, Tone(syscol::kBlue, 2));
  c.Line(Between(shoulder, head, 0.1), head, 9, Tone(kWood, 4));
  const double across = a + std::numbers::pi / 2;
  const double half = strike ? 30 : 22, thick = strike ? 22 : 16;
  const Point dx{std::cos(across) * half, std::sin(across) * half}, dy{std::cos(a) * thick, std::sin(a) * thick};
  c.Polygon({{head.x - dx.x, head.y - dx.y}, {head.x + dx.x, head.y + dx.y}, {head.x + dx.x + dy.x, head.y + dx.y + dy.y},
             {head.x - dx.x + dy.x, head.y - dx.y + dy.y}},
            Tone(kWood, 2));
  c.Polygon({{head.x - dx.x * 0.8, head.y - dx.y * 0.8}, {head.x + dx.x * 0.8, head.y + dx.y * 0.8},
             {head.x + dx.x * 0.8 + dy.x * 0.4, head.y + dx.y * 0.8 + dy.y * 0.4},
             {head.x - dx.x * 0.8 + dy.x * 0.4, head.y - dx.y * 0.8 + dy.y * 0.4}},
            Tone(kWood, 5));
  if (k == 7)
    for (int r = 0; r < 8; ++r) c.Line(head, Polar(head, 26, r * 45 + 22), 2, Tone(syscol::kGold, 7));
  c.Disc(80, 150, 19, Tone(syscol::kGrey, 0));
  c.Disc(76, 144, 8, Tone(syscol::kGrey, 2));
  return c;
}

// A fairground stall: a striped awning, prizes on the back wall, the
// plank the goblins walk with its ten trapdoors, the crowd's side below.
Canvas Stall(const Demo& demo) {
  Canvas c(640, 480);
  for (int y = 0; y < 480; ++y) c.Rect(0, y, 640, 1, MiniShade(kNight, 0.1 + y / 900.0));
  c.Rect(20, 40, 600, 300, Tone(kWood, 3));
  for (int x = 20; x < 620; x += 30) c.Rect(x, 40, 2, 300, Tone(kWood, 2));
  for (int x = 0; x < 640; x += 40) {
    c.Polygon({{double(x), 0}, {x + 40.0, 0}, {x + 40.0, 40}, {x + 20.0, 52}, {double(x), 40}}, Tone(x / 40 % 2 ? syscol::kGrey : syscol::kRed, x / 40 % 2 ? 7 : 4));
  }
  c.Rect(60, 150, 520, 8, Tone(kWood, 1));
  for (int k = 0; k < 9; ++k) {
    const int x = 90 + k * 58;
    c.Ellipse({double(x), 134}, 14, 16, Tone(k % 3 == 0 ? syscol::kPink : k % 3 == 1 ? syscol::kTeal : syscol::kGold, 4));
    c.Disc(x - 4, 128, 3, Tone(syscol::kGrey, 7));
  }
  Label(c, demo, 250, 70, "도깨비 잡기 - 25초에 25마리!", Tone(syscol::kGold, 7), Tone(kWood, 0));
  c.Rect(0, 336, 640, 40, Tone(kWood, 4));
  c.Rect(0, 336, 640, 3, Tone(kWood, 6));
  c.Rect(0, 372, 640, 4, Tone(kWood, 1));
  for (int x : {30, 95, 162, 229, 290, 358, 428, 479, 539, 602}) c.Ellipse({double(x), 344}, 22, 6, Tone(kWood, 1));
  for (int y = 376; y < 480; ++y) c.Rect(0, y, 640, 1, MiniShade(kEarth, 0.05 + (y - 376) / 300.0));
  NavyPanel(c, 14, 34, 156, 84);
  return c;
}

Canvas Icon(int which) {
  Canvas c(28, 28);
  Pen p(c);
  switch (which) {
    case 14:  // a clock
      p.Ellipse({16, 16}, 14, 14, Tone(syscol::kGold, 3));
      p.Ellipse({16, 16}, 11.5, 11.5, Tone(syscol::kGrey, 7));
      p.Line({16, 16}, {16, 7}, 2, Tone(syscol::kGrey, 0));
      p.Line({16, 16}, {22, 18}, 2, Tone(syscol::kGrey, 0));
      break;
    case 52:  // a mallet
      p.Rod({8, 28}, {20, 12}, 3.5, kWood);
      p.Fill({{12, 8}, {22, 2}, {30, 12}, {20, 18}}, Tone(kWood, 5));
      break;
    default:  // a chicken
      p.Ball({15, 19}, 11, 9, syscol::kGrey, 1);
      p.Ball({23, 10}, 5, 5, syscol::kGrey, 1);
      p.Fill({{27, 9}, {31, 11}, {27, 12}}, Tone(syscol::kOrange, 5));
      p.Fill({{21, 4}, {25, 2}, {25, 6}}, Tone(syscol::kCrimson, 5));
      p.Dot({24, 9}, Tone(syscol::kGrey, 0));
      break;
  }
  return c;
}

}  // namespace

bool MakeSwattingBank(const Demo& demo) {
  Frames frames;
  bool ok = true;
  for (int k = 0; ok && k <= 12; ++k)
    ok = AddFrame(frames, Goblin(std::sin(k * std::numbers::pi / 6) * 2, 0, 0, std::sin(k * std::numbers::pi / 6) * 4, 0, kGoblinH), 28, kFeet, "mini3.dat");
  for (int k = 0; ok && k < 6; ++k) ok = AddFrame(frames, Jumping(k), 28, kFeet, "mini3.dat");
  for (int k = 0; ok && k < 6; ++k) ok = AddFrame(frames, Jumping(5 - k), 28, kFeet, "mini3.dat");
  for (int face : {1, -1})
    for (int k = 0; ok && k < 6; ++k)
      ok = AddFrame(frames, Goblin(-std::abs(std::sin(k * std::numbers::pi / 3)) * 2, face, std::sin(k * std::numbers::pi / 3) * 5, 2, 0, kGoblinH), 28, kFeet, "mini3.dat");
  ok = ok && AddFrame(frames, Stall(demo), 0, 0, "mini3.dat");
  for (int k = 0; ok && k < 15; ++k) ok = AddFrame(frames, Player(k), 80, 230 + 50, "mini3.dat");
  if (!ok || !WriteBank(demo, "mini3.dat", frames)) return false;
  Frames icons;
  for (int n = 0; ok && n <= 53; ++n) ok = AddFrame(icons, n == 14 || n >= 52 ? Icon(n) : Canvas(1, 1), 0, 0, "litem.dat");
  return ok && WriteBank(demo, "litem.dat", icons);
}
