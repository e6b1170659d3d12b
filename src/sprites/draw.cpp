// The drawers: row-run pictures cut into the line chains, and tiles burnt
// into the background image.
#include <algorithm>
#include <cstring>

#include "map/view.h"
#include "sprites/row_runs.h"
#include "sprites/spans.h"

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

void BurnTile(int x, int y, const uint8_t* tile) {
  if (!tile || !g_backgroundImage) return;
  const int stride = g_view.width, height = g_view.height;
  // Tiles lie inside the picture; a damaged one is cut at the picture's edges.
  ForEachRun(tile, kTileSide, [&](int row, int runX, const uint8_t* pixels, int length) {
    int py = y + row, px = x + runX;
    int from = std::max(0, -px), to = std::min(length, stride - px);
    if (py < 0 || py >= height || from >= to) return;
    std::memcpy(g_backgroundImage + static_cast<size_t>(py) * stride + px + from, pixels + from, to - from);
  });
}
