#pragma once
// The eight places around the hero that battle members are sent to, one
// per direction: who gets which place, and the ring keeping that settles
// two members claiming one place.
#include "actors/actor.h"
#include "actors/geometry.h"

// Place d (0..7): the hero's position plus 50 pixels across and 40 up or
// down in direction d.
Point placePoint(int d);
// A place is usable when it lies on the map, no actor but the hero stands
// in the occupancy cell next to the hero's in direction d, and the
// collision grid is clear at the place point.
bool placeUsable(int d);
// Gives places (`ring`) to 1..4 members as a group: one takes the first
// usable place from its direction to the hero on; two and three take
// usable places in a fixed pattern around the second member's direction,
// or else free cells found from a random start; four take every other
// place from a random start, untested. A member left without one gets -1.
void givePlaces(Actor* const* members, int count);
// Every frame in battle: each member holding a place claims it, and each
// one without a place within 64 pixels claims the place in its direction
// to the hero; of two claimants the farther (or, at equal distance, the
// earlier) loses its place and stops.
void keepRing();
