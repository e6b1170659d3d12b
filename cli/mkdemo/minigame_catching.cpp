// "mini5.dat", the catching game: 0 the yard, 1..32 the player walking
// (eight pictures each facing right, up, left, down), 33..64 grabbing the
// same ways, then a chicken's dash in four sets of eleven from 65: up-right,
// down-right, down-left, up-left. The player drawn at (x, y) stands on it;
// a chicken is centred on its point. The yard's obstacles lie where the
// game keeps the player out of them.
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

constexpr int kKidW = 48, kKidH = 60, kKidFeet = 56;
// Facing 1..4 as a step on the screen.
constexpr int kFaceX[5] = {0, 1, 0, -1, 0}, kFaceY[5] = {0, 0, -1, 0, 1};

Canvas Kid(int facing, int k, bool grabbing) {
  Canvas c(kKidW, kKidH);
  const double swing = std::sin(k * std::numbers::pi / 4) * (grabbing ? 1 : 4);
  const double reach = grabbing ? std::sin(k * std::numbers::pi / 7) * 16 : 0;
  const int fx = kFaceX[facing], fy = kFaceY[facing];
  const double cx = 24, feet = kKidFeet;
  for (int side : {-1, 1}) c.Line({cx + side * 5, feet - 14}, {cx + side * 5 + (fx ? side * swing : 0), feet - 1 + (fx ? 0 : side * swing / 2)}, 5, Tone(syscol::kNavy, 3));
  c.Ellipse({cx, feet - 22}, 11, 11, Tone(syscol::kRed, 4));
  for (int side : {-1, 1}) {
    const Point shoulder{cx + side * 9, feet - 26};
    const Point hand = grabbing ? Point{shoulder.x + fx * reach + (fx ? 0 : side * 2), shoulder.y + fy * reach + 6}
                                : Point{shoulder.x + side * 2, shoulder.y + 12 - side * swing};
    c.Line(shoulder, hand, 4, Tone(syscol::kRed, 3));
    c.Disc(static_cast<int>(hand.x), static_cast<int>(hand.y), 3, Tone(syscol::kSkin, 5));
  }
  const double head = feet - 40;
  c.Disc(static_cast<int>(cx), static_cast<int>(head), 10, Tone(syscol::kSkin, 5));
  if (fy < 0) {
    c.Disc(static_cast<int>(cx), static_cast<int>(head), 10, Tone(syscol::kGrey, 1));
  } else {
    c.Ellipse({cx, head - 6}, 10, 5, Tone(syscol::kGrey, 1));
    for (int side : {-1, 1})
      if (!fx || side == fx) c.Set(static_cast<int>(cx + side * 4 + fx * 3), static_cast<int>(head + 1), Tone(syscol::kGrey, 0));
  }
  return c;
}

// A chicken dashing in direction 1..4, frame k of its run.
Canvas Chicken(int direction, int k) {
  Canvas c(32, 30);
  const int dx = direction <= 2 ? 1 : -1;
  const double bob = std::abs(std::sin(k * std::numbers::pi / 3)) * 2;
  const double feet = 26;
  for (int side : {-1, 1}) {
    const double stride = std::sin(k * std::numbers::pi / 3 + (side > 0 ? 0 : std::numbers::pi)) * 3;
    c.Line({16.0 + side * 3, feet - 6}, {16.0 + side * 3 + stride, feet}, 2, Tone(syscol::kOrange, 5));
  }
  c.Ellipse({16, feet - 11 - bob}, 10, 7, Tone(syscol::kGrey, 6));
  c.Ellipse({14 - dx * 2.0, feet - 13 - bob}, 5, 3 + (k % 2) * 2, Tone(syscol::kGrey, 4));
  const Point head{16.0 + dx * 9, feet - 20 - bob};
  c.Disc(static_cast<int>(head.x), static_cast<int>(head.y), 4, Tone(syscol::kGrey, 7));
  c.Polygon({{head.x + dx * 3, head.y - 1}, {head.x + dx * 8, head.y + 1}, {head.x + dx * 3, head.y + 2}}, Tone(syscol::kOrange, 6));
  c.Polygon({{head.x - 2, head.y - 3}, {head.x, head.y - 8}, {head.x + 2, head.y - 3}}, Tone(syscol::kCrimson, 5));
  c.Set(static_cast<int>(head.x + dx), static_cast<int>(head.y - 1), Tone(syscol::kGrey, 0));
  Outline(c, Tone(syscol::kGrey, 2));
  return c;
}

// The yard: grass with worn earth, a fence along the top, the coop in
// the upper left, a barrel below it, and the straw stack and the cart at
// the lower right.
Canvas Yard(const Demo& demo) {
  Canvas c(640, 480);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) c.Set(x, y, Tone(kMoss, 3 + ((x * 7 + y * 13) % 11 == 0) + ((x / 3 + y / 5) % 7 == 0)));
  c.Ellipse({330, 270}, 230, 150, Tone(kEarth, 4));
  for (int k = 0; k < 60; ++k) c.Disc((k * 173) % 440 + 110, (k * 97) % 280 + 130, 1, Tone(kEarth, 6));
  for (int x = 0; x < 640; x += 22) c.Rect(x, 0, 6, 50, Tone(kWood, 4));
  c.Rect(0, 14, 640, 5, Tone(kWood, 2));
  c.Rect(0, 34, 640, 5, Tone(kWood, 2));
  // The coop: the player keeps out of (0, 0)-(106, 120).
  c.Polygon({{0, 30}, {60, 0}, {120, 30}}, Tone(syscol::kRed, 2));
  c.Rect(4, 30, 104, 90, Tone(kWood, 3));
  for (int y = 36; y < 120; y += 10) c.Rect(4, y, 104, 2, Tone(kWood, 1));
  c.Rect(40, 70, 30, 50, Tone(kWood, 0));
  // The barrel: (50, 168)-(110, 240).
  c.Ellipse({80, 214}, 28, 26, Tone(kWood, 3));
  c.Ellipse({80, 196}, 26, 10, Tone(kWood, 5));
  for (int y : {206, 226}) c.Rect(54, y, 52, 3, Tone(kStone, 2));
  // The straw stack (546, 297)-(639, 454) and the cart (480, 356)-(563, 469).
  c.Ellipse({596, 372}, 50, 80, Tone(kGlow, 4));
  c.Ellipse({590, 352}, 40, 60, Tone(kGlow, 5));
  for (int k = 0; k < 30; ++k) c.Line({560.0 + (k * 37) % 70, 300.0 + (k * 53) % 140}, {566.0 + (k * 37) % 70, 308.0 + (k * 53) % 140}, 1, Tone(kGlow, 2));
  c.Rect(484, 380, 76, 60, Tone(kWood, 3));
  c.Rect(484, 380, 76, 6, Tone(kWood, 5));
  for (int wx : {496, 548}) {
    c.Disc(wx, 448, 16, Tone(kWood, 1));
    c.Disc(wx, 448, 11, Tone(kWood, 4));
    c.Disc(wx, 448, 3, Tone(kWood, 0));
  }
  NavyPanel(c, 30, 14, 150, 76);
  Label(c, demo, 236, 6, "닭 잡기 - 50초에 20마리!", Tone(syscol::kGold, 7), Tone(kWood, 0));
  return c;
}

}  // namespace

bool MakeCatchingBank(const Demo& demo) {
  Frames frames;
  bool ok = AddFrame(frames, Yard(demo), 0, 0, "mini5.dat");
  for (bool grabbing : {false, true})
    for (int facing = 1; facing <= 4; ++facing)
      for (int k = 0; ok && k < 8; ++k) ok = AddFrame(frames, Kid(facing, k, grabbing), kKidW / 2, kKidFeet, "mini5.dat");
  for (int direction = 1; direction <= 4; ++direction)
    for (int k = 0; ok && k < 11; ++k) ok = AddFrame(frames, Chicken(direction, k), 16, 20, "mini5.dat");
  return ok && WriteBank(demo, "mini5.dat", frames);
}
