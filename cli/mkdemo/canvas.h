#pragma once
// A small indexed drawing surface for the demo's procedural pictures.
#include <cstdint>
#include <string>
#include <vector>

#include "mkdemo/unifont.h"

struct Point {
  double x, y;
};

struct Canvas {
  Canvas(int w, int h, uint8_t background = 0) : width(w), height(h), pixels(static_cast<size_t>(w) * h, background) {}

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  void Set(int x, int y, uint8_t c) {
    if (Inside(x, y)) pixels[static_cast<size_t>(y) * width + x] = c;
  }
  uint8_t Get(int x, int y) const { return Inside(x, y) ? pixels[static_cast<size_t>(y) * width + x] : 0; }
  void Rect(int x, int y, int w, int h, uint8_t c);
  void Disc(int cx, int cy, int r, uint8_t c);
  // Filled shapes at sub-pixel positions: a pixel is inside when its centre is.
  void Ellipse(Point centre, double rx, double ry, uint8_t c);
  void Line(Point a, Point b, double width, uint8_t c);  // round ends
  void Polygon(const std::vector<Point>& corners, uint8_t c);
  // UTF-8 text from unifont glyphs, each pixel a scale x scale block; returns the width drawn.
  int Text(const Unifont& font, int x, int y, const std::string& utf8, int scale, uint8_t c);
  int TextWidth(const Unifont& font, const std::string& utf8, int scale) const;

  int width;
  int height;
  std::vector<uint8_t> pixels;
};

// 256 RGB entries built from ramps.
struct Palette {
  uint8_t rgb[768] = {};
  void Set(int entry, int r, int g, int b);
  // `count` entries from the first colour to the second, inclusive.
  void Ramp(int first, int count, int r0, int g0, int b0, int r1, int g1, int b1);
};
