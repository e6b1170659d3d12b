#pragma once
// What the hero's equipment does in a fight: the powers of the gear rows,
// and the uses that blows, gear moves and hits spend.
#include <cstdint>

struct GearPowers {
  int16_t flyingKick = 0;
  int16_t risingDragon = 0;
  int16_t oneShot = 0;  // positive: a blow kills outright
};

// The powers of the equipped gear; none when the slot is empty or used up.
GearPowers EquippedGear();
bool GearHasUses();
bool WearHasUses();
// One use of each slot; a slot used up is emptied (a used-up weapon also
// leaves the hero unarmed).
void SpendGearUse();
void SpendWeaponUse();
void SpendWearUse();
