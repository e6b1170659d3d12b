#pragma once
#include <cstdint>

// The title screen; returns the next game state.
int32_t TitleScreen();
