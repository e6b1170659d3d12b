#include <gtest/gtest.h>

#include <cstdlib>

#include "actor_fixture.h"
#include "actors/actors.h"
#include "actors/geometry.h"
#include "map/dont_lines.h"
#include "map/map.h"

namespace {

using GeometryTest = ActorTest;

TEST_F(GeometryTest, OneStepIsTheFirstPointAsFarAsTheSpeed) {
  Actor& a = Place(0, 100, 100);
  a.lineErr = -5;
  a.speedSq = 34;
  Step s = stepInDirection(a, 7);
  EXPECT_EQ(s.dx, 6);
  EXPECT_EQ(s.dy, 0);
  // Every direction steps the right way, at least as far as asked.
  const int signs[8][2] = {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
  for (int d = 0; d < 8; ++d) {
    a.lineErr = -1;
    s = stepInDirection(a, d);
    EXPECT_EQ((s.dx > 0) - (s.dx < 0), signs[d][0]) << "direction " << d;
    EXPECT_EQ((s.dy > 0) - (s.dy < 0), signs[d][1]) << "direction " << d;
    EXPECT_GE(s.dx * s.dx + s.dy * s.dy, 34) << "direction " << d;
    EXPECT_LT(s.dx * s.dx + s.dy * s.dy, 34 + 2 * 6 + 2) << "direction " << d;
  }
}

TEST_F(GeometryTest, DiagonalWalksKeepTheirFiveToThreeSlope) {
  for (int d : {0, 2, 4, 6}) {
    Actor& a = Place(0, 1000, 1000);
    int x = 0, y = 0;
    for (int i = 0; i < 40; ++i) {
      Step s = stepInDirection(a, d);
      x += s.dx;
      y += s.dy;
    }
    EXPECT_LE(std::abs(3 * std::abs(x) - 5 * std::abs(y)), 8) << "direction " << d << ": " << x << ", " << y;
    EXPECT_GT(std::abs(x), 150) << "direction " << d;
  }
}

TEST_F(GeometryTest, DirectionsBetweenActorsAndToPoints) {
  struct Case {
    int dx, dy, between, toPoint;
  } cases[] = {
      {0, 0, 0, 0},      {100, 0, 7, 7},    {100, 60, 0, 0},   {0, 100, 1, 1},     {-100, 60, 2, 2},
      {-100, 0, 3, 3},   {-100, -60, 4, 4}, {0, -100, 5, 5},   {100, -60, 6, 6},   {3000, 0, 0, 7},
      {0, -1600, 0, 5},  {-2000, 0, 3, 3},  {40, 200, 1, 1},   {200, 40, 7, 7},
  };
  Actor& a = Place(0, 500, 500);
  Actor& b = Place(1, 0, 0);
  for (const Case& c : cases) {
    b.x = static_cast<int16_t>(a.x + c.dx);
    b.y = static_cast<int16_t>(a.y + c.dy);
    EXPECT_EQ(directionBetweenActors(a, b), c.between) << c.dx << ", " << c.dy;
    EXPECT_EQ(directionToPoint(a.x, a.y, b.x, b.y), c.toPoint) << c.dx << ", " << c.dy;
  }
}

TEST_F(GeometryTest, DirectionArithmetic) {
  const int opposite[][2] = {{0, 4}, {3, 7}, {4, 0}, {7, 3}, {-1, -1}, {8, 8}};
  for (const auto& c : opposite) EXPECT_EQ(oppositeDirection(c[0]), c[1]) << c[0];
  EXPECT_EQ(wrapDirection(8), 0);
  EXPECT_EQ(wrapDirection(-1), 7);
  EXPECT_EQ(sideOf(-30000, -30000, 30000, 30000, 30000, -30000), -1) << "far points do not overflow";
  EXPECT_EQ(sideOf(0, 0, 10, 0, 5, 5), 1);
  EXPECT_EQ(sideOf(0, 0, 10, 0, 20, 0), 0);
}

TEST_F(GeometryTest, FrontBoxesAreEightyPixelsDeepBoundsIncluded) {
  Actor& a = Place(0, 500, 500);
  struct Case {
    int dir, x, y;
    bool inside;
  } cases[] = {{0, 580, 580, true}, {0, 581, 500, false}, {1, 460, 580, true}, {1, 459, 540, false},
               {3, 420, 460, true}, {3, 420, 459, false}, {5, 540, 420, true}, {5, 500, 501, false},
               {7, 580, 540, true}, {7, 499, 500, false}, {4, 420, 420, true}, {6, 580, 420, true}};
  for (const Case& c : cases) {
    a.dir = static_cast<int8_t>(c.dir);
    EXPECT_EQ(frontBoxDirection(a, c.x, c.y), c.inside ? c.dir : -1) << c.dir << " at " << c.x << ", " << c.y;
  }
}

TEST_F(GeometryTest, NearALineMeansWithinTenPixelsAndNeverPastItsEnds) {
  DontLine line = {};
  line.x1 = 100;
  line.y1 = 300;
  line.x2 = 500;
  line.y2 = 300;
  EXPECT_TRUE(nearLine(300, 310, line));
  EXPECT_FALSE(nearLine(300, 311, line));
  EXPECT_FALSE(nearLine(505, 300, line)) << "on the extension beyond the end";
  EXPECT_TRUE(nearLine(500, 292, line)) << "at the end, within reach";
  DontLine slope = {};
  slope.x1 = 0;
  slope.y1 = 0;
  slope.x2 = 300;
  slope.y2 = 400;  // a 3-4-5 line: (400, -300) / 500 is its unit normal times 500
  EXPECT_TRUE(nearLine(150 + 8, 200 - 6, slope)) << "10 pixels off the middle";
  EXPECT_FALSE(nearLine(150 + 9, 200 - 7, slope)) << "about 11.4 pixels off";
}

TEST_F(GeometryTest, APathIsBlockedOnlyByCrossingALine) {
  AddLine(100, 0, 100, 200);
  EXPECT_FALSE(pathIsClear(50, 100, 150, 100));
  EXPECT_TRUE(pathIsClear(50, 100, 100, 100)) << "ending on the line";
  EXPECT_TRUE(pathIsClear(50, 250, 150, 150)) << "passing beyond the end";
  EXPECT_TRUE(pathIsClear(100, 200, 150, 250)) << "starting at its end point";
  EXPECT_TRUE(pathIsClear(100, 20, 100, 180)) << "running along it";
}

TEST_F(GeometryTest, BlockingTestsListTenLinesAndHonourOpenObjects) {
  Actor& a = Place(0, 300, 300);
  for (int i = 0; i < 12; ++i) AddLine(295 + i, 200, 295 + i, 400);
  AddLine(0, 0, 10, 0);
  EXPECT_TRUE(isPositionBlocked(a));
  EXPECT_EQ(a.blocked, 1);
  ASSERT_EQ(a.hitShapeCount, 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.hitShapes[i], i);

  g_dontLines.groupCount[0] = 0;
  g_map.objectCount = 1;
  DontLine& base = g_dontLines.objectLines[0];
  base = {};
  base.x1 = 280;
  base.y1 = 305;
  base.x2 = 320;
  base.y2 = 305;
  struct Case {
    uint8_t open, shape, state;
    bool blocks;
  } cases[] = {{0, 1, 120, true}, {1, 1, 120, false}, {0, 0, 120, false}, {0, 2, 101, false}, {0, 2, 0, true}};
  for (const Case& c : cases) {
    base.open = c.open;
    g_map.objectPlacements[0].shape = c.shape;
    g_map.objects[0].state = c.state;
    a.blocked = 0;
    EXPECT_EQ(isPositionBlocked(a), c.blocks) << int(c.open) << " " << int(c.shape) << " " << int(c.state);
    EXPECT_EQ(a.hitShapeCount, 0) << "object lines are not listed";
  }
}

TEST_F(GeometryTest, OtherActorsBlockWithinTwentyPixels) {
  Actor& a = Place(0, 300, 300);
  Actor& b = Place(1, 319, 300);
  EXPECT_TRUE(isNearOtherActor(a));
  b.x = 312;
  b.y = 316;  // 12, 16: exactly 20 away
  a.blocked = 0;
  EXPECT_FALSE(isNearOtherActor(a));
  b.x = 310;
  b.hp = 0;
  EXPECT_FALSE(isNearOtherActor(a)) << "the fallen do not block";
  b.hp = 10;
  a.mode = kModeScriptWalk;
  EXPECT_FALSE(isNearOtherActor(a)) << "a scripted walk goes through";
  EXPECT_EQ(a.blocked, 0);
}

TEST_F(GeometryTest, TheLineYAtAnActorDecidesFrontAndCloseness) {
  const DontLine line = MakeDontLine(100, 200, 200, 140);
  Actor& a = Place(0, 150, 170);
  EXPECT_EQ(lineYAt(a, line), 170);
  EXPECT_TRUE(isInFrontOfLine(a, line));
  a.y = 169;
  EXPECT_FALSE(isInFrontOfLine(a, line));
  a.y = 170 + 89;
  EXPECT_TRUE(isCloseToLine(a, line));
  a.y = 170 - 90;
  EXPECT_FALSE(isCloseToLine(a, line));
}

}  // namespace
