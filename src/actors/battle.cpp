#include "actors/battle.h"

#include "map/minimap.h"

BattleState g_battle;
CombatState g_combat;

void ResetBattle() {
  g_battle = BattleState{};
  g_combat = CombatState{};
}

void DrawBattleMinimap() {
  if (g_battle.active) CopyMinimapWindow();
}
