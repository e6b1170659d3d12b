/*
 * Scales icon coordinates to canvas pixels and draws flat shapes, from which the shaded solids are
 * built. Rod and Ball layer three tones through Line and Ellipse, so later calls cover earlier
 * ones. Bend and Axis work purely in icon units; scaling happens once, when a Pen primitive calls
 * At.
 */
#include "mkdemo/item_pen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

uint8_t Tone(int ramp, int level) { return static_cast<uint8_t>(ramp + std::clamp(level, 0, 7)); }

void Pen::Fill(const std::vector<Point>& corners, uint8_t colour) {
  std::vector<Point> scaled;
  for (Point p : corners) scaled.push_back(At(p));
  c_.Polygon(scaled, colour);
}

void Pen::Line(Point a, Point b, double width, uint8_t colour) {
  c_.Line(At(a), At(b), std::max(width * scale_, 1.0), colour);
}

void Pen::Ellipse(Point centre, double rx, double ry, uint8_t colour) {
  c_.Ellipse(At(centre), std::max(rx * scale_, 0.6), std::max(ry * scale_, 0.6), colour);
}

void Pen::Arc(Point centre, double rx, double ry, double from, double to, double width, uint8_t colour) {
  // One chord per 12 degrees in either direction, and at least two: 0 to 180 gives 15.
  const int steps = std::max(2, static_cast<int>(std::abs(to - from) / 12));
  auto at = [&](int i) {
    const Point unit = Polar({0, 0}, 1, from + (to - from) * i / steps);
    return Point{centre.x + rx * unit.x, centre.y + ry * unit.y};
  };
  for (int i = 0; i < steps; ++i) Line(at(i), at(i + 1), width, colour);
}

void Pen::Dot(Point p, uint8_t colour) {
  const Point at = At(p);
  // Floor keeps -0.5 in pixel -1, where a plain cast would move it to 0.
  c_.Set(static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)), colour);
}

// A dark body, a lit band shifted toward the light and a thin shine.
void Pen::Rod(Point a, Point b, double width, int ramp, int tone) {
  const double dx = b.x - a.x, dy = b.y - a.y, length = std::max(std::hypot(dx, dy), 1e-6);
  double nx = -dy / length, ny = dx / length;
  // Turns the normal toward the upper-left light: a rod going up-right gets (0.71, 0.71), flipped
  // to (-0.71, -0.71).
  if (nx + ny > 0) nx = -nx, ny = -ny;
  auto shifted = [&](Point p, double k) { return Point{p.x + nx * width * k, p.y + ny * width * k}; };
  Line(a, b, width, Tone(ramp, 2 + tone));
  Line(shifted(a, 0.12), shifted(b, 0.12), width * 0.6, Tone(ramp, 4 + tone));
  Line(shifted(a, 0.25), shifted(b, 0.25), width * 0.2, Tone(ramp, 6 + tone));
}

void Pen::Ball(Point centre, double rx, double ry, int ramp, int tone) {
  Ellipse(centre, rx, ry, Tone(ramp, 2 + tone));
  Ellipse({centre.x - rx * 0.15, centre.y - ry * 0.15}, rx * 0.78, ry * 0.78, Tone(ramp, 4 + tone));
  Ellipse({centre.x - rx * 0.4, centre.y - ry * 0.4}, rx * 0.28, ry * 0.28, Tone(ramp, 6 + tone));
}

Point Polar(Point centre, double r, double degrees) {
  const double a = degrees * std::numbers::pi / 180;
  return {centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
}

void Bend(std::vector<Point>& path, Point control, Point to) {
  // Copied, since push_back may reallocate the path, which must not be empty.
  const Point from = path.back();
  // Starting at 1 avoids repeating the last point; the final step has t = 1 and lands on `to`.
  for (int i = 1; i <= kBendSteps; ++i) {
    const double t = static_cast<double>(i) / kBendSteps, a = (1 - t) * (1 - t), b = 2 * t * (1 - t), c = t * t;
    path.push_back({a * from.x + b * control.x + c * to.x, a * from.y + b * control.y + c * to.y});
  }
}

Axis::Axis(Point from, Point toward) : origin(from) {
  // The two points must differ, as their distance is the divisor below.
  const double dx = toward.x - from.x, dy = toward.y - from.y, length = std::hypot(dx, dy);
  d = {dx / length, dy / length};
  n = {-d.y, d.x};
}
