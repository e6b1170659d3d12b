// The gameplay frame, the script-wait frame and the camera pan, each in its
// fixed order of updates and drawing.
#include "shell/play_frame.h"

#include <cstdlib>

#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/combat.h"
#include "actors/draw_world.h"
#include "actors/effects.h"
#include "actors/foes.h"
#include "actors/hero_control.h"
#include "actors/map_steps.h"
#include "actors/places.h"
#include "actors/routes.h"
#include "actors/shots.h"
#include "actors/update.h"
#include "actors/walkers.h"
#include "common/settings.h"
#include "common/variables.h"
#include "input/input.h"
#include "map/map.h"
#include "map/map_objects.h"
#include "map/minimap.h"
#include "map/view.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "script/map_events.h"
#include "script/runtime.h"
#include "shell/game_state.h"
#include "text/dialogue.h"
#include "text/requests.h"
#include "sound/sound.h"
#include "ui/status_panel.h"
#include "ui/system_menu.h"
#include "video/display.h"
#include "video/palette.h"

namespace {

constexpr int32_t kSystemMenuBack = 15;  // what the system menu returns for "back to the game"

// The layers over the world and the composed frame, shared by both frames.
// Later drawing lies on top: the battle bar goes under its figures, the
// panel under its numbers.
void DrawOverWorldAndCompose() {
  DrawFacePortrait();
  DrawEnemyFaces();
  DrawBattleFigures();
  if (g_palette.colourCycling) CyclePalette();
  DrawStatusPanel();
  DrawStatusNumbers();
  ComposeFrame();
  UpdateDialogueBox();
  DrawMinimapDots();
  FlushTextRequests();
}

void ClosePlay() {
  g_palette.fadeMode = kFadeModePreparing;
  ScriptWaitFrame();
  FadeToColour(kFadeWhite, kFadeWhite, kFadeWhite, kFadeDelayMs, g_palette.working);
  for (int page = 0; page < 2; ++page) {
    ClearFrame();
    PresentFrame();
  }
  StopAllSounds();
}

// The end of a frame that leaves play: the closing fade, and for a movie
// the logo state (or the 16-bit display).
int32_t Tail(int32_t result) {
  if (result == kStateQuit || result == kStateGameOver || result == kStateMovie) ClosePlay();
  if (result != kStateMovie) return result;
  if (!g_settings.moviesAnd16Bit) return kStateLogo;
  SetUpDisplayDepth(16);
  return result;
}

}  // namespace

int32_t PlayFrame() {
  g_textRequests.count = 0;
  refreshScreenFlags();
  if (g_battle.active) {
    rebuildWalkSlots();
    countAttackers();
    battleFrame();
  }
  RunMapEvents();
  if (g_script.stopFlag) return Tail(kStatePlay);
  buildOccupancyGrid();
  keepRing();
  SpawnPasserSometimes();
  const uint32_t t0 = platform::Ticks();
  PollPlayKeys();
  checkBattleResult();
  if (g_variables.values[1] == kBattleLost) {
    g_battle.active = 0;
    ScriptWaitFrame();
    return Tail(kStateGameOver);
  }
  int32_t result = g_loop.gameState;
  if (g_input.pressed[vk::kEscape]) {
    g_input.pressed[vk::kEscape] = 0;
    result = SystemMenu(kSystemMenuBack);
  }
  if (g_loop.gameState == kStateGameOver) return kStateTitle;
  if (result == kStateQuit) return Tail(result);
  result = g_loop.gameState;
  controlHero();
  reactAndTick();
  resolveHits();
  UpdateCamera();
  DrawWorld();
  drawImpactPuffs();
  DrawOverWorldAndCompose();
  PresentFrame();
  PaceFrame(t0);
  updateShots();
  updateActors();
  StepMapObjects();
  ScrollMinimap();
  if (g_loop.gameState == kStateQuit) result = kStateQuit;
  if (g_loop.gameState == kStateLogo) result = kStateLogo;
  return Tail(result);
}

void ScriptWaitFrame() {
  const uint32_t t0 = platform::Ticks();
  refreshScreenFlags();
  SpawnPasserSometimes();
  PollPlayKeys();
  StepHeroScriptWalk();
  reactAndTick();
  resolveHits();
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
