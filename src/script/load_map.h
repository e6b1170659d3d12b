#pragma once
// Loading a map: the bundle of its current phase, the map file, the
// collision lines, the actors and objects, the hero at his entry, the
// map-start script block and the first picture.

#include "common/paths.h"

// Where a map's script comes from: its bundle, or (for the game maker) its
// own file under ".\SCRIPT\", compiled or not by the UseCompiledScripts
// setting.
enum class MapScript { FromBundle, FromScriptFolder };

// The game paths of the two files without which map `map` cannot be loaded
// in phase `phase`: its map file and that phase's bundle.
void MapFilePath(PathBuffer& out, int map);
void BundlePath(PathBuffer& out, int map, int phase);

// The whole bundle of map `map` in phase `phase`: its sections, then its
// script, which replaces the current one.
void LoadBundle(int map, int phase, MapScript script = MapScript::FromBundle);

// Loads map `map` in its current phase. `entry` names the event box whose
// enter point receives the hero; from 999 on (or for a box the map does not
// have) the hero stays where the load put him, at (-999, -999).
void LoadMap(int map, int entry, MapScript script = MapScript::FromBundle);
