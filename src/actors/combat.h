#pragma once
// The hero's combat state that the actor update reads.
#include <cstdint>

struct CombatState {
  int8_t weaponKind = 0;   // 0 none, 1 sword, 2 long gun, 3 pistol, 4 club
  uint8_t energySpin = 0;  // ends with each of the hero's animations
};
extern CombatState g_combat;

void ResetCombat();
