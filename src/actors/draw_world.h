#pragma once
// The world layer of a frame: the picture at the camera, floor objects,
// shadows, then actors and objects in depth order with the overlay tiles
// that stand in front of each actor.
#include <cstdint>

#include "map/map.h"

constexpr int32_t kDrawActor = 0;
constexpr int32_t kDrawObject = 100;
constexpr int32_t kDrawOnTopKey = 9999;
constexpr int16_t kOnTopCharacter = 400;  // drawn over every other entry
constexpr int kDrawWindow = 100;          // how far beside a base line an actor is ordered by it

struct DrawEntry {
  int32_t kind;   // kDrawActor or kDrawObject
  int32_t index;  // actor slot, or the map actor count + object index
  int32_t key;    // depth
  int16_t x;      // the actor's foot point
  int16_t y;
};

struct DrawList {
  DrawEntry entries[kActorSlots + kMapObjects];
  int32_t count;
};

// Map actors in slot order, then objects in object order.
void BuildDrawList(DrawList& list);
// The exchange sort: same kinds by key, an actor and an object by the side
// of the object's base line the actor stands on when it is near that line.
void SortDrawList(DrawList& list);
// The sorted list drawn: actors with the overlay tiles in front of them, objects.
void DrawSortedList();
void DrawWorld();
