// Shots in flight, what stops them, and the puffs and sparks of a fight.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle_fixture.h"
#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/effects.h"
#include "actors/inventory.h"
#include "actors/shots.h"

namespace {

constexpr int kEast = 7;  // steps of (+10, 0)

class ShotTest : public BattleTest {
 protected:
  // Also called between cases within one test, so it has to bring back what a case changed, such
  // as hp at 100. The base goes first; the hero is then placed in its fresh battle.
  void SetUp() override {
    BattleTest::SetUp();
    Hero(500, 500);
  }
  // Flies every shot until none is left, at most `frames` frames.
  static void FlyOut(int frames = 200) {
    // Runs all its frames, also after the last shot has ended. At 10 pixels a step, 200 frames
    // cover 2000 pixels, well past the longest range of about 548.
    for (int f = 0; f < frames; ++f) updateShots();
  }
  static int ShotsInFlight() {
    int n = 0;
    for (const Shot& s : g_shots.shots) n += s.inUse;
    return n;
  }
  static std::vector<ImpactPuff> Puffs() {
    std::vector<ImpactPuff> puffs;
    for (const ImpactPuff& p : g_effects.puffs)
      if (p.inUse) puffs.push_back(p);
    return puffs;
  }
  Actor& Gunman(int slot, int x, int y, int charType) {
    Actor& g = Foe(slot, x, y);
    g.dir = kEast;
    g.charType = static_cast<int8_t>(charType);
    g.weaponClass = static_cast<int8_t>(charType);
    return g;
  }
};

// A shot ends on the first step beyond its range. The square root of 150000 is about 387.3, so
// steps of 10 end at 390; that of 300000 is about 547.7, which gives 550. Hence the check for more
// than the range but at most 10 more.
TEST_F(ShotTest, AShotEndsAtTheEndOfItsRangeWithAPuffNearby) {
  struct Case {
    bool byHero;
    int kindOrType;
    double range;
  } cases[] = {{true, 3, std::sqrt(150000.0)}, {true, 2, std::sqrt(300000.0)},
               {false, 2, std::sqrt(150000.0)}, {false, 1, std::sqrt(300000.0)}};
  for (const Case& c : cases) {
    ClearShots();
    ResetEffects();
    Actor& shooter = c.byHero ? PlayerActor() : Gunman(1, 500, 500, c.kindOrType);
    PlayerActor().dir = kEast;
    if (c.byHero) g_combat.weaponKind = static_cast<int8_t>(c.kindOrType);
    else PlayerActor().x = 100;  // out of the way
    fireShot(shooter);
    ASSERT_EQ(ShotsInFlight(), 1);
    // A copy, kept for startX. The slot itself is read again after the flight: its x stays
    // readable once inUse is cleared.
    const Shot s = g_shots.shots[0];
    int flown = 0;
    while (g_shots.shots[0].inUse && flown < 100) {
      updateShots();
      ++flown;
    }
    const int travelled = g_shots.shots[0].x - s.startX;
    EXPECT_GT(travelled, c.range) << c.byHero << " " << c.kindOrType;
    EXPECT_LE(travelled, c.range + 10) << c.byHero << " " << c.kindOrType;
    const std::vector<ImpactPuff> puffs = Puffs();
    ASSERT_EQ(puffs.size(), 1u);
    EXPECT_LE(std::abs(puffs[0].x - g_shots.shots[0].x), 25);
    EXPECT_LE(std::abs(puffs[0].y - g_shots.shots[0].y), 25);
    EXPECT_EQ(shooter.shotPending, 1) << "a shot that hits nobody leaves its shooter waiting";
  }
}

TEST_F(ShotTest, AWallStopsAShotBeforeTheActorBehindIt) {
  Actor& gunman = Gunman(1, 300, 500, 2);
  Wall(360, 400, 360, 600);
  PlayerActor().x = 385;  // within reach of the step that meets the wall
  fireShot(gunman);
  FlyOut();
  EXPECT_EQ(PlayerActor().hp, 100);
  const std::vector<ImpactPuff> puffs = Puffs();
  ASSERT_EQ(puffs.size(), 1u);
  // Unlike the puff of a spent shot, which may lie up to 25 pixels off, this one has an exact
  // spot, 30 above the gunman's y.
  EXPECT_EQ(puffs[0].y, 500 - 30);
  EXPECT_EQ(puffs[0].x, 350) << "where the full step met the wall";
}

TEST_F(ShotTest, AFoesShotStrikesTheHeroWithAHeavyBlow) {
  Actor& gunman = Gunman(1, 300, 500, 2);
  Actor& hero = PlayerActor();
  fireShot(gunman);
  FlyOut();
  EXPECT_EQ(hero.hp, 90);
  EXPECT_EQ(hero.anim, kActHeavyBlow);
  EXPECT_EQ(hero.dir, 3) << "turned towards the shot";
  EXPECT_NE(hero.hitX, 0);
  EXPECT_EQ(hero.hurt, 1);
  EXPECT_EQ(gunman.shotPending, 0) << "the gunman may fire again";
}

// The other foe stands at 400, between the gunman at 300 and the hero at 500, so a shot that
// passes him goes on to strike the hero. In the last case he is moved behind the gunman, and the
// hero's kick alone decides.
TEST_F(ShotTest, WhatAShotPassesThrough) {
  struct Case {
    const char* what;
    void (*prepare)(Actor& hero, Actor& other);
    bool heroHurt, otherHurt;
  } cases[] = {
      {"an unarmed foe in the way is struck", [](Actor&, Actor&) {}, false, true},
      {"a tough foe", [](Actor&, Actor& o) { o.tough = 1; }, true, false},
      {"another gunman", [](Actor&, Actor& o) { o.weaponClass = 1; }, true, false},
      {"a foe in a roll", [](Actor&, Actor& o) { o.anim = kActRoll; }, true, false},
      {"a foe outside the battle", [](Actor&, Actor&) { g_battle.member[2] = 0; }, true, false},
      {"the hero in a flying kick", [](Actor& h, Actor& o) { o.x = 100, h.special = 3; }, false, false},
  };
  for (const Case& c : cases) {
    SetUp();
    Actor& gunman = Gunman(1, 300, 500, 2);
    Actor& other = Foe(2, 400, 500);
    Actor& hero = PlayerActor();
    // Runs after the figures are placed, so its changes override what the helpers set, and before
    // the shot is fired.
    c.prepare(hero, other);
    fireShot(gunman);
    FlyOut();
    EXPECT_EQ(hero.hp < 100, c.heroHurt) << c.what;
    EXPECT_EQ(other.hp < 100, c.otherHurt) << c.what;
  }
}

TEST_F(ShotTest, AGarmentTakesTheShotForTheHero) {
  EquipRow(GiveItem(40));  // 20 uses
  Actor& gunman = Gunman(1, 300, 500, 2);
  fireShot(gunman);
  FlyOut();
  EXPECT_EQ(PlayerActor().hp, 100);
  EXPECT_EQ(g_inventory.slots[kWearSlot].usesLeft, 19);
  EXPECT_EQ(Puffs().size(), 1u);
}

TEST_F(ShotTest, TheHerosGunSpendsRoundsAndOneShotGearKills) {
  Actor& hero = PlayerActor();
  hero.dir = kEast;
  EquipRow(GiveItem(9));   // a pistol of 6 rounds
  EquipRow(GiveItem(49));  // one-shot gear
  g_combat.weaponKind = 3;
  Actor& foe = Foe(1, 600, 500);
  fireShot(hero);
  FlyOut();
  EXPECT_EQ(foe.hp, -1);
  EXPECT_EQ(g_inventory.slots[kWeaponSlot].usesLeft, 5);
  // fireShot itself spends the round: these five are never flown, yet the pistol goes from 5
  // rounds to none.
  for (int round = 0; round < 5; ++round) fireShot(hero);
  EXPECT_EQ(g_combat.weaponKind, 0) << "the last round used the pistol up";
  EXPECT_FALSE(SlotFilled(kWeaponSlot));
  EXPECT_EQ(g_inventory.rows[0].index, 8) << "the gear's row moved up";
}

TEST_F(ShotTest, OnlySixteenPuffsShowAtOnce) {
  // The seventeenth, at x = 116, finds no free slot and is dropped; the last one kept is at 115.
  for (int i = 0; i < 17; ++i) addImpactPuff(100 + i, 100);
  EXPECT_EQ(Puffs().size(), 16u);
  EXPECT_EQ(Puffs().back().x, 115);
  // Drawing is what ages a puff, so 28 calls end it without any other update.
  for (int frame = 0; frame < 28; ++frame) drawImpactPuffs();
  EXPECT_EQ(Puffs().size(), 0u) << "fourteen pictures of two frames";
}

TEST_F(ShotTest, AFoeWhoseGuardBlockedStrikesBackWhenTheSparkEnds) {
  Actor& foe = Foe(1, 560, 500);
  Actor& hero = PlayerActor();
  for (Actor* a : {&foe, &hero}) {
    a->hitX = a->x;
    a->hitY = a->y - 70;
    a->guardBlocked = 1;
  }
  // A nonzero hitX stands for a spark still showing. Six pictures of two frames make 12 calls:
  // after 11 it is still there, and the twelfth clears it and sets off the foe's answering blow.
  for (int frame = 0; frame < 11; ++frame) {
    drawHitSpark(foe);
    drawHitSpark(hero);
  }
  EXPECT_NE(foe.hitX, 0) << "six pictures of two frames";
  drawHitSpark(foe);
  drawHitSpark(hero);
  EXPECT_EQ(foe.hitX, 0);
  EXPECT_EQ(foe.attacking, 1);
  EXPECT_GE(foe.special, 0);
  EXPECT_LT(foe.special, 3);
  EXPECT_EQ(hero.hitX, 0);
  EXPECT_EQ(hero.attacking, 0) << "the hero's guard never strikes back by itself";
}

}  // namespace
