#pragma once
// Figures that walk on their own outside the fights: scripted walks (play
// mode 5), which go along the facing direction until near the goal point,
// and the passers-by, anonymous figures that step in at an edge of the
// screen, walk across and vanish beyond the other side.
#include "actors/actor.h"

// One frame of an actor's scripted walk; true when it has arrived (it then
// stands in its idle action with no play mode).
bool ScriptWalkStep(Actor& a);
// The hero's step, run by the script-wait frame only (the gameplay frame
// hands the hero to the player).
void StepHeroScriptWalk();

// Each empty passer slot enters with a chance of 1 in 100, at the edge it
// walks away from.
void spawnPasser();
// The frames' share: when the map has passer slots, spawnPasser with a
// chance of 1 in 10.
void SpawnPasserSometimes();
// Present passers keep walking; one past the right edge or above the top
// leaves (the actor update removes those leaving on the other sides).
void WalkPassers();
