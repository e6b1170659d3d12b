#pragma once
// The top-level game state and the shell's program-wide flags.
#include <cstdint>
#include <string>

#include "platform/platform.h"

constexpr int32_t kStateLogo = 1;
constexpr int32_t kStateMovie = 2;
constexpr int32_t kStateTitle = 10;
constexpr int32_t kStatePlay = 20;
constexpr int32_t kStateNewGame = 30;
constexpr int32_t kStateGameOver = 120;
constexpr int32_t kStateEditCharacters = 510;
constexpr int32_t kStateEditEventBoxes = 511;
constexpr int32_t kStateEditMapObjects = 520;
constexpr int32_t kStateQuit = 9999;

struct ShellState {
  int32_t gameState = 0;
  bool windowActive = false;
  uint8_t moviePlaying = 0;
  uint8_t displayRebuild = 0;
  uint8_t initialisedOnce = 0;
  int32_t movieNumber = 0;
  uint32_t lastFrameMark = 0;
  // Play time: the 10-second timer adds one to the start mark on every tick.
  uint32_t totalPlayTime = 0;
  uint32_t playStartMark = 0;
  uint32_t lastSaveTime = 0;
  uint8_t newGame = 0;
  // Game-making mode: F5 in play asks for the script to be reloaded; the
  // main loop does it between frames, never inside a running script.
  uint8_t reloadScriptRequested = 0;
  // Key recording: -1 keeps the mode of "KeySave.txt" (front end on) or
  // forces live input (shipped start-up); 1 or 2 set by --replay / --record.
  int keyModeOverride = -1;
  std::string keyFile = "Key.sav";
};
extern ShellState g_shell;

// The entry sequence: settings, window, display, start-up, main loop,
// shutdown. Returns the process exit status.
int RunGame();

int32_t LogoStep();
void NewGameStep();
int32_t GameOverStep();

int GameInit();
// Safe to call more than once: what is already released is skipped.
void GameShutdown();

// The shell's own handling of a window message (the window procedure).
void WindowProc(const platform::Message& message);

// Drains the messages inside a modal loop; true when a quit message came,
// and the loop must then return kStateQuit at once.
bool PumpNested();

// Frame pacing: waits until more than 22 ms have passed since the last frame
// boundary (t0 is the frame's start reading of the clock).
void PaceFrame(uint32_t t0);
