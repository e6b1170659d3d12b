/*
 * Decides whether a battle member attacks now and, if so, starts the move. ChooseAttack tries the
 * gun first, then checks melee reach and the limit on attackers; only a member that passes turns
 * to the hero. A gun shot returns before the attacking count is read or raised.
 */
#include "actors/attack_choice.h"

#include "actors/animation.h"
#include "actors/battle.h"
#include "actors/combat.h"
#include "actors/geometry.h"
#include "common/random.h"

namespace {

constexpr int32_t kLongGunRangeSq = 300000;
constexpr int32_t kPistolRangeSq = 150000;
constexpr int kMostAttacking = 2;

bool Armed(const Actor& a) { return a.weaponClass == 1 || a.weaponClass == 2; }

}  // namespace

int32_t ShotRange(const Actor& a) { return a.charType == 1 ? kLongGunRangeSq : kPistolRangeSq; }

void StartAttack(Actor& a, int index) {
  startSpecial(a, index);
  attackStart(a);
  a.attackBegun = 1;
}

AttackChoice ChooseAttack(Actor& m, AttackCount count) {
  int first = 0;
  if (Armed(m)) {
    if (!m.shotPending) {
      if (m.distSq >= ShotRange(m)) return AttackChoice::kNone;
      faceHero(m);
      StartAttack(m, m.weaponClass == 1 ? 0 : 1);
      return AttackChoice::kStarted;
    }
    first = m.weaponClass;  // the gun specials come first
  } else if (m.weaponClass != 0) {
    return AttackChoice::kNone;
  }
  if (m.distSq > kMeleeReachSq) return AttackChoice::kNone;
  if (count == AttackCount::kLimited && g_battle.attackingCount > kMostAttacking) return AttackChoice::kNone;
  // Raised ahead of the roll, so it stays raised even when the result is kBadRoll.
  if (count == AttackCount::kRaisedFirst) ++g_battle.attackingCount;
  faceHero(m);
  // For an unarmed member with 4 specials this gives -1 to 2, and -1 ends as kBadRoll.
  const int g = Random(m.specialCount - first) + first - 1;
  if (g < 0 || g >= m.specialCount) return AttackChoice::kBadRoll;
  StartAttack(m, g);
  if (count == AttackCount::kLimited) ++g_battle.attackingCount;
  return AttackChoice::kStarted;
}
