#pragma once
// Gunfire: shots fly in straight steps of their shooter's direction until
// they reach a collision line, an actor or the end of their range. Shots
// have no picture; where they stop, a puff of smoke shows.
#include <cstdint>

#include "actors/actor.h"
#include "actors/geometry.h"

constexpr int kShotRecords = 100;

struct Shot {
  uint8_t inUse = 0;
  int8_t owner = 0;  // the shooter's slot
  uint8_t spare[2] = {};
  int32_t dir = 0;   // 0 .. 7
  int32_t startX = 0;
  int32_t startY = 0;
  int32_t x = 0;
  int32_t y = 0;
};
static_assert(sizeof(Shot) == 24);

struct ShotState {
  Shot shots[kShotRecords];
};
extern ShotState g_shots;

// A shot's step in each frame by its direction (0 .. 7).
Step shotStep(int dir);
// Map loads and battle ends: no shot is in flight.
void ClearShots();
// A gun goes off: a shot leaves from the shooter, who waits for it to land
// before firing again. The hero's gun spends a round.
void fireShot(Actor& shooter);
// Once per gameplay frame: every shot in flight takes its step.
void updateShots();
