#pragma once
// What the hero carries: eleven inventory rows kept packed (filled rows
// first), which of them are worn, and the three equipment slots with the
// row each was taken from. Saved games keep all of it.
#include <cstddef>
#include <cstdint>

constexpr int kInventoryRows = 11;
constexpr int kEquipSlots = 3;  // weapon, gear, wear: slot = category - 1
constexpr int kWeaponSlot = 0;
constexpr int kGearSlot = 1;
constexpr int kWearSlot = 2;
constexpr int kEquippedForm = 2;  // the hero's only form that wears equipment

struct InventoryRow {
  int8_t category = -1;  // item category; -1 empty
  int32_t index = -1;    // row of the category's table; -1 empty
  int32_t uses = -1;     // uses left of equipment, 0 for consumables, -1 empty
};
static_assert(sizeof(InventoryRow) == 12 && offsetof(InventoryRow, index) == 4 && offsetof(InventoryRow, uses) == 8);

struct EquipSlot {
  int8_t kind = -1;       // the item's category; -1 empty
  int32_t index = -1;     // row of the category's table; -1 empty
  int32_t usesLeft = 0;
};
static_assert(sizeof(EquipSlot) == 12);

struct InventoryState {
  InventoryRow rows[kInventoryRows];
  uint8_t equipped[kInventoryRows] = {};
  EquipSlot slots[kEquipSlots];
  uint8_t slotRow[kEquipSlots] = {};  // the inventory row the slot came from, plus one; 0 none
  int8_t questItem = -1;  // the item number the status panel's quest slot shows; -1 none
};
extern InventoryState g_inventory;

// A new game's empty inventory and slots.
void ResetInventory();

bool RowEmpty(int row);
int FilledRows();
// Puts the item into the first empty row; false when all are full.
bool AddInventoryRow(int category, int index, int uses);
// The item of that number, with its table's uses, in the row returned;
// nothing (-1) when every row is full or no table holds the number.
int GiveItem(int itemNumber);
// Closes the gap at a row; a slot taken from it is emptied (the weapon's
// leaves the hero unarmed), slots taken from later rows follow their row.
void RemoveRow(int row);

// A consumable row taken: energy for the energy rows, hit points for the
// rest, neither beyond its maximum, with the message saying so.
void Consume(int index);
// Puts an equipment row on: its slot takes the row's item and uses, with
// the message naming it. False (nothing changes) for a consumable, an empty
// row or a slot that is already filled.
bool EquipRow(int row);
// Takes the slot's item off: its uses go back into its row.
void TakeOff(int slot);
bool SlotFilled(int slot);
// The slot's item is used up: it leaves the slot and the inventory.
void UseUpSlot(int slot);
// In a fight the hero holds the equipped weapon when it is held in the hand
// (and its animations load); otherwise he is unarmed.
void ArmWithEquippedWeapon();
