#pragma once
// The current map's collision data: the 17 groups of the ".DT_" file (group 0
// blocks), the way-finding lines of the ".DN_" file, one base line per map
// object, and the coarse grid of the cells group 0 passes through.
#include <cstdint>

#include "common/bytes.h"
#include "map/dont_line.h"
#include "sprites/object_sets.h"

constexpr int kGridSide = 80;      // cells per axis
constexpr int kGridCellPixels = 25;

struct DontLineState {
  int16_t groupCount[kDontLineGroups] = {};  // as stored; a count below 1 holds no lines
  DontLine groups[kDontLineGroups][kDontLinesPerGroup] = {};
  int16_t linkedCount = 0;
  LinkedDontLine linked[kLinkedLines] = {};
  DontLine objectLines[kMapObjects] = {};
  uint8_t grid[kGridSide * kGridSide] = {};  // cell (cx, cy) at cx * 80 + cy
};
extern DontLineState g_dontLines;

void ResetDontLines();

// Read the map's ".\DNT\<name>.DT_" / ".DN_" (the map file name with its
// extension replaced). False, with no lines of that kind, when the file is
// missing. More lines than a group or the linked set holds is fatal.
bool ReadDontLineFile(const char* mapFileName);
bool ReadLinkedLineFile(const char* mapFileName);
// The files' contents from bytes already read (the reader names the file).
void ReadDontLines(ByteReader& in);
void ReadLinkedLines(ByteReader& in);

// Marks the cells every group-0 line passes through (its last cell excluded).
// Cells beyond the 80 x 80 grid are not marked.
bool GridCellMarked(int cx, int cy);
void BuildDontLineGrid();

// Group-0 line `index`, for the line equations; an index at or beyond the
// group-0 count is fatal.
const DontLine& Group0Line(int index);

// The y the line reaches at x: stepped from its first end point by its
// terms, x - x1 steps clamped to 1 .. x2 - x1.
int LineYAt(const DontLine& line, int x);
