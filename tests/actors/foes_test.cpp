// Foes in battle: who takes part, the attack decisions and their limits,
// rest after a run of blows, reactions to the hero's swing, the tactics
// step, and whole battles on a map without a path network.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/foes.h"
#include "actors/routes.h"
#include "actors/update.h"
#include "battle_fixture.h"
#include "common/random.h"

namespace {

class FoesTest : public BattleTest {
 protected:
  // A battle frame that runs the attack decisions, not the tactics step.
  void DecisionFrame() {
    // Set before every frame, so that even a run of hundreds of these frames cannot reach the
    // tactics step.
    g_battle.tacticsTimer = 0;
    g_battle.tacticsPeriod = 200;
    battleFrame();
  }
  // Foe of melee (weapon class 0) or gun (1, 2) in reach of the hero at
  // (1000, 1000), not yet attacking.
  Actor& Fighter(int slot, int x, int y, int specials = 3) {
    Actor& a = Foe(slot, x, y);
    // Foe has already filled three specials. A smaller count leaves the entries in place but out
    // of the choice, which is how tests get a member with one special or none.
    a.specialCount = static_cast<int8_t>(specials);
    for (int k = 0; k < specials; ++k) a.specials[k] = {static_cast<int16_t>(30 + k), 0, 0};
    return a;
  }
};

TEST_F(FoesTest, ABattleTakesInTheFreeFightersAndItsEndRewardsTheHero) {
  Actor& hero = Hero(1000, 1000);
  hero.exp = 390;
  hero.level = 0;
  Actor& fighter = Foe(1, 900, 1000);
  fighter.special = 2;
  fighter.shotPending = 1;
  fighter.sinceLastBlow = 30;
  fighter.blowStreak = 3;
  fighter.attacking = 1;
  fighter.moveAction = kActWalk;
  // Slots 2 to 5 each have one reason to be left out: walking under a script, character number
  // 400, being out of the battle, and having no hit points.
  Foe(2, 900, 900).mode = kModeScriptWalk;
  Foe(3, 900, 800).charId = 400;
  Foe(4, 900, 700).battleOut = -1;
  Foe(5, 900, 600).hp = -1;
  // Every flag is set beforehand, so the zeros expected below show that startBattleMembers clears
  // slots as well as setting them.
  std::fill(std::begin(g_battle.member), std::end(g_battle.member), 1);
  startBattleMembers();
  EXPECT_EQ(std::vector<int>(g_battle.member, g_battle.member + 7), (std::vector<int>{1, 1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(g_battle.memberCount, 2) << "the hero counts";
  EXPECT_EQ(g_battle.tacticsTimer, 100);
  EXPECT_EQ(std::vector<int>({fighter.moveAction, fighter.idleAction, fighter.special, fighter.shotPending,
                              fighter.sinceLastBlow, fighter.blowStreak, fighter.attacking}),
            (std::vector<int>{kActFightingMove, kActFightingStance, -1, 0, -1, 0, 0}));
  EXPECT_EQ(hero.moveAction, kActFightingMove);

  fighter.moveKind = 1;
  endBattleMembers();
  // The battle is worth 24 points here: 390 becomes 414, which also lifts the hero from level 0 to
  // 1.
  EXPECT_EQ(hero.exp, 414);
  EXPECT_EQ(hero.level, 1);
  EXPECT_EQ(std::vector<int>({fighter.moveAction, fighter.idleAction, fighter.moveKind}),
            (std::vector<int>{kActWalk, kActStanding, 0}));
  EXPECT_EQ(g_actors.actors[2].moveAction, kActFightingMove) << "a scripted walker keeps its style";
}

TEST_F(FoesTest, TheMeleeRollNeverPicksTheLastSpecialAndAMissedRollEndsTheFrame) {
  Hero(1000, 1000);
  // With four specials the roll gives -1, 0, 1 or 2, so the one with index 3 is never chosen.
  Actor& a = Fighter(1, 1040, 1000, 4);
  std::set<int> picked;
  for (int i = 0; i < 300; ++i) {
    // Cleared every time, so that the member is free to decide again.
    a.special = -1;
    DecisionFrame();
    picked.insert(a.special);
  }
  EXPECT_EQ(picked, (std::set<int>{-1, 0, 1, 2})) << "random(4) - 1: a miss or one of the first three";

  // One special makes the roll random(1) - 1, which is -1 every time. Such a miss ends the
  // decisions for that frame, and so does having no specials; the second member gets no turn. A
  // first member out of reach is passed over instead.
  struct Case {
    const char* what;
    int firstX, firstSpecials;
    bool secondAttacks;
  } cases[] = {
      {"a first member that always misses", 1040, 1, false},
      {"a first member with no specials", 1040, 0, false},
      {"a first member out of reach", 1200, 1, true},
  };
  for (const Case& c : cases) {
    SetUp();
    Hero(1000, 1000);
    Fighter(1, c.firstX, 1000, c.firstSpecials);
    Actor& second = Fighter(2, 960, 1000);
    bool attacked = false;
    // The second member has three specials and so attacks on two rolls out of three; 20 frames
    // without one would be a very rare chance.
    for (int i = 0; i < 20; ++i) {
      second.special = -1;
      DecisionFrame();
      attacked |= second.special >= 0;
    }
    EXPECT_EQ(attacked, c.secondAttacks) << c.what;
  }
}

TEST_F(FoesTest, GunmenShootInRangeAndFightHandToHandWhileAShotIsInFlight) {
  struct Case {
    const char* what;
    int weaponClass, charType, pending, distance;
    std::set<int> specials;  // what one frame may start; -1: nothing
  } cases[] = {
      {"a pistol in range", 1, 2, 0, 380, {0}},
      {"a pistol out of range", 1, 2, 0, 390, {-1}},
      {"a long gun in range", 2, 1, 0, 540, {1}},
      {"a long gun out of range", 2, 1, 0, 550, {-1}},
      {"character 76's gun", 1, 0, 0, 380, {0}},
      {"a pistol with a shot in flight", 1, 2, 1, 40, {0, 1}},
      {"a long gun with a shot in flight", 2, 1, 1, 40, {1}},
      {"a shot in flight and no one in reach", 1, 2, 1, 80, {-1}},
  };
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int round = 0; round < 20; ++round) {
      SetUp();
      // Drawing `round` numbers first starts each round at another point of the random sequence,
      // so that the rounds can choose differently.
      for (int k = 0; k < round; ++k) Random(2);
      Hero(1000, 1000);
      Actor& gunman = Fighter(1, 1000 - c.distance, 1000);
      gunman.weaponClass = static_cast<int8_t>(c.weaponClass);
      gunman.charType = static_cast<int8_t>(c.charType);
      gunman.shotPending = static_cast<uint8_t>(c.pending);
      // The gunman stands left of the hero and looks away from him, so direction 7 shows that he
      // turned as he attacked.
      gunman.dir = 3;
      DecisionFrame();
      seen.insert(gunman.special);
      EXPECT_TRUE(gunman.special < 0 || gunman.dir == 7) << c.what << ": faces the hero";
    }
    EXPECT_EQ(seen, c.specials) << c.what;
  }
}

// Five idle members in reach end their animations together.
TEST_F(FoesTest, AtMostThreeMembersAttackAtOnceThroughTheIdleDecision) {
  for (int already : {0, 2, 3}) {
    int most = 0;
    for (int round = 0; round < 30; ++round) {
      SetUp();
      for (int k = 0; k < round; ++k) Random(2);
      Hero(1000, 1000);
      for (int slot = 1; slot <= 5; ++slot) {
        // The five stand at x = 970 to 1010, 30 pixels below the hero, all within about 43 pixels
        // of him.
        Actor& a = Fighter(slot, 960 + 10 * slot, 1030);
        // No actor update runs in this test, so the distance is filled in by hand.
        a.distSq = distanceSq(a, PlayerActor());
        a.animStarted = 0;
      }
      refreshScreenFlags();
      // The count is set without marking any actor as attacking, so the sum below contains only
      // attacks started here.
      g_battle.attackingCount = static_cast<uint8_t>(already);
      reactAndTick();
      int started = 0;
      for (int slot = 1; slot <= 5; ++slot) started += g_actors.actors[slot].attacking;
      EXPECT_EQ(g_battle.attackingCount, already + started);
      EXPECT_LE(started, 3 - already) << already << " attacking before";
      most = std::max(most, started);
    }
    // The limit must also be reached in some round: with 2 already attacking one more starts, with
    // 3 none. Without this check a decision that never attacks would pass.
    EXPECT_EQ(most, 3 - already) << already << " attacking before";
  }
}

// A member in reach of the hero has just landed its fourth blow in a row.
TEST_F(FoesTest, AfterFourBlowsInARowAMeleeMemberRests150FramesAndAGunman400) {
  struct Case {
    const char* what;
    // sinceLastBlow starts at 0, so a rest of 150 frames is over on frame 151 and one of 400 on
    // frame 401. The third case shows that a gunman needs the full four blows for the long rest;
    // after three the streak just runs out after 150.
    int weaponClass, streak, restEnds;
  } cases[] = {
      {"melee", 0, 4, 151},
      {"a gunman", 1, 4, 401},
      {"a gunman after three blows", 1, 3, 151},
  };
  for (const Case& c : cases) {
    SetUp();
    Hero(1000, 1000);
    Actor& a = Fighter(1, 1040, 1000);
    a.weaponClass = static_cast<int8_t>(c.weaponClass);
    // With a shot in flight the gunman fights hand to hand too, so all three cases can attack at
    // 40 pixels.
    a.shotPending = 1;
    a.blowStreak = static_cast<int8_t>(c.streak);
    a.sinceLastBlow = 0;
    int frame = 1, firstAttack = 0;
    for (; frame < 600; ++frame) {
      // An attack would otherwise last into the next frame and be taken for a new one.
      a.special = -1;
      DecisionFrame();
      if (a.special >= 0 && !firstAttack) firstAttack = frame;
      if (a.blowStreak == 0) break;
    }
    EXPECT_EQ(frame, c.restEnds) << c.what;
    EXPECT_EQ(a.sinceLastBlow, -1) << c.what;
    // An attack on the very frame the rest ends is allowed, since the streak may be cleared before
    // that frame's decision. After three blows attacks are free all along.
    EXPECT_TRUE(c.streak < 4 || firstAttack == 0 || firstAttack == frame) << c.what << ": no attack while resting";
  }
}

TEST_F(FoesTest, MembersTheHeroSwingsAtCloseByGuardOrDodgeOneTimeInSeven) {
  struct Case {
    const char* what;
    // Roll 0 guards and roll 1 dodges; roll 2 stands for the remaining five of the seven. The last
    // two cases use the guarding roll, so it is the hero's direction or the distance of 78 pixels
    // that prevents the reaction.
    int roll, x, heroDir;
    int anim, guarding, struck;  // -1: no reaction
  } cases[] = {
      {"guards", 0, 1050, 7, kActGuard, 1, 0},
      {"dodges", 1, 1050, 7, kActFightingStance, 0, 1},
      {"takes it", 2, 1050, 7, -1, 0, 0},
      {"not faced", 0, 1050, 3, -1, 0, 0},
      {"too far", 0, 1078, 7, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    Hero(1000, 1000).dir = static_cast<int8_t>(c.heroDir);
    Actor& a = Fighter(1, c.x, 1000);
    // The member is in the middle of a special, at step 3, so a reaction shows as a new animation
    // at step 0 and its absence as no change.
    a.anim = 31;
    a.frame = 3;
    a.animStarted = 1;
    g_combat.heroAttackedThisFrame = 1;
    // This must come directly before reactAndTick, as a draw in between would use up the chosen
    // roll.
    NextRoll(7, c.roll);
    reactAndTick();
    EXPECT_EQ(a.anim, c.anim < 0 ? 31 : c.anim) << c.what;
    EXPECT_EQ(a.frame, c.anim < 0 ? 3 : 0) << c.what;
    EXPECT_EQ(a.guarding, c.guarding) << c.what;
    EXPECT_EQ(a.struck, c.struck) << c.what;
  }
}

// The hero at (1000, 1000); members 200 to 500 pixels to his left.
TEST_F(FoesTest, TheTacticsStepSendsAtMostThreeMembersTheNearestFirst) {
  Hero(1000, 1000);
  for (int slot = 1; slot <= 4; ++slot) {
    // Slots 1 to 4 stand at x = 500, 600, 700 and 800, so slot 1 is 500 pixels away and slot 4 is
    // 200.
    Actor& a = Foe(slot, 1000 - 100 * (6 - slot), 1000);  // slot 4 nearest
    a.ring = static_cast<int8_t>(slot - 1);
    a.distSq = distanceSq(a, PlayerActor());
    // All four are already walking, and to points that aren't their places, so the step has to
    // stop one of them and send the others anew.
    ASSERT_TRUE(walkStraightTo(a, 1000, 1200 + slot));
  }
  battleFrame();  // the tactics clock starts at 100: a tactics step
  EXPECT_EQ(g_actors.actors[1].ring, -1) << "the farthest stops";
  EXPECT_EQ(g_actors.actors[1].mode, kModeIdle);
  for (int slot = 2; slot <= 4; ++slot) {
    EXPECT_EQ(g_actors.actors[slot].ring, slot - 1) << slot;
    EXPECT_EQ(g_actors.actors[slot].mode, kModeRouteStraight) << slot << ": walks to its place again";
  }

  struct Case {
    const char* what;
    int nearX, farX;  // 0: none
    bool nearSent, farSent;
  } cases[] = {
      {"a near member is sent", 800, 0, true, false},
      {"a far one waits while a near one is sent", 800, 400, true, false},
      {"a far one goes only by a path, and there is no network", 0, 400, false, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Hero(1000, 1000);
    if (c.nearX) Foe(1, c.nearX, 1000);
    if (c.farX) Foe(2, c.farX, 1000);
    // Makes the very next battleFrame a tactics step.
    g_battle.tacticsTimer = kStartTactics;
    battleFrame();
    EXPECT_TRUE(!c.nearX || (g_actors.actors[1].mode == kModeRouteStraight) == c.nearSent) << c.what;
    // The far member is judged by his place and not by his mode: a ring still at -1 means that he
    // was not sent.
    EXPECT_TRUE(!c.farX || (g_actors.actors[2].ring >= 0) == c.farSent) << c.what;
  }
}

TEST_F(FoesTest, InBattleMembersOtherThanTheHeroFaceHimAfterEachAnimation) {
  struct Case {
    const char* what;
    int slot;
    bool member, battle;
    // All start facing 7 with the other figure to their left, so 3 means that the actor turned and
    // 7 that he was left alone.
    int dir;
  } cases[] = {
      {"a member", 1, true, true, 3},
      {"a figure taking no part", 1, false, true, 7},
      {"after the battle", 1, true, false, 7},
      {"the hero", 0, true, true, 7},
  };
  for (const Case& c : cases) {
    SetUp();
    g_battle.active = c.battle;
    // The hero's own case needs someone else on the map, so slot 1 is filled instead of slot 0.
    Place(c.slot == 0 ? 1 : 0, 200, 500);  // the hero left of the member, or a figure there
    Actor& a = PlaceAtAnimationEnd(c.slot, kModeIdle, kActStruck, 7);
    g_battle.member[c.slot] = c.member;
    updateActors();
    EXPECT_EQ(a.dir, c.dir) << c.what;
  }
}

// Three members within 300 pixels of the hero, no collision lines, no path
// lines: they walk straight to places beside him and strike.
TEST_F(FoesTest, ABattleOnAMapWithoutPathLinesBringsTheMembersToTheHero) {
  Hero(1000, 700);
  // Each starts about 224 pixels from the hero, near enough to be sent straight to him without a
  // path.
  const Point at[] = {{800, 600}, {1200, 600}, {800, 800}};
  int attacks = 0;
  for (int slot = 1; slot <= 3; ++slot) Foe(slot, at[slot - 1].x, at[slot - 1].y);
  for (int frame = 0; frame < 400; ++frame) {
    Frame();
    for (int slot = 1; slot <= 3; ++slot) {
      const Actor& a = g_actors.actors[slot];
      // Counts frames in which a special shows its first step, so one attack can add more than 1;
      // the check asks only for more than 0.
      attacks += a.frame == 0 && a.special >= 0;
    }
  }
  EXPECT_GT(attacks, 0);
  for (int slot = 1; slot <= 3; ++slot) {
    const Actor& a = g_actors.actors[slot];
    // Squares are compared, so this means less than 100 pixels.
    EXPECT_LT(distanceSq(a, PlayerActor()), 100 * 100) << slot << " at " << a.x << ", " << a.y;
  }
}

}  // namespace
