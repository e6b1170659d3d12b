#pragma once
// How commands that last longer than one frame run their frames inside
// their handler: script-wait frames until they are done, or the camera pan.

// ScriptWaitFrame, the frame every waiting command runs: the world moves and
// is drawn without player control or map events. It draws the screens that
// lie above the script library, so the shell installs it at start-up; until
// then a wait runs no frames.
// The store and the mini-games, run by their commands, lie above the script
// library too.
struct ScriptHooks {
  void (*waitFrame)() = nullptr;
  void (*openStore)() = nullptr;
  int (*runMiniGame)(int game) = nullptr;  // nonzero on a win
};
extern ScriptHooks g_scriptHooks;

// One script-wait frame through the hook.
void RunWaitFrame();
// Runs `frame` while `waiting` holds; before each frame the window messages
// are pumped, and a quit message (game state 9999) ends the wait.
void WaitWhile(bool (*waiting)(), void (*frame)());
// Runs `frame` `count` times back to back, without pumping messages
// (none for a count of 0 or less).
void WaitFrames(int count, void (*frame)());
// Moves the camera towards (x, y) by `step` pixels a frame, drawing each
// step, with no pacing.
void CameraPan(int x, int y, int step);
