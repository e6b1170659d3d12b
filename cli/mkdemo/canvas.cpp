/*
 * Fills shapes and glyph text into an indexed canvas, and colour ramps into a palette. Every shape
 * reaches the pixels through Canvas::Set, which drops coordinates outside the canvas, so a shape
 * may hang over an edge. Rect and Disc count whole pixels, while the shapes with fractional
 * positions test each pixel's centre, at +0.5.
 */
#include "mkdemo/canvas.h"

#include <algorithm>
#include <cmath>

void Canvas::Rect(int x, int y, int w, int h, uint8_t c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, c);
}

void Canvas::Disc(int cx, int cy, int r, uint8_t c) {
  // The span is 2r + 1 pixels, centre included: r = 1 paints a plus of five pixels.
  for (int j = -r; j <= r; ++j)
    for (int i = -r; i <= r; ++i)
      if (i * i + j * j <= r * r) Set(cx + i, cy + j, c);
}

void Canvas::Ellipse(Point centre, double rx, double ry, uint8_t c) {
  for (int y = static_cast<int>(std::floor(centre.y - ry)); y <= centre.y + ry; ++y)
    for (int x = static_cast<int>(std::floor(centre.x - rx)); x <= centre.x + rx; ++x) {
      const double dx = (x + 0.5 - centre.x) / rx, dy = (y + 0.5 - centre.y) / ry;
      if (dx * dx + dy * dy <= 1) Set(x, y, c);
    }
}

void Canvas::Line(Point a, Point b, double width, uint8_t c) {
  const double r = width / 2, dx = b.x - a.x, dy = b.y - a.y, length2 = dx * dx + dy * dy;
  for (int y = static_cast<int>(std::floor(std::min(a.y, b.y) - r)); y <= std::max(a.y, b.y) + r; ++y)
    for (int x = static_cast<int>(std::floor(std::min(a.x, b.x) - r)); x <= std::max(a.x, b.x) + r; ++x) {
      const double px = x + 0.5 - a.x, py = y + 0.5 - a.y;
      // The nearest point on the segment, as a fraction from a to b. Clamping it rounds the ends;
      // when a equals b, t stays 0 and a dot is drawn without dividing by zero.
      const double t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0;
      const double ex = px - t * dx, ey = py - t * dy;
      if (ex * ex + ey * ey <= r * r) Set(x, y, c);
    }
}

// Even-odd rule along each row through the pixel centres.
void Canvas::Polygon(const std::vector<Point>& corners, uint8_t c) {
  for (int y = 0; y < height; ++y) {
    const double py = y + 0.5;
    std::vector<double> crossings;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Point& p = corners[i];
      const Point& q = corners[(i + 1) % corners.size()];
      // The half-open test counts a corner shared by two edges consistently and skips level edges,
      // so q.y - p.y is never zero here.
      if ((p.y <= py) != (q.y <= py)) crossings.push_back(p.x + (py - p.y) * (q.x - p.x) / (q.y - p.y));
    }
    std::sort(crossings.begin(), crossings.end());
    // Crossings 2.0 and 5.0 fill pixels 2, 3 and 4.
    for (size_t i = 0; i + 1 < crossings.size(); i += 2)
      for (int x = static_cast<int>(std::ceil(crossings[i] - 0.5)); x + 0.5 <= crossings[i + 1]; ++x) Set(x, y, c);
  }
}

int Canvas::Text(const Unifont& font, int x, int y, const std::string& utf8, int scale, uint8_t c) {
  int start = x;
  for (char32_t cp : DecodeUtf8(utf8)) {
    auto it = font.find(cp);
    // A character without a glyph takes no room, here and in TextWidth alike.
    if (it == font.end()) continue;
    const UnifontGlyph& g = it->second;
    for (int gy = 0; gy < 16; ++gy)
      for (int gx = 0; gx < g.width; ++gx)
        if (g.Pixel(gx, gy)) Rect(x + gx * scale, y + gy * scale, scale, scale, c);
    x += g.width * scale;
  }
  return x - start;
}

int Canvas::TextWidth(const Unifont& font, const std::string& utf8, int scale) const {
  int w = 0;
  for (char32_t cp : DecodeUtf8(utf8)) {
    auto it = font.find(cp);
    if (it != font.end()) w += it->second.width * scale;
  }
  return w;
}

void Palette::Set(int entry, int r, int g, int b) {
  rgb[entry * 3] = static_cast<uint8_t>(r);
  rgb[entry * 3 + 1] = static_cast<uint8_t>(g);
  rgb[entry * 3 + 2] = static_cast<uint8_t>(b);
}

void Palette::Ramp(int first, int count, int r0, int g0, int b0, int r1, int g1, int b1) {
  for (int i = 0; i < count; ++i) {
    // Dividing by count - 1 makes the last entry exactly the second colour: 0 to 100 in five
    // entries gives 0, 25, 50, 75, 100. A single entry gets the first colour.
    int d = count > 1 ? count - 1 : 1;
    Set(first + i, r0 + (r1 - r0) * i / d, g0 + (g1 - g0) * i / d, b0 + (b1 - b0) * i / d);
  }
}
