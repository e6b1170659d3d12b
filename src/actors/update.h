#pragma once
// The per-frame actor update: animation timing, turning, the end of each
// animation by play mode, death, the movement step and its blocking tests.
// Ticks each frame of the current animation lasts, before the slowing of
// short animations.
#include "actors/actor.h"

int frameDuration(const Actor& a);
// One turning step: +1 clockwise, -1 counter-clockwise, 0 when the turn is done.
int turnStep(const Actor& a);
// What happens when the actor's animation has ended, by its play mode.
void applyEndRule(Actor& a, int stepCount);
// Once per game frame, every slot in use.
void updateActors();
// Occupancy of the 50-pixel cells by map actors (255 = nobody).
void buildOccupancyGrid();
int OccupantAt(int x, int y);
// The same by cell column and row; cells off the grid hold nobody.
int OccupantOfCell(int cx, int cy);
// Every map actor's `onScreen`: strictly inside the view's 640 x 480.
void refreshScreenFlags();
