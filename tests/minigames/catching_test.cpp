// The catching game: the yard's obstacles, the grab box, the count to the
// win and the chickens' speed.
#include <gtest/gtest.h>

#include "common/random.h"
#include "minigames/catching.h"

namespace {

class Catching : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRandom();
    StartCatch(g, 0);
    // Every chicken far off and resting, out of any grab.
    for (Creature& c : g.creatures) c = Creature{.x = 1000, .y = 1000};
  }
  // Starts a grab facing `facing` (1..4) and runs it to step 3, the first
  // that catches.
  void GrabToStepThree(int facing) {
    g.facing = facing;
    MovePlayer(g, {.grab = true});
    for (int k = 0; k < 3; ++k) GrabStep(g);
  }
  CatchGame g;
};

TEST(CatchRules, TheGrabBoxLiesBeforeThePlayer) {
  // dx and dy are the chicken's position less the player's, with y growing downward. Facing 1
  // looks to positive dx, 2 to negative dy, 3 to negative dx and 4 to positive dy, and an offset
  // of +50 is already outside. A chicken exactly on the player is in the box for facing 1 alone.
  struct Case {
    int facing, dx, dy;
    bool in;
  } cases[] = {
      {1, 0, 0, true},    {1, 49, 49, true},   {1, 50, 0, false},  {1, -1, 0, false}, {1, 0, -50, false},
      {2, -50, -49, true}, {2, 49, -1, true},  {2, 0, 0, false},   {2, 50, -10, false},
      {3, -50, 0, true},  {3, -1, 49, true},   {3, 0, 0, false},   {3, -51, 0, false},
      {4, -50, 1, true},  {4, 49, 49, true},   {4, 0, 0, false},   {4, 0, 50, false},
  };
  for (const Case& c : cases) EXPECT_EQ(InGrabBox(c.facing, c.dx, c.dy), c.in) << c.facing << " " << c.dx << "," << c.dy;
}

TEST(CatchRules, TheChickensRunFasterAsTheyAreCaught) {
  // The speed is 5 up to 5 caught, 10 from 6, 15 from 11 and 20 from 19.
  const int speeds[21] = {5, 5, 5, 5, 5, 5, 10, 10, 10, 10, 10, 15, 15, 15, 15, 15, 15, 15, 15, 20, 20};
  for (int n = 0; n <= 20; ++n) EXPECT_EQ(CatchSpeed(n), speeds[n]) << n;
}

TEST_F(Catching, TheObstaclesStopOnlyTheBlockedStep) {
  // Steps are 5 pixels. A step into an obstacle is refused whole, as 114 - 5 = 109 leaves x at
  // 114, but at the yard's edge it is cut short: 82 goes to 80 and not to 77.
  struct Case {
    int x, y;
    CatchKeys keys;
    int toX, toY;
  } cases[] = {
      {114, 200, {.left = true}, 114, 200},   // the barrel's right edge is 110: 109 is inside
      {116, 200, {.left = true}, 111, 200},
      {111, 250, {.up = true}, 111, 245},     // along the barrel's edge
      {80, 245, {.up = true}, 80, 245},       // under the barrel
      {80, 250, {.down = true}, 80, 255},
      {470, 400, {.right = true}, 475, 400},  // beside the cart
      {475, 400, {.right = true}, 475, 400},
      {320, 82, {.up = true}, 320, 80},       // the yard's edge
  };
  for (const Case& c : cases) {
    g.x = c.x;
    g.y = c.y;
    MovePlayer(g, c.keys);
    EXPECT_EQ(g.x, c.toX) << c.x << "," << c.y;
    EXPECT_EQ(g.y, c.toY) << c.x << "," << c.y;
    EXPECT_FALSE(Blocked(g.x, g.y));
  }
}

TEST_F(Catching, OnlyRestingChickensInTheBoxAreCaughtOnStepsThreeAndFour) {
  g.x = 300;
  g.y = 300;
  g.creatures[0] = {.x = 320, .y = 300};                 // resting, before the player
  g.creatures[1] = {.x = 320, .y = 310, .moving = true};  // dashing past
  g.creatures[2] = {.x = 280, .y = 300};                 // behind him
  g.facing = 1;
  MovePlayer(g, {.grab = true});
  // Facing 1 becomes 5 while the grab runs and is 1 again once it ends, after eight calls of
  // GrabStep in this test.
  EXPECT_EQ(g.facing, 5);
  GrabStep(g);
  GrabStep(g);
  EXPECT_EQ(g.catches, 0) << "steps 1 and 2 catch nothing";
  GrabStep(g);
  EXPECT_EQ(g.catches, 1);
  EXPECT_TRUE(g.creatures[0].caught);
  EXPECT_FALSE(g.creatures[1].caught);
  EXPECT_FALSE(g.creatures[2].caught);
  for (int k = 0; k < 5; ++k) GrabStep(g);
  EXPECT_EQ(g.facing, 1) << "after step 7 the grab is over";
  EXPECT_EQ(g.step, 0);
}

TEST_F(Catching, TheGameIsWonAtExactlyTwentyAndLostAtFiftySeconds) {
  struct Case {
    int before, inBox, after;
  } cases[] = {{17, 2, 19}, {18, 2, 20}, {19, 3, 20}};
  for (const Case& c : cases) {
    // Starts the game afresh, since the catches and caught chickens of the case before are still
    // in g. With 19 caught and three more in the box, the count stops at 20.
    SetUp();
    g.catches = c.before;
    g.x = g.y = 300;
    for (int k = 0; k < c.inBox; ++k) g.creatures[k] = {.x = 310 + k, .y = 300};
    GrabToStepThree(1);
    EXPECT_EQ(g.catches, c.after) << c.before << " and " << c.inBox;
    EXPECT_EQ(CatchOver(g), c.after == kCatchesToWin);
  }
  g.catches = 19;
  g.seconds = 49;
  EXPECT_FALSE(CatchOver(g));
  g.seconds = 50;
  EXPECT_TRUE(CatchOver(g)) << "50 seconds with 19 caught is the end, and a loss";
}

TEST_F(Catching, ADashRunsTwelveFramesDiagonallyWithinTheYard) {
  Creature c{.x = 530, .y = 60, .moving = true, .direction = 1};
  // Direction 1 goes right and up, 5 a frame, so both limits are reached on the second frame. The
  // later frames still count towards the twelve although the chicken stands in the corner.
  for (int k = 0; k < 11; ++k) StepCreature(c, 5, 100);
  EXPECT_TRUE(c.moving);
  EXPECT_EQ(c.x, 540) << "x stops at 540";
  EXPECT_EQ(c.y, 50) << "y stops at 50";
  StepCreature(c, 5, 100);
  EXPECT_FALSE(c.moving);
  EXPECT_EQ(c.restStart, 100u);
  EXPECT_EQ(c.step, 0);
  // The rest began at 100, so at 1100 it has lasted exactly 1000, which is not yet enough; by 3101
  // it has lasted 3001.
  StepCreature(c, 5, 1100);
  EXPECT_FALSE(c.moving) << "a rest lasts more than a second";
  StepCreature(c, 5, 3101);
  EXPECT_TRUE(c.moving) << "and less than three";
}

}  // namespace
