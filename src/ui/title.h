#pragma once
// The title screen (game state 10): new game, load, sound, quit.
#include <cstdint>

// kStateNewGame, kStatePlay after a loaded game, or kStateQuit.
int32_t TitleScreen();
