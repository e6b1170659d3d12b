#pragma once
// What the game-making menu's commands do. Commands that open a dialog only
// ask for it through g_editorMenu.dialogRequest; the tools' UI opens it.
#include <string>

// The handler of the menu's commands (outside game-making mode nothing).
void EditorCommand(int command);

// "ReLoad Script" (F5 in play): the current map again from its start, with
// its script taken from ".\SCRIPT\" (compiled there and then when the
// UseCompiledScripts setting is 0) instead of the map's bundle; the
// variables go back to their values at the map's entry and the next frame
// fades the map in and runs its arrival block.
void ReloadScript();

// The 900 script variables to and from "savescript/<script name>.sav" in
// the user's folder, each after a Yes/No question; nothing without a
// current script name (or one without an extension).
void SaveScriptVariables();
void LoadScriptVariables();
// That file's path, "" when there is no name to make it from.
std::string ScriptVariablesPath();
