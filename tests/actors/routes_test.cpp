// Walking to a place: straight or over the path network, arriving and
// giving up, running out of slots, and comrades in the way.
#include <gtest/gtest.h>

#include <string>

#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/geometry.h"
#include "actors/places.h"
#include "actors/routes.h"
#include "actors/update.h"
#include "battle_fixture.h"
#include "map/dont_lines.h"

namespace {

using RouteTest = BattleTest;

// The hero at (1000, 600); the foe at (700, 600) is sent to place 3, 50
// pixels left of him, past a wall at x = 850 from y = 500 to 700 when
// there is one. The network runs above the wall's top.
TEST_F(RouteTest, AClearWayIsWalkedStraightAndABlockedOneOverThePathNetwork) {
  // Both networks clear the wall's top at y = 500. What sets them apart is the number of lines:
  // with one, the way in and the way out fall on the same line, and no route is planned over it.
  const std::vector<LineSegment> twoLines = {{720, 480, 850, 440}, {850, 440, 980, 480}};
  const std::vector<LineSegment> oneLine = {{720, 470, 980, 470}};
  struct Case {
    const char* what;
    bool wall;
    std::vector<LineSegment> network;
    int mode;  // just after the approach
    bool arrives;
  } cases[] = {
      {"a clear way", false, {}, kModeRouteStraight, true},
      {"a wall and a network around it", true, twoLines, kModeRoutePlanned, true},
      {"a wall and no network", true, {}, kModeIdle, false},
      {"a wall and one line from start to end", true, oneLine, kModeIdle, false},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.wall) Wall(850, 500, 850, 700);
    Network(c.network);
    Hero(1000, 600);
    Actor& foe = Foe(1, 700, 600);
    foe.ring = 3;
    approachPlace(foe);
    EXPECT_EQ(foe.mode, c.mode) << c.what;
    bool crossed = false;
    Point last = {foe.x, foe.y};
    for (Point p : WalkOn(foe, 400)) {
      // Tests the stretch between each two positions, not the positions alone, so a step that
      // jumped over the thin wall would show as well.
      crossed |= !pathIsClear(last.x, last.y, p.x, p.y);
      last = p;
    }
    if (!c.arrives) {
      EXPECT_EQ(foe.ring, -1) << c.what << ": the place is lost";
      EXPECT_EQ(foe.x, 700) << c.what;
      continue;
    }
    EXPECT_EQ(foe.x, 950) << c.what;
    EXPECT_EQ(foe.y, 600) << c.what;
    EXPECT_EQ(foe.mode, kModeIdle) << c.what;
    EXPECT_EQ(foe.route, -1) << c.what;
    EXPECT_EQ(foe.dir, 7) << c.what << ": faces the hero";
    EXPECT_FALSE(crossed) << c.what;
  }
}

// The shortest of these walks, (150, 90), is about 175 pixels, or some 44 frames at 4 pixels each,
// which is above the 30 points asked for. Slanted targets must be reached to the pixel too,
// although the steps do not divide the way evenly.
TEST_F(RouteTest, AStraightWalkArrivesFromEveryDirection) {
  const int targets[][2] = {{200, 0}, {-200, 0}, {0, 200}, {0, -200}, {150, 90}, {-150, -90},
                            {-150, 90}, {150, -90}, {200, 7}, {-200, -7}, {7, 200}, {-30, -200}};
  for (auto [dx, dy] : targets) {
    SetUp();
    Hero(300, 300);
    Actor& foe = Foe(1, 1000, 1000);
    ASSERT_TRUE(walkStraightTo(foe, 1000 + dx, 1000 + dy));
    const std::vector<Point> path = WalkOn(foe, 200);
    EXPECT_EQ(foe.x, 1000 + dx) << dx << ", " << dy;
    EXPECT_EQ(foe.y, 1000 + dy) << dx << ", " << dy;
    EXPECT_EQ(foe.mode, kModeIdle) << dx << ", " << dy;
    EXPECT_GT(path.size(), 30u) << dx << ", " << dy << ": about 4 pixels a frame";
  }
}

// The foe walks 100 pixels to the right or left; a push puts it short of
// the end so that its next step passes the end by `past` pixels.
TEST_F(RouteTest, PassingASegmentEndByMoreThanFivePixelsGivesTheWalkUp) {
  for (int way : {1, -1}) {
    for (int past : {1, 4, 5, 6, 9}) {
      SetUp();
      Hero(300, 300);
      Actor& foe = Foe(1, 1000, 1000);
      ASSERT_TRUE(walkStraightTo(foe, 1000 + 100 * way, 1000));
      foe.ring = 2;
      foe.speedSq = 15;
      // For past = 1 the foe stands at 1097 on the way right and steps to 1101. For past = 5 it
      // already stands beyond the end before the step, at 1101, and the same limit holds.
      foe.x = static_cast<int16_t>(1000 + way * (100 + past - 4));  // a step is 4 pixels
      const Step d = routeStepDelta(foe);
      stepRoute(foe, d.dx, d.dy);
      // Up to 5 pixels past, the foe is put back on the end and its route released. Beyond that it
      // stays where the step took it and keeps route 0, though it stands idle. The place is given
      // up either way.
      const bool landed = past <= 5;
      EXPECT_EQ(foe.x, landed ? 1000 + 100 * way : 1000 + way * (100 + past)) << way << " " << past;
      EXPECT_EQ(foe.route, landed ? -1 : 0) << way << " " << past << ": the route ends on landing";
      EXPECT_EQ(foe.mode, kModeIdle) << way << " " << past;
      EXPECT_EQ(foe.ring, -1) << way << " " << past;
    }
  }
}

TEST_F(RouteTest, NoWalkStartsWithEveryStraightOrPathSlotTaken) {
  Hero(1000, 600);
  // On a fresh table the walkers take the slots in order, so actor n holds straight slot n - 1.
  for (int slot = 1; slot <= kStraightSlots; ++slot)
    EXPECT_TRUE(walkStraightTo(Foe(slot, 100, 100 + 20 * slot), 300, 100)) << slot;
  Actor& late = Foe(kStraightSlots + 1, 100, 400);
  EXPECT_FALSE(walkStraightTo(late, 300, 100));
  // Actor 4 holds slot 3, so that is the one the latecomer gets once rebuildWalkSlots has passed
  // over the dead.
  g_actors.actors[4].hp = -1;  // one walker is gone: its slot is free again
  rebuildWalkSlots();
  EXPECT_TRUE(walkStraightTo(late, 300, 100));
  EXPECT_EQ(late.route, 3);

  Wall(850, 500, 850, 700);
  Network({{720, 480, 850, 440}, {850, 440, 980, 480}});
  Actor& planner = Foe(20, 700, 600);
  planner.ring = 3;
  // Path slots are marked taken through the actors' route fields alone. Clearing actor 2's, which
  // names slot 1, is enough for the next plan to succeed and to get that very slot.
  for (int slot = 1; slot <= kPathSlots; ++slot) g_actors.actors[slot].route = static_cast<int8_t>(slot - 1);
  EXPECT_FALSE(planPathToPlace(planner));
  g_actors.actors[2].route = -1;
  EXPECT_TRUE(planPathToPlace(planner));
  EXPECT_EQ(planner.route, 1);
}

// A foe in slot 2 walks right along y = 1010 towards x = 800, facing the
// hero far to the right; another figure stands in the 50-pixel cell from
// x = 700 on.
TEST_F(RouteTest, ComradesInTheWayStopOrDivertAWalker) {
  struct Case {
    const char* what;
    int otherSlot, otherX, otherY;
    int mode;       // when the walker reaches the cell
    bool diverted;  // a straight walk to the cell beside
  } cases[] = {
      {"a lower slot close by pauses it", 1, 720, 1020, kModeRoutePausedStraight, false},
      {"a higher slot does not stop it", 3, 720, 1020, kModeRouteStraight, false},
      {"a lower slot over 50 pixels away is stepped around", 1, 749, 1049, kModeRouteStraight, true},
      {"the hero close by is struck", 0, 720, 1020, kModeIdle, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Hero(1500, 1010);
    Actor& walker = Foe(2, 600, 1010);
    ASSERT_TRUE(walkStraightTo(walker, 800, 1010));
    walker.ring = 3;
    if (c.otherSlot == 0) Hero(c.otherX, c.otherY);
    else Foe(c.otherSlot, c.otherX, c.otherY);
    // Ends when the walker enters the cell, is stopped or strikes. The 100 pixels take about 25
    // frames, so 40 leave room; a walker stepping aside keeps its mode and walks on until x = 700.
    for (int i = 0; i < 40 && walker.x < 700 && walker.mode == kModeRouteStraight; ++i) {
      walker.distSq = distanceSq(walker, PlayerActor());
      NextRoll(3, 2);  // a melee roll naming special 1
      buildOccupancyGrid();
      updateActors();
    }
    EXPECT_EQ(walker.mode, c.mode) << c.what;
    // A route of -1 would index before the table. The walker is the only one walking, so its
    // segment was in slot 0 and can still be read there after the route is gone.
    const LinkedDontLine& segment = g_routes.straight[walker.route < 0 ? 0 : walker.route].segment;
    EXPECT_EQ(segment.x2 == 800 && segment.y2 == 1010, !c.diverted) << c.what;
    if (c.diverted) {
      // The occupied cell is column 14, row 20, so the new target lies one column right and one
      // row up, within x 750 to 799 and y 950 to 999.
      EXPECT_EQ(segment.x2 / 50, 15) << c.what << ": to the cell up-right";
      EXPECT_EQ(segment.y2 / 50, 19) << c.what << ": to the cell up-right";
    }
    // The hero in the way is a target, not a comrade, so the walker strikes and is not marked as
    // crowded.
    if (c.otherSlot == 0) {
      EXPECT_TRUE(walker.attacking) << c.what;
      EXPECT_EQ(walker.special, 1) << c.what;
      EXPECT_EQ(walker.crowded, 0) << c.what;
    }
  }
}

TEST_F(RouteTest, APausedWalkerWalksOnOnceItsWayIsFree) {
  Hero(1500, 1010);
  Actor& walker = Foe(2, 600, 1010);
  ASSERT_TRUE(walkStraightTo(walker, 800, 1010));
  walker.ring = 3;
  Actor& comrade = Foe(1, 720, 1020);
  WalkOn(walker, 40);
  ASSERT_EQ(walker.mode, kModeRoutePausedStraight);
  EXPECT_EQ(walker.crowded, 1);
  const int stoppedAt = walker.x;
  EXPECT_LT(stoppedAt, 700);
  buildOccupancyGrid();
  updateActors();
  EXPECT_EQ(walker.x, stoppedAt) << "a paused walker holds still";
  // Puts the comrade behind the walker, out of the cell ahead. The walk goes on over the old
  // segment to x = 800, with no new call to start it.
  comrade.x = 400;
  WalkOn(walker, 100);
  EXPECT_EQ(walker.x, 800);
  EXPECT_EQ(walker.mode, kModeIdle);
}

TEST_F(RouteTest, TheLineOfFireRunsAlongTheFacingDirection) {
  struct Case {
    int dir, heroX, heroY;
    bool inLine;
  } cases[] = {
      {7, 1600, 1000, true},   // 600 ahead: the last point is 495 on, 200 across
      {7, 1700, 1000, false},  // beyond
      {7, 800, 1000, true},    // behind, but within 200 of the first point
      {7, 700, 1000, false},
      {0, 1400, 1240, true},   // down-right: (5, 3) a point
      {5, 1000, 600, true},   // up: 297 on at most, 120 across
      {5, 1000, 500, false},
      {5, 1000, 1300, false},
  };
  // For facing 7, a hero at 1700 is 205 beyond the last point at 1495 and just misses the 200
  // allowed, while one at 1600 is only 105 beyond it. For facing 0 the hero stands exactly on a
  // point, 80 steps of (5, 3) from the foe.
  for (const Case& c : cases) {
    Hero(c.heroX, c.heroY);
    Actor& foe = Foe(1, 1000, 1000);
    foe.dir = static_cast<int8_t>(c.dir);
    EXPECT_EQ(lineOfFire(foe), c.inLine) << c.dir << " " << c.heroX << ", " << c.heroY;
  }
}

TEST_F(RouteTest, AGunmanWithTheHeroInHisLineOfFireShootsInsteadOfWalking) {
  struct Case {
    const char* what;
    int weaponClass, charType, streak, pending, heroX;
    bool walks;
  } cases[] = {
      {"a long gun in range", 2, 1, 0, 0, 1500, false},
      {"a pistol in range", 1, 2, 0, 0, 1300, false},
      {"a pistol out of range", 1, 2, 0, 0, 1500, true},
      {"a shot in flight", 1, 2, 0, 1, 1300, true},
      {"resting", 1, 2, 4, 0, 1300, true},
      {"unarmed", 0, 0, 0, 0, 1300, true},
  };
  for (const Case& c : cases) {
    Hero(c.heroX, 1000);
    Actor& foe = Foe(1, 1000, 1000);
    foe.weaponClass = static_cast<int8_t>(c.weaponClass);
    foe.charType = static_cast<int8_t>(c.charType);
    foe.blowStreak = static_cast<int8_t>(c.streak);
    foe.shotPending = static_cast<uint8_t>(c.pending);
    foe.distSq = distanceSq(foe, PlayerActor());
    // The walk would lead up while the hero stands to the right, so a facing of 7 below shows that
    // the gunman turned to his target. A false return here means a shot was begun instead.
    EXPECT_EQ(walkStraightTo(foe, 1000, 800), c.walks) << c.what;
    if (c.walks) continue;
    EXPECT_TRUE(foe.attacking) << c.what;
    EXPECT_EQ(foe.dir, 7) << c.what;
    EXPECT_EQ(foe.attackBegun, 1) << c.what;
    EXPECT_TRUE(c.weaponClass == 2 ? foe.special == 0 || foe.special == 1 : foe.special == 0) << c.what;
  }
}

TEST_F(RouteTest, ABadDirectionFlagIsReportedAndTheStepSkipped) {
  Hero(300, 300);
  Actor& foe = Foe(1, 1000, 1000);
  ASSERT_TRUE(walkStraightTo(foe, 1200, 1000));
  // Ends are 0 and 1, so 5 names neither.
  g_routes.straight[foe.route].step.end = 5;
  testing::internal::CaptureStderr();
  stepRoute(foe, 4, 0);
  const std::string report = testing::internal::GetCapturedStderr();
  EXPECT_NE(report.find("에러입니다..쿠..!"), std::string::npos) << report;
  EXPECT_EQ(foe.x, 1000);
  EXPECT_EQ(foe.mode, kModeRouteStraight);
}

}  // namespace
