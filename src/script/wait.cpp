/*
 * Runs frames from inside a command handler, so the script stands still until the wait or pan
 * returns. WaitWhile and CameraPan pump the window messages themselves and turn a quit into
 * kStateQuit, which ends the script run after the command.
 */
#include "script/wait.h"

#include <algorithm>
#include <cstdlib>

#include "actors/draw_world.h"
#include "actors/effects.h"
#include "common/frame_loop.h"
#include "map/view.h"
#include "video/display.h"
#include "video/spans.h"

ScriptHooks g_scriptHooks;

namespace {

int Toward(int from, int to, int step) { return to > from ? step : to < from ? -step : 0; }

}  // namespace

void RunWaitFrame() {
  if (g_scriptHooks.waitFrame) g_scriptHooks.waitFrame();
}

void WaitWhile(bool (*waiting)(), void (*frame)()) {
  while (waiting()) {
    if (PumpNested()) g_loop.gameState = kStateQuit;
    // Leaves before another frame is drawn, even if `waiting` still holds.
    if (g_loop.gameState == kStateQuit) return;
    frame();
  }
}

void WaitFrames(int count, void (*frame)()) {
  for (int i = 0; i < count; ++i) frame();
}

void CameraPan(int x, int y, int step) {
  MapView& v = g_view;
  x = std::max(0, x);
  y = std::max(0, y);
  if (x > v.width - 320) x = v.width - 320;
  if (y > v.height - 240) y = v.height - 240;
  step = std::max(1, std::abs(step));  // a step of 0 would never arrive
  // Whole steps only: from 0 to 101 by 2 makes 50 steps and stops at 100.
  int stepsX = std::abs(x - v.cameraX) / step, stepsY = std::abs(y - v.cameraY) / step;
  const int dx = Toward(v.cameraX, x, step), dy = Toward(v.cameraY, y, step);
  for (;;) {
    if (PumpNested()) g_loop.gameState = kStateQuit;
    if (stepsX == 0 && stepsY == 0) return;
    // Each axis counts down alone, so a pan of 100 by 40 at step 2 moves diagonally for 20 frames
    // and then sideways for 30.
    if (stepsX > 0) {
      v.cameraX += dx;
      --stepsX;
    }
    if (stepsY > 0) {
      v.cameraY += dy;
      --stepsY;
    }
    SetBackgroundAtCamera();
    drawShadows();
    DrawSortedList();
    ComposeFrame();
    PresentFrame();
  }
}
