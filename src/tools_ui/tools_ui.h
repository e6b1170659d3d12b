#pragma once
// The game-making tools drawn with Dear ImGui: the menu bar above the game
// picture and the open dialog floating over it. Clicks become menu command
// messages and dialog answers; what they do is the tools' plain code.

// Draws one frame of the tools' UI (the platform calls it while presenting).
void DrawToolsUi();
