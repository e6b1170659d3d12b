#pragma once
// The battle flag with its tactics timer, and the hero's combat state that
// the actor update reads.
#include <cstdint>

struct BattleState {
  uint8_t active = 0;
  int32_t tacticsTimer = 0;  // also makes the minimap dots blink
};
extern BattleState g_battle;

struct CombatState {
  int8_t weaponKind = 0;   // 0 none, 1 sword, 2 long gun, 3 pistol, 4 club
  uint8_t energySpin = 0;  // ends with each of the hero's animations
};
extern CombatState g_combat;

void ResetBattle();
// The minimap window in every composed frame of a battle (the display's
// overlay step).
void DrawBattleMinimap();
