#pragma once
// The three frame loops of play: the gameplay frame (GameState 20), the
// script-wait frame that keeps the world moving while a script command
// waits, and the camera pan of a script command.
#include <cstdint>

// One frame of play; returns the next game state.
int32_t PlayFrame();
// One frame of world update and drawing without player control or map events.
void ScriptWaitFrame();
// Moves the camera towards (x, y) by `step` pixels a frame, drawing each
// step, with no pacing.
void CameraPan(int x, int y, int step);
