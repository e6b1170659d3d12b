#pragma once
// Overlay tiles drawn again over a figure that stands behind them.
#include "map/actor_steps.h"

// Redraws the tiles around the figure standing at (x, y) whose frame covers
// `rect` (map pixels) and whose depth row is at or below its foot row y / 20.
void DrawTilesOverFigure(int x, int y, FigureRect rect);
void DrawTilesOverActor(int slot);
