/*
 * Reads and spends the uses left in the hero's gear, weapon and wear slots, and gives out the
 * powers of gear that still has uses.
 */
#include "actors/equipment.h"

#include "actors/inventory.h"
#include "actors/items.h"

namespace {

bool HasUses(int slot) { return SlotFilled(slot) && g_inventory.slots[slot].usesLeft > 0; }

// The count drops before the test, so the last use, 1 to 0, empties the slot at once.
void Spend(int slot) {
  if (SlotFilled(slot) && --g_inventory.slots[slot].usesLeft <= 0) UseUpSlot(slot);
}

}  // namespace

GearPowers EquippedGear() {
  const GearItem* g = HasUses(kGearSlot) ? GearRow(g_inventory.slots[kGearSlot].index) : nullptr;
  return g ? GearPowers{g->flyingKick, g->risingDragon, g->oneShot} : GearPowers{};
}

bool GearHasUses() { return HasUses(kGearSlot); }

bool WearHasUses() { return HasUses(kWearSlot); }

void SpendGearUse() { Spend(kGearSlot); }

void SpendWeaponUse() { Spend(kWeaponSlot); }

void SpendWearUse() { Spend(kWearSlot); }
