#pragma once
// The map file "m%03d.map": picture size, cell grid, overlay tiles, the
// PCX picture and palette entries 0..127.
#include <cstddef>

#include "common/bytes.h"
#include "map/map.h"

constexpr size_t kMapHeaderSkip = 10;
constexpr size_t kAfterCellsSkip = 802;  // after the 10,000 cells: the tiles start at 40,816
constexpr int kMapPaletteEntries = 128;

// Reads a whole map file: geometry, cells, tiles into a new tile block, the
// picture into the background image and palette entries 0..127 into the
// working palette. Sizes that do not fit the tables, a tile whose runs
// leave its cell, a cell naming a tile the file lacks or a short file are
// fatal and name the file.
void ReadMapFile(ByteReader& in);
// Reads "m%03d.map"-style `fileName` from the MAP folder.
void LoadMapFile(const char* fileName);
// Burns the k-th cell with a depth row (row by row) with tile k.
void BurnOverlayTiles();

// The cell at column, row of the current grid.
const MapCell& CellAt(int column, int row);
// The tile drawn over figures on that cell (null: none).
const uint8_t* OverlayTile(int column, int row);
