/*
 * Holds the colours of the demo maps and the surface they are painted on. A palette starts from
 * the daytime colours, is tinted for the hour, and gets the system colours copied into its upper
 * part last. MapArt keeps two layers of the same size: ground pixels go to the picture alone,
 * while standing pixels go to the picture and to an overlay that remembers their ground line. Once
 * painting is done, OverlayCells cuts that overlay into tiles with a depth row each. Hash drives
 * Noise and Fractal, so a given seed repeats the same pattern.
 */
#include "mkdemo/map_art.h"

#include <algorithm>
#include <cmath>

#include "mkdemo/sprite_art.h"
#include "mkdemo/system_palette.h"

namespace {

// The ramps Shade may move a pixel within. Flowers, canvas cream, the cycling colours and the
// borrowed system colours are not listed, so Shade leaves them as they are.
constexpr mapcol::Ramp kRamps[] = {mapcol::kGrass,    mapcol::kFoliage, mapcol::kDirt,  mapcol::kCobble,
                                   mapcol::kStone,    mapcol::kWood,    mapcol::kRoofRed, mapcol::kRoofSlate,
                                   mapcol::kThatch,   mapcol::kPlaster, mapcol::kLeaf,  mapcol::kSand,
                                   mapcol::kDark,     mapcol::kDeep};

// Eases t in 0..1 with no slope at either end: 0.25 gives about 0.16, 0.5 stays 0.5. Noise needs
// this so that its cells join without visible creases.
double Smooth(double t) { return t * t * (3 - 2 * t); }

}  // namespace

Palette MapPalette() {
  using namespace mapcol;
  Palette p;
  p.Ramp(kGrass.first, kGrass.count, 34, 62, 24, 150, 196, 88);
  p.Ramp(kFoliage.first, kFoliage.count, 18, 44, 22, 92, 138, 60);
  p.Ramp(kDirt.first, kDirt.count, 86, 62, 38, 214, 184, 132);
  p.Ramp(kCobble.first, kCobble.count, 70, 68, 66, 200, 194, 182);
  p.Ramp(kStone.first, kStone.count, 58, 56, 62, 186, 180, 170);
  p.Ramp(kWood.first, kWood.count, 52, 32, 18, 176, 128, 78);
  p.Ramp(kRoofRed.first, kRoofRed.count, 78, 22, 18, 214, 104, 72);
  p.Ramp(kRoofSlate.first, kRoofSlate.count, 30, 40, 62, 132, 152, 186);
  p.Ramp(kThatch.first, kThatch.count, 92, 70, 30, 232, 204, 124);
  p.Ramp(kPlaster.first, kPlaster.count, 140, 128, 108, 250, 244, 228);
  p.Ramp(kLeaf.first, kLeaf.count, 16, 52, 26, 128, 186, 74);
  p.Ramp(kSand.first, kSand.count, 150, 128, 86, 242, 226, 176);
  p.Set(kFlowerRed, 218, 48, 52);
  p.Set(kFlowerYellow, 250, 214, 60);
  p.Set(kFlowerWhite, 246, 244, 236);
  p.Set(kFlowerPink, 240, 140, 180);
  p.Set(kFlowerViolet, 150, 96, 210);
  p.Set(kFlowerOrange, 240, 140, 40);
  p.Set(kFlowerBlue, 90, 140, 236);
  p.Set(kCanvasCream, 236, 222, 190);
  p.Ramp(kDark.first, kDark.count, 12, 14, 22, 88, 96, 112);
  p.Ramp(kDeep.first, kDeep.count, 16, 44, 86, 40, 88, 140);
  // The water ripples: one bright crest moving through four calmer blues.
  p.Set(122, 46, 100, 164);
  p.Set(123, 52, 110, 174);
  p.Set(124, 64, 126, 188);
  p.Set(125, 112, 170, 220);
  p.Set(126, 56, 116, 180);
  p.Set(127, 56, 116, 180);
  return p;
}

Palette MoonlitPalette(const Palette& day) {
  constexpr double kLight = 0.5, kColour = 0.55;
  constexpr double kRed = 0.8, kGreen = 0.92, kBlue = 1.25, kBlueFloor = 18;
  Palette p = day;
  for (int e = 0; e < syscol::kGrey; ++e) {  // the picture's own entries, below the system colours
    uint8_t* c = p.rgb + 3 * e;
    // Brightness by the usual red, green and blue weights, taken once before the channels are
    // overwritten.
    const double grey = 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
    auto mix = [&](int v, double tint, double floor) {
      return static_cast<uint8_t>(std::clamp((kColour * v + (1 - kColour) * grey) * kLight * tint + floor, 0.0, 255.0));
    };
    // For example 150, 196, 88 has a grey of about 170 and becomes 63, 84, 96. The floor keeps
    // even black at a blue of 18.
    c[0] = mix(c[0], kRed, 0);
    c[1] = mix(c[1], kGreen, 0);
    c[2] = mix(c[2], kBlue, kBlueFloor);
  }
  return p;
}

Palette EveningPalette(const Palette& day) {
  constexpr double kLight = 0.8, kColour = 0.7;
  Palette p = day;
  for (int e = 0; e < syscol::kGrey; ++e) {
    uint8_t* c = p.rgb + 3 * e;
    const double grey = 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
    // Zero up to a grey of about 64 and one from about 217, eased between. The tint below thus
    // runs from 0.62, 0.55, 0.95 in the shade to 1.2, 0.88, 0.62 in the light.
    const double warm = Smooth(std::clamp((grey / 255 - 0.25) / 0.6, 0.0, 1.0));
    const double tint[3] = {0.62 + 0.58 * warm, 0.55 + 0.33 * warm, 0.95 - 0.33 * warm};
    for (int k = 0; k < 3; ++k)
      c[k] = static_cast<uint8_t>(std::clamp((kColour * c[k] + (1 - kColour) * grey) * kLight * tint[k], 0.0, 255.0));
  }
  // Water mirrors the dusk sky: violet, and a crest that catches the afterglow.
  using namespace mapcol;
  // These follow the loop because it tints the entries below kGrey, these among them, and would
  // alter colours set earlier.
  p.Ramp(kDeep.first, kDeep.count, 22, 20, 52, 52, 50, 104);
  p.Set(122, 58, 60, 120);
  p.Set(123, 66, 68, 132);
  p.Set(124, 80, 78, 148);
  p.Set(125, 136, 108, 152);
  p.Set(126, 70, 72, 138);
  p.Set(127, 70, 72, 138);
  return p;
}

Palette LitMapPalette(MapLight light, MapCycle cycle) {
  Palette p = light == MapLight::Evening ? EveningPalette(MapPalette())
              : light == MapLight::Night ? MoonlitPalette(MapPalette())
                                         : MapPalette();
  if (cycle == MapCycle::Fire) {
    // Flames burn in their own light at any hour: deep red, orange, yellow,
    // a white-hot tongue and orange again, running up through the fire.
    p.Set(122, 150, 30, 8);
    p.Set(123, 226, 92, 16);
    p.Set(124, 255, 170, 40);
    p.Set(125, 255, 236, 150);
    p.Set(126, 240, 120, 24);
    p.Set(127, 240, 120, 24);
  }
  const Palette system = SystemPalette();
  // Copies entries kGrey to 255 at three bytes each; 768 is the end of the 256 entries. Coming
  // last, it leaves the system colours untouched by any tint.
  std::copy(system.rgb + 3 * syscol::kGrey, system.rgb + 768, p.rgb + 3 * syscol::kGrey);
  return p;
}

// With v 0.5 on the eight dirt entries from 21, the position is 3.5, so Dither chooses between 24
// and 25. At v 1 there is no higher entry, and the test on `low + 1` keeps the result at 28.
uint8_t RampColour(mapcol::Ramp ramp, double v, int x, int y) {
  const double position = std::clamp(v, 0.0, 1.0) * (ramp.count - 1);
  const int low = static_cast<int>(position);
  const bool up = low + 1 < ramp.count && Dither(x, y, position - low);
  return static_cast<uint8_t>(ramp.first + low + up);
}

// The picture starts as mid-ramp grass with nothing standing. Both overlay layers take their size
// from `picture_`, which must therefore stay declared before them.
MapArt::MapArt(int width, int height, uint32_t seed, MapLight light, MapCycle cycle)
    : width_(width),
      height_(height),
      seed_(seed),
      light_(light),
      cycle_(cycle),
      picture_(static_cast<size_t>(width) * height, mapcol::kGrass.first + 6),
      overlay_(picture_.size(), 0),
      overlayBase_(picture_.size(), 0) {}

// Tests the navy and purple ramps as one span, which holds only while purple directly follows
// navy. The point must lie inside the map, as Picture does not check it.
bool MapArt::Sky(int x, int y) const {
  const uint8_t c = Picture(x, y);
  return c >= mapcol::kSky.first && c < mapcol::kSky.first + mapcol::kSky.count + mapcol::kDawn.count;
}

void MapArt::Ground(int x, int y, uint8_t colour) {
  if (Inside(x, y)) picture_[Index(x, y)] = colour;
}

// Colour 0 is refused because it marks an empty place in the overlay. A later call on the same
// pixel replaces both its colour and its ground line, so things further back should be painted
// first.
void MapArt::Stand(int x, int y, uint8_t colour, int base) {
  if (!Inside(x, y) || colour == 0) return;
  picture_[Index(x, y)] = colour;
  overlay_[Index(x, y)] = colour;
  overlayBase_[Index(x, y)] = static_cast<int16_t>(base);
}

void MapArt::Shade(int x, int y, int steps) {
  if (!Inside(x, y)) return;
  uint8_t& c = picture_[Index(x, y)];
  for (const mapcol::Ramp& r : kRamps)
    if (c >= r.first && c < r.first + r.count) {
      // Grass 7 darkened by 2 becomes 5, and by 10 stops at 1, the ramp's darkest. Only the
      // picture changes; a standing pixel's overlay copy keeps its colour.
      c = static_cast<uint8_t>(std::clamp(c - steps, r.first, r.first + r.count - 1));
      return;
    }
}

void MapArt::Block(int x1, int y1, int x2, int y2) { blocking_.push_back({x1, y1, x2, y2}); }

void MapArt::BlockBox(int left, int top, int right, int bottom) {
  Block(left, top, right, top);
  Block(right, top, right, bottom);
  Block(right, bottom, left, bottom);
  Block(left, bottom, left, top);
}

void MapArt::Path(int x1, int y1, int x2, int y2) { network_.push_back({x1, y1, x2, y2}); }

// Mixes the coordinates, seed and salt in wrapping unsigned arithmetic, so negative coordinates
// work too. Salt is added to the seed: seed 5 with salt 1 equals seed 6 with salt 0.
uint32_t MapArt::Hash(int x, int y, int salt) const {
  uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^
               (seed_ + static_cast<uint32_t>(salt)) * 0xcb1ab31fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return h;
}

double MapArt::Noise(double x, double y, double scale, int salt) const {
  const double fx = x / scale, fy = y / scale;
  // Floor, not a plain cast, puts -0.5 in cell -1; truncation would fold the cells on both sides
  // of zero together.
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const double tx = Smooth(fx - ix), ty = Smooth(fy - iy);
  auto corner = [&](int cx, int cy) { return (Hash(cx, cy, salt) & 0xFFFF) / 65535.0; };
  const double top = corner(ix, iy) + (corner(ix + 1, iy) - corner(ix, iy)) * tx;
  const double bottom = corner(ix, iy + 1) + (corner(ix + 1, iy + 1) - corner(ix, iy + 1)) * tx;
  return top + (bottom - top) * ty;
}

// The weights add up to 1, which keeps the sum in 0..1. Each call uses up `salt` to `salt + 2`, so
// patterns meant to be unrelated need salts at least three apart.
double MapArt::Fractal(double x, double y, double scale, int salt) const {
  return 0.55 * Noise(x, y, scale, salt) + 0.3 * Noise(x, y, scale / 2.7, salt + 1) +
         0.15 * Noise(x, y, scale / 7.1, salt + 2);
}

std::vector<MapArt::Cell> MapArt::OverlayCells() const {
  std::vector<Cell> cells;
  // Only whole cells are visited; a remainder of under 20 pixels at the right or bottom edge
  // yields no tile.
  for (int row = 0; row < height_ / 20; ++row)
    for (int column = 0; column < width_ / 20; ++column) {
      Cell cell{column, row, 0, std::vector<uint8_t>(400, 0)};
      int base = 0;
      for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
          const size_t i = Index(column * 20 + x, row * 20 + y);
          cell.pixels[y * 20 + x] = overlay_[i];
          // A tile has a single depth, so where things with different ground lines share a cell,
          // the one nearest the bottom of the map decides.
          if (overlay_[i]) base = std::max<int>(base, overlayBase_[i]);
        }
      // The row that ends at the ground line: base 120 gives row 5, pixels 100 to 119. An empty
      // cell gives -1 and is skipped below, as is any cell whose base is under 40.
      cell.depthRow = base / 20 - 1;
      if (cell.depthRow > 0) cells.push_back(std::move(cell));
    }
  return cells;
}
