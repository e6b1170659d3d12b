#include <gtest/gtest.h>

#include <cstring>

#include "video/display.h"
#include "video/palette.h"
#include "video/spans.h"

class PaletteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_palette = PaletteState{};
    g_display.mode = kDisplayWindowed;
    InitSpans();  // the windowed fades compose each step
    for (int i = 0; i < 768; ++i) source_[i] = static_cast<uint8_t>(i * 7);
  }
  const uint8_t* Shown(int entry) const { return g_palette.display + entry * 3; }
  uint8_t source_[768];
};

TEST_F(PaletteTest, FadeStepMovesEveryComponentTowardsTheTargetWithoutPassingIt) {
  FadeStep(63, 63, 63, 0, source_);
  EXPECT_EQ(std::memcmp(g_palette.display, source_, 768), 0);
  FadeStep(63, 63, 63, 252, source_);
  for (int e = 0; e < 256; ++e) {
    EXPECT_EQ(Shown(e)[0], 63);
    EXPECT_EQ(Shown(e)[2], 63);
  }
  uint8_t one[768] = {};
  one[0] = 70;   // above the target: comes down by the steps
  one[1] = 10;   // below: goes up
  one[2] = 62;   // one step short: stops at the target
  FadeStep(63, 63, 63, 5, one);
  EXPECT_EQ(Shown(0)[0], 65);
  EXPECT_EQ(Shown(0)[1], 15);
  EXPECT_EQ(Shown(0)[2], 63);
}

TEST_F(PaletteTest, GreyscaleKeepsPartOfAStrongColour) {
  g_palette.greyscale = 1;
  uint8_t red[768] = {};
  red[0] = 255;
  SetPaletteRange(0, 255, red);
  // L = 39 * 255 / 100 = 99; 63 steps towards it.
  EXPECT_EQ(Shown(0)[0], 192);
  EXPECT_EQ(Shown(0)[1], 63);
  EXPECT_EQ(Shown(0)[2], 63);
}

TEST_F(PaletteTest, RangeOutsideTheTableChangesOnlyEntriesThatExist) {
  std::memset(g_palette.display, 1, 768);
  SetPaletteRange(100, 300, source_);
  EXPECT_EQ(Shown(99)[0], 1);
  EXPECT_EQ(std::memcmp(Shown(100), source_ + 300, 156 * 3), 0);
}

TEST_F(PaletteTest, FiveCyclesRestoreTheCycledEntries) {
  std::memcpy(g_palette.working, source_, 768);
  CyclePalette();
  EXPECT_EQ(std::memcmp(g_palette.working + 122 * 3, source_ + 123 * 3, 3), 0);
  EXPECT_EQ(std::memcmp(g_palette.working + 126 * 3, source_ + 122 * 3, 3), 0);
  EXPECT_EQ(std::memcmp(g_palette.working + 127 * 3, g_palette.working + 126 * 3, 3), 0);
  for (int i = 0; i < 4; ++i) CyclePalette();
  EXPECT_EQ(std::memcmp(g_palette.working + 122 * 3, source_ + 122 * 3, 15), 0);
  EXPECT_EQ(std::memcmp(g_palette.display, g_palette.working, 768), 0);
}

TEST_F(PaletteTest, FullFadesEndAtTheirTarget) {
  FadeToColour(63, 63, 63, 0, source_);
  for (int e = 0; e < 256; ++e) EXPECT_EQ(Shown(e)[1], 63) << e;
  FadeFromColour(63, 63, 63, 0, source_);
  // The last step of the fade-in moves by 4 * curve[1] = 0 units: the palette itself.
  EXPECT_EQ(std::memcmp(g_palette.display, source_, 768), 0);
}

TEST_F(PaletteTest, EdgeColoursAreBlackAndWhite) {
  std::memset(g_palette.working, 9, 768);
  SetEdgeColours();
  EXPECT_EQ(g_palette.working[0] + g_palette.working[1] + g_palette.working[2], 0);
  EXPECT_EQ(g_palette.working[765] & g_palette.working[766] & g_palette.working[767], 255);
}
