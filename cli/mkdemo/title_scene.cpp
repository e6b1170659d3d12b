// The title picture is planned as areas of stuff (sky, hills, roofs,
// windows...), each pixel is then painted in true colour by what it is and
// where the light falls, and finally matched to the backdrop's palette.
#include "mkdemo/title_scene.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "mkdemo/item_pen.h"
#include "mkdemo/scenery.h"
#include "mkdemo/sprite_art.h"

namespace {

constexpr int kW = 640;
constexpr int kH = 480;
constexpr int kShore = 410;       // the water begins
constexpr double kSkyFoot = 350;  // where the sky's gradient ends, behind the hills

const Moon kMoon{{470, 150}, 48, 110, 8};

enum Stuff : uint8_t {
  kSky,
  kFarHills,
  kHills,
  kTerrace,
  kBank,
  kTree,
  kWall,
  kPost,
  kWindow,
  kStone,
  kRoof,
  kRoofShade,
  kRoofLit,
  kRoofRidge,
  kTrunk,
  kNeedles,
  kWater
};

struct Rgb {
  double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Scaled(Rgb a, double k) { return {a.r * k, a.g * k, a.b * k}; }

// A colour along stops at increasing positions.
struct Stop {
  double at;
  Rgb colour;
};
Rgb Gradient(const std::vector<Stop>& stops, double t) {
  if (t <= stops.front().at) return stops.front().colour;
  for (size_t i = 1; i < stops.size(); ++i)
    if (t <= stops[i].at)
      return Mix(stops[i - 1].colour, stops[i].colour, (t - stops[i - 1].at) / (stops[i].at - stops[i - 1].at));
  return stops.back().colour;
}

const Rgb kMoonlight{205, 210, 238};
const Rgb kLamplight{255, 170, 80};

// The ridge lines of the hills, of the terrace the far houses stand on and
// of the bank by the water.
double FarHills(double x) { return Ridge(x, 318, 30, 0.7); }
double Hills(double x) { return Ridge(x + 400, 348, 18, 2.1); }
double Terrace(double x) { return Ridge(x + 900, 376, 6, 5.3); }
double Bank(double x) { return 399 + 2 * std::sin(x / 37.0); }

struct House {
  double x;      // the middle
  double width;  // of the walls
  double wall;   // height
  bool far;      // on the terrace, else on the bank
};

const House kHouses[] = {
    {96, 46, 10, true},   {214, 54, 11, true},   {352, 62, 12, true},  {486, 52, 11, true},
    {170, 86, 17, false}, {300, 104, 19, false}, {436, 80, 16, false}, {548, 96, 18, false},
};

struct Light {
  Point at;
  double reach;
};

void Quad(Canvas& plan, double left, double top, double right, double bottom, uint8_t stuff) {
  plan.Polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, stuff);
}

void PlanHouse(Canvas& plan, const House& h, int index, std::vector<Light>& lights) {
  const double base = h.far ? Terrace(h.x) + 3 : Bank(h.x) + 3;
  const double left = h.x - h.width / 2, right = h.x + h.width / 2, eaves = base - h.wall;
  const double stone = std::max(2.0, h.wall * 0.2);
  Quad(plan, left, eaves, right, base, kWall);
  Quad(plan, left - 3, base - stone, right + 3, base, kStone);
  // Posts at the corners and between bays, a paper window in each bay.
  const int bays = h.width > 70 ? 3 : 2;
  const double bay = h.width / bays, post = std::max(1.5, h.width / 40);
  for (int b = 0; b <= bays; ++b)
    Quad(plan, left + b * bay - post / 2, eaves, left + b * bay + post / 2, base - stone, kPost);
  for (int b = 0; b < bays; ++b) {
    if (Hash(static_cast<uint32_t>(index * 5 + b + 1)) % 4 == 0) continue;  // a dark room
    const double cx = left + (b + 0.5) * bay, half = bay * 0.3, top = eaves + h.wall * 0.3;
    const double bottom = base - stone - h.wall * 0.12;
    Quad(plan, cx - half, top, cx + half, bottom, kWindow);
    lights.push_back({{cx, (top + bottom) / 2}, h.width * 0.28});
  }
  // A tiled hip roof: a front slope whose eaves sweep up at the corners, a
  // hip at either end (the moon's side lit) and a ridge with raised ends.
  const double roof = h.wall * 1.25, overhang = h.width * 0.24, lift = roof * 0.45, top = eaves - roof;
  const double ridgeHalf = h.width * 0.3;
  const Point leftTip{left - overhang, eaves - lift}, rightTip{right + overhang, eaves - lift};
  const Point ridgeLeft{h.x - ridgeHalf, top}, ridgeRight{h.x + ridgeHalf, top};
  std::vector<Point> outline{leftTip};
  Bend(outline, {left + h.width * 0.1, eaves + 3}, {h.x, eaves + 2});
  Bend(outline, {right - h.width * 0.1, eaves + 3}, rightTip);
  Bend(outline, {right, eaves - roof * 0.5}, ridgeRight);
  Bend(outline, {h.x, top + 1.5}, ridgeLeft);
  Bend(outline, {left, eaves - roof * 0.5}, leftTip);
  plan.Polygon(outline, kRoof);
  std::vector<Point> leftHip{leftTip};
  Bend(leftHip, {left, eaves - roof * 0.5}, ridgeLeft);
  leftHip.push_back({left + h.width * 0.12, eaves + 1});
  plan.Polygon(leftHip, kRoofShade);
  std::vector<Point> rightHip{rightTip};
  Bend(rightHip, {right, eaves - roof * 0.5}, ridgeRight);
  rightHip.push_back({right - h.width * 0.12, eaves + 1});
  plan.Polygon(rightHip, kRoofLit);
  const double ridge = std::max(1.5, roof * 0.14);
  std::vector<Point> line{{ridgeLeft.x - ridge * 2, top - ridge * 1.5}};
  Bend(line, {h.x, top + 2}, {ridgeRight.x + ridge * 2, top - ridge * 1.5});
  for (size_t i = 1; i < line.size(); ++i) plan.Line(line[i - 1], line[i], ridge, kRoofRidge);
}

// A round tree behind the houses: a few overlapping crowns.
void PlanTree(Canvas& plan, Point foot, double size) {
  for (int k = 0; k < 5; ++k) {
    const double a = k * 1.9;
    plan.Ellipse({foot.x + std::cos(a) * size * 0.45, foot.y - size * (0.9 + 0.35 * std::sin(a))}, size * 0.5,
                 size * 0.42, kTree);
  }
}

// A pine leaning over: a crooked trunk and flat layers of needles, each a
// row of lumps.
void PlanPine(Canvas& plan, Point root, double height, double lean, int seed) {
  std::vector<Point> trunk{root};
  Bend(trunk, {root.x - lean * 0.4, root.y - height * 0.35}, {root.x + lean * 0.2, root.y - height * 0.6});
  Bend(trunk, {root.x + lean * 0.9, root.y - height * 0.75}, {root.x + lean, root.y - height});
  for (size_t i = 1; i < trunk.size(); ++i)
    plan.Line(trunk[i - 1], trunk[i], height * 0.045 * (1.1 - 0.6 * i / trunk.size()), kTrunk);
  for (int k = 0; k < 7; ++k) {
    const uint32_t h = Hash(static_cast<uint32_t>(seed * 31 + k));
    const Point on = trunk[std::min(trunk.size() - 1, static_cast<size_t>((0.4 + k * 0.1) * (trunk.size() - 1)))];
    const double reach = height * (0.26 - 0.025 * k) * (0.8 + (h % 40) / 100.0);
    const double side = k % 2 ? reach * 0.55 : -reach * 0.4;
    const Point clump{on.x + side, on.y - height * 0.02 - (h >> 8) % 6};
    plan.Line(on, clump, height * 0.015, kTrunk);
    const int lumps = 4 + static_cast<int>(reach / 14);
    for (int j = 0; j < lumps; ++j) {
      const double u = (j + 0.5) / lumps * 2 - 1;
      const double r = reach / lumps * 1.5 * (1 - 0.3 * u * u);
      plan.Ellipse({clump.x + u * reach * 0.75, clump.y - (1 - u * u) * r * 0.5 + (h >> (j + 12)) % 3}, r, r * 0.62,
                   kNeedles);
    }
  }
}

Canvas Plan(std::vector<Light>& lights) {
  Canvas plan(kW, kH, kSky);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      if (y >= kShore)
        plan.Set(x, y, kWater);
      else if (y >= Bank(x))
        plan.Set(x, y, kBank);
      else if (y >= Terrace(x))
        plan.Set(x, y, kTerrace);
      else if (y >= Hills(x))
        plan.Set(x, y, kHills);
      else if (y >= FarHills(x))
        plan.Set(x, y, kFarHills);
    }
  // Back to front: trees on the terrace, its houses, trees on the bank,
  // the houses by the water.
  for (bool far : {true, false}) {
    for (double x : far ? std::vector<double>{150, 272, 420, 596} : std::vector<double>{238, 368, 494})
      PlanTree(plan, {x, far ? Terrace(x) + 2 : Bank(x)}, (far ? 16 : 20) + std::fmod(x, 7));
    for (size_t i = 0; i < std::size(kHouses); ++i)
      if (kHouses[i].far == far) PlanHouse(plan, kHouses[i], static_cast<int>(i), lights);
  }
  PlanPine(plan, {40, 416}, 270, 60, 3);
  PlanPine(plan, {612, 412}, 150, -28, 11);
  return plan;
}

Rgb SkyColour(double x, double y) {
  static const std::vector<Stop> kSky = {
      {0, {8, 10, 34}}, {0.4, {26, 26, 76}}, {0.7, {70, 52, 110}}, {0.88, {150, 100, 130}}, {1.0, {226, 158, 138}}};
  Rgb c = Gradient(kSky, y / kSkyFoot);
  const double d = kMoon.Distance(x, y);
  c = Mix(c, {90, 92, 150}, 0.35 * std::exp(-d / 170));  // the moon's wide glow
  // The halo ring is reddish on its inner edge, bluish on its outer one.
  const double ring = kMoon.Halo(x, y);
  const Rgb tint = d < kMoon.ring ? Rgb{230, 200, 200} : Rgb{190, 205, 245};
  return Mix(c, d < kMoon.ring * 0.7 ? kMoonlight : tint, ring * 0.7);
}

double Stars(int x, int y) {
  const uint32_t h = Hash(static_cast<uint32_t>(y * kW + x) * 2654435761u);
  if (h % 650 != 0 || y > 280 || kMoon.Distance(x, y) < kMoon.ring + 20) return 0;
  return 0.4 + (h >> 20) % 60 / 100.0;
}

// Glow of the lit windows on whatever is near.
double Lamplight(const std::vector<Light>& lights, double x, double y) {
  double sum = 0;
  for (const Light& l : lights) {
    const double d2 = (x - l.at.x) * (x - l.at.x) + (y - l.at.y) * (y - l.at.y);
    sum += std::exp(-d2 / (2 * l.reach * l.reach));
  }
  return std::min(1.0, sum);
}

// Mist settling at the foot of the hills.
Rgb Misty(Rgb c, double y) { return Mix(c, {120, 100, 150}, 0.35 * std::exp(-std::pow((y - 372) / 14, 2))); }

Rgb Paint(const Canvas& plan, const std::vector<Light>& lights, int x, int y) {
  const auto stuff = static_cast<Stuff>(plan.Get(x, y));
  const bool edgeAbove = plan.Get(x, y - 1) != stuff;
  const bool edgeBelow = plan.Get(x, y + 1) != stuff;
  const double moonSide = std::clamp((x - 120) / 500.0, 0.0, 1.0);
  auto lampLit = [&](Rgb c, double k) { return Mix(c, kLamplight, Lamplight(lights, x, y) * k); };
  switch (stuff) {
    case kSky: {
      if (kMoon.Distance(x, y) <= kMoon.radius) return Mix({236, 226, 196}, {255, 252, 236}, kMoon.Surface(x, y));
      const double star = Stars(x, y);
      return Mix(SkyColour(x, y), {240, 240, 255}, star);
    }
    case kFarHills: {
      Rgb c = Mix({96, 78, 132}, SkyColour(x, y), 0.25 + 0.25 * (y - FarHills(x)) / 40);
      return edgeAbove ? Mix(c, kMoonlight, 0.3 * moonSide) : c;
    }
    case kHills:
      return Misty(Mix({52, 42, 88}, {74, 60, 110}, moonSide * (edgeAbove ? 1.0 : 0.5)), y);
    case kTerrace:
      return lampLit(Misty(Mix({30, 28, 62}, {44, 40, 80}, moonSide), y), 0.35);
    case kTree:
      return Misty(edgeAbove ? Rgb{40, 50, 80} : Rgb{22, 26, 50}, y);
    case kBank: {
      Rgb c = Mix({24, 22, 46}, {16, 14, 32}, (y - Bank(x)) / 12);
      if (y >= kShore - 3) c = Mix({70, 66, 96}, {44, 42, 70}, (y - kShore + 3) / 3.0);  // the stone edge
      return lampLit(c, 0.4);
    }
    case kWall: {
      const bool underEaves = plan.Get(x, y - 2) >= kRoof && plan.Get(x, y - 2) <= kRoofRidge;
      return lampLit(underEaves ? Rgb{30, 28, 48} : Mix({74, 76, 110}, {104, 106, 146}, moonSide), 0.45);
    }
    case kPost:
      return lampLit({42, 30, 36}, 0.3);
    case kStone:
      return lampLit(Hash(x / 4 + y * 97) % 3 ? Rgb{58, 56, 80} : Rgb{80, 76, 100}, 0.3);
    case kWindow: {
      if (edgeAbove || edgeBelow || plan.Get(x - 1, y) != kWindow || plan.Get(x + 1, y) != kWindow)
        return {170, 96, 50};
      return (x % 4 == 0 || y % 4 == 0) ? Rgb{226, 150, 70} : Rgb{255, 210, 128};  // the lattice
    }
    case kRoof:
    case kRoofShade:
    case kRoofLit: {
      if (edgeBelow && plan.Get(x, y + 1) != kRoof && plan.Get(x, y + 1) != kRoofShade &&
          plan.Get(x, y + 1) != kRoofLit)
        return {16, 14, 28};
      Rgb c = stuff == kRoofShade ? Rgb{28, 28, 52} : stuff == kRoofLit ? Rgb{62, 64, 102} : Rgb{42, 44, 76};
      c = Mix(c, Scaled(c, 1.3), moonSide);
      if (edgeAbove && plan.Get(x, y - 1) != kRoofRidge) c = Mix(c, kMoonlight, 0.35);
      return lampLit(stuff == kRoof && x % 3 == 0 ? Scaled(c, 0.72) : c, 0.12);  // rows of tiles down the slope
    }
    case kRoofRidge:
      return edgeAbove ? Rgb{170, 174, 204} : Rgb{60, 62, 92};
    case kTrunk:
      return edgeAbove || plan.Get(x + 1, y) != kTrunk ? Rgb{84, 56, 60} : Rgb{36, 24, 30};
    case kNeedles: {
      if (edgeAbove) return {58, 82, 86};
      const uint32_t h = Hash(static_cast<uint32_t>(y * kW + x));
      return plan.Get(x, y - 2) != kNeedles || h % 5 == 0 ? Rgb{30, 46, 52} : Rgb{12, 20, 28};
    }
    case kWater: {
      // The shore mirrored, a little broken by ripples, then the moon's
      // glittering path and the lamps' streaks.
      const uint32_t ripple = Hash(static_cast<uint32_t>(y * 1009 + (x + y * 13) / 11));
      const int mx = std::clamp(x + static_cast<int>(std::lround(1.5 * std::sin(y * 0.9))), 0, kW - 1);
      const int my = 2 * kShore - y - 1;
      const double depth = (y - kShore) / static_cast<double>(kH - kShore);
      Rgb c = Scaled(Paint(plan, lights, mx, my), 0.5 - 0.15 * depth);
      c = Mix(c, {30, 34, 70}, 0.25);
      if (ripple % 5 == 0) c = Scaled(c, 1.3);
      const double half = 18 + (y - kShore) * 0.5;
      if (std::abs(x - kMoon.centre.x) < half && ripple % 3 == 0)
        c = Mix(c, {236, 228, 200}, 0.85 - std::abs(x - kMoon.centre.x) / half * 0.6);
      return c;
    }
  }
  return {0, 0, 0};
}

// The nearest colours of a palette to dithered targets, leaving out 0,
// which a sprite leaves clear.
class Matcher {
 public:
  static constexpr double kSpread = 17.6;  // of the dither, in each channel

  explicit Matcher(const Palette& p) : p_(p) {}
  uint8_t operator()(Rgb c, int x, int y) {
    const double jitter = (DitherThreshold(x, y) - 0.5) * kSpread;
    auto channel = [&](double v) { return std::clamp(static_cast<int>(v + jitter), 0, 255); };
    const int r = channel(c.r), g = channel(c.g), b = channel(c.b);
    const uint32_t key = static_cast<uint32_t>(r << 16 | g << 8 | b);
    if (auto it = memo_.find(key); it != memo_.end()) return it->second;
    int best = 1, bestDistance = 1 << 30;
    for (int e = 1; e < 256; ++e) {
      const int dr = p_.rgb[3 * e] - r, dg = p_.rgb[3 * e + 1] - g, db = p_.rgb[3 * e + 2] - b;
      const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
      if (distance < bestDistance) best = e, bestDistance = distance;
    }
    return memo_[key] = static_cast<uint8_t>(best);
  }

 private:
  const Palette& p_;
  std::unordered_map<uint32_t, uint8_t> memo_;
};

}  // namespace

namespace {

Canvas PaintTitleScene() {
  std::vector<Light> lights;
  const Canvas plan = Plan(lights);
  const Palette palette = BackdropPalette();
  Matcher match(palette);
  Canvas c(kW, kH);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) c.Set(x, y, match(Paint(plan, lights, x, y), x, y));
  return c;
}

}  // namespace

const Canvas& TitleScene() {
  static const Canvas scene = PaintTitleScene();  // the title and the ending both show it
  return scene;
}
