// Item icons of goods, food and treasures.
#include <cmath>
#include <numbers>

#include "mkdemo/item_art.h"
#include "mkdemo/system_palette.h"

using namespace syscol;

namespace {

// A brass coin with its square hole.
void Coin(Pen& p, Point c, double r) {
  p.Ellipse(c, r, r, Tone(kGold, 2));
  p.Ellipse({c.x - 0.4, c.y - 0.4}, r - 0.9, r - 0.9, Tone(kGold, 5));
  p.Fill({{c.x - 1.7, c.y - 1.7}, {c.x + 1.7, c.y - 1.7}, {c.x + 1.7, c.y + 1.7}, {c.x - 1.7, c.y + 1.7}},
         Tone(kGold, 3));
  p.Fill({{c.x - 1, c.y - 1}, {c.x + 1, c.y - 1}, {c.x + 1, c.y + 1}, {c.x - 1, c.y + 1}}, Tone(kGrey, 0));
  for (double deg : {-45.0, 45.0, 135.0, 225.0}) p.Dot(Polar(c, r * 0.62, deg), Tone(kGold, 3));
}

// A dried fish lying head to the left: deep body, forked tail, back fin,
// eye and gill.
void Fish(Pen& p, Point head, double length) {
  const Axis a(head, {head.x + 1, head.y});
  p.Fill({a(length * 0.3, -3.5), a(length * 0.5, -5.5), a(length * 0.7, -2.5)}, Tone(kBrown, 5));
  p.Fill({a(length - 5, 0), a(length, -4), a(length - 2, 0), a(length, 4)}, Tone(kBrown, 5));
  p.Fill({a(0, 0.5), a(1.5, -2.8), a(length * 0.4, -4.2), a(length - 4.5, -1.2), a(length - 4.5, 1.2),
          a(length * 0.4, 3.8), a(1.5, 2.6)},
         Tone(kGold, 4));
  p.Fill({a(1.5, -2.6), a(length * 0.4, -4), a(length - 5, -1), a(length * 0.4, -1.5), a(2.5, -0.8)}, Tone(kBrown, 5));
  p.Line(a(4, 1.8), a(length - 6, 0.6), 0.9, Tone(kGold, 6));
  p.Arc(a(2.5, 0), 2.4, 2.8, -70, 70, 0.7, Tone(kBrown, 2));
  p.Dot(a(1.5, -1), Tone(kGrey, 0));
}

}  // namespace

// A white dial with hour marks and two hands in a metal rim.
void ClockFace(Pen& p, Point c, double r) {
  p.Ball(c, r, r, kGrey, 1);
  p.Ellipse({c.x - 0.3, c.y - 0.3}, r * 0.78, r * 0.78, kWhite);
  for (double deg = 0; deg < 360; deg += 90) p.Dot(Polar(c, r * 0.6, deg), Tone(kGrey, 2));
  p.Line(c, Polar(c, r * 0.55, -90), 0.9, Tone(kNavy, 1));
  p.Line(c, Polar(c, r * 0.4, 30), 0.9, Tone(kNavy, 1));
  p.Dot(c, Tone(kRed, 4));
}

// A gold case on a chain.
void PocketWatch(Pen& p) {
  for (double t = 0; t < 1; t += 0.09)
    p.Ellipse(Polar({11, 10}, 8 + t * 1.5, 90 + t * 140), 0.9, 0.9, Tone(kGold, t * 10 > 5 ? 4 : 6));
  p.Arc({17, 6}, 2.4, 2.2, 0, 360, 1, Tone(kGold, 5));
  p.Fill({{15.5, 7.5}, {18.5, 7.5}, {18.5, 10}, {15.5, 10}}, Tone(kGold, 4));
  p.Ball({17, 19}, 9.5, 9.5, kGold);
  ClockFace(p, {17, 19}, 7.5);
}

// A brass tube in three drawn-out sections, eyepiece at the lower left.
void Telescope(Pen& p) {
  const Axis a({4.5, 27.5}, {28, 4});
  p.Rod(a(0, 0), a(9, 0), 3.6, kGold);
  p.Rod(a(8.5, 0), a(19, 0), 4.8, kBrown, 1);
  p.Rod(a(18.5, 0), a(31, 0), 6.2, kGold);
  for (double u : {8.5, 18.5, 30.0}) p.Line(a(u, -3.2), a(u, 3.2), 1.3, Tone(kGold, 6));
  p.Ellipse(a(31.3, 0), 2.6, 2.6, Tone(kTeal, 5));
  p.Ellipse(a(31, -0.8), 0.9, 0.9, kWhite);
  p.Ellipse(a(0, 0), 1.5, 1.5, Tone(kGrey, 1));
}

// A round flask, a gourd or a small square bottle, with a cork.
void Bottle(Pen& p, const BottleShape& s) {
  const double bottom = 29, centreY = bottom - s.ry;
  const double neckTop = centreY - s.ry - (s.bulb > 0 ? 2 * s.bulb : 0) - s.neck;
  p.Rod({16, neckTop + 1}, {16, centreY}, 4, s.glass, s.tone);
  if (s.bulb > 0) p.Ball({16, centreY - s.ry - s.bulb + 1.5}, s.bulb, s.bulb, s.glass, s.tone);
  if (s.label) {
    p.Fill({{16 - s.rx, centreY - s.ry}, {16 + s.rx, centreY - s.ry}, {16 + s.rx, bottom}, {16 - s.rx, bottom}},
           Tone(s.glass, 2 + s.tone));
    p.Fill({{16 - s.rx, centreY - s.ry}, {13, centreY - s.ry}, {13, bottom}, {16 - s.rx, bottom}},
           Tone(s.glass, 4 + s.tone));
    p.Line({17 - s.rx, centreY - s.ry + 1}, {17 - s.rx, bottom - 1}, 0.9, Tone(s.glass, 6 + s.tone));
    p.Fill({{11, centreY - 3}, {21, centreY - 3}, {21, centreY + 4}, {11, centreY + 4}}, kWhite);
    p.Line({16, centreY - 1.8}, {16, centreY + 2.8}, 1.5, Tone(kRed, 5));
    p.Line({13.5, centreY + 0.5}, {18.5, centreY + 0.5}, 1.5, Tone(kRed, 5));
  } else {
    p.Ball({16, centreY}, s.rx, s.ry, s.glass, s.tone);
  }
  p.Rod({16, neckTop - 2}, {16, neckTop + 1}, 3.4, kBrown, 1);
  if (s.bulb > 0) p.Line({12.5, centreY - s.ry + 0.3}, {19.5, centreY - s.ry + 0.3}, 1.2, Tone(kRed, 4));
  if (s.sparkles) {
    p.Ellipse({16, centreY + 1.5}, s.rx - 2.5, s.ry - 3.5, Tone(kTeal, 7));
    for (Point star : {Point{6, 9}, Point{26, 13}, Point{24.5, 5}})
      for (int k = 0; k < 4; ++k) p.Line(star, Polar(star, 1.8, k * 90), 0.7, kWhite);
  }
}

// An opened round tin of black ointment, its red lid leaning behind.
void Ointment(Pen& p) {
  p.Ellipse({19, 12}, 10, 6, Tone(kRed, 3));
  p.Ellipse({18.5, 11.5}, 8.5, 4.8, Tone(kRed, 5));
  p.Ellipse({18.5, 11.5}, 4.5, 2.5, Tone(kKhaki, 7));
  p.Fill({{3, 20}, {25, 20}, {25, 25}, {3, 25}}, Tone(kGrey, 4));
  p.Ellipse({14, 25}, 11, 4, Tone(kGrey, 3));
  p.Fill({{3, 20}, {8, 20}, {8, 25}, {3, 25}}, Tone(kGrey, 6));
  p.Ellipse({14, 20}, 11, 4, Tone(kGrey, 6));
  p.Ellipse({14, 20}, 9.5, 3.2, Tone(kGrey, 0));
  p.Ellipse({12, 19.2}, 3.5, 1, Tone(kGrey, 3));
}

// A square of paper folded to the middle and tied crosswise with string.
void HerbPacket(Pen& p) {
  p.Fill({{16, 4}, {29, 16}, {16, 28}, {3, 16}}, Tone(kKhaki, 6));
  p.Fill({{16, 16}, {29, 16}, {16, 28}}, Tone(kKhaki, 5));
  p.Fill({{16, 16}, {16, 28}, {3, 16}}, Tone(kKhaki, 4));
  for (Point corner : {Point{16, 4}, Point{29, 16}, Point{16, 28}, Point{3, 16}})
    p.Line(corner, {16, 16}, 0.6, Tone(kKhaki, 3));
  p.Line({9.5, 10}, {22.5, 22}, 1.1, Tone(kRed, 4));
  p.Line({22.5, 10}, {9.5, 22}, 1.1, Tone(kRed, 4));
  p.Arc({13.5, 13}, 2.4, 1.8, 0, 360, 1, Tone(kRed, 5));
  p.Arc({18.5, 13}, 2.4, 1.8, 0, 360, 1, Tone(kRed, 5));
  p.Ellipse({16, 15}, 1.2, 1.2, Tone(kRed, 6));
}

// Two grilled pieces of meat on their flat bones, glazed, with grill marks.
void Ribs(Pen& p) {
  for (double shift : {0.0, 7.0}) {
    const Axis a({5 + shift * 0.5, 18 + shift}, {23 + shift * 0.5, 7 + shift});
    p.Rod(a(-1.5, 0), a(19, 0), 3, kKhaki, 3);
    p.Ball(a(-2, 0), 2.2, 2.2, kKhaki, 3);
    p.Fill({a(2, -2.5), a(14.5, -3.8), a(17.5, -1), a(16, 4.5), a(4, 5.5), a(1, 2.5)}, Tone(kBrown, 3));
    p.Fill({a(3, -1.8), a(14, -3), a(16.5, -1), a(15, 1.5), a(4, 1.5)}, Tone(kOrange, 3));
    p.Line(a(4, -1.2), a(12.5, -2.3), 1, Tone(kOrange, 5));
    for (double u = 6.5; u < 16; u += 4.5) p.Line(a(u, -2.8), a(u - 2, 4.5), 0.9, Tone(kBrown, 1));
  }
}

// A tapering purple-red root with its yellow flesh showing at the cut end.
void SweetPotato(Pen& p) {
  p.Line({3.5, 27.5}, {6, 24}, 0.8, Tone(kPink, 2));
  p.Rod({5.5, 24.5}, {10, 20}, 5, kPink, -1);
  p.Rod({10, 20}, {20, 12}, 10.5, kPink, -1);
  p.Ellipse({22, 10.5}, 4.8, 4.8, Tone(kOrange, 4));
  p.Ellipse({22.3, 10.2}, 3.6, 3.6, Tone(kGold, 7));
  for (Point eye : {Point{9, 23}, Point{13, 20.5}, Point{17, 17.5}, Point{14, 15}}) p.Dot(eye, Tone(kPink, 0));
}

// A head of napa cabbage: a pale ribbed heart between green outer leaves,
// crinkled leaf tops above.
void Cabbage(Pen& p) {
  p.Fill({{9, 12}, {23, 12}, {21.5, 27}, {16, 29.5}, {10.5, 27}}, Tone(kKhaki, 6));
  p.Fill({{9, 12}, {14, 12}, {14, 29}, {10.5, 27}}, Tone(kKhaki, 7));
  for (double x : {11.5, 16.0, 20.5}) p.Line({16, 29}, {x, 13}, 1, kWhite);
  p.Fill({{8.5, 10}, {13, 14}, {12.5, 26}, {9.5, 23}, {7.5, 16}}, Tone(kGreen, 5));
  p.Fill({{23.5, 10}, {19, 14}, {19.5, 26}, {22.5, 23}, {24.5, 16}}, Tone(kGreen, 3));
  for (Point leaf : {Point{11, 9}, Point{21, 9}, Point{16, 6}}) p.Ball(leaf, 5.5, 4.5, kGreen);
  p.Ball({16, 10.5}, 4.5, 3.5, kGreen, 1);
  p.Line({10.5, 14}, {10, 23}, 0.7, Tone(kGreen, 6));
}

// A slightly bent, bumpy green cucumber with a dry flower at its tip.
void Cucumber(Pen& p) {
  p.Rod({5, 26}, {14, 16}, 6, kGreen);
  p.Rod({13.5, 16.5}, {26, 7}, 6, kGreen);
  for (double t = 0.1; t < 1; t += 0.16) {
    p.Dot({6 + t * 19, 23 - t * 17}, Tone(kGreen, 6));
    p.Dot({9 + t * 18, 27 - t * 17}, Tone(kGreen, 1));
  }
  p.Ellipse({27, 6}, 1.6, 1.6, Tone(kGold, 5));
  p.Line({4, 27}, {3, 29}, 1, Tone(kBrown, 4));
}

// A round golden pancake in perspective, with scallion and chilli bits.
void Pancake(Pen& p) {
  p.Ellipse({16, 19}, 14, 8.5, Tone(kOrange, 2));
  p.Ellipse({16, 17.5}, 14, 8.5, Tone(kOrange, 4));
  p.Ellipse({15, 16.5}, 11.5, 6.5, Tone(kGold, 5));
  p.Ellipse({12, 14.5}, 4, 2, Tone(kGold, 6));
  for (Point bit : {Point{9, 18}, Point{19, 13}, Point{22, 19}, Point{14, 21}})
    p.Line(bit, {bit.x + 1.5, bit.y - 0.5}, 1, Tone(kGreen, 4));
  for (Point bit : {Point{16, 17}, Point{7, 15}, Point{23, 15.5}}) p.Ellipse(bit, 0.9, 0.7, Tone(kRed, 4));
  for (Point speck : {Point{11, 20}, Point{20, 16.5}, Point{17, 21}, Point{25, 18}}) p.Dot(speck, Tone(kOrange, 2));
}

// Two dried croakers threaded through the mouths on a straw cord.
void DriedFish(Pen& p) {
  Fish(p, {4.5, 10}, 24);
  Fish(p, {4.5, 22}, 24);
  p.Line({4, 3}, {4, 24}, 1.2, Tone(kKhaki, 6));
  p.Arc({6, 3.5}, 2, 2, 180, 360, 1.2, Tone(kKhaki, 6));
  p.Line({8, 3.5}, {5, 10}, 1.2, Tone(kKhaki, 6));
}

// A forked antler in velvet, its burr at the lower left.
void Antler(Pen& p) {
  const Point beam[] = {{8, 27}, {11, 19}, {15, 12}, {22, 5}};
  for (int i = 0; i < 3; ++i) p.Rod(beam[i], beam[i + 1], 5 - i * 0.7, kBrown, 2);
  p.Rod({11, 19}, {19, 17}, 3.6, kBrown, 2);
  p.Rod({19, 17}, {24, 13}, 3.2, kBrown, 2);
  p.Rod({15, 12}, {22, 12.5}, 3.2, kBrown, 2);
  p.Rod({13, 15.5}, {8, 9}, 3.2, kBrown, 2);
  for (Point tip : {Point{22, 5}, Point{24, 13}, Point{22, 12.5}, Point{8, 9}})
    p.Ellipse(tip, 1.4, 1.4, Tone(kPink, 5));
  p.Ellipse({8, 27}, 3.5, 2, Tone(kKhaki, 5));
  p.Ellipse({8, 27.5}, 2, 1, Tone(kKhaki, 3));
}

// A pale root with legs and hair roots under a crown of leaves and berries.
void Ginseng(Pen& p) {
  for (Point hair : {Point{6, 29}, Point{9, 30}, Point{24, 30}, Point{27, 28}, Point{3, 18}, Point{29, 20}}) {
    const Point from{hair.x < 16 ? 11.0 : 21.0, hair.y < 25 ? 17.0 : 26.0};
    p.Line(from, hair, 0.6, Tone(kKhaki, 5));
  }
  p.Rod({14, 19}, {10, 27}, 3.4, kSkin, 1);
  p.Rod({18, 19}, {22, 27}, 3.4, kSkin, 1);
  p.Rod({13, 15}, {9, 18}, 2.2, kSkin, 1);
  p.Rod({19, 15}, {23, 18.5}, 2.2, kSkin, 1);
  p.Rod({16, 11}, {16, 20}, 6.5, kSkin, 1);
  for (double y : {13.0, 15.5, 18.0}) p.Line({14, y}, {18, y + 0.5}, 0.6, Tone(kSkin, 2));
  p.Line({16, 9}, {16, 5}, 1, Tone(kBrown, 4));
  for (double deg : {-160.0, -120.0, -60.0, -20.0})
    p.Line({16, 5}, Polar({16, 5}, 6, deg), 2.4, Tone(kGreen, deg < -90 ? 5 : 4));
  for (Point berry : {Point{15.5, 3}, Point{17, 2.5}, Point{16.5, 4}}) p.Ellipse(berry, 1, 1, Tone(kRed, 5));
}

// A plump gold pig facing left.
void GoldPig(Pen& p) {
  for (double x : {11.0, 15.0, 20.0, 24.0}) p.Rod({x, 22}, {x, 27}, 2.8, kGold, x == 15.0 || x == 24.0 ? -1 : 0);
  p.Arc({28, 15}, 1.8, 1.8, 90, 400, 0.9, Tone(kGold, 4));
  p.Ball({18, 18}, 10, 7, kGold, 1);
  p.Ball({9, 15}, 6, 5.5, kGold, 1);
  p.Fill({{7, 11}, {9, 6}, {12, 10.5}}, Tone(kGold, 5));
  p.Ellipse({4.5, 16.5}, 2.2, 2.6, Tone(kGold, 6));
  p.Dot({4, 16}, Tone(kGold, 0));
  p.Dot({4, 17.6}, Tone(kGold, 0));
  p.Dot({8, 13.5}, Tone(kGrey, 0));
}

// A long jade pin with a carved head and a gold collar.
void Hairpin(Pen& p) {
  const Axis a({4, 28}, {27, 5});
  p.Rod(a(0, 0), a(25, 0), 2.8, kGreen, 1);
  p.Line(a(22, -2.2), a(22, 2.2), 1.4, Tone(kGold, 5));
  p.Ball(a(27, 0), 3.6, 3.6, kGreen, 1);
  p.Arc(a(27, 0), 2, 2, 120, 300, 0.8, Tone(kGreen, 2));
  p.Ellipse(a(29.6, -1.8), 1.1, 1.1, Tone(kGreen, 6));
}

// A gold headband curving round the front, with three tree-like uprights
// hung with jade commas.
void Crown(Pen& p) {
  const Point bases[] = {{8, 23}, {16, 24}, {24, 23}}, tops[] = {{4.5, 5}, {16, 3}, {27.5, 5}};
  for (int i = 0; i < 3; ++i) {
    const Axis a(bases[i], tops[i]);
    const double length = std::hypot(tops[i].x - bases[i].x, tops[i].y - bases[i].y);
    p.Line(bases[i], tops[i], 2.2, Tone(kGold, 5));
    for (double t : {0.3, 0.62})
      for (int side : {-1, 1}) {
        const Point tip = a(length * t + 3.5, side * 3.5);
        p.Line(a(length * t, 0), tip, 1.5, Tone(kGold, 6));
        p.Ellipse({tip.x, tip.y + 1.8}, 0.9, 1.2, Tone(kGreen, 5));
      }
    p.Ellipse(tops[i], 1.7, 1.7, Tone(kGold, 7));
  }
  std::vector<Point> band{{3, 20}};
  Bend(band, {16, 24}, {29, 20});
  band.push_back({29, 25.5});
  Bend(band, {16, 30}, {3, 25.5});
  p.Fill(band, Tone(kGold, 4));
  p.Arc({16, 9}, 13.5, 12.5, 55, 125, 1, Tone(kGold, 7));
  for (double x = 6; x < 28; x += 4)
    p.Ellipse({x, 23 + 2.2 * std::sin((x - 3) / 26 * std::numbers::pi)}, 0.9, 0.9, Tone(kGold, 6));
}

// A celadon vase: high round shoulder, small mouth, a waist toward the
// foot, an inlaid band and white flowers.
void Vase(Pen& p) {
  auto half = [](double y) {
    if (y < 4.5) return 3.0;
    if (y < 6.5) return 2.2;
    if (y < 12) return 2.2 + 8.3 * std::sin((y - 6.5) / 5.5 * std::numbers::pi / 2);
    return 5 + 5.5 * (0.5 + 0.5 * std::cos((y - 12) / 17 * std::numbers::pi));
  };
  std::vector<Point> outline;
  for (double y = 3; y <= 29; y += 0.5) outline.push_back({16 - half(y), y});
  for (double y = 29; y >= 3; y -= 0.5) outline.push_back({16 + half(y), y});
  p.Fill(outline, Tone(kTeal, 4));
  for (auto& pt : outline) pt.x = 16 + (pt.x - 16) * 0.55 - 2.5;
  p.Fill(outline, Tone(kTeal, 5));
  p.Line({9.5, 11}, {10, 18}, 1.2, Tone(kTeal, 7));
  p.Arc({16, 8}, 7, 3, 30, 150, 0.8, kWhite);
  for (Point flower : {Point{14, 18}, Point{20, 21}, Point{14.5, 24.5}})
    for (int k = 0; k < 4; ++k) p.Line(flower, Polar(flower, 1.3, k * 90), 0.8, kWhite);
  p.Line({13, 27.5}, {19, 27.5}, 0.8, Tone(kTeal, 3));
}

// A string of pearls with a red stone in a gold setting.
void Necklace(Pen& p) {
  for (double deg = 10; deg <= 170; deg += 14) {
    const Point bead = Polar({16, 5}, 12, deg);
    p.Ball({bead.x, bead.y * 0.9 + 1.5}, 1.6, 1.6, kGrey, 2);
  }
  p.Arc({16, 5}, 12, 10.5, 170, 370, 0.7, Tone(kGold, 5));
  p.Fill({{16, 19}, {20.5, 23.5}, {16, 29.5}, {11.5, 23.5}}, Tone(kGold, 4));
  p.Fill({{16, 20.5}, {19, 23.5}, {16, 27.5}, {13, 23.5}}, Tone(kCrimson, 4));
  p.Fill({{16, 20.5}, {16, 23.5}, {13, 23.5}}, Tone(kCrimson, 7));
  p.Dot({14.5, 22.5}, kWhite);
}

// Three brass coins on a red cord that shows through their holes, knotted
// with a tassel at one end.
void Coins(Pen& p) {
  const Point coins[] = {{8.5, 21.5}, {16, 15.5}, {23.5, 9.5}};
  p.Line({4, 25}, {28.5, 5.5}, 1.2, Tone(kRed, 4));
  for (Point c : coins) {
    Coin(p, c, 6);
    p.Dot(c, Tone(kRed, 5));
  }
  p.Ellipse({4, 25}, 1.6, 1.6, Tone(kRed, 5));
  p.Line({4, 26}, {2.5, 30}, 1, Tone(kRed, 5));
  p.Line({4, 26}, {5.5, 30}, 1, Tone(kRed, 5));
}
