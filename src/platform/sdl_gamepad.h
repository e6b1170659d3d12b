#pragma once
// Game controllers through SDL's game controller API. Every button and each
// direction of the left stick is a key of the player's (the pad codes of
// vk.h), fed through PlayerKeyEvent as the keyboard's keys are, so the key
// map routes them and the game's key rules, recording and playback hold
// unchanged. Controllers may come and go while the game runs.
#include <SDL.h>

namespace platform {

// Handles a controller event (added, removed, button, axis); false for any
// other event. SDL announces the controllers present at start as added.
bool TranslateGamepadEvent(const SDL_Event& e);
void CloseGamepads();

}  // namespace platform
