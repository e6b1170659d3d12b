#pragma once
// The script command table: opcodes 0 .. 105 and their handlers.

// Fills the command table of the script runtime (at start-up, after the
// runtime itself).
void RegisterScriptCommands();
