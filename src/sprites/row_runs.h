#pragma once
// The row-run pixel encoding shared by sprite frames, map objects,
// character frames and overlay tiles: per row a run count, then per run a
// skip, a length and that many palette indices.
#include <cstddef>
#include <cstdint>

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
