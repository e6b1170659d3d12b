/*
 * Turns the numbers in a script into actors, map objects and actions; a number outside the actor
 * or object table gives null, which handlers must test for.
 */
#include "actors/actors.h"
#include "actors/animation.h"
#include "script/command_handlers.h"

Actor* ActorAt(int32_t n) { return n >= 0 && n < kActorSlots ? &g_actors.actors[n] : nullptr; }

MapObject* ObjectAt(int32_t n) { return n >= 0 && n < kMapObjects ? &g_map.objects[n] : nullptr; }

NamedActor ReadActorAnd(int extra) {
  const int32_t number = ReadValueOperand();
  NamedActor named{number, ActorAt(number), {}};
  for (int k = 0; k < extra && k < 2; ++k) named.values[k] = ReadValueOperand();
  return named;
}

// The modulo wraps large slots: kActionSlots itself reads entry 0.
const ActionEntry& ActionOf(const Actor& a, int slot) { return a.actions[slot % kActionSlots]; }

void StartActionEntry(Actor& a, int slot) {
  useAction(a, slot);
  a.frame = 0;
  a.firstFramePending = 1;
}
