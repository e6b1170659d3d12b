// The draw list's order around an object's base line, and the overlay
// tiles redrawn over a figure by its foot row.
#include <gtest/gtest.h>

#include "actors/draw_world.h"
#include "map/dont_lines.h"
#include "map/overlay.h"
#include "map/view.h"
#include "map_fixtures.h"

namespace {

class DrawListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_map.mapActorCount = 3;
    g_map.objectCount = 1;
  }
  void TearDown() override { ReleaseMap(); }
  static void SetBaseLine(int x1, int y1, int x2, int y2) { g_dontLines.objectLines[0] = MakeDontLine(x1, y1, x2, y2); }
  static DrawEntry Actor(int slot, int x, int y) { return {kDrawActor, slot, y, static_cast<int16_t>(x), static_cast<int16_t>(y)}; }
  static DrawEntry Object(int key) { return {kDrawObject, 3, key, 0, 0}; }
  // The sorted order as slots (the object is 3).
  static std::vector<int> Sorted(std::initializer_list<DrawEntry> entries) {
    DrawList list;
    list.count = 0;
    for (const DrawEntry& e : entries) list.entries[list.count++] = e;
    SortDrawList(list);
    std::vector<int> order;
    for (int i = 0; i < list.count; ++i) order.push_back(list.entries[i].index);
    return order;
  }
};

TEST_F(DrawListTest, AnActorNearABaseLineIsOrderedByItsSideOfTheLine) {
  SetBaseLine(100, 200, 200, 200);
  EXPECT_EQ(Sorted({Actor(0, 150, 199), Object(150)}), std::vector<int>({0, 3})) << "behind the line: drawn first";
  EXPECT_EQ(Sorted({Object(150), Actor(0, 150, 199)}), std::vector<int>({0, 3}));
  EXPECT_EQ(Sorted({Actor(0, 150, 200), Object(250)}), std::vector<int>({3, 0})) << "on the line counts as in front";
  EXPECT_EQ(Sorted({Object(250), Actor(0, 150, 200)}), std::vector<int>({3, 0}));
  // The window reaches 100 pixels beyond the line's ends, exclusive.
  EXPECT_EQ(Sorted({Object(250), Actor(0, 299, 100)}), std::vector<int>({0, 3}));
  EXPECT_EQ(Sorted({Object(250), Actor(0, 300, 100)}), std::vector<int>({3, 0})) << "outside: the list's order stays";
  EXPECT_EQ(Sorted({Actor(0, 0, 300), Object(250)}), std::vector<int>({0, 3})) << "x = 0 lies outside (0 .. 300)";
}

TEST_F(DrawListTest, ARisingLineIsFollowedAtTheActorsX) {
  SetBaseLine(100, 200, 200, 140);  // rising to the right
  EXPECT_EQ(Sorted({Object(200), Actor(0, 190, 160)}), std::vector<int>({3, 0})) << "right end: the line is at 146";
  EXPECT_EQ(Sorted({Object(200), Actor(0, 110, 160)}), std::vector<int>({0, 3})) << "left end: the line is at 194";
}

TEST_F(DrawListTest, TheExchangeSortDependsOnTheListsOrder) {
  SetBaseLine(1000, 0, 1100, 0);  // far from every actor
  EXPECT_EQ(Sorted({Actor(0, 10, 50), Actor(1, 10, 50)}), std::vector<int>({0, 1})) << "equal keys keep their order";
  EXPECT_EQ(Sorted({Actor(0, 10, 50), Actor(1, 10, 50), Actor(2, 10, 40)}), std::vector<int>({2, 1, 0}))
      << "an exchange moves actor 0 behind actor 1";
  // An actor far from the object is never compared with it; the one on top ends last.
  DrawEntry onTop = Actor(1, 10, 10);
  onTop.key = kDrawOnTopKey;
  EXPECT_EQ(Sorted({onTop, Actor(0, 10, 500), Object(400), Actor(2, 10, 450)}), std::vector<int>({2, 0, 3, 1}));
}

class OverlayTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ResetView();
    g_map.tiles[0] = near_.data();
    g_map.tiles[1] = far_.data();
    Cell(5, 8) = {10, 0};
    Cell(6, 8) = {9, 1};
    Cell(5, 9) = {0, 1};
  }
  void TearDown() override {
    ReleaseMap();
    ScreenTest::TearDown();
  }
  static MapCell& Cell(int column, int row) { return g_map.cells[row * g_view.cellsX + column]; }
  std::vector<uint8_t> near_ = BarTile(230), far_ = BarTile(231);
};

TEST_F(OverlayTest, TilesWithADepthRowAtOrBelowTheFootRowCoverTheFigure) {
  // Foot row 10; the frame covers columns 5 and 6, rows 7 to 9.
  DrawTilesOverFigure(125, 205, {100, 150, 139, 199});
  EXPECT_EQ(Line(165)[105], 230) << "depth row 10 covers a figure in row 10";
  EXPECT_EQ(Line(165)[125], BackgroundLine(165)[125]) << "depth row 9 does not";
  EXPECT_EQ(Line(185)[105], BackgroundLine(185)[105]) << "depth row 0 never does";

  // One row further up the depth row 9 covers it too; seen through a moved camera.
  g_view.cameraX = 20;
  g_view.cameraY = 40;
  SetBackground(image_.data(), 0);
  DrawTilesOverFigure(125, 199, {100, 150, 139, 199});
  EXPECT_EQ(Line(125)[85], 230);
  EXPECT_EQ(Line(125)[105], 231);
}

TEST_F(OverlayTest, TheFrameIsWidenedAroundTheFootPoint) {
  // A frame entirely to the left of the tiles: the foot point's 16 pixels reach column 5.
  DrawTilesOverFigure(95, 180, {0, 100, 10, 110});
  EXPECT_EQ(Line(165)[100], 230);
  SetBackground(image_.data(), 0);
  DrawTilesOverFigure(80, 180, {0, 100, 10, 110});
  EXPECT_EQ(Line(165)[100], BackgroundLine(165)[100]) << "x + 16 = 96 stops short of column 5";
}

}  // namespace
