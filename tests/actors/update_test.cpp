/*
 * Drives updateActors() on hand-placed actors and checks what one or more ticks leave behind:
 * frame timing, turning, step lengths, height, dying and what follows the end of an animation. The
 * update tests share one path: a slot of g_actors is filled by Place or PlaceAtAnimationEnd, a few
 * fields are overwritten to make the case, the update runs, and the fields are read back. Globals
 * such as g_battle, g_map, g_view and g_routes steer the outcome, so they have to be set before
 * the update. The last four tests call startAnimation, lookUpAnimation, buildOccupancyGrid and
 * ApplyLevelRule directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "actor_fixture.h"
#include "actors/actors.h"
#include "actors/animation.h"
#include "actors/battle.h"
#include "actors/routes.h"
#include "actors/update.h"
#include "common/settings.h"
#include "map/dont_lines.h"
#include "map/map.h"
#include "map/view.h"
#include "sprites/animation_sets.h"

namespace {

using UpdateTest = ActorTest;

// The number of updates each frame of the actor's animation lasted.
std::vector<int> FrameLengths(Actor& a, int updates) {
  // A length is stored only when the frame changes, so a run still open after the last update is
  // dropped. The first entry counts from wherever the frame timer stood at the call, which is why
  // the callers compare from index 1.
  std::vector<int> lengths;
  int last = a.frame, run = 0;
  for (int i = 0; i < updates; ++i) {
    updateActors();
    ++run;
    if (a.frame != last) {
      lengths.push_back(run);
      run = 0;
      last = a.frame;
    }
  }
  return lengths;
}

// Four steps with no hit taken give 8 ticks a frame. Changing either condition, by setting hurt or
// by using five steps, gives 6.
TEST_F(UpdateTest, ShortAnimationsShowEachFrameForEightTicksOutsideCombat) {
  SetSteps(0, 4);
  Actor& a = Place(1, 500, 500);
  a.anim = 0;
  std::vector<int> lengths = FrameLengths(a, 40);
  ASSERT_GE(lengths.size(), 3u);
  for (size_t i = 1; i < lengths.size(); ++i) EXPECT_EQ(lengths[i], 8) << "frame change " << i;

  // Placing the slot again starts the second run from the same state as the first, so hurt is the
  // only difference between them.
  Place(1, 500, 500).anim = 0;
  g_actors.actors[1].hurt = 1;
  lengths = FrameLengths(g_actors.actors[1], 40);
  ASSERT_GE(lengths.size(), 3u);
  for (size_t i = 1; i < lengths.size(); ++i) EXPECT_EQ(lengths[i], 6) << "struck: the standing pace";

  SetSteps(0, 5);
  Place(1, 500, 500).anim = 0;
  lengths = FrameLengths(g_actors.actors[1], 40);
  for (size_t i = 1; i < lengths.size(); ++i) EXPECT_EQ(lengths[i], 6) << "five frames: the standing pace";
}

// Reaching zero hit points does not remove the actor at once: hp stays 0 while the animation plays
// out and turns to kAbsent only at its end, when the blink count and a long last frame are set.
TEST_F(UpdateTest, AnActorOutOfHitPointsFinishesItsAnimationThenDies) {
  SetSteps(kActStruck, 5);
  Actor& a = Place(1, 500, 500);
  a.anim = kActStruck;
  a.hp = 0;
  int updates = 0;
  // The cap of 100 updates ends the loop even if the actor never dies; the check on hp below then
  // fails instead of the test hanging.
  while (a.hp == 0 && updates < 100) {
    EXPECT_LT(a.frame, 5);
    updateActors();
    ++updates;
  }
  EXPECT_EQ(a.hp, kAbsent);
  EXPECT_EQ(a.deathBlink, 20);
  EXPECT_EQ(a.frame, 4) << "it holds the last frame";
  EXPECT_EQ(a.frameTimer, 150);
  EXPECT_GT(updates, 4 * 3) << "every frame was shown first";
  a.deathBlink = 0;
  // The whole object is compared byte by byte, so a change to any field, timers included, shows
  // up.
  const Actor before = a;
  updateActors();
  EXPECT_EQ(std::memcmp(&before, &a, sizeof a), 0) << "a figure whose blinking has ended is skipped";
}

// Directions run from 0 to 7 and wrap. From 1 to 7 is two steps down through 0 but six up, so the
// path is 0, 7. From 6 to 2 is four steps either way, and the tie goes upwards: 7, 0, 1, 2.
TEST_F(UpdateTest, TurnsTakeTheShorterWayOneStepPerFrameAndHalfTurnsGoClockwise) {
  struct Case {
    int from, to;
    std::vector<int> path;
  } cases[] = {{2, 6, {3, 4, 5, 6}}, {6, 2, {7, 0, 1, 2}}, {1, 7, {0, 7}}, {7, 1, {0, 1}}, {5, 3, {4, 3}}, {0, 3, {1, 2, 3}}};
  for (const Case& c : cases) {
    Actor& a = Place(1, 500, 500, c.from);
    a.anim = 0;
    a.turnFrom = static_cast<int8_t>(c.from);
    a.turnTo = static_cast<int8_t>(c.to);
    std::vector<int> path;
    int frame = a.frame;
    // turnTo falls to -1 when the turn is complete, which ends the loop; 200 updates is only a
    // bound.
    for (int i = 0; i < 200 && a.turnTo >= 0; ++i) {
      const int dir = a.dir;
      updateActors();
      if (a.dir != dir) {
        // frame still holds the value from before this update, so a direction change without a
        // frame change is caught.
        EXPECT_NE(a.frame, frame) << "turns step with the animation frames";
        path.push_back(a.dir);
      }
      frame = a.frame;
    }
    EXPECT_EQ(path, c.path) << c.from << " to " << c.to;
    EXPECT_EQ(a.turnTo, -1);
  }
}

// The bare numbers in the row comments are squared lengths, and the step is the first whole n
// whose square reaches them: 10 gives 4, because 3 x 3 = 9 falls short and 4 x 4 = 16 does not.
// Direction 7 points right, so the whole step shows in x.
TEST_F(UpdateTest, StepLengthsInAndOutOfBattle) {
  struct Case {
    const char* what;
    bool battle;
    int slot, anim, mode, pixels;
  } cases[] = {
      {"walking", false, 1, kActWalk, kModeIdle, 6},           // 34: 6 x 6 = 36
      {"wandering", false, 1, kActWalk, kModeWanderWalk, 4},  // 10: 4 x 4 = 16
      {"rolling", false, 1, kActRoll, kModeIdle, 4},
      {"the hero in battle", true, 0, kActWalk, kModeIdle, 5},  // 25
      {"others in battle", true, 1, kActWalk, kModeIdle, 4},    // 15
  };
  for (const Case& c : cases) {
    g_battle.active = c.battle;
    Actor& a = Place(c.slot, 500, 500, 7);
    a.anim = static_cast<int16_t>(c.anim);
    a.moveKind = 1;
    a.mode = static_cast<int8_t>(c.mode);
    // Each case gets a single update, so the animation state it starts from is fixed by hand and
    // is the same in every row.
    a.firstFramePending = 0;
    a.frameTimer = 5;
    a.lineErr = -1;  // no sideways pixel on the first step
    updateActors();
    EXPECT_EQ(a.x - 500, c.pixels) << c.what;
    EXPECT_EQ(a.y, 500) << c.what;
    EXPECT_EQ(a.prevX, 500) << c.what;
  }
}

// The line stands 5 pixels to the right of the actor, across its way. It stops the sideways
// movement in every update, while the height follows its own course.
TEST_F(UpdateTest, ABlockedHeavyBlowStillRisesAndFalls) {
  SetSteps(kActHeavyBlow, 6);
  AddLine(505, 400, 505, 600);
  Actor& a = Place(1, 500, 500, 7);
  a.anim = kActHeavyBlow;
  a.moveKind = 1;
  std::vector<int> heights;
  for (int i = 0; i < 12; ++i) {
    updateActors();
    heights.push_back(a.height);
    EXPECT_EQ(a.x, 500) << "update " << i;
  }
  // The first and last heights must both lie below the peak, so the peak falls inside the 12
  // updates and both the rise and the fall are seen.
  const int peak = *std::max_element(heights.begin(), heights.end());
  EXPECT_GT(peak, 70);
  EXPECT_LT(heights.front(), peak);
  EXPECT_LT(heights.back(), peak);
}

// With one map actor, the passer slots begin at 1. The camera's left edge is at x = 100, so
// passers at x = 90 are off the screen; slot 1 is kept all the same, and slot 2 is given up.
TEST_F(UpdateTest, PassersLeavingTheScreenDisappearExceptTheFirst) {
  Place(0, 500, 500);
  g_map.mapActorCount = 1;
  g_map.passerSlotCount = 10;
  g_view.cameraX = 100;
  g_view.cameraY = 100;
  for (int slot : {1, 2, 3}) {
    Actor& p = Place(slot, 90, 300, 3);
    p.hp = 120;
  }
  g_actors.actors[3].x = 300;  // still on screen
  updateActors();
  EXPECT_EQ(g_actors.actors[1].hp, 120) << "the first passer slot stays";
  EXPECT_EQ(g_actors.actors[2].hp, kAbsent);
  EXPECT_EQ(g_actors.actors[3].hp, 120);
}

// The last frame (5 of 6) of an animation runs out, for an actor of
// character 201, whose idle animations are all code 1.
TEST_F(UpdateTest, TheEndOfAnAnimationFollowsThePlayMode) {
  // The wanted frame tells the outcomes apart: 0 means an animation began again or a new one took
  // over, 5 means the last frame is held.
  struct Case {
    const char* what;
    int mode, anim;
    bool battle;
    int wantMode, wantAnim, wantFrame, wantStarted, wantAirborne;
  } cases[] = {
      {"idle after an action", kModeIdle, kActStruck, false, kModeIdle, kActStanding, 0, 0, 0},
      {"getting up after a heavy blow", kModeIdle, kActHeavyBlow, false, kModeIdle, kActGettingUp, 0, 1, 0},
      {"play once", kModeOnce, kActJump, false, kModeIdle, kActStanding, 0, 0, 0},
      {"hold", kModeHold, kActLying, false, kModeHold, kActLying, 5, 1, 0},
      {"stay on the first frame", kModeFirstFrame, kActGuard, false, kModeFirstFrame, kActGuard, 0, 1, 0},
      {"a scripted walk goes on", kModeScriptWalk, kActJump, false, kModeScriptWalk, kActJump, 0, 0, 0},
      {"loop", kModeLoop, kActGuard, false, kModeLoop, kActGuard, 0, 0, 0},
      {"a struck loop outside battle", kModeLoop, kActStruck, false, kModeLoop, kActStanding, 0, 0, 0},
      {"a struck loop in battle", kModeLoop, kActStruck, true, kModeLoop, kActStruck, 0, 0, 0},
      {"an idle loop picks an idle animation", kModeIdleLoop, kActGuard, false, kModeIdleLoop, 1, 0, 1, 0},
      {"restart", kModeRestart, kActJump, false, kModeRestart, kActJump, 0, 0, 1},
      {"a paused route walk", kModeRoutePausedPlanned, kActWalk, false, kModeRoutePausedPlanned, kActWalk, 5, 0, 0},
      {"a paused straight walk", kModeRoutePausedStraight, kActWalk, false, kModeRoutePausedStraight, kActWalk, 5, 0, 0},
      {"a planned route walk goes on", kModeRoutePlanned, kActJump, false, kModeRoutePlanned, kActWalk, 0, 1, 0},
      {"a straight route walk goes on", kModeRouteStraight, kActGuard, false, kModeRouteStraight, kActWalk, 0, 1, 0},
  };
  // Route walkers walk on along a long segment to the right; without a
  // place, paused ones do not walk on.
  g_routes.straight[0].segment = g_routes.paths[0].firstLeg = MakeLinkedLine(500, 500, 900, 500);
  // The segment runs 400 pixels from the actor's position to its second end, so one update cannot
  // finish the walk.
  g_routes.straight[0].step.end = g_routes.paths[0].steps[0].end = kToSecondEnd;
  for (const Case& c : cases) {
    g_battle.active = c.battle;
    Actor& a = PlaceAtAnimationEnd(1, c.mode, c.anim);
    // The flag starts as the action's own entry has it. The four jump rows therefore begin alike,
    // and only the restart ends with the flag at 1.
    a.airborne = a.actions[c.anim].airborne;
    a.route = 0;
    a.routeStep = 0;
    a.ring = -1;
    updateActors();
    EXPECT_EQ(a.mode, c.wantMode) << c.what;
    EXPECT_EQ(a.anim, c.wantAnim) << c.what;
    EXPECT_EQ(a.frame, c.wantFrame) << c.what;
    EXPECT_EQ(a.animStarted, c.wantStarted) << c.what;
    EXPECT_EQ(a.airborne, c.wantAirborne) << c.what;
  }
}

// Wanderers stand about (mode 6) and walk (mode 7). At the end of an
// animation a standing one stands on with probability 3/4, a third of
// those times turning a step either way; otherwise it applies the walking
// rule: walk with probability 2/3, else back to the standing rule. So from
// standing 9/11 of the ends stand again, from walking 8/11 walk on. Over
// 1100 ends of the game's fixed random sequence the shares come close.
TEST_F(UpdateTest, WanderersStandOrWalkOnWithTheRulesChances) {
  // The shares follow from the two rules calling each other. Standing on from standing has p = 3/4
  // + 1/4 x 1/3 x p, so p = 9/11; walking on from walking has q = 2/3 + 1/3 x 1/4 x q, so q =
  // 8/11.
  for (const int mode : {kModeWander, kModeWanderWalk}) {
    int stands = 0, walks = 0, clockwise = 0, counter = 0;
    for (int i = 0; i < 1100; ++i) {
      // The actor is placed anew for every end, facing 4, so each round is a separate sample and a
      // turn of one step can only give 3 or 5.
      Actor& a = PlaceAtAnimationEnd(1, mode, mode == kModeWander ? 1 : kActWalk, 4);
      updateActors();
      ASSERT_EQ(a.frame, 0) << mode;
      if (a.mode == kModeWander) {
        ++stands;
        ASSERT_EQ(a.anim, 1) << "an idle animation of the character";
        ASSERT_EQ(a.animStarted, 1);
        ASSERT_GE(a.dir, 3);
        ASSERT_LE(a.dir, 5);
        clockwise += a.dir == 5;
        counter += a.dir == 3;
      } else {
        ASSERT_EQ(a.mode, kModeWanderWalk);
        ++walks;
        ASSERT_EQ(a.anim, kActWalk);
        ASSERT_EQ(std::vector<int>({a.dir, a.animStarted, a.airborne}), std::vector<int>({4, 0, 0}))
            << "walkers do not turn";
      }
    }
    const int expected = mode == kModeWander ? 900 : 300;  // 9/11 or 3/11 of 1100 stand
    // Chance alone spreads the count by about 13 around 900 or 300, so a margin of 60 passes the
    // right rule and still fails one with clearly different odds.
    EXPECT_NEAR(stands, expected, 60) << "from mode " << mode;
    EXPECT_EQ(stands + walks, 1100);
    // A third of the stands should turn: about 300 of 900, or 100 of 300. The margin grows with
    // the number of stands.
    EXPECT_NEAR(clockwise + counter, stands / 3, stands / 12 + 5) << "from mode " << mode;
    EXPECT_GT(clockwise, (clockwise + counter) / 3) << "either way";
    EXPECT_GT(counter, (clockwise + counter) / 3) << "either way";
  }
}

// The code is searched for in two tables, and the entry found supplies moveKind and airborne. When
// no usable entry turns up, the actor's idleAction is played instead of the code asked for.
TEST_F(UpdateTest, StartingAnActionFindsTheCodeInTheActionsThenTheSpecials) {
  Actor& a = Place(1, 500, 500);
  a.specials[3] = {50, 1, 1};
  // The count has to reach past index 3 for the new entry to belong to the table in use.
  a.specialCount = 4;
  startAnimation(a, 50, kModeOnce);
  EXPECT_EQ(a.special, 3);
  EXPECT_EQ(a.anim, 50);
  EXPECT_EQ(a.moveKind, 1);
  EXPECT_EQ(a.airborne, 1);
  EXPECT_EQ(a.mode, kModeOnce);
  EXPECT_EQ(a.animStarted, 1);
  EXPECT_EQ(a.firstFramePending, 1);

  a.actions[7] = {7, -1, 0};
  a.idleAction = kActFightingStance;
  startAnimation(a, 7, kModeLoop);
  EXPECT_EQ(a.anim, kActFightingStance) << "an entry with a negative byte gives the idle action";
  startAnimation(a, 77, kModeLoop);
  EXPECT_EQ(a.anim, kActFightingStance) << "a code in neither table gives the idle action";
}

// Each weapon row gets sprite number 100 + row, so the result names the row it came from. Special
// 1 reads row 19 for weapon kinds 1 and 4, row 21 for kind 2 and row 20 for kind 3. With kind 0,
// or for animation 2, the weapon set is not used.
TEST_F(UpdateTest, TheArmedHeroDrawsSomeAnimationsFromHisWeaponSet) {
  for (DirectionSet& d : g_animation.weapon.directions)
    for (int row : {0, 19, 20, 21}) {
      d.animations[row].stepCount = 3;
      d.animations[row].steps[0] = {static_cast<int16_t>(100 + row), 0};
    }
  g_animation.weapon.charId = 115;
  Actor& hero = Place(0, 500, 500);
  struct Case {
    int weaponKind, anim, special, wantFrame;
  } cases[] = {{0, 0, -1, 0}, {1, 0, -1, 100}, {1, 2, -1, 2}, {1, 31, 1, 119}, {4, 31, 1, 119}, {2, 31, 1, 121}, {3, 31, 1, 120}};
  for (const Case& c : cases) {
    g_combat.weaponKind = static_cast<int8_t>(c.weaponKind);
    hero.anim = static_cast<int16_t>(c.anim);
    hero.special = static_cast<int8_t>(c.special);
    hero.frame = 0;
    EXPECT_EQ(lookUpAnimation(hero, 3).spriteIndex, c.wantFrame) << c.weaponKind << " " << c.anim;
  }
  lookUpSpriteFrame(hero, 3, 5);
  EXPECT_EQ(ActorSpriteFrame(hero), &g_animation.weapon.directions[3].frames[5]);
  Actor& other = Place(1, 500, 500);
  other.anim = 0;
  EXPECT_EQ(lookUpAnimation(other, 3).spriteIndex, 0) << "only the hero is armed";
}

// Six actors are placed but only slots 3 and 5 own a cell at the end. Slot 1 is one pixel outside
// the square, slot 2 has negative hit points, slot 4 is out of the battle, and slot 0 shares its
// cell with slot 3. The edge coordinate 2000 itself still counts as inside.
TEST_F(UpdateTest, TheOccupancyGridHoldsMapActorsOnTheTwoThousandPixelSquare) {
  Place(0, 75, 120);
  Place(1, 2001, 10);
  Place(2, 60, 140).hp = -1;
  Place(3, 99, 149);
  Place(4, 1999, 2000).battleOut = -1;
  Place(5, 2000, 2000);
  buildOccupancyGrid();
  EXPECT_EQ(OccupantAt(75, 120), 3) << "a later slot overwrites";
  // The index fits cells of 50 pixels with 80 entries for each x cell: 75 / 50 = 1 and 120 / 50 =
  // 2. The point (99, 149) falls in the same cell.
  EXPECT_EQ(g_actors.occupancy[1 * 80 + 2], 3);
  EXPECT_EQ(OccupantAt(2000, 2000), 5);
  int filled = 0;
  for (uint8_t cell : g_actors.occupancy) filled += cell != kNoOccupant;
  EXPECT_EQ(filled, 2);
}

// T(i) = T(i - 1) + 100 i + 300 = 50 i (i + 1) + 300 i: T(1) = 400,
// T(2) = 900, T(3) = 1500, T(47) = 126900, T(48) = 132000, T(49) = 137200.
TEST_F(UpdateTest, LevelsFollowTheExperienceThresholds) {
  EXPECT_EQ(g_actors.levelThresholds[1], 400);
  EXPECT_EQ(g_actors.levelThresholds[3], 1500);
  EXPECT_EQ(g_actors.levelThresholds[49], 137200);
  // Thresholds are tried from both sides: 899 is still level 1, 900 is level 2. The rule writes a
  // level only from 400 up to 137199; outside that range the old level stands, so 48 is the
  // highest it gives.
  struct Case {
    int exp, level;  // 7: left as it was
  } cases[] = {{399, 7},     {400, 1},     {899, 1},     {900, 2},     {1500, 3},   {126899, 46}, {126900, 47},
               {131999, 47}, {132000, 48}, {137199, 48}, {137200, 7},  {1000000, 7}, {0, 7}};
  for (const Case& c : cases) {
    Actor a{};
    a.level = 7;
    a.exp = c.exp;
    ApplyLevelRule(a);
    EXPECT_EQ(a.level, c.level) << c.exp;
  }
}

}  // namespace
