#include "actors/hero_control.h"

#include "actors/actors.h"
#include "actors/animation.h"
#include "actors/battle.h"
#include "input/input.h"

namespace {

constexpr int kStrafeBase = 10000;

int WalkCode(int d) {
  // Sums of the arrow values 1, 4, 9, 16 (left, right, up, down).
  switch (d) {
    case 1: return 3;
    case 4: return 7;
    case 9: return 5;
    case 10: return 4;
    case 13: return 6;
    case 16: return 1;
    case 17: return 2;
    case 20: return 0;
    default: return -1;
  }
}

int BattleCode(int d) {
  if (WalkCode(d) >= 0) return WalkCode(d);
  if (d == 36 || d == 45) return 12;
  if (d == 49 || d == 64 || d == 81 || d == 100 || d == 121 || d == 144 || d == 169 || d == 196 || d == 225)
    return 13;
  if (d == 68) return 15;
  return -1;
}

void clearCombatFlags(Actor& a) {
  a.hurt = a.attacking = a.guarding = a.strikeArmed = 0;
  a.special = -1;
}

void IdleRule(Actor& hero) {
  clearCombatFlags(hero);
  hero.attackBegun = 0;
  if (hero.anim != hero.actions[hero.idleAction % kActionSlots].anim) {
    hero.firstFramePending = 1;
    hero.frame = 0;
  }
  useAction(hero, hero.idleAction);
  hero.animStarted = 0;
  g_combat.energySpin = 0;
}

bool Turning(const Actor& a) { return a.turnTo >= 0 && a.turnTo != a.dir; }

void Walk(Actor& hero, int d) {
  const ActionEntry& move = hero.actions[hero.moveAction % kActionSlots];
  if (move.anim != hero.anim) {
    hero.frame = 0;
    hero.firstFramePending = 1;
  }
  hero.animStarted = 0;
  if (Shows(hero, kActGuard)) {
    hero.moveKind = 0;
  } else {
    if (d != hero.turnTo) {
      hero.turnFrom = hero.dir;
      hero.turnTo = static_cast<int8_t>(d);
    }
    if (Turning(hero)) {
      IdleRule(hero);
      hero.firstFramePending = 0;
      return;
    }
    hero.moveKind = 1;
  }
  hero.airborne = 0;
  if (hero.moveAction == kActSideStepRight || hero.moveAction == kActSideStepLeft) hero.animStarted = 1;
  hero.anim = move.anim;
}

}  // namespace

int readActionCode() {
  int16_t* w = g_input.words;
  int base = 0;
  // The modifier powers gear moves; without gear it is dropped.
  if (w[11] >= 1) w[11] = 0;
  else if (w[10] > 0) base = kStrafeBase;
  static constexpr int kExtraWords[] = {6, 7, 8, 9, 12, 13, 14, 15};
  for (int i = 0; i < 8; ++i)
    if (w[kExtraWords[i]] > 0) return 14 + i;
  int d = w[0] + w[1] + w[2] + w[3];
  int s = w[4] + w[5];
  for (int i = 6; i <= 16; ++i)
    if (i != 10) s += w[i];
  if (s != 0) d = s;
  if (!g_battle.active) return WalkCode(d) >= 0 ? base + WalkCode(d) : kNoInput;
  int code = BattleCode(d) >= 0 ? base + BattleCode(d) : kNoInput;
  if (g_input.held[static_cast<uint8_t>('Z')] && g_combat.weaponKind == 0) return 99999;
  if (g_input.held[static_cast<uint8_t>('X')]) return code > 11 ? 88888 : code + 88889;
  return code;
}

void controlHero() {
  Actor& hero = PlayerActor();
  const int c = readActionCode();
  if (hero.animStarted == 1) return;
  const bool walking = c >= 0 && c <= 7;
  if (hero.mode == kModeScriptWalk && walking) {
    hero.dir = static_cast<int8_t>(c);
    hero.animStarted = 1;
    hero.moveKind = 1;
    hero.mode = kModeIdle;
  }
  if (walking) Walk(hero, c);
  else IdleRule(hero);
}
