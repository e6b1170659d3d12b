// Items, the store, the mini-games and the faces from the scripts. Item numbers outside
// 0 .. 72 are ignored (the quest slot is cleared by them).
#include "actors/inventory.h"
#include "actors/items.h"
#include "common/variables.h"
#include "input/input.h"
#include "script/command_handlers.h"
#include "script/operands.h"
#include "script/wait.h"
#include "sprites/faces.h"

namespace {

bool IsItemNumber(int32_t n) { return n >= 0 && n < kItemNumbers; }

}  // namespace

void ShowFaceCommand() { ShowFace(ReadValueOperand()); }

void OpenStoreCommand() {
  if (g_scriptHooks.openStore) g_scriptHooks.openStore();
}

// Games 1 and 2 are the bowls, 3 the swatting, 4 the sums, 5 the catching;
// a win of 3 or 5 is variable 2 = 1. Keys pressed before the game or in
// it do not carry over into it or out of it.
void MiniGameCommand() {
  const int32_t game = ReadValueOperand();
  if (game < 1 || game > 5 || !g_scriptHooks.runMiniGame) return;
  FlushKeys();
  const int won = g_scriptHooks.runMiniGame(game);
  FlushKeys();
  if (won && (game == 3 || game == 5)) SetScriptVariable(2, 1);
}

void GiveItemCommand() {
  if (const int32_t n = ReadValueOperand(); IsItemNumber(n)) GiveItem(n);
}

void ShowQuestItem() {
  const int32_t n = ReadValueOperand();
  g_inventory.questItem = IsItemNumber(n) ? static_cast<int8_t>(n) : -1;
}

void HideQuestItem() { g_inventory.questItem = -1; }
