/*
 * Checks the pure geometry behind actor movement: how far one step goes, which of eight directions
 * leads from one point to another, and what counts as near, crossing or in front of a line.
 * Directions run from 0, down and right, through 1, down, on to 7, right, with y growing
 * downwards. The tests put actors into slots with Place and map lines into the shared line table
 * with AddLine, then call one helper at a time. Helpers that take an actor also write to it, in
 * fields such as blocked and hitShapeCount, so tests that reuse an actor reset blocked before they
 * read it again.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "actor_fixture.h"
#include "actors/actors.h"
#include "actors/geometry.h"
#include "map/dont_lines.h"
#include "map/map.h"

namespace {

using GeometryTest = ActorTest;

// The speed is kept squared, so no root is needed: going right, 5 * 5 = 25 falls short of 34 and 6
// * 6 = 36 reaches it, which makes the step 6 pixels.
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
    // Each direction starts from the same error term, whatever the step before left in it.
    a.lineErr = -1;
    s = stepInDirection(a, d);
    EXPECT_EQ((s.dx > 0) - (s.dx < 0), signs[d][0]) << "direction " << d;
    EXPECT_EQ((s.dy > 0) - (s.dy < 0), signs[d][1]) << "direction " << d;
    EXPECT_GE(s.dx * s.dx + s.dy * s.dy, 34) << "direction " << d;
    // The ceiling of 48 catches a step that runs on after it has gone far enough: (6, 0) gives 36
    // and passes, (7, 0) would give 49 and fail.
    EXPECT_LT(s.dx * s.dx + s.dy * s.dy, 34 + 2 * 6 + 2) << "direction " << d;
  }
}

TEST_F(GeometryTest, DiagonalWalksKeepTheirFiveToThreeSlope) {
  for (int d : {0, 2, 4, 6}) {
    Actor& a = Place(0, 1000, 1000);
    int x = 0, y = 0;
    // lineErr is not reset between these steps, so the slope is judged over the whole walk and not
    // on one rounded step.
    for (int i = 0; i < 40; ++i) {
      Step s = stepInDirection(a, d);
      x += s.dx;
      y += s.dy;
    }
    // An exact 5 to 3 walk gives 0 here. One pixel too many in x adds 3 and one in y adds 5, so 8
    // allows a single pixel of rounding on each axis.
    EXPECT_LE(std::abs(3 * std::abs(x) - 5 * std::abs(y)), 8) << "direction " << d << ": " << x << ", " << y;
    // A walk that never moved would pass the slope check with 0, so the distance is checked as
    // well.
    EXPECT_GT(std::abs(x), 150) << "direction " << d;
  }
}

// The two functions agree except at long range: 3000 to the right or 1600 up gives 0 between
// actors, while the plain point version still answers 7 and 5. Two actors on the same spot also
// give 0, so 0 alone does not prove that the other one is down and right.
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
  // The opposite is four steps round the circle, 3 to 7 and 7 back to 3. Values outside 0 to 7
  // come back unchanged, unlike in wrapDirection, which brings 8 to 0 and -1 to 7.
  const int opposite[][2] = {{0, 4}, {3, 7}, {4, 0}, {7, 3}, {-1, -1}, {8, 8}};
  for (const auto& c : opposite) EXPECT_EQ(oppositeDirection(c[0]), c[1]) << c[0];
  EXPECT_EQ(wrapDirection(8), 0);
  EXPECT_EQ(wrapDirection(-1), 7);
  // The sign is that of the cross product dx * (py - y1) - dy * (px - x1). Here it is 0 - 60000 *
  // 60000, or -3.6 billion, which does not fit in 32 bits.
  EXPECT_EQ(sideOf(-30000, -30000, 30000, 30000, 30000, -30000), -1) << "far points do not overflow";
  EXPECT_EQ(sideOf(0, 0, 10, 0, 5, 5), 1);
  // The point lies past the end of the segment but on the same straight line, which still counts
  // as 0.
  EXPECT_EQ(sideOf(0, 0, 10, 0, 20, 0), 0);
}

// For the straight directions the cases put the box edge 80 pixels ahead and 40 to either side,
// for the diagonal ones at a corner 80 by 80 away. A hit returns the actor's own direction and a
// miss returns -1.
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

// Near means at most 10 pixels from the segment, measured to the foot of
// the perpendicular; a point whose foot falls past either end is never
// near, however close to the end it is.
TEST_F(GeometryTest, NearALineMeansWithinTenPixelsAndNeverPastItsEnds) {
  struct Case {
    const char* where;
    int x1, y1, x2, y2, px, py;
    bool near;
  } cases[] = {
      {"horizontal, 10 below the middle", 100, 300, 500, 300, 300, 310, true},
      {"horizontal, 11 below the middle", 100, 300, 500, 300, 300, 311, false},
      {"horizontal, 10 above the middle", 100, 300, 500, 300, 300, 290, true},
      {"horizontal, 8 above its end", 100, 300, 500, 300, 500, 292, true},
      {"horizontal, on its start", 100, 300, 500, 300, 100, 300, true},
      {"horizontal, 5 past its end", 100, 300, 500, 300, 505, 300, false},
      {"horizontal, 5 past its start", 100, 300, 500, 300, 95, 300, false},
      {"horizontal, 1 past its end and 1 below", 100, 300, 500, 300, 501, 301, false},
      {"horizontal drawn backwards, 5 past its left end", 500, 300, 100, 300, 95, 300, false},
      {"horizontal drawn backwards, 10 below", 500, 300, 100, 300, 200, 310, true},
      {"vertical, 10 right of the middle", 300, 100, 300, 500, 310, 300, true},
      {"vertical, 11 right of the middle", 300, 100, 300, 500, 311, 300, false},
      {"vertical, 8 left of its end", 300, 100, 300, 500, 292, 500, true},
      {"vertical, on its start", 300, 100, 300, 500, 300, 100, true},
      {"vertical, 5 past its end", 300, 100, 300, 500, 300, 505, false},
      {"vertical, 5 past its start", 300, 100, 300, 500, 300, 95, false},
      {"vertical, 1 past its end and 1 right", 300, 100, 300, 500, 301, 501, false},
      {"vertical drawn upwards, 10 right of the middle", 300, 500, 300, 100, 310, 300, true},
      {"vertical drawn upwards, 5 past its top", 300, 500, 300, 100, 300, 95, false},
      {"vertical drawn upwards, 5 past its bottom", 300, 500, 300, 100, 300, 505, false},
      // A 3-4-5 line: (8, -6) is 10 pixels square to it, (9, -7) about 11.4.
      {"diagonal, 10 off the middle", 0, 0, 300, 400, 158, 194, true},
      {"diagonal, 11.4 off the middle", 0, 0, 300, 400, 159, 193, false},
      {"diagonal, 10 off square to its end", 0, 0, 300, 400, 308, 394, true},
      {"diagonal, 5 past its end", 0, 0, 300, 400, 303, 404, false},
      {"diagonal, 5 past its start", 0, 0, 300, 400, -3, -4, false},
      {"diagonal drawn backwards, 10 off the middle", 300, 400, 0, 0, 158, 194, true},
      {"diagonal drawn backwards, 5 past its start", 300, 400, 0, 0, 303, 404, false},
      // 2601 / 26 = 100.04 squared pixels: cut to 100, near.
      {"a shallow line, a hair over 10 off", 0, 0, 500, 100, 251, 40, true},
  };
  for (const Case& c : cases) {
    const DontLine line = MakeDontLine(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(nearLine(c.px, c.py, line), c.near) << c.where;
  }
}

// The quick rejection of points far from a line's box must not change an
// answer: random lines, short and long, against points all round them,
// measured the long way for comparison.
TEST_F(GeometryTest, NearLineAnswersAsTheFullMeasureDoes) {
  // Projects the point onto the line: t is 0 at the start and 1 at the end, and (fx, fy) is the
  // foot. A line of length zero takes t = 0, which avoids a division by zero and measures to its
  // start.
  auto measured = [](int px, int py, const DontLine& l) {
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1, lengthSq = dx * dx + dy * dy;
    const double t = lengthSq > 0 ? ((px - l.x1) * dx + (py - l.y1) * dy) / lengthSq : 0.0;
    const double fx = l.x1 + t * dx, fy = l.y1 + t * dy;
    // An axis is checked for the foot only where the line spans at least 2 pixels on it. For a
    // line from (0, 0) to (1, 0) and the point (5, 0) the foot is (5, 0), no check applies, and
    // the point counts as near although it is 4 past the end.
    if (std::abs(l.x2 - l.x1) >= 2 && (fx < std::min(l.x1, l.x2) || fx > std::max(l.x1, l.x2))) return false;
    if (std::abs(l.y2 - l.y1) >= 2 && (fy < std::min(l.y1, l.y2) || fy > std::max(l.y1, l.y2))) return false;
    // The cast drops the fraction before the comparison, so 100.04 still counts as 100.
    return static_cast<int64_t>((px - fx) * (px - fx) + (py - fy) * (py - fy)) <= 100;
  };
  uint32_t seed = 12345;
  auto next = [&seed](int n) {
    // A fixed start and unsigned wraparound give the same lines and points on each run, so a
    // failure can be repeated. The upper bits are used because the low bits of such a generator
    // repeat quickly.
    seed = seed * 1103515245 + 12345;
    return static_cast<int>((seed >> 16) % n);
  };
  int near = 0;
  for (int k = 0; k < 20000; ++k) {
    // With a span of 3 the ends differ by -1 to 1 on each axis, which brings in lines of zero
    // length and those under the 2 pixel limit. The others reach from -150 to 149.
    const int span = k % 3 == 0 ? 3 : 300;
    const int x1 = 200 + next(span), y1 = 200 + next(span);
    const DontLine line = MakeDontLine(x1, y1, x1 + next(span) - span / 2, y1 + next(span) - span / 2);
    // Points fall from 20 pixels before the box to 20 after it, so they lie on both sides of the
    // 10 pixel limit.
    const int px = std::min(line.x1, line.x2) - 20 + next(std::abs(line.x2 - line.x1) + 41);
    const int py = std::min(line.y1, line.y2) - 20 + next(std::abs(line.y2 - line.y1) + 41);
    ASSERT_EQ(nearLine(px, py, line), measured(px, py, line))
        << "(" << line.x1 << "," << line.y1 << ")-(" << line.x2 << "," << line.y2 << ") and " << px << "," << py;
    near += measured(px, py, line);
  }
  // Without enough near points, a nearLine that always said false could almost pass.
  EXPECT_GT(near, 1000) << "the points come close enough to matter";
}

TEST_F(GeometryTest, APathIsBlockedOnlyByCrossingALine) {
  AddLine(100, 0, 100, 200);
  EXPECT_FALSE(pathIsClear(50, 100, 150, 100));
  EXPECT_TRUE(pathIsClear(50, 100, 100, 100)) << "ending on the line";
  // This path reaches x = 100 at y = 200, exactly the end point of the line, and touching it there
  // does not block.
  EXPECT_TRUE(pathIsClear(50, 250, 150, 150)) << "passing beyond the end";
  EXPECT_TRUE(pathIsClear(100, 200, 150, 250)) << "starting at its end point";
  EXPECT_TRUE(pathIsClear(100, 20, 100, 180)) << "running along it";
}

TEST_F(GeometryTest, BlockingTestsListTenLinesAndHonourOpenObjects) {
  Actor& a = Place(0, 300, 300);
  // All twelve lines, at x = 295 to 306, are within 6 pixels of the actor, but the list stops at
  // ten, in table order.
  for (int i = 0; i < 12; ++i) AddLine(295 + i, 200, 295 + i, 400);
  AddLine(0, 0, 10, 0);
  EXPECT_TRUE(isPositionBlocked(a));
  EXPECT_EQ(a.blocked, 1);
  ASSERT_EQ(a.hitShapeCount, 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.hitShapes[i], i);

  // With the map lines gone, only the object's line, 5 pixels below the actor, can block.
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
    // The ten entries from the first half must be gone too, so each call starts its list anew.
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
  // Now 10 and 16 away, 100 + 256 = 356 is under 400, so distance alone would block and only hp or
  // mode can explain the answers that follow.
  b.x = 310;
  b.hp = 0;
  EXPECT_FALSE(isNearOtherActor(a)) << "the fallen do not block";
  b.hp = 10;
  a.mode = kModeScriptWalk;
  EXPECT_FALSE(isNearOtherActor(a)) << "a scripted walk goes through";
  EXPECT_EQ(a.blocked, 0);
}

TEST_F(GeometryTest, TheLineYAtAnActorDecidesFrontAndCloseness) {
  // Halfway along, the line has climbed 30 of its 60 pixels, so its y at x = 150 is 200 - 30 =
  // 170. An actor exactly on that y counts as in front.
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
