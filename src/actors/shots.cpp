/*
 * Keeps gunfire in a fixed array of records, g_shots, where inUse alone tells a flying shot from a
 * free record. fireShot fills the first free record from the shooter's place and direction, and
 * updateShots then advances each record in use once per frame through Fly. Fly tests in a fixed
 * order, range, then collision lines, then actors, and moves the shot only when none of them ended
 * it. Each step is tested at its half way point as well as at its end, so that thin obstacles are
 * not jumped over.
 */
#include "actors/shots.h"

#include <cstdlib>

#include "actors/actors.h"
#include "actors/animation.h"
#include "actors/battle.h"
#include "actors/combat.h"
#include "actors/effects.h"
#include "actors/equipment.h"
#include "actors/geometry.h"
#include "common/random.h"
#include "map/map.h"
#include "sound/sound.h"

ShotState g_shots;

namespace {

constexpr int32_t kLongRange = 300000;   // squared pixels
constexpr int32_t kShortRange = 150000;
constexpr int kScatter = 50;             // a spent shot's puff lands up to 25 pixels off
constexpr int kPuffRise = 30;
constexpr int kReachX = 40;
constexpr int kReachY = 24;

// Looked up again in each frame of the flight, so the range follows what the owner carries or is
// now, not what it was at firing.
int32_t RangeOf(const Shot& s) {
  if (s.owner == kHeroSlot) return g_combat.weaponKind == 2 ? kLongRange : kShortRange;
  return g_actors.actors[s.owner].charType == 1 ? kLongRange : kShortRange;
}

// Compares squares, which spares a root. A level shot moves 10 pixels a frame: after 38 steps 380
// * 380 = 144400 is still within the short range, after 39 steps 152100 is beyond it.
bool Spent(const Shot& s) {
  const int64_t dx = s.x - s.startX, dy = s.y - s.startY;
  return dx * dx + dy * dy > RangeOf(s);
}

void EndWithPuff(Shot& s, int x, int y) {
  s.inUse = 0;
  addImpactPuff(x, y);
}

// Stopped by something hard: heard as well as seen.
void Ricochet(Shot& s, int x, int y) {
  EndWithPuff(s, x, y);
  PlayOnMap(kRicochetSound, x, y);
}

// Who a shot can strike: battle members other than its owner that are
// free to be hit; a foe's shot passes through the tough and the armed.
bool Target(const Shot& s, int slot) {
  // Strike puts its victim into the heavy blow, so the second test also keeps a falling actor from
  // being struck again.
  const Actor& a = g_actors.actors[slot];
  if (slot == s.owner || !g_battle.member[slot] || a.mode >= 0) return false;
  if (Shows(a, kActRoll) || Shows(a, kActHeavyBlow)) return false;
  return s.owner == kHeroSlot || (!a.tough && a.weaponClass == 0);
}

bool Within(const Actor& a, Point p) { return std::abs(a.x - p.x) < kReachX && std::abs(a.y - p.y) < kReachY; }

// The victim is turned against the shot's flight, so it faces where the shot came from. Clearing
// shotPending lets go of the mark fireShot set on the owner.
void Strike(Shot& s, Actor& a) {
  a.frame = 0;
  useAction(a, kActHeavyBlow);
  a.dir = static_cast<int8_t>(oppositeDirection(s.dir));
  a.moveAction = kActFightingMove;
  a.idleAction = kActFightingStance;
  applyPlainDamage(a);
  // Comes after the plain damage so that it overrides the result; the actor update turns hp -1
  // into death once the falling animation has ended.
  if (s.owner == kHeroSlot && EquippedGear().oneShot > 0 && !a.tough) a.hp = -1;
  a.animStarted = 1;
  // Makes the actor update hold frame 0 until it has loaded a fresh frame timer for the new
  // animation.
  a.firstFramePending = 1;
  a.hitX = s.x;
  a.hitY = s.y - kSparkHeight;
  hurtReaction(a);
  s.inUse = 0;
  g_actors.actors[s.owner].shotPending = 0;
}

// The actors in the shot's way, in slot order; true when the shot ended.
bool HitActors(Shot& s, Point half, Point full, Step step) {
  const Actor& hero = PlayerActor();
  for (int k = 0; k < g_map.mapActorCount; ++k) {
    if (!Target(s, k)) continue;
    // The lowest slot within reach is hit, not the nearest actor.
    Actor& a = g_actors.actors[k];
    const bool atHalf = Within(a, half);
    if (!atHalf && !Within(a, full)) continue;
    if (k == kHeroSlot && WearHasUses()) {
      SpendWearUse();
      Ricochet(s, s.x + (atHalf ? step.dx >> 1 : step.dx), s.y - kPuffRise);
      return true;
    }
    if (hero.special == 3 || hero.special == 4) continue;  // the hero's leap lets every shot by
    Strike(s, a);
    return true;
  }
  return false;
}

void Fly(Shot& s) {
  if (Spent(s)) {
    EndWithPuff(s, s.x + Random(kScatter) - kScatter / 2, s.y + Random(kScatter) - kScatter / 2);
    return;
  }
  const Step step = shotStep(s.dir);
  const Point half{s.x + (step.dx >> 1), s.y + (step.dy >> 1)};
  const Point full{s.x + step.dx, s.y + step.dy};
  if (const int wall = nearCollisionLine(half, full); wall >= 0) {
    Ricochet(s, s.x + (wall == 0 ? step.dx >> 1 : step.dx), s.y - kPuffRise);
    return;
  }
  if (HitActors(s, half, full, step)) return;
  s.x += step.dx;
  s.y += step.dy;
}

}  // namespace

Step shotStep(int dir) {
  // Clockwise on the screen from down-right, y growing downwards: 1 is down, 3 left, 5 up, 7
  // right.
  static constexpr Step kSteps[8] = {{10, 6}, {0, 6}, {-10, 6}, {-10, 0}, {-10, -6}, {0, -6}, {10, -6}, {10, 0}};
  return kSteps[dir & 7];
}

void ClearShots() {
  for (Shot& s : g_shots.shots) s.inUse = 0;
}

void fireShot(Actor& shooter) {
  for (Shot& s : g_shots.shots) {
    if (s.inUse) continue;
    s = Shot{};
    s.inUse = 1;
    s.owner = static_cast<int8_t>(SlotOf(shooter));
    s.dir = wrapDirection(shooter.dir) & 7;
    // The start point stays fixed during the flight; Spent measures the range from it.
    s.startX = s.x = shooter.x;
    s.startY = s.y = shooter.y;
    break;
  }
  PlayEffect(kGunSound, 320, 240, 0);
  shooter.shotPending = 1;
  if (&shooter == &PlayerActor()) SpendWeaponUse();
}

void updateShots() {
  for (Shot& s : g_shots.shots)
    if (s.inUse) Fly(s);
}
