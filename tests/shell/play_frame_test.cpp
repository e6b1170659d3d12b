// The gameplay frame and the camera pan over a small empty map: what each
// kind of frame runs, presents and returns.
#include <gtest/gtest.h>

#include <vector>

#include "actors/actors.h"
#include "actors/battle.h"
#include "common/files.h"
#include "common/variables.h"
#include "input/input.h"
#include "map/dont_lines.h"
#include "map/map.h"
#include "map/view.h"
#include "platform/platform.h"
#include "script/runtime.h"
#include "script/wait.h"
#include "shell/game_state.h"
#include "shell/play_frame.h"
#include "sprites/animation_sets.h"
#include "text/requests.h"
#include "video/display.h"
#include "video/palette.h"
#include "video/spans.h"

namespace {

class PlayFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallShellHooks();
    platform::UseBackend(platform::MakeHeadlessBackend({}));
    platform::SetFrameHarness(0, {});
    ResetAllState();
    SetUpWindowBitmap(640, 480, true);
    AllocChecked(g_backgroundImage, kBackgroundImageSize);
    InitSpans();
    SetBackgroundGeometry(1280, 960);
    g_loop.gameState = kStatePlay;
    PrepareDirectionLines();
    BuildSineTable();
    Actor& hero = PlayerActor();
    // x and prevX start equal, so a test that sets prevX to 1 can tell by its return to 600 that
    // the actor update ran.
    hero.x = hero.prevX = 600;
    hero.y = hero.prevY = 500;
    hero.anim = -1;  // drawn with no animation set: nothing to draw
    // Above zero, so that the hero is not taken as defeated; the game-over test sets it to 0.
    hero.hp = 140;
    hero.frameTimer = 5;
    hero.turnTo = -1;
    g_view.followedActor = 0;
  }
  void TearDown() override {
    ResetAllState();
    platform::DropBackend();
  }
};

TEST_F(PlayFrameTest, AnOrdinaryFrameDrawsPresentsPacesAndThenUpdatesTheActors) {
  const int shown = platform::FramesShown();
  const uint32_t mark = platform::Ticks();
  // Marking the last frame as now leaves the whole 22 ms still to wait, so the timing check can't
  // pass by chance.
  g_loop.lastFrameMark = mark;
  PlayerActor().prevX = 1;
  EXPECT_EQ(PlayFrame(), kStatePlay);
  EXPECT_EQ(platform::FramesShown(), shown + 1);
  EXPECT_GT(g_loop.lastFrameMark - mark, 22u) << "the frame waited for its 22 ms";
  EXPECT_EQ(g_view.cameraX, 600 - 320) << "the camera follows the hero";
  EXPECT_EQ(PlayerActor().prevX, 600) << "the actor update ran after the frame";
}

TEST_F(PlayFrameTest, ADefeatedHeroEndsPlayAfterOneMoreFrameAndAFadeToGrey) {
  g_battle.active = 1;
  PlayerActor().hp = 0;
  int32_t result = kStatePlay;
  int frames = 0;
  // The bound of 100 makes a hero who never finishes dying fail the checks below instead of
  // hanging the test.
  while (result == kStatePlay && frames < 100) {
    // Set again before each frame, so the check after the loop tells of the last call, the one
    // that returned the game-over state.
    PlayerActor().prevX = 1;
    result = PlayFrame();
    ++frames;
  }
  EXPECT_EQ(result, kStateGameOver);
  EXPECT_LE(frames, 50) << "the death countdown";
  EXPECT_EQ(g_battle.active, 0);
  EXPECT_EQ(PlayerActor().prevX, 600) << "the script-wait frames updated the world";
  for (int i = 0; i < 256; ++i) ASSERT_EQ(g_palette.display[3 * i], 63) << "entry " << i << " faded to (63, 63, 63)";
  const FrameBuffer& f = g_display.frame;
  EXPECT_EQ(f.pixels[f.rowOffset[240] + 320], 0) << "the screen is cleared at the end";
}

TEST_F(PlayFrameTest, TheEndingFoundAfterTheEventsGoesToTheTitleAtOnce) {
  g_loop.gameState = kStateGameOver;
  const int shown = platform::FramesShown();
  EXPECT_EQ(PlayFrame(), kStateTitle);
  EXPECT_EQ(platform::FramesShown(), shown);
}

TEST_F(PlayFrameTest, ACameraPanStepsToItsTargetWithinThePicture) {
  g_view.cameraX = 100;
  g_view.cameraY = 50;
  int shown = platform::FramesShown();
  // Start and target are the same, so both distances give 0 steps.
  CameraPan(100, 50, 10);
  EXPECT_EQ(platform::FramesShown(), shown) << "no steps: back at once";

  // The step count is the distance divided by the step, rounded down: (200 - 100) / 30 = 3, so the
  // camera stops at 100 + 3 * 30 = 190 and the last 10 pixels are not made up.
  CameraPan(200, 70, 30);
  EXPECT_EQ(platform::FramesShown(), shown + 3) << "three steps across, none down (20 / 30 = 0)";
  EXPECT_EQ(g_view.cameraX, 190);
  EXPECT_EQ(g_view.cameraY, 50);

  shown = platform::FramesShown();
  // The pan goes on from (190, 50), where the last one stopped. The farthest target is 1280 - 320
  // = 960, the distance 770 gives seven steps, and the camera ends at 890.
  CameraPan(5000, -40, 100);
  EXPECT_EQ(g_view.cameraX, 190 + 7 * 100) << "the target is held to width - 320: 770 / 100 steps";
  EXPECT_EQ(g_view.cameraY, 50) << "a negative target becomes 0, 50 / 100 = 0 steps";
  EXPECT_EQ(platform::FramesShown(), shown + 7);
}

}  // namespace
