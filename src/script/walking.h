#pragma once
// The script's side of scripted walks (play mode 5): the commands start a
// walk and wait; the actors' walking step moves the walkers each frame.

// Every map actor still walking stops walking (its play mode becomes -1).
void EndScriptWalks();
// `frames` script-wait frames back to back (none for 0 or less), then
// EndScriptWalks.
void WaitAndEndWalks(int frames);
