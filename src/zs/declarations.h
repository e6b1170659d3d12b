#pragma once
// The declarations file ("Zs.Dat"): the script variables and the commands
// with their parameter kinds and opcodes, in pairs of sections:
//   variable  NAME NUMBER ...  end
//   function  NAME KINDS OPCODE ...  end
// KINDS is a word of the letters i (a value) and s (a text), or null.

// Reads g_compiler.declText into the variable and command tables.
void ReadDeclarations();
