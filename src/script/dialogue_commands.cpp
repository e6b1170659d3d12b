// Dialogue and choices: the speaker talks in the dialogue box while the
// script waits for the box to close; the character the block belongs to and
// the hero stand still meanwhile.
#include "actors/actors.h"
#include "actors/map_steps.h"
#include "common/dialogue_layout.h"
#include "common/fatal.h"
#include "input/input.h"
#include "map/view.h"
#include "script/command_handlers.h"
#include "script/map_events.h"
#include "script/runtime.h"
#include "script/wait.h"
#include "text/dialogue.h"

namespace {

struct DialogueForm {
  bool speakerMustBePresent;  // the talk forms say nothing for an absent speaker
  bool cameraFollows;
  bool listenerStands;
  int choices;  // 0 for plain text
};

// The animation state of the listener, given back when the box closes.
struct Pose {
  int16_t anim;
  uint8_t animStarted;
  int8_t moveKind;
  int8_t airborne;
  uint8_t firstFramePending;
  int16_t frame;
};

Pose PoseOf(const Actor& a) { return {a.anim, a.animStarted, a.moveKind, a.airborne, a.firstFramePending, a.frame}; }

void Restore(Actor& a, const Pose& p) {
  a.anim = p.anim;
  a.animStarted = p.animStarted;
  a.moveKind = p.moveKind;
  a.airborne = p.airborne;
  a.firstFramePending = p.firstFramePending;
  a.frame = p.frame;
}

// An actor that plays no mode and shows something else takes entry `slot`.
void StandIn(Actor& a, int slot) {
  if (a.anim == ActionOf(a, slot).anim || a.mode >= 0) return;
  StartActionEntry(a, slot);
  a.animStarted = 0;
}

bool BoxOpen() { return g_dialogue.subState != 0; }

void Dialogue(const DialogueForm& form) {
  DialogueState& d = g_dialogue;
  const int32_t n = ReadValueOperand();
  const int32_t length = ReadStringOperand(d.text, sizeof d.text);
  for (int k = 0; k < form.choices; ++k) ReadStringOperand(d.choices[k], sizeof d.choices[k]);

  Actor* speaker = ActorAt(n);
  if (form.speakerMustBePresent && (!speaker || speaker->hp < 0)) return;
  if (form.cameraFollows && !speaker) return;
  if (length > kMaxDialogueBytes) FatalError("dial size : %s %d ", "scrp_exe", __LINE__);
  if (form.speakerMustBePresent) {
    speaker->moveKind = 0;
    d.speaker = speaker->slot;
  }
  if (form.cameraFollows) {
    d.speaker = n;
    FollowActor(n);
  }
  if (form.choices) {
    d.choiceMode = 1;
    d.choiceCount = form.choices;
    d.selectedChoice = 0;
  }
  // The block's own character listens: talk blocks belong to actor slot - 2.
  Actor* listener = ActorAt(g_script.currentSlot - kFirstTalkSlot);
  const Pose saved = listener ? PoseOf(*listener) : Pose{};
  d.page = d.text;
  d.nextPage = nullptr;
  d.reveal = 0;
  ClearKeyPresses();
  if (form.listenerStands && listener) StandIn(*listener, listener->idleAction);
  // Every form stops the hero, in the stance the listener stands in.
  StandIn(PlayerActor(), (listener ? *listener : PlayerActor()).idleAction);
  OpenDialogueBox(d.speaker);
  WaitWhile(BoxOpen, RunWaitFrame);
  if (listener) Restore(*listener, saved);
}

}  // namespace

void Talk() { Dialogue({.speakerMustBePresent = true, .cameraFollows = false, .listenerStands = true, .choices = 0}); }

void TalkFollow() { Dialogue({.speakerMustBePresent = false, .cameraFollows = true, .listenerStands = true, .choices = 0}); }

void TalkStill() { Dialogue({.speakerMustBePresent = true, .cameraFollows = false, .listenerStands = false, .choices = 0}); }

void Choose2() { Dialogue({.speakerMustBePresent = false, .cameraFollows = false, .listenerStands = true, .choices = 2}); }

void Choose3() { Dialogue({.speakerMustBePresent = false, .cameraFollows = false, .listenerStands = true, .choices = 3}); }
