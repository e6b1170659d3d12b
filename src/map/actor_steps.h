#pragma once
// The steps of a map load and of the world drawing that belong to the actor
// table (character animation and actors). The map code calls each at its
// place; the actor code fills them in.
#include <cstdint>

// Where a map actor stands and who it is.
struct MapFigure {
  int16_t x;
  int16_t y;
  int16_t charId;
};

// The rectangle of an actor's current sprite frame in map pixels.
struct FigureRect {
  int left;
  int top;
  int right;
  int bottom;
};

// Map load, in the order the load runs them.
void ResetActorsForMapLoad();    // chain leader, frame arena, old actors gone, hero at (-999, -999)
void ApplyHeroForm();            // the hero's placement takes the character of his form
void ReadActorActionTables();    // each map actor's entry of "all.tx_"
void BuildAnimationSets();       // animation sets and their frames
void InitActorsFromPlacements(); // map actors and passer slots
void ClearProjectiles();
void PlaceHero(int x, int y);    // position and previous position
void EndActorTurns();            // turns started by the map-start block end at once

// World drawing.
MapFigure MapActorFigure(int slot);
// False when neither the current frame nor the first frame of the current
// animation is loaded.
bool ActorFrameRect(int slot, FigureRect& rect);
void DrawShadows();
void DrawActor(int slot);
void DrawPassers();
