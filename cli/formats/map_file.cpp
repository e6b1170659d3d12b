/*
 * Checks a map picture and its overlay tiles, then lays them out as one file. EncodeMapFile sorts
 * pointers to the overlays by cell, and that one order gives the tile numbers in the grid, the
 * size list and the tile data, so the three must keep using it. The picture itself comes last,
 * encoded by EncodePcx.
 */
#include "formats/map_file.h"

#include <algorithm>

#include "common/bytes.h"
#include "formats/pcx.h"
#include "map/map.h"
#include "sprites/draw.h"
#include "video/spans.h"

namespace {

// 2000 x 2000 just passes: 100 x 100 cells and 4,000,000 pixels. The sides are also held to 0xFFFF
// because the file stores them in 16 bits.
bool CheckSize(const MapFileData& map, std::string& error) {
  const int cells = (map.width / kCellPixels) * (map.height / kCellPixels);
  if (map.width <= 0 || map.height <= 0 || map.width % kCellPixels || map.height % kCellPixels || map.width > 0xFFFF ||
      map.height > 0xFFFF)
    error = "the picture size must be a multiple of 20";
  else if (cells > kMapCells)
    error = "the picture has " + std::to_string(cells) + " cells (at most 10000)";
  else if (static_cast<size_t>(map.width) * map.height > kBackgroundImageSize)
    error = "the picture is over 4,000,000 pixels";
  else if (map.overlays.size() > kMaxTiles)
    error = std::to_string(map.overlays.size()) + " overlay tiles (at most 7000)";
  return error.empty();
}

// Depth row 0 is refused because it marks a cell without an overlay. The measured extent must use
// up the tile's bytes exactly, so data left over after the last row fails too.
bool CheckOverlay(const MapFileData& map, const MapOverlay& o, std::string& error) {
  const std::string where = "overlay cell (" + std::to_string(o.column) + ", " + std::to_string(o.row) + ")";
  RowRunsExtent extent;
  if (o.column < 0 || o.row < 0 || o.column >= map.width / kCellPixels || o.row >= map.height / kCellPixels)
    error = where + " lies outside the grid";
  else if (o.depthRow < 1 || o.depthRow > 0xFFFF)
    error = where + ": depth row " + std::to_string(o.depthRow) + " (1 or more)";
  else if (o.runs.size() > 0xFFFF || !MeasureRowRuns(o.runs.data(), o.runs.size(), kCellPixels, extent) ||
           extent.bytes != o.runs.size() || extent.width > kCellPixels)
    error = where + ": the tile is not 20 rows of runs inside its cell";
  return error.empty();
}

}  // namespace

bool EncodeMapFile(const MapFileData& map, std::vector<uint8_t>& out, std::string& error) {
  // The checks report success as an empty `error`, so old text would read as a failure.
  error.clear();
  if (!CheckSize(map, error)) return false;
  std::vector<const MapOverlay*> order;
  for (const MapOverlay& o : map.overlays) {
    if (!CheckOverlay(map, o, error)) return false;
    order.push_back(&o);
  }
  std::sort(order.begin(), order.end(), [](const MapOverlay* a, const MapOverlay* b) {
    return a->row != b->row ? a->row < b->row : a->column < b->column;
  });
  const int cellsX = map.width / kCellPixels;
  // The grid has kMapCells entries whatever the picture size, packed by this map's own column
  // count: at width 640 there are 32 columns, and column 3 of row 2 is entry 67.
  std::vector<MapCell> cells(kMapCells, MapCell{0, 0});
  for (size_t k = 0; k < order.size(); ++k) {
    MapCell& c = cells[order[k]->row * cellsX + order[k]->column];
    // Depth rows are 1 or more, so a nonzero one means that the cell is taken.
    if (c.depthRow) {
      error = "two overlays on cell (" + std::to_string(order[k]->column) + ", " + std::to_string(order[k]->row) + ")";
      return false;
    }
    c = {static_cast<uint16_t>(order[k]->depthRow), static_cast<uint16_t>(k)};
  }
  ByteWriter w;
  w.Zeros(kMapHeaderSkip);
  w.U16(static_cast<uint16_t>(map.width));
  w.U16(static_cast<uint16_t>(map.height));
  for (const MapCell& c : cells) {
    w.U16(c.depthRow);
    w.U16(c.tile);
  }
  w.Zeros(kAfterCellsSkip);
  w.U16(static_cast<uint16_t>(order.size()));
  w.U16(0);
  uint32_t total = 0;
  for (const MapOverlay* o : order) {
    w.U16(static_cast<uint16_t>(o->runs.size()));
    total += static_cast<uint32_t>(o->runs.size());
  }
  w.U32(total);
  for (const MapOverlay* o : order) w.Bytes(o->runs.data(), o->runs.size());
  // Reads width x height bytes from `pixels` and 768 from `rgb768`; both default to null and must
  // be set by the caller.
  const std::vector<uint8_t> pcx = EncodePcx(map.width, map.height, map.pixels, map.rgb768);
  w.Bytes(pcx.data(), pcx.size());
  out = w.Data();
  return true;
}
