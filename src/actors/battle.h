#pragma once
#include <cstdint>

// Whether a battle is on, and its tactics timer (which makes the minimap dots blink).
struct BattleState {
  uint8_t active = 0;
  int32_t tacticsTimer = 0;
};
extern BattleState g_battle;
