#pragma once
// Scripted walks (play mode 5): an actor walks along its facing direction
// until it comes near its goal point or a waiting command ends the walk.
// One frame of an actor's scripted walk; true when it has arrived (it then
// stands in its idle action with no play mode).
#include "actors/actor.h"

bool ScriptWalkStep(Actor& a);
// The hero's step, run by the script-wait frame only.
void StepHeroScriptWalk();
// The steps of the other map actors that are present, run by both frames.
void StepMapActorWalks();
// Every map actor still walking stops walking (its play mode becomes -1).
void EndScriptWalks();
// `frames` script-wait frames back to back (none for 0 or less), then
// EndScriptWalks.
void WaitAndEndWalks(int frames);
