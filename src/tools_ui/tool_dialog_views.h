#pragma once
// The tools' dialogs drawn from their plain state (tools/tool_dialogs.h).

// The start-up settings dialog, filling the tools' own window.
void DrawSettingsDialog();
// The open menu dialog, if any, floating over the game picture.
void DrawOpenDialog();
