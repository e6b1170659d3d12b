/*
 * Turns an action code or slot into the anim, moveKind and airborne values of an actor, and later
 * turns those and a direction into a descriptor and a sprite frame. The starting calls write only
 * actor fields; the set is worked out anew at each lookup through SetFor, so a change of weapon
 * shows at the next one. lookUpSpriteFrame packs set, direction and index into one number and
 * ActorSpriteFrame unpacks it, so the two must change together.
 */
#include "actors/animation.h"

#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/geometry.h"

namespace {

// One past the regular set numbers, so it cannot be mistaken for one of them.
constexpr int kWeaponSetHandle = kAnimationSets;  // the weapon set's number in a frame handle
constexpr int kHandleFrames = 512;

// An animation the tables do not hold shows nothing.
const AnimationDescriptor kNoAnimation = {};

// The actions win when a special has the same anim. Only a match among the specials writes
// `special`; a match among the actions leaves its old value.
const ActionEntry* FindEntry(Actor& a, int code) {
  for (const ActionEntry& e : a.actions)
    if (e.anim == code) return &e;
  for (int s = 0; s < kSpecialSlots; ++s)
    if (a.specials[s].anim == code) {
      a.special = static_cast<int8_t>(s);
      return &a.specials[s];
    }
  return nullptr;
}

bool IsWeaponAnimation(int anim) {
  return anim == 0 || anim == 1 || anim == 40 || anim == 41 || anim == 22 || anim == 3 || anim == 15;
}

int WeaponAttackRow() {
  switch (g_combat.weaponKind) {
    case 2: return 21;
    case 3: return 20;
    default: return 19;
  }
}

struct SetAndRow {
  int set;  // kWeaponSetHandle for the weapon set, -1 none
  int row;
};

// Which set and animation row the actor shows, with the armed hero's
// weapon substitution.
SetAndRow SetFor(const Actor& a) {
  if (&a == &PlayerActor() && g_combat.weaponKind >= 1 && g_combat.weaponKind <= 4) {
    if (IsWeaponAnimation(a.anim)) return {kWeaponSetHandle, a.anim};
    // With any special selected, an anim not listed above draws the weapon's one attack row,
    // whatever the special's own anim is.
    if (a.special >= 0) return {kWeaponSetHandle, WeaponAttackRow()};
  }
  const bool loaded = a.animSet >= 0 && a.animSet < g_animation.setCount;
  return {loaded ? a.animSet : -1, a.anim};
}

AnimationSet* SetByHandle(int set) {
  if (set == kWeaponSetHandle) return &g_animation.weapon;
  return set >= 0 && set < g_animation.setCount ? &g_animation.sets[set] : nullptr;
}

void ShowEntry(Actor& a, const ActionEntry& e) {
  a.anim = e.anim;
  a.moveKind = e.moveKind;
  a.airborne = e.airborne;
}

}  // namespace

void startAnimation(Actor& a, int code, int mode) {
  const ActionEntry* e = FindEntry(a, code);
  // A negative field counts as no entry. The modulo keeps idleAction from indexing past the end of
  // the table.
  if (!e || e->anim < 0 || e->moveKind < 0 || e->airborne < 0) e = &a.actions[a.idleAction % kActionSlots];
  ShowEntry(a, *e);
  a.mode = static_cast<int8_t>(mode);
  a.firstFramePending = 1;
  a.animStarted = 1;
  a.frame = 0;
}

void useAction(Actor& a, int slot) { ShowEntry(a, a.actions[slot % kActionSlots]); }

void StartActionEntry(Actor& a, int slot) {
  useAction(a, slot);
  a.frame = 0;
  a.firstFramePending = 1;
}

// Unlike startAnimation, this takes the entry as it stands, without falling back to idle, and
// leaves `mode` alone.
void startSpecial(Actor& a, int index) {
  ShowEntry(a, a.specials[index % kSpecialSlots]);
  a.special = static_cast<int8_t>(index % kSpecialSlots);
  a.frame = 0;
  a.firstFramePending = 1;
  a.animStarted = 1;
}

// Leaves `frame` and `special` as they were; only the timing of the first frame starts again.
void setIdle(Actor& a) {
  a.mode = kModeIdle;
  useAction(a, a.idleAction);
  a.firstFramePending = 1;
  a.animStarted = 0;
}

AnimationLookup lookUpAnimation(Actor& a, int direction) {
  // Written back to the actor before SetFor runs, because SetFor picks the row from `anim`.
  if (a.anim < 0) {
    a.anim = a.actions[a.idleAction % kActionSlots].anim;
    a.frame = 0;
  }
  const int dir = wrapDirection(direction) & 7;
  const SetAndRow s = SetFor(a);
  const AnimationSet* set = SetByHandle(s.set);
  AnimationLookup found{&kNoAnimation, -1};
  if (set && s.row >= 0 && s.row < kAnimationsPerDirection) found.descriptor = &set->directions[dir].animations[s.row];
  if (a.frame >= 0 && a.frame < found.descriptor->stepCount) found.spriteIndex = found.descriptor->steps[a.frame].frame;
  return found;
}

void lookUpSpriteFrame(Actor& a, int direction, int index) {
  const SetAndRow s = SetFor(a);
  a.spriteFrame = 0;
  if (!SetByHandle(s.set) || index < 0 || index >= kFramesPerDirection) return;
  const int dir = wrapDirection(direction) & 7;
  // The 1 keeps 0 free to mean no frame. Set 0, direction 2, index 5 gives 1 + 2 * 512 + 5 = 1030;
  // unpacking takes off the 1, and 1029 / 512 gives direction 2 with remainder 5.
  a.spriteFrame = static_cast<uint32_t>(1 + (s.set * kDirections + dir) * kHandleFrames + index);
}

CharacterFrame* ActorSpriteFrame(const Actor& a) {
  if (a.spriteFrame == 0) return nullptr;
  const uint32_t h = a.spriteFrame - 1;
  AnimationSet* set = SetByHandle(static_cast<int>(h / (kDirections * kHandleFrames)));
  const uint32_t dir = h / kHandleFrames % kDirections, index = h % kHandleFrames;
  if (!set || index >= kFramesPerDirection) return nullptr;
  return &set->directions[dir].frames[index];
}

int CurrentStrike(const Actor& a, const AnimationDescriptor& d) {
  if (a.frame < 0 || a.frame >= d.stepCount) return 0;
  return d.steps[a.frame].strike;
}

void SetStrike(Actor& a, int step, int16_t value) {
  // Resolved as for drawing, so for the armed hero the change can land in the weapon set.
  const SetAndRow s = SetFor(a);
  AnimationSet* set = SetByHandle(s.set);
  if (!set || s.row < 0 || s.row >= kAnimationsPerDirection || step < 0 || step >= kStepsPerAnimation) return;
  set->directions[wrapDirection(a.dir) & 7].animations[s.row].steps[step].strike = value;
}
