// The sums game: the chains of falling pieces, the choice and the verdict.
#include <gtest/gtest.h>

#include "minigames/judgement.h"

namespace {

// A round with the digits given, top row then bottom row.
JudgeGame Round(int a, int b, int c, int d, int e, int f) {
  JudgeGame g;
  NewRound(g);
  const int digits[6] = {a, b, c, d, e, f};
  for (int k = 0; k < 6; ++k) g.pieces[k].value = digits[k];
  return g;
}

// Steps until the judge lands; the frames it took.
int FallToTheEnd(JudgeGame& g) {
  int frames = 0;
  while (!g.judge.landed && frames < 2000) {
    FallStep(g);
    ++frames;
  }
  return frames;
}

TEST(Judgement, TheSymbolShowingMustMatchTheSums) {
  struct Case {
    int digits[6];
    int choice;
    bool right;
  } cases[] = {
      {{6, 1, 1, 1, 1, 1}, 0, true},  {{6, 1, 1, 1, 1, 1}, 1, false}, {{6, 1, 1, 1, 1, 1}, 2, false},
      {{1, 1, 6, 1, 1, 1}, 1, true},  {{1, 1, 6, 1, 1, 1}, 0, false}, {{1, 1, 6, 1, 1, 1}, 2, false},
      {{3, 4, 2, 6, 1, 2}, 2, true},  {{3, 4, 2, 6, 1, 2}, 0, false}, {{3, 4, 2, 6, 1, 2}, 1, false},
      {{2, 5, 6, 1, 6, 6}, 2, true},  // 1 = 1, the second digit adds and the third subtracts
  };
  for (const Case& c : cases) {
    const int* d = c.digits;
    JudgeGame g = Round(d[0], d[1], d[2], d[3], d[4], d[5]);
    g.choice = c.choice;
    EXPECT_EQ(JudgedRight(g), c.right) << d[0] << d[1] << d[2] << " " << d[3] << d[4] << d[5] << " choice " << c.choice;
  }
}

TEST(Judgement, OneSpaceReleasesBothRowsAndTheChainsRunToTheJudge) {
  JudgeGame g = Round(6, 1, 1, 1, 1, 1);
  JudgeSpace(g);
  EXPECT_TRUE(g.pieces[0].released && g.pieces[3].released);
  EXPECT_EQ(g.choice, 0);
  // Piece 1 falls 3 a frame: past 230 on frame 77, which releases piece 7.
  for (int k = 0; k < 76; ++k) FallStep(g);
  EXPECT_FALSE(g.pieces[0].landed);
  EXPECT_FALSE(g.pieces[6].released);
  FallStep(g);
  EXPECT_TRUE(g.pieces[0].landed);
  EXPECT_EQ(g.pieces[0].y, 230);
  EXPECT_TRUE(g.pieces[6].released);
  EXPECT_EQ(g.result, kUnjudged);
  FallToTheEnd(g);
  for (const FallingPiece& p : g.pieces) EXPECT_TRUE(p.landed);
  EXPECT_EQ(g.judge.y, 300);
  EXPECT_EQ(g.result, kJudgedRight);
}

TEST(Judgement, LaterSpacesTurnTheChoiceOnlyUntilTheJudgeLands) {
  JudgeGame g = Round(1, 1, 1, 1, 1, 1);  // equal: only the third symbol is right
  JudgeSpace(g);
  JudgeSpace(g);
  JudgeSpace(g);
  EXPECT_EQ(g.choice, 2);
  JudgeSpace(g);
  EXPECT_EQ(g.choice, 0) << "after the third symbol comes the first";
  JudgeSpace(g);
  JudgeSpace(g);
  FallToTheEnd(g);
  EXPECT_EQ(g.result, kJudgedRight);
  JudgeSpace(g);
  EXPECT_EQ(g.choice, 2) << "a Space after the landing changes nothing";
  EXPECT_EQ(g.result, kJudgedRight);
}

TEST(Judgement, ANewRoundHoldsEverythingAtTheTopAgain) {
  JudgeGame g = Round(1, 2, 3, 4, 5, 6);
  JudgeSpace(g);
  JudgeSpace(g);
  for (int k = 0; k < 100; ++k) FallStep(g);
  NewRound(g);
  EXPECT_FALSE(g.started);
  EXPECT_EQ(g.choice, 0);
  EXPECT_EQ(g.result, kUnjudged);
  for (int k = 0; k < 6; ++k) {
    EXPECT_GE(g.pieces[k].value, 1);
    EXPECT_LE(g.pieces[k].value, 6);
  }
  for (const FallingPiece& p : g.pieces) EXPECT_TRUE(!p.released && !p.landed && p.y == 0);
  EXPECT_FALSE(g.judge.released);
}

}  // namespace
