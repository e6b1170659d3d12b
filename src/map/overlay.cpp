/*
 * Restores the depth order after a figure is drawn by painting the overlay tiles in front of it
 * again. The figure's rectangle is widened around its foot, clipped to the view and turned into a
 * range of cells, whose tiles are then tested against the foot row.
 */
#include "map/overlay.h"

#include <algorithm>

#include "map/map.h"
#include "map/map_objects.h"
#include "map/view.h"
#include "sprites/draw.h"

namespace {

constexpr int kCullBelow = 640 + 170;
constexpr int kWidenX = 16;
constexpr int kWidenY = 8;

}  // namespace

void DrawTilesOverFigure(int x, int y, FigureRect r) {
  const MapView& v = g_view;
  if (OutsideDrawMargins(x, y, kCullBelow)) return;
  r.left = std::min(r.left, x - kWidenX);
  r.right = std::max(r.right, x + kWidenX);
  r.top = std::min(r.top, y - kWidenY);
  r.bottom = std::max(r.bottom, y + kWidenY);
  if (r.left - v.cameraX > kViewWidth || r.top - v.cameraY > kViewHeight || r.right < v.cameraX || r.bottom < v.cameraY)
    return;
  r.left = std::max(r.left, v.cameraX);
  r.top = std::max(r.top, v.cameraY);
  r.right = std::min(r.right, v.cameraX + kViewWidth);
  r.bottom = std::min(r.bottom, v.cameraY + kViewHeight);
  // The view may reach past the picture's last column or row; the grid ends there.
  const int columnEnd = std::min((r.right + kCellPixels) / kCellPixels, v.cellsX);
  // One past the last row touched: with 20-pixel cells a bottom of 100 gives 6, so row 5 is still
  // visited.
  const int rowEnd = std::min((r.bottom + kCellPixels) / kCellPixels, v.cellsY);
  const int footRow = y / kCellPixels;
  for (int row = std::max(r.top / kCellPixels, 0); row < rowEnd; ++row)
    for (int column = std::max(r.left / kCellPixels, 0); column < columnEnd; ++column) {
      const uint8_t* tile = OverlayTile(column, row);
      // A foot at y 130 is in row 6, so tiles of depth row 6 and beyond cover the figure.
      if (tile && CellAt(column, row).depthRow >= footRow)
        DrawTile(column * kCellPixels - v.cameraX, row * kCellPixels - v.cameraY, tile);
    }
}
