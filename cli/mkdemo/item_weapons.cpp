// Item icons of weapons: blades, stars, guns, clubs and explosives.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "mkdemo/item_art.h"
#include "mkdemo/system_palette.h"

using namespace syscol;

// Drawn along the diagonal with the tip up-right; the edge is on the lower
// right, the spine catches the light.
void Blade(Pen& p, const BladeShape& s) {
  constexpr int kSteps = 12;  // along the blade
  const Point start{16 - (s.length - s.gripLength) * 0.35, 16 + (s.length - s.gripLength) * 0.35};
  const Axis axis(start, {start.x + 1, start.y - 1});
  auto half = [&](double t, double point) { return s.width / 2 * (1 + s.flare * t) * std::min(1.0, (1 - t) / point); };
  // A point at step i across the blade: -1 on the spine, 1 on the edge.
  auto at = [&](int i, double across) {
    const double t = static_cast<double>(i) / kSteps;
    return axis(s.length * t, -s.curve * t * t + across * half(t, across < 0 ? s.spinePoint : s.edgePoint));
  };
  std::vector<Point> outline;
  for (int i = 0; i <= kSteps; ++i) outline.push_back(at(i, -1));
  for (int i = kSteps; i >= 0; --i) outline.push_back(at(i, 1));
  p.Fill(outline, Tone(s.steel, 4 + s.tone));
  for (int i = 0; i < kSteps - 2; ++i) p.Line(at(i, -0.35), at(i + 1, -0.35), 1, Tone(s.steel, 6 + s.tone));
  for (int i = 0; i < kSteps - 1; ++i) p.Line(at(i, 0.9), at(i + 1, 0.9), 0.8, Tone(s.steel, 7 + s.tone));
  p.Rod(axis(-0.5, 0), axis(-s.gripLength, 0), 3, s.grip, s.tone);
  if (s.wrapped)
    for (double u = 1.5; u < s.gripLength - 0.5; u += 1.6) p.Dot(axis(-u, 0), Tone(kGrey, 6));
  p.Line(axis(0, -s.guardHalf), axis(0, s.guardHalf), 2, Tone(s.guard, 4));
  p.Line(axis(0.3, -s.guardHalf + 0.5), axis(0.3, s.guardHalf - 0.5), 0.8, Tone(s.guard, 6));
  p.Ball(axis(-s.gripLength - 0.8, 0), 1.6, 1.6, s.guard);
}

// Points around the middle, each in a lit and a shaded facet, with a hole.
void Star(Pen& p, int points, double outer, double inner, double turn, int tone) {
  const Point c{16, 16};
  const double step = 360.0 / points;
  for (int k = 0; k < points; ++k) {
    const double a = turn + k * step;
    for (int side : {-1, 1}) {
      const double facing = (a + side * step / 4 + 135) * std::numbers::pi / 180;  // 0 toward the light
      const int level = 4 + static_cast<int>(std::lround(2.4 * std::cos(facing))) + tone;
      p.Fill({c, Polar(c, outer, a), Polar(c, inner, a + side * step / 2)}, Tone(kGrey, level));
    }
  }
  p.Ellipse(c, inner * 0.55, inner * 0.55, Tone(kGrey, 2 + tone));
  p.Ellipse(c, 1.4, 1.4, 0);
}

// A revolver pointing right: barrel, cylinder, hammer, guard and a wooden grip.
void Pistol(Pen& p, const PistolShape& s) {
  const double end = 14 + s.barrel;
  p.Fill({{5, 14}, {12, 14}, {10.5, 26}, {3.5, 25}}, Tone(s.grip, 3));
  p.Fill({{6, 15}, {8.5, 15}, {6.5, 24.5}, {5, 24.5}}, Tone(s.grip, 5));
  p.Dot({8, 19.5}, Tone(s.trim, 6));
  p.Arc({11, 16.5}, 2.5, 2.5, 0, 180, 1.2, Tone(s.trim, 4));
  p.Line({11, 15}, {10.5, 17.5}, 1, Tone(kGrey, 2));
  p.Fill({{5, 9.5}, {15, 9.5}, {15, 16}, {8, 16}, {5, 14.5}}, Tone(kGrey, 3));
  p.Line({6.5, 10}, {4.5, 7}, 2, Tone(kGrey, 4));
  p.Rod({15, 11.2}, {end, 11.2}, 3.2, kGrey, 1);
  p.Line({15, 13.6}, {15 + s.barrel * 0.6, 13.6}, 1, Tone(kGrey, 2));
  p.Line({end - 1, 9.2}, {end - 0.2, 9.2}, 1, Tone(kGrey, 5));
  p.Fill({{9, 8.5}, {15, 8.5}, {15, 15}, {9, 15}}, Tone(s.trim, 3));
  p.Line({9.5, 10.3}, {14.5, 10.3}, 1.2, Tone(s.trim, 6));
  p.Line({9.5, 13.2}, {14.5, 13.2}, 0.8, Tone(s.trim, 2));
}

// A rifle or a double-barrelled shotgun along the diagonal, butt at the lower left.
void LongGun(Pen& p, bool doubleBarrel) {
  const Axis a({3, 28.5}, {29, 2.5});
  const double muzzle = doubleBarrel ? 33 : 37;
  p.Fill({a(0, -1.5), a(9, -1.3), a(12, -0.5), a(25, -0.3), a(26, 1.4), a(14, 2.2), a(11, 2.2), a(0, 4.5)},
         Tone(kBrown, 4));
  p.Line(a(1, -0.5), a(10, -0.3), 1, Tone(kBrown, 6));
  p.Line(a(0.3, -1.5), a(0.3, 4.5), 1.2, Tone(kBrown, 1));
  p.Arc(a(13, 2.6), 1.5, 1.5, 0, 360, 0.9, Tone(kGrey, 3));
  if (doubleBarrel) {
    p.Rod(a(15, 0), a(muzzle, 0), 2, kGrey);
    p.Rod(a(15, -2.2), a(muzzle, -2.2), 2, kGrey, 1);
    p.Line(a(15, -1.1), a(muzzle, -1.1), 0.5, Tone(kGrey, 1));
  } else {
    p.Rod(a(15, -1), a(muzzle, -1), 1.9, kGrey, 1);
    p.Line(a(24, -2.4), a(24, 1.6), 1.2, Tone(kGold, 5));
    p.Line(a(14.5, -2), a(14, -4.3), 0.9, Tone(kGrey, 4));
    p.Ellipse(a(14, -4.5), 0.9, 0.9, Tone(kGrey, 6));
  }
  p.Fill({a(11, -2.5), a(16, -2.5), a(16, 0.8), a(11, 0.8)}, Tone(kGrey, 3));
  p.Line(a(11.5, -2), a(15.5, -2), 0.8, Tone(kGrey, 6));
}

// An iron pipe with a joint and an open end, or a nightstick with a ridged
// grip and a leather strap.
void Club(Pen& p, const ClubShape& s) {
  const Axis a({6.5, 26.5}, {26, 7});
  const double length = 26;
  if (!s.pipe) p.Arc(a(-1, 3.5), 3.5, 3.5, -60, 250, 1.3, Tone(kBrown, 5));
  p.Rod(a(0, 0), a(length, 0), s.width, s.ramp, s.tone);
  if (s.pipe) {
    p.Rod(a(12, 0), a(15, 0), s.width + 1.6, s.ramp, s.tone);
    p.Ellipse(a(length, 0), s.width / 2, s.width / 2, Tone(s.ramp, 5 + s.tone));
    p.Ellipse(a(length, 0), s.width / 4, s.width / 4, Tone(s.ramp, 0));
    for (Point rust : {a(12, 1), a(17, 0.5), a(20, 1.2)}) p.Dot(rust, Tone(kOrange, 2));
  } else {
    for (double u = 1.5; u < 8; u += 1.3)
      p.Line(a(u, -s.width / 2 + 0.3), a(u, s.width / 2 - 0.3), 0.6, Tone(s.ramp, 4 + s.tone));
    p.Ball(a(-0.3, 0), s.width * 0.6, s.width * 0.6, s.ramp, s.tone);
    p.Line(a(9, -s.width / 2), a(9, s.width / 2), 1, Tone(kGold, 4));
  }
}

// A rough square stick: two faces, grain, a knot and a nail.
// The blacksmith's hammer, the story's errand (item number 16, which no
// table sells): a square iron head on a wooden handle.
void Hammer(Pen& p) {
  const Axis a({7, 27}, {24, 8});
  p.Rod(a(0, 0), a(22, 0), 3, kBrown, 1);
  const Axis head(a(21, -7), a(21, 7));
  p.Fill({head(0, -3.5), head(14, -3.5), head(14, 3.5), head(0, 3.5)}, Tone(kGrey, 3));
  p.Fill({head(0, -3.5), head(14, -3.5), head(14, -1), head(0, -1)}, Tone(kGrey, 5));
  p.Line(head(0.3, -3.5), head(0.3, 3.5), 0.8, Tone(kGrey, 6));
}

void Plank(Pen& p) {
  const Axis a({5, 27}, {27, 5});
  const double length = 30;
  p.Fill({a(0, -2.6), a(length, -2.6), a(length + 0.8, -0.2), a(length, 0), a(-0.5, 0.2)}, Tone(kBrown, 5));
  p.Fill({a(-0.5, 0.2), a(length, 0), a(length - 0.3, 2.6), a(1, 2.6), a(0.3, 1.4)}, Tone(kBrown, 3));
  p.Line(a(2, -1.6), a(14, -1.5), 0.7, Tone(kBrown, 4));
  p.Line(a(18, -0.9), a(28, -1), 0.7, Tone(kBrown, 4));
  p.Line(a(3, 1.5), a(24, 1.4), 0.7, Tone(kBrown, 2));
  p.Line(a(0.5, -2.4), a(length, -2.4), 0.6, Tone(kBrown, 6));
  p.Ellipse(a(16, -1.3), 1.1, 0.8, Tone(kBrown, 2));
  p.Line(a(24, -2.6), a(24, -5.5), 1, Tone(kGrey, 5));
  p.Line(a(23.2, -5.6), a(24.8, -5.6), 1, Tone(kGrey, 6));
}

// Three red sticks bound with tape: lit by a fuse, or timed by an alarm clock.
void Dynamite(Pen& p, bool clock) {
  for (double x : {9.5, 22.5}) p.Rod({x, 12}, {x, 27}, 6, kRed, 1);
  p.Rod({16, 13}, {16, 28}, 6, kRed, 1);
  p.Fill({{6.5, 21}, {25.5, 21}, {25.5, 23.5}, {6.5, 23.5}}, Tone(kGrey, 2));
  p.Line({6.5, 21.3}, {25.5, 21.3}, 0.7, Tone(kGrey, 4));
  if (!clock) {
    p.Line({16, 12}, {17, 8}, 1, Tone(kKhaki, 5));
    p.Line({17, 8}, {21, 5.5}, 1, Tone(kKhaki, 5));
    for (int k = 0; k < 8; ++k) p.Line({23, 4.5}, Polar({23, 4.5}, k % 2 ? 2.2 : 3.6, k * 45), 1, Tone(kOrange, 6));
    p.Ellipse({23, 4.5}, 1.2, 1.2, kWhite);
    return;
  }
  p.Arc({11, 16}, 3.5, 4.5, 180, 300, 1, Tone(kRed, 6));
  p.Arc({21, 16}, 3.5, 4.5, 240, 360, 1, Tone(kBlue, 6));
  ClockFace(p, {16, 17.5}, 6);
}

// A metal box with a clock face, and wires to a red lamp on its lid.
void BombBox(Pen& p) {
  p.Fill({{3, 13}, {8, 8}, {30, 8}, {25, 13}}, Tone(kKhaki, 5));
  p.Fill({{25, 13}, {30, 8}, {30, 24}, {25, 29}}, Tone(kKhaki, 2));
  p.Fill({{3, 13}, {25, 13}, {25, 29}, {3, 29}}, Tone(kKhaki, 3));
  p.Line({3.5, 13.5}, {24.5, 13.5}, 0.8, Tone(kKhaki, 6));
  for (Point bolt : {Point{4.5, 14.5}, Point{23.5, 14.5}, Point{4.5, 27.5}, Point{23.5, 27.5}})
    p.Dot(bolt, Tone(kKhaki, 6));
  p.Line({20, 10.5}, {22, 4.5}, 1, Tone(kRed, 5));
  p.Line({22, 4.5}, {10, 5}, 1, Tone(kRed, 5));
  p.Line({10, 5}, {9, 14}, 1, Tone(kRed, 5));
  p.Arc({16, 10}, 6, 4, 200, 340, 1, Tone(kGold, 6));
  p.Ball({20, 9.5}, 2.3, 1.8, kCrimson, 2);
  ClockFace(p, {14, 21}, 6);
}

// A ribbed egg with a lever down its side and a pull ring.
void Grenade(Pen& p) {
  const Point c{15, 19.5};
  const double rx = 8, ry = 9.5;
  p.Ball(c, rx, ry, kGreen, -1);
  for (double dx : {-4.0, 0.0, 4.0}) {
    const double h = ry * std::sqrt(1 - dx * dx / (rx * rx)) - 0.5;
    p.Line({c.x + dx, c.y - h}, {c.x + dx, c.y + h}, 0.8, Tone(kGreen, 1));
  }
  for (double dy : {-4.5, 0.0, 4.5}) {
    const double w = rx * std::sqrt(1 - dy * dy / (ry * ry)) - 0.5;
    p.Line({c.x - w, c.y + dy}, {c.x + w, c.y + dy}, 0.8, Tone(kGreen, 1));
  }
  p.Fill({{12, 7.5}, {18, 7.5}, {18, 11}, {12, 11}}, Tone(kGrey, 4));
  p.Line({12.5, 8}, {17.5, 8}, 0.8, Tone(kGrey, 6));
  p.Line({18, 8}, {22, 10}, 1.6, Tone(kGrey, 5));
  p.Line({22, 10}, {23.5, 18}, 1.6, Tone(kGrey, 5));
  p.Arc({9.5, 7}, 2.6, 2.6, 0, 360, 1, Tone(kGold, 5));
}
