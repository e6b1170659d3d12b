// The window procedure's part in a movie: Escape skips only the opening,
// and a movie that has ended hands over to the title, which rebuilds the
// 8-bit display.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/vk.h"
#include "shell/game_state.h"
#include "sound/movie.h"
#include "video/display.h"

namespace {

class MovieStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::UseBackend(platform::MakeHeadlessBackend({}));
    ResetAllState();
    SetUpWindowBitmap(640, 480, false);
    g_loop.gameState = kStateMovie;
    g_shell.moviePlaying = 1;
  }
  void TearDown() override {
    ResetAllState();
    platform::DropBackend();
  }
};

TEST_F(MovieStateTest, EscapeSkipsTheOpeningMovieAlone) {
  for (int32_t number : {0, 1, 12}) {
    SetUp();
    g_movie.number = number;
    platform::KeyEvent(vk::kEscape, true);
    WindowProc({platform::MessageKind::KeyDown, vk::kEscape});
    const bool skipped = number == 0;
    EXPECT_EQ(g_loop.gameState, skipped ? kStateTitle : kStateMovie) << number;
    EXPECT_EQ(g_shell.moviePlaying, skipped ? 0 : 1) << number;
    EXPECT_EQ(g_shell.displayRebuild, skipped ? 1 : 0) << number;
    platform::KeyEvent(vk::kEscape, false);
  }
}

// A movie whose file has gone (here: none open) reports that it no longer
// runs at the next timer message.
TEST_F(MovieStateTest, AMovieThatNoLongerRunsEndsAtTheNextTimer) {
  g_movie.number = 5;
  WindowProc({platform::MessageKind::Timer, 10});
  EXPECT_EQ(g_loop.gameState, kStateTitle);
  EXPECT_EQ(g_shell.moviePlaying, 0);
  EXPECT_EQ(g_shell.displayRebuild, 1);
  EXPECT_FALSE(g_display.up) << "the display is released for the title to rebuild";
}

}  // namespace
