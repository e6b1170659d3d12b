// The gameplay frame, the script-wait frame and the camera pan, each in its
// fixed order of updates and drawing.
#include "shell/play_frame.h"

#include <cstdlib>

#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/hero_control.h"
#include "actors/update.h"
#include "common/settings.h"
#include "map/actor_steps.h"
#include "map/draw_world.h"
#include "map/events.h"
#include "map/map.h"
#include "map/map_objects.h"
#include "map/view.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "script/passers.h"
#include "script/runtime.h"
#include "script/walking.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "text/dialogue.h"
#include "text/requests.h"
#include "video/display.h"
#include "video/palette.h"

namespace {

constexpr int kDefeated = 51;  // script variable 1 when the hero has fallen
constexpr int32_t kMenuReturnState = 15;

// The layers over the world and the composed frame, shared by both frames.
void DrawOverWorldAndCompose() {
  if (g_palette.colourCycling) CyclePalette();
  ComposeFrame();
  UpdateDialogueBox();
  FlushTextRequests();
}

void ClosePlay() {
  g_palette.fadeMode = kFadeModePreparing;
  ScriptWaitFrame();
  FadeToColour(63, 63, 63, 63, g_palette.working);
  for (int page = 0; page < 2; ++page) {
    ClearFrame();
    PresentFrame();
  }
}

// The end of a frame that leaves play: the closing fade, and for a movie
// the logo state (or the 16-bit display).
int32_t Tail(int32_t result) {
  if (result == kStateQuit || result == kStateGameOver || result == kStateMovie) ClosePlay();
  if (result != kStateMovie) return result;
  if (!g_settings.moviesAnd16Bit) return kStateLogo;
  ReleaseDisplay();
  SetFramePitch(1280);
  SetUpFullScreen(kScreenWidth, kScreenHeight, 16);
  return result;
}

int Toward(int from, int to, int step) { return to > from ? step : to < from ? -step : 0; }

}  // namespace

int32_t PlayFrame() {
  g_textRequests.count = 0;
  refreshScreenFlags();
  RunMapEvents();
  if (g_script.stopFlag) return Tail(kStatePlay);
  buildOccupancyGrid();
  SpawnPasserSometimes();
  const uint32_t t0 = platform::Ticks();
  PollPlayKeys();
  if (g_script.variables[1] == kDefeated) {
    g_battle.active = 0;
    ScriptWaitFrame();
    return Tail(kStateGameOver);
  }
  if (g_shell.gameState == kStateGameOver) return kStateTitle;
  int32_t result = g_shell.gameState;
  controlHero();
  StepMapActorWalks();
  WalkPassers();
  UpdateCamera();
  DrawWorld();
  DrawOverWorldAndCompose();
  PresentFrame();
  PaceFrame(t0);
  updateActors();
  StepMapObjects();
  ScrollMinimap();
  if (g_shell.gameState == kStateQuit) result = kStateQuit;
  if (g_shell.gameState == kStateLogo) result = kStateLogo;
  return Tail(result);
}

void ScriptWaitFrame() {
  const uint32_t t0 = platform::Ticks();
  refreshScreenFlags();
  SpawnPasserSometimes();
  PollPlayKeys();
  StepHeroScriptWalk();
  StepMapActorWalks();
  WalkPassers();
  updateActors();
  StepMapObjects();
  UpdateCamera();
  DrawWorld();
  DrawOverWorldAndCompose();
  // A frame prepared for a fade is not shown.
  if (g_palette.fadeMode == kFadeModePreparing) MoveOffFadeEntries();
  else PresentFrame();
  PaceFrame(t0);
  ScrollMinimap();
  g_map.currentEventBox = -1;
}

void CameraPan(int x, int y, int step) {
  MapView& v = g_view;
  x = std::max(0, x);
  y = std::max(0, y);
  if (x > v.width - 320) x = v.width - 320;
  if (y > v.height - 240) y = v.height - 240;
  step = std::max(1, std::abs(step));  // a step of 0 would never arrive
  int stepsX = std::abs(x - v.cameraX) / step, stepsY = std::abs(y - v.cameraY) / step;
  const int dx = Toward(v.cameraX, x, step), dy = Toward(v.cameraY, y, step);
  for (;;) {
    if (PumpNested()) g_shell.gameState = kStateQuit;
    if (stepsX == 0 && stepsY == 0) return;
    if (stepsX > 0) {
      v.cameraX += dx;
      --stepsX;
    }
    if (stepsY > 0) {
      v.cameraY += dy;
      --stepsY;
    }
    SetBackgroundAtCamera();
    DrawShadows();
    DrawSortedList();
    ComposeFrame();
    PresentFrame();
  }
}
