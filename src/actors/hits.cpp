// Who hits whom in a frame: the hero's blows on the members and on
// breakable map objects, then the members' blows on the hero.
#include <cstdint>

#include "actors/actors.h"
#include "actors/animation.h"
#include "actors/battle.h"
#include "actors/combat.h"
#include "actors/effects.h"
#include "actors/geometry.h"
#include "actors/hero.h"
#include "actors/shots.h"
#include "common/random.h"
#include "map/map.h"

namespace {

// Compared with squared distances, so no square root is taken. The limits differ at the edge: a
// member at exactly 6400 is within reach, while one at exactly 2500 is not pushed.
constexpr int32_t kReachSq = 6400;  // 80 pixels
constexpr int32_t kPushSq = 2500;   // 50 pixels
constexpr int kDragonStrikeStep = 4;
constexpr int16_t kDragonStrike = 70;
constexpr int16_t kStandingAnim = 0;
constexpr int16_t kLyingAnim = 6;

bool HeavyMove(const Actor& hero) { return hero.special == 3 || hero.special == 4; }

// Whether (x, y) lies on the side `a` faces (the side behind it when it
// moves backwards).
bool OnFacingSide(const Actor& a, int x, int y) {
  // A point level with the actor counts as ahead, and a move kind above 1 turns the answer round.
  // Facing direction 3 at x 100, a point at x 90 passes; with move kind 2 it fails and x 110
  // passes.
  bool ahead;
  switch (a.dir) {
    case 1: ahead = y >= a.y; break;
    case 2:
    case 3:
    case 4: ahead = x <= a.x; break;
    case 5: ahead = y <= a.y; break;
    default: ahead = x >= a.x; break;
  }
  return a.moveKind <= 1 ? ahead : !ahead;
}

bool InFrontBox(const Actor& a, int x, int y) { return frontBoxDirection(a, x, y) >= 0; }

void Spark(Actor& a) {
  a.hitX = a.x;
  a.hitY = a.y - kSparkHeight;
}

// The move kind is written after useAction, so the caller's value is the one that stands.
void StartReaction(Actor& a, int slot, int moveKind) {
  useAction(a, slot);
  a.moveKind = static_cast<int8_t>(moveKind);
  a.animStarted = 1;
  a.firstFramePending = 1;
}

// The member ends up facing against the hero's direction. Both turn fields get that same
// direction, so no half-finished turn is left over from before the blow.
void HeavyBlowReaction(Actor& m, const Actor& hero) {
  m.frame = 0;
  StartReaction(m, kActHeavyBlow, m.actions[kActHeavyBlow].moveKind);
  m.turnFrom = m.turnTo = m.dir = static_cast<int8_t>(oppositeDirection(hero.dir));
}

// The chain leader's fall takes every later map actor still standing with
// him (the fallen stay down: giving them his hit points would raise them).
void FellWithLeader(int slot, const Actor& hero) {
  // Runs after the leader's hit points have dropped to zero or below, and copies that value. With
  // the leader in slot 3 of 8 map actors at -5, those of slots 4 to 7 still above zero go to -5
  // and fall; slots before him are untouched.
  if (slot != g_combat.chainLeader) return;
  const int16_t hp = g_actors.actors[slot].hp;
  for (int i = slot + 1; i < g_map.mapActorCount; ++i) {
    Actor& a = g_actors.actors[i];
    if (a.hp <= 0) continue;
    a.hp = hp;
    HeavyBlowReaction(a, hero);
  }
}

// A member that survives a plain blow doubles up, is knocked back or rolls away.
void LightReaction(Actor& m, const Actor& hero) {
  // With Random(3) drawing 0 to 2 evenly, six cases in nine double up on the spot, two are knocked
  // back with move kind 2, and one rolls.
  const int r = Random(3);
  if (r < 2) StartReaction(m, kActStruckBody, 0);
  else if (Random(3) != 0) StartReaction(m, kActStruckBody, 2);
  else StartReaction(m, kActRoll, m.actions[kActRoll].moveKind);
  // During the energy spin the hero's direction changes from frame to frame, so the member's
  // facing comes from the two positions instead.
  m.dir = static_cast<int8_t>(g_combat.energySpin ? directionBetweenActors(m, hero) : oppositeDirection(hero.dir));
}

// The struck mark is set before the guard is looked at, so a blocked blow counts as well and
// MeleePass passes over this member while the mark stays. Special 3 goes through a guard; any
// other move stops there without damage.
void HeroHits(Actor& hero, Actor& m, int slot) {
  hurtReaction(m);
  m.struck = 1;
  m.dir = static_cast<int8_t>(oppositeDirection(hero.dir));
  Spark(m);
  if (Shows(m, kActGuard) && hero.special != 3) {
    m.guardBlocked = 1;
    return;
  }
  m.guardBlocked = 0;
  applyBlow(hero, m);
  if (m.hp <= 0) {
    HeavyBlowReaction(m, hero);
    FellWithLeader(slot, hero);
    return;
  }
  m.frame = 0;
  if (HeavyMove(hero)) return HeavyBlowReaction(m, hero);
  // Reached when the member survives an unguarded blow that is not special 3 or 4, so blocked and
  // killing blows leave the combo record alone. Specials 0 and 7 then give the light reaction,
  // other values the heavy one.
  g_combat.comboLastA = g_combat.comboLastB = g_combat.currentSpecial;
  hero.attackBegun = 1;
  if (hero.special != 0 && hero.special != 7) HeavyBlowReaction(m, hero);
  else LightReaction(m, hero);
}

// A member in one of these actions is passed over by MeleePass, so a reaction plays on without
// being restarted by the next blow.
bool DownOrAway(const Actor& m) {
  return Shows(m, kActHeavyBlow) || Shows(m, kActStruckBody) || Shows(m, kActGettingUp) || Shows(m, kActRoll);
}

void MeleePass(Actor& hero, bool strikes) {
  for (int i = 1; i < g_map.mapActorCount; ++i) {
    Actor& m = g_actors.actors[i];
    if (!g_battle.member[i] || m.distSq > kReachSq || m.battleOut < 0 || m.struck || m.charId > 400 || DownOrAway(m))
      continue;
    if (!OnFacingSide(hero, m.x, m.y)) continue;
    // The spin drops the narrow front box but keeps the facing side test above. As resolveHits
    // turns the hero, that side sweeps round him.
    if (!g_combat.energySpin && !InFrontBox(hero, m.x, m.y)) continue;
    if (strikes) HeroHits(hero, m, i);
  }
}

// A jump that does not strike shoves back every member close by.
void ShoveCloseMembers(const Actor& hero) {
  for (int i = 1; i < g_map.mapActorCount; ++i) {
    Actor& m = g_actors.actors[i];
    // A member busy with a special (0 or more) holds his ground.
    if (!g_battle.member[i] || m.distSq >= kPushSq || m.special >= 0) continue;
    m.dir = static_cast<int8_t>(oppositeDirection(hero.dir));
    m.moveKind = static_cast<int8_t>(m.moveKind + 3);
    m.mode = kModeIdle;
    m.ring = -1;
  }
}

void BreakObjects(const Actor& hero) {
  // Bounded by the array size as well as the map's count, so a larger count cannot read past the
  // objects. Several objects can break from one blow, and the state set here keeps a breaking one
  // from being started again.
  for (int i = 0; i < g_map.objectCount && i < kMapObjects; ++i) {
    MapObject& o = g_map.objects[i];
    if (o.state >= kObjectBreaking || o.state == kObjectFloor) continue;
    if (!InFrontBox(hero, o.x, o.y) || distanceSq(hero.x, hero.y, o.x, o.y) > kReachSq) continue;
    o.state = kObjectBreaking;
    PlayOnMap(kBlowSound, o.x, o.y);
  }
}

void HeroIsHit(Actor& hero, Actor& m) {
  hurtReaction(hero);
  // A guard helps only when the hero faces the member: a blow from another direction goes through
  // and does damage. A blocked blow still shows the spark and turns him.
  if (Shows(hero, kActGuard) && hero.dir == directionBetweenActors(hero, m)) {
    hero.guardBlocked = 1;
  } else {
    applyBlow(m, hero);
    hero.frame = 0;
    hero.guardBlocked = 0;
    if (hero.hp <= 0) {
      StartReaction(hero, kActHeavyBlow, hero.actions[kActHeavyBlow].moveKind);
    } else {
      // The draw gives 3, 4 or 5, which is itself the action slot, except that 4 is replaced by
      // kActStruck with move kind 2.
      const int r = Random(3) + 3;
      if (r == 4) StartReaction(hero, kActStruck, 2);
      else StartReaction(hero, r, hero.actions[r].moveKind);
    }
  }
  // The guarded branch does not go through StartReaction, so the restart marks are set here for
  // both outcomes.
  hero.animStarted = 1;
  hero.firstFramePending = 1;
  Spark(hero);
  hero.turnFrom = hero.turnTo = hero.dir = static_cast<int8_t>(oppositeDirection(m.dir));
}

// Two characters fire on a fixed beat of a move that does not strike.
bool FiresOnBeat(const Actor& m) {
  // One exact frame and timer value is required, so the move's other ticks do not fire.
  if (m.frame != 2 || m.frameTimer != 1) return false;
  return (m.charId == 64 && m.special == 1) || (m.charId == 71 && m.special == 0);
}

void MemberStrikes(Actor& hero, Actor& m) {
  const bool strikes = CurrentStrike(m, *lookUpAnimation(m, m.dir).descriptor) != 0;
  if (!strikes) {
    // A member jumping forward within 50 pixels shoves the hero as ShoveCloseMembers does members,
    // unless a special protects him.
    if (m.moveKind == 1 && m.airborne == 1 && m.distSq < kPushSq && hero.special < 0) {
      hero.dir = static_cast<int8_t>(oppositeDirection(m.dir));
      hero.moveKind = static_cast<int8_t>(hero.moveKind + 3);
      hero.mode = kModeIdle;
      hero.ring = -1;
    } else if (FiresOnBeat(m)) {
      fireShot(m);
    }
    return;
  }
  // Weapon class below 1 needs the hero in the front box and within reach. Class 1 with special 0,
  // and class 2 with special 0 or 1, shoot at whatever distance; their other moves need reach
  // alone. Class 1 with special 3 at squared distance 6500 therefore does nothing.
  if (m.weaponClass < 1 && (!InFrontBox(m, hero.x, hero.y) || m.distSq > kReachSq)) return;
  if (m.weaponClass == 1 && m.special == 0) {
    if (m.frameTimer == 2) fireShot(m);
  } else if (m.weaponClass == 2 && (m.special == 0 || m.special == 1)) {
    fireShot(m);
  } else if (m.weaponClass < 1 || m.distSq <= kReachSq) {
    HeroIsHit(hero, m);
  }
}

void EnemyPass(Actor& hero) {
  // The spin, a roll, getting up and specials 3 and 4 make the hero untouchable for the whole
  // pass.
  if (g_combat.energySpin || Shows(hero, kActRoll) || Shows(hero, kActGettingUp) || HeavyMove(hero)) return;
  for (int i = 1; i < g_map.mapActorCount; ++i) {
    Actor& m = g_actors.actors[i];
    if (!g_battle.member[i] || m.battleOut < 0 || m.anim == kStandingAnim) continue;
    // A member showing his walking or idle action is not attacking; the modulo brings the action
    // number into the range of slots.
    if (Shows(m, m.moveAction % kActionSlots) || Shows(m, m.idleAction % kActionSlots)) continue;
    if (hero.anim == kLyingAnim || !OnFacingSide(m, hero.x, hero.y)) continue;
    MemberStrikes(hero, m);
  }
}

}  // namespace

void resolveHits() {
  Actor& hero = PlayerActor();
  // A staggering hero above 10 hit points neither strikes nor is struck. At 10 or fewer the frame
  // goes on, so he can be hit again while still reeling.
  if (hero.hp <= 0 || ((Shows(hero, kActStruck) || Shows(hero, kActStruckBody)) && hero.hp > 10)) return;
  // Must come before the strike is looked up on the next line, or this frame would use the value
  // from before the change.
  if (hero.special == 4 && hero.frame == kDragonStrikeStep) SetStrike(hero, kDragonStrikeStep, kDragonStrike);
  const bool strikes = CurrentStrike(hero, *lookUpAnimation(hero, hero.dir).descriptor) != 0;
  if (hero.attacking && g_combat.energySpin) hero.dir = static_cast<int8_t>(wrapDirection(hero.dir + 1));
  if (hero.attacking && strikes && g_combat.weaponKind == kSword) PlayOnMap(kSwordSound, hero.x, hero.y);
  if (hero.attacking && strikes && g_combat.weaponKind == kClub) PlayOnMap(kClubSound, hero.x, hero.y);
  const bool gun = g_combat.weaponKind == kLongGun || g_combat.weaponKind == kPistol;
  // With a gun in hand, shots leave on timer 2 alone. During a fight, a gun holder whose frame
  // does not strike takes the other branch, where his jump can still shove.
  if ((strikes || !g_battle.active) && gun) {
    if (hero.frameTimer == 2) fireShot(hero);
  } else {
    if (g_battle.active && !strikes && hero.special < 0 && hero.moveKind == 1 && hero.airborne == 1)
      ShoveCloseMembers(hero);
    MeleePass(hero, strikes);
  }
  // Members answer after the hero's blows have landed, so one hit this frame is already in his
  // reaction when his own strike is looked up. The hero's strike was read earlier, so being hit
  // here does not stop him from breaking objects.
  EnemyPass(hero);
  if (strikes) BreakObjects(hero);
}
