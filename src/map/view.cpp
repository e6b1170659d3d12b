#include "map/view.h"

MapView g_view;

void ResetBackgroundGeometry() {
  g_view.width = 640;
  g_view.height = 480;
  g_view.cellsX = 32;
  g_view.cellsY = 24;
  g_view.size = 640 * 480;
}
