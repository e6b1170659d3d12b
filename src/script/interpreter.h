#pragma once
// Running script blocks by entry slot.

// Runs the block of entry slot `slot` until its end, a command that quits,
// changes the game state to the logo or sets the StopFlag, or a fault.
// Slot 0 runs only while the StopFlag is set; a slot at or beyond the entry
// count runs nothing.
void RunScript(int slot);
