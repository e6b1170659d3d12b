/*
 * Decodes the little-endian frame header and checks row-run data against its size, which has to
 * happen before ForEachRun walks the same bytes without bounds checks.
 */
#include "sprites/row_runs.h"

#include <algorithm>

namespace {

int16_t I16At(const uint8_t* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }

}  // namespace

SpriteFrameHeader ReadFrameHeader(const uint8_t* frame) {
  return {I16At(frame), I16At(frame + 2), I16At(frame + 4), I16At(frame + 6)};
}

// One row of bytes 1, 3, 2, 7, 7 gives width 5 and 5 bytes; on failure out.bytes is left unset.
bool MeasureRowRuns(const uint8_t* data, size_t size, int rows, RowRunsExtent& out) {
  if (rows < 0) return false;
  size_t pos = 0;
  out.width = 0;
  for (int row = 0; row < rows; ++row) {
    if (pos >= size) return false;
    int count = data[pos++];
    int x = 0;
    for (; count > 0; --count) {
      if (size - pos < 2) return false;
      x += data[pos];
      size_t length = data[pos + 1];
      pos += 2;
      if (size - pos < length) return false;
      pos += length;
      x += static_cast<int>(length);
    }
    out.width = std::max(out.width, x);
  }
  out.bytes = pos;
  return true;
}
