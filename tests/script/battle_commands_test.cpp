// Starting and ending a battle from a script, and naming its chain leader.
#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/drops.h"
#include "actors/inventory.h"
#include "actors/shots.h"
#include "common/variables.h"
#include "map/map.h"
#include "map/minimap.h"
#include "script/runtime.h"
#include "world_fixture.h"

namespace {

class BattleCommandTest : public WorldTest {
 protected:
  // The hero and actor 1 are fighters; actor 2 is busy with a scripted walk.
  void ReadyTheFoes() {
    // Call this after LoadWorld, which sets up the actors, and before Run, since BattleStart picks
    // its members from these fields.
    PlayerActor().battleOut = 0;
    Actor& fighter = g_actors.actors[1];
    fighter.specialCount = 2;
    fighter.battleOut = 0;
    fighter.mode = kModeIdle;
    g_actors.actors[2].mode = kModeScriptWalk;
  }
};

TEST_F(BattleCommandTest, ABattleTakesTheFreeFightersAndEndsWithTheirReward) {
  LoadWorld(TalkBlock("BattleStart()"), TownBundle());
  ReadyTheFoes();
  // Any value but 0 would do: the 0 expected after the run must then come from the command.
  SetScriptVariable(1, 52);
  const int32_t progress = g_actors.progress;
  PlayerActor().exp = 1000;
  Run(kTestSlot);
  EXPECT_EQ(g_battle.active, 1);
  EXPECT_EQ(GetScriptVariable(1), 0);
  EXPECT_EQ(g_battle.member[0], 1) << "the hero counts";
  EXPECT_EQ(g_battle.member[1], 1);
  EXPECT_EQ(g_battle.member[2], 0) << "a walking actor stays out";
  EXPECT_EQ(g_battle.member[3], 0) << "the statue cannot fight";
  EXPECT_EQ(g_battle.memberCount, 2);
  EXPECT_EQ(g_actors.actors[1].moveAction, kActFightingMove);
  EXPECT_EQ(g_battle.tacticsTimer, kStartTactics);
  EXPECT_EQ(g_actors.progress, progress + 1);
  EXPECT_EQ(g_map.objects[0].state, kObjectGone) << "the closed door is out of the way";
  EXPECT_EQ(g_map.objects[0].timer, 3);

  LoadWorld(TalkBlock("BattleEnd()"), TownBundle());
  // The battle is set up by hand, so BattleEnd is tested without BattleStart. The hero's 1000
  // experience points outlast the second load: 1000 + 2 members * 12 = 1024.
  g_battle.active = 1;
  g_battle.memberCount = 2;
  SetScriptVariable(1, 50);
  Run(kTestSlot);
  EXPECT_EQ(g_battle.active, 0);
  EXPECT_EQ(GetScriptVariable(1), 0);
  EXPECT_EQ(PlayerActor().exp, 1024) << "12 for each who took part";
  EXPECT_EQ(PlayerActor().moveAction, kActWalk);
}

TEST_F(BattleCommandTest, TheHeroFightsWithHisEquipmentOnlyInHisArmedForm) {
  // Item 1 gives weapon kind 0 although it stays worn, so the kind alone does not tell an armed
  // hero from an unarmed one; the slots are checked too.
  struct Case {
    int form;
    int weapon;  // item number
    int wantKind;
    bool worn;
  } cases[] = {{kEquippedForm, 11, 2, true}, {kEquippedForm, 1, 0, true}, {0, 11, 0, false}};
  for (const Case& c : cases) {
    LoadWorld(TalkBlock("BattleStart()"), TownBundle());
    ReadyTheFoes();
    g_actors.heroForm = static_cast<uint8_t>(c.form);
    EquipRow(GiveItem(c.weapon));
    EquipRow(GiveItem(36));
    // The uses left are counted in the slot while the socks are worn. In the unarmed row they must
    // return to row 1, the second item given.
    g_inventory.slots[kGearSlot].usesLeft = 4;
    g_drops.count = 3;
    Run(kTestSlot);
    EXPECT_EQ(g_combat.weaponKind, c.wantKind) << c.form << " " << c.weapon;
    EXPECT_EQ(SlotFilled(kWeaponSlot), c.worn) << c.form << " " << c.weapon;
    EXPECT_EQ(SlotFilled(kGearSlot), c.worn) << c.form << " " << c.weapon;
    EXPECT_EQ(g_drops.count, 0) << "drops count again from the battle's start";
    if (!c.worn) {
      EXPECT_EQ(g_inventory.rows[1].uses, 4) << "the socks' uses go back into their row";
      EXPECT_EQ(g_inventory.equipped[0] + g_inventory.equipped[1], 0);
    }
    // Empties the inventory so that the next case's socks land in row 1 again.
    ResetInventory();
    g_actors.heroForm = 0;  // the next map load gives the hero his first form's character
  }
}

TEST_F(BattleCommandTest, TheEndOfABattleSweepsAwayDropsAndShots) {
  LoadWorld(TalkBlock("BattleEnd()"), TownBundle());
  g_battle.active = 1;
  g_drops.count = 2;
  g_drops.drops[0].lifetime = 100;
  // The last record is filled as well as the first, so a sweep that stops after count records
  // would be noticed. A lifetime below 0 marks a record as free.
  g_drops.drops[kDropRecords - 1].lifetime = 5;
  g_shots.shots[7].inUse = 1;
  Run(kTestSlot);
  EXPECT_EQ(g_drops.count, 0);
  for (const ItemDrop& d : g_drops.drops) EXPECT_LT(d.lifetime, 0);
  for (const Shot& s : g_shots.shots) EXPECT_EQ(s.inUse, 0);
}

TEST_F(BattleCommandTest, BattleStartsWithoutAFrameBetweenThemCountAsMuchWork) {
  // This loop never shows a frame and never ends by itself, so Run returns only because the work
  // done without a frame is limited. The count starts high, and each start must weigh enough that
  // at most 10 fit in; progress, which goes up by one per start, counts them.
  LoadWorld(TalkBlock(":again\nBattleStart()\ngoto again"), TownBundle());
  g_script.stepsWithoutFrame = 100000;
  const int32_t progress = g_actors.progress;
  Run(kTestSlot);
  EXPECT_LE(g_actors.progress - progress, 10) << "each start builds the whole minimap";
  EXPECT_GE(g_actors.progress - progress, 1);
}

TEST_F(BattleCommandTest, TheChainLeaderIsAnActorOfTheTableOrNothing) {
  struct Case {
    const char* call;
    int leader;
  } cases[] = {{"SetChainLeader(3)", 3}, {"SetChainLeader(35)", 7}, {"Local1 = 0 - 1\nSetChainLeader(Local1)", 7}};
  for (const Case& c : cases) {
    LoadWorld(TalkBlock(c.call), TownBundle());
    EXPECT_EQ(g_combat.chainLeader, -1) << "a map load forgets the leader";
    // A 7 is put in place of the load's -1, since otherwise a refused -1 would look the same as a
    // stored one.
    g_combat.chainLeader = 7;
    Run(kTestSlot);
    EXPECT_EQ(g_combat.chainLeader, c.leader) << c.call;
  }
}

}  // namespace
