/*
 * Prepares the hero: the animations of his form and of the weapon he holds, and the values of a
 * new game. The weapon animations are looked up by his character, so a change of form must go
 * through ReloadHeroSet before ArmHero or LoadWeaponSet.
 */
#include "actors/hero.h"

#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/inventory.h"
#include "common/variables.h"
#include "sprites/animation_sets.h"

namespace {

constexpr int16_t kStartHp = 140;
constexpr int kStartMoney = 3000;

}  // namespace

void ReloadHeroSet() {
  const int charId = HeroFormCharacter();
  ByteReader info = ReadIndexFile();
  ReadAnimationSet(info, charId, g_animation.sets[0], {false, false});
  // Set 0 is now filled, so the count must cover it; a larger count stays.
  if (g_animation.setCount < 1) g_animation.setCount = 1;
  PlayerActor().charId = static_cast<int16_t>(charId);
}

void LoadWeaponSet(int weapon) {
  const int charId = WeaponSetCharacter(PlayerActor().charId, weapon);
  if (charId >= 0) ReadWeaponSet(charId);
}

void ArmHero(int kind) {
  const bool armed = kind >= 1 && kind <= kLastWeaponKind;
  g_combat.weaponKind = static_cast<int8_t>(armed ? kind : 0);
  // Kinds start at 1 and weapon sets at 0: a pistol, kind 3, loads set 2.
  if (armed) LoadWeaponSet(kind - 1);
}

void ResetHeroAnimationSetUp() { g_animation.weapon = AnimationSet{}; }

void ResetHeroForNewGame() {
  ResetHeroAnimationSetUp();
  Actor& hero = PlayerActor();
  hero.energy = 0;
  hero.energyMax = 100;
  hero.exp = 100;
  hero.statA = 120;
  hero.heroStatUnshown = 100;
  hero.statB = 100;
  hero.statC = 50;
  hero.statD = 100;
  hero.hp = hero.hpMax = kStartHp;
  SetScriptVariable(0, kStartMoney);
  ApplyLevelRule(hero);
  ResetInventory();
}
