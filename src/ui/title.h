#pragma once
// The title screen; returns the next game state.
#include <cstdint>

int32_t TitleScreen();
