// The status displays' figures, the inventory panel's keys and uses, and
// the store's buying and selling, in the small world of the script tests.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "actors/actors.h"
#include "actors/inventory.h"
#include "actors/items.h"
#include "common/frame_loop.h"
#include "common/korean.h"
#include "common/variables.h"
#include "formats/sprite_bank.h"
#include "input/input.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "tests/script/world_fixture.h"
#include "text/requests.h"
#include "ui/inventory_panel.h"
#include "ui/status_panel.h"
#include "ui/store.h"

namespace {

constexpr int kPistol = 9;        // weapon row 0: 1000 원, 6 rounds, modifiers 0, 5, 5
constexpr int kLongGun = 11;      // weapon row 2
constexpr int kSocks = 36;        // gear row 0
constexpr int kSweetPotato = 60;  // consumable row 4: 20 hit points
constexpr int kHerbBottle = 57;   // consumable row 11: 20 energy

// Message texts are kept in CP949, so they are converted before being compared with the literals
// here.
std::string Utf8(const char* cp949) { return Cp949ToUtf8(cp949); }

// The fill is width * value / max, rounded down and held between 0 and the width: 140 * 1 / 3
// gives 46, and 123 of 100 stops at 140. A maximum of 0 gives an empty gauge instead of a division
// by zero.
TEST(StatusPanel, GaugeFillsToItsWidthAndNoFurther) {
  struct Case {
    int value, max, fill;
  } cases[] = {{0, 100, 0}, {100, 100, 140}, {50, 100, 70}, {123, 100, 140}, {-5, 100, 0}, {10, 0, 0}, {1, 3, 46}};
  for (const Case& c : cases) EXPECT_EQ(GaugeFill(140, c.value, c.max), c.fill) << c.value << "/" << c.max;
}

// The cases sit on the table's irregular spots: 47 is a gap between faces 0 and 1, 63 and 64 share
// a face, 76 has its own between 75 and 77, and 42 and 101 lie just outside.
TEST(StatusPanel, EnemyFacesFollowTheTable) {
  struct Case {
    int charId, face;
  } cases[] = {{42, kNoEnemyFace}, {43, 0},  {47, kNoEnemyFace}, {48, 1},  {54, 2},  {55, 3},  {58, 4},
               {60, 5},            {62, 7},  {63, 6},            {64, 6},  {65, 8},  {74, 17}, {75, 17},
               {76, 18},           {77, 17}, {81, 19},           {82, 20}, {86, 21}, {100, 35}, {101, kNoEnemyFace}};
  for (const Case& c : cases) EXPECT_EQ(EnemyFace(c.charId), c.face) << c.charId;
}

class PanelTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    ResetInventory();
    ResetInventoryPanel();
    Actor& hero = PlayerActor();
    hero.level = 1;
    hero.statA = 120, hero.statB = 100, hero.statC = 50, hero.statD = 100;
    // Both foods give 20 points. Hit points at 10 have room for all of them and reach 30, while
    // energy at 95 is cut off at 100.
    hero.hp = 10, hero.hpMax = 100, hero.energy = 95, hero.energyMax = 100;
  }
  void Key(int vk) {
    g_input.pressed[vk] = 1;
    RunInventoryPanel();
  }
};

TEST_F(PanelTest, BattleFiguresAddLevelAndEquipment) {
  std::array<int, kBattleFigures> bare = {120, 90, 100, 50, 100};
  EXPECT_EQ(BattleFigures(), bare) << "level 1 adds nothing";
  g_actors.heroForm = kEquippedForm;
  EquipRow(GiveItem(kPistol));
  PlayerActor().level = 3;
  // a = 120, b = 100 + 125, c = 50 + 125, d = 100; then (L - 1)(L + k).
  std::array<int, kBattleFigures> armed = {128, 183, 237, 189, 116};
  // k runs from 1 to 5 over the five figures, so at level 3 they gain 8, 10, 12, 14 and 16. The
  // second figure rests on the mean of a, b and c: (120 + 225 + 175) / 3 = 173, and 173 + 10 =
  // 183.
  EXPECT_EQ(BattleFigures(), armed);
  PlayerActor().level = 40;
  // At level 40 the level term alone is at least 39 * 41 = 1599, so each of the five figures runs
  // into the limit of 999.
  for (int v : BattleFigures()) EXPECT_EQ(v, 999);
}

TEST_F(PanelTest, PanelKeysScrollUseAndThrowAway) {
  GiveItem(kSweetPotato);
  GiveItem(kHerbBottle);
  GiveItem(kPistol);
  Key('I');
  ASSERT_TRUE(g_inventoryPanel.open);
  EXPECT_TRUE(g_textRequests.message.inventoryPanelOpen);
  // Three rows are filled, so the cursor stops at 2 after two steps and the other two presses do
  // nothing.
  for (int k = 0; k < 4; ++k) Key('J');
  EXPECT_EQ(g_inventoryPanel.cursor, 2) << "not onto an empty row";
  Key('U');
  Key(vk::kReturn);  // the herb bottle: energy, not beyond its maximum
  EXPECT_EQ(PlayerActor().energy, 100);
  // The message gives the item's full 20 points, although only 5 of them fitted.
  EXPECT_EQ(Utf8(g_textRequests.message.text), "약병 섭취! 기  20 증가!");
  EXPECT_EQ(g_textRequests.message.timer, 100);
  ASSERT_EQ(FilledRows(), 2);
  // The used row is closed up: the pistol moves from row 2 to row 1, under the cursor, and is
  // therefore what Delete throws away next.
  EXPECT_EQ(ItemNumber(g_inventory.rows[1].category, g_inventory.rows[1].index), kPistol);
  Key(vk::kDelete);
  EXPECT_EQ(FilledRows(), 1);
  EXPECT_EQ(g_inventoryPanel.cursor, 0) << "back onto a filled row";
  Key(vk::kReturn);  // the last row eaten
  EXPECT_EQ(PlayerActor().hp, 30);
  EXPECT_EQ(FilledRows(), 0);
  EXPECT_EQ(g_inventoryPanel.cursor, 0);
  Key('I');
  EXPECT_FALSE(g_inventoryPanel.open);
  EXPECT_FALSE(g_textRequests.message.inventoryPanelOpen);
}

TEST_F(PanelTest, EnterPutsOnAndTakesOffOnlyInTheEquippedForm) {
  // These are inventory row numbers, not item numbers; the equipped flags are kept by row too.
  const int pistol = GiveItem(kPistol), longGun = GiveItem(kLongGun);
  UseRow(pistol);
  EXPECT_FALSE(SlotFilled(kWeaponSlot)) << "form 0 wears nothing";
  g_actors.heroForm = kEquippedForm;
  UseRow(pistol);
  ASSERT_TRUE(SlotFilled(kWeaponSlot));
  EXPECT_EQ(g_inventory.equipped[pistol], 1);
  // A fresh pistol has 6 rounds, so 3 can only have come back from the slot.
  g_inventory.slots[kWeaponSlot].usesLeft = 3;
  UseRow(longGun);  // another row of the same slot takes the worn one off
  EXPECT_FALSE(SlotFilled(kWeaponSlot));
  EXPECT_EQ(g_inventory.equipped[pistol], 0);
  EXPECT_EQ(g_inventory.rows[pistol].uses, 3) << "the uses left go back into the row";
  // Changing weapons takes two uses: the first emptied the slot, and this one puts the long gun
  // on.
  UseRow(longGun);
  EXPECT_EQ(g_inventory.slots[kWeaponSlot].index, 2);
}

TEST_F(PanelTest, RowsNamingNoItemDoNothing) {
  g_actors.heroForm = kEquippedForm;
  // Two rows name a known category with an index past its table, and the third a category that
  // does not exist. They still count as filled, but using them must change neither the slot nor
  // the hero.
  g_inventory.rows[0] = {kCategoryConsumable, 99, 0};
  g_inventory.rows[1] = {kCategoryWeapon, 40, 3};
  g_inventory.rows[2] = {7, 1, 3};
  for (int row = 0; row < 3; ++row) UseRow(row);
  EXPECT_EQ(FilledRows(), 3);
  EXPECT_FALSE(SlotFilled(kWeaponSlot));
  EXPECT_EQ(PlayerActor().hp, 10);
  g_inventory.questItem = 90;
  DrawStatusPanel();  // draws nothing of them
}

// Script variable 0 holds the money. A refusal must leave both money and rows alone, as in the
// third case, where 5000 would pay for the pistol but no row is free.
TEST_F(PanelTest, BuyingPaysThePriceOrRefuses) {
  struct Case {
    int money, filled;
    BuyState after;
    int moneyAfter, rowsAfter;
  } cases[] = {
      {1000, 0, kBrowsing, 0, 1},          // exactly the price
      {999, 0, kShortOfMoney, 999, 0},     // one short
      {5000, kInventoryRows, kInventoryFull, 5000, kInventoryRows},
  };
  for (const Case& c : cases) {
    ResetInventory();
    for (int k = 0; k < c.filled; ++k) GiveItem(kSocks);
    SetScriptVariable(0, c.money);
    EXPECT_EQ(BuyOnEnter(kAskingYes, 1000, kPistol), c.after) << c.money;
    EXPECT_EQ(GetScriptVariable(0), c.moneyAfter) << c.money;
    EXPECT_EQ(FilledRows(), c.rowsAfter) << c.money;
  }
  // Enter on the list only asks, and answering no goes back to the list; the purchase is made from
  // the yes state alone.
  EXPECT_EQ(BuyOnEnter(kBrowsing, 1000, kPistol), kAskingYes);
  EXPECT_EQ(BuyOnEnter(kAskingNo, 1000, kPistol), kBrowsing);
}

// The list is four runs of table rows, checked at both ends of each. The first run starts at row
// 3, so entry 11 is row 14; the other three start at row 0.
TEST_F(PanelTest, GoodsListNamesItsRows) {
  BuildGoodsList();
  struct Case {
    int entry, category, row;
  } cases[] = {{0, 0, 3}, {11, 0, 14}, {12, 1, 0}, {21, 1, 9}, {22, 2, 0}, {32, 2, 10}, {33, 3, 0}, {37, 3, 4}};
  for (const Case& c : cases) {
    EXPECT_EQ(g_store.goods[c.entry].category, c.category) << c.entry;
    EXPECT_EQ(g_store.goods[c.entry].row, c.row) << c.entry;
  }
}

// Selling the only item, and it worn: half its price, the slot emptied, and
// the screen ends saying there is nothing left to sell.
TEST_F(PanelTest, SellingTheWornOnlyItemEndsTheSellScreen) {
  g_actors.heroForm = kEquippedForm;
  EquipRow(GiveItem(kPistol));
  SetScriptVariable(0, 7);
  // The keys come in different frames so that each is handled before the next. Escape at frame 40
  // is a way out: a screen that fails to end by itself then fails the frame check instead of
  // running on.
  onFrame = [&](int n) {
    if (n == 2) Press(vk::kLeft);
    if (n == 4) Press(vk::kReturn);
    if (n == 40) Press(vk::kEscape);
  };
  SellScreen();
  // 7 at hand and half of the 1000 price make 507, so the sum is added and does not replace the
  // money.
  EXPECT_EQ(GetScriptVariable(0), 507);
  EXPECT_EQ(FilledRows(), 0);
  EXPECT_FALSE(SlotFilled(kWeaponSlot));
  EXPECT_LT(frames, 40) << "left once nothing was left";
  ASSERT_EQ(g_textRequests.count, 1);
  EXPECT_EQ(Utf8(g_textRequests.requests[0].text), "거 물건도 없이 뭘 팔겠다는건지...   ");
}

// A quit message taken inside the goods list ends the store too.
TEST_F(PanelTest, QuitInsideTheBuyScreenEndsTheStore) {
  // The store gets a sprite bank with no pictures in it, which is enough to run its screens.
  root.Write("CDDATA/NStore.dat", EncodeSpriteBank({}));
  onFrame = [&](int n) {
    if (n == 2) Press(vk::kReturn);  // into the goods list
    if (n == 5) platform::PostQuit(0);
    if (n > 200) Press(vk::kEscape);
  };
  OpenStore();
  EXPECT_LT(frames, 20);
  // The quit has to outlive both screens, so that the game's own loop ends as well.
  EXPECT_EQ(g_loop.gameState, kStateQuit);
}

// Nothing to sell at the start differs from selling the last item: no frame is run and no message
// is left.
TEST_F(PanelTest, SellScreenOnAnEmptyInventoryLeavesSilently) {
  SellScreen();
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(g_textRequests.count, 0);
}

}  // namespace
