// The logo, new-game and game-over steps.
#include <cstring>

#include "common/settings.h"
#include "common/timing.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "shell/game_state.h"
#include "shell/input.h"
#include "sprites/picture.h"
#include "sprites/spans.h"
#include "video/display.h"
#include "video/palette.h"

int32_t LogoStep() {
  if (!g_settings.values.skipVisuals) {
    std::memset(g_palette.working, 0, sizeof g_palette.working);
    LoadPicture("logo2.dat");
    SetBackground(g_backgroundImage, 0);
    ComposeFrame();
    FadeFromColour(63, 63, 63, 63, g_palette.working);
    BusyWait(1000);
  }
  LoadPaletteFile("G.pal");
  LoadPicture("batang.pat");
  for (int page = 0; page < 2; ++page) {
    ClearFrame();
    PresentFrame();
  }
  SetPaletteRange(0, 255, g_palette.working);
  return kStateTitle;
}

void NewGameStep() {
  PollEditorKeys();
  g_palette.greyscale = 0;
  g_shell.playStartMark = 0;
  g_shell.gameState = kStatePlay;
  g_shell.newGame = 1;
  g_shell.totalPlayTime = 0;
  uint32_t now = platform::Ticks();
  g_shell.playStartMark = now;
  g_shell.lastFrameMark = now;
}

int32_t GameOverStep() {
  g_input.pressed[vk::kEscape] = 0;
  g_palette.greyscale = 0;
  LoadPicture("batang.pat");
  SetPaletteRange(0, 255, g_palette.working);
  return kStateTitle;
}
