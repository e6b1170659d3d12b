/*
 * Holds the camera and the picture's dimensions, and turns map positions into screen positions.
 * SetBackgroundGeometry must come before the camera is placed, because CenterCamera and AimCamera
 * take their limits from the stored width and height. SetBackgroundAtCamera and the line drawing
 * then use the camera position as it stands.
 */
#include "map/view.h"

#include <algorithm>
#include <cstdlib>

#include "video/display.h"
#include "video/spans.h"

MapView g_view;

namespace {

// The upper limit first, then 0, so that a picture smaller than the view keeps the camera at 0.
int32_t Limit(int32_t value, int32_t upper) { return std::max(std::min(value, upper), 0); }

}  // namespace

void ResetView() { g_view = MapView{}; }

void ResetBackgroundGeometry() { SetBackgroundGeometry(kViewWidth, kViewHeight); }

void SetBackgroundGeometry(int width, int height) {
  g_view.width = width;
  g_view.height = height;
  g_view.cellsX = width / 20;
  g_view.cellsY = height / 20;
  g_view.size = width * height;
}

void CenterCamera(int x, int y) {
  g_view.cameraX = Limit(x - kViewWidth / 2, g_view.width - kViewWidth);
  g_view.cameraY = Limit(y - kViewHeight / 2, g_view.height - kViewHeight);
}

void AimCamera(int x, int y) {
  MapView& v = g_view;
  const int32_t right = v.width - kViewWidth;
  v.cameraX = Limit(x - kViewWidth / 2, right);
  // The limit uses the 421 visible lines, so on a picture 960 high the camera goes down to 539,
  // where CenterCamera stops at 480.
  v.cameraY = Limit(y - kViewHeight / 2, v.height - kViewLines);
  if (!v.shake) return;
  // Even counts move left, odd ones right; the position was worked out afresh above, so the shifts
  // do not add up.
  const int d = v.shakeCounter % 2 == 0 ? -kShakeStep : kShakeStep;
  v.shakeCounter = v.shakeCounter >= kShakeWrap ? 0 : v.shakeCounter + 1;
  if (v.cameraX <= 0)
    v.cameraX = d < 0 ? 0 : 2 * kShakeStep;
  else if (v.cameraX >= right)
    v.cameraX = d > 0 ? right : right - 2 * kShakeStep;
  else
    v.cameraX += d;
}

void SetBackgroundAtCamera() {
  SetBackground(g_backgroundImage, g_view.cameraY * g_view.width + g_view.cameraX, g_view.width, g_view.height);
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
  // The sign tells when to step along the shorter axis: from 0,0 to 4,2 the pixels are 0,0 then
  // 1,1 then 2,1 then 3,2 and 4,2.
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
