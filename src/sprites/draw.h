#pragma once
// Drawing pictures through the span compositor: row-run pictures and
// sprite frames cut into the line chains, overlay tiles, and tiles burnt
// into a picture.
// Drawers of row-run pictures. Null data, rows above the screen, lines at
// 480 and beyond and runs beyond the right edge are skipped.
#include <cstddef>
#include <cstdint>

#include "video/spans.h"

void DrawRowRuns(int x, int y, int rows, const uint8_t* data);
// A sprite frame with its hot spot at (x, y).
void DrawFrame(int x, int y, const uint8_t* frame);
// A bar picture whose every run is drawn `fill` pixels long, never longer
// than the run itself.
void DrawGauge(int x, int y, const uint8_t* frame, int fill);
// A 20-row overlay tile with its top-left corner at (x, y).
void DrawTile(int x, int y, const uint8_t* tile);
// Copies a 20-row tile into a picture of width x height pixels at picture
// pixel (x, y), cut at the picture's edges.
void BurnTile(uint8_t* picture, int width, int height, int x, int y, const uint8_t* tile);

// The row-run pixel encoding shared by sprite frames, map objects,
// character frames and overlay tiles: per row a run count, then per run a
// skip, a length and that many palette indices.
// The 12-byte header in front of a sprite frame's rows.
constexpr int kFrameHeaderSize = 12;
struct SpriteFrameHeader {
  int16_t width;
  int16_t height;
  int16_t hotX;
  int16_t hotY;
};
SpriteFrameHeader ReadFrameHeader(const uint8_t* frame);
inline const uint8_t* FrameRuns(const uint8_t* frame) { return frame + kFrameHeaderSize; }

// Calls run(row, x, pixels, length) for every run of `rows` rows of data
// already checked by MeasureRowRuns; x counts from the left edge. Returns
// the byte after the last row.
template <class RunFn>
const uint8_t* ForEachRun(const uint8_t* data, int rows, RunFn&& run) {
  for (int row = 0; row < rows; ++row) {
    int count = *data++;
    int x = 0;
    for (; count > 0; --count) {
      x += data[0];
      int length = data[1];
      data += 2;
      run(row, x, data, length);
      data += length;
      x += length;
    }
  }
  return data;
}

struct RowRunsExtent {
  size_t bytes = 0;  // bytes the rows take
  int width = 0;     // right end of the widest row
};
// Checks that `rows` rows fit in `size` bytes; false when they do not.
bool MeasureRowRuns(const uint8_t* data, size_t size, int rows, RowRunsExtent& out);
