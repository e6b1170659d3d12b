#pragma once
// The map bundle ".\ALL\BNmmmppp.All": what changes with the story phase
// (objects, flags, character placements, event boxes) and the map's script.
#include "common/bytes.h"

// Where a map's script comes from: its bundle, or (for the game maker) its
// own file under ".\SCRIPT\", compiled or not by the UseCompiledScripts
// setting.
enum class MapScript { FromBundle, FromScriptFolder };

// Sections 1 to 10 into the map state; counts beyond the tables are fatal.
void ReadBundleSections(ByteReader& in);
// The whole bundle of map `map` in phase `phase`: its sections, then its
// script, which replaces the current one.
void LoadBundle(int map, int phase, MapScript script = MapScript::FromBundle);
