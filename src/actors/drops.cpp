#include "actors/drops.h"

#include <algorithm>
#include <cstdlib>

#include "actors/actors.h"
#include "actors/effects.h"
#include "actors/inventory.h"
#include "actors/items.h"
#include "common/korean.h"
#include "common/random.h"
#include "common/variables.h"
#include "map/map.h"
#include "sprites/sprite_bank.h"
#include "text/requests.h"

DropState g_drops;

namespace {

constexpr int kReach = 30;  // pixels on each axis
constexpr int kPickUpSound = 6;
constexpr int8_t kMessageFrames = 100;

// The weapon rows of each kind of armed foe: first row and how many.
struct WeaponChoice {
  uint8_t first;
  uint8_t count;
};
constexpr WeaponChoice kWeaponsOfType[] = {{0, 0}, {2, 2}, {0, 2}, {7, 3}, {4, 3}};

uint8_t ConsumableChoice() {
  if (Random(3) != 0) return kMoneyBundleRow;
  static constexpr int kFoodRanges[] = {5, 7, 10};  // rows 4 .. 4 + n - 1
  return static_cast<uint8_t>(4 + Random(kFoodRanges[Random(3)]));
}

bool Within(const ItemDrop& d, const Actor& hero) { return std::abs(d.x - hero.x) < kReach && std::abs(d.y - hero.y) < kReach; }

// The item number of what lies there; -1 for a row outside its table.
int IconOf(const ItemDrop& d) {
  return d.kind == 0 ? ItemNumber(kCategoryConsumable, d.value) : ItemNumber(kCategoryWeapon, d.value);
}

// false when the inventory is full (the drop stays).
bool TakeWeapon(ItemDrop& d) {
  const WeaponItem* w = WeaponRow(d.value);
  if (!AddInventoryRow(kCategoryWeapon, d.value, w->uses)) {
    SetMessage("%s", K("더이상의 아이템은 가질수 없읍니다."));
    return false;
  }
  d.lifetime = -1;
  SetMessage(K("%s 습득!"), w->name);
  return true;
}

void TakeConsumable(ItemDrop& d) {
  d.lifetime = -1;
  if (d.value != kMoneyBundleRow) {
    Consume(d.value);
    return;
  }
  const int amount = 500 - 50 * Random(8);
  SetScriptVariable(0, GetScriptVariable(0) + amount);
  SetMessage(K("%s %3d원 습득!"), ConsumableRow(d.value)->name, amount);
}

// A new drop takes a record some long-dead actor may still point at (the
// count starts again with every battle): that actor lets go of it.
void ReleaseRecord(int index) {
  for (int slot = 1; slot < g_map.mapActorCount; ++slot)
    if (g_actors.actors[slot].dropIndex == index) g_actors.actors[slot].dropIndex = -1;
}

}  // namespace

void ResetDrops() { g_drops = DropState{}; }

void ClearDrops() {
  g_drops.count = 0;
  for (ItemDrop& d : g_drops.drops) d.lifetime = -1;
}

void createDrop(Actor& a) {
  if (&a == &PlayerActor() || a.dropIndex >= 0 || a.tough || g_drops.count >= kDropRecords) return;
  const int index = g_drops.count++;
  ItemDrop& d = g_drops.drops[index];
  d = {a.x, a.y, kDropLifetime, 0, 0};
  const bool armed = a.charType >= 1 && a.charType <= 4;
  if (armed && Random(3) == 0) {
    const WeaponChoice w = kWeaponsOfType[a.charType];
    d.kind = static_cast<uint8_t>(a.charType);
    d.value = static_cast<uint8_t>(w.first + Random(w.count));
  } else {
    d.value = ConsumableChoice();
  }
  ReleaseRecord(index);
  a.dropIndex = static_cast<int8_t>(index);
}

void drawDrop(int x, int y, int dropIndex) {
  if (dropIndex < 0 || dropIndex >= kDropRecords) return;
  ItemDrop& d = g_drops.drops[dropIndex];
  if (d.lifetime < 0 || --d.lifetime < 0) return;
  d.x = static_cast<int16_t>(x);
  d.y = static_cast<int16_t>(y);
  DrawOnMap(g_sprites.items, IconOf(d), x, y);
}

bool pickUpDrops() {
  const Actor& hero = PlayerActor();
  bool took = false;
  for (int i = 0; i < g_drops.count && i < kDropRecords; ++i) {
    ItemDrop& d = g_drops.drops[i];
    if (d.lifetime < 0 || !Within(d, hero) || IconOf(d) < 0) continue;
    g_textRequests.message.timer = kMessageFrames;
    if (d.kind == 0) {
      TakeConsumable(d);
    } else if (!TakeWeapon(d)) {
      return false;
    }
    PlayOnMap(kPickUpSound, d.x, d.y);
    took = true;
  }
  return took;
}
