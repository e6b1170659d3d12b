#pragma once
// The load and save screens: the five save slots, each with the play time
// of the game saved there.
#include <cstdint>

// kStatePlay when a saved game was loaded; any other value: nothing was
// (kStateQuit when a quit message came, which is also left in the game state).
int32_t LoadScreen();
// From the system menu only; a filled slot is overwritten without asking.
void SaveScreen();
