// The battle minimap: its window in the composed frame during a battle, kept
// on the map as it scrolls; lines drawn in map coordinates.
#include <gtest/gtest.h>

#include <vector>

#include "actors/battle.h"
#include "actors/actors.h"
#include "input/input.h"
#include "map/map.h"
#include "map/minimap.h"
#include "map/view.h"
#include "platform/vk.h"
#include "video/display.h"
#include "video/spans.h"

namespace {

class MinimapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDisplay();
    SetUpWindowBitmap(640, 480, true);
    ResetView();
    ResetMinimap();
    ResetBattle();
    InitSpans();
    image_.assign(640 * 480, 0);
    // The values run from 1 to 200, so a 0 in the frame or the minimap cannot have come from this
    // picture, and neither can 239.
    for (size_t i = 0; i < image_.size(); ++i) image_[i] = static_cast<uint8_t>(1 + i % 200);
  }
  void TearDown() override {
    ShutdownSpans();
    ResetDisplay();
    g_minimap.picture = nullptr;  // the test's own picture
    ResetBattle();
  }
  uint8_t Pixel(int x, int y) const { return g_display.frame.pixels[g_display.frame.rowOffset[y] + x]; }
  std::vector<uint8_t> image_;
};

TEST_F(MinimapTest, MinimapWindowNeverGoesNegativeOnANarrowMap) {
  g_view.width = 900;
  g_view.height = 600;
  g_minimap.x = 5;
  g_minimap.y = 5;
  g_input = InputState{};
  // With no key held the call still pulls the window back inside the map. The second call then
  // moves it by 2 on both axes for the two keys held.
  ScrollMinimap();
  EXPECT_EQ(g_minimap.x, 0);
  EXPECT_EQ(g_minimap.y, 0);
  g_view.width = 3000;
  g_view.height = 3000;
  g_input.held[vk::kNumpad0 + 6] = 1;
  g_input.held[vk::kNumpad0 + 2] = 1;
  ScrollMinimap();
  EXPECT_EQ(g_minimap.x, 2);
  EXPECT_EQ(g_minimap.y, 2);
}

TEST_F(MinimapTest, ComposeShowsTheMinimapWindowInBattle) {
  std::vector<uint8_t> minimap(kMinimapSide * kMinimapSide, 42);
  g_minimap.picture = minimap.data();
  SetBackground(image_.data(), 0);
  g_display.overlay = DrawBattleMinimap;
  ComposeFrame();
  // The window covers columns 508 to 632 and rows 1 to 120. The picture has 1 + 1148 % 200 = 149
  // at (508, 1), so a 42 there comes from the minimap.
  EXPECT_EQ(Pixel(508, 1), image_[640 + 508]) << "no window out of battle";
  g_battle.active = 1;
  ComposeFrame();
  EXPECT_EQ(Pixel(508, 1), 42);
  EXPECT_EQ(Pixel(632, 120), 42);
  EXPECT_NE(Pixel(633, 120), 42);
  EXPECT_NE(Pixel(508, 121), 42);
}

TEST_F(MinimapTest, TheBattleMapTakesEverySixthPixelAndTheMembersBlink) {
  std::vector<uint8_t> minimap(kMinimapSide * kMinimapSide, 42);
  g_minimap.picture = minimap.data();
  g_backgroundImage = image_.data();
  BuildMinimap();
  g_backgroundImage = nullptr;
  EXPECT_EQ(minimap[0], image_[0]);
  // Minimap pixel (5, 3) is picture pixel (30, 18). A 640 x 480 picture fills columns 0 to 106 and
  // rows 0 to 79, as 107 * 6 = 642 and 80 * 6 = 480 lie outside it.
  EXPECT_EQ(minimap[3 * kMinimapSide + 5], image_[18 * 640 + 30]);
  EXPECT_EQ(minimap[79 * kMinimapSide + 106], image_[474 * 640 + 636]) << "the last sixth of the picture";
  EXPECT_EQ(minimap[79 * kMinimapSide + 107], 0) << "beyond the picture is cleared";
  EXPECT_EQ(minimap[80 * kMinimapSide], 0);

  // A member's dot, on two frames of three; the hero's in his own colour.
  g_battle.active = 1;
  g_battle.member[0] = g_battle.member[2] = 1;
  g_map.mapActorCount = 3;
  g_actors.actors[0].x = 60;
  g_actors.actors[2].x = 120;
  g_battle.tacticsTimer = 0;
  DrawMinimapDots();
  // Map x 60 and 120 become 10 and 20 within the window. At clock 0 slot 0 is off while slot 2
  // shows, so the members do not blink together.
  EXPECT_EQ(Pixel(508 + 10, 1), 0) << "slot 0 blinks off when the clock is a multiple of 3";
  EXPECT_EQ(Pixel(508 + 20, 2), 239);
  g_battle.tacticsTimer = 1;
  DrawMinimapDots();
  EXPECT_EQ(Pixel(508 + 10, 2), 138);
}

TEST_F(MinimapTest, LinesSkipPixelsOffScreenAndFollowTheCamera) {
  ClearFrame();
  g_view.cameraX = 100;
  g_view.cameraY = 50;
  // On screen this runs from (-10, 10) to (20, 10) with the right end included, so columns 0 to 20
  // are drawn and 21 stays clear.
  DrawLine(90, 60, 120, 60, 5);  // starts left of the screen
  EXPECT_EQ(Pixel(0, 10), 5);
  EXPECT_EQ(Pixel(20, 10), 5);
  EXPECT_EQ(Pixel(21, 10), 0);
  DrawLine(100, 50, 103, 56, 6);  // steep: one pixel a row
  EXPECT_EQ(Pixel(0, 0), 6);
  EXPECT_EQ(Pixel(3, 6), 6);
}

}  // namespace
