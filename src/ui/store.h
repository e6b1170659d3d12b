#pragma once
// The store a script opens: buying from the goods list, selling from the
// inventory, leaving. The world goes on moving behind it; money is script
// variable 0.
#include <cstdint>

constexpr int kGoods = 38;     // entry 0 is never offered
constexpr int kLastGood = kGoods - 1;

struct Good {
  int8_t category;
  int8_t row;
};

struct StoreState {
  Good goods[kGoods] = {};
};
extern StoreState g_store;

// The goods, fixed for the run: consumable rows 3..14, weapon rows 0..9,
// gear rows 0..10, wear rows 0..4.
void BuildGoodsList();

// The state a buy pass ends in, and what Enter does to it.
enum BuyState { kBrowsing, kAskingYes, kAskingNo, kShortOfMoney, kInventoryFull };
// Enter in state `state` on a good of `price` and `itemNumber`: pays and
// gives the item, or refuses; returns the next state.
BuyState BuyOnEnter(BuyState state, int price, int itemNumber);

// Runs the store until the player leaves it.
void OpenStore();
// The goods list; returns on Esc.
void BuyScreen();
// The inventory's rows for sale at half their price; returns when the
// player leaves or nothing is left to sell.
void SellScreen();
// One pass's world behind a store screen: the actors and map objects move
// and are drawn, then the status panel.
void DrawStoreWorld();
// A quit message, now or taken by a loop inside: the game is ending and
// every store loop leaves.
bool QuitArrived();
// The yes and no of a question at height y, the chosen one lit: its plate
// is drawn with the frame's pictures, before the frame is composed, and
// the texts over it after.
constexpr int kStoreWhite = 255, kStoreLit = 131;
void DrawAnswerPlate(int y, bool yes);
void DrawYesNo(int y, bool yes);
