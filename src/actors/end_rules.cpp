// The end of an animation, by the actor's play mode.
#include "actors/actors.h"
#include "actors/animation.h"
#include "actors/battle.h"
#include "actors/geometry.h"
#include "actors/update.h"
#include "common/random.h"
#include "sprites/animation_idle.h"

namespace {

// Leaves frameTimer and anim alone; callers that need another duration or action set those
// themselves.
void Restart(Actor& a) {
  a.frame = 0;
  a.firstFramePending = 1;
  a.animStarted = 0;
}

void EndIdle(Actor& a) {
  const bool heavyBlowEnded = Shows(a, kActHeavyBlow);
  Restart(a);
  a.frameTimer = static_cast<int16_t>(frameDuration(a));
  if (a.hp > 0 && heavyBlowEnded) {
    useAction(a, kActGettingUp);
    // The flag holds off controlHero and the refresh in reactAndTick until he is up again; the
    // idle action below leaves it at 0, so the next decision can come at once.
    a.animStarted = 1;
    return;
  }
  useAction(a, a.idleAction);
}

void EndLoop(Actor& a) {
  Restart(a);
  // In battle, or with another animation, the loop plays again; otherwise animations 3, 4 and 5
  // give way to the idle action.
  if (!g_battle.active && (a.anim == 3 || a.anim == 4 || a.anim == 5)) useAction(a, a.idleAction);
}

void EndOnce(Actor& a) {
  Restart(a);
  a.frameTimer = 0;
  useAction(a, a.idleAction);
  a.mode = kModeIdle;
}

// Wrapping keeps the result in 0 to 7: a turn up from 7 gives 0, a turn down from 0 gives 7.
void TurnOneStepEitherWay(Actor& a) { a.dir = static_cast<int8_t>(wrapDirection(a.dir + (Random(2) ? 1 : -1))); }

void StartIdleAnimation(Actor& a, int mode) { startAnimation(a, PickIdleAnimation(a.charId), mode); }

void WalkOn(Actor& a) {
  useAction(a, a.moveAction);
  Restart(a);
  a.airborne = 0;
}

// Wandering alternates between standing about (6) and walking (7).
void EndWander(Actor& a) {
  // A failed roll only switches the mode and rolls again under the other mode's odds. Standing
  // goes on three times in four, walking two times in three, and the loop ends when one of them is
  // taken.
  for (;;) {
    if (a.mode == kModeWander) {
      if (Random(4) != 0) {
        if (Random(3) == 0) TurnOneStepEitherWay(a);
        StartIdleAnimation(a, kModeWander);
        return;
      }
      a.mode = kModeWanderWalk;
    } else {
      if (Random(3) != 0) {
        WalkOn(a);
        return;
      }
      a.mode = kModeWander;
    }
  }
}

void EndRoute(Actor& a) {
  a.hurt = a.attacking = a.guarding = a.strikeArmed = 0;
  a.special = -1;
  useAction(a, a.moveAction);
  a.frame = 0;
  a.frameTimer = 0;
  a.firstFramePending = 1;
  // Unlike Restart, this marks the animation as running, so reactAndTick does not refresh the
  // walker in the middle of his route.
  a.animStarted = 1;
  a.airborne = 0;
}

}  // namespace

void applyEndRule(Actor& a, int stepCount) {
  switch (a.mode) {
    case kModeIdle: EndIdle(a); break;
    case kModeLoop: EndLoop(a); break;
    case kModeOnce: EndOnce(a); break;
    // An animation of 8 steps stays on frame 7.
    case kModeHold: a.frame = static_cast<int16_t>(stepCount - 1); break;
    case kModeFirstFrame: a.frame = 0; break;
    case kModeScriptWalk:
      Restart(a);
      a.frameTimer = 0;
      a.airborne = 0;
      break;
    case kModeWander:
    case kModeWanderWalk: EndWander(a); break;
    case kModeIdleLoop: StartIdleAnimation(a, kModeIdleLoop); break;
    case kModeRestart: a.frame = 0; break;
    case kModeRoutePlanned:
    case kModeRouteStraight: EndRoute(a); break;
    default: break;  // paused route walks and hidden figures have no end rule
  }
}
