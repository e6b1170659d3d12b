// The hero's fighting moves, blows landing and blocked, and the countdowns
// that end a battle.
#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/combat.h"
#include "actors/hero_control.h"
#include "common/settings.h"
#include "common/variables.h"
#include "input/input.h"
#include "map/map.h"
#include "sprites/animation_sets.h"

namespace {

constexpr int kSpecialAnim = 30;  // special h shows animation 30 + h
constexpr int kStrikeStep = 2;    // ... and strikes on its third step

// Starts each test with the hero in slot 0 at (500, 500), facing 7 (right), in an active battle.
// Tests then either drive controlHero through the input state or set an actor on a striking step
// and call resolveHits.
class CombatTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    for (int h = 0; h < kSpecialSlots; ++h) {
      SetSteps(kSpecialAnim + h, 6);
      // Of the six steps of each special, step 2 gets a strike of 10 in every direction. This is
      // where the losses of 10 in the tests come from, such as 100 to 90.
      for (DirectionSet& d : g_animation.sets[0].directions) d.animations[kSpecialAnim + h].steps[kStrikeStep].strike = 10;
    }
    g_battle.active = 1;
    Fighter(0, 500, 500, 7);
    PlayerActor().energyMax = 100;
    ClearKeys();
  }

  // Adds a battle member whose specials 0 to 2 and fighting stance are ready to use. Tests call it
  // again for the same slot to get a fresh foe, and count on Place giving him 100 hit points.
  Actor& Fighter(int slot, int x, int y, int dir) {
    Actor& a = Place(slot, x, y, dir);
    for (int h = 0; h < kSpecialSlots; ++h) a.specials[h] = {static_cast<int16_t>(kSpecialAnim + h), 0, 0};
    a.specialCount = 3;
    a.idleAction = kActFightingStance;
    a.moveAction = kActFightingMove;
    a.anim = a.actions[kActFightingStance].anim;
    a.sinceLastBlow = -1;
    g_battle.member[slot] = 1;
    // The distance is measured from (500, 500), where SetUp puts the hero, and not from his
    // current position. A test that moves him has to set distSq itself.
    const int dx = x - 500, dy = y - 500;
    a.distSq = dx * dx + dy * dy;
    return a;
  }

  // The hero's attack h at its striking step, as resolveHits sees it.
  void HeroStrikes(int h) {
    Actor& hero = PlayerActor();
    hero.special = static_cast<int8_t>(h);
    hero.anim = static_cast<int16_t>(kSpecialAnim + h);
    hero.frame = kStrikeStep;
    hero.attacking = 1;
    resolveHits();
  }

  static void ClearKeys() {
    for (int16_t& w : g_input.words) w = 0;
    for (uint8_t& k : g_input.held) k = 0;
  }

  // Holds `word` for one hero-control step that starts an action.
  static void Press(int word, int value) {
    ClearKeys();
    g_input.words[word] = static_cast<int16_t>(value);
    PlayerActor().animStarted = 0;
    controlHero();
  }
};

TEST_F(CombatTest, RollsCostTwoHitPointsAndNeedFive) {
  // Both sides of the limit: 5 hit points pay for the roll and leave 3, while 4 are too few and
  // stay 4 with the hero still in his stance.
  struct Case {
    int hp;
    int hpAfter;
    int anim;
  } cases[] = {{5, 3, kActRoll}, {4, 4, kActFightingStance}, {140, 138, kActRoll}};
  for (const Case& c : cases) {
    Actor& hero = PlayerActor();
    hero.hp = static_cast<int16_t>(c.hp);
    // He starts facing right, so that direction 3 after the roll can only come from the left
    // arrow.
    hero.dir = 7;
    ClearKeys();
    g_input.held['X'] = 1;
    g_input.words[0] = 1;  // rolling left
    hero.animStarted = 0;
    controlHero();
    EXPECT_EQ(hero.hp, c.hpAfter) << c.hp;
    EXPECT_EQ(hero.anim, c.anim) << c.hp;
    if (c.anim == kActRoll) {
      EXPECT_EQ(hero.dir, 3) << "the roll goes the way the arrows point";
    }
  }
}

TEST_F(CombatTest, TheEnergySpinNeedsMoreThanAQuarterAndHitsAllAround) {
  Actor& hero = PlayerActor();
  // energyMax is 100, so 25 is exactly a quarter and is refused without any cost; one point more
  // starts the spin and leaves 14.
  hero.energy = 25;
  ClearKeys();
  g_input.held['Z'] = 1;
  controlHero();
  EXPECT_EQ(g_combat.energySpin, 0) << "a quarter is not enough";
  EXPECT_EQ(hero.energy, 25);

  hero.energy = 26;
  // The key is still held from the first try; clearing animStarted lets the second try start an
  // action.
  hero.animStarted = 0;
  controlHero();
  EXPECT_EQ(g_combat.energySpin, 1);
  EXPECT_EQ(hero.energy, 14);
  EXPECT_EQ(hero.special, 3);

  // Foes on every side within 80 pixels take 15 each, facing or not.
  Actor& behind = Fighter(1, 450, 500, 7);
  // The foes stand 50, 60 and 100 pixels away, on three different sides, so the hero's own
  // direction cannot account for both hits.
  Actor& below = Fighter(2, 500, 560, 5);
  Actor& far = Fighter(3, 600, 500, 3);
  // The 15 points are what a foe loses over all eight strikes together, not at each one.
  // energySpin is set again after each strike so that the next one still counts as part of the
  // spin.
  for (int turn = 0; turn < 8; ++turn) {
    HeroStrikes(3);
    g_combat.energySpin = 1;
  }
  EXPECT_EQ(behind.hp, 85);
  EXPECT_EQ(below.hp, 85);
  EXPECT_EQ(far.hp, 100) << "100 pixels is out of reach";
}

TEST_F(CombatTest, ConnectingBlowsBuildCombos) {
  Actor& hero = PlayerActor();
  // The first attack connected; three more presses with the key held
  // through (no idle step between) make the dash punch.
  g_combat.comboLastA = 0;
  // attackBegun stays set through the three presses, which is how the key held without an idle
  // step is shown. The presses then give specials 0, 0 and 8.
  hero.attackBegun = 1;
  const int firstAttack[] = {0, 0, 8};
  for (int expected : firstAttack) {
    Press(4, 36);
    EXPECT_EQ(hero.special, expected);
  }
  // A connecting backhand (the second attack) and three further taps, each
  // from standing, give special 1.
  g_combat.comboLastB = 7;
  // This combo is tapped, so attackBegun is cleared before every press, and comboLastB = 7 stands
  // for the backhand that connected. After the third tap has given special 1, comboLastB goes back
  // to -1 and the run is over.
  hero.attackBegun = 0;
  const int secondAttack[] = {7, 7, 1};
  for (int expected : secondAttack) {
    Press(5, 49);
    hero.attackBegun = 0;
    EXPECT_EQ(hero.special, expected);
  }
  EXPECT_EQ(g_combat.comboLastB, -1);
  // A press after an idle step starts the first combo again.
  g_combat.comboLastA = 0;
  // A count of 2 left from an earlier run must not carry over: with attackBegun at 0 the press
  // gives the plain first attack and the count returns to 0.
  g_combat.comboCountA = 2;
  hero.attackBegun = 0;
  Press(4, 36);
  EXPECT_EQ(hero.special, 0);
  EXPECT_EQ(g_combat.comboCountA, 0);
}

TEST_F(CombatTest, AGuardingFoeStopsEverythingButTheFlyingKick) {
  // Special 3 is the flying kick here because energySpin is not set; with energySpin at 1 the same
  // number is the energy spin.
  for (int h : {0, 7, 3}) {
    Actor& foe = Fighter(1, 540, 500, 3);
    foe.anim = foe.actions[kActGuard].anim;
    HeroStrikes(h);
    const bool kick = h == 3;
    // The kick leaves guardBlocked at 0 and takes the full 10 points. The other two are blocked
    // and take nothing, yet the foe still counts as struck.
    EXPECT_EQ(foe.guardBlocked, kick ? 0 : 1) << h;
    EXPECT_EQ(foe.hp, kick ? 90 : 100) << h;
    EXPECT_EQ(foe.struck, 1);
    EXPECT_EQ(foe.hitX, 540) << "a spark either way";
  }
}

TEST_F(CombatTest, AGuardingHeroBlocksOnlyTheSideHeFaces) {
  struct Case {
    int heroDir;
    int hpAfter;
  } cases[] = {{7, 140}, {3, 130}};
  for (const Case& c : cases) {
    Actor& hero = PlayerActor();
    hero.hp = hero.hpMax = 140;
    hero.anim = hero.actions[kActGuard].anim;
    hero.dir = static_cast<int8_t>(c.heroDir);
    // With no special of his own the hero deals no blow, and the foe's is the one being resolved.
    hero.special = -1;
    Actor& foe = Fighter(1, 540, 500, 3);  // to the hero's right, facing him
    foe.anim = static_cast<int16_t>(kSpecialAnim);
    foe.special = 0;
    foe.frame = kStrikeStep;
    resolveHits();
    EXPECT_EQ(hero.hp, c.hpAfter) << "facing " << c.heroDir;
    EXPECT_EQ(hero.guardBlocked, c.hpAfter == 140) << "facing " << c.heroDir;
  }
}

TEST_F(CombatTest, BlowsLandOnlyInFrontOnAStrikingStep) {
  struct Case {
    int x, y;
    int frame;
    bool hit;
  } cases[] = {{540, 500, kStrikeStep, true}, {540, 500, kStrikeStep + 1, false}, {460, 500, kStrikeStep, false},
               {540, 560, kStrikeStep, false}, {585, 500, kStrikeStep, false}};
  for (const Case& c : cases) {
    Actor& foe = Fighter(1, c.x, c.y, 3);
    Actor& hero = PlayerActor();
    hero.special = 0;
    hero.anim = kSpecialAnim;
    hero.frame = static_cast<int16_t>(c.frame);
    resolveHits();
    EXPECT_EQ(foe.hp < 100, c.hit) << c.x << "," << c.y << " step " << c.frame;
    if (c.hit) {
      EXPECT_TRUE(foe.anim == kActStruckBody || foe.anim == kActRoll) << "a jab doubles him up or makes him roll";
      EXPECT_EQ(hero.attackBegun, 1);
      EXPECT_EQ(foe.dir, 3);
    }
  }
}

TEST_F(CombatTest, InvincibleHeroKillsWithEveryBlowAndTakesNone) {
  g_settings.values.invincibleHero = 1;
  Actor& foe = Fighter(1, 540, 500, 3);
  HeroStrikes(0);
  EXPECT_LE(foe.hp, 0);
  EXPECT_EQ(foe.anim, kActHeavyBlow);
  Actor& hero = PlayerActor();
  hero.hp = 140;
  // The first argument strikes and the second is struck. Both ways of losing hit points are tried,
  // since each has to respect the setting.
  applyBlow(foe, hero);
  applyPlainDamage(hero);
  EXPECT_EQ(hero.hp, 140);
}

TEST_F(CombatTest, TheChainLeaderTakesEveryLaterActorWithHim) {
  Actor& before = Fighter(1, 700, 700, 3);
  Actor& leader = Fighter(2, 540, 500, 3);
  // The follower stands far out of the blow's reach, so he can fall only through the chain.
  Actor& follower = Fighter(3, 900, 900, 3);
  Actor& townsman = Place(4, 300, 300);
  Actor& fallen = Fighter(5, 950, 900, 3);
  fallen.hp = kAbsent;
  // Ten points are exactly one strike, so the blow brings the leader to 0 and sets off the chain.
  // It runs over the slots after his: 3 and 4 drop to 0, while slot 1 keeps its 100.
  leader.hp = 10;
  g_combat.chainLeader = 2;
  HeroStrikes(0);
  EXPECT_EQ(leader.hp, 0);
  EXPECT_EQ(follower.hp, 0);
  EXPECT_EQ(follower.anim, kActHeavyBlow);
  EXPECT_EQ(townsman.hp, 0) << "every later map actor";
  EXPECT_EQ(fallen.hp, kAbsent) << "the fallen are not raised";
  EXPECT_EQ(before.hp, 100);
}

TEST_F(CombatTest, BlowsInQuickSuccessionMakeAStreak) {
  Actor& foe = Fighter(1, 540, 500, 3);
  Actor& hero = PlayerActor();
  applyBlow(foe, hero);
  EXPECT_EQ(foe.blowStreak, 1);
  // The streak is counted on the striker: 59 frames since his last blow still continue it, 60
  // start it again at 1. Energy goes to the one struck, 3 blows of 3 points making 9.
  foe.sinceLastBlow = 59;
  applyBlow(foe, hero);
  EXPECT_EQ(foe.blowStreak, 2);
  foe.sinceLastBlow = 60;
  applyBlow(foe, hero);
  EXPECT_EQ(foe.blowStreak, 1) << "a pause of 60 frames starts a new run";
  EXPECT_EQ(hero.energy, 9) << "three points of energy per blow taken";
}

TEST_F(CombatTest, TheBattleIsWonOneHundredFiftyFramesAfterTheLastFoeFalls) {
  Actor& foe = Fighter(1, 540, 500, 3);
  checkBattleResult();
  EXPECT_EQ(g_variables.values[1], kBattleUndecided);
  foe.hp = kAbsent;
  int frames = 0;
  // The limit of 400 ends the loop if the result never comes.
  while (g_variables.values[1] != kBattleWon && frames < 400) {
    checkBattleResult();
    ++frames;
  }
  // The first call finds no foe standing and sets the timer to 150; the 150 calls after it count
  // it down to the result.
  EXPECT_EQ(frames, 151);
  EXPECT_EQ(foe.battleOut, -1);
  EXPECT_EQ(g_battle.member[1], 0);

  g_settings.values.gameMakingMode = 1;
  g_combat.battleResultTimer = 0;
  checkBattleResult();
  EXPECT_EQ(g_variables.values[1], kBattleWon) << "at once while making the game";
}

TEST_F(CombatTest, TheHeroFallsAndPlayEndsFiftyFramesLater) {
  for (bool foeStanding : {true, false}) {
    Actor& foe = Fighter(1, 540, 500, 3);
    if (!foeStanding) foe.hp = kAbsent;  // both fell: the hero's fall decides
    PlayerActor().hp = 0;
    g_combat.battleResultTimer = 0;
    // The first pass leaves the variable at kBattleLost; without clearing it the second pass would
    // end after 0 frames.
    g_variables.values[1] = 0;
    int frames = 0;
    while (g_variables.values[1] != kBattleLost && frames < 400) {
      checkBattleResult();
      ++frames;
    }
    // The call that finds the hero down already counts, so the result comes on call 50 and not 51.
    EXPECT_EQ(frames, 50) << "foe standing " << foeStanding;
  }
}

TEST_F(CombatTest, AFoeStandingOrOnHisWayKeepsTheFightGoing) {
  struct Case {
    // He is the only foe, so his mode alone decides. Standing or walking a route leaves the timer
    // at 0; kModeOnce lets the countdown start at 150, but he keeps his membership and can stop it
    // again.
    int8_t mode;
    bool out;
  } cases[] = {{kModeIdle, false},         {kModeRoutePlanned, false}, {kModeRouteStraight, false},
               {kModeRoutePausedStraight, false}, {kModeRoutePausedPlanned, false}, {kModeOnce, true}};
  for (const Case& c : cases) {
    Actor& foe = Fighter(1, 540, 500, 3);
    foe.mode = c.mode;
    g_combat.battleResultTimer = 0;
    checkBattleResult();
    EXPECT_EQ(g_combat.battleResultTimer, c.out ? 150 : 0) << "mode " << int{c.mode};
    EXPECT_EQ(g_battle.member[1], 1) << "a busy foe is out for this frame only";
  }
}

TEST_F(CombatTest, AFoeThatLeavesTheMapIsOut) {
  Actor& foe = Fighter(1, 540, 500, 3);
  // One call does both steps: the foe outside the map is marked absent first, and as he was the
  // last one, the countdown starts at once.
  foe.x = -5;
  checkBattleResult();
  EXPECT_EQ(foe.hp, kAbsent);
  EXPECT_EQ(g_battle.member[1], 0);
  EXPECT_EQ(g_combat.battleResultTimer, 150);
}

}  // namespace
