// The jointed figure: bones posed in the figure's own space (forward,
// right, up), turned to one of eight facings, tipped over when it falls,
// and painted back to front as shaded limbs, a torso, a head with hair and
// eyes, clothes and the thing it holds.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "mkdemo/cast.h"
#include "mkdemo/system_palette.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180;
constexpr double kDepthSquash = 0.45;  // ground depth seen from above
constexpr uint8_t kClear = 0;

struct V3 {
  double f, s, u;  // forward, right, up
};
V3 operator+(V3 a, V3 b) { return {a.f + b.f, a.s + b.s, a.u + b.u}; }
V3 operator*(V3 a, double k) { return {a.f * k, a.s * k, a.u * k}; }

struct P2 {
  double x, y, depth;
};

// A limb or a weapon: a rounded bar between two points.
struct Bar {
  V3 a, b;
  double radius;
  int ramp;
};

// The painter's canvas with the ramp of every painted pixel, for the outline.
struct Paint {
  Canvas c{kFigureWidth, kFigureHeight};
  std::vector<int> ramp = std::vector<int>(kFigureWidth * kFigureHeight, -1);
  void Set(int x, int y, int r, double light) {
    if (!c.Inside(x, y)) return;
    const int shade = std::clamp(static_cast<int>(std::lround(2 + light * 5)), 2, 7);
    c.Set(x, y, static_cast<uint8_t>(r + shade));
    ramp[y * kFigureWidth + x] = r;
  }
};

class Figure {
 public:
  Figure(const Look& look, const Pose& p, int dir) : look_(look), p_(p) {
    const double angle = (45.0 * ((dir + 1) % 8) + p.turn) * kDegree;  // 7 faces right, 1 down
    cos_ = std::cos(angle);
    sin_ = std::sin(angle);
    fallCos_ = std::cos(p.fall * kDegree);
    fallSin_ = std::sin(p.fall * kDegree);
  }

  Canvas Draw() {
    Build();
    Ground();
    std::vector<std::pair<double, int>> order;  // depth, item
    for (size_t i = 0; i < bars_.size(); ++i) order.push_back({Mid(bars_[i]).depth, static_cast<int>(i)});
    order.push_back({Project(torsoCentre_).depth, -1});
    order.push_back({Project(head_).depth + 0.5, -2});
    std::stable_sort(order.begin(), order.end());
    for (const auto& [depth, item] : order) {
      if (item >= 0) PaintBar(bars_[item]);
      else if (item == -1) PaintTorso();
      else PaintHead();
    }
    Outline();
    return paint_.c;
  }

 private:
  double S(double v) const { return v * look_.scale; }

  V3 Swing(double forward, double out, double length, int side) const {
    const double a = forward * kDegree, r = out * kDegree;
    return V3{std::sin(a) * std::cos(r), side * std::sin(r), -std::cos(a) * std::cos(r)} * length;
  }

  void Build() {
    const double hipU = S(28) - p_.crouch + p_.bob;
    const V3 hips{0, 0, hipU};
    hips_ = hips;
    const double lean = (p_.lean + (look_.stooped ? 18 : 0)) * kDegree;
    const V3 up{std::sin(lean), 0, std::cos(lean)};
    shoulders_ = hips + up * S(18);
    torsoCentre_ = hips + up * S(9);
    head_ = hips + up * S(24.5) + V3{std::sin(p_.nod * kDegree) * S(2), 0, 0};
    hipWidth_ = S(3.6) * look_.girth;
    shoulderWidth_ = S(5.8) * look_.girth;
    for (int i = 0; i < 2; ++i) {
      const int side = i == 0 ? 1 : -1;
      const V3 hip = hips + V3{0, side * hipWidth_, 0};
      const V3 knee = hip + Swing(p_.hip[i], p_.spread, S(13.5), side);
      const V3 ankle = knee + Swing(p_.hip[i] - p_.knee[i], p_.spread, S(13.5), side);
      const int legs = look_.trousers;
      bars_.push_back({hip, knee, S(3.0) * look_.girth, legs});
      bars_.push_back({knee, ankle, S(2.5), legs});
      bars_.push_back({ankle, ankle + V3{S(3.2), 0, S(-0.5)}, S(1.8), look_.shoes});
      const V3 shoulder = shoulders_ + V3{0, side * shoulderWidth_, 0};
      const V3 elbow = shoulder + Swing(p_.shoulder[i], p_.raise[i], S(10), side);
      const double forearmAngle = p_.shoulder[i] + p_.elbow[i];
      const V3 hand = elbow + Swing(forearmAngle, p_.raise[i], S(9), side);
      bars_.push_back({shoulder, elbow, S(2.3), look_.shirt});
      bars_.push_back({elbow, hand, S(2.0), look_.sleeves >= 0 ? look_.sleeves : look_.skin});
      bars_.push_back({hand, hand + Swing(forearmAngle, p_.raise[i], S(1.2), side), S(1.7), look_.skin});
      if (i == 0 && p_.weaponOut) AddHeld(hand, forearmAngle + p_.weapon, side);
    }
    if (look_.skirt >= 0) AddSkirt(hips);
    if (look_.mantle >= 0) AddMantle();
  }

  // A fur mantle: shaggy humps on the shoulders and a pelt hanging down the back.
  void AddMantle() {
    const double back = -S(3.4) * look_.girth;
    for (int side : {-1, 1}) {
      const V3 shoulder = shoulders_ + V3{-S(0.5), side * shoulderWidth_, S(1)};
      bars_.push_back({shoulder + V3{0, -side * S(2), 0}, shoulder + V3{0, side * S(1.5), S(-1)}, S(3.4), look_.mantle});
      bars_.push_back({shoulder + V3{back, 0, 0}, hips_ + V3{back - S(1.5), side * hipWidth_ * 1.4, S(-4)}, S(3.0), look_.mantle});
    }
    bars_.push_back({shoulders_ + V3{back, 0, S(1)}, hips_ + V3{back - S(1.5), 0, S(-5)}, S(3.4), look_.mantle});
  }

  void AddHeld(V3 hand, double angle, int side) {
    auto along = [&](double length) { return Swing(angle, p_.raise[0], S(length), side); };
    switch (look_.held) {
      case Held::Sword:
        bars_.push_back({hand + along(-1.5), hand + along(1.5), S(1.4), syscol::kGold});
        bars_.push_back({hand + along(1.5), hand + along(19), S(1.0), syscol::kGrey});
        break;
      case Held::Broadsword:  // a heavy blade as wide as a hand, broadest near the point
        bars_.push_back({hand + along(-2.5), hand + along(1.5), S(1.6), syscol::kGold});
        bars_.push_back({hand + along(1.5), hand + along(12), S(1.7), syscol::kGrey});
        bars_.push_back({hand + along(12), hand + along(22), S(2.1), syscol::kGrey});
        break;
      case Held::Rifle:
        bars_.push_back({hand + along(-7), hand + along(2), S(1.6), syscol::kBrown});
        bars_.push_back({hand + along(2), hand + along(20), S(0.9), syscol::kGrey});
        break;
      case Held::Pistol:
        bars_.push_back({hand, hand + along(7), S(1.2), syscol::kGrey});
        break;
      case Held::Club:
        bars_.push_back({hand + along(-1), hand + along(15), S(1.9), syscol::kBrown});
        break;
      case Held::Knife:
        bars_.push_back({hand, hand + along(8), S(0.8), syscol::kGrey});
        break;
      case Held::Spear: {  // held upright, whatever the arm does
        const V3 upright = Swing(175 + p_.weapon, 0, S(1), side);
        bars_.push_back({hand + upright * -14, hand + upright * 26, S(0.9), syscol::kBrown});
        bars_.push_back({hand + upright * 26, hand + upright * 32, S(1.3), syscol::kGrey});
        break;
      }
      case Held::Oar: {  // upright like the spear, its blade at the foot
        const V3 upright = Swing(175 + p_.weapon, 0, S(1), side);
        bars_.push_back({hand + upright * -20, hand + upright * 30, S(0.9), syscol::kBrown});
        bars_.push_back({hand + upright * -30, hand + upright * -20, S(2.2), syscol::kKhaki});
        break;
      }
      case Held::Cane:
        bars_.push_back({hand, hand + Swing(0, 0, S(18), side), S(1.0), syscol::kBrown});
        break;
      case Held::None:
        break;
    }
  }

  // A skirt: a ring of short bars from the waist flaring out to the knees.
  void AddSkirt(V3 hips) {
    for (int k = 0; k < 10; ++k) {
      const double a = k * 36 * kDegree;
      const V3 waist = hips + V3{std::cos(a) * S(3.5), std::sin(a) * S(4.2), S(3)};
      const V3 hem = hips + V3{std::cos(a) * S(6.5), std::sin(a) * S(7.5), S(-13)};
      bars_.push_back({waist, hem, S(2.8), look_.skirt});
    }
  }

  // Tipping over turns the whole figure about the ground under it.
  V3 Tip(V3 v) const { return {v.f * fallCos_ + v.u * fallSin_, v.s, -v.f * fallSin_ + v.u * fallCos_}; }

  // Lowest point on the ground.
  void Ground() {
    double lowest = 1e9;
    for (const Bar& b : bars_) lowest = std::min({lowest, Tip(b.a).u - b.radius, Tip(b.b).u - b.radius});
    lowest = std::min(lowest, Tip(head_).u - S(5));
    lift_ = -lowest;
  }

  P2 Project(V3 v) const {
    v = Tip(v);
    const double x = v.f * cos_ - v.s * sin_, z = v.f * sin_ + v.s * cos_;
    return {kFootX + x, kFootY - (v.u + lift_) + z * kDepthSquash, z};
  }
  P2 Mid(const Bar& b) const { return Project(b.a * 0.5 + b.b * 0.5); }

  void PaintBar(const Bar& b) {
    const P2 a = Project(b.a), e = Project(b.b);
    const double dx = e.x - a.x, dy = e.y - a.y, len2 = std::max(dx * dx + dy * dy, 1e-6);
    const int x0 = static_cast<int>(std::floor(std::min(a.x, e.x) - b.radius)), x1 = static_cast<int>(std::ceil(std::max(a.x, e.x) + b.radius));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, e.y) - b.radius)), y1 = static_cast<int>(std::ceil(std::max(a.y, e.y) + b.radius));
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const double px = x + 0.5, py = y + 0.5;
        const double t = std::clamp(((px - a.x) * dx + (py - a.y) * dy) / len2, 0.0, 1.0);
        const double ox = px - (a.x + t * dx), oy = py - (a.y + t * dy);
        if (ox * ox + oy * oy > b.radius * b.radius) continue;
        // Light from the upper left.
        paint_.Set(x, y, b.ramp, 0.55 - 0.45 * (ox + 0.6 * oy) / std::max(b.radius, 1.0));
      }
  }

  // The torso: the hull of a box from the hips to the shoulders.
  void PaintTorso() {
    std::vector<P2> corners;
    const double depth = S(4.2) * look_.girth;
    for (double u : {0.0, 1.0})
      for (double side : {-1.0, 1.0})
        for (double f : {-depth, depth}) {
          const double width = u == 0 ? hipWidth_ + S(1.2) : shoulderWidth_ + S(1.5);
          const V3 base = u == 0 ? hips_ : shoulders_;
          corners.push_back(Project(base + V3{f, side * width, u == 0 ? S(-1) : S(1)}));
        }
    FillHull(corners, look_.shirt);
    if (look_.belt >= 0) Band(S(1), S(2), look_.belt, depth);
    if (!FrontShows()) return;
    if (look_.apron >= 0) Apron(depth);
    if (look_.patches >= 0) Patches(depth);
    if (look_.beads >= 0) Beads(depth);
  }

  // Whether the chest turns towards the viewer.
  bool FrontShows() const { return Project(V3{1, 0, torsoCentre_.u}).depth - Project(V3{0, 0, torsoCentre_.u}).depth >= -0.3; }

  // A square patch on the chest's front, `side` and `up` from its middle.
  void Patch(double depth, double side, double up, double size) {
    std::vector<P2> corners;
    for (double du : {0.0, size})
      for (double ds : {0.0, size}) corners.push_back(Project(V3{torsoCentre_.f + depth + 0.5, side + ds, torsoCentre_.u + up + du}));
    FillHull(corners, look_.patches);
  }

  void Patches(double depth) {
    Patch(depth, shoulderWidth_ * 0.2, S(2), S(2.6));
    Patch(depth, -shoulderWidth_ * 0.75, S(-6), S(2.2));
  }

  // Prayer beads hanging in a loop from the neck down the chest.
  void Beads(double depth) {
    for (int k = 0; k <= 10; ++k) {
      const double t = k / 5.0 - 1;
      const V3 at{torsoCentre_.f + depth + 0.6, t * shoulderWidth_ * 0.55, shoulders_.u - S(0.5) - S(8) * (1 - t * t)};
      PaintBar({at, at, S(0.9), look_.beads});
    }
  }

  void FillHull(std::vector<P2> pts, int ramp) {
    std::sort(pts.begin(), pts.end(), [](const P2& a, const P2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<P2> hull;
    auto cross = [](const P2& o, const P2& a, const P2& b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    for (int pass = 0; pass < 2; ++pass) {
      const size_t start = hull.size();
      for (const P2& p : pts) {
        while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
        hull.push_back(p);
      }
      hull.pop_back();
      std::reverse(pts.begin(), pts.end());
    }
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const P2& p : hull) {
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
    for (int y = static_cast<int>(minY); y <= static_cast<int>(maxY) + 1; ++y)
      for (int x = static_cast<int>(minX); x <= static_cast<int>(maxX) + 1; ++x) {
        const P2 q{x + 0.5, y + 0.5, 0};
        bool inside = hull.size() >= 3;
        for (size_t i = 0; i < hull.size() && inside; ++i)
          if (cross(hull[i], hull[(i + 1) % hull.size()], q) < 0) inside = false;
        if (inside) paint_.Set(x, y, ramp, 0.75 - 0.5 * (q.x - minX) / std::max(maxX - minX, 1.0));
      }
  }

  // A band round the torso `above` the hips (a belt).
  void Band(double above, double height, int ramp, double depth) {
    std::vector<P2> corners;
    const double width = hipWidth_ + S(1.4);
    const V3 rise = (torsoCentre_ + hips_ * -1) * (1 / S(9));  // one pixel up the torso
    for (double du : {above, above + height})
      for (double side : {-1.0, 1.0})
        for (double f : {-depth - 0.2, depth + 0.2}) corners.push_back(Project(hips_ + rise * du + V3{f, side * width, 0}));
    FillHull(corners, ramp);
  }

  // An apron on the front of the torso, seen when the front is.
  void Apron(double depth) {
    std::vector<P2> corners;
    for (double u : {shoulders_.u - S(3), torsoCentre_.u - S(14)})
      for (double side : {-1.0, 1.0})
        corners.push_back(Project(V3{torsoCentre_.f + depth + 0.4, side * (shoulderWidth_ - S(1)), u}));
    FillHull(corners, look_.apron);
  }

  // The head: a shaded ball; hair where the sphere faces back or up, the
  // face where it looks forward, eyes when they turn towards the viewer.
  void PaintHead() {
    const P2 c = Project(head_);
    const double r = S(5.2);
    const double fx = cos_ * fallCos_, fz = sin_ * fallCos_, fu = -fallSin_;  // the face's direction on screen axes
    const double upX = cos_ * fallSin_, upZ = sin_ * fallSin_, upU = fallCos_;   // the head's top
    for (int y = static_cast<int>(c.y - r - 1); y <= static_cast<int>(c.y + r + 1); ++y)
      for (int x = static_cast<int>(c.x - r - 1); x <= static_cast<int>(c.x + r + 1); ++x) {
        const double nx = (x + 0.5 - c.x) / r, nu = -(y + 0.5 - c.y) / r;
        const double rest = 1 - nx * nx - nu * nu;
        if (rest < 0) continue;
        const double nz = std::sqrt(rest);  // towards the viewer
        const double facing = nx * fx + nz * fz + nu * fu, top = nx * upX + nz * upZ + nu * upU;
        const double light = 0.6 - 0.35 * nx + 0.3 * nu;
        paint_.Set(x, y, HeadRamp(facing, top), light);
      }
    PaintEyes(c, r, fx, fz, fu, upX, upZ, upU);
    if (look_.hat == Hat::Wide) PaintBrim(r);
    if (look_.hat == Hat::Straw) PaintStrawHat(r);
  }

  // A peaked straw hat: a shallow cone wider than the shoulders, painted
  // from its far side to its near side so the near straw covers the far.
  void PaintStrawHat(double r) {
    const V3 apex = head_ + V3{0, 0, r * 2.1};
    std::vector<std::pair<double, Bar>> spokes;
    for (int k = 0; k < 24; ++k) {
      const double a = k * 15 * kDegree;
      const V3 rim = head_ + V3{std::cos(a) * r * 1.7, std::sin(a) * r * 1.7, r * 1.3};  // worn high, the face below
      spokes.push_back({Project(rim).depth, {rim, apex, S(1.5), look_.hatColour}});
    }
    std::sort(spokes.begin(), spokes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [depth, bar] : spokes) PaintBar(bar);
  }

  // A wide hat's brim: a flat ring round the crown.
  void PaintBrim(double r) {
    const V3 crown = head_ + V3{0, 0, r * 0.35};
    for (int k = 0; k < 16; ++k) {
      const double a = k * 22.5 * kDegree, b = (k + 1) * 22.5 * kDegree;
      const V3 p1 = crown + V3{std::cos(a) * r * 1.6, std::sin(a) * r * 1.6, 0};
      const V3 p2 = crown + V3{std::cos(b) * r * 1.6, std::sin(b) * r * 1.6, 0};
      if (Project(p1).depth + Project(p2).depth < 0) continue;  // the back of the brim is behind the crown
      PaintBar({p1, p2, S(1.2), look_.hatColour});
    }
  }

  int HeadRamp(double facing, double top) const {
    switch (look_.hat) {
      case Hat::Cap:
      case Hat::Helmet:
      case Hat::Bandana:
        if (top > (look_.hat == Hat::Helmet ? 0.1 : 0.45) || (look_.hat == Hat::Cap && top > 0.1 && facing > 0.55))
          return look_.hatColour;
        break;
      case Hat::Wide:
      case Hat::Straw:
        if (top > 0.25) return look_.hatColour;
        break;
      case Hat::None:
        break;
    }
    if (look_.beard >= 0 && facing > 0.15 && top < -0.4) return look_.beard;
    switch (look_.hairStyle) {
      case HairStyle::Shaved:
        return look_.skin;
      case HairStyle::Bald:
        return facing < -0.25 && top < 0.35 ? look_.hair : look_.skin;
      case HairStyle::Cropped:
        return facing < 0.2 || top > 0.62 ? look_.hair : look_.skin;
      case HairStyle::Long:
      case HairStyle::Bun:
      case HairStyle::Short:
        return facing < 0.3 || top > 0.5 ? look_.hair : look_.skin;
    }
    return look_.skin;
  }

  void PaintEyes(P2 c, double r, double fx, double fz, double fu, double upX, double upZ, double upU) {
    const double sx = -sin_, sz = cos_;  // the figure's right on screen axes
    for (int side : {-1, 1}) {
      double nx = fx * 0.8 + upX * 0.05 + sx * side * 0.38, nz = fz * 0.8 + upZ * 0.05 + sz * side * 0.38;
      double nu = fu * 0.8 + upU * 0.05;
      const double len = std::sqrt(nx * nx + nz * nz + nu * nu);
      nx /= len;
      nz /= len;
      nu /= len;
      if (nz < 0.15) continue;
      const int x = static_cast<int>(std::floor(c.x + nx * r * 0.95)), y = static_cast<int>(std::floor(c.y - nu * r * 0.95));
      if (paint_.c.Inside(x, y)) paint_.c.Set(x, y, syscol::kNavy);
    }
    // Long hair falls behind the shoulders; a bun sits on the back of the head.
    if (look_.hairStyle == HairStyle::Long || look_.hairStyle == HairStyle::Bun) {
      const double back = look_.hairStyle == HairStyle::Bun ? 0.9 : 0.6;
      const V3 at = head_ + V3{-S(4.5) * back, 0, look_.hairStyle == HairStyle::Bun ? S(2) : S(-4)};
      if (Project(at).depth < Project(head_).depth || look_.hairStyle == HairStyle::Bun) {
        const P2 b = Project(at);
        const double rr = S(look_.hairStyle == HairStyle::Bun ? 2.4 : 3.4);
        for (int y = static_cast<int>(b.y - rr); y <= static_cast<int>(b.y + rr); ++y)
          for (int x = static_cast<int>(b.x - rr); x <= static_cast<int>(b.x + rr); ++x) {
            const double dx = x + 0.5 - b.x, dy = y + 0.5 - b.y;
            if (dx * dx + dy * dy <= rr * rr && paint_.ramp[std::clamp(y, 0, kFigureHeight - 1) * kFigureWidth + std::clamp(x, 0, kFigureWidth - 1)] != look_.skin)
              paint_.Set(x, y, look_.hair, 0.5 - 0.3 * dx / rr);
          }
      }
    }
  }

  // Every painted pixel next to a clear one takes its ramp's darkest shade.
  void Outline() {
    Canvas& c = paint_.c;
    std::vector<uint8_t> edge(c.pixels.size(), 0);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        if (c.Get(x, y) == kClear) continue;
        const bool open = !c.Inside(x - 1, y) || c.Get(x - 1, y) == kClear || !c.Inside(x + 1, y) || c.Get(x + 1, y) == kClear ||
                          !c.Inside(x, y - 1) || c.Get(x, y - 1) == kClear || !c.Inside(x, y + 1) || c.Get(x, y + 1) == kClear;
        edge[y * c.width + x] = open;
      }
    for (int i = 0; i < c.width * c.height; ++i)
      if (edge[i] && paint_.ramp[i] >= 0) c.pixels[i] = static_cast<uint8_t>(paint_.ramp[i] + 1);
  }

  const Look& look_;
  const Pose& p_;
  double cos_, sin_, fallCos_, fallSin_, lift_ = 0;
  double hipWidth_ = 0, shoulderWidth_ = 0;
  V3 hips_{}, shoulders_{}, torsoCentre_{}, head_{};
  std::vector<Bar> bars_;
  Paint paint_;
};

}  // namespace

Canvas DrawFigure(const Look& look, const Pose& p, int dir) { return Figure(look, p, dir).Draw(); }
