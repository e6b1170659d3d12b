#include "actors/equipment.h"

#include "actors/battle.h"

namespace {

// The gear rows: flying-kick, rising-dragon and one-shot power.
constexpr GearPowers kGearPowers[] = {
    {5, 0, 0},  {10, 0, 0}, {15, 0, 0}, {20, 0, 0},  // footwear
    {0, 10, 0}, {0, 15, 0}, {0, 20, 0}, {0, 25, 0},  // gloves
    {0, 0, 5},  {0, 0, 10}, {0, 0, 15},              // headgear
};
constexpr int kGearRows = static_cast<int>(sizeof kGearPowers / sizeof kGearPowers[0]);

bool HasUses(const EquipmentSlot& s) { return s.row >= 0 && s.usesLeft > 0; }

// True when this use emptied the slot.
bool Spend(EquipmentSlot& s) {
  if (s.row < 0 || --s.usesLeft > 0) return false;
  s = EquipmentSlot{};
  return true;
}

}  // namespace

GearPowers EquippedGear() {
  const EquipmentSlot& g = g_combat.gear;
  return HasUses(g) && g.row < kGearRows ? kGearPowers[g.row] : GearPowers{};
}

bool GearHasUses() { return HasUses(g_combat.gear); }

bool WearHasUses() { return HasUses(g_combat.wear); }

void SpendGearUse() { Spend(g_combat.gear); }

void SpendWeaponUse() {
  if (Spend(g_combat.weapon)) g_combat.weaponKind = 0;
}

void SpendWearUse() { Spend(g_combat.wear); }
