// The drawers: row-run pictures cut into the line chains, and tiles burnt
// into the background image.
#include "sprites/draw.h"

#include <algorithm>
#include <cstring>

#include "common/bytes.h"

namespace {

// One run at screen x on `line`, `length` pixels long.
void DrawRun(int x, int line, int length, const uint8_t* pixels) {
  if (line < 0 || x + length <= 0 || x >= kLineWidth) return;
  if (x + length >= kLineWidth) length = kLineWidth - x;
  InsertSpan(x, line, static_cast<int16_t>(length), pixels);
}

// The rows of a frame that are drawn: those above line 479.
int FrameRows(int top, int height) { return std::min(top + height, kFrameLastLine) - top; }

}  // namespace

void DrawRowRuns(int x, int y, int rows, const uint8_t* data) {
  if (!data) return;
  ForEachRun(data, rows, [&](int row, int runX, const uint8_t* pixels, int length) {
    DrawRun(x + runX, y + row, length, pixels);
  });
}

void DrawFrame(int x, int y, const uint8_t* frame) {
  if (!frame) return;
  SpriteFrameHeader h = ReadFrameHeader(frame);
  int left = x - h.hotX, top = y - h.hotY;
  DrawRowRuns(left, top, FrameRows(top, h.height), FrameRuns(frame));
}

void DrawGauge(int x, int y, const uint8_t* frame, int fill) {
  if (!frame || fill < 0) return;
  SpriteFrameHeader h = ReadFrameHeader(frame);
  int left = x - h.hotX, top = y - h.hotY;
  ForEachRun(FrameRuns(frame), FrameRows(top, h.height),
             [&](int row, int runX, const uint8_t* pixels, int length) {
               int line = top + row, sx = left + runX;
               if (line < 0 || sx + length <= 0) return;
               // A fill past the run's end would show the bytes that follow it.
               int drawn = std::min(fill, length);
               if (drawn > 0) InsertSpan(sx, line, static_cast<int16_t>(drawn), pixels);
             });
}

void DrawTile(int x, int y, const uint8_t* tile) {
  if (y > kViewBottom) return;
  int rows = y + kTileSide >= kLines ? kLines - y : kTileSide;
  DrawRowRuns(x, y, rows, tile);
}

void BurnTile(uint8_t* picture, int width, int height, int x, int y, const uint8_t* tile) {
  if (!tile || !picture) return;
  const int stride = width;
  // Tiles lie inside the picture; a damaged one is cut at the picture's edges.
  ForEachRun(tile, kTileSide, [&](int row, int runX, const uint8_t* pixels, int length) {
    int py = y + row, px = x + runX;
    int from = std::max(0, -px), to = std::min(length, stride - px);
    if (py < 0 || py >= height || from >= to) return;
    std::memcpy(picture + static_cast<size_t>(py) * stride + px + from, pixels + from, to - from);
  });
}

SpriteFrameHeader ReadFrameHeader(const uint8_t* frame) {
  return {LoadI16(frame), LoadI16(frame + 2), LoadI16(frame + 4), LoadI16(frame + 6)};
}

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
