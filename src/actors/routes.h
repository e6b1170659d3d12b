#pragma once
// Routes: how a battle member walks to its place beside the hero, straight
// when nothing lies between, otherwise along the map's network of linked
// path lines. A route is a list of straight segments walked one after
// another with the line stepper; comrades in the way make the walker step
// around them, wait, or strike when the one in the way is the hero.
#include <cstdint>

#include "actors/actor.h"
#include "actors/geometry.h"
#include "map/dont_line.h"

constexpr int kStraightSlots = 10;
constexpr int kPathSlots = 5;
constexpr int kPathSteps = 100;  // network lines one path may take

// The end of a segment a walk heads for.
constexpr uint8_t kToFirstEnd = 0;   // (x1, y1)
constexpr uint8_t kToSecondEnd = 1;  // (x2, y2)

// One step of a route: the network line walked (a leg names the network
// line it joins; a straight walk its own slot), the next link the path
// search tries from it, and the end the walk heads for.
struct RouteStep {
  int8_t line;
  uint8_t nextLink;
  uint8_t spare;
  uint8_t end;
};
static_assert(sizeof(RouteStep) == 4);

// Segments are stored in the path-line layout, always with x1 <= x2.
struct StraightSlot {
  uint8_t inUse;
  LinkedDontLine segment;
  RouteStep step;
};

// Step 0 is the first leg (from the walker to the network), steps 1 ..
// stepCount network lines, step stepCount + 1 the last leg (to the place).
struct PathSlot {
  int16_t stepCount;
  RouteStep steps[kPathSteps + 2];
  LinkedDontLine firstLeg;
  LinkedDontLine lastLeg;
};

struct RouteState {
  StraightSlot straight[kStraightSlots];
  PathSlot paths[kPathSlots];
};
extern RouteState g_routes;

// No walks: program start, tests and every map load.
void ResetRoutes();

// Walk to the member's place (`ring`) beside the hero: straight when the way
// is clear (the member then holds the place), else along a planned path.
// A member with no place, or whose walk does not start, stands (mode -1).
void approachPlace(Actor& m);
// A straight walk (play mode 11) to (tx, ty); false when the actor is there
// already, no slot is free, or an armed member with the hero in its line
// of fire shoots instead.
bool walkStraightTo(Actor& a, int tx, int ty);
// A walk (play mode 10) over the path network to the member's place.
bool planPathToPlace(Actor& m);

// The frame's movement along the walker's segment; a planned walk whose
// step names no line ends here.
Step routeStepDelta(Actor& a);
// Moves the walker by the delta towards the end it heads for, refused when
// a comrade stands in the way; at a segment's end it lands on the end point
// (or gives up its place when more than 5 pixels off) and goes on.
void stepRoute(Actor& a, int dx, int dy);
// The next segment, or the end of the route: the walker stands facing the
// hero and, unless resting, may strike.
void nextSegment(Actor& a);
// False when the walker may not enter its new position's cell: a comrade of
// a lower slot stands there.
bool checkRouteCell(Actor& a);
// A paused walker looks one step ahead without moving, so that it walks on
// as soon as its way is free.
void lookAheadOnRoute(Actor& a);
// True when the hero stands along the actor's facing direction.
bool lineOfFire(const Actor& a);

// In battle, every frame: the straight slots in use are those of the
// members walking or paused on one.
void rebuildWalkSlots();
// The actor's straight slot, if it names one, is free again.
void giveBackStraightSlot(const Actor& a);
