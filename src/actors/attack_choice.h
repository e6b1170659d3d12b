#pragma once
// How a battle member picks its attack: a gun when one is ready and the hero
// in range, otherwise a melee special move when the hero is within reach.
// The frame's attack decisions, the idle decision and the end of a walk
// share it and differ only in how they use the count of attacking members.
#include <cstdint>

#include "actors/actor.h"

constexpr int32_t kMeleeReachSq = 4099;  // 64 pixels

enum class AttackCount : uint8_t {
  kIgnored,      // the frame's attack decisions
  kLimited,      // idle: a melee blow needs at most two attacking, then counts itself
  kRaisedFirst,  // the end of a walk: counted before the roll, whatever the count
};

enum class AttackChoice : uint8_t {
  kNone,     // out of range, out of reach, or not allowed by the count
  kStarted,
  kBadRoll,  // the melee roll named no usable special
};

// After four blows in a row a member rests: it starts no attacks.
inline bool Resting(const Actor& a) { return a.blowStreak > 3; }
// Squared range of a gunman's shot: long guns 300000, pistols and the rest
// 150000.
int32_t ShotRange(const Actor& a);
// Special `index` as an attack: the move, the attack flags, `attackBegun`.
void StartAttack(Actor& a, int index);
// Decides for member m from its `distSq`: a gunman without a shot in flight
// fires when the hero is in range (class 1 special 0, class 2 special 1);
// one with a shot in flight fights hand to hand from special 1 or 2. Melee
// within 64 pixels faces the hero and rolls random(specialCount - f) + f - 1,
// so the last special is never picked.
AttackChoice ChooseAttack(Actor& m, AttackCount count);
