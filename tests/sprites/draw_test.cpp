/*
 * Draws small hand-built runs, frames, bars and tiles and compares the result with a predicted
 * screen. Most tests take BackgroundLine, whose values stay below 128, write in the sprite pixels
 * that should appear, and compare the whole line with Line, so a stray pixel fails as surely as a
 * missing one. Drawing piles up in the span chains, so tests with several cases call SetBackground
 * to start from a bare screen. BurnTile differs from the rest: it writes into the picture's own
 * memory, and its test looks there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fixtures.h"
#include "sprites/draw.h"

namespace {

// Rows of one run each: `rows` rows of `width` pixels, row r coloured 128 + r.
std::vector<uint8_t> SolidRows(int width, int rows) {
  Le r;
  for (int row = 0; row < rows; ++row) {
    // A row is a run count of 1, a gap of 0 and a length byte, then the pixels. The first pixel is
    // therefore at offset 3, and width may not exceed 255.
    r.u8(1).u8(0).u8(width);
    for (int x = 0; x < width; ++x) r.u8(128 + row % 100);
  }
  return r.b;
}

std::vector<uint8_t> SolidFrame(int width, int height, int hotX, int hotY) {
  Le f;
  // The header takes 12 bytes: four 16-bit fields and a 32-bit zero. With the 3 bytes ahead of a
  // row's pixels, the first pixel is at offset 15, where tests below start when they recolour a
  // frame.
  f.u16(width).u16(height).u16(hotX).u16(hotY).u32(0).append(SolidRows(width, height));
  return f.b;
}

using DrawTest = ScreenTest;

TEST_F(DrawTest, RowRunsSkipGapsAndEmptyRows) {
  // Row 0: two runs with gaps; row 1: no runs; row 2: one run.
  std::vector<uint8_t> rows = {2, 1, 2, 0x81, 0x82, 1, 1, 0x83, 0, 1, 0, 3, 0x90, 0x91, 0x92};
  // A gap counts from the end of the run before it. The first run covers 101 and 102, so the
  // second, after a gap of 1, lands on 104 and leaves 103 as background.
  DrawRowRuns(100, 50, 3, rows.data());
  std::vector<uint8_t> line = BackgroundLine(50);
  line[101] = 0x81;
  line[102] = 0x82;
  line[104] = 0x83;
  EXPECT_EQ(Line(50), line);
  EXPECT_EQ(Line(51), BackgroundLine(51));
  line = BackgroundLine(52);
  line[100] = 0x90;
  line[101] = 0x91;
  line[102] = 0x92;
  EXPECT_EQ(Line(52), line);
}

TEST_F(DrawTest, RunsAreClippedAtBothEdges) {
  struct Case {
    int x;
    int firstVisible;  // screen columns the 10-pixel run must cover
    int endVisible;
  } cases[] = {{-5, 0, 5}, {-10, 0, 0}, {630, 630, 640}, {635, 635, 640}, {640, 640, 640}};
  std::vector<uint8_t> rows = SolidRows(10, 1);
  rows[3] = 200;  // the run's first pixel differs, to see where clipping starts
  for (const Case& c : cases) {
    SetBackground(image_.data(), 0);
    DrawRowRuns(c.x, 10, 1, rows.data());
    std::vector<uint8_t> line = BackgroundLine(10);
    // At x = -5, column 0 takes rows[8], the sixth pixel, so the 200 must not show. At x = 630,
    // column 630 takes rows[3], which is the 200.
    for (int p = c.firstVisible; p < c.endVisible; ++p) line[p] = rows[3 + p - c.x];
    EXPECT_EQ(Line(10), line) << "run at " << c.x;
  }
}

TEST_F(DrawTest, LaterDrawingCoversEarlier) {
  std::vector<uint8_t> a = SolidFrame(20, 1, 0, 0), b = SolidFrame(20, 1, 0, 0);
  for (size_t i = 12 + 3; i < b.size(); ++i) b[i] = 250;
  DrawFrame(100, 30, a.data());
  DrawFrame(110, 30, b.data());
  std::vector<uint8_t> line = BackgroundLine(30);
  for (int x = 100; x < 110; ++x) line[x] = 128;
  for (int x = 110; x < 130; ++x) line[x] = 250;
  EXPECT_EQ(Line(30), line);
}

TEST_F(DrawTest, FramesAreCutAboveTheScreenAndAtLine478) {
  std::vector<uint8_t> frame = SolidFrame(4, 10, 2, 3);
  // Hot spot (2, 3) at (52, 0): rows start at line -3, so rows 3..9 show on lines 0..6.
  DrawFrame(52, 0, frame.data());
  for (int line = 0; line < 10; ++line) {
    std::vector<uint8_t> expect = BackgroundLine(line);
    if (line <= 6)
      for (int x = 50; x < 54; ++x) expect[x] = static_cast<uint8_t>(128 + line + 3);
    EXPECT_EQ(Line(line), expect) << "line " << line;
  }
  SetBackground(image_.data(), 0);
  DrawFrame(50, 473, frame.data());  // lines 470..479: the last row drawn is line 478
  // The hot spot puts the left edge at 50 - 2 = 48, so column 50 lies inside the frame.
  EXPECT_EQ(Line(478)[50], 128 + 8);
  EXPECT_EQ(Line(479), BackgroundLine(479));
}

TEST_F(DrawTest, GaugeDrawsTheLeftFillPixelsAndNothingPastTheRun) {
  std::vector<uint8_t> bar = SolidFrame(30, 1, 0, 0);
  // Each pixel has its own value, so a bar drawn from the wrong pixel fails even when its length
  // is right.
  for (int i = 0; i < 30; ++i) bar[15 + i] = static_cast<uint8_t>(150 + i);
  struct Case {
    int fill;
    int drawn;
  } cases[] = {{-1, 0}, {0, 0}, {12, 12}, {30, 30}, {500, 30}};
  for (const Case& c : cases) {
    SetBackground(image_.data(), 0);
    DrawGauge(200, 40, bar.data(), c.fill);
    std::vector<uint8_t> line = BackgroundLine(40);
    for (int i = 0; i < c.drawn; ++i) line[200 + i] = static_cast<uint8_t>(150 + i);
    EXPECT_EQ(Line(40), line) << "fill " << c.fill;
  }
}

TEST_F(DrawTest, TilesStopAtTheViewBottom) {
  std::vector<uint8_t> tile = SolidRows(20, 20);
  DrawTile(40, 421, tile.data());
  EXPECT_EQ(Line(421), BackgroundLine(421));
  DrawTile(40, 420, tile.data());
  EXPECT_EQ(Line(420)[40], 128);
  EXPECT_EQ(Line(439)[59], 128 + 19);
  DrawTile(-10, -5, tile.data());  // rows above the screen are skipped
  EXPECT_EQ(Line(0)[0], 128 + 5);
  EXPECT_EQ(Line(0)[10], image_[10]);
}

TEST_F(DrawTest, BurnTileWritesIntoThePictureAtItsStride) {
  std::vector<uint8_t> tile = SolidRows(20, 20);
  BurnTile(image_.data(), 100, 40, 40, 10, tile.data());  // a 100 x 40 picture
  EXPECT_EQ(image_[10 * 100 + 40], 128);
  EXPECT_EQ(image_[29 * 100 + 59], 128 + 19);
  EXPECT_NE(image_[10 * 100 + 60], 128);
  // A tile hanging over the picture's edges is cut there.
  std::vector<uint8_t> before = image_;
  BurnTile(image_.data(), 100, 40, 90, 30, tile.data());
  EXPECT_EQ(image_[30 * 100 + 99], 128);
  // In memory, column 100 of row 30 is column 0 of row 31, so a tile not cut at the right would
  // spill into the next row.
  EXPECT_EQ(image_[31 * 100 + 0], before[31 * 100 + 0]);
  EXPECT_EQ(image_[40 * 100 + 90], before[40 * 100 + 90]);
  g_backgroundImage = nullptr;
}

}  // namespace
