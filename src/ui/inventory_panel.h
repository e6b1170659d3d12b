#pragma once
// The inventory panel over the left edge of the screen: I opens and closes
// it, U and J scroll, Enter eats or puts on or takes off, Delete throws
// away. The equipment strip shows what is worn, with its uses left.

struct InventoryPanel {
  bool open = false;
  int cursor = 0;           // the row in the middle box, 0..10
  bool scrolledUp = false;  // the last scroll went up: the upper arrow is lit
};
extern InventoryPanel g_inventoryPanel;

void ResetInventoryPanel();

// Enter on a row: a consumable is eaten and leaves the inventory; equipment
// goes on when its slot is empty, or the slot's item comes off (only in the
// hero's form that wears it). An empty row or one naming no item does nothing.
void UseRow(int row);
// Moves the cursor up off empty rows, not below row 0.
void SettleCursor(int& cursor);
// The list frame, the three row boxes and the icons of rows cursor - 1 ..
// cursor + 1 (lit when worn): the inventory panel's and the sell screen's.
void DrawItemRows(int cursor);
// Per frame: the panel (when open) with its keys, or its closed tab; I.
void RunInventoryPanel();
// The icons of the three slots' items with their uses left, beside the
// panel when it is open.
void DrawEquipmentStrip();
