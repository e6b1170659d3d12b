#pragma once
// How commands that last longer than one frame wait inside their handler:
// they run world frames (the script-wait frame) until they are done.

// Runs `frame` while `waiting` holds; before each frame the window messages
// are pumped, and a quit message (game state 9999) ends the wait.
void WaitWhile(bool (*waiting)(), void (*frame)());
// Runs `frame` `count` times back to back, without pumping messages
// (none for a count of 0 or less).
void WaitFrames(int count, void (*frame)());
