// What fallen foes leave, how long it lies there, and the hero taking it.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "actor_fixture.h"
#include "actors/actors.h"
#include "actors/drops.h"
#include "actors/inventory.h"
#include "actors/items.h"
#include "common/korean.h"
#include "common/variables.h"
#include "map/view.h"
#include "text/requests.h"

namespace {

// A row number needs the drop's kind to have a meaning: with kind 0 it is a row of the
// consumables, otherwise of the weapons. The pistol is therefore laid with kind 2 and the others
// with kind 0.
constexpr int kRibsRow = 10;
constexpr int kGinsengRow = 14;  // energy
constexpr int kPistolRow = 0;

class DropTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    Place(kHeroSlot, 500, 500);
    // The message is renewed so that Message() shows only what the test itself brought about.
    g_textRequests.message = MessageLine{};
    ResetScriptVariables();
  }
  // A drop record lying at (x, y) as a fallen foe leaves it.
  static void Lay(int x, int y, int kind, int value) {
    // Appends without looking at the array's size, so a test may lay at most kDropRecords drops.
    // The first one laid is record 0.
    g_drops.drops[g_drops.count++] = {static_cast<int16_t>(x), static_cast<int16_t>(y), kDropLifetime,
                                      static_cast<uint8_t>(kind), static_cast<uint8_t>(value)};
  }
  // The game's text is in code page 949; it is converted so that it compares with the UTF-8
  // strings of this file.
  static std::string Message() { return Cp949ToUtf8(g_textRequests.message.text); }
};

TEST_F(DropTest, AFoeLeavesMoneyFoodOrAWeaponOfItsKind) {
  struct Case {
    int charType;
    // Type 0 leaves no weapon at all; for the others the weapon's kind equals the foe's type.
    std::set<int> weaponRows;
  } cases[] = {{0, {}}, {1, {2, 3}}, {2, {0, 1}}, {3, {7, 8, 9}}, {4, {4, 5, 6}}};
  for (const Case& c : cases) {
    std::set<int> weapons, consumables;
    // The choice is random, so many rounds are needed for each possible row to turn up at least
    // once. The sets must match exactly: a missing row fails as much as a wrong one.
    for (int i = 0; i < 2000; ++i) {
      // Starting from no records keeps the new drop at index 0 and the records from running out.
      ResetDrops();
      Actor& foe = Place(1, 700, 400);
      foe.charType = static_cast<int8_t>(c.charType);
      createDrop(foe);
      ASSERT_EQ(foe.dropIndex, 0);
      const ItemDrop& d = g_drops.drops[0];
      EXPECT_EQ(std::vector<int>({d.x, d.y, d.lifetime}), std::vector<int>({700, 400, kDropLifetime}));
      if (d.kind == 0) {
        consumables.insert(d.value);
      } else {
        weapons.insert(d.value);
        EXPECT_EQ(d.kind, c.charType);
      }
    }
    EXPECT_EQ(weapons, c.weaponRows) << "type " << c.charType;
    EXPECT_EQ(consumables, std::set<int>({4, 5, 6, 7, 8, 9, 10, 11, 12, 13, kMoneyBundleRow})) << "type " << c.charType;
  }
}

TEST_F(DropTest, TheHeroTheToughAndTheThirtySixthLeaveNothing) {
  createDrop(PlayerActor());
  Actor& tough = Place(1, 600, 500);
  tough.tough = 1;
  createDrop(tough);
  EXPECT_EQ(g_drops.count, 0);
  for (int i = 0; i < kDropRecords; ++i) {
    // Slot 2 is used over and over: each Place gives a new foe, who takes the next record until
    // all are used.
    Actor& foe = Place(2, 600, 500);
    createDrop(foe);
    EXPECT_EQ(foe.dropIndex, i);
  }
  Actor& last = Place(3, 600, 500);
  createDrop(last);
  EXPECT_EQ(last.dropIndex, -1);
  EXPECT_EQ(g_drops.count, kDropRecords);
}

TEST_F(DropTest, ADropLastsFourHundredFramesWhereverTheCameraIs) {
  Lay(1900, 1900, 0, kRibsRow);
  g_view.cameraX = g_view.cameraY = 0;  // far off screen
  // drawDrop does the ageing, one frame a call, so kDropLifetime - 1 calls leave a lifetime of 1.
  // The two calls further down take it to 0 and then below.
  for (int frame = 1; frame < kDropLifetime; ++frame) drawDrop(1800, 1850, 0);
  EXPECT_EQ(g_drops.drops[0].lifetime, 1);
  EXPECT_EQ(g_drops.drops[0].x, 1800) << "it lies where the actor lies";
  drawDrop(1800, 1850, 0);
  drawDrop(1800, 1850, 0);
  EXPECT_LT(g_drops.drops[0].lifetime, 0);
  drawDrop(1800, 1850, kDropRecords);  // a bad index draws nothing
}

TEST_F(DropTest, WalkingOverSeveralDropsTakesThemAllAndShowsTheLastMessage) {
  Actor& hero = PlayerActor();
  hero.hp = 100;
  hero.hpMax = 140;
  hero.energy = 90;
  hero.energyMax = 100;
  SetScriptVariable(0, 1000);
  Lay(510, 490, 0, kMoneyBundleRow);
  Lay(472, 520, 0, kGinsengRow);
  Lay(530, 500, 0, kRibsRow);  // 30 pixels off: out of reach
  // The reach lies between these cases: 28 pixels across and 20 down is taken, 30 pixels across is
  // not.
  Lay(528, 520, 0, kRibsRow);
  EXPECT_TRUE(pickUpDrops());
  const int money = GetScriptVariable(0) - 1000;
  // The bundle's worth is random, in steps of 50 from 150 to 500.
  EXPECT_TRUE(money >= 150 && money <= 500 && money % 50 == 0) << money;
  EXPECT_EQ(hero.energy, 100) << "capped";
  EXPECT_EQ(hero.hp, 140) << "capped";
  // The ribs are the last record in reach, so their message stays. They give 125 to a hero with
  // 100 of 140, who gains only 40.
  EXPECT_EQ(Message(), "갈비 섭취! 체력치 125 증가!") << "the amount eaten, not the one kept";
  EXPECT_EQ(g_textRequests.message.timer, 100);
  EXPECT_EQ(std::vector<int>({g_drops.drops[0].lifetime, g_drops.drops[1].lifetime, g_drops.drops[3].lifetime}),
            std::vector<int>({-1, -1, -1}));
  EXPECT_EQ(g_drops.drops[2].lifetime, kDropLifetime);
  EXPECT_FALSE(pickUpDrops()) << "nothing left in reach";

  Lay(500, 500, 0, kMoneyBundleRow);
  pickUpDrops();
  EXPECT_TRUE(Message().starts_with("옆전꾸러미 ") && Message().ends_with("원 습득!")) << Message();
}

TEST_F(DropTest, AWeaponGoesIntoTheInventoryUnlessItIsFull) {
  Lay(500, 500, 2, kPistolRow);
  EXPECT_TRUE(pickUpDrops());
  EXPECT_EQ(Message(), "권총 습득!");
  EXPECT_EQ(std::vector<int>({g_inventory.rows[0].category, g_inventory.rows[0].index, g_inventory.rows[0].uses}),
            std::vector<int>({kCategoryWeapon, kPistolRow, 6}));

  // The pistol already fills row 0, so these items fill the rest.
  for (int row = 1; row < kInventoryRows; ++row) GiveItem(60);
  Lay(500, 500, 2, kPistolRow);
  for (int touch = 0; touch < 2; ++touch) {
    // Clearing the message shows that the second touch writes it anew.
    g_textRequests.message = MessageLine{};
    EXPECT_FALSE(pickUpDrops());
    EXPECT_EQ(Message(), "더이상의 아이템은 가질수 없읍니다.") << "the message repeats at every touch";
    EXPECT_EQ(g_drops.drops[1].lifetime, kDropLifetime) << "the weapon stays on the ground";
  }
}

TEST_F(DropTest, ADropOfARowOutsideItsTableIsLeftAlone) {
  // Rows count from 0, so each table's size is the first row past its end.
  Lay(500, 500, 0, kConsumableRows);
  Lay(500, 500, 3, kWeaponRows);
  EXPECT_FALSE(pickUpDrops());
  EXPECT_TRUE(RowEmpty(0));
  EXPECT_EQ(g_textRequests.message.timer, -1);
}

TEST_F(DropTest, ANewDropTakesItsRecordFromAnyLongDeadActor) {
  Actor& old = Place(1, 600, 500);
  createDrop(old);
  ClearDrops();  // the battle ended; a new one starts counting from 0
  Actor& fresh = Place(2, 800, 500);
  // ClearDrops starts the count again at 0 while the old body still holds index 0. createDrop has
  // to take that index away from him as it gives it to the new foe.
  createDrop(fresh);
  EXPECT_EQ(fresh.dropIndex, 0);
  EXPECT_EQ(old.dropIndex, -1) << "or the new drop would be drawn at the old body too";
}

}  // namespace
