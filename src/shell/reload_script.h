#pragma once
// The game maker's "ReLoad Script": the running map again from its start,
// with its script taken from ".\SCRIPT\" (compiled there and then when the
// UseCompiledScripts setting is 0) instead of the map's bundle.

// Restores the script variable snapshot, loads the current map at its entry
// with the folder's script, sets the StopFlag (the next frame fades the map
// in and runs its arrival block), flushes the keys and sets the actors up
// again from their placements.
void ReloadScript();
