/*
 * Holds the shared actor table and fills the lookup tables kept beside it. BuildSineTable and
 * BuildLevelThresholds must run before SineOf and ApplyLevelRule are used, and again after
 * ResetActors, which zeroes their tables. Map actors take the first slots and passers follow them,
 * so ActorCount bounds a loop over both.
 */
#include "actors/actors.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "map/map.h"

ActorState g_actors;

int ActorCount() { return g_map.mapActorCount + g_map.passerSlotCount; }

bool IsPasserSlot(int slot) { return slot >= g_map.mapActorCount && slot < ActorCount(); }

void ResetActors() {
  g_actors = ActorState{};
  // A fresh ActorState leaves the grid at 0, not 255, so the empty mark has to be written
  // separately.
  std::fill(std::begin(g_actors.occupancy), std::end(g_actors.occupancy), kNoOccupant);
}

void PrepareDirectionLines() {
  // Far ends for directions 0, 5, 6 and 7, from (2000, 2000): diagonals run 5:3.
  static constexpr int kEnds[4][2] = {{4000, 3200}, {2000, 0}, {4000, 800}, {4000, 2000}};
  for (int i = 0; i < 4; ++i) g_actors.directionLines[i] = MakeDontLine(2000, 2000, kEnds[i][0], kEnds[i][1]);
}

void BuildSineTable() {
  for (int i = 0; i < kSineEntries; ++i)
    g_actors.sine[i] = static_cast<float>(std::sin(i * std::numbers::pi / 180.0));
}

void BuildLevelThresholds() {
  // The steps grow by 100 each time: 0, 400, 900, 1500. An actor with 1000 exp is therefore level
  // 2.
  g_actors.levelThresholds[0] = 0;
  for (int i = 1; i < kLevelThresholds; ++i)
    g_actors.levelThresholds[i] = g_actors.levelThresholds[i - 1] + 100 * i + 300;
}

// Degrees outside the table clamp to entry 0 or 179; they do not wrap.
float SineOf(int degrees) { return g_actors.sine[degrees < 0 ? 0 : degrees >= kSineEntries ? kSineEntries - 1 : degrees]; }

void ApplyLevelRule(Actor& a) {
  const int32_t* t = g_actors.levelThresholds;
  for (int i = 1; i < kLevelThresholds - 1; ++i)
    if (t[i] <= a.exp && a.exp < t[i + 1]) a.level = static_cast<int16_t>(i);
}

int HeroFormCharacter() {
  const int form = g_actors.heroForm < kHeroForms ? g_actors.heroForm : 0;
  return g_actors.heroForms[form].charId;
}
