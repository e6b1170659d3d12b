/*
 * Runs the inventory panel and draws the strip of equipped items. Each call of RunInventoryPanel
 * settles the cursor, draws the open panel from the inventory rows and only then handles the keys,
 * so a key's effect on the rows shows in the next drawing. Using a row consumes the item or
 * switches its equipment slot. The cursor lives in g_inventoryPanel and has to be settled after a
 * removal, since its row may have become empty.
 */
#include "ui/inventory_panel.h"

#include "actors/actors.h"
#include "actors/inventory.h"
#include "actors/items.h"
#include "input/input.h"
#include "platform/vk.h"
#include "sprites/sprite_bank.h"
#include "text/requests.h"
#include "ui/numbers.h"
#include "ui/screen.h"

InventoryPanel g_inventoryPanel;

namespace {

constexpr int kKeyI = 'I', kKeyU = 'U', kKeyJ = 'J';
constexpr int kUseSound = 6;
constexpr int kBackdropFrame = 2;  // "New2.dat"
// "NMenu.dat"
constexpr int kListFrame = 5;
constexpr int kRowBoxFrame = 11;
constexpr int kUpLit = 13, kUpPlain = 14, kDownLit = 15, kDownPlain = 16;
constexpr int kPanelBottom = 421;
constexpr int kRowStep = 60;
constexpr int kFirstStripIcon = 36;  // from here the strip's frames are one on

int RowItemNumber(int row) {
  const InventoryRow& r = g_inventory.rows[row];
  return ItemNumber(r.category, r.index);
}

// Takes the key press as well as testing it, so one press acts once and later checks in the frame
// no longer see it.
bool Pressed(int key) {
  if (!g_input.pressed[key]) return false;
  g_input.pressed[key] = 0;
  return true;
}

void PanelKeys(InventoryPanel& p) {
  if (Pressed(kKeyU)) {
    if (p.cursor > 0) --p.cursor;
    p.scrolledUp = true;
  }
  if (Pressed(kKeyJ)) {
    // The cursor moves down only onto a filled row, so it cannot run past the last item.
    if (p.cursor + 1 < kInventoryRows && !RowEmpty(p.cursor + 1)) ++p.cursor;
    p.scrolledUp = false;
  }
  if (Pressed(vk::kReturn)) {
    PlayScreenSound(kUseSound);
    UseRow(p.cursor);
  }
  if (Pressed(vk::kDelete)) {
    RemoveRow(p.cursor);
    SettleCursor(p.cursor);
  }
}

}  // namespace

void ResetInventoryPanel() { g_inventoryPanel = InventoryPanel{}; }

// Moves up to the nearest filled row. With nothing above it stops at row 0 even if that is empty,
// so callers still have to check the row.
void SettleCursor(int& cursor) {
  while (cursor > 0 && RowEmpty(cursor)) --cursor;
}

void UseRow(int row) {
  if (row < 0 || row >= kInventoryRows || RowEmpty(row)) return;
  const InventoryRow r = g_inventory.rows[row];
  if (!ItemName(r.category, r.index)) return;
  if (r.category == kCategoryConsumable) {
    Consume(r.index);
    RemoveRow(row);
    SettleCursor(g_inventoryPanel.cursor);
    return;
  }
  // Consumables are dealt with above in any form; equipment can be changed only in this one.
  if (g_actors.heroForm != kEquippedForm) return;
  // Categories of equipment count from 1 and slots from 0. Using an item whose slot is filled only
  // empties the slot, so changing to another item takes two uses.
  const int slot = r.category - 1;
  if (SlotFilled(slot)) TakeOff(slot);
  else EquipRow(row);
}

void DrawItemRows(int cursor) {
  DrawBankFrame(g_sprites.menu, kListFrame, 42, 60);
  for (int k = 0; k < 3; ++k) DrawBankFrame(g_sprites.menu, kRowBoxFrame, 5, 60 + kRowStep * k);
  for (int k = 0; k < 3; ++k) {
    // The middle of the three boxes is the cursor's row. Cursor 4 shows rows 3, 4 and 5 at heights
    // 75, 135 and 195; cursor 0 leaves the top box empty.
    const int row = cursor - 1 + k;
    if (row < 0 || row >= kInventoryRows || RowEmpty(row)) continue;
    const SpriteBank& icons = g_inventory.equipped[row] ? g_sprites.itemsLit : g_sprites.items;
    DrawBankFrame(icons, RowItemNumber(row), 20, 75 + kRowStep * k);
  }
}

void RunInventoryPanel() {
  InventoryPanel& p = g_inventoryPanel;
  if (p.open) {
    SettleCursor(p.cursor);
    DrawBankFrame(g_sprites.shared, kBackdropFrame, BankFrameHeader(g_sprites.shared, kBackdropFrame).hotX,
                  kPanelBottom - BankFrameHeader(g_sprites.shared, kBackdropFrame).hotY);
    DrawItemRows(p.cursor);
    DrawBankFrame(g_sprites.menu, p.scrolledUp ? kUpLit : kUpPlain, 20, 40);
    DrawBankFrame(g_sprites.menu, p.scrolledUp ? kDownPlain : kDownLit, 20, 230);
    PanelKeys(p);
  } else {
    DrawBankFrame(g_sprites.menu, kListFrame, 0, 60);
  }
  if (Pressed(kKeyI)) {
    p.open = !p.open;
    // While the panel is closed nothing here takes Return or Delete, so an earlier press could
    // still be waiting. Clearing both keeps it from using or removing an item as soon as the panel
    // opens.
    g_input.pressed[vk::kReturn] = 0;
    g_input.pressed[vk::kDelete] = 0;
  }
  g_textRequests.message.inventoryPanelOpen = p.open;
}

void DrawEquipmentStrip() {
  for (int slot = 0; slot < kEquipSlots; ++slot) {
    const EquipSlot& s = g_inventory.slots[slot];
    if (!SlotFilled(slot)) continue;
    const int number = ItemNumber(s.kind, s.index);
    if (number < 0) continue;
    // An open panel moves the strip 60 to the right: slot 2 stands at 100 when closed and at 160
    // when open.
    const int x = (g_inventoryPanel.open ? 80 : 20) + 40 * slot;
    // Item 35 uses frame 35, item 36 uses frame 37.
    DrawBankFrame(g_sprites.stripIcons, number < kFirstStripIcon ? number : number + 1, x, 375);
    DrawNumber(x - 10, 400, s.usesLeft, 2);
  }
}
