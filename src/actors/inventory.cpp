/*
 * Moves items between the inventory rows, the equipment slots and the hero. A worn item keeps its
 * row and is copied into a slot, and slotRow ties the two together as row plus one, so that 0 can
 * mean no row. While worn, its remaining uses are counted in the slot and go back to the row when
 * it is taken off. Removing a row shifts the later ones down, so the ties are renumbered in the
 * same step.
 */
#include "actors/inventory.h"

#include <algorithm>

#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/hero.h"
#include "actors/items.h"
#include "common/korean.h"
#include "text/requests.h"

InventoryState g_inventory;

namespace {

constexpr int8_t kMessageFrames = 100;

bool IsEquipment(int category) {
  return category == kCategoryWeapon || category == kCategoryGear || category == kCategoryWear;
}

void EmptySlot(int slot) {
  g_inventory.slots[slot] = EquipSlot{};
  g_inventory.slotRow[slot] = 0;
  // The hit code chooses between shots and blows by this kind, so it must not outlast the weapon.
  if (slot == kWeaponSlot) g_combat.weaponKind = 0;
}

}  // namespace

void ResetInventory() { g_inventory = InventoryState{}; }

bool RowEmpty(int row) { return g_inventory.rows[row].index < 0; }

int FilledRows() {
  int filled = 0;
  for (int row = 0; row < kInventoryRows; ++row) filled += !RowEmpty(row);
  return filled;
}

namespace {

// Equal items are not stacked: each takes a row of its own.
int AddRow(int category, int index, int uses) {
  for (int row = 0; row < kInventoryRows; ++row) {
    if (!RowEmpty(row)) continue;
    g_inventory.rows[row] = {static_cast<int8_t>(category), index, uses};
    return row;
  }
  return -1;
}

}  // namespace

bool AddInventoryRow(int category, int index, int uses) { return AddRow(category, index, uses) >= 0; }

int GiveItem(int itemNumber) {
  int category, index;
  if (!FindItemNumber(itemNumber, category, index)) return -1;
  return AddRow(category, index, ItemUses(category, index));
}

void RemoveRow(int row) {
  if (row < 0 || row >= kInventoryRows) return;
  InventoryState& inv = g_inventory;
  for (int slot = 0; slot < kEquipSlots; ++slot) {
    // Removing row 2 empties a slot tied by 3, turns a tie of 5 into 4, and leaves ties of 0 to 2
    // as they are.
    if (inv.slotRow[slot] == row + 1) {
      EmptySlot(slot);
    } else if (inv.slotRow[slot] > row + 1) {
      --inv.slotRow[slot];
    }
  }
  for (int r = row; r + 1 < kInventoryRows; ++r) {
    inv.rows[r] = inv.rows[r + 1];
    // The worn marks move with their rows, or they would point at the neighbours.
    inv.equipped[r] = inv.equipped[r + 1];
  }
  inv.rows[kInventoryRows - 1] = InventoryRow{};
  inv.equipped[kInventoryRows - 1] = 0;
}

void Consume(int index) {
  const ConsumableItem* c = ConsumableRow(index);
  if (!c) return;
  Actor& hero = PlayerActor();
  g_textRequests.message.timer = kMessageFrames;
  // The sum is capped as an int before narrowing. The message names the table's amount even when
  // the cap cuts it: 90 of 100 plus 50 gives 100 but reports 50. The inventory row is not removed
  // here.
  if (index >= kFirstEnergyRow && index <= kLastEnergyRow) {
    hero.energy = static_cast<int16_t>(std::min<int>(hero.energy + c->amount, hero.energyMax));
    SetMessage(K("%s 섭취! 기 %3d 증가!"), c->name, c->amount);
  } else {
    hero.hp = static_cast<int16_t>(std::min<int>(hero.hp + c->amount, hero.hpMax));
    SetMessage(K("%s 섭취! 체력치 %3d 증가!"), c->name, c->amount);
  }
}

bool SlotFilled(int slot) { return g_inventory.slots[slot].kind >= 0; }

bool EquipRow(int row) {
  if (row < 0 || row >= kInventoryRows) return false;
  const InventoryRow& r = g_inventory.rows[row];
  // A null name means the table has no such row, so a bad index is turned away before anything
  // changes.
  if (!IsEquipment(r.category) || !ItemName(r.category, r.index)) return false;
  const int slot = r.category - 1;
  if (SlotFilled(slot)) return false;
  g_inventory.slots[slot] = {r.category, r.index, r.uses};
  g_inventory.equipped[row] = 1;
  g_inventory.slotRow[slot] = static_cast<uint8_t>(row + 1);
  g_textRequests.message.timer = kMessageFrames;
  SetMessage(K("%s 장착!"), ItemName(r.category, r.index));
  // Outside a fight the slot alone changes; the weapon is not put in his hand here.
  if (slot == kWeaponSlot && g_battle.active) ArmWithEquippedWeapon();
  return true;
}

void TakeOff(int slot) {
  InventoryState& inv = g_inventory;
  if (!SlotFilled(slot)) return;
  if (const int row = inv.slotRow[slot] - 1; row >= 0) {
    inv.equipped[row] = 0;
    inv.rows[row].uses = inv.slots[slot].usesLeft;
  }
  EmptySlot(slot);
}

void UseUpSlot(int slot) {
  // RemoveRow empties the slot through its tie; a slot without a row has to be emptied directly.
  if (const int row = g_inventory.slotRow[slot] - 1; row >= 0) RemoveRow(row);
  else EmptySlot(slot);
}

void ArmWithEquippedWeapon() {
  const EquipSlot& s = g_inventory.slots[kWeaponSlot];
  const WeaponItem* w = s.kind == kCategoryWeapon ? WeaponRow(s.index) : nullptr;
  // Family 2 gives kind 3. Families 4 and 5, a bad row and an empty slot all give 0, unarmed.
  ArmHero(w && w->family <= kLastHeldFamily ? w->family + 1 : 0);
}
