/*
 * Turns the keys of a frame into the hero's next action. controlHero reads one action code and
 * picks the nearest battle member as target; while an animation is running the code only goes into
 * the input ring, otherwise its range selects a roll, a strafe, a walk, an attack or the idle
 * rule. Attack codes start at 12, and taking 12 off gives the number that the combo rules and then
 * startSpecial work with. The ring, the combo counts and the energy spin flag last from frame to
 * frame in g_combat.
 */
#include "actors/hero_control.h"

#include <algorithm>
#include <cstdint>

#include "actors/actors.h"
#include "actors/animation.h"
#include "actors/battle.h"
#include "actors/combat.h"
#include "actors/drops.h"
#include "actors/effects.h"
#include "actors/equipment.h"
#include "actors/geometry.h"
#include "common/directions.h"
#include "input/input.h"

namespace {

constexpr int kStrafeBase = 10000;
constexpr int kGuardBase = 20000;
constexpr int kFirstAttack = 12;
constexpr int kRollHpNeeded = 5;
constexpr int kRollCost = 2;
constexpr int kSpinCost = 12;
constexpr int kComboBlows = 2;  // presses counted before the combo's last
constexpr int kDashSpecial = 8;
constexpr int kFlyingKickSpecial = 3;
constexpr int kRisingDragonSpecial = 4;
constexpr int kFrontKickSpecial = 7;
constexpr int kRingAnim = 9;     // the animation during which a press chains a flying kick
constexpr int kRingChainPos = 111;
constexpr int kRingChainWindow = 60;
constexpr int kRingMarked = -9;

// Takes a sum of key words and tries the arrows first. Less kFirstAttack, 12 and 13 become attacks
// 0 and 1, and 15 becomes special 3, the flying kick.
int BattleCode(int d) {
  if (ArrowDirection(d) >= 0) return ArrowDirection(d);
  if (d == 36 || d == 45) return 12;
  if (d == 49 || d == 64 || d == 81 || d == 100 || d == 121 || d == 144 || d == 169 || d == 196 || d == 225)
    return 13;
  if (d == 68) return 15;
  return -1;
}

// The modifier with bare hands and gear: the gear's moves by the attack
// key held. -1 when the modifier gives nothing (it is then dropped).
int GearMoveCode(int attackSum) {
  if (g_combat.weaponKind != 0 || !GearHasUses()) return -1;
  const GearPowers g = EquippedGear();
  // Codes 16 and 15 less kFirstAttack are specials 4 and 3, the rising dragon and the flying kick.
  if (attackSum == 36 && g.risingDragon > 0) return 16;
  if (attackSum == 49 && g.flyingKick > 0) return 15;
  return -1;
}

bool Turning(const Actor& a) { return a.turnTo >= 0 && a.turnTo != a.dir; }

void ClearRing() {
  // Empty slots hold -1 because 0 stands for a first-attack press.
  std::fill(std::begin(g_combat.inputRing), std::end(g_combat.inputRing), static_cast<int8_t>(-1));
  g_combat.ringPos = 0;
}

// While an action plays the keys only go into the ring; a first-attack
// press late in animation 9 chains a flying kick.
void RecordInput(Actor& hero, int c) {
  CombatState& s = g_combat;
  for (int i = 0; i < kInputRingSize; ++i)
    if (s.inputRing[i] == 0) {
      // Wiping the press makes it count once; with several in the ring, the last slot gives the
      // mark.
      s.inputRing[i] = -1;
      s.ringMark = static_cast<int8_t>(i);
      s.ringPos = kRingMarked;
    }
  if (hero.anim == kRingAnim && s.ringPos == kRingMarked) {
    s.ringPos = kRingChainPos;
    // The difference is below 60 from a mark of 52 on: 111 - 52 is 59, while 111 - 51 is 60 and
    // too much.
    if (hero.frame >= 5 && kRingChainPos - s.ringMark < kRingChainWindow) {
      startSpecial(hero, kFlyingKickSpecial);
      hero.firstFramePending = 0;
      attackStart(hero);
      PlayOnMap(kComboSound, hero.x, hero.y);
      ClearRing();
      return;
    }
    s.ringPos = 0;
  }
  if (hero.anim == kRingAnim) return;
  if (s.ringPos < 0 || s.ringPos >= kInputRingSize) s.ringPos = 0;  // a mark left outside the ring
  s.inputRing[s.ringPos] = static_cast<int8_t>(c - kFirstAttack);
  if (++s.ringPos >= kInputRingSize) s.ringPos = 0;
}

void IdleRule(Actor& hero) {
  clearCombatFlags(hero);
  hero.attackBegun = 0;
  // Restarts only on a change of animation; doing it every idle frame would hold him on frame 0.
  if (hero.anim != hero.actions[hero.idleAction % kActionSlots].anim) {
    hero.firstFramePending = 1;
    hero.frame = 0;
  }
  useAction(hero, hero.idleAction);
  hero.animStarted = 0;
  // The flag lives until he next comes through here, so it still covers the attack it was set for.
  g_combat.energySpin = 0;
}

// A new direction is first noted in turnTo, and he stands until dir matches it. While he shows the
// guard he neither turns nor picks anything up.
void Walk(Actor& hero, int d) {
  const ActionEntry& move = hero.actions[hero.moveAction % kActionSlots];
  if (move.anim != hero.anim) {
    hero.frame = 0;
    hero.firstFramePending = 1;
  }
  hero.animStarted = 0;
  int16_t anim = move.anim;
  if (Shows(hero, kActGuard)) {
    hero.moveKind = 0;
  } else {
    if (d != hero.turnTo) {
      hero.turnFrom = hero.dir;
      hero.turnTo = static_cast<int8_t>(d);
    }
    if (Turning(hero)) {
      IdleRule(hero);
      // IdleRule may just have set this flag; a turn goes on without it.
      hero.firstFramePending = 0;
      return;
    }
    hero.moveKind = 1;
    if (pickUpDrops()) {  // he stoops for what he walked onto
      anim = hero.actions[kActPickUp].anim;
      hero.moveKind = 0;
      hero.frame = 0;
      hero.firstFramePending = 1;
      clearCombatFlags(hero);
    }
  }
  hero.airborne = 0;
  // Side-steps, and a move that shares the jump's animation, play to their end: with the flag set,
  // controlHero only records keys.
  if (hero.moveAction == kActSideStepRight || hero.moveAction == kActSideStepLeft) hero.animStarted = 1;
  if (anim == hero.actions[kActJump].anim) hero.animStarted = 1;
  hero.anim = anim;
}

// Side-stepping round the nearest member while the strafe key is held; the
// walk itself is the move action, now a side-step.
void Strafe(Actor& hero, int d) {
  // The caller has checked that the slot is above 0; without a member it is -1 and must not be
  // used as an index.
  const Actor& target = g_actors.actors[g_combat.targetSlot];
  hero.faceDir = static_cast<int8_t>(directionBetweenActors(hero, target));
  if (d != hero.faceDir) {
    if (hero.turnTo != d) {
      hero.turnFrom = hero.dir;
      hero.turnTo = static_cast<int8_t>(d);
    }
    // The side comes from where he faces relative to the target. With the target in direction 0,
    // facing 7, 6 or 5 steps left and 1, 2 or 3 steps right; 0 and 4 leave the move action as it
    // was.
    for (int k = 1; k <= 3; ++k) {
      if (wrapDirection(hero.faceDir - k) == hero.dir) hero.moveAction = kActSideStepLeft;
      if (wrapDirection(hero.faceDir + k) == hero.dir) hero.moveAction = kActSideStepRight;
    }
  }
  Walk(hero, d);
}

// The combos of connecting blows; returns the special to start, or -1 when
// special 1 has started at once.
int ApplyCombos(Actor& hero, int h) {
  CombatState& s = g_combat;
  if (hero.attackBegun) {
    if (s.comboLastA == 0 && h == 0) {
      // The test uses the count before it goes up: two presses bring it to 1 and 2, and the third
      // finds 2 and becomes special 8.
      if (s.comboCountA++ >= kComboBlows) {
        PlayOnMap(kComboSound, hero.x, hero.y);
        h = kDashSpecial;
        s.comboLastA = -1;
        s.comboCountA = 0;
      }
    }
    s.comboLastB = -1;
    s.comboCountB = 0;
  } else if (s.comboLastB == kFrontKickSpecial && h == 1) {
    if (s.comboCountB++ >= kComboBlows) {
      PlayOnMap(kComboSound, hero.x, hero.y);
      s.comboLastB = -1;
      s.comboCountB = 0;
      // Tells Attack to start special 1 directly, without the change of 1 into the front kick.
      return -1;
    }
  } else {
    s.comboLastA = -1;
    s.comboCountA = 0;
  }
  return h;
}

void BeginAttack(Actor& hero, int h) {
  startSpecial(hero, h);
  g_combat.currentSpecial = hero.special;
  attackStart(hero);
  g_combat.heroAttackedThisFrame = 1;
  // A gear move costs one use, but an energy spin, which arrives as the same flying kick, has
  // already been paid for in energy.
  if ((h == kFlyingKickSpecial || h == kRisingDragonSpecial) && !g_combat.energySpin) SpendGearUse();
  // Foes mark a dodged swing in struck during reactAndTick, which runs after hero control, so this
  // removes old marks and not those of the new swing.
  for (int i = 1; i < g_map.mapActorCount; ++i) g_actors.actors[i].struck = 0;
}

void Attack(Actor& hero, int c) {
  const int h = ApplyCombos(hero, c - kFirstAttack);
  if (h < 0) return BeginAttack(hero, 1);
  pickUpDrops();
  // Attack 1 is carried out as special 7, the number the second combo looks for in comboLastB.
  BeginAttack(hero, h == 1 ? kFrontKickSpecial : h);
}

void Roll(Actor& hero, int c) {
  // controlHero lets him roll from 5 hp up, so at least 3 remain.
  hero.hp = static_cast<int16_t>(hero.hp - kRollCost);
  useAction(hero, kActRoll);
  hero.animStarted = 1;
  hero.frame = 0;
  // kRollCode alone keeps his direction; kRollCode + 4 rolls in direction 3.
  if (c > kRollCode) hero.dir = static_cast<int8_t>(c - kRollCode - 1);
  clearCombatFlags(hero);
}

void Guard(Actor& hero, int c) {
  hero.dir = static_cast<int8_t>(c - kGuardBase);
  useAction(hero, kActGuard);
  hero.animStarted = 1;
  guardStart(hero);
}

}  // namespace

// Tests run from the most specific to the most general: gear moves, the extra words, then the
// summed keys. An attack sum replaces the arrows, so an attack wins over a walk. Outside battle
// the summed keys yield nothing but arrow directions.
int readActionCode() {
  int16_t* w = g_input.words;
  const int attackSum = w[4] + w[5];
  int base = 0;
  if (w[11] >= 1) {
    const int gearMove = GearMoveCode(attackSum);
    if (gearMove >= 0) return gearMove;
    // The modifier is part of the sum below, and left in place it would keep an attack key from
    // matching its code.
    w[11] = 0;
  } else if (w[10] > 0) {
    base = kStrafeBase;
  }
  static constexpr int kExtraWords[] = {6, 7, 8, 9, 12, 13, 14, 15};
  for (int i = 0; i < 8; ++i)
    if (w[kExtraWords[i]] > 0) return 14 + i;
  int d = w[0] + w[1] + w[2] + w[3];
  int s = attackSum;
  for (int i = 6; i <= 16; ++i)
    if (i != 10) s += w[i];
  if (s != 0) d = s;
  if (!g_battle.active) return ArrowDirection(d) >= 0 ? base + ArrowDirection(d) : kNoInput;
  const int code = BattleCode(d) >= 0 ? base + BattleCode(d) : kNoInput;
  if (g_input.held[static_cast<uint8_t>('Z')] && g_combat.weaponKind == 0) return kEnergySpinCode;
  // An arrow gives a roll that way; attack and strafe codes lie above 11 and give a roll straight
  // ahead.
  if (g_input.held[static_cast<uint8_t>('X')]) return code > 11 ? kRollCode : code + kRollCode + 1;
  return code;
}

int NearestMember() {
  const Actor& hero = PlayerActor();
  int best = -1;
  int32_t bestSq = 0;
  for (int i = 1; i < g_map.mapActorCount; ++i) {
    if (!g_battle.member[i]) continue;
    const int32_t sq = distanceSq(g_actors.actors[i], hero);
    // On equal distances the lower slot stays the target.
    if (best < 0 || sq < bestSq) {
      best = i;
      bestSq = sq;
    }
  }
  return best;
}

void controlHero() {
  Actor& hero = PlayerActor();
  // Read before the animation test because the ring needs the code too.
  int c = readActionCode();
  g_combat.targetSlot = static_cast<int8_t>(NearestMember());
  g_combat.heroAttackedThisFrame = 0;
  if (hero.animStarted == 1) {
    RecordInput(hero, c);
    return;
  }
  ClearRing();
  if (c >= kRollCode && c < kEnergySpinCode) {
    if (hero.hp >= kRollHpNeeded) return Roll(hero, c);
    // Too weak to roll, he falls through to the idle rule.
    c = kNoInput;
  }
  if (c == kEnergySpinCode) {
    // More than a quarter is needed: with a maximum of 100, an energy of 26 is enough and leaves
    // 14, while 25 does nothing.
    if (hero.energy > (hero.energyMax >> 2)) {
      g_combat.energySpin = 1;
      hero.energy = static_cast<int16_t>(std::max(0, hero.energy - kSpinCost));
      // Continues as the flying kick code. energySpin must be set by now, or BeginAttack would
      // charge a gear use.
      c = 15;
    } else {
      c = kNoInput;
    }
  }
  if (c >= kGuardBase && c < kGuardBase + 8) return Guard(hero, c);
  const bool strafing = c >= kStrafeBase && c < kStrafeBase + 8;
  const int walkDir = strafing ? c - kStrafeBase : c;
  const bool walking = strafing || (c >= 0 && c <= 7);
  // A direction key ends a scripted walk and gives the player control again.
  if (hero.mode == kModeScriptWalk && walking) {
    hero.dir = static_cast<int8_t>(walkDir);
    hero.animStarted = 1;
    hero.moveKind = 1;
    hero.mode = kModeIdle;
  }
  // Without a member to circle, the strafe key gives a plain walk.
  if (strafing && g_combat.targetSlot > 0) Strafe(hero, walkDir);
  else if (walking) Walk(hero, walkDir);
  else if (c >= kFirstAttack && c <= 21) Attack(hero, c);
  else IdleRule(hero);
}
