// The item tables, the inventory rows and the equipment slots, and what a
// fight spends of the equipment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actor_fixture.h"
#include "actors/actors.h"
#include "actors/battle.h"
#include "actors/combat.h"
#include "actors/equipment.h"
#include "actors/inventory.h"
#include "actors/items.h"
#include "common/korean.h"
#include "text/requests.h"

namespace {

// Item numbers of the tables used below.
constexpr int kPistol = 9;        // weapon row 0, 6 rounds
constexpr int kPlank = 0;         // weapon row 4, a club of 15 blows
constexpr int kSocks = 36;        // gear row 0, flying kick 5
constexpr int kTopknot = 49;      // gear row 8, one-shot 5, 3 uses
constexpr int kWhiteHanbok = 40;  // wear row 0, 20 uses
constexpr int kRibs = 59;         // consumable row 10

// A null name becomes plain text, so a missing item shows up as a failed comparison instead of a
// crash.
std::string Utf8(const char* cp949) { return cp949 ? Cp949ToUtf8(cp949) : "(none)"; }

// Item numbers have gaps, so a row cannot be worked out by subtraction: 35 is weapon row 16, while
// 16 and 34 belong to no table. FindItemNumber reports both results through its reference
// arguments.
TEST(ItemTables, ItemNumbersFindTheirRowAndNamesAreKorean) {
  struct Case {
    int item, category, row;
    const char* name;
  } cases[] = {
      {kPlank, kCategoryWeapon, 4, "각목"},       {kPistol, kCategoryWeapon, 0, "권총"},
      {35, kCategoryWeapon, 16, "시한폭탄2"},     {kSocks, kCategoryGear, 0, "버선"},
      {kWhiteHanbok, kCategoryWear, 0, "흰한복"}, {44, kCategoryWear, 4, "용포"},
      {51, kCategoryGear, 10, "양반갓"},          {kRibs, kCategoryConsumable, 10, "갈비"},
      {72, kCategoryConsumable, kMoneyBundleRow, "옆전꾸러미"},
  };
  for (const Case& c : cases) {
    int category = -1, row = -1;
    ASSERT_TRUE(FindItemNumber(c.item, category, row)) << c.item;
    EXPECT_EQ(category, c.category) << c.item;
    EXPECT_EQ(row, c.row) << c.item;
    EXPECT_EQ(Utf8(ItemName(category, row)), c.name) << c.item;
  }
  int category, row;
  for (int missing : {16, 34, 73, -1}) EXPECT_FALSE(FindItemNumber(missing, category, row)) << missing;
  // The row count itself is one past the last row, so this checks the exact upper bound.
  EXPECT_EQ(ItemName(kCategoryWeapon, kWeaponRows), nullptr);
  EXPECT_EQ(ItemNumber(kCategoryWear, -1), -1);
  EXPECT_EQ(ItemName(4, 0), nullptr);
  EXPECT_EQ(ConsumableRow(kConsumableRows), nullptr);
  EXPECT_EQ(Items().consumables[10].amount, 125) << "the amount counts, not the description";
}

class InventoryTest : public ActorTest {
 protected:
  void SetUp() override {
    ActorTest::SetUp();
    Place(kHeroSlot, 500, 500);
    // Clears the message so that a text left by an earlier test cannot satisfy a check.
    g_textRequests.message = MessageLine{};
  }
  // slotRow holds the row number plus one, so a stored 5 means row 4.
  static int Slot(int slot) { return g_inventory.slotRow[slot] - 1; }
};

// The return value is the row that was filled, or -1. A row stores its category, its table row and
// the uses at the start, 6 for the pistol and 0 for food.
TEST_F(InventoryTest, GiveItemFillsTheFirstEmptyRowAndNothingWhenFullOrUnknown) {
  EXPECT_EQ(GiveItem(kPistol), 0);
  EXPECT_EQ(GiveItem(kRibs), 1);
  const InventoryRow& pistol = g_inventory.rows[0];
  EXPECT_EQ(std::vector<int>({pistol.category, pistol.index, pistol.uses}), std::vector<int>({kCategoryWeapon, 0, 6}));
  const InventoryRow& ribs = g_inventory.rows[1];
  EXPECT_EQ(std::vector<int>({ribs.category, ribs.index, ribs.uses}), std::vector<int>({kCategoryConsumable, 10, 0}));

  EXPECT_EQ(GiveItem(20), -1) << "no table holds 20";
  EXPECT_TRUE(RowEmpty(2));
  // Rows 0 and 1 are taken, so this fills the inventory to its last row and the next gift has
  // nowhere to go.
  for (int row = 2; row < kInventoryRows; ++row) GiveItem(kSocks);
  EXPECT_EQ(GiveItem(kRibs), -1);
  EXPECT_EQ(g_inventory.rows[10].category, kCategoryGear) << "the last row still holds the socks";
}

TEST_F(InventoryTest, RemovingARowClosesTheGapAndSlotsFollowTheirRows) {
  // Ribs fill rows 0 to 4, the socks get row 5 and the pistol row 6. Removing row 2 shifts both up
  // by one, and their equipped marks and slot references have to move with them.
  for (int item : {kRibs, kRibs, kRibs, kRibs, kRibs, kSocks, kPistol}) GiveItem(item);
  ASSERT_TRUE(EquipRow(5));
  ASSERT_TRUE(EquipRow(6));
  // Set by hand, since equipping outside a fight leaves it at 0 and the later check for 0 would
  // prove nothing.
  g_combat.weaponKind = 3;
  RemoveRow(2);
  EXPECT_EQ(Slot(kGearSlot), 4) << "the socks moved up from row 5";
  EXPECT_EQ(Slot(kWeaponSlot), 5);
  EXPECT_EQ(std::vector<int>({g_inventory.equipped[4], g_inventory.equipped[5], g_inventory.equipped[6]}),
            std::vector<int>({1, 1, 0}));
  EXPECT_TRUE(RowEmpty(10));

  RemoveRow(5);  // throwing the worn pistol away
  EXPECT_FALSE(SlotFilled(kWeaponSlot));
  EXPECT_EQ(g_combat.weaponKind, 0) << "the hero no longer holds it";
  EXPECT_EQ(Slot(kGearSlot), 4);
}

TEST_F(InventoryTest, EquippingNamesTheItemAndTakingOffPutsTheUsesBack) {
  GiveItem(kRibs);
  GiveItem(kPistol);
  EXPECT_FALSE(EquipRow(0)) << "food is not worn";
  EXPECT_FALSE(EquipRow(3)) << "an empty row";
  ASSERT_TRUE(EquipRow(1));
  EXPECT_EQ(Cp949ToUtf8(g_textRequests.message.text), "권총 장착!");
  EXPECT_EQ(g_textRequests.message.timer, 100);
  EXPECT_EQ(g_combat.weaponKind, 0) << "out of a fight the hero does not draw it";
  GiveItem(kPistol);
  EXPECT_FALSE(EquipRow(2)) << "the weapon slot is taken";

  // Shots are counted down in the slot. Taking the weapon off writes what is left back to its row,
  // 6 - 3 = 3.
  for (int shot = 0; shot < 3; ++shot) SpendWeaponUse();
  TakeOff(kWeaponSlot);
  EXPECT_FALSE(SlotFilled(kWeaponSlot));
  EXPECT_EQ(g_inventory.rows[1].uses, 3) << "3 of 6 rounds left";
  EXPECT_EQ(g_inventory.equipped[1], 0);
}

TEST_F(InventoryTest, UsedUpEquipmentLeavesSlotAndInventory) {
  struct Case {
    int item, slot;
    void (*spend)();
  } cases[] = {{kPlank, kWeaponSlot, SpendWeaponUse}, {kTopknot, kGearSlot, SpendGearUse},
               {kWhiteHanbok, kWearSlot, SpendWearUse}};
  for (const Case& c : cases) {
    // A fresh inventory puts the ribs in row 0 and the tested item in row 1 each time round.
    ResetInventory();
    GiveItem(kRibs);
    EquipRow(GiveItem(c.item));
    g_combat.weaponKind = c.slot == kWeaponSlot ? 4 : 0;
    const int uses = g_inventory.slots[c.slot].usesLeft;
    // Starting at 1 leaves exactly one use, so the item must still be worn here and vanish with
    // the next spend: the plank after 14 blows and then the 15th.
    for (int i = 1; i < uses; ++i) c.spend();
    EXPECT_TRUE(SlotFilled(c.slot)) << c.item;
    c.spend();
    EXPECT_FALSE(SlotFilled(c.slot)) << c.item;
    EXPECT_TRUE(RowEmpty(1)) << c.item << ": the row went with it";
    EXPECT_FALSE(RowEmpty(0));
    EXPECT_EQ(g_combat.weaponKind, 0) << c.item;
  }
}

TEST_F(InventoryTest, ArmedBlowsSpendTheWeaponAndOneShotGearKills) {
  Actor& hero = PlayerActor();
  Actor& foe = Place(1, 560, 500);
  Actor& tough = Place(2, 560, 500);
  tough.tough = 1;
  EquipRow(GiveItem(kPlank));
  EquipRow(GiveItem(kTopknot));
  g_combat.weaponKind = 4;

  applyBlow(hero, foe);
  EXPECT_EQ(foe.hp, -1 - 10) << "killed outright after the blow, then the weapon's share";
  EXPECT_EQ(g_inventory.slots[kWeaponSlot].usesLeft, 14);
  applyBlow(hero, tough);
  // A blow takes 10 and the plank another 10. The foe above was first set to -1 and then lost the
  // plank's 10, which gives -11.
  EXPECT_EQ(tough.hp, 100 - 20) << "the tough are not killed outright";

  attackStart(hero);
  // The topknot began with 3 uses, so the two blows before cost it nothing and only the start of
  // the attack does.
  EXPECT_EQ(g_inventory.slots[kGearSlot].usesLeft, 2) << "an armed attack with one-shot gear spends the gear";
}

TEST_F(InventoryTest, GearMovesAddTheirPowerAndWearTurnsABlowIntoHealing) {
  Actor& hero = PlayerActor();
  Actor& foe = Place(1, 560, 500);
  EquipRow(GiveItem(kSocks));
  EquipRow(GiveItem(kWhiteHanbok));
  hero.special = 3;  // the flying kick
  applyBlow(hero, foe);
  // The blow takes 10 and the socks add 5, leaving 85. Without the special move the next blow
  // takes only 10, leaving 75.
  EXPECT_EQ(foe.hp, 100 - 10 - 5);
  hero.special = 0;
  applyBlow(hero, foe);
  EXPECT_EQ(foe.hp, 100 - 15 - 10);

  hero.hp = 50;
  applyBlow(foe, hero);
  // The blow lands in full and the hanbok then gives 5 back, so the hero ends at 45 and the wear
  // goes from 20 uses to 19.
  EXPECT_EQ(hero.hp, 50 - 10 + 5);
  EXPECT_EQ(g_inventory.slots[kWearSlot].usesLeft, 19);
}

}  // namespace
