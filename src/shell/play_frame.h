#pragma once
// The frames of play: the gameplay frame (GameState 20) and the script-wait
// frame that keeps the world moving while a script command waits (the
// script library runs it through its hook).
// One frame of play; returns the next game state.
#include <cstdint>

int32_t PlayFrame();
// One frame of world update and drawing without player control or map events.
void ScriptWaitFrame();
