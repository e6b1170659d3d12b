// Animations and facing: what an actor shows, which way it looks, and the
// turns it makes step by step.
#include "actors/animation.h"
#include "actors/geometry.h"
#include "script/command_handlers.h"

namespace {

// The first frame of the current animation, timed afresh.
void Restart(Actor& a) {
  a.frame = 0;
  a.firstFramePending = 1;
}

// Standing or turning in place: no arc, and the turn runs one step a frame.
void Settle(Actor& a, uint8_t animStarted) {
  Restart(a);
  a.airborne = 0;
  a.animStarted = animStarted;
}

void ShowEntry(Actor& a, int slot) { a.anim = ActionOf(a, slot).anim; }

// The actor and another actor; null when either is outside the table.
Actor* ReadPair(const Actor*& other) {
  const NamedActor n = ReadActorAnd(1);
  other = ActorAt(n.values[0]);
  return other ? n.actor : nullptr;
}

}  // namespace

void PlayAnimation() {
  const NamedActor n = ReadActorAnd(1);
  if (!n.actor) return;
  n.actor->anim = static_cast<int16_t>(n.values[0]);
  Restart(*n.actor);
}

void TurnTo() {
  const NamedActor n = ReadActorAnd(1);
  if (!n.actor) return;
  Actor& a = *n.actor;
  ShowEntry(a, a.idleAction);
  a.turnTo = static_cast<int8_t>(n.values[0]);
  a.turnFrom = a.dir;
  Settle(a, 0);
}

void PlayAnimationFacing() {
  const NamedActor n = ReadActorAnd(2);
  if (!n.actor) return;
  Actor& a = *n.actor;
  a.anim = static_cast<int16_t>(n.values[0]);
  a.dir = static_cast<int8_t>(n.values[1]);
  Restart(a);
  a.moveKind = 1;
}

void ActInMode(int mode) {
  const NamedActor n = ReadActorAnd(1);
  if (!n.actor) return;
  if (n.values[0] < 0) ScriptFault("an animation code of %d", n.values[0]);
  startAnimation(*n.actor, n.values[0], mode);
}

void StopActor() {
  if (Actor* a = ReadActorAnd(0).actor) setIdle(*a);
}

void FaceActor() {
  const Actor* other = nullptr;
  Actor* a = ReadPair(other);
  if (!a) return;
  a->turnFrom = a->dir;
  a->turnTo = static_cast<int8_t>(directionBetweenActors(*a, *other));
  Settle(*a, 0);
}

void StandActor() {
  Actor* a = ReadActorAnd(0).actor;
  if (!a) return;
  ShowEntry(*a, kActStanding);
  Settle(*a, 1);
}

void HaltActor() {
  Actor* a = ReadActorAnd(0).actor;
  if (!a) return;
  a->mode = kModeIdle;
  ShowEntry(*a, kActStanding);
  Settle(*a, 1);
}

void FaceDirection() {
  const NamedActor n = ReadActorAnd(1);
  if (!n.actor) return;
  Actor& a = *n.actor;
  ShowEntry(a, a.idleAction);
  a.dir = a.turnTo = a.turnFrom = static_cast<int8_t>(n.values[0]);
  Settle(a, 1);
}

void FaceActorNow() {
  const Actor* other = nullptr;
  Actor* a = ReadPair(other);
  if (!a) return;
  a->turnFrom = a->dir;
  a->dir = a->turnTo = static_cast<int8_t>(directionBetweenActors(*a, *other));
  Settle(*a, 0);
}
