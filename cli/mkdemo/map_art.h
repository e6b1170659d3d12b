#pragma once
// The demo maps' drawing surface: the picture, the layer of things that
// stand up from the ground (their pixels become overlay tiles, with the
// ground line they stand on), the blocking lines around them and the
// way-finding network, with the noise and colour ramps the painters share.
// The maps' colours 1..127: ramps from dark to light. 122..126 cycle
// (water); 127 is left alone, the cycling copies 122 over it. Lights
// (lamps, lit windows, the moon on water) borrow system colours, which
// no time of day dims.
#include <cstdint>
#include <vector>

#include "formats/dont_lines.h"
#include "mkdemo/canvas.h"
#include "mkdemo/map_recipe.h"
#include "mkdemo/system_palette.h"

namespace mapcol {
struct Ramp {
  int first;
  int count;
};
constexpr Ramp kGrass{1, 12};
constexpr Ramp kFoliage{13, 8};
constexpr Ramp kDirt{21, 8};
constexpr Ramp kCobble{29, 8};
constexpr Ramp kStone{37, 8};
constexpr Ramp kWood{45, 8};
constexpr Ramp kRoofRed{53, 8};
constexpr Ramp kRoofSlate{61, 8};
constexpr Ramp kThatch{69, 8};
constexpr Ramp kPlaster{77, 8};
constexpr Ramp kLeaf{85, 8};
constexpr Ramp kSand{93, 8};
constexpr Ramp kDark{109, 8};
constexpr Ramp kDeep{117, 5};
constexpr Ramp kWater{122, 5};
constexpr int kFlowerRed = 101, kFlowerYellow = 102, kFlowerWhite = 103, kFlowerPink = 104, kFlowerViolet = 105,
              kFlowerOrange = 106, kFlowerBlue = 107, kCanvasCream = 108;
constexpr int kFlame = syscol::kGold + 7, kLamplight = syscol::kGold + 5, kEmber = syscol::kOrange + 6;
constexpr int kMoonWhite = syscol::kGrey + 7, kMoonPale = syscol::kGrey + 5;
// The night sky keeps the system's navy, which no time of day dims.
constexpr Ramp kSky{syscol::kNavy, 8};
constexpr Ramp kDawn{syscol::kPurple, 8};  // the glow low in the east before dawn, right after the sky's
constexpr Ramp kFire{122, 5};  // the cycling colours on a map with a fire pit
}  // namespace mapcol

Palette MapPalette();
// The same colours under the moon: most of the light gone, some of the
// colour, the rest leaning to a cold blue; figures keep their own colours
// and stand out against it.
Palette MoonlitPalette(const Palette& day);
// The same colours at sunset: the shade turns violet and the brighter a
// colour is the warmer it gets, so that ground a lamp brightens comes out
// amber.
Palette EveningPalette(const Palette& day);
// The map palette for a time of day; its upper half holds the system
// colours (the game keeps its own there), so that the file shows whole.
// The cycling colours are water's, or fire's on a map with a fire pit.
Palette LitMapPalette(MapLight light, MapCycle cycle = MapCycle::Water);

class MapArt {
 public:
  MapArt(int width, int height, uint32_t seed, MapLight light = MapLight::Day, MapCycle cycle = MapCycle::Water);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  uint8_t Picture(int x, int y) const { return picture_[Index(x, y)]; }
  const std::vector<uint8_t>& Pixels() const { return picture_; }
  MapLight Light() const { return light_; }
  MapCycle Cycle() const { return cycle_; }
  // Open water: the cycling colours on a map where they ripple.
  bool Water(int x, int y) const {
    const uint8_t c = Picture(x, y);
    return cycle_ == MapCycle::Water && c >= mapcol::kWater.first && c < syscol::kGrey;
  }
  bool Sky(int x, int y) const;
  bool Standing(int x, int y) const { return overlay_[Index(x, y)] != 0; }
  // Lamps and windows burn after the day.
  bool LampsLit() const { return light_ != MapLight::Day; }
  // How far shadows reach east of what casts them, the day's reach being 1:
  // the setting sun stretches them.
  double ShadowLength() const { return light_ == MapLight::Evening ? 2.2 : 1.0; }

  // A ground pixel: the picture only.
  void Ground(int x, int y, uint8_t colour);
  // A pixel of something standing on the ground line `base` (a multiple of
  // 20): figures behind that line are drawn under it.
  void Stand(int x, int y, uint8_t colour, int base);
  // Darkens a ground pixel by `steps` within its ramp (water stays); a
  // negative count lightens it.
  void Shade(int x, int y, int steps);

  void Block(int x1, int y1, int x2, int y2);
  void BlockBox(int left, int top, int right, int bottom);
  void Path(int x1, int y1, int x2, int y2);

  // Smooth noise in 0..1 with features about `scale` pixels wide.
  double Noise(double x, double y, double scale, int salt = 0) const;
  // Layered noise: three octaves from `scale` down.
  double Fractal(double x, double y, double scale, int salt = 0) const;
  uint32_t Hash(int x, int y, int salt = 0) const;

  // The overlay cells: for each 20 x 20 cell holding standing pixels, its
  // depth row and its pixels (0 where nothing stands).
  struct Cell {
    int column;
    int row;
    int depthRow;
    std::vector<uint8_t> pixels;
  };
  std::vector<Cell> OverlayCells() const;

  const std::vector<LineSegment>& Blocking() const { return blocking_; }
  const std::vector<LineSegment>& Network() const { return network_; }

 private:
  size_t Index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

  int width_;
  int height_;
  uint32_t seed_;
  MapLight light_;
  MapCycle cycle_;
  std::vector<uint8_t> picture_;
  std::vector<uint8_t> overlay_;     // 0: nothing stands here
  std::vector<int16_t> overlayBase_;
  std::vector<LineSegment> blocking_;
  std::vector<LineSegment> network_;
};

// The ramp's colour for v in 0..1, dithered between neighbouring entries.
uint8_t RampColour(mapcol::Ramp ramp, double v, int x, int y);
// A ground line snapped to the cell rows (depth rows are whole cells).
inline int SnapBase(int y) { return (y + 10) / 20 * 20; }
