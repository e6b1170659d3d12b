#pragma once
// Starting actions and finding the frame an actor shows: its animation set,
// the descriptor of its current animation and the sprite frame of a step.
// Looks the code up among the action entries, then among the specials
// (setting `special`); a code in neither table, or an entry without an
// animation, gives the idle entry.
#include <cstdint>

#include "actors/actor.h"
#include "sprites/animation_sets.h"

void startAnimation(Actor& a, int code, int mode);
void setIdle(Actor& a);
void useAction(Actor& a, int slot);
// useAction from frame 0, its first frame still to be timed.
void StartActionEntry(Actor& a, int slot);
// Special move `index` from frame 0: its entry's anim, moveKind and
// airborne, `special` = index, the action under way.
void startSpecial(Actor& a, int index);

// The descriptor of the animation an actor shows in a direction, and the
// sprite-frame index of its current step.
struct AnimationLookup {
  const AnimationDescriptor* descriptor;  // never null: one without steps when there is none
  int spriteIndex;                        // -1 past the steps
};

// Finds the descriptor for (animSet, direction, anim) and the sprite-frame
// index of `frame`. A negative anim becomes the idle action's at frame 0.
// The armed hero draws some animations from his weapon set.
AnimationLookup lookUpAnimation(Actor& a, int direction);
// Stores the sprite frame (direction, index) of the actor's set in `spriteFrame`.
void lookUpSpriteFrame(Actor& a, int direction, int index);
// The frame `spriteFrame` names, or null.
CharacterFrame* ActorSpriteFrame(const Actor& a);
// The strike value of the actor's current step of `d` (0 past the steps).
int CurrentStrike(const Actor& a, const AnimationDescriptor& d);
// Makes step `step` of the animation the actor shows strike with `value`
// (for every actor of that set from now on).
void SetStrike(Actor& a, int step, int16_t value);
