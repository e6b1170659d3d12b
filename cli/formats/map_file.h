#pragma once
// Writer of map files "m%03d.map": the picture size, the cell grid, the
// overlay tiles with their sizes and total, the PCX picture and palette.
// A cell whose 20 x 20 tile is drawn again over figures standing behind it.
#include <cstdint>
#include <string>
#include <vector>

struct MapOverlay {
  int column = 0;
  int row = 0;
  int depthRow = 1;           // 1 or more
  std::vector<uint8_t> runs;  // 20 rows of row runs
};

struct MapFileData {
  int width = 0;   // multiples of 20
  int height = 0;
  const uint8_t* pixels = nullptr;  // width x height, overlays not yet burnt in
  const uint8_t* rgb768 = nullptr;  // entries 0..127 are the map's
  std::vector<MapOverlay> overlays;
};

// Tiles are numbered by their cells, row by row, so that the k-th overlay
// cell names tile k. False (with a reason) for a size or overlay the game
// cannot take.
bool EncodeMapFile(const MapFileData& map, std::vector<uint8_t>& out, std::string& error);
