#pragma once
// What every loop of frames shares: the top-level game state the main loop
// runs, draining the messages inside a nested loop, the frame pacing, and
// the clock helpers.
#include <cstdint>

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

// Play and the editors: the states that run on the loaded map.
constexpr bool IsMapState(int32_t s) {
  return s == kStatePlay || s == kStateEditCharacters || s == kStateEditEventBoxes || s == kStateEditMapObjects;
}

constexpr uint32_t kFramePeriodMs = 22;

struct LoopState {
  int32_t gameState = 0;
  uint32_t lastFrameMark = 0;  // the clock at the last frame boundary
  // Play time, in clock milliseconds: the total up to the last save or load,
  // where the current stretch of play began (the 10-second timer adds one
  // to it on every tick), and when the game was last saved.
  uint32_t totalPlayTime = 0;
  uint32_t playStartMark = 0;
  uint32_t lastSaveTime = 0;
  uint8_t newGame = 0;  // set by a new game; saved games keep it
};
extern LoopState g_loop;

void ResetLoop();

// Drains the messages inside a nested loop, handing each to the window
// procedure; true when a quit message came, and the loop must then return
// kStateQuit at once.
bool PumpNested();

// Frame pacing: waits until more than 22 ms have passed since the last frame
// boundary (t0 is the frame's start reading of the clock).
void PaceFrame(uint32_t t0);

// Spins on the clock until `ms` milliseconds have passed; returns the time spent.
uint32_t BusyWait(uint32_t ms);
