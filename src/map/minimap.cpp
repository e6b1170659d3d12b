/*
 * Keeps a shrunken copy of the map and shows part of it in the frame. AllocMinimap comes first,
 * since BuildMinimap and CopyMinimapWindow do nothing without the picture; BuildMinimap then has
 * to run again whenever the background changes. ScrollMinimap and PlaceMinimapAtCamera move the
 * window's origin, which CopyMinimapWindow and DrawMinimapDot both read. Dots are written straight
 * into the frame, so they must follow the copy or be overwritten.
 */
#include "map/minimap.h"

#include <algorithm>
#include <cstring>

#include "common/files.h"
#include "input/input.h"
#include "map/view.h"
#include "platform/vk.h"
#include "video/display.h"
#include "video/spans.h"

Minimap g_minimap;

namespace {

constexpr int kMinimapWindowX = 508;
constexpr int kMinimapWindowWidth = 125;
constexpr int kMinimapWindowHeight = 120;

}  // namespace

void AllocMinimap() {
  AllocChecked(g_minimap.picture, kMinimapSide * kMinimapSide);
  g_minimap.x = 0;
  g_minimap.y = 0;
}

void FreeMinimap() { FreeChecked(g_minimap.picture); }

void ResetMinimap() {
  // Freed first, because the assignment overwrites the pointer.
  FreeMinimap();
  g_minimap = Minimap{};
}

void BuildMinimap() {
  if (!g_minimap.picture) return;
  std::memset(g_minimap.picture, 0, kMinimapSide * kMinimapSide);
  if (!g_backgroundImage) return;
  // Rounds up so that a partial block at the edge gets a pixel: 640 gives 107, the last one read
  // from column 636.
  const int columns = std::min(kMinimapSide, (g_view.width + 5) / 6);
  const int rows = std::min(kMinimapSide, (g_view.height + 5) / 6);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x)
      g_minimap.picture[y * kMinimapSide + x] = g_backgroundImage[6 * y * g_view.width + 6 * x];
}

void PlaceMinimapAtCamera() {
  g_minimap.x = static_cast<int16_t>(g_view.cameraX / 6);
  g_minimap.y = static_cast<int16_t>(g_view.cameraY / 6);
}

void CopyMinimapWindow() {
  if (!g_minimap.picture) return;
  uint8_t* pixels = AccessFrameBuffer();
  const FrameBuffer& f = g_display.frame;
  // The window never reads outside the minimap picture, whatever the origin.
  const int x = std::clamp<int>(g_minimap.x, 0, kMinimapSide - kMinimapWindowWidth);
  const int y = std::clamp<int>(g_minimap.y, 0, kMinimapSide - kMinimapWindowHeight);
  const uint8_t* src = g_minimap.picture + y * kMinimapSide + x;
  for (int r = 0; r < kMinimapWindowHeight; ++r)
    std::memcpy(pixels + f.rowOffset[r + 1] + kMinimapWindowX, src + r * kMinimapSide, kMinimapWindowWidth);
}

void ScrollMinimap() {
  const uint8_t* held = g_input.held;
  int x = g_minimap.x, y = g_minimap.y;
  // Recentring comes first, so direction keys held together with 5 shift the window from the
  // camera.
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
  g_minimap.x = static_cast<int16_t>(x);
  g_minimap.y = static_cast<int16_t>(y);
}

void DrawMinimapDot(int slot, int x, int y, int blink) {
  // Adding the slot staggers the blinking: at blink 0 slots 0 and 3 are hidden, at blink 1 slots 2
  // and 5.
  if ((slot + blink) % 3 == 0) return;
  int mx = x / 6 - g_minimap.x + kMinimapWindowX;
  int my = y / 6 - g_minimap.y;
  if (mx - kMinimapWindowX < 0 || mx - kMinimapWindowX >= kMinimapWindowWidth || my < 0 || my >= kMinimapWindowHeight)
    return;
  uint8_t colour = slot == 0 ? 138 : 239;
  uint8_t* pixels = AccessFrameBuffer();
  // Row my of the window lies on frame row my + 1, as in CopyMinimapWindow.
  for (int r = my + 1; r <= my + 3; ++r)
    for (int c = mx - 1; c <= mx + 1; ++c) pixels[g_display.frame.rowOffset[r] + c] = colour;
}
