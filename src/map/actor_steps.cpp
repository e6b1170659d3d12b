// Until the actor table exists a map has no figures: these steps do nothing,
// and every actor stands off the map where the load puts the hero.
#include "map/actor_steps.h"

void ResetActorsForMapLoad() {}
void ApplyHeroForm() {}
void ReadActorActionTables() {}
void BuildAnimationSets() {}
void InitActorsFromPlacements() {}
void ClearProjectiles() {}
void PlaceHero(int, int) {}
void EndActorTurns() {}

MapFigure MapActorFigure(int) { return {-999, -999, 0}; }
bool ActorFrameRect(int, FigureRect&) { return false; }
void DrawShadows() {}
void DrawActor(int) {}
void DrawPassers() {}
