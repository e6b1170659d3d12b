#include "map/view.h"

#include <algorithm>

#include "map/actor_steps.h"
#include "sprites/spans.h"

MapView g_view;

namespace {

// The upper limit first, then 0, so that a picture smaller than the view keeps the camera at 0.
int32_t Limit(int32_t value, int32_t upper) { return std::max(std::min(value, upper), 0); }

}  // namespace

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

void FollowActor(int slot) {
  g_view.followedActor = slot;
  MapFigure f = MapActorFigure(slot);
  CenterCamera(f.x, f.y);
}

void UpdateCamera() {
  if (g_view.followedActor == -1) return;
  MapFigure f = MapActorFigure(g_view.followedActor);
  AimCamera(f.x, f.y);
}

void AimCamera(int x, int y) {
  MapView& v = g_view;
  const int32_t right = v.width - kViewWidth;
  v.cameraX = Limit(x - kViewWidth / 2, right);
  v.cameraY = Limit(y - kViewHeight / 2, v.height - kViewLines);
  if (!v.shake) return;
  const int d = v.shakeCounter % 2 == 0 ? -kShakeStep : kShakeStep;
  v.shakeCounter = v.shakeCounter >= kShakeWrap ? 0 : v.shakeCounter + 1;
  if (v.cameraX <= 0)
    v.cameraX = d < 0 ? 0 : 2 * kShakeStep;
  else if (v.cameraX >= right)
    v.cameraX = d > 0 ? right : right - 2 * kShakeStep;
  else
    v.cameraX += d;
}

void SetBackgroundAtCamera() { SetBackground(g_backgroundImage, g_view.cameraY * g_view.width + g_view.cameraX); }
