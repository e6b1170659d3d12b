#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "actor_fixture.h"
#include "actors/actors.h"
#include "actors/animation.h"
#include "actors/battle.h"
#include "actors/combat.h"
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

TEST_F(UpdateTest, ShortAnimationsShowEachFrameForEightTicksOutsideCombat) {
  SetSteps(0, 4);
  Actor& a = Place(1, 500, 500);
  a.anim = 0;
  std::vector<int> lengths = FrameLengths(a, 40);
  ASSERT_GE(lengths.size(), 3u);
  for (size_t i = 1; i < lengths.size(); ++i) EXPECT_EQ(lengths[i], 8) << "frame change " << i;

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

TEST_F(UpdateTest, AnActorOutOfHitPointsFinishesItsAnimationThenDies) {
  SetSteps(kActStruck, 5);
  Actor& a = Place(1, 500, 500);
  a.anim = kActStruck;
  a.hp = 0;
  int updates = 0;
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
  const Actor before = a;
  updateActors();
  EXPECT_EQ(std::memcmp(&before, &a, sizeof a), 0) << "a figure whose blinking has ended is skipped";
}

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
    for (int i = 0; i < 200 && a.turnTo >= 0; ++i) {
      const int dir = a.dir;
      updateActors();
      if (a.dir != dir) {
        EXPECT_NE(a.frame, frame) << "turns step with the animation frames";
        path.push_back(a.dir);
      }
      frame = a.frame;
    }
    EXPECT_EQ(path, c.path) << c.from << " to " << c.to;
    EXPECT_EQ(a.turnTo, -1);
  }
}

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
    a.firstFramePending = 0;
    a.frameTimer = 5;
    a.lineErr = -1;  // no sideways pixel on the first step
    updateActors();
    EXPECT_EQ(a.x - 500, c.pixels) << c.what;
    EXPECT_EQ(a.y, 500) << c.what;
    EXPECT_EQ(a.prevX, 500) << c.what;
  }
}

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
  const int peak = *std::max_element(heights.begin(), heights.end());
  EXPECT_GT(peak, 70);
  EXPECT_LT(heights.front(), peak);
  EXPECT_LT(heights.back(), peak);
}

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

TEST_F(UpdateTest, TheEndOfAnAnimationFollowsThePlayMode) {
  struct Case {
    const char* what;
    int mode, anim, hp;
    bool battle;
    int wantMode, wantAnim, wantFrame, wantStarted;
  } cases[] = {
      {"idle after an action", kModeIdle, kActStruck, 100, false, kModeIdle, kActStanding, 0, 0},
      {"getting up after a heavy blow", kModeIdle, kActHeavyBlow, 100, false, kModeIdle, kActGettingUp, 0, 1},
      {"play once", kModeOnce, kActJump, 100, false, kModeIdle, kActStanding, 0, 0},
      {"hold", kModeHold, kActLying, 100, false, kModeHold, kActLying, 5, 1},
      {"loop", kModeLoop, kActGuard, 100, false, kModeLoop, kActGuard, 0, 0},
      {"a struck loop outside battle", kModeLoop, kActStruck, 100, false, kModeLoop, kActStanding, 0, 0},
      {"a struck loop in battle", kModeLoop, kActStruck, 100, true, kModeLoop, kActStruck, 0, 0},
      {"a paused route walk", kModeRoutePausedPlanned, kActWalk, 100, false, kModeRoutePausedPlanned, kActWalk, 5, 0},
      {"a route walk goes on", kModeRouteStraight, kActGuard, 100, false, kModeRouteStraight, kActWalk, 0, 1},
  };
  for (const Case& c : cases) {
    g_battle.active = c.battle;
    Actor& a = Place(1, 500, 500);
    a.mode = static_cast<int8_t>(c.mode);
    a.anim = static_cast<int16_t>(c.anim);
    a.hp = static_cast<int16_t>(c.hp);
    a.frame = 5;
    a.frameCount = 6;
    a.frameTimer = 1;
    a.firstFramePending = 0;
    a.animStarted = 1;
    updateActors();
    EXPECT_EQ(a.mode, c.wantMode) << c.what;
    EXPECT_EQ(a.anim, c.wantAnim) << c.what;
    EXPECT_EQ(a.frame, c.wantFrame) << c.what;
    EXPECT_EQ(a.animStarted, c.wantStarted) << c.what;
  }
}

TEST_F(UpdateTest, StartingAnActionFindsTheCodeInTheActionsThenTheSpecials) {
  Actor& a = Place(1, 500, 500);
  a.specials[3] = {50, 1, 1};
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
    EXPECT_EQ(lookUpAnimation(hero, 3), c.wantFrame) << c.weaponKind << " " << c.anim;
  }
  lookUpSpriteFrame(hero, 3, 5);
  EXPECT_EQ(ActorSpriteFrame(hero), &g_animation.weapon.directions[3].frames[5]);
  Actor& other = Place(1, 500, 500);
  other.anim = 0;
  EXPECT_EQ(lookUpAnimation(other, 3), 0) << "only the hero is armed";
}

TEST_F(UpdateTest, TheOccupancyGridHoldsMapActorsOnTheTwoThousandPixelSquare) {
  Place(0, 75, 120);
  Place(1, 2001, 10);
  Place(2, 60, 140).hp = -1;
  Place(3, 99, 149);
  Place(4, 1999, 2000).battleOut = -1;
  Place(5, 2000, 2000);
  buildOccupancyGrid();
  EXPECT_EQ(OccupantAt(75, 120), 3) << "a later slot overwrites";
  EXPECT_EQ(g_actors.occupancy[1 * 80 + 2], 3);
  EXPECT_EQ(OccupantAt(2000, 2000), 5);
  int filled = 0;
  for (uint8_t cell : g_actors.occupancy) filled += cell != kNoOccupant;
  EXPECT_EQ(filled, 2);
}

TEST_F(UpdateTest, LevelsFollowTheExperienceThresholds) {
  EXPECT_EQ(g_actors.levelThresholds[1], 400);
  EXPECT_EQ(g_actors.levelThresholds[3], 1500);
  struct Case {
    int exp, level;
  } cases[] = {{399, 7}, {400, 1}, {899, 1}, {900, 2}, {g_actors.levelThresholds[49] - 1, 48}, {g_actors.levelThresholds[49], 7}};
  for (const Case& c : cases) {
    Actor a{};
    a.level = 7;
    a.exp = c.exp;
    ApplyLevelRule(a);
    EXPECT_EQ(a.level, c.level) << c.exp;
  }
}

}  // namespace
