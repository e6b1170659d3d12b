// Items, the store and the faces from the scripts. Item numbers outside
// 0 .. 72 are ignored (the quest slot is cleared by them).
#include "actors/inventory.h"
#include "actors/items.h"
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

void GiveItemCommand() {
  if (const int32_t n = ReadValueOperand(); IsItemNumber(n)) GiveItem(n);
}

void ShowQuestItem() {
  const int32_t n = ReadValueOperand();
  g_inventory.questItem = IsItemNumber(n) ? static_cast<int8_t>(n) : -1;
}

void HideQuestItem() { g_inventory.questItem = -1; }
