/*
 * Owns the battle and combat state, resets both together and draws the battle minimap with its
 * dots. Both drawing calls do nothing outside a battle.
 */
#include "actors/battle.h"

#include "actors/actors.h"
#include "map/minimap.h"

BattleState g_battle;
CombatState g_combat;

void ResetBattle() {
  g_battle = BattleState{};
  g_combat = CombatState{};
}

bool IsMember(int slot) { return slot >= 0 && slot < kActorSlots && g_battle.member[slot]; }

void DrawBattleMinimap() {
  if (g_battle.active) CopyMinimapWindow();
}

void DrawMinimapDots() {
  if (!g_battle.active) return;
  for (int i = 0; i < g_map.mapActorCount; ++i) {
    const Actor& a = g_actors.actors[i];
    // A member at exactly 0 hp still gets its dot.
    if (g_battle.member[i] && a.hp >= 0) DrawMinimapDot(i, a.x, a.y, g_battle.tacticsTimer);
  }
}
