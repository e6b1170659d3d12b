// The map change: the screen fades to white, the new map loads (running its
// map-start block) and the running block ends; the next gameplay frame
// fades the new map in.
#include "actors/actors.h"
#include "map/load_map.h"
#include "script/command_handlers.h"
#include "script/runtime.h"
#include "shell/input.h"
#include "shell/play_frame.h"
#include "video/palette.h"

namespace {

constexpr int kFadeDelayMs = 63;
constexpr int kWhite = 63;

}  // namespace

void ChangeMap() {
  const int32_t map = ReadValueOperand(), entry = ReadValueOperand();
  // While keys are recorded or played back the map stays as it is.
  if (g_input.recordingMode != kKeyModeLive) return;
  g_palette.fadeMode = kFadeModePreparing;
  ScriptWaitFrame();
  FadeToColour(kWhite, kWhite, kWhite, kFadeDelayMs, g_palette.working);
  LoadMap(map, entry);
  g_script.stopFlag = true;
  FlushKeys();
  Actor& hero = PlayerActor();
  hero.moveKind = 0;
  hero.animStarted = 0;
  PollPlayKeys();
}
