#pragma once
// The steps of each tools dialog, which tool_dialogs.cpp dispatches to.
#include <string>

void OpenSettings();
void PressSettings(int button);
void OpenLoadMap();
void PressLoadMap(int button);
void OpenEventSetting();
void PressEventSetting(int button);
void OpenScriptVariables();
void PressScriptVariables(int button);
void SelectScriptVariable(int row);
void OpenAnimationTest();
void PressAnimationTest(int button);
void OpenAnimationNames();
void PressAnimationNames(int button);
void SelectAnimationRow(int row);

// Edit box `control` read as the game reads it (at most 8 characters) and
// checked: a whole number from `min` to `max`, else a message naming `what`
// and false.
bool EditNumber(int control, int min, int max, const char* what, int& out);
// An information box with UTF-8 text.
void ToolMessage(const std::string& text);
// Runs one script-wait frame so that a change shows, when a map is in play.
void ShowChange();
