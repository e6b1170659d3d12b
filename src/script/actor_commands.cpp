// Placing, showing, hiding and reviving actors, and setting them wandering.
#include "actors/actors.h"
#include "actors/animation.h"
#include "actors/battle.h"
#include "actors/hero.h"
#include "common/frame_loop.h"
#include "common/random.h"
#include "script/command_handlers.h"

namespace {

constexpr int kFirstFigure = 400;       // characters from here on never fight
constexpr int kFirstCrowdFigure = 129;  // passers-by and later figures
constexpr int16_t kRevivedHp = 123;
constexpr int kHidePauseMs = 10;

// Sets the actor's mode and facing, with walking as its moving action and standing as its idle
// one. shownAction only chooses the animation shown at once; the frame counter is left alone.
void SetWandering(Actor& a, int mode, int dir, int shownAction) {
  a.mode = static_cast<int8_t>(mode);
  a.moveKind = 0;
  a.dir = static_cast<int8_t>(dir);
  a.moveAction = kActWalk;
  a.idleAction = kActStanding;
  a.anim = ActionOf(a, shownAction).anim;
}

}  // namespace

void PlaceActor() {
  const NamedActor n = ReadActorAnd(2);
  if (!n.actor) return;
  Actor& a = *n.actor;
  // The previous position moves along, so no step is left between the old place and the new one.
  // hp is untouched: placing an absent actor does not bring it back.
  a.x = a.prevX = static_cast<int16_t>(n.values[0]);
  a.y = a.prevY = static_cast<int16_t>(n.values[1]);
  useAction(a, kActStanding);
}

void RemoveActor() {
  if (Actor* a = ReadActorAnd(0).actor) a->hp = kAbsent;
}

void HideActor() {
  const NamedActor n = ReadActorAnd(0);
  Actor* a = n.actor;
  if (!a) return;
  // The hero is only left undrawn and keeps his hp, while anyone else is marked absent through hp.
  if (n.number == kHeroSlot) {
    a->noDraw = 1;
    return;
  }
  a->hp = kAbsent;
  if (a->charId >= kFirstCrowdFigure) BusyWait(kHidePauseMs);
  else a->battleOut = -1;
}

void ShowActor() {
  const NamedActor n = ReadActorAnd(1);
  Actor* a = n.actor;
  if (!a) return;
  a->noDraw = 0;
  // The hp operand has been read by now even though the hero does not use it, so the script stays
  // at the next command.
  if (n.number == kHeroSlot) return;
  a->hp = a->hpMax = static_cast<int16_t>(n.values[0]);
  // Undoes the -1 that HideActor gives characters below kFirstCrowdFigure.
  a->battleOut = 0;
  useAction(*a, a->idleAction);
  a->animStarted = 1;
  a->frame = 0;
  a->firstFramePending = 1;
  a->deathBlink = -1;
}

void Revive() {
  if (Actor* a = ReadActorAnd(0).actor) {
    // Only hp and mode change; unlike ShowActor this leaves hpMax, noDraw and battleOut as they
    // were.
    a->hp = kRevivedHp;
    a->mode = kModeFirstFrame;
  }
}

void CopyActorPlace() {
  const NamedActor n = ReadActorAnd(1);
  const Actor* other = ActorAt(n.values[0]);
  // Both numbers are read before either is tested, so a bad one leaves the actor where it is.
  if (!n.actor || !other) return;
  n.actor->x = other->x;
  n.actor->y = other->y;
  n.actor->dir = other->dir;
}

void Wander() {
  if (Actor* a = ReadActorAnd(0).actor) SetWandering(*a, kModeWander, Random(8), kActWalk);
}

void Roam() {
  // Starts out standing, where Wander starts out walking. Characters from kFirstFigure on get
  // direction 0 instead of a random one.
  if (Actor* a = ReadActorAnd(0).actor) SetWandering(*a, kModeIdleLoop, a->charId >= kFirstFigure ? 0 : Random(8), kActStanding);
}

void SetHeroForm() {
  const int32_t form = ReadValueOperand();
  // A form outside the table keeps the current one and skips the reload.
  if (form < 0 || form >= kHeroForms) return;
  g_actors.heroForm = static_cast<uint8_t>(form);
  ReloadHeroSet();
}

void SetWeapon() { ArmHero(ReadValueOperand()); }
