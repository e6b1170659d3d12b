#pragma once
// Helpers for the demo's procedural sprites: soft edges by ordered
// dithering, bevelled panels, and canvases turned into frames (index 0 is
// left transparent).
#include <cstdint>
#include <string>
#include <vector>

#include "mkdemo/canvas.h"

// The pixel's ordered-dither threshold, in 0..1.
double DitherThreshold(int x, int y);
// True where a pixel is drawn for a coverage of `density` (0..1).
inline bool Dither(int x, int y, double density) { return density > DitherThreshold(x, y); }
// The colour of a ramp of eight at lightness `v` (0..1).
uint8_t Shade(int ramp, double v);
// A raised panel: light top and left edges, dark bottom and right ones.
void Bevel(Canvas& c, int x, int y, int w, int h, uint8_t light, uint8_t face, uint8_t dark);
// Paints every clear pixel beside a drawn one (not diagonally), a ring of one
// pixel round each shape.
void Outline(Canvas& c, uint8_t colour);
// The canvas as row runs; false after printing why (`what` names it).
bool CanvasRuns(const Canvas& c, const std::string& what, std::vector<uint8_t>& runs);
