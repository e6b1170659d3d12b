#pragma once
// Numbers on the interface, drawn with the digit pictures.

// The lowest `digits` decimal digits of the value, leading zeros shown: the
// leftmost at (x + 5, y + 8), each further one 11 pixels to its right.
void DrawNumber(int x, int y, int value, int digits);
// The sign of hours (0), minutes (1) or seconds (2) at (x, y).
void DrawTimeUnit(int x, int y, int unit);
