#pragma once
// Drawing tools for the item icons: every icon is drawn in a square of 32
// units, whatever the size of its canvas, lit from the upper left in the
// system ramps of eight.
#include <cstdint>
#include <vector>

#include "mkdemo/canvas.h"

// Level 0..7 of a ramp (clamped).
uint8_t Tone(int ramp, int level);

class Pen {
 public:
  explicit Pen(Canvas& c) : c_(c), scale_(c.width / 32.0) {}
  void Fill(const std::vector<Point>& corners, uint8_t colour);
  void Line(Point a, Point b, double width, uint8_t colour);  // at least a pixel wide
  void Ellipse(Point centre, double rx, double ry, uint8_t colour);
  // Part of an ellipse's rim, in degrees clockwise from the right.
  void Arc(Point centre, double rx, double ry, double from, double to, double width, uint8_t colour);
  void Dot(Point p, uint8_t colour);  // one pixel
  // Shaded solids, darkest at the lower right; `tone` shifts every level.
  void Rod(Point a, Point b, double width, int ramp, int tone = 0);
  void Ball(Point centre, double rx, double ry, int ramp, int tone = 0);

 private:
  Point At(Point p) const { return {p.x * scale_, p.y * scale_}; }
  Canvas& c_;
  double scale_;
};

inline Point Between(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
// The point at `r` from `centre`, in degrees clockwise from the right.
Point Polar(Point centre, double r, double degrees);
// Appends to `path` a curve from its last point to `to`, bent toward
// `control`, in kBendSteps points.
constexpr int kBendSteps = 6;
void Bend(std::vector<Point>& path, Point control, Point to);

// Positions along a line and across it: u from `origin` toward `toward`,
// v to the right of that direction (down-right for a line going up-right).
struct Axis {
  Axis(Point origin, Point toward);
  Point operator()(double u, double v) const { return {origin.x + d.x * u + n.x * v, origin.y + d.y * u + n.y * v}; }
  Point origin, d, n;
};
