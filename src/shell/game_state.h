#pragma once
// The shell's program-wide flags and its steps of the game states.
#include <cstdint>
#include <string>
#include <vector>

#include "common/frame_loop.h"
#include "platform/platform.h"

struct ShellState {
  bool windowActive = false;
  uint8_t moviePlaying = 0;
  uint8_t displayRebuild = 0;
  uint8_t initialisedOnce = 0;
  // A development path to equipment: item numbers every new game starts
  // with, worn, in the hero's form that can wear them (--equip).
  std::vector<int16_t> equipAtStart;
};
extern ShellState g_shell;

// The entry sequence: settings, window, display, start-up, main loop,
// shutdown. Returns the process exit status.
int RunGame();
// Registers the window procedure and the script-wait frame with the layers
// below (the entry sequence does it first).
void InstallShellHooks();

int32_t LogoStep();
void NewGameStep();
int32_t GameOverStep();

int GameInit();
// Every subsystem back to its state at program start, what it holds freed,
// from the bottom layer up (tests start from here).
void ResetAllState();
// Safe to call more than once: what is already released is skipped.
void GameShutdown();

// A movie that ends, is skipped or cannot play hands over to the title,
// which rebuilds the 8-bit display.
void EndMovie();

// The shell's own handling of a window message (the window procedure).
void WindowProc(const platform::Message& message);

