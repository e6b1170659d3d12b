/*
 * Restarts the current map in place: variables are rolled back before the load, actors set up
 * after it.
 */
#include "shell/reload_script.h"

#include "map/actor_steps.h"
#include "map/load_map.h"
#include "map/map.h"
#include "script/runtime.h"
#include "script/variables.h"
#include "shell/input.h"

void ReloadScript() {
  RestoreVariableSnapshot();
  LoadMap(g_map.mapNumber, g_map.entry, MapScript::FromScriptFolder);
  g_script.stopFlag = true;
  FlushKeys();
  InitActorsFromPlacements();
}
