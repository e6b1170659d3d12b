#include "map/map.h"

#include <vector>

#include "common/fatal.h"
#include "common/files.h"
#include "common/korean.h"
#include "common/paths.h"
#include "map/view.h"
#include "mapdata/pot.h"
#include "sprites/draw.h"
#include "sprites/picture.h"
#include "video/palette.h"

namespace {

// The bytes of the last map file read, kept so that the next map takes no
// new memory for its file.
std::vector<uint8_t> g_mapFileBytes;

void ReadGeometry(ByteReader& in) {
  const int width = in.U16(), height = in.U16();
  if (width == 0 || height == 0 || width % kCellPixels || height % kCellPixels)
    in.Fail("picture size %d x %d is not a non-zero multiple of %d", width, height, kCellPixels);
  const int cells = (width / kCellPixels) * (height / kCellPixels);
  if (cells > kMapCells) in.Fail("picture size %d x %d needs %d cells (at most %d)", width, height, cells, kMapCells);
  if (static_cast<size_t>(width) * height > kBackgroundImageSize)
    in.Fail("picture size %d x %d is over %d bytes", width, height, kBackgroundImageSize);
  SetBackgroundGeometry(width, height);
}

void ReadCells(ByteReader& in) {
  const uint8_t* p = in.Bytes(4 * static_cast<size_t>(kMapCells));
  for (MapCell& c : g_map.cells) {
    c = {LoadU16(p), LoadU16(p + 2)};
    p += 4;
  }
}

// The tile block is kept from map to map and only grows: a map change
// takes no new memory for its tiles.
uint8_t* TileBlock(size_t bytes) {
  if (bytes > g_map.tileBlockSize || !g_map.tileBlock) {
    FreeChecked(g_map.tileBlock);
    AllocChecked(g_map.tileBlock, bytes);
    g_map.tileBlockSize = bytes;
  }
  return g_map.tileBlock;
}

// Tile t starts after the sizes of the tiles before it; a tile of size 0 has none.
void ReadTiles(ByteReader& in) {
  const int count = in.U16();
  if (count > kMaxTiles) FatalError("%s", K("타일이 너무 많습니다."));
  in.U16();
  uint16_t sizes[kMaxTiles];
  in.U16s(sizes, count);
  const uint32_t total = in.U32();
  if (total > in.Remaining()) in.Fail("tile data of %u bytes runs past the end of the file", total);
  in.Read(TileBlock(total), total);
  g_map.tileCount = count;
  size_t start = 0;
  for (int t = 0; t < count; ++t) {
    if (sizes[t] == 0) continue;
    RowRunsExtent extent;
    if (sizes[t] > total - start || !MeasureRowRuns(g_map.tileBlock + start, sizes[t], kCellPixels, extent) ||
        extent.width > kCellPixels)
      in.Fail("tile %d (%u bytes at %zu of %u): its runs leave its %dx%d cell", t, sizes[t], start, total, kCellPixels,
              kCellPixels);
    g_map.tiles[t] = g_map.tileBlock + start;
    start += sizes[t];
  }
}

// Every overlay cell must name a tile of the file, and the k-th one must have a tile k to burn.
void CheckCellTiles(ByteReader& in) {
  int burnt = 0;
  for (int row = 0; row < g_view.cellsY; ++row)
    for (int column = 0; column < g_view.cellsX; ++column) {
      const MapCell& c = CellAt(column, row);
      if (c.depthRow == 0) continue;
      if (c.tile >= g_map.tileCount || burnt >= g_map.tileCount)
        in.Fail("cell (%d, %d) names tile %d and is overlay cell %d, the file has %d tiles", column, row, c.tile, burnt,
                g_map.tileCount);
      ++burnt;
    }
}

}  // namespace

const MapCell& CellAt(int column, int row) { return g_map.cells[row * g_view.cellsX + column]; }

const uint8_t* OverlayTile(int column, int row) {
  const MapCell& c = CellAt(column, row);
  return c.depthRow ? g_map.tiles[c.tile] : nullptr;
}

void ReadMapFile(ByteReader& in) {
  std::fill(std::begin(g_map.tiles), std::end(g_map.tiles), nullptr);
  g_map.tileCount = 0;
  in.Skip(kMapHeaderSkip);
  ReadGeometry(in);
  ReadCells(in);
  in.Skip(kAfterCellsSkip);
  ReadTiles(in);
  CheckCellTiles(in);
  in.Skip(kPcxHeaderSize);  // the map header gives the size
  DecodePcxRows(g_view.width, g_view.height, g_backgroundImage, in);
  in.Skip(1);
  in.Read(g_palette.working, 3 * kMapPaletteEntries);
  in.Skip(3 * kMapPaletteEntries);
}

void LoadMapFile(const char* fileName) {
  PathBuffer path;
  DataPath(path, kDirMap, fileName);
  ReadWholeChecked(path, g_mapFileBytes);
  ByteReader in(g_mapFileBytes, path);
  ReadMapFile(in);
}

void BurnOverlayTiles() {
  int k = 0;
  for (int row = 0; row < g_view.cellsY; ++row)
    for (int column = 0; column < g_view.cellsX; ++column)
      if (CellAt(column, row).depthRow != 0)
        BurnTile(g_backgroundImage, g_view.width, g_view.height, column * kCellPixels, row * kCellPixels,
                 g_map.tiles[k++]);
}

MapState g_map;

void ReleaseMap() {
  FreeChecked(g_map.tileBlock);
  FreeObjectSets();
  g_map = {};
  g_mapFileBytes = {};
}

void ReadBundleSections(ByteReader& in) {
  MapState& m = g_map;
  m.objectCount = 0;
  if (in.U8()) {
    const uint32_t count = in.U32();
    if (count > kMapObjects) in.Fail("%u map objects (at most %d)", count, kMapObjects);
    m.objectCount = static_cast<int32_t>(count);
  }
  for (int i = 0; i < m.objectCount; ++i) m.objectPlacements[i] = ReadObjectPlacement(in);
  const PotData sections = ReadPlacementSections(in);
  m.colourCycling = sections.colourCycling;
  m.passers = sections.passers;
  m.passerTemplate = sections.passerTemplate;
  m.characterCount = static_cast<int32_t>(sections.placements.size());
  for (int i = 1; i <= m.characterCount; ++i) m.placements[i] = sections.placements[i - 1];
  // The passers copy the action tables of the template's slot and follow the map actors in the table.
  if (m.passers == 1 && m.passerTemplate > static_cast<uint32_t>(m.characterCount))
    in.Fail("passer template %u is not an actor of the map (0..%d)", m.passerTemplate, m.characterCount);
  if (m.passers == 1 && m.characterCount + 1 + kPasserSlots > kActorSlots)
    in.Fail("%d characters, the hero and %d passers need more than %d actors", m.characterCount, kPasserSlots,
            kActorSlots);
  m.eventCount = static_cast<int32_t>(sections.events.size());
  for (int i = 0; i < m.eventCount; ++i) m.events[i] = sections.events[i];
}
