#pragma once
// The map bundle ".\ALL\BNmmmppp.All": what changes with the story phase
// (objects, flags, character placements, event boxes) and the map's script.
#include "common/bytes.h"

// Sections 1 to 10 into the map state; counts beyond the tables are fatal.
void ReadBundleSections(ByteReader& in);
// The whole bundle of map `map` in phase `phase`: its sections, then its
// script, which replaces the current one.
void LoadBundle(int map, int phase);
