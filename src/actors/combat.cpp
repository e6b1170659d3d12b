// Damage, the four combat flags and the battle's outcome.
#include "actors/combat.h"

#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/equipment.h"

void hurtReaction(Actor& a) {
  a.hurt = 1;
  a.attacking = a.guarding = a.strikeArmed = 0;
  a.special = -1;
  a.mode = kModeIdle;
}

void attackStart(Actor& a) {
  a.attacking = a.strikeArmed = 1;
  a.mode = kModeIdle;
  if (&a == &PlayerActor() && g_combat.weaponKind != 0 && EquippedGear().oneShot > 0) SpendGearUse();
}

void guardStart(Actor& a) {
  a.guarding = 1;
  a.special = -1;
  a.mode = kModeIdle;
}

void clearCombatFlags(Actor& a) {
  a.hurt = a.attacking = a.guarding = a.strikeArmed = 0;
  a.special = -1;
}
