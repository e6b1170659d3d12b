#pragma once
// The steps of a map load and of the world drawing that belong to the actor
// table (character animation and actors), and the camera that follows an
// actor.
// Where a map actor stands and who it is.
#include <cstdint>

#include "map/overlay.h"

struct MapFigure {
  int16_t x;
  int16_t y;
  int16_t charId;
};

// Map load, in the order the load runs them.
void ResetActorsForMapLoad();    // chain leader, drop count, shots, frame arena, routes, old actors gone, hero at (-999, -999)
void ApplyHeroForm();            // the hero's placement takes the character of his form
void ReadActorActionTables();    // each map actor's entry of "all.tx_"
void BuildAnimationSets();       // animation sets and their frames
void InitActorsFromPlacements(); // map actors and passer slots
void PlaceHero(int x, int y);    // position and previous position
void EndActorTurns();            // turns started by the map-start block end at once
// A loaded game brings its own number of map actors: the passer slots the
// load set up move to follow them (as many as the table still holds).
void MovePasserSlots(int mapActorCount);

// Makes the actor the one the camera follows and centres on it.
void FollowActor(int slot);
// Once per gameplay frame: the camera over the followed actor.
void UpdateCamera();

// World drawing.
MapFigure MapActorFigure(int slot);
// False when neither the current frame nor the first frame of the current
// animation is loaded.
bool ActorFrameRect(int slot, FigureRect& rect);
void DrawActor(int slot);
void DrawPassers();
