#pragma once
// Compiling map scripts inside the game (game-making mode): the compile
// error box and the offer to compile again after the source was corrected.

// Compiles the ZS source at a game path with ".\SCRIPT\Zs.Dat". After an
// error asks whether to compile again; false when the developer declines.
// A missing source or declarations file is fatal. Sets the StopFlag on
// success.
bool CompileScript(const char* sourcePath);

// Loads the script of map `map` from ".\SCRIPT\Bn<map><phase>.z" by the
// UseCompiledScripts setting: 0 compiles the source (an empty script when
// the developer gives up), 1 loads the compiled file (the name with "sc"
// appended), any other value loads nothing. Keeps the name as the current
// script name and sets the StopFlag. Returns 1.
int LoadScriptFile(int map);
