// The per-frame actor update.
#include "actors/update.h"

#include <algorithm>
#include <cstring>

#include "actors/actors.h"
#include "actors/animation.h"
#include "actors/battle.h"
#include "actors/drops.h"
#include "actors/geometry.h"
#include "actors/routes.h"
#include "common/random.h"
#include "common/settings.h"
#include "map/view.h"

namespace {

// A negative deathBlink marks an actor that has not died yet; at 0 updateActors stops updating an
// absent one.
constexpr int kDeathBlinkFrames = 20;

bool ShowsHeavyBlow(const Actor& a) { return Shows(a, kActHeavyBlow); }

// Exempts hurt, guarding and attacking actors from the 8-tick rule for short animations.
bool InCombatMove(const Actor& a) { return a.hurt || a.guarding || a.attacking; }

// Animations of four frames or fewer show each frame for 8 ticks, except
// in the middle of combat.
int TimedDuration(const Actor& a, int steps) {
  if (steps <= 4 && !InCombatMove(a)) return 8;
  return frameDuration(a);
}

void Turn(Actor& a, int step) { a.dir = static_cast<int8_t>(wrapDirection(a.dir + step)); }

// Passer slots after the first.
bool IsLaterPasser(int slot, const Actor& a) {
  return slot > g_map.mapActorCount && a.slot > g_map.mapActorCount && IsPasserSlot(slot);
}

// Takes at most one eighth of a turn per animation frame, so a turn is only as fast as the frames
// change. The test for arrival must come before turnStep, which answers a half turn with 1 even
// when it is complete.
void TurnStepOfFrame(Actor& a) {
  if (a.turnTo < 0) return;
  if (a.turnTo == a.dir) {
    a.turnTo = -1;
    return;
  }
  const int step = turnStep(a);
  if (step == 0) a.turnTo = -1;
  else Turn(a, step);
}

// Counts the frame timer down and moves to the next frame when it runs out. The frame may then
// equal `steps`; EndAnimations, called right after, deals with that.
void AdvanceFrame(Actor& a, int slot, int steps) {
  if (a.firstFramePending == 1) return;
  if (a.mode == kModeHold) {
    // frameCount is the step count that Settle stored in an earlier update.
    a.frame = static_cast<int16_t>(a.frameCount - 1);
    return;
  }
  if (a.mode == kModeFirstFrame) {
    a.frame = 0;
    if (steps <= 4 && !InCombatMove(a)) a.frameTimer = 8;
    return;
  }
  if (--a.frameTimer > 0) return;
  ++a.frame;
  a.frameTimer = static_cast<int16_t>(TimedDuration(a, steps));
  TurnStepOfFrame(a);
  // Shortens the frame by up to two ticks at random, so that passers do not walk in step.
  if (IsPasserSlot(slot)) a.frameTimer = static_cast<int16_t>(a.frameTimer + Random(3) - 2);
}

bool InsideScreenMiddle(const Actor& a) {
  return a.x > g_view.cameraX + 100 && a.x < g_view.cameraX + 540 && a.y > g_view.cameraY + 80 &&
         a.y < g_view.cameraY + 380;
}

// Sets hp to kAbsent and deathBlink to a value of 0 or more, either of which keeps EndAnimations
// from calling this twice for one death.
void Die(Actor& a, int steps) {
  a.deathBlink = kDeathBlinkFrames;
  a.hp = kAbsent;
  a.frame = static_cast<int16_t>(steps - 1);
  a.frameTimer = 150;
  a.moveKind = 0;
  a.animStarted = 1;
  createDrop(a);
}

// Runs the end rules while the frame lies past the animation's steps;
// returns the step count of the animation the actor then shows.
int EndAnimations(Actor& a, int slot, int steps) {
  // Frame 0 is let through so that an animation without steps cannot loop here for ever. Each pass
  // leaves the frame below the step count or at 0.
  while (a.frame >= steps && a.frame != 0) {
    a.animStarted = 0;
    if (IsLaterPasser(slot, a) && InsideScreenMiddle(a) && Random(2) == 0) Turn(a, slot % 2 ? 1 : -1);
    // Death waits for the end of the animation, so a fatal blow is first played out in full.
    if (a.hp <= 0 && a.hp != kAbsent && a.deathBlink < 0) {
      Die(a, steps);
      continue;
    }
    // A dead actor is put back on its last frame, without movement, before the end rule is
    // applied.
    if (a.hp == kAbsent) {
      a.frame = static_cast<int16_t>(steps - 1);
      a.frameTimer = 15;
      a.moveKind = 0;
      a.animStarted = 0;
    }
    if (slot == kHeroSlot) g_combat.energySpin = 0;
    applyEndRule(a, steps);
    if (g_battle.active && slot != kHeroSlot && IsMember(slot)) faceHero(a);
    // The end rule or faceHero may have changed the animation or the direction, so the old step
    // count no longer counts.
    steps = lookUpAnimation(a, a.dir).descriptor->stepCount;
    // A mode without an end rule would leave the frame past the end for ever.
    if (a.frame >= steps && a.frame != 0) a.frame = static_cast<int16_t>(std::max(0, steps - 1));
  }
  return steps;
}

// The value for speedSq, set before Move asks stepInDirection for the step. Move replaces it for
// battle animations other than the walk.
int StepLength(const Actor& a, int slot) {
  const bool slowed = ShowsHeavyBlow(a) || Shows(a, kActRoll);
  if (g_battle.active) {
    if (slowed) return 10;
    return slot == kHeroSlot ? 25 : 15;
  }
  if (slowed || a.mode == kModeWander || a.mode == kModeWanderWalk) return 10;
  return 34;
}

// At least 1, because the arc formulas divide by it.
int LastFrameIndex(const Actor& a) { return std::max(1, a.frameCount - 1); }

// Sine of an arc position k (degrees, capped at `cap`).
float ArcSine(int k, int cap) { return SineOf(std::min(k, cap)); }

// The movement of this frame; false when the actor holds still (skip to the
// sprite lookup).
bool Move(Actor& a, int slot, Step& step) {
  // The cases run from special to general. Route walkers leave `step` at zero because stepRoute
  // moves them itself, so MoveAndCollide has nothing to add or take back for them.
  step = {0, 0};
  const bool walkingOrStanding = Shows(a, a.moveAction % kActionSlots) || Shows(a, a.idleAction % kActionSlots);
  if (a.mode == kModeRoutePausedPlanned || a.mode == kModeRoutePausedStraight) {
    if (walkingOrStanding) lookAheadOnRoute(a);
    return true;
  }
  if ((a.mode == kModeRoutePlanned || a.mode == kModeRouteStraight) && walkingOrStanding) {
    const Step delta = routeStepDelta(a);  // may end a walk that names no segment
    if (a.mode == kModeRoutePlanned || a.mode == kModeRouteStraight) stepRoute(a, delta.dx, delta.dy);
    return true;
  }
  if (slot == kHeroSlot && a.special == 8 && a.frame == 0) {
    step = stepInDirection(a, a.dir);  // a dash starts
    return true;
  }
  // A standing actor still returns true, so that its blocking test and height are brought up to
  // date.
  if (a.moveKind == 0) return true;
  if (g_battle.active && !Shows(a, a.moveAction % kActionSlots)) {
    if (a.special == 8 && a.frame < 6) return false;
    const int n = LastFrameIndex(a);
    // A quarter arc, so the speed grows as the animation goes on. With frameCount 7, n is 6 and a
    // unit is 90 / 12 = 7 degrees: at frame 0, timer 2 and special -1, k is (3 - 2 + 0 + 2) * 7 =
    // 21; at frame 5, timer 1, it is 14 * 7 = 98, which ArcSine caps at 89.
    const int k = ((a.special >= 0 ? 2 : 3) - a.frameTimer + 2 * a.frame + 2) * (90 / (2 * n));
    const int scale = ShowsHeavyBlow(a) || a.airborne == 1 ? 30 : 8;
    a.speedSq = static_cast<int8_t>(ArcSine(k, 89) * scale);
  }
  step = stepInDirection(a, a.dir);
  if (a.moveKind < 2 && ShowsHeavyBlow(a)) step = {step.dx >> 1, step.dy >> 1};
  // From 2 upwards moveKind means moving backwards while still facing dir.
  if (a.moveKind >= 2) step = {-step.dx, -step.dy};
  return true;
}

bool HeroNeverBlocked(int slot) { return slot == kHeroSlot && g_settings.values.dontBoxEnable == 0; }

// Tests the position already moved to; MoveAndCollide takes the step back when `blocked` comes out
// set. Passers are never blocked, and in battle the test against other actors is left out.
void TestBlocking(Actor& a, int slot) {
  a.blocked = 0;
  if (slot >= g_map.mapActorCount || HeroNeverBlocked(slot)) return;
  if (!g_battle.active) isNearOtherActor(a);
  if (!a.blocked) isPositionBlocked(a);
}

void UpdateHeight(Actor& a) {
  a.drawOffsetX = 0;
  const bool heavy = ShowsHeavyBlow(a);
  if (a.airborne == 1 || heavy) {
    const int n = LastFrameIndex(a);
    // The last frame of a jump is not held: with the timer at 0 the next update goes past the end
    // at once.
    if (a.frame == n && !heavy) a.frameTimer = 0;
    // A full half circle, up and down again. For a jump with n = 6 a unit is 180 / 12 = 15
    // degrees: frame 2 with timer 3 gives 6 * 15 = 90, the top at height 50, and frame 5 with
    // timer 3 gives 180, capped at 179, back on the ground.
    const int k = ((heavy ? 2 : 3) - a.frameTimer + 2 * a.frame + 2) * (180 / (2 * n));
    a.height = static_cast<int16_t>(ArcSine(k, 179) * (heavy ? 100 : 50));
  } else {
    a.height = 0;
  }
  if (a.hp == kAbsent) a.height = 0;
}

bool LeftTheScreen(const Actor& a) {
  return a.x > g_view.cameraX + 640 || a.x < g_view.cameraX || a.y > g_view.cameraY + 480 || a.y < g_view.cameraY;
}

void Settle(Actor& a, int slot, int steps) {
  if (IsLaterPasser(slot, a)) {
    a.height = 0;
    if (LeftTheScreen(a)) a.hp = kAbsent;
  }
  a.frameCount = static_cast<uint8_t>(steps);
  // Values above 2 run out by themselves: 3 moves back for one frame and becomes 0, 4 becomes 1.
  if (a.moveKind > 2) a.moveKind = static_cast<int8_t>(std::max(0, a.moveKind - 3));
}

// Movement, blocking and height; false when the frame ends early.
bool MoveAndCollide(Actor& a, int slot, int steps) {
  // Must come before Move, which reads or replaces speedSq.
  a.speedSq = static_cast<int8_t>(StepLength(a, slot));
  Step step;
  if (!Move(a, slot, step)) return false;
  a.x = static_cast<int16_t>(a.x + step.dx);
  a.y = static_cast<int16_t>(a.y + step.dy);
  TestBlocking(a, slot);
  // Scripted walks go through obstacles. For others exactly this frame's step is taken back,
  // leaving the actor where it stood.
  if (a.blocked && a.mode != kModeScriptWalk) {
    a.x = static_cast<int16_t>(a.x - step.dx);
    a.y = static_cast<int16_t>(a.y - step.dy);
    a.height = 0;
    a.drawOffsetX = 0;
    // A blocked fall or jump goes on in place, since it must still come down; others end their
    // frame here, wanderers after turning an eighth to find another way.
    if (ShowsHeavyBlow(a)) {
      a.moveKind = 1;
    } else if (a.airborne != 1) {
      if (a.mode == kModeWander || a.mode == kModeWanderWalk) Turn(a, slot % 2 ? 1 : -1);
      return false;
    }
  }
  UpdateHeight(a);
  Settle(a, slot, steps);
  return true;
}

void UpdateActor(Actor& a, int slot) {
  int steps = lookUpAnimation(a, a.dir).descriptor->stepCount;
  AdvanceFrame(a, slot, steps);
  steps = EndAnimations(a, slot, steps);
  if (a.frame == 0 && a.firstFramePending == 1) {
    a.firstFramePending = 0;
    a.frameTimer = static_cast<int16_t>(TimedDuration(a, steps));
  }
  // Saved before the movement, so prev holds the position of the last update and older the one
  // before it.
  a.olderX = a.prevX;
  a.olderY = a.prevY;
  a.prevX = a.x;
  a.prevY = a.y;
  MoveAndCollide(a, slot, steps);
  // Runs even when MoveAndCollide ended early, and looks the animation up afresh because a blocked
  // wanderer may have turned.
  lookUpSpriteFrame(a, a.dir, lookUpAnimation(a, a.dir).spriteIndex);
}

}  // namespace

void updateActors() {
  for (int i = 0; i < ActorCount(); ++i) {
    Actor& a = g_actors.actors[i];
    if (a.hp <= kAbsent && a.deathBlink == 0) continue;
    UpdateActor(a, i);
  }
}

namespace {

// Column first: with 50-pixel cells, (120, 70) lies in column 2, row 1. Callers check OnGrid
// first, since division rounds -10 to cell 0.
int CellOf(int x, int y) { return (x / kOccupancyCellPixels) * kOccupancySide + y / kOccupancyCellPixels; }

bool OnGrid(int x, int y) { return x >= 0 && x <= kOccupancyLimit && y >= 0 && y <= kOccupancyLimit; }

}  // namespace

void buildOccupancyGrid() {
  std::memset(g_actors.occupancy, kNoOccupant, sizeof g_actors.occupancy);
  for (int i = 0; i < g_map.mapActorCount; ++i) {
    const Actor& a = g_actors.actors[i];
    // When two actors share a cell, the one with the higher slot is recorded.
    if (a.hp >= 0 && a.battleOut >= 0 && OnGrid(a.x, a.y)) g_actors.occupancy[CellOf(a.x, a.y)] = static_cast<uint8_t>(i);
  }
}

int OccupantAt(int x, int y) { return OnGrid(x, y) ? g_actors.occupancy[CellOf(x, y)] : kNoOccupant; }

int OccupantOfCell(int cx, int cy) {
  const bool inside = cx >= 0 && cy >= 0 && cx < kOccupancySide && cy < kOccupancySide;
  return inside ? g_actors.occupancy[cx * kOccupancySide + cy] : kNoOccupant;
}

void refreshScreenFlags() {
  for (int i = 0; i < g_map.mapActorCount; ++i) {
    Actor& a = g_actors.actors[i];
    a.onScreen = a.x > g_view.cameraX && a.x < g_view.cameraX + 640 && a.y > g_view.cameraY && a.y < g_view.cameraY + 480;
  }
}

// The first match wins, so play modes go before animations. The remainders keep the action numbers
// inside the action table.
int frameDuration(const Actor& a) {
  if (a.mode == kModeLoop && a.charId >= 400) return 3 + Random(10);
  if (a.mode == kModeWander) return 4 + Random(9);
  if (a.mode == kModeRestart) return 5;
  if (Shows(a, kActGuard)) return 3;
  if (Shows(a, kActHeavyBlow)) return 2;
  if (Shows(a, kActJump)) return 3;
  if (Shows(a, kActSideStepRight) || Shows(a, kActSideStepLeft)) return 2;
  if (Shows(a, a.moveAction % kActionSlots)) return 3;
  if (!Shows(a, a.idleAction % kActionSlots)) return a.airborne == 1 ? 2 : 3;
  // Standing: faster while the hero turns in place.
  const Actor& hero = PlayerActor();
  // Asks about the hero whoever `a` is, so the other standing actors speed up too.
  return hero.turnTo >= 0 && hero.turnTo != hero.dir ? 2 : 6;
}

// Picks the shorter way round from where the turn began, not from the present direction, so the
// sense stays the same throughout. From 1 to 3 the opposite is 5 and 3 lies between, giving 1;
// from 1 to 7 it does not, giving -1; from 6 to 1 the opposite is 2, giving 1 by way of 7 and 0.
int turnStep(const Actor& a) {
  const int s = a.turnFrom, t = a.turnTo, o = ((s + 4) % 8 + 8) % 8;
  if (t == o) return 1;  // a half turn goes clockwise
  if (a.dir == t) return 0;
  if (s < 4) return s < t && t < o ? 1 : -1;
  return o < t && t < s ? -1 : 1;
}
