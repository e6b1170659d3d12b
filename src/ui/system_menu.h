#pragma once
// The system menu that Esc opens during play: back to the game, load,
// save, sound, quit.
#include <cstdint>

// Returns `back` (the game goes on, whatever was loaded meanwhile), or
// kStateQuit.
int32_t SystemMenu(int32_t back);
