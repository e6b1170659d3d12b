// Script variables, their snapshot, the start-up values and the waiting helper.
#include <gtest/gtest.h>

#include "common/settings.h"
#include "common/variables.h"
#include "platform/platform.h"
#include "script/runtime.h"
#include "script/wait.h"
#include "script_fixture.h"
#include "shell/game_state.h"

namespace {

// Checks the helpers around the script variables: access outside the table, the snapshot that a
// reload restores, the values set at the start of a game, and waiting by frames. The variables and
// the game state are global, so tests plant values of their own before calling the function under
// test.
class RuntimeTest : public ScriptTest {};

TEST_F(RuntimeTest, OutOfRangeAccessReadsZeroAndWritesNothing) {
  SetScriptVariable(899, 7);
  SetScriptVariable(900, 8);
  SetScriptVariable(-1, 9);
  EXPECT_EQ(GetScriptVariable(899), 7);
  EXPECT_EQ(GetScriptVariable(900), 0);
  EXPECT_EQ(GetScriptVariable(-1), 0);
  SetScriptVariable(105, 3);
  // The phase of map n is variable 100 + n, so map 5 reads variable 105 and map 800 would need
  // variable 900, one past the end.
  EXPECT_EQ(MapPhase(5), 3);
  EXPECT_EQ(MapPhase(800), 0);
  EXPECT_EQ(MapPhase(-1), 0);
}

TEST_F(RuntimeTest, SnapshotTakesTheClearedVariablesAndRestoresThemEachTime) {
  for (int n = 0; n < kVariableCount; ++n) SetScriptVariable(n, n + 1);
  // Both ends are inclusive and cut to the table: this clears 0..2, and the next call clears 898
  // and 899. Variable n was set to n + 1, so an untouched 3 still holds 4.
  ClearVariablesAndSnapshot(-5, 2);
  ClearVariablesAndSnapshot(898, 2000);
  EXPECT_EQ(GetScriptVariable(0), 0);
  EXPECT_EQ(GetScriptVariable(2), 0);
  EXPECT_EQ(GetScriptVariable(3), 4);
  EXPECT_EQ(GetScriptVariable(897), 898);
  EXPECT_EQ(GetScriptVariable(899), 0);
  // The second pass shows that restoring does not use up the snapshot.
  for (int reload = 0; reload < 2; ++reload) {
    SetScriptVariable(3, 100 + reload);
    RestoreVariableSnapshot();
    EXPECT_EQ(GetScriptVariable(3), 4);
    EXPECT_EQ(GetScriptVariable(2), 0);
  }
}

TEST_F(RuntimeTest, StartValuesFollowTheEventSection) {
  // With game-making off, base is the event number rounded down to a multiple of 200, so 450 gives
  // 400; outside 0..799 it is 0. With it on, sections 1 to 4 give 0, 200, 400 and 600, and the
  // chosen map gets the event number itself.
  struct {
    int32_t gameMaking, section, event, map;
    int32_t base;
    int32_t mapPhase;  // of `map`
  } cases[] = {
      {0, 0, 450, 1, 400, 400},  {0, 0, 1, 1, 0, 0},      {0, 0, 799, 3, 600, 600},
      {0, 0, 800, 3, 0, 0},      {0, 0, -150, 3, 0, 0},   {1, 2, 450, 7, 200, 450},
      {1, 4, 10, 0, 600, 10},    {1, 1, 10, 3, 0, 10},    {1, 5, 10, 3, 0, 10},
      {1, 3, 10, 900, 400, 400},
  };
  for (const auto& c : cases) {
    Settings s;
    s.gameMakingMode = c.gameMaking;
    s.eventSection = c.section;
    s.eventNumber = c.event;
    s.mapNumber = c.map;
    SetScriptVariable(300, 1);
    StartScriptVariables(s);
    EXPECT_EQ(GetScriptVariable(300), 0);
    EXPECT_EQ(GetScriptVariable(99), 0);
    EXPECT_EQ(GetScriptVariable(246), 0);
    // Variable 100 belongs to map 0, so when that is the chosen map another one is checked for the
    // base value.
    int other = c.map == 0 ? 145 : 100;
    EXPECT_EQ(GetScriptVariable(other), c.base) << c.event;
    EXPECT_EQ(GetScriptVariable(245), c.base) << c.event;
    EXPECT_EQ(MapPhase(c.map == 900 ? 3 : c.map), c.mapPhase) << c.event;
  }
}

int g_frames;
int g_framesWanted;
bool StillWaiting() { return g_frames < g_framesWanted; }
void CountFrame() { ++g_frames; }

TEST_F(RuntimeTest, WaitingRunsFramesUntilDoneOrQuit) {
  g_frames = 0;
  g_framesWanted = 3;
  WaitWhile(StillWaiting, CountFrame);
  EXPECT_EQ(g_frames, 3);

  g_frames = 0;
  g_framesWanted = 100;
  platform::PostQuit(0);
  WaitWhile(StillWaiting, CountFrame);
  // The quit message arrives before the first frame, so none is run although 100 were wanted.
  EXPECT_EQ(g_frames, 0);
  EXPECT_EQ(g_loop.gameState, kStateQuit);

  g_frames = 0;
  WaitFrames(4, CountFrame);  // back to back, also while quitting
  // A negative count runs no frame, so the total stays at 4.
  WaitFrames(-1, CountFrame);
  EXPECT_EQ(g_frames, 4);
}

}  // namespace
