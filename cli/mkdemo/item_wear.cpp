// Item icons of things to wear: shoes, garments, gloves and headgear.
#include <cmath>

#include "mkdemo/item_art.h"
#include "mkdemo/system_palette.h"

using namespace syscol;

namespace {

// A shoe seen from the side, toe to the left: its outline runs over the
// top to the `heel`, round it to the `sole` and along the sole to the tip.
struct ShoeOutline {
  std::vector<Point> path;
  size_t heel, sole;
};

ShoeOutline Outline(const ShoeShape& s, Point o) {
  const double top = 20 - s.shaft;
  const Point tip{2.5, 24 - s.upturn};
  std::vector<Point> path{tip};
  Bend(path, {5 + s.upturn * 0.3, 20 - s.upturn * 0.2}, {11.5, 20.5});
  if (s.shaft > 0) {
    Bend(path, {14.5, 20.5}, {14.5, top + 3});
    Bend(path, {14.5, top}, {16.5, top});
    path.push_back({22.5, top});
    Bend(path, {24, 21}, {24.5, 24});
  } else {
    Bend(path, {16.5, 21.5}, {22, 19.5});
    Bend(path, {24.5, 19.5}, {24.5, 24});
  }
  const size_t heel = path.size() - 1;
  Bend(path, {24.5, 27.5}, {21, 27.5});
  const size_t sole = path.size() - 1;
  path.push_back({9, 27.5});
  Bend(path, {3 + s.upturn, 27.5}, tip);
  for (Point& pt : path) pt = {pt.x + o.x, pt.y + o.y};
  return {path, heel, sole};
}

// Lines along the outline from point `from` to point `to`, moved by `shift`.
void Trace(Pen& p, const std::vector<Point>& path, size_t from, size_t to, Point shift, double width, uint8_t colour) {
  for (size_t i = from; i < to; ++i)
    p.Line({path[i].x + shift.x, path[i].y + shift.y}, {path[i + 1].x + shift.x, path[i + 1].y + shift.y}, width,
           colour);
}

void OneShoe(Pen& p, const ShoeShape& s, Point o, int tone) {
  const ShoeOutline outline = Outline(s, o);
  const std::vector<Point>& path = outline.path;
  const size_t halfCurve = kBendSteps / 2, toe = path.size() - 1 - halfCurve;
  p.Fill(path, Tone(s.ramp, 4 + tone));
  Trace(p, path, 0, outline.heel, {0.3, 0.7}, 0.9, Tone(s.ramp, 6 + tone));
  if (s.shaft == 0) p.Ellipse({16.5 + o.x, 20.3 + o.y}, 5, 1.2, Tone(kGrey, 1));
  else p.Ellipse({19.2 + o.x, 20.6 - s.shaft + o.y}, 3.6, 1, Tone(s.ramp, 1 + tone));
  if (s.soleHeight > 0)
    Trace(p, path, outline.sole - halfCurve, toe, {0, -s.soleHeight / 2}, s.soleHeight, Tone(s.sole, 3 + tone));
  else Trace(p, path, outline.sole, toe, {0, -0.6}, 1, Tone(s.ramp, 3 + tone));
  if (s.laces)
    for (double y = 21 - s.shaft; y < 20; y += 2)
      p.Line({14 + o.x, y + 0.8 + o.y}, {17 + o.x, y + o.y}, 0.8, Tone(kGrey, 5 + tone));
}

}  // namespace

// Alone and centred, or a pair with the far shoe behind and darker.
void Shoe(Pen& p, const ShoeShape& s) {
  if (!s.pair) return OneShoe(p, s, {2.5, -1}, s.tone);
  OneShoe(p, s, {5, -2.5}, s.tone - 2);
  OneShoe(p, s, {0, 0}, s.tone);
}

// A pair of straw sandals from above: woven soles and rope loops.
void Sandals(Pen& p) {
  for (double x : {9.5, 22.5}) {
    const double y = x < 16 ? 16 : 15;
    p.Ellipse({x, y}, 5.5, 13, Tone(kKhaki, 3));
    p.Ellipse({x - 0.4, y - 0.4}, 4.5, 12, Tone(kKhaki, 6));
    for (double row = y - 10; row < y + 12; row += 1.8) p.Line({x - 3.5, row}, {x + 3.5, row}, 0.6, Tone(kKhaki, 4));
    p.Line({x, y - 12}, {x - 4.5, y - 1}, 1.3, Tone(kBrown, 4));
    p.Line({x, y - 12}, {x + 4.5, y - 1}, 1.3, Tone(kBrown, 4));
    p.Arc({x, y + 7}, 5, 4, 180, 360, 1.3, Tone(kBrown, 4));
    p.Line({x - 4.5, y - 1}, {x + 4.5, y - 1}, 1.3, Tone(kBrown, 5));
  }
}

// A jacket or a long robe from the front: wide sleeves with curved lower
// edges, a crossed collar, and what marks each kind.
void Garment(Pen& p, const GarmentShape& s) {
  const double hem = 6 + s.length, flare = s.length / 8;
  if (s.skirt >= 0) {
    p.Fill({{11, 12}, {21, 12}, {26, 30}, {6, 30}}, Tone(s.skirt, 4));
    p.Fill({{17, 12}, {21, 12}, {26, 30}, {20, 30}}, Tone(s.skirt, 3));
    p.Line({12, 13}, {7.5, 29}, 1, Tone(s.skirt, 6));
  }
  static const int kRainbow[] = {kRed, kGold, kGreen, kBlue, kPink};
  for (int side : {-1, 1}) {
    auto x = [&](double dx) { return 16 + side * dx; };
    const Point shoulder{x(5), 5}, cuffTop{x(14.5), 10}, cuffBottom{x(14.5), 16.5}, armpit{x(6), 13};
    const int level = (side < 0 ? 5 : 3) + s.tone;
    std::vector<Point> sleeve{shoulder, cuffTop, cuffBottom};
    Bend(sleeve, {x(11), 21}, armpit);
    p.Fill(sleeve, Tone(s.ramp, level));
    // t from the shoulder to the cuff, k from the sleeve's top edge to its bottom one.
    auto across = [&](double t, double k) {
      return Between(Between(shoulder, cuffTop, t), Between(armpit, cuffBottom, t), k);
    };
    for (int band = 0; s.rainbowSleeves && band < 5; ++band) {
      const double t0 = 0.4 + band * 0.12, t1 = t0 + 0.12;
      p.Fill({across(t0, 0), across(t1, 0), across(t1, 1.15), across(t0, 1.15)}, Tone(kRainbow[band], level));
    }
    p.Line(cuffTop, cuffBottom, 1.6, Tone(s.collar, 6));
  }
  p.Fill({{10.5, 4.5}, {21.5, 4.5}, {22 + flare, hem}, {10 - flare, hem}}, Tone(s.ramp, 4 + s.tone));
  p.Fill({{18.5, 4.5}, {21.5, 4.5}, {22 + flare, hem}, {19.5 + flare, hem}}, Tone(s.ramp, 3 + s.tone));
  p.Line({11, 5.5}, {10.5 - flare, hem - 0.5}, 1, Tone(s.ramp, 6 + s.tone));
  p.Fill({{12.5, 4}, {19.5, 4}, {16, 9}}, Tone(s.ramp, 1 + s.tone));
  for (double width : {3.0, 1.8}) {  // the collar band over a dark edge
    const uint8_t colour = width > 2 ? Tone(s.ramp, 2 + s.tone) : Tone(s.collar, 6);
    p.Line({11.5, 4}, {19, 13.5}, width, colour);
    p.Line({20.5, 4}, {16.5, 9.5}, width, colour);
  }
  if (s.plates)
    for (double y = 11; y < hem - 0.5; y += 2.6) {
      p.Line({10.5, y}, {21.5, y}, 0.8, Tone(kRed, 3));
      for (double px = 11.5; px < 21.5; px += 2) p.Dot({px, y + 1.2}, Tone(s.ramp, 6 + s.tone));
    }
  if (s.emblem) {
    p.Line({10, hem - 7}, {22, hem - 7}, 1.6, Tone(kGold, 4));
    for (double px : {12.0, 16.0, 20.0}) p.Dot({px, hem - 7}, Tone(kGreen, 6));
    p.Ball({16, 14.5}, 3.4, 3.4, kGold, 1);
    p.Arc({16, 14.5}, 1.6, 1.6, 200, 480, 0.8, Tone(kRed, 4));
    for (int side : {-1, 1}) p.Ball({16 + side * 9.0, 8.5}, 1.5, 1.5, kGold, 1);
  }
  if (!s.plates && !s.emblem) {
    p.Line({19, 13.5}, {22, 21}, 1.3, Tone(s.collar, 5));
    p.Line({19, 13.5}, {19.5, 20}, 1.3, Tone(s.collar, 4));
    p.Ellipse({19, 13.5}, 1.2, 1, Tone(s.collar, 6));
  }
}

// An open hand from the palm side, or a padded mitt.
void Glove(Pen& p, const GloveShape& s) {
  p.Fill({{10, 22}, {21, 22}, {21.5, 29}, {9.5, 29}}, Tone(s.cuff, 4));
  p.Line({10, 28}, {21.5, 28}, 1, Tone(s.cuff, 2));
  p.Line({10.2, 23}, {20.8, 23}, 0.8, Tone(s.cuff, 6));
  if (s.mitt) {
    p.Ball({7.5, 16.5}, 3.2, 4.5, s.ramp, s.tone);
    p.Ball({16, 13}, 9, 9.5, s.ramp, s.tone);
    p.Arc({16, 13}, 5, 6, 100, 170, 0.8, Tone(s.ramp, 2 + s.tone));
    for (double y = 23.5; y < 28; y += 1.5) p.Line({14.5, y}, {17.5, y + 1}, 0.7, Tone(kGrey, 3));
    return;
  }
  p.Rod({10, 19}, {5, 12.5}, 3.4, s.ramp, s.tone);
  const double tips[4][2] = {{10.5, 5.5}, {14.5, 3.5}, {18.5, 4.5}, {22, 8}};
  const double roots[4][2] = {{11.5, 13}, {14.5, 12.5}, {17.5, 12.5}, {20.5, 14}};
  for (int f = 0; f < 4; ++f) p.Rod({roots[f][0], roots[f][1]}, {tips[f][0], tips[f][1]}, 3.2, s.ramp, s.tone);
  p.Fill({{10, 13}, {22, 13}, {21.5, 23}, {10.5, 23}}, Tone(s.ramp, 4 + s.tone));
  p.Fill({{19, 13}, {22, 13}, {21.5, 23}, {19.5, 23}}, Tone(s.ramp, 3 + s.tone));
  p.Line({12, 18}, {17, 20}, 0.7, Tone(s.ramp, 2 + s.tone));
  if (s.studs)
    for (int f = 0; f < 4; ++f) {
      p.Ellipse({roots[f][0], roots[f][1] + 0.5}, 1.5, 1.5, Tone(kGrey, 4));
      p.Ellipse({roots[f][0] - 0.4, roots[f][1] + 0.1}, 0.7, 0.7, kWhite);
    }
}

// A man's head from the front: hair brushed up into a bun with a pin
// through it, a horsehair band across the brow.
void Topknot(Pen& p) {
  for (int side : {-1, 1}) p.Ellipse({16 + side * 8.5, 21.5}, 1.6, 2.5, Tone(kSkin, 4));
  p.Ellipse({16, 21}, 8.5, 9, Tone(kSkin, 5));
  p.Ellipse({14.5, 19.5}, 5.5, 6, Tone(kSkin, 6));
  for (int side : {-1, 1}) {
    p.Line({16 + side * 2.0, 21.5}, {16 + side * 5.0, 21}, 0.9, Tone(kGrey, 1));
    p.Dot({16 + side * 3.5, 23}, Tone(kGrey, 0));
  }
  p.Line({14.5, 27}, {17.5, 27}, 0.8, Tone(kSkin, 2));
  std::vector<Point> hair{{7.3, 18}};
  Bend(hair, {7, 9}, {16, 9});
  Bend(hair, {25, 9}, {24.7, 18});
  p.Fill(hair, Tone(kGrey, 1));
  for (double x : {10.0, 13.0, 19.0, 22.0}) p.Line({x, 16}, {16 + (x - 16) * 0.4, 10}, 0.7, Tone(kNavy, 4));
  p.Fill({{7, 15.5}, {25, 15.5}, {25, 18.5}, {7, 18.5}}, Tone(kGrey, 2));
  for (double x = 8; x < 25; x += 2) p.Dot({x, 17}, Tone(kGrey, 4));
  p.Rod({16, 10}, {16, 7}, 4, kGrey, -1);
  p.Ball({16, 5.5}, 3.5, 3, kGrey, 0);
  p.Line({10.5, 6.5}, {21.5, 4}, 1.2, Tone(kGold, 6));
}

// A wide straw cone with its ribs and a chin cord.
void ConicalHat(Pen& p) {
  p.Line({9, 22}, {11, 27}, 0.8, Tone(kBrown, 4));
  p.Line({23, 22}, {21, 27}, 0.8, Tone(kBrown, 4));
  p.Ellipse({16, 22}, 14, 3.5, Tone(kKhaki, 3));
  p.Fill({{2, 22}, {16, 5}, {30, 22}}, Tone(kKhaki, 5));
  p.Fill({{16, 5}, {30, 22}, {20, 24}}, Tone(kKhaki, 4));
  for (double x : {5.0, 9.0, 13.0, 17.0, 21.0, 25.0}) p.Line({16, 5.5}, {x + 1, 23.5}, 0.6, Tone(kKhaki, 3));
  p.Arc({16, 22}, 14, 3.5, 0, 180, 1, Tone(kKhaki, 2));
  p.Ellipse({16, 5}, 1.5, 1.2, Tone(kBrown, 4));
}

// A black hat of fine horsehair: a wide see-through brim, a tall crown and
// strings of beads.
void Gat(Pen& p) {
  p.Ellipse({16, 21}, 14.5, 5, Tone(kGrey, 1));
  p.Ellipse({16, 21}, 12.5, 3.8, Tone(kGrey, 2));
  for (double deg = 0; deg < 360; deg += 30) {
    const Point unit = Polar({0, 0}, 1, deg);
    p.Line({16 + 6 * unit.x, 21 + 2 * unit.y}, {16 + 14 * unit.x, 21 + 4.8 * unit.y}, 0.6, Tone(kGrey, 3));
  }
  p.Fill({{10.5, 8}, {21.5, 8}, {22, 21}, {10, 21}}, Tone(kGrey, 1));
  p.Ellipse({16, 8}, 5.5, 1.6, Tone(kGrey, 3));
  p.Line({11.5, 9}, {11.2, 20}, 1, Tone(kGrey, 4));
  p.Line({10.2, 18.5}, {21.8, 18.5}, 1.4, Tone(kGrey, 3));
  for (int side : {-1, 1})
    for (double t = 0; t <= 1; t += 0.2) p.Ellipse({16 + side * (6 - t * 3), 21 + t * 8}, 0.7, 0.7, Tone(kOrange, 5));
}
