// The program's icon for desktops: the moon in its halo on a night sky, in
// every size a desktop asks for. Drawn straight in RGB at each size (with
// 4x4 samples a pixel), so that the small ones stay sharp.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "mkdemo/demo.h"
#include "mkdemo/scenery.h"
#include "platform/png.h"

namespace {

constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

struct Colour {
  double r, g, b;
};

Colour Mix(Colour a, Colour b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// The colour at (x, y) in a square of side 1.
Colour Sky(const Moon& moon, double x, double y) {
  const Colour top{14, 16, 52}, bottom{70, 52, 104}, glow{214, 206, 236}, disc{250, 244, 214}, shade{196, 188, 170};
  Colour c = Mix(top, bottom, y * y);
  c = Mix(c, glow, moon.Halo(x, y) * 0.85);
  if (moon.Distance(x, y) <= moon.radius) c = Mix(shade, disc, moon.Surface(x, y));
  return c;
}

std::vector<uint8_t> Icon(int size) {
  const Moon moon{{0.5, 0.5}, 0.2, 0.36, 0.045};
  constexpr int kSamples = 4;
  std::vector<uint8_t> rgb(size * size * 3);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Colour sum{0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const Colour c = Sky(moon, (x + (sx + 0.5) / kSamples) / size, (y + (sy + 0.5) / kSamples) / size);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
      uint8_t* p = &rgb[(y * size + x) * 3];
      const double n = kSamples * kSamples;
      p[0] = static_cast<uint8_t>(std::clamp(sum.r / n, 0.0, 255.0));
      p[1] = static_cast<uint8_t>(std::clamp(sum.g / n, 0.0, 255.0));
      p[2] = static_cast<uint8_t>(std::clamp(sum.b / n, 0.0, 255.0));
    }
  return rgb;
}

}  // namespace

bool MakeIcons(const std::string& out) {
  const std::filesystem::path folder = out;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  for (int size : kIconSizes) {
    const std::string file = (folder / ("dalmuri-" + std::to_string(size) + ".png")).string();
    if (!platform::WriteRgbPng(file, size, size, Icon(size).data(), size * 3)) {
      std::fprintf(stderr, "mkdemo: cannot write %s\n", file.c_str());
      return false;
    }
  }
  return true;
}
