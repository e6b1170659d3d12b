#pragma once
// The geometry every moving actor relies on: the eight directions, the line
// stepper, and the tests against collision lines and other actors.
#include <cstdint>

#include "actors/actor.h"
#include "map/dont_line.h"

struct Step {
  int dx;
  int dy;
};

struct Point {
  int x;
  int y;
};

// Above 7 loses 8, below 0 gains 8.
int wrapDirection(int d);
// d + 4 for 0..3, d - 4 for 4..7; other values unchanged.
int oppositeDirection(int d);

// The sign of (x2 - x1)(py - y1) - (y2 - y1)(px - x1).
int sideOf(int x1, int y1, int x2, int y2, int px, int py);
// The line terms of a record from its end points.
void prepareLineTerms(DontLine& line);
void prepareLineTerms(LinkedDontLine& line);

// One frame's step along the line from the actor's position: pixel by pixel
// until the squared distance reaches `speedSq`; carries `lineErr`.
Step stepAlongLine(Actor& a, const LineTerms& line);
// The step along the actor's facing direction (the opposite's line, negated,
// for directions 1..4).
Step stepInDirection(Actor& a, int dir);

int directionBetweenActors(const Actor& a, const Actor& b);
// `dir` becomes the direction from the actor to the hero.
void faceHero(Actor& a);
int directionToPoint(int x, int y, int tx, int ty);
// The actor's `dir` when the point lies in the 80-pixel box in front of it, else -1.
int frontBoxDirection(const Actor& a, int px, int py);
// Within 10 pixels of the segment (never beyond its ends).
bool nearLine(int px, int py, const DontLine& line);

// The dont-shape test: collision lines and closed object base lines near
// the actor's position set `blocked`; the collision lines found are listed
// in `hitShapes` (the first ten).
bool isPositionBlocked(Actor& a);
// Another map actor with hp > 0 closer than 20 pixels sets `blocked`
// (not in play mode 5).
bool isNearOtherActor(Actor& a);
// Squared distance, held at the largest i32 for points the 16-bit map
// coordinates put further apart.
int32_t distanceSq(int x1, int y1, int x2, int y2);
int32_t distanceSq(const Actor& a, const Actor& b);
// The collision lines in order: the first near a or b decides; 0 when a is
// near it, 1 when only b is, -1 when no line is near either point.
int nearCollisionLine(Point a, Point b);
// False when the straight path crosses a collision line.
bool pathIsClear(int ax, int ay, int bx, int by);

int lineYAt(const Actor& a, const DontLine& line);
bool isInFrontOfLine(const Actor& a, const DontLine& line);
bool isCloseToLine(const Actor& a, const DontLine& line);
