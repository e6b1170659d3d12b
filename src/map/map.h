#pragma once
// The loaded map (its cell grid and overlay tiles, what its bundle places,
// the run-time objects) and its file "m%03d.map": picture size, cell grid,
// overlay tiles, the PCX picture and palette entries 0..127.
// The loaded map: its cell grid and overlay tiles, what its bundle places
// (objects, characters, event boxes, flags) and the run-time objects. Every
// map load replaces all of it.
#include <cstddef>
#include <cstdint>

#include "common/bytes.h"
#include "mapdata/records.h"
#include "sprites/object_sets.h"

constexpr int kMapCells = 10000;
constexpr int kMaxTiles = 7000;
constexpr int kCellPixels = 20;
constexpr int kHeroSlot = 0;
constexpr int kNoEntry = 999;  // an entry from here on leaves the hero unplaced
constexpr int kPasserSlots = 10;
constexpr int kActorSlots = 35;

// A cell of the grid: its overlay tile is drawn over figures whose foot row
// (y / 20) is not below the depth row; depth row 0 means no overlay.
struct MapCell {
  uint16_t depthRow;
  uint16_t tile;
};

// Object states.
constexpr uint8_t kObjectClosing = 0;
constexpr uint8_t kObjectLooping = 1;
constexpr uint8_t kObjectFloor = 7;
constexpr uint8_t kObjectOpening = 99;
constexpr uint8_t kObjectBreaking = 100;
constexpr uint8_t kObjectGone = 101;
constexpr uint8_t kObjectFixed = 120;  // a blocking object: never animated

// A run-time map object (16 bytes), one per placement, same index.
struct MapObject {
  uint8_t state;
  uint8_t slot;
  uint8_t sharedSlot;  // the object whose sprite set and sequence it uses
  uint8_t sequenceLength;
  uint8_t step;
  uint8_t timer;       // frames left in the current step
  uint8_t spare[2];
  int32_t x;           // anchor point in map pixels
  int32_t y;
};
static_assert(sizeof(MapObject) == 16 && offsetof(MapObject, x) == 8);

struct MapState {
  int32_t mapNumber = 0;
  int32_t entry = 0;
  char mapFileName[16] = {};  // "m%03d.map"

  MapCell cells[kMapCells] = {};
  int32_t tileCount = 0;
  uint8_t* tileBlock = nullptr;  // kept from map to map, grown when a map needs more
  size_t tileBlockSize = 0;
  const uint8_t* tiles[kMaxTiles] = {};  // null for a tile of size 0

  int32_t objectCount = 0;
  MapObjectPlacement objectPlacements[kMapObjects] = {};
  uint8_t colourCycling = 0;
  uint8_t passers = 0;
  uint32_t passerTemplate = 0;
  int32_t characterCount = 0;  // placements in the bundle
  CharacterPlacement placements[kMapCharacters + 1] = {};  // 0 is the hero's
  int32_t eventCount = 0;
  EventBox events[kEventBoxes] = {};

  int32_t mapActorCount = 1;  // the hero and the placed characters
  int32_t passerSlotCount = 0;

  MapObject objects[kMapObjects] = {};
  int16_t anchorHalfWidth[kMapObjects] = {};
  int16_t anchorHeight[kMapObjects] = {};

  int32_t currentEventBox = -1;
  uint8_t loadingMarker = 0;  // set while a saved game loads: the map-start block is not run
};
extern MapState g_map;

// Frees the tile block, the file's bytes and the object sets and forgets
// the map.
void ReleaseMap();

constexpr size_t kMapHeaderSkip = 10;
constexpr size_t kAfterCellsSkip = 802;  // after the 10,000 cells: the tiles start at 40,816
constexpr int kMapPaletteEntries = 128;

// Reads a whole map file: geometry, cells, tiles into the tile block, the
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

// The map bundle ".\ALL\BNmmmppp.All": what changes with the story phase
// (objects, flags, character placements, event boxes), then the map's script.
// Sections 1 to 10 into the map state; counts beyond the tables are fatal.
void ReadBundleSections(ByteReader& in);
