// The logo, new-game and game-over steps.
#include <cstring>

#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/hero.h"
#include "actors/inventory.h"
#include "actors/map_steps.h"
#include "common/frame_loop.h"
#include "common/settings.h"
#include "common/variables.h"
#include "input/input.h"
#include "map/map.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "script/load_map.h"
#include "script/runtime.h"
#include "shell/game_state.h"
#include "sprites/faces.h"
#include "sprites/picture.h"
#include "ui/inventory_panel.h"
#include "video/display.h"
#include "video/palette.h"
#include "video/spans.h"

// skipVisuals leaves out only the logo, its fade and the wait. The game palette and background
// picture are loaded either way, as the title follows directly.
int32_t LogoStep() {
  if (!g_settings.values.skipVisuals) {
    std::memset(g_palette.working, 0, sizeof g_palette.working);
    LoadPicture("logo2.dat");
    SetBackground(g_backgroundImage, 0);
    ComposeFrame();
    FadeFromColour(kFadeWhite, kFadeWhite, kFadeWhite, kFadeDelayMs, g_palette.working);
    BusyWait(1000);
  }
  LoadPaletteFile("G.pal");
  LoadPicture("batang.pat");
  // Two rounds, one for each page, so that neither still holds the logo.
  for (int page = 0; page < 2; ++page) {
    ClearFrame();
    PresentFrame();
  }
  SetPaletteRange(0, 255, g_palette.working);
  return kStateTitle;
}

namespace {

// The first map: in game-making mode the map of the settings, otherwise
// map 1 in its first phase.
void LoadFirstMap() {
  if (g_settings.values.gameMakingMode) {
    LoadMap(g_settings.values.mapNumber, 0);
    return;
  }
  // Set before the load, so whatever LoadMap reads from this variable is already 1.
  SetScriptVariable(101, 1);
  LoadMap(1, 0);
}

// The form is set before the items are put on. GiveItem's result goes straight to EquipRow as the
// row to wear.
void EquipFromCommandLine() {
  if (g_shell.equipAtStart.empty()) return;
  g_actors.heroForm = kEquippedForm;
  for (const int16_t item : g_shell.equipAtStart) EquipRow(GiveItem(item));
}

}  // namespace

// Old battle, hero and panel state is cleared first, then the starting equipment is given, then
// the map is loaded. EquipFromCommandLine must follow the line that sets heroForm to 0, or its
// form would be lost.
void NewGameStep() {
  PollEditorKeys();
  g_map.currentEventBox = -1;
  g_palette.greyscale = 0;
  g_loop.playStartMark = 0;
  g_actors.progress = 1;
  g_loop.gameState = kStatePlay;
  ResetBattle();  // no fight, no weapon, nothing left of the last game's
  g_loop.newGame = 1;
  g_actors.heroForm = 0;
  ResetHeroForNewGame();
  ResetInventoryPanel();
  FreeFacePortrait();
  EquipFromCommandLine();
  LoadFirstMap();
  g_script.stopFlag = true;  // the first frame shows the map in and runs its arrival block
  g_loop.totalPlayTime = 0;
  // Read after the map has loaded, so loading time is not counted; both marks start from the same
  // tick.
  uint32_t now = platform::Ticks();
  g_loop.playStartMark = now;
  g_loop.lastFrameMark = now;
}

// PlayFrame returns kStateGameOver for a lost battle after its closing fade, so this step only
// readies the hero's pose, picture and palette for the title.
int32_t GameOverStep() {
  Actor& hero = PlayerActor();
  hero.anim = hero.actions[kActHeavyBlow].anim;
  hero.moveKind = hero.actions[kActHeavyBlow].moveKind;
  hero.mode = kModeHold;
  hero.firstFramePending = 1;
  hero.animStarted = 1;
  hero.frameTimer = 20;
  hero.moveKind = 0;
  // Keeps an Escape pressed during the fight from being acted on later.
  g_input.pressed[vk::kEscape] = 0;
  g_palette.greyscale = 0;
  LoadPicture("batang.pat");
  SetPaletteRange(0, 255, g_palette.working);
  return kStateTitle;
}
