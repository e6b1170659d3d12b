#pragma once
// The mini-games a script starts: each owns the screen, the keys and the
// frame loop until it ends, in its own palette "mini.pal".
#include <cstdint>

#include "minigames/catching.h"
#include "minigames/swatting.h"
#include "sprites/sprite_bank.h"

struct MiniGameState {
  int running = 0;      // the game being played, 0 between games
  SwatGame swat;        // the figure-swatting game in play
  CatchGame catching;   // the catching game in play
  SpriteBank pictures;  // the running game's bank
  SpriteBank counters;  // "litem.dat", for the games with counters: their icons
  uint8_t savedPalette[768] = {};  // the palette on display when the game began
};
extern MiniGameState g_miniGames;

// Frees the banks (shutdown and tests).
void ResetMiniGames();

// Runs game 1..5 to its end; nonzero when it was won. Other numbers do nothing.
int RunMiniGame(int game);

// What every game does on the way in and out. Entering saves the palette on
// display, makes "mini.pal" current and loads `bank`, which must hold at
// least `pictures` frames, and with `counters` "litem.dat" too; a missing
// or damaged file stops the program with a message naming it. Leaving
// frees the banks and puts the palette back.
void EnterMiniGame(const char* bank, int pictures, bool counters = false);
void LeaveMiniGame();
