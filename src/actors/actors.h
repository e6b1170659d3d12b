#pragma once
// The actor table and the tables the actor code builds once at start-up:
// the four direction lines, the sine table and the level thresholds.
#include <cstdint>

#include "actors/actor.h"
#include "map/dont_line.h"
#include "sprites/animation_sets.h"

constexpr int kSineEntries = 180;
constexpr int kLevelThresholds = 50;
constexpr int kOccupancySide = 80;
constexpr int kOccupancyCellPixels = 50;
constexpr int kOccupancyLimit = 2000;  // positions beyond are not entered
constexpr uint8_t kNoOccupant = 255;
constexpr int kHeroForms = 3;

// The hero's character number per form (an i16 number and an i16 zero).
struct HeroForm {
  int16_t charId;
  int16_t zero;
};

struct ActorState {
  Actor actors[kActorSlots] = {};
  uint8_t occupancy[kOccupancySide * kOccupancySide] = {};
  // Direction lines for directions 0, 5, 6 and 7; 4, 1, 2 and 3 use the
  // line of their opposite with the step negated.
  DontLine directionLines[4] = {};
  float sine[kSineEntries] = {};
  int32_t levelThresholds[kLevelThresholds] = {};
  HeroForm heroForms[kHeroForms] = {{101, 0}, {102, 0}, {103, 0}};
  uint8_t heroForm = 0;
  int32_t progress = 0;  // a value of the actor code that saved games keep; a new game sets 1
};
extern ActorState g_actors;

inline Actor& PlayerActor() { return g_actors.actors[kHeroSlot]; }
// The table index of an actor of the table (its `slot` byte is data).
inline int SlotOf(const Actor& a) { return static_cast<int>(&a - g_actors.actors); }
// Slots 0 .. mapActorCount + passerSlotCount - 1.
int ActorCount();
bool IsPasserSlot(int slot);

// Back to the state of program start (tests and shutdown).
void ResetActors();
// Start-up tables.
void PrepareDirectionLines();
void BuildSineTable();
void BuildLevelThresholds();
// sin(degrees) from the table, degrees 0..179.
float SineOf(int degrees);
// The level is the i in 1..48 with T(i) <= exp < T(i + 1); below T(1) or at
// and above T(49) it is left as it is.
void ApplyLevelRule(Actor& a);
// The character number of the hero's current form.
int HeroFormCharacter();
