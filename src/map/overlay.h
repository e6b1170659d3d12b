#pragma once
// Overlay tiles drawn again over a figure that stands behind them.

// The rectangle of a figure's sprite frame in map pixels.
struct FigureRect {
  int left;
  int top;
  int right;
  int bottom;
};

// Redraws the tiles around the figure standing at (x, y) whose frame covers
// `rect` (map pixels) and whose depth row is at or below its foot row y / 20.
void DrawTilesOverFigure(int x, int y, FigureRect rect);
