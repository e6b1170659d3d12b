// Which map actor stands in each 50-pixel cell, rebuilt every frame.
#include <cstring>

#include "actors/actors.h"
#include "actors/update.h"
#include "map/view.h"

namespace {

// Cells are stored column by column: (120, 60) is column 2, row 1, so index 2 * kOccupancySide +
// 1.
int CellOf(int x, int y) { return (x / kOccupancyCellPixels) * kOccupancySide + y / kOccupancyCellPixels; }

bool OnGrid(int x, int y) { return x >= 0 && x <= kOccupancyLimit && y >= 0 && y <= kOccupancyLimit; }

}  // namespace

void buildOccupancyGrid() {
  std::memset(g_actors.occupancy, kNoOccupant, sizeof g_actors.occupancy);
  // Slots go upward, so when two actors share a cell the higher slot is the one recorded.
  for (int i = 0; i < g_map.mapActorCount; ++i) {
    const Actor& a = g_actors.actors[i];
    if (a.hp >= 0 && a.battleOut >= 0 && OnGrid(a.x, a.y)) g_actors.occupancy[CellOf(a.x, a.y)] = static_cast<uint8_t>(i);
  }
}

// A point off the grid reads the same as an empty cell.
int OccupantAt(int x, int y) { return OnGrid(x, y) ? g_actors.occupancy[CellOf(x, y)] : kNoOccupant; }

void refreshScreenFlags() {
  for (int i = 0; i < g_map.mapActorCount; ++i) {
    Actor& a = g_actors.actors[i];
    // Tests the position point, not the sprite; a point exactly on an edge is off screen.
    a.onScreen = a.x > g_view.cameraX && a.x < g_view.cameraX + 640 && a.y > g_view.cameraY && a.y < g_view.cameraY + 480;
  }
}
