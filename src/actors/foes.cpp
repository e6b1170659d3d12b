#include "actors/foes.h"

#include <algorithm>

#include "actors/actors.h"
#include "actors/animation.h"
#include "actors/attack_choice.h"
#include "actors/battle.h"
#include "actors/combat.h"
#include "actors/geometry.h"
#include "actors/places.h"
#include "actors/routes.h"
#include "actors/walkers.h"
#include "common/random.h"
#include "map/map.h"

namespace {

constexpr int kExpPerMember = 12;
constexpr int kRunOfBlows = 4;        // blows in a row after which a member rests
constexpr int kMeleeRest = 150;       // frames after the last blow of the run
constexpr int kArmedRest = 400;
constexpr int32_t kCloseSq = 10001;   // within 100 pixels
constexpr int32_t kNearSq = 89999;    // within 300 pixels
constexpr int32_t kSwingReachSq = 6000;
constexpr int kApproachingAtOnce = 3;
constexpr int kLongestPeriod = 70;
constexpr int kPeriodStep = 5;
constexpr int kFirstForeignCharacter = 400;  // from here on, figures that never fight

bool WalksRoute(const Actor& a) { return a.mode == kModeRoutePlanned || a.mode == kModeRouteStraight; }
bool HasPlace(const Actor& a) { return a.ring >= 0 && a.ring < kPlaces; }
bool Reeling(const Actor& a) { return Shows(a, kActHeavyBlow) || Shows(a, kActGettingUp); }
// Struck in the body, a member is left out one time in four.
bool Staggered(const Actor& a) { return Shows(a, kActStruckBody) && Random(4) == 0; }

void Stand(Actor& a) {
  a.ring = -1;
  a.mode = kModeIdle;
}

// Blows landed within 60 frames of each other make a run; after four a
// member rests, 150 frames after its last blow (a gunman 400).
void KeepBlowRhythm(Actor& m) {
  if (m.sinceLastBlow < 0) return;
  ++m.sinceLastBlow;
  if (m.sinceLastBlow <= kMeleeRest) return;
  if (m.weaponClass >= 1 && m.blowStreak >= kRunOfBlows && m.sinceLastBlow <= kArmedRest) {
    m.blowStreak = kRunOfBlows;
    return;
  }
  m.sinceLastBlow = -1;
  m.blowStreak = 0;
}

void MeasureDistances() {
  std::fill(std::begin(g_battle.ringOwner), std::end(g_battle.ringOwner), -1);
  g_battle.closeCount = 0;
  for (int i = 1; i < g_map.mapActorCount; ++i) {
    Actor& m = g_actors.actors[i];
    if (!IsMember(i) || m.battleOut < 0 || m.hp < 0) continue;
    m.distSq = distanceSq(m, PlayerActor());
    if (m.distSq < kCloseSq) ++g_battle.closeCount;
  }
}

// A roll that names no usable special ends the decisions of the frame.
void MakeAttackDecisions() {
  for (int i = 1; i < g_map.mapActorCount; ++i) {
    Actor& m = g_actors.actors[i];
    if (!IsMember(i) || m.battleOut < 0 || m.hp < 1 || m.crowded == 1 || m.special >= 0) continue;
    if (Reeling(m) || Staggered(m) || Resting(m)) continue;
    if (ChooseAttack(m, AttackCount::kIgnored) == AttackChoice::kBadRoll) return;
  }
}

struct Lists {
  Actor* walking[kActorSlots];  // on their way to a place
  Actor* near[kActorSlots];
  Actor* far[kActorSlots];
  int walkingCount = 0, nearCount = 0, farCount = 0;
};

void SortIntoLists(Lists& l) {
  for (int i = 1; i < g_map.mapActorCount; ++i) {
    Actor& m = g_actors.actors[i];
    if (!IsMember(i) || m.battleOut < 0 || m.hp <= 0 || Reeling(m) || Staggered(m)) continue;
    if (WalksRoute(m) && HasPlace(m)) {
      l.walking[l.walkingCount++] = &m;
      continue;
    }
    Stand(m);
    if (m.distSq <= kNearSq) l.near[l.nearCount++] = &m;
    else l.far[l.farCount++] = &m;
  }
}

// Up to three members approach at a time, the nearest first; the near ones
// walk (straight or by path), the far ones only when nobody near is sent,
// along a planned path.
void TacticsStep() {
  Lists l;
  SortIntoLists(l);
  std::stable_sort(l.walking, l.walking + l.walkingCount,
                   [](const Actor* a, const Actor* b) { return a->distSq < b->distSq; });
  int free = 0;
  if (l.walkingCount <= kApproachingAtOnce) {
    free = kApproachingAtOnce - l.walkingCount;
  } else {
    for (int i = 0; i < l.walkingCount; ++i) {
      if (i < kApproachingAtOnce) approachPlace(*l.walking[i]);
      else Stand(*l.walking[i]);
    }
  }
  const int nearSent = std::min(l.nearCount, free);
  if (nearSent > 0) {
    givePlaces(l.near, nearSent);
    for (int i = 0; i < nearSent; ++i) approachPlace(*l.near[i]);
    return;
  }
  const int farSent = std::min(l.farCount, free);
  if (farSent == 0) return;
  givePlaces(l.far, farSent);
  for (int i = 0; i < farSent; ++i)
    if (!planPathToPlace(*l.far[i])) Stand(*l.far[i]);
}

// Members the hero swings at while facing them, close by, guard one time
// in seven and dodge the swing one time in seven.
bool ReactsToSwing(Actor& a, int slot) {
  const Actor& hero = PlayerActor();
  if (!g_combat.heroAttackedThisFrame || !IsMember(slot) || hero.dir != directionBetweenActors(hero, a) ||
      distanceSq(hero, a) >= kSwingReachSq)
    return false;
  switch (Random(7)) {
    case 0:
      guardStart(a);
      useAction(a, kActGuard);
      break;
    case 1:
      a.struck = 1;
      useAction(a, kActFightingStance);
      break;
    default: return false;
  }
  a.frame = 0;
  a.animStarted = 1;
  a.firstFramePending = 1;
  return true;
}

void IdleDecision(Actor& m) {
  faceHero(m);
  if (!m.onScreen || m.crowded || Resting(m)) return;
  giveBackStraightSlot(m);
  ChooseAttack(m, AttackCount::kLimited);
}

void AiTick(Actor& m) {
  m.attackBegun = 0;
  if (!WalksRoute(m)) {
    m.faceDir = static_cast<int8_t>(directionBetweenActors(m, PlayerActor()));
    IdleDecision(m);
  } else if (m.ring < 0) {
    Actor* alone[] = {&m};
    givePlaces(alone, 1);
    approachPlace(m);
  }
}

// A present map actor whose animation has ended: fresh flags, the member's
// next decision, and a fresh start of whatever it now shows.
void Refresh(Actor& a, int slot) {
  a.struck = 0;
  a.hitX = 0;
  if (a.battleOut >= 0) a.battleOut = a.specialCount < 1 || a.charId >= kFirstForeignCharacter ? -1 : 0;
  a.airborne = 0;
  if (a.battleOut != -1 && IsMember(slot) && g_battle.active) AiTick(a);
  a.firstFramePending = 1;
  a.animStarted = 1;
  a.frame = 0;
}

}  // namespace

void startBattleMembers() {
  std::fill(std::begin(g_battle.member), std::end(g_battle.member), 0);
  g_battle.memberCount = 0;
  for (int i = 0; i < g_map.mapActorCount; ++i) {
    Actor& a = g_actors.actors[i];
    if (a.mode >= 0 || a.charId >= kFirstForeignCharacter || a.battleOut < 0 || a.hp < 0) continue;
    g_battle.member[i] = 1;
    ++g_battle.memberCount;
    a.moveAction = kActFightingMove;
    a.idleAction = kActFightingStance;
    a.special = -1;
    a.shotPending = 0;
    a.sinceLastBlow = -1;
    a.blowStreak = 0;
    clearCombatFlags(a);
  }
  g_battle.tacticsTimer = kStartTactics;
}

void rejoinBattleMembers() {
  std::fill(std::begin(g_battle.member), std::end(g_battle.member), 0);
  g_battle.memberCount = 0;
  for (int i = 0; i < g_map.mapActorCount; ++i) {
    const Actor& a = g_actors.actors[i];
    if (a.charId >= kFirstForeignCharacter || a.moveAction != kActFightingMove || a.idleAction != kActFightingStance)
      continue;
    g_battle.member[i] = 1;
    ++g_battle.memberCount;
  }
  g_battle.tacticsTimer = kStartTactics;
}

void endBattleMembers() {
  for (int i = 0; i < g_map.mapActorCount; ++i) {
    Actor& a = g_actors.actors[i];
    if (a.mode >= 0 || a.charId >= kFirstForeignCharacter) continue;
    a.moveAction = kActWalk;
    a.idleAction = kActStanding;
    a.moveKind = 0;
  }
  Actor& hero = PlayerActor();
  hero.exp += kExpPerMember * g_battle.memberCount;
  ApplyLevelRule(hero);
}

void countAttackers() {
  int count = 0;
  for (int i = 1; i < g_map.mapActorCount; ++i) {
    const Actor& m = g_actors.actors[i];
    if (IsMember(i) && m.battleOut >= 0 && m.hp >= 0 && m.attacking) ++count;
  }
  g_battle.attackingCount = static_cast<uint8_t>(count);
}

void battleFrame() {
  ApplyLevelRule(PlayerActor());
  for (int i = 1; i < g_map.mapActorCount; ++i)
    if (IsMember(i)) KeepBlowRhythm(g_actors.actors[i]);
  ++g_battle.tacticsTimer;
  MeasureDistances();
  if (g_battle.tacticsTimer > g_battle.tacticsPeriod) {
    g_battle.tacticsTimer = 0;
    g_battle.tacticsPeriod = static_cast<uint8_t>(kLongestPeriod - kPeriodStep * Random(3));
    TacticsStep();
  } else {
    MakeAttackDecisions();
  }
}

void reactAndTick() {
  for (int i = 1; i < g_map.mapActorCount; ++i) {
    Actor& a = g_actors.actors[i];
    if (a.hp < 1) continue;
    if (a.mode == kModeScriptWalk) ScriptWalkStep(a);
    if (ReactsToSwing(a, i) || a.animStarted == 1) continue;
    Refresh(a, i);
  }
  WalkPassers();
}
