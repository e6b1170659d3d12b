// The map file: geometry, cells, overlay tiles and their burning, the
// picture and the palette; damaged files; the writer read back.
#include <gtest/gtest.h>

#include <cstring>

#include "common/files.h"
#include "common/korean.h"
#include "formats/map_file.h"
#include "map/map.h"
#include "map/view.h"
#include "map_fixtures.h"
#include "video/palette.h"
#include "video/spans.h"

namespace {

// Each test hands bytes in memory to ReadMapFile and looks at the globals it fills, so the picture
// buffer is allocated before every test and the map released after it.
class MapFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ThrowOnFatal(true);
    AllocChecked(g_backgroundImage, kBackgroundImageSize);
    // 0xAB marks palette bytes the reader leaves alone. With seed 3 the file has 0x80 at byte 384
    // and 0xFD at byte 767, so copying too much would be seen.
    std::memset(g_palette.working, 0xAB, sizeof g_palette.working);
  }
  void TearDown() override {
    ReleaseMap();
    FreeChecked(g_backgroundImage);
    ResetBackgroundGeometry();
  }
  void Read(const std::vector<uint8_t>& bytes) {
    // The name is a label for the messages about damaged files; nothing is opened under it.
    ByteReader in(bytes, "m042.map");
    ReadMapFile(in);
  }
  // Rows lie g_view.width bytes apart without padding, so this works only after Read has set the
  // width.
  static uint8_t Picture(int x, int y) { return g_backgroundImage[y * g_view.width + x]; }
};

TEST_F(MapFileTest, PictureCellsAndTheMapsHalfOfThePalette) {
  MapBytes m;
  m.paletteSeed = 3;
  Read(m.Build());
  EXPECT_EQ(g_view.width, 60);
  EXPECT_EQ(g_view.height, 40);
  EXPECT_EQ(g_view.cellsX, 3);
  EXPECT_EQ(g_view.cellsY, 2);
  EXPECT_EQ(g_view.size, 2400);
  for (int y : {0, 17, 39})
    for (int x : {0, 31, 59}) EXPECT_EQ(Picture(x, y), m.Pixel(x, y)) << x << "," << y;
  // Byte 383 is the last of colour 127 (3 * 127 + 2) and 384 the first of colour 128, so these
  // checks sit on both sides of the border.
  EXPECT_EQ(g_palette.working[383], (383 * 3) & 0xFF) << "entries 0..127 come from the map";
  EXPECT_EQ(g_palette.working[384], 0xAB) << "entries 128..255 stay the system's";
  EXPECT_EQ(g_palette.working[767], 0xAB);
}

TEST_F(MapFileTest, TheKthOverlayCellIsBurntWithTileKAndDrawnWithItsOwnTileNumber) {
  MapBytes m;
  // Cells row by row: (1, 0) is the first with a depth row, (0, 1) the second;
  // (2, 0) has depth row 0 and a tile number that does not exist.
  m.cells = {{1, {3, 1}}, {2, {0, 77}}, {3, {5, 0}}};
  // The cells name these tiles crosswise: the first overlay cell names tile 1, the second tile 0.
  // Burning by order and drawing by number therefore pick different tiles, and confusing the two
  // rules fails. Tile 1 covers columns 5 to 8 only.
  m.tiles = {BarTile(200, 0, 20), BarTile(210, 5, 4)};
  Read(m.Build());
  BurnOverlayTiles();
  EXPECT_EQ(Picture(20, 0), 200) << "cell (1, 0) burnt with tile 0";
  EXPECT_EQ(Picture(39, 19), 200);
  EXPECT_EQ(Picture(4, 25), m.Pixel(4, 25)) << "cell (0, 1) burnt with tile 1, which skips 5 pixels";
  EXPECT_EQ(Picture(5, 25), 210);
  EXPECT_EQ(Picture(9, 25), m.Pixel(9, 25));
  EXPECT_EQ(Picture(45, 5), m.Pixel(45, 5)) << "a cell with depth row 0 is not burnt";

  EXPECT_EQ(OverlayTile(1, 0), g_map.tiles[1]) << "during play a cell draws the tile its number names";
  EXPECT_EQ(OverlayTile(0, 1), g_map.tiles[0]);
  EXPECT_EQ(OverlayTile(2, 0), nullptr);
  // No tile 77 exists, yet the file loads: a tile number is not checked where the depth row is 0.
  EXPECT_EQ(CellAt(2, 0).tile, 77);
}

TEST_F(MapFileTest, SevenThousandTilesLoadAndOneMoreStops) {
  MapBytes m;
  // An empty tile takes only its 2-byte size in the file, so the limit can be tested without any
  // tile data.
  m.tiles.assign(7000, {});
  Read(m.Build());
  EXPECT_EQ(g_map.tileCount, 7000);
  EXPECT_EQ(g_map.tiles[6999], nullptr) << "a tile of size 0 has no start";
  m.tiles.assign(7001, {});
  EXPECT_EQ(FatalMessage([&] { Read(m.Build()); }), K("타일이 너무 많습니다."));
}

TEST_F(MapFileTest, DamagedFilesStopWithTheFileAndTheProblemNamed) {
  struct Case {
    const char* what;
    MapBytes map;
    const char* message;
  };
  MapBytes zero, odd, huge, wide, deep, missing, unburnt;
  zero.height = 0;
  odd.width = 50;
  // 4020 / 20 = 201 columns by 2000 / 20 = 100 rows. Both sides are multiples of 20, so it is the
  // cell limit that stops this file.
  huge.width = 4020;
  huge.height = 2000;
  // The stored size is right, 20 rows of 3 + 11 bytes = 280, so only the check on the runs can
  // refuse this tile.
  wide.tiles = {BarTile(1, 10, 11)};                          // reaches column 21
  const std::vector<uint8_t> bar = BarTile(1);
  // A full bar is 20 * 23 = 460 bytes. The 430 kept hold 18 rows (414 bytes); the nineteenth would
  // end at 437, past the stored size.
  deep.tiles = {std::vector<uint8_t>(bar.begin(), bar.end() - 30)};  // rows run past the size
  missing.cells = {{0, {1, 4}}};
  missing.tiles = {BarTile(1)};
  // Both cells name tile 0, which exists, but by the counting rule the second would be burnt with
  // tile 1, which does not. A cell has to be valid under both rules.
  unburnt.cells = {{0, {1, 0}}, {1, {1, 0}}};  // two overlay cells, one tile
  unburnt.tiles = {BarTile(1)};
  const Case cases[] = {
      {"zero height", zero, "m042.map: picture size 60 x 0 is not a non-zero multiple of 20"},
      {"odd width", odd, "picture size 50 x 40 is not a non-zero multiple of 20"},
      {"too many cells", huge, "needs 20100 cells (at most 10000)"},
      {"wide tile", wide, "m042.map: tile 0 (280 bytes at 0 of 280): its runs leave its 20x20 cell"},
      {"short tile", deep, "tile 0"},
      {"cell names a missing tile", missing, "cell (0, 0) names tile 4"},
      {"more overlay cells than tiles", unburnt, "cell (1, 0) names tile 0 and is overlay cell 1, the file has 1 tiles"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = c.map.Build();
    EXPECT_NE(FatalMessage([&] { Read(bytes); }).find(c.message), std::string::npos)
        << c.what << ": " << FatalMessage([&] { Read(bytes); });
  }
  std::vector<uint8_t> bytes = MapBytes().Build();
  // The cuts fall in the cell records, in the picture (bytes 40952 to 43351) and just before the
  // last palette byte. That last byte is required although colours 128..255 are not taken from the
  // file.
  for (size_t cut : {size_t{30}, size_t{41000}, bytes.size() - 1}) {
    std::vector<uint8_t> shorter(bytes.begin(), bytes.begin() + cut);
    EXPECT_NE(FatalMessage([&] { Read(shorter); }).find("m042.map: damaged or truncated"), std::string::npos) << cut;
  }
}

TEST_F(MapFileTest, TheWriterNumbersTilesByTheirCellsSoThatBothRulesAgree) {
  std::vector<uint8_t> pixels(60 * 40);
  // The picture's colours stay below 90, so 101 to 103 can only come from a tile.
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i % 90);
  uint8_t rgb[768];
  for (int i = 0; i < 768; ++i) rgb[i] = static_cast<uint8_t>(255 - i % 256);
  MapFileData data;
  data.width = 60;
  data.height = 40;
  data.pixels = pixels.data();
  data.rgb768 = rgb;
  // Given out of order: row by row the cells are (1, 0), (0, 1), (2, 1), and their tiles become 0,
  // 1, 2. The kth overlay cell then also names tile k.
  data.overlays = {{2, 1, 9, BarTile(101)}, {0, 1, 3, BarTile(102, 0, 5)}, {1, 0, 4, BarTile(103, 19, 1)}};
  std::vector<uint8_t> bytes;
  std::string error;
  ASSERT_TRUE(EncodeMapFile(data, bytes, error)) << error;
  Read(bytes);
  BurnOverlayTiles();
  EXPECT_EQ(CellAt(1, 0).tile, 0);
  EXPECT_EQ(CellAt(0, 1).tile, 1);
  EXPECT_EQ(CellAt(2, 1).tile, 2);
  EXPECT_EQ(CellAt(2, 1).depthRow, 9);
  // Column 19 is the single opaque column of the tile on cell (1, 0). Columns 4 and 5 of cell (0,
  // 1), checked next, lie on either side of its tile's right end.
  EXPECT_EQ(Picture(39, 7), 103);
  EXPECT_EQ(Picture(4, 30), 102);
  EXPECT_EQ(Picture(5, 30), pixels[30 * 60 + 5]);
  EXPECT_EQ(Picture(59, 39), 101);
  EXPECT_EQ(Picture(10, 10), pixels[10 * 60 + 10]);
  EXPECT_EQ(g_palette.working[5], rgb[5]);

  // A cell record holds one tile number, so a second overlay on the same cell is refused instead
  // of replacing the first.
  data.overlays.push_back({2, 1, 1, BarTile(1)});
  EXPECT_FALSE(EncodeMapFile(data, bytes, error));
  EXPECT_EQ(error, "two overlays on cell (2, 1)");
  // The new list drops the duplicate, so this error can only come from the run: 15 + 6 = 21
  // columns in a cell of 20.
  data.overlays = {{0, 0, 1, BarTile(1, 15, 6)}};
  EXPECT_FALSE(EncodeMapFile(data, bytes, error));
  EXPECT_NE(error.find("inside its cell"), std::string::npos);
}

}  // namespace
