#include "ui/slot_screens.h"

#include "common/frame_loop.h"
#include "common/korean.h"
#include "input/input.h"
#include "map/minimap.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "sound/sound.h"
#include "sprites/picture.h"
#include "text/requests.h"
#include "ui/numbers.h"
#include "ui/saves.h"
#include "ui/screen.h"
#include "ui/status_panel.h"
#include "video/spans.h"

namespace {

constexpr int kRowSpacing = 50;
constexpr int kRowFrame = 4;
constexpr int kRowLitFrame = 7;
constexpr int kLoadHeading = 2;  // of the title's entries, and of the system menu's rows
constexpr int kSaveHeading = 4;  // of the system menu's rows
constexpr uint8_t kDamagedColour = 188;

struct Panel {
  int x, y;
};

// What a pass shows behind the panel: the title's picture, or the map as it
// stood when the menu opened.
void DrawBackdrop(bool onTitle) {
  if (onTitle) SetBackground(g_backgroundImage, 0);
  else DrawWorldWithPanel();
}

// A heading whose top-left corner lies 34 pixels right of the panel and 70
// above it.
void DrawHeading(const SpriteBank& bank, int frame, Panel p) {
  const SpriteFrameHeader h = BankFrameHeader(bank, frame);
  DrawBankFrame(bank, frame, p.x + h.hotX + 34, p.y + h.hotY - 70);
}

void DrawSlots(Panel p, int cursor) {
  for (int k = 0; k < kSaveSlots; ++k) {
    const int y = p.y + kRowSpacing * k;
    DrawBankFrame(g_screens.slotRows, k == cursor ? kRowLitFrame : kRowFrame, p.x, y);
    if (g_slotDirectory.states[k] == SlotState::kDamaged) {
      Hangul(p.x + 45, y + 14, kDamagedColour, 0, "%s", K("손상된 저장 파일"));
      continue;
    }
    const PlayTimeShown t = ShowPlayTime(g_slotDirectory.headers[k].playTime);
    DrawNumber(p.x + 35, y + 7, t.hours, 3);
    DrawNumber(p.x + 105, y + 7, t.minutes, 2);
    DrawNumber(p.x + 165, y + 7, t.seconds, 2);
    for (int unit = 0; unit < 3; ++unit) DrawTimeUnit(p.x + 80 + 60 * unit, y + 15, unit);
  }
}

// Up and Down move through the slots round and round.
int MoveCursor(int cursor, const ScreenKeys& keys) {
  if (keys.down) ++cursor;
  if (keys.up) --cursor;
  return (cursor + kSaveSlots) % kSaveSlots;
}

enum class SlotChoice { kNone, kChosen, kLeft, kQuit };

// One pass of either screen: the backdrop, the heading, the slots; the
// slot chosen with Enter, or the screen left with Esc.
SlotChoice SlotPass(bool onTitle, Panel panel, int& cursor, void (*heading)(Panel)) {
  if (PumpNested()) {
    g_loop.gameState = kStateQuit;
    return SlotChoice::kQuit;
  }
  const uint32_t t0 = platform::Ticks();
  g_textRequests.count = 0;
  ScrollMinimap();
  DrawBackdrop(onTitle);
  heading(panel);
  DrawSlots(panel, cursor);
  PollKeyEdges();
  const ScreenKeys keys = ReadScreenKeys();
  cursor = MoveCursor(cursor, keys);
  FinishScreenFrame(t0);
  if (!keys.enter && !keys.escape) return SlotChoice::kNone;
  PlayScreenSound(keys.enter ? kChoiceSound : kCursorSound);
  return keys.enter ? SlotChoice::kChosen : SlotChoice::kLeft;
}

// A whole save, or a damaged file that Enter explains; a slot whose play
// time shows as nothing at all counts as empty.
bool Loadable(int slot) {
  if (g_slotDirectory.states[slot] == SlotState::kDamaged) return true;
  const PlayTimeShown t = ShowPlayTime(g_slotDirectory.headers[slot].playTime);
  return g_slotDirectory.states[slot] == SlotState::kFilled && (t.hours || t.minutes || t.seconds);
}

void OpenSlots() {
  LoadSystemSprite(g_screens.slotRows, "NLsave.dat");
  g_input.pressed[vk::kUp] = g_input.pressed[vk::kDown] = 0;
  ReadSlotDirectory(0);
}

// On the title the heading is the title's load entry, placed by the hot
// spot of its sound entry across and its own down.
void LoadHeadingOnTitle(Panel p) {
  constexpr int kSoundEntry = 4;
  const SpriteFrameHeader across = BankFrameHeader(g_screens.entries, kSoundEntry);
  const SpriteFrameHeader down = BankFrameHeader(g_screens.entries, kLoadHeading);
  DrawBankFrame(g_screens.entries, kLoadHeading, p.x + across.hotX + 34, p.y + down.hotY - 70);
}

void LoadHeadingInPlay(Panel p) { DrawHeading(g_screens.systemRows, kLoadHeading, p); }

void SaveHeading(Panel) {
  const SpriteFrameHeader h = BankFrameHeader(g_screens.systemRows, kSaveHeading);
  DrawBankFrame(g_screens.systemRows, kSaveHeading, 330, h.hotY + 20);
}

}  // namespace

int32_t LoadScreen() {
  const bool onTitle = g_loop.gameState == kStateTitle;
  const Panel panel = onTitle ? Panel{40, 120} : Panel{216, 100};
  if (onTitle) LoadPicture("batang.pat");
  OpenSlots();
  int cursor = 0;
  int32_t result = 0;
  for (;;) {
    const SlotChoice choice = SlotPass(onTitle, panel, cursor, onTitle ? LoadHeadingOnTitle : LoadHeadingInPlay);
    if (choice == SlotChoice::kQuit) result = kStateQuit;
    if (choice == SlotChoice::kQuit || choice == SlotChoice::kLeft) break;
    // An empty slot does nothing; a damaged one says why and loads nothing;
    // either way the screen stays.
    if (choice != SlotChoice::kChosen || !Loadable(cursor)) continue;
    if (const int32_t loaded = LoadGame(cursor); loaded >= 0) {
      ResumeSounds();
      result = loaded == kStateQuit ? kStateQuit : kStatePlay;
      break;
    }
  }
  FreeSpriteBank(g_screens.slotRows);
  return result;
}

void SaveScreen() {
  OpenSlots();
  int cursor = 0;
  for (;;) {
    const SlotChoice choice = SlotPass(false, Panel{216, 100}, cursor, SaveHeading);
    if (choice == SlotChoice::kChosen) SaveGame(cursor);
    if (choice != SlotChoice::kNone) break;
  }
  FreeSpriteBank(g_screens.slotRows);
}
