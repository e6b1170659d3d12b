// The swatting game: the reach of a blow, the count to the win, the clock,
// and the figures that come back or stay away.
#include <gtest/gtest.h>

#include "common/random.h"
#include "minigames/swatting.h"
#include "sound/sound.h"

namespace {

// Gives each test its own SwatGame, freshly started at 1000 ms. The tests pass every time in by
// hand, so the results do not hang on how fast the machine runs.
class Swatting : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without this the dice would depend on which tests ran before in the same process.
    ResetRandom();
    StartSwat(g, 1000);
  }
  // A figure of slot k in state `state` at x.
  Figure& Put(int k, int state, int x) {
    Figure& f = g.figures[k];
    f.state = state;
    f.x = x;
    f.y = 340;
    f.alive = true;
    return f;
  }
  // The swing on picture `picture`, its next step not yet due at `now`.
  void SwingAt(int picture, uint32_t now) {
    g.swinging = true;
    g.swing = picture;
    g.swingStepTime = now;
  }
  SwatGame g;
};

TEST_F(Swatting, ABlowOnPictures44To46HitsStandingAndWalkingFiguresWithin39Pixels) {
  struct Case {
    int picture, state, dx;
    bool hit;
  } cases[] = {
      {44, kStanding, 0, true},      {45, kWalkingLeft, 39, true}, {46, kWalkingRight, -39, true},
      {45, kStanding, 40, false},    {45, kStanding, -40, false},  {43, kStanding, 0, false},
      {47, kStanding, 0, false},     {45, kComingOut, 0, false},   {45, kGoingBack, 0, false},
  };
  for (const Case& c : cases) {
    // Each case needs a fresh start, since g.hits is compared with 1 or 0 and a hit from the case
    // before would still be counted. With the player at 300, a dx of 39 puts the figure at 339,
    // the last pixel struck; 340 is already out of reach.
    StartSwat(g, 1000);
    g.playerX = 300;
    Figure& f = Put(0, c.state, 300 + c.dx);
    SwingAt(c.picture, 2000);
    EXPECT_EQ(SwingStep(g, 2000), c.hit ? 1 : 0) << c.picture << " state " << c.state << " dx " << c.dx;
    EXPECT_EQ(g.hits, c.hit ? 1 : 0);
    if (c.hit) {
      EXPECT_FALSE(f.alive);
      EXPECT_EQ(f.y, 320) << "a hit figure jumps up";
      EXPECT_EQ(f.hitTime, 2000u);
    }
  }
}

TEST_F(Swatting, TwoFiguresUnderOneBlowAreBothHitButNeverPastTwentyFive) {
  struct Case {
    int hitsBefore, hitsAfter;
  } cases[] = {{0, 2}, {23, 25}, {24, 25}};
  // Figures at 320 and 330 both lie under the blow. From 23 hits both count and make 25; from 24
  // only one more is counted, though two figures were there to strike.
  for (const Case& c : cases) {
    StartSwat(g, 1000);
    g.hits = c.hitsBefore;
    Put(0, kStanding, 320);
    Put(1, kWalkingRight, 330);
    SwingAt(45, 2000);
    SwingStep(g, 2000);
    EXPECT_EQ(g.hits, c.hitsAfter) << c.hitsBefore;
  }
  // Rests on the last case of the loop, which left the count at 25.
  EXPECT_TRUE(SwatOver(g)) << "25 hits end the game with time left";
}

TEST_F(Swatting, TheGameEndsAtTwentyFiveHitsOrWhenTheSecondsRunOut) {
  struct Case {
    int hits, seconds;
    bool over;
  } cases[] = {{25, 10, true}, {24, 1, false}, {24, 0, true}, {0, 0, true}, {26, 5, false}};
  for (const Case& c : cases) {
    g.hits = c.hits;
    g.secondsLeft = c.seconds;
    EXPECT_EQ(SwatOver(g), c.over) << c.hits << " hits, " << c.seconds << " s";
  }
}

TEST_F(Swatting, AHitInThePassThatRunsTheLastSecondOutStillCounts) {
  g.secondsLeft = 1;
  g.hits = 24;
  // The tick at 2000 is then exactly 1000 ms after the mark, enough to take the last second.
  g.secondTime = 1000;
  Put(0, kStanding, g.playerX);
  SwingAt(44, 2000);
  // The pass at 2000 ms: the blow first, then the clock.
  SwingStep(g, 2000);
  TickSeconds(g, 2000);
  EXPECT_EQ(g.secondsLeft, 0);
  EXPECT_EQ(g.hits, 25);
}

TEST_F(Swatting, TheClockLosesASecondEvery1000MsAndStopsAtZero) {
  g.secondTime = 0;
  g.secondsLeft = 2;
  TickSeconds(g, 999);
  EXPECT_EQ(g.secondsLeft, 2);
  TickSeconds(g, 1000);
  EXPECT_EQ(g.secondsLeft, 1);
  // The tick at 1000 moved the mark along, so only 999 ms have passed here and no second is lost.
  TickSeconds(g, 1999);
  EXPECT_EQ(g.secondsLeft, 1);
  TickSeconds(g, 2000);
  // A third full second finds the clock already at 0 and must not take it to -1.
  TickSeconds(g, 3000);
  EXPECT_EQ(g.secondsLeft, 0);
}

TEST_F(Swatting, AHitFigureComesBackAfterTwoSecondsOnlyWhileHitsAreTwentyOrFewer) {
  struct Case {
    int hits;
    uint32_t now;
    bool back;
  } cases[] = {{20, 3000, true}, {20, 2999, false}, {21, 3000, false}, {5, 3500, true}};
  for (const Case& c : cases) {
    Figure f;
    f.state = kStanding;
    f.alive = false;
    f.hitTime = 1000;
    StepFigure(f, c.hits, c.now);
    EXPECT_EQ(f.alive, c.back) << c.hits << " hits at " << c.now;
    // A felled figure is still drawn for the 2000 ms after its hit. At 2999 it has lain 1999 ms:
    // shown, but not alive. With 21 hits at 3000 it is neither.
    EXPECT_EQ(FigureShown(f, c.now), c.back || c.now - 1000 < 2000);
    if (c.back) {
      EXPECT_EQ(f.state, kGone);
      EXPECT_GE(f.step, 1);
      EXPECT_LE(f.step, 4);
    }
  }
}

TEST_F(Swatting, AFigureComesOutInAColumnStandsAndWalksToAnother) {
  Figure f;
  StepFigure(f, 0, 0);
  ASSERT_EQ(f.state, kComingOut);
  EXPECT_EQ(f.x, ColumnX(f.column));
  int frames = 0;
  // The limit ends the loop if the figure never stops being busy; the count below then fails
  // instead of the test hanging. Twenty steps of 2 lead from 300 to just 340, and the twenty-first
  // goes past it and is set back to 340.
  while (f.busy && frames < 100) {
    StepFigure(f, 0, 0);
    ++frames;
  }
  EXPECT_EQ(frames, 21) << "from y 300 by 2 until past 340";
  EXPECT_EQ(f.y, 340);
  StepFigure(f, 0, 0);
  EXPECT_EQ(f.state, kStanding);
  StepFigure(f, 0, 0);
  EXPECT_FALSE(f.busy) << "one frame of standing";
  StepFigure(f, 0, 0);
  ASSERT_TRUE(f.state == kWalkingLeft || f.state == kWalkingRight);
  // The column is already the one walked to, not the one the figure came out of.
  EXPECT_EQ(f.target, ColumnX(f.column));
  for (int k = 0; k < 400 && f.busy; ++k) StepFigure(f, 0, 0);
  EXPECT_EQ(f.x, f.target);
}

}  // namespace
