/*
 * Lays a frame's runs out as rows of palette indices in two passes: the first finds how wide the
 * picture must be, the second copies the pixels into it.
 */
#include <algorithm>
#include <cstring>

#include "cli/dalmuri-data/frame_pixels.h"
#include "sprites/draw.h"

FramePicture ExpandFrame(const uint8_t* runs, int declaredWidth, int rows, uint8_t background) {
  FramePicture out;
  out.width = std::max(declaredWidth, 1);
  out.height = std::max(rows, 1);
  ForEachRun(runs, rows, [&](int, int x, const uint8_t*, int length) { out.width = std::max(out.width, x + length); });
  out.pixels.assign(static_cast<size_t>(out.width) * out.height, background);
  ForEachRun(runs, rows, [&](int row, int x, const uint8_t* pixels, int length) {
    std::memcpy(out.pixels.data() + static_cast<size_t>(row) * out.width + x, pixels, length);
    // In the finished picture such a pixel looks the same as an undrawn one, hence the flag.
    if (std::find(pixels, pixels + length, background) != pixels + length) out.background = true;
  });
  return out;
}
