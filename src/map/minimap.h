#pragma once
// The battle minimap: a 750 x 750 picture of the map (one byte per 6 x 6
// map pixels) of which a window shows in the top right corner of every
// composed frame during a battle, with a blinking dot per fighter.
#include <cstdint>

constexpr int kMinimapSide = 750;

struct Minimap {
  uint8_t* picture = nullptr;  // made by the game's start-up
  int16_t x = 0;               // the window's origin in the picture
  int16_t y = 0;
};
extern Minimap g_minimap;

void AllocMinimap();
void FreeMinimap();
// Frees the picture; the window back at 0, 0.
void ResetMinimap();
// The picture of the current map: every 6th pixel of every 6th row of the
// background, the rest of the 750 x 750 bytes 0.
void BuildMinimap();
// The window over the camera (a map load puts it there).
void PlaceMinimapAtCamera();
// Moves the window with the keypad and keeps it on the map.
void ScrollMinimap();
// Copies the window into the composed frame.
void CopyMinimapWindow();
// One dot for the actor in `slot` at map position x, y; `blink` (the battle's
// tactics timer) hides every dot on one frame in three.
void DrawMinimapDot(int slot, int x, int y, int blink);
