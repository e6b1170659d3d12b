// Scripted walks: where a step sends an actor, how long the waiting forms
// wait, how a walk arrives, and the end of every walk after a wait.
#include "actors/actors.h"
#include "actors/walkers.h"
#include "world_fixture.h"

namespace {

class WalkingCommandTest : public WorldTest {};

TEST_F(WalkingCommandTest, StepsSetTheDirectionAndAGoalTheDistanceAwayWithoutWaiting) {
  struct Case {
    const char* command;
    int dir, dx, dy;
  };
  for (const Case c : {Case{"StepDownRight", 0, 1, 1}, Case{"StepDown", 1, 0, 1}, Case{"StepDownLeft", 2, -1, 1},
                       Case{"StepLeft", 3, -1, 0}, Case{"StepUpLeft", 4, -1, -1}, Case{"StepUp", 5, 0, -1},
                       Case{"StepUpRight", 6, 1, -1}, Case{"StepRight", 7, 1, 0}}) {
    // Each case loads the world afresh, so actor 1 starts idle at (300, 300) and the step before
    // it does not count as a walk under way.
    LoadWorld(TalkBlock(std::string(c.command) + "(1, 100)"), TownBundle());
    const int shown = frames;
    Run(kTestSlot);
    const Actor& a = g_actors.actors[1];
    EXPECT_EQ(frames, shown) << c.command;
    EXPECT_EQ(a.dir, c.dir) << c.command;
    // The distance counts on each axis, not along the diagonal: StepUpLeft with 100 gives the goal
    // (200, 200).
    EXPECT_EQ(a.goalX, 300 + 100 * c.dx) << c.command;
    EXPECT_EQ(a.goalY, 300 + 100 * c.dy) << c.command;
    EXPECT_EQ(a.mode, kModeScriptWalk) << c.command;
    EXPECT_EQ(a.animStarted, 1);
  }
}

TEST_F(WalkingCommandTest, AWalkAlreadyUnderWayKeepsItsAnimationWhenTurnedAgain) {
  LoadWorld(TalkBlock("StepRight(1, 50)\nStepDown(1, 50)"), TownBundle());
  Actor& a = g_actors.actors[1];
  Run(kTestSlot);
  EXPECT_EQ(a.dir, 1);
  // Marks the animation as part played. The second run turns the actor while it is still in its
  // walk.
  a.frame = 3;
  Run(kTestSlot);
  EXPECT_EQ(a.frame, 3) << "only a new walk restarts the animation";
}

TEST_F(WalkingCommandTest, TheWaitingFormsWaitAQuarterOfTheDistanceThenEndEveryWalk) {
  struct Case {
    int distance, frames;
  };
  // The quarter is cut to whole frames: 41 waits 10 and 3 waits none. A negative distance waits
  // none either, yet the walks still end.
  for (const Case c : {Case{7, 1}, Case{-7, 0}, Case{8, 2}, Case{3, 0}, Case{41, 10}}) {
    const std::string distance = c.distance < 0 ? "0 - " + std::to_string(-c.distance) : std::to_string(c.distance);
    // Actor 2 is sent far off, so its idle mode after ten frames at the most comes from the end of
    // the wait and not from arriving.
    LoadWorld(TalkBlock("Local1 = " + distance + "\nWalkTo(2, 900, 900)\nStepWaitLeft(1, Local1)"),
              TownBundle());
    const int shown = frames;
    Run(kTestSlot);
    EXPECT_EQ(frames - shown, c.frames) << c.distance;
    EXPECT_EQ(g_actors.actors[1].mode, kModeIdle) << c.distance;
    EXPECT_EQ(g_actors.actors[2].mode, kModeIdle) << c.distance << ": every walk ends";
  }
}

TEST_F(WalkingCommandTest, AWalkStepArrivesWithinFourteenPixelsAndOtherwiseTakesTheWalkingAction) {
  LoadWorld(TalkBlock(""), TownBundle());
  Actor& a = g_actors.actors[1];
  a.mode = kModeScriptWalk;
  a.goalX = 310;
  a.goalY = 310;  // 200 squared pixels away: not yet there
  a.frame = 0;
  EXPECT_FALSE(ScriptWalkStep(a));
  EXPECT_EQ(a.anim, kWalkAnim);
  EXPECT_EQ(a.moveKind, 1);
  // Now 10 * 10 + 9 * 9 = 181, under 14 * 14 = 196, where the 200 before was over it.
  a.goalY = 309;
  a.frame = 2;
  EXPECT_TRUE(ScriptWalkStep(a));
  EXPECT_EQ(a.mode, kModeIdle);
  EXPECT_EQ(a.anim, kStandAnim);
  EXPECT_EQ(a.moveKind, 0);
  EXPECT_EQ(a.frame, 0);
  EXPECT_EQ(a.animStarted, 0);
}

TEST_F(WalkingCommandTest, TheHeroAndATownspersonWalkToTheirGoalsWhileTheScriptWaits) {
  LoadWorld(TalkBlock("StepRight(0, 60)\nStepDown(1, 60)\nWait(30)"), TownBundle());
  Run(kTestSlot);
  const Actor& hero = PlayerActor();
  const Actor& a = g_actors.actors[1];
  // A walk ends as soon as it is within 14 pixels, so the hero may stop that far short of 200 +
  // 60.
  EXPECT_NEAR(hero.x, 260, 14) << "the hero stopped near his goal";
  EXPECT_NEAR(hero.y, 300, 1);
  EXPECT_EQ(hero.mode, kModeIdle);
  EXPECT_NEAR(a.y, 360, 14);
  EXPECT_NEAR(a.x, 300, 1);
}

TEST_F(WalkingCommandTest, WalkToSetsTheGoalButNotTheDirection) {
  LoadWorld(TalkBlock("Local1 = 0 - 5\nWalkTo(1, Local1, 70000)"), TownBundle());
  Run(kTestSlot);
  const Actor& a = g_actors.actors[1];
  EXPECT_EQ(a.goalX, -5);
  // The goal is kept in 16 bits: 70000 wraps to 70000 - 65536 = 4464, while -5 fits.
  EXPECT_EQ(a.goalY, static_cast<int16_t>(70000));
  EXPECT_EQ(a.dir, 1);
  EXPECT_EQ(a.mode, kModeScriptWalk);
}

}  // namespace
