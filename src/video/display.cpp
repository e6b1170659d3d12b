#include "video/display.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "actors/battle.h"
#include "map/view.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "shell/input.h"
#include "sprites/spans.h"
#include "video/palette.h"

DisplayState g_display;

namespace {

// Room for the 16-bit movie display as well (pitch 1280).
uint8_t g_frameStorage[1280 * kScreenHeight];

constexpr int kMinimapWindowX = 508;
constexpr int kMinimapWindowWidth = 125;
constexpr int kMinimapWindowHeight = 120;

}  // namespace

void RecordFrameGeometry(int bitsPerPixel) {
  FrameBuffer& f = g_display.frame;
  f.width = kScreenWidth;
  f.height = kScreenHeight;
  f.bitsPerPixel = bitsPerPixel;
  f.bytesPerPixel = bitsPerPixel / 8;
  f.rowLength = kScreenWidth * f.bytesPerPixel;
}

void SetFramePitch(int pitch) {
  FrameBuffer& f = g_display.frame;
  f.pixels = g_frameStorage;
  f.pitch = pitch;
  for (int r = 0; r < kScreenHeight; ++r) f.rowOffset[r] = r * pitch;
}

bool SetUpFullScreen(int, int, int bitsPerPixel) {
  RecordFrameGeometry(bitsPerPixel);
  SetFramePitch(kScreenWidth * g_display.frame.bytesPerPixel);
  platform::SetFullScreen(true);
  g_display.mode = kDisplayFullScreen;
  g_display.up = true;
  return true;
}

bool SetUpWindowBitmap(int, int, bool) {
  RecordFrameGeometry(8);
  SetFramePitch(kScreenWidth);
  std::memset(g_frameStorage, 0, sizeof g_frameStorage);
  g_display.mode = kDisplayWindowed;
  g_display.up = true;
  return true;
}

void ReleaseDisplay() { g_display.up = false; }

uint8_t* AccessFrameBuffer() {
  if (!g_display.frame.pixels) SetFramePitch(g_display.frame.pitch);
  return g_display.frame.pixels;
}

void ClearFrame() {
  uint8_t* pixels = AccessFrameBuffer();
  const FrameBuffer& f = g_display.frame;
  for (int r = 0; r < kScreenHeight; ++r) std::memset(pixels + f.rowOffset[r], 0, f.rowLength);
}

void MoveOffFadeEntries() {
  uint8_t* pixels = AccessFrameBuffer();
  const FrameBuffer& f = g_display.frame;
  for (int r = 0; r < kScreenHeight; ++r) {
    uint8_t* p = pixels + f.rowOffset[r];
    for (int x = 0; x < kScreenWidth; ++x) {
      if (p[x] == 0) p[x] = 254;
      else if (p[x] == 255) p[x] = 240;
    }
  }
}

void ComposeFrame() {
  if (g_display.outputSuspended) return;
  uint8_t* pixels = AccessFrameBuffer();
  const FrameBuffer& f = g_display.frame;
  for (int r = 0; r < kScreenHeight - 1; ++r) {
    uint8_t* row = pixels + f.rowOffset[r];
    const Span* span = g_spans.lines[r];
    int column = 0;
    while (column < kLineWidth) {
      if (span->length > 0 && span->source) std::memcpy(row + column, span->source, span->length);
      column += span->length;
      if (column >= kLineWidth) break;  // the last span's next is never followed
      span = span->next;
    }
  }
  std::memset(pixels + f.rowOffset[kScreenHeight - 1], 0, f.pitch);
  std::memset(pixels, 0, f.pitch);
  if (g_battle.active && g_display.minimap) {
    // The window never reads outside the minimap picture, whatever the origin.
    int x = std::clamp<int>(g_display.minimapX, 0, kMinimapSide - kMinimapWindowWidth);
    int y = std::clamp<int>(g_display.minimapY, 0, kMinimapSide - kMinimapWindowHeight);
    const uint8_t* src = g_display.minimap + y * kMinimapSide + x;
    for (int r = 0; r < kMinimapWindowHeight; ++r)
      std::memcpy(pixels + f.rowOffset[r + 1] + kMinimapWindowX, src + r * kMinimapSide, kMinimapWindowWidth);
  }
}

void PresentFrame() {
  if (g_display.outputSuspended) return;
  BlitWindow();
}

void BlitWindow() {
  const FrameBuffer& f = g_display.frame;
  if (f.pixels) platform::Present(f.pixels, f.pitch, g_palette.display);
}

void DrawLine(int x1, int y1, int x2, int y2, uint8_t colour) {
  x1 -= g_view.cameraX;
  x2 -= g_view.cameraX;
  y1 -= g_view.cameraY;
  y2 -= g_view.cameraY;
  uint8_t* pixels = AccessFrameBuffer();
  const FrameBuffer& f = g_display.frame;
  int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  int sx = x2 >= x1 ? 1 : -1, sy = y2 >= y1 ? 1 : -1;
  bool steep = dy > dx;
  int longer = steep ? dy : dx, shorter = steep ? dx : dy;
  int error = 2 * shorter - longer;
  int x = x1, y = y1;
  for (int i = 0; i <= longer; ++i) {
    if (x >= 0 && x < f.rowLength && y >= 0 && y < kScreenHeight) pixels[f.rowOffset[y] + x] = colour;
    if (error >= 0) {
      if (steep) x += sx; else y += sy;
      error -= 2 * longer;
    }
    if (steep) y += sy; else x += sx;
    error += 2 * shorter;
  }
}

void DrawQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, uint8_t colour) {
  DrawLine(x1, y1, x2, y2, colour);
  DrawLine(x2, y2, x3, y3, colour);
  DrawLine(x3, y3, x4, y4, colour);
  DrawLine(x4, y4, x1, y1, colour);
}

void ScrollMinimap() {
  const uint8_t* held = g_input.held;
  int x = g_display.minimapX, y = g_display.minimapY;
  if (held[vk::kNumpad0 + 5]) {
    x = g_view.cameraX / 6;
    y = g_view.cameraY / 6;
  }
  if (held[vk::kNumpad0 + 4]) x -= 2;
  if (held[vk::kNumpad0 + 6]) x += 2;
  if (held[vk::kNumpad0 + 8]) y -= 2;
  if (held[vk::kNumpad0 + 2]) y += 2;
  // The upper clamp first: on a narrow map it goes negative and the lower one wins.
  if (x > g_view.width / 6 - 160) x = g_view.width / 6 - 160;
  if (x < 0) x = 0;
  if (y > g_view.height / 6 - 120) y = g_view.height / 6 - 120;
  if (y < 0) y = 0;
  g_display.minimapX = static_cast<int16_t>(x);
  g_display.minimapY = static_cast<int16_t>(y);
}

void DrawMinimapDot(int slot, int x, int y) {
  if ((slot + g_battle.tacticsTimer) % 3 == 0) return;  // the dots blink
  int mx = x / 6 - g_display.minimapX + kMinimapWindowX;
  int my = y / 6 - g_display.minimapY;
  if (mx - kMinimapWindowX < 0 || mx - kMinimapWindowX >= kMinimapWindowWidth || my < 0 || my >= kMinimapWindowHeight)
    return;
  uint8_t colour = slot == 0 ? 138 : 239;
  uint8_t* pixels = AccessFrameBuffer();
  for (int r = my + 1; r <= my + 3; ++r)
    for (int c = mx - 1; c <= mx + 1; ++c) pixels[g_display.frame.rowOffset[r] + c] = colour;
}
