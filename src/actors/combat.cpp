// Damage, the four combat flags and the battle's outcome.
#include "actors/combat.h"

#include <algorithm>

#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/effects.h"
#include "actors/equipment.h"
#include "actors/hero.h"
#include "common/settings.h"
#include "common/variables.h"
#include "map/view.h"

namespace {

// The cry of a character who is hit: the chief's own, the hero's, or one
// of four by the character number.
int Voice(int charId) {
  constexpr int kChief = 68, kChiefVoice = 79, kHeroVoice = 74, kFirstVoice = 75;
  if (charId == kChief) return kChiefVoice;
  if (charId >= kFirstHeroCharId && charId <= kLastHeroCharId) return kHeroVoice;
  return kFirstVoice + charId % 4;
}

}  // namespace

void hurtReaction(Actor& a) {
  PlayOnMap(kBlowSound, a.x, a.y);
  PlayOnMap(Voice(a.charId), a.x, a.y);
  a.hurt = 1;
  a.attacking = a.guarding = a.strikeArmed = 0;
  a.special = -1;
  a.mode = kModeIdle;
}

void attackStart(Actor& a) {
  a.attacking = a.strikeArmed = 1;
  a.mode = kModeIdle;
  if (&a == &PlayerActor() && g_combat.weaponKind != 0 && EquippedGear().oneShot > 0) SpendGearUse();
}

void guardStart(Actor& a) {
  a.guarding = 1;
  a.special = -1;
  a.mode = kModeIdle;
}

void clearCombatFlags(Actor& a) {
  a.hurt = a.attacking = a.guarding = a.strikeArmed = 0;
  a.special = -1;
}

namespace {

constexpr int kBlow = 10;
constexpr int kSpinBlow = 15;
constexpr int kArmedBlow = 10;
constexpr int kWearHeal = 5;
constexpr int kEnergyPerHit = 3;
constexpr int kToughBlow = 20;
constexpr int kStreakWindow = 60;  // frames between blows that still count as a run
constexpr int16_t kVictoryFrames = 150;
constexpr int16_t kDeathFrames = 50;

void Hurt(Actor& a, int points) { a.hp = static_cast<int16_t>(a.hp - points); }

void GainEnergy(Actor& hero) {
  hero.energy = static_cast<int16_t>(std::min<int>(hero.energy + kEnergyPerHit, hero.energyMax));
}

// With the invincible-hero setting a blow kills anyone but the hero, and
// the hero takes nothing.
bool InvincibleBlow(Actor& target) {
  if (!g_settings.values.invincibleHero) return false;
  if (&target != &PlayerActor()) Hurt(target, target.hpMax);
  return true;
}

void CountBlow(Actor& attacker) {
  if (attacker.sinceLastBlow < 0 || attacker.sinceLastBlow >= kStreakWindow) attacker.blowStreak = 1;
  else ++attacker.blowStreak;
  attacker.sinceLastBlow = 0;
}

bool OutsideMap(const Actor& a) { return a.x < 0 || a.x > g_view.width || a.y < 0 || a.y > g_view.height; }

// Whether map actor `slot` is out of the fight; the dead, the unfit and
// those who left the map also lose their membership.
bool OutOfFight(int slot) {
  Actor& a = g_actors.actors[slot];
  if (OutsideMap(a)) {
    a.hp = kAbsent;
    a.battleOut = 0;
    g_battle.member[slot] = 0;
    return true;
  }
  if (a.battleOut < 0) return true;
  if (a.hp == kAbsent || a.specialCount < 1 || a.charId > 399) {
    a.battleOut = -1;
    g_battle.member[slot] = 0;
    return true;
  }
  return a.mode != kModeIdle && (a.mode < kModeRoutePlanned || a.mode > kModeRoutePausedPlanned);
}

void CountDownVictory() {
  int16_t& t = g_combat.battleResultTimer;
  if (g_settings.values.gameMakingMode) {
    SetScriptVariable(1, kBattleWon);
  } else if (t == 0) {
    t = kVictoryFrames;
  } else if (t == 1) {
    t = 0;
    SetScriptVariable(1, kBattleWon);
  } else {
    --t;
  }
}

void CountDownDeath() {
  int16_t& t = g_combat.battleResultTimer;
  if (t < 1 || t > kDeathFrames) t = kDeathFrames;
  else --t;
  if (t == 1) SetScriptVariable(1, kBattleLost);
}

}  // namespace

void applyBlow(Actor& attacker, Actor& target) {
  if (InvincibleBlow(target)) return;
  Actor& hero = PlayerActor();
  const bool byHero = &attacker == &hero;
  Hurt(target, byHero && g_combat.energySpin ? kSpinBlow : kBlow);
  if (byHero) {
    const GearPowers gear = EquippedGear();
    if (g_combat.weaponKind != 0) {
      if (gear.oneShot > 0 && !target.tough) target.hp = -1;
      SpendWeaponUse();
      Hurt(target, kArmedBlow);
    }
    if (GearHasUses() && (hero.special == 3 || hero.special == 4)) Hurt(target, gear.flyingKick + gear.risingDragon);
  }
  if (&target == &hero) {
    if (WearHasUses()) {
      SpendWearUse();
      Hurt(hero, -kWearHeal);
    }
    GainEnergy(hero);
    if (attacker.tough) Hurt(hero, kToughBlow);
  }
  CountBlow(attacker);
}

void applyPlainDamage(Actor& target) {
  if (InvincibleBlow(target)) return;
  Hurt(target, kBlow);
  if (&target == &PlayerActor()) GainEnergy(target);
}

void checkBattleResult() {
  SetScriptVariable(1, kBattleUndecided);
  const bool heroDown = PlayerActor().hp <= 0;
  if (g_battle.active) {
    bool allOut = true;
    for (int i = 1; i < g_map.mapActorCount; ++i)
      if (!OutOfFight(i)) allOut = false;
    // Both countdowns share one timer: a fallen hero's runs alone, or the
    // two would keep resetting each other and the battle would never end.
    if (allOut && !heroDown) CountDownVictory();
  }
  if (heroDown) CountDownDeath();
}
