#pragma once
// The four item tables built into the game: consumables, weapons, gear and
// wear. Each row has the item number that scripts and the icon banks use.
// Names and descriptions are CP949, zero-padded, as in every other text of
// the game.
#include <cstddef>
#include <cstdint>

constexpr int kConsumableRows = 21;
constexpr int kWeaponRows = 17;
constexpr int kGearRows = 11;
constexpr int kWearRows = 5;
constexpr int kItemNumbers = 73;  // item numbers 0 .. 72

// Item categories, which are also the inventory's: the table a row belongs to.
enum ItemCategory : int8_t {
  kCategoryConsumable = 0,
  kCategoryWeapon = 1,
  kCategoryGear = 2,
  kCategoryWear = 3,
};
constexpr int kItemCategories = 4;

// Consumable rows with a special part to play.
constexpr int kFirstEnergyRow = 11;  // rows 11 .. 14 raise the energy meter
constexpr int kLastEnergyRow = 14;
constexpr int kMoneyBundleRow = 20;

// Weapon families; 0 .. 3 are held in the hand and give weapon kind family + 1.
constexpr int kLastHeldFamily = 3;

struct ConsumableItem {
  char name[20];
  int16_t itemNumber;
  int16_t price;
  uint8_t amount;  // hit points, or energy for rows 11 .. 14
  char description[81];
};
static_assert(sizeof(ConsumableItem) == 106 && offsetof(ConsumableItem, amount) == 24);

struct WeaponItem {
  char name[20];
  int16_t itemNumber;
  int16_t price;
  uint8_t family;  // 0 sword, 1 long gun, 2 pistol, 3 club, 4 thrown blade, 5 explosive
  uint8_t spare;
  int8_t modifiers[3];  // shown by the status display
  uint8_t uses;         // rounds or blows
  char description[80];
};
static_assert(sizeof(WeaponItem) == 110 && offsetof(WeaponItem, uses) == 29);

struct GearItem {
  char name[20];
  int16_t itemNumber;
  int16_t price;
  int16_t flyingKick;    // powers of the gear moves
  int16_t risingDragon;
  int16_t oneShot;       // positive: an armed blow kills outright
  uint8_t uses;
  char description[81];
};
static_assert(sizeof(GearItem) == 112 && offsetof(GearItem, uses) == 30);

struct WearItem {
  char name[20];
  int16_t itemNumber;
  int16_t price;
  int16_t modifiers[2];  // shown by the status display
  uint8_t uses;          // hits and shots it absorbs
  char description[81];
};
static_assert(sizeof(WearItem) == 110 && offsetof(WearItem, uses) == 28);

struct ItemTables {
  ConsumableItem consumables[kConsumableRows];
  WeaponItem weapons[kWeaponRows];
  GearItem gear[kGearRows];
  WearItem wear[kWearRows];
};
// Built on first use.
const ItemTables& Items();

// The row of a table, or null outside it: item rows come from scripts,
// saves and drops, and a bad one must show and change nothing.
const ConsumableItem* ConsumableRow(int row);
const WeaponItem* WeaponRow(int row);
const GearItem* GearRow(int row);
const WearItem* WearRow(int row);

// What every category has: null name / -1 when the row does not exist.
const char* ItemName(int category, int row);
int ItemNumber(int category, int row);
int ItemUses(int category, int row);  // 0 for consumables
int ItemPrice(int category, int row);
const char* ItemDescription(int category, int row);
// The first row of the categories, searched in their order, holding this
// item number; false when no table holds it.
bool FindItemNumber(int itemNumber, int& category, int& row);
