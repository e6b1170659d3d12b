#pragma once
// The handlers of the script commands, by theme, and what they share. Each
// handler reads all of its operands first; an actor or map object number
// outside its table makes the command do nothing more.
// The actor or map object a number names; null outside the tables.
#include <cstdint>

#include "actors/actor.h"
#include "actors/animation.h"
#include "map/map.h"
#include "script/operands.h"

Actor* ActorAt(int32_t n);
MapObject* ObjectAt(int32_t n);
// An actor operand followed by up to two value operands, all read.
struct NamedActor {
  int32_t number;
  Actor* actor;  // null outside the table
  int32_t values[2];
};
NamedActor ReadActorAnd(int extra);

// Commands that take `Values` value operands and do nothing with them.
template <int Values>
void ReadValuesOnly() {
  for (int k = 0; k < Values; ++k) ReadValueOperand();
}

// Dialogue and choices.
void Talk();
void TalkFollow();
void TalkStill();
void Choose2();
void Choose3();

// Walking, waiting.
void Wait();
void WalkTo();
// A scripted walk by distance d in `direction` (0 down-right .. 7 right),
// then for the waiting forms d / 4 frames of waiting.
void StartScriptStep(int direction, bool waits);
template <int Direction, bool Waits>
void StepCommand() {
  StartScriptStep(Direction, Waits);
}

// Placing, showing and hiding actors.
void PlaceActor();
void RemoveActor();
void HideActor();
void ShowActor();
void Revive();
void CopyActorPlace();
void Wander();
void Roam();

// Animations and facing.
void PlayAnimation();
void TurnTo();
void PlayAnimationFacing();
// An animation by its code in play mode `mode`.
void ActInMode(int mode);
template <int Mode>
void Act() {
  ActInMode(Mode);
}
void StopActor();
void FaceActor();
void StandActor();
void HaltActor();
void FaceDirection();
void FaceActorNow();

// The hero's form and weapon.
void SetHeroForm();
void SetWeapon();

// Camera and screen effects.
void CameraFollow();
void PanBetween();
void FadeOut();
void FadeIn();
void GreyFadeOut();
void GreyFadeIn();
void GreyOn();
void GreyOff();
void ShakeOn();
void ShakeOff();
void Ending();

// Map objects.
void OpenObject();
void RemoveObject();
void SetObjectState120();
void CloseObject();
void CloseObjectAnimated();
void SetObjectState();

// Map phases and numbers.
void SetAllPhases();
void SetPhaseSection();
void SetPhaseBase();
void RandomRange();

// Battles.
void BattleStart();
void BattleEnd();
void SetChainLeader();

// Music and sound effects.
void PlayTune();
void StopSound();
void PlaySound();
void PlayLoop();
void PlayMovie();

// Items, the store, the mini-games and faces.
void ShowFaceCommand();
void OpenStoreCommand();
void MiniGameCommand();
void GiveItemCommand();
void ShowQuestItem();
void HideQuestItem();

// Map change and passers-by.
void ChangeMap();
void RespawnPassers();
