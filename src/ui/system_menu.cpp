/*
 * Shows the menu's rows over the world, waits for a choice and runs the screen it names.
 * SystemMenu loads the row pictures, ChooseRow loops until Enter or a quit message, and the result
 * is either the caller's state or kStateQuit.
 */
#include "ui/system_menu.h"

#include "actors/battle.h"
#include "common/frame_loop.h"
#include "input/input.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "ui/saves.h"
#include "ui/screen.h"
#include "ui/slot_screens.h"
#include "ui/status_panel.h"
#include "ui/sound_options.h"

namespace {

enum Row { kBack, kLoad, kSave, kSound, kQuit, kRows };
constexpr int kRowX = 320;
constexpr int kFirstRowY = 110;
constexpr int kRowSpacing = 50;

// Up and Down; in a battle the save row is passed over.
int MoveCursor(int cursor, const ScreenKeys& keys) {
  const bool fighting = g_battle.active != 0;
  // In a battle Up from sound (3) lands on load (1), and Down from load on sound.
  if (keys.up) cursor = fighting && cursor == kSound ? kLoad : cursor - 1;
  if (keys.down) cursor = fighting && cursor == kLoad ? kSound : cursor + 1;
  // Stops at both ends instead of going round.
  return cursor < 0 ? 0 : cursor >= kRows ? kRows - 1 : cursor;
}

void DrawRows(int cursor) {
  // Row k has its normal frame at 2 * k and its lit one next to it, drawn over it.
  for (int k = 0; k < kRows; ++k) DrawBankFrame(g_screens.systemRows, 2 * k, kRowX, kFirstRowY + kRowSpacing * k);
  DrawBankFrame(g_screens.systemRows, 2 * cursor + 1, kRowX, kFirstRowY + kRowSpacing * cursor);
}

// The row chosen with Enter, or -1 when a quit message came.
int ChooseRow() {
  int cursor = kBack;
  for (;;) {
    if (PumpNested()) return -1;
    const uint32_t t0 = platform::Ticks();
    DrawWorldWithPanel();
    PollKeyEdges();
    const ScreenKeys keys = ReadScreenKeys();
    cursor = MoveCursor(cursor, keys);
    DrawRows(cursor);
    FinishScreenFrame(t0);
    // Esc lights the back row without closing the menu; with Enter in the same pass it goes back
    // at once.
    if (keys.escape) cursor = kBack;
    if (keys.enter) {
      PlayScreenSound(kChoiceSound);
      return cursor;
    }
  }
}

}  // namespace

int32_t SystemMenu(int32_t back) {
  LoadSystemSprite(g_screens.systemRows, "Midium.dat");
  for (int key : {vk::kEscape, vk::kReturn, vk::kLeft, vk::kRight, vk::kUp, vk::kDown}) g_input.pressed[key] = 0;
  const int row = ChooseRow();
  ClearKeyPresses();
  int32_t result = back;
  if (row < 0 || row == kQuit) {
    result = kStateQuit;
  } else if (row == kLoad) {
    if (LoadScreen() == kStateQuit) result = kStateQuit;
  } else if (row == kSave) {
    SaveScreen();
    // SaveScreen returns nothing, so a quit inside it shows only in the game state.
    if (g_loop.gameState == kStateQuit) result = kStateQuit;
  } else if (row == kSound) {
    SoundOptions();
    if (g_loop.gameState == kStateQuit) result = kStateQuit;
  }
  // Freed last, because the load, save and sound screens take their headings from this bank.
  FreeSpriteBank(g_screens.systemRows);
  return result;
}
