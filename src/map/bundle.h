#pragma once
// The map bundle ".\ALL\BNmmmppp.All": what changes with the story phase
// (objects, flags, character placements, event boxes), then the map's script.
// Sections 1 to 10 into the map state; counts beyond the tables are fatal.
#include "common/bytes.h"

void ReadBundleSections(ByteReader& in);
