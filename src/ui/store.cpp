/*
 * Runs the store's menu and its buying screen as nested loops that draw, compose and present their
 * own frames. OpenStore owns the sprite bank that the screens draw from and hands over to
 * BuyScreen or SellScreen. In a buying pass BuyKeys moves the cursor, DrawGoods notes the price
 * and number of the good under it, and BuyOnEnter uses those to pay and give the item. Pictures
 * must be drawn before ComposeFrame, and texts flushed after it, or the composed frame would cover
 * them. A quit travels outwards through the game state, which QuitArrived checks at the top of
 * each pass.
 */
#include "ui/store.h"

#include <algorithm>

#include "actors/draw_world.h"
#include "actors/inventory.h"
#include "actors/items.h"
#include "actors/update.h"
#include "common/frame_loop.h"
#include "common/korean.h"
#include "common/variables.h"
#include "input/input.h"
#include "map/map_objects.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "text/requests.h"
#include "ui/inventory_panel.h"
#include "ui/screen.h"
#include "ui/status_panel.h"
#include "video/display.h"

StoreState g_store;

namespace {

constexpr int kShownGoods = 5;
constexpr uint32_t kMessageMs = 1000;
constexpr int kPanelX = 348, kPanelY = 14;
// "NStore.dat"
constexpr int kGoodsPanel = 0, kKnob = 1, kCursorBar = 6, kFirstMenuRow = 7;

enum MenuRow { kBuyRow, kSellRow, kLeaveRow };

// The rows of the goods list, in order, from the item tables.
struct GoodsRange {
  // Table rows first .. first + count - 1 of one category.
  int8_t category, first, count;
};
// The counts add up to 12 + 10 + 11 + 5 = 38, exactly kGoods; BuildGoodsList writes without a
// bounds check, so the two must change together.
constexpr GoodsRange kRanges[] = {{kCategoryConsumable, 3, 12}, {kCategoryWeapon, 0, 10}, {kCategoryGear, 0, 11},
                                  {kCategoryWear, 0, 5}};


// The store menu's prompt for the row chosen.
void MenuPrompt(int row) {
  if (row == kBuyRow) Hangul(230, 264, kStoreWhite, 0, "%s", K("무얼 사시렵니까 ? "));
  else if (row == kLeaveRow) Hangul(230, 264, kStoreWhite, 0, "%s", K("그냥 나가시렵니까 ? "));
  else if (FilledRows() == 0) Hangul(230, 264, 188, 0, "%s", K("파실 아이템이 없으시네요 !"));
  else Hangul(230, 264, kStoreWhite, 0, "%s", K("무얼 파시겠읍니까 ? "));
}

// What BuyScreen keeps from pass to pass. The good under the cursor is entry first + cursor - 1 of
// the goods list.
struct BuyView {
  int first = 1;  // the first entry shown
  int cursor = 1; // 1 .. 5
  BuyState state = kBrowsing;
  uint32_t since = 0;  // when a refusal began
  int price = 0, itemNumber = -1;  // of the cursor's good
};

void BuyKeys(BuyView& v) {
  uint8_t* p = g_input.pressed;
  if (v.state == kBrowsing) {
    if (p[vk::kUp]) {
      ClearKeyPresses();
      // The cursor moves inside the window first; only at its edge does the list scroll, one entry
      // at a time.
      if (--v.cursor < 1) {
        v.cursor = 1;
        v.first = std::max(1, v.first - 1);
      }
    } else if (p[vk::kDown]) {
      ClearKeyPresses();
      if (++v.cursor > kShownGoods) {
        v.cursor = kShownGoods;
        // The last window starts at 37 - 5 + 1 = 33, so its fifth row is entry 37, the last good.
        v.first = std::min(kLastGood - kShownGoods + 1, v.first + 1);
      }
    }
  } else if (p[vk::kLeft] || p[vk::kRight]) {
    // Left picks yes and wins when both keys are down; the choice waits for Enter.
    v.state = p[vk::kLeft] ? kAskingYes : kAskingNo;
    p[vk::kLeft] = p[vk::kRight] = 0;
  }
}

void DrawGoods(BuyView& v) {
  const int chosen = v.first + v.cursor - 1;
  DrawBankFrame(g_screens.store, kGoodsPanel, kPanelX, kPanelY);
  // The division comes first and is whole: 220 / 36 = 6 pixels a good, so the knob runs from y =
  // 36 to 36 + 6 * 36 = 252.
  DrawBankFrame(g_screens.store, kKnob, 608, 36 + 220 / (kLastGood - 1) * (chosen - 1));
  DrawBankFrame(g_screens.store, kCursorBar, 408, 26 + 47 * (v.cursor - 1));
  for (int j = 0; j < kShownGoods; ++j) {
    const Good g = g_store.goods[v.first + j];
    const int number = ItemNumber(g.category, g.row);
    const char* name = ItemName(g.category, g.row);
    if (!name) continue;
    const bool lit = j == v.cursor - 1;
    DrawBankFrame(lit ? g_sprites.itemsLit : g_sprites.items, number, 382, 49 + 46 * j);
    Hangul(408, 30 + 47 * j, kStoreWhite, 0, K("%s  %d원"), name, ItemPrice(g.category, g.row));
    Hangul(408, 50 + 47 * j, kStoreWhite, 0, "%s", ItemDescription(g.category, g.row));
    // BuyMessage and BuyOnEnter take the price and number from here, so the goods must be drawn
    // before either runs in a pass.
    if (lit) {
      v.price = ItemPrice(g.category, g.row);
      v.itemNumber = number;
    }
  }
}

constexpr int kAnswerY = 344;

void BuyMessage(BuyView& v) {
  const uint32_t now = platform::Ticks();
  // A refusal gives way to browsing after a second. The unsigned difference stays right even when
  // the tick count wraps round.
  if ((v.state == kShortOfMoney || v.state == kInventoryFull) && now - v.since > kMessageMs) v.state = kBrowsing;
  switch (v.state) {
    case kBrowsing: Hangul(230, 324, kStoreWhite, 0, "%s", K("자 ! 한번 마음껏 골라보세요 ..  ")); break;
    case kAskingYes:
    case kAskingNo:
      Hangul(230, 324, kStoreWhite, 0, K("%d 원 입니다. 사시겠읍니까 ?  "), v.price);
      DrawYesNo(kAnswerY, v.state == kAskingYes);
      break;
    case kShortOfMoney: Hangul(230, 324, kStoreWhite, 0, "%s", K("돈이 조금 모자라는 군요....  ")); break;
    case kInventoryFull: Hangul(230, 324, kStoreWhite, 0, "%s", K("아이템이 꽉차있는거 같군....  ")); break;
  }
}

}  // namespace

void BuildGoodsList() {
  int k = 0;
  for (const GoodsRange& r : kRanges)
    for (int i = 0; i < r.count; ++i) g_store.goods[k++] = {r.category, static_cast<int8_t>(r.first + i)};
}

void DrawAnswerPlate(int y, bool yes) {
  constexpr int kYesPlate = 2, kNoPlate = 3;
  if (yes) DrawBankFrame(g_screens.store, kYesPlate, 234, y - 2);
  else DrawBankFrame(g_screens.store, kNoPlate, 256, y - 2);
}

void DrawYesNo(int y, bool yes) {
  Hangul(230, y, yes ? kStoreLit : kStoreWhite, 0, "%s", K(" 예 "));
  Hangul(260, y, yes ? kStoreWhite : kStoreLit, 0, "%s", K("아니오 "));
}

// Pumps the messages as well as asking. BuyScreen returns nothing, so OpenStore learns of a quit
// taken there from the game state on its next pass.
bool QuitArrived() {
  if (PumpNested()) g_loop.gameState = kStateQuit;
  return g_loop.gameState == kStateQuit;
}

void DrawStoreWorld() {
  // Shut on every pass, before DrawStatusPanel runs the inventory panel.
  g_inventoryPanel.open = false;
  updateActors();
  StepMapObjects();
  DrawWorld();
}

// The first Enter only asks, with yes already chosen; Enter on no or on a refusal goes back to
// browsing. Both refusals come before the payment, so a refused purchase costs nothing. Money
// equal to the price is enough: 300 for a good of 300 leaves 0.
BuyState BuyOnEnter(BuyState state, int price, int itemNumber) {
  if (state == kBrowsing) return kAskingYes;
  if (state != kAskingYes) return kBrowsing;
  if (GetScriptVariable(0) < price) return kShortOfMoney;
  // Refuses whenever all the rows are filled, whichever item is being bought.
  if (FilledRows() == kInventoryRows) return kInventoryFull;
  SetScriptVariable(0, GetScriptVariable(0) - price);
  Hangul(230, 324, kStoreWhite, 0, "%s", K("정말 이거 밑지고 파는 겁니다."));
  GiveItem(itemNumber);
  return kBrowsing;
}

void BuyScreen() {
  BuyView v;
  for (;;) {
    if (QuitArrived()) return;
    const uint32_t t0 = platform::Ticks();
    PollKeyEdges();
    DrawStoreWorld();
    BuyKeys(v);
    DrawStatusPanel();
    DrawGoods(v);
    DrawStatusNumbers();
    if (v.state == kAskingYes || v.state == kAskingNo) DrawAnswerPlate(kAnswerY, v.state == kAskingYes);
    ComposeFrame();
    BuyMessage(v);
    // Read before Enter clears the presses, so that an Esc in the same pass still counts.
    const bool leave = g_input.pressed[vk::kEscape] != 0;
    if (g_input.pressed[vk::kReturn]) {
      ClearKeyPresses();
      const BuyState next = BuyOnEnter(v.state, v.price, v.itemNumber);
      // The second starts when the refusal begins, not on each pass that shows it.
      if (next != v.state && (next == kShortOfMoney || next == kInventoryFull)) v.since = platform::Ticks();
      v.state = next;
    }
    FlushTextRequests();
    PresentFrame();
    PaceFrame(t0);
    if (leave) {
      // Keeps this Esc from also moving the store menu to its leave row.
      ClearKeyPresses();
      return;
    }
  }
}

void OpenStore() {
  LoadSystemSprite(g_screens.store, "NStore.dat");
  for (int key : {vk::kReturn, vk::kLeft, vk::kRight, vk::kUp, vk::kDown}) g_input.pressed[key] = 0;
  int row = kBuyRow;
  for (;;) {
    if (QuitArrived()) break;
    const uint32_t t0 = platform::Ticks();
    DrawStoreWorld();
    // Normal and lit frames alternate from frame 7: buying has 7 and 8, selling 9 and 10, leaving
    // 11 and 12.
    for (int k = kBuyRow; k <= kLeaveRow; ++k)
      DrawBankFrame(g_screens.store, kFirstMenuRow + 2 * k + (k == row), 230, 60 + 60 * k);
    PollKeyEdges();
    uint8_t* p = g_input.pressed;
    if (p[vk::kUp] || p[vk::kDown]) {
      row = std::clamp(row + (p[vk::kDown] ? 1 : -1), static_cast<int>(kBuyRow), static_cast<int>(kLeaveRow));
      ClearKeyPresses();
    }
    DrawStatusPanel();
    DrawStatusNumbers();
    ComposeFrame();
    MenuPrompt(row);
    FlushTextRequests();
    PresentFrame();
    // p points at the live key table, so both keys are copied before the presses are cleared.
    const bool enter = p[vk::kReturn] != 0, escape = p[vk::kEscape] != 0;
    if (enter || escape) ClearKeyPresses();
    if (enter && row == kLeaveRow) break;
    if (enter && row == kBuyRow) BuyScreen();
    if (enter && row == kSellRow) SellScreen();
    // Esc only moves to the leave row; Enter there closes the store.
    if (escape) row = kLeaveRow;
    PaceFrame(t0);
  }
  FreeSpriteBank(g_screens.store);
}
