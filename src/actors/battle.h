#pragma once
// The state of a battle and of the hero's fighting: who takes part, the
// places around the hero, the tactics clock, the hero's combo and input
// ring and the countdown that decides the outcome.
// Saved games keep these tables.
#include <cstdint>

#include "map/map.h"

constexpr int kPlaces = 8;          // places around the hero, by direction
constexpr int kInputRingSize = 120;
constexpr int kStartTactics = 100;  // the tactics clock at a battle's start

struct BattleState {
  int32_t active = 0;                     // battleOn
  uint8_t member[kActorSlots] = {};       // 1 = takes part in the battle
  int16_t memberCount = 0;                // members at the start, the hero included
  uint8_t tacticsTimer = 0;               // also makes the minimap dots blink
  uint8_t tacticsPeriod = 0;
  int8_t ringOwner[kPlaces] = {-1, -1, -1, -1, -1, -1, -1, -1};
  uint8_t closeCount = 0;                 // members within 100 pixels of the hero
  uint8_t attackingCount = 0;             // members with `attacking` set
};
extern BattleState g_battle;

struct CombatState {
  int8_t weaponKind = 0;     // 0 none, 1 sword, 2 long gun, 3 pistol, 4 club
  uint8_t energySpin = 0;    // ends with each of the hero's animations
  uint8_t heroAttackedThisFrame = 0;
  int8_t targetSlot = -1;    // the member nearest to the hero
  int8_t comboLastA = -1;
  int8_t comboLastB = -1;
  int8_t currentSpecial = -1;
  uint8_t comboCountA = 0;
  uint8_t comboCountB = 0;
  int8_t inputRing[kInputRingSize];
  int8_t ringPos = 0;
  int8_t ringMark = 0;
  int8_t chainLeader = -1;   // killing this slot kills every later map actor
  int16_t battleResultTimer = 0;
  CombatState() {
    for (int8_t& e : inputRing) e = -1;
  }
};
extern CombatState g_combat;

// Script variable 1 while a battle runs: nothing decided, won, lost.
constexpr int32_t kBattleUndecided = 52;
constexpr int32_t kBattleWon = 50;
constexpr int32_t kBattleLost = 51;

void ResetBattle();
bool IsMember(int slot);
// The minimap window in every composed frame of a battle (the display's
// overlay step), and the blinking dot of each member over it.
void DrawBattleMinimap();
void DrawMinimapDots();
