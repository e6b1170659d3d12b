#include "script/wait.h"

#include "shell/game_state.h"

void WaitWhile(bool (*waiting)(), void (*frame)()) {
  while (waiting()) {
    if (PumpNested()) g_shell.gameState = kStateQuit;
    if (g_shell.gameState == kStateQuit) return;
    frame();
  }
}

void WaitFrames(int count, void (*frame)()) {
  for (int i = 0; i < count; ++i) frame();
}
