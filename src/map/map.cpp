#include "map/map.h"

#include "common/memory.h"

MapState g_map;

void ReleaseMap() {
  FreeChecked(g_map.tileBlock);
  FreeObjectSets();
  g_map = {};
}
