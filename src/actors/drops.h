#pragma once
// What fallen foes leave on the ground: money, food, medicine or a weapon of
// their kind, lying where they fell for 400 frames, and the hero picking it
// up by walking over it.
#include <cstdint>

#include "actors/actor.h"

constexpr int kDropRecords = 35;
constexpr int16_t kDropLifetime = 400;

// kind 0: value is a consumable row; kinds 1 .. 4 (the foe's `charType`):
// value is a weapon row.
struct ItemDrop {
  int16_t x = 0;
  int16_t y = 0;
  int16_t lifetime = -1;  // frames left; negative: gone
  uint8_t kind = 0;
  uint8_t value = 0;
};
static_assert(sizeof(ItemDrop) == 8);

struct DropState {
  ItemDrop drops[kDropRecords];
  int32_t count = 0;  // drops created on this map (since the battle began)
};
extern DropState g_drops;

void ResetDrops();
// At a battle's end every drop is gone.
void ClearDrops();

// A foe has just died: it may leave a drop.
void createDrop(Actor& a);
// Once per frame for a dead actor whose blinking has ended: its drop ages
// and, while it lasts, its icon lies where the actor fell.
void drawDrop(int x, int y, int dropIndex);
// The hero takes every drop within 30 pixels; true when he took something.
bool pickUpDrops();
