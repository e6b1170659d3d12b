// The one-time start-up of the game and its orderly shutdown, step by step
// in the order the game depends on.
#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/drops.h"
#include "actors/effects.h"
#include "actors/inventory.h"
#include "actors/routes.h"
#include "actors/shots.h"
#include "common/files.h"
#include "common/frame_loop.h"
#include "common/paths.h"
#include "common/random.h"
#include "common/settings.h"
#include "common/variables.h"
#include "input/input.h"
#include "input/key_map.h"
#include "map/dont_lines.h"
#include "map/map.h"
#include "map/minimap.h"
#include "map/view.h"
#include "minigames/minigames.h"
#include "script/commands.h"
#include "script/runtime.h"
#include "shell/game_state.h"
#include "sound/movie.h"
#include "sound/sound.h"
#include "sprites/animation_sets.h"
#include "sprites/object_sets.h"
#include "sprites/faces.h"
#include "sprites/sprite_bank.h"
#include "text/dialogue.h"
#include "text/fonts.h"
#include "text/requests.h"
#include "ui/saves.h"
#include "ui/inventory_panel.h"
#include "ui/screen.h"
#include "ui/store.h"
#include "tools/editor.h"
#include "tools/editor_menu.h"
#include "tools/tool_dialogs.h"
#include "video/display.h"
#include "video/palette.h"
#include "video/spans.h"

namespace {

// The mode is stored before the file is opened, because OpenKeyRecording is handed only the path.
void StartKeyRecording() {
  int mode = ReadKeySaveMode();
  if (!g_settings.frontEnd) mode = kKeyModeLive;  // the shipped start-up always plays live
  g_input.recordingMode = mode;
  OpenKeyRecording(UserFilePath("Key.sav").c_str());
}

}  // namespace

// Runs from RunGame when no opening movie is set, otherwise from TitleState once that movie is
// over. It needs the settings loaded and the display set up, and its result is 1 in every case.
int GameInit() {
  ForceNumLock();
  AllocMinimap();
  LoadStartupSprites();
  InitScriptRuntime();
  RegisterScriptCommands();
  PrepareDirectionLines();
  InitSpans();
  // LogoStep passes this image to SetBackground, so it has to exist before the logo state runs.
  AllocChecked(g_backgroundImage, kBackgroundImageSize);
  LoadFonts("han.fnt", "eng.fnt");
  LoadPaletteFile("G.pal");
  SetPaletteRange(0, 255, g_palette.working);
  // The settings' sound and effect switches silence the game, or its effects.
  if (g_settings.values.soundOn && StartSound() && g_settings.values.effectsOn) LoadEffects();
  StartKeyRecording();
  LoadKeyMap();
  BuildSineTable();
  AllocFrameArena();
  ReadAnimationIndex();
  OpenCharacterImages();
  StartScriptVariables(g_settings.values);
  BuildLevelThresholds();
  BuildGoodsList();
  return 1;
}

// Goes further than GameShutdown: settings, script variables, input and the shell's own flags
// return to their defaults as well.
void ResetAllState() {
  ResetSettings();
  ResetRandom();
  ResetLoop();
  ResetScriptVariables();
  ResetInput();
  ShutdownSpans();
  ResetDisplay();
  ResetPalette();
  ResetFonts();
  ResetTextRequests();
  ResetDialogue();
  FreeSystemSprites();
  FreeObjectSets();
  ResetAnimation();
  ReleaseMap();
  ResetDontLines();
  ResetView();
  ResetMinimap();
  ResetActors();
  ResetBattle();
  ResetInventory();
  ResetInventoryPanel();
  FreeFacePortrait();
  ResetDrops();
  ClearShots();
  ResetEffects();
  ResetRoutes();
  ResetScriptRuntime();
  ResetSaves();
  ResetScreens();
  ResetMiniGames();
  ResetEditorMenu();
  ResetEditor();
  // Before ResetSound, since closing a running movie still stops its sound. Unlike CloseMovie,
  // this also puts the movie number back to 0.
  ResetMovie();
  ResetSound();
  ResetToolDialogs();
  // Empties equipAtStart too, and clears initialisedOnce, so a title state that rebuilds the
  // display would run GameInit again.
  g_shell = ShellState{};
}

// Closing the window runs this from WindowProc, and ShutdownAll runs it again when the quit
// message arrives, so a step added here must bear being repeated.
void GameShutdown() {
  CloseCharacterImages();
  ReleaseScriptRuntime();
  ShutdownSpans();
  ReleaseDisplay();
  ReleaseMap();
  FreeMinimap();
  FreeFrameArena();
  CloseMovie();  // a quit while a movie plays
  ReleaseSounds();
  FreeFacePortrait();
  CloseKeyRecording();
}
