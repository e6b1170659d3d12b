/*
 * Runs the title: loads its pictures, starts the music and loops over the entries until one leads
 * to another game state. RunTitle moves the cursor and draws, and Choose turns Enter into the next
 * state or 0, which keeps the loop going. The load and sound screens run inside Choose and read
 * the game state to tell that they stand on the title, so it must be kStateTitle before they open.
 */
#include "ui/title.h"

#include "common/frame_loop.h"
#include "input/input.h"
#include "map/view.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "sound/sound.h"
#include "ui/screen.h"
#include "ui/slot_screens.h"
#include "ui/sound_options.h"
#include "video/display.h"
#include "video/spans.h"

namespace {

// Entry rows by cursor value; 3 is never the cursor (Up and Down pass over
// it), and the quit entry stands apart below the others.
enum Entry { kNewGame, kLoad, kSound, kNone, kQuit };
constexpr int kEntryFrames[] = {0, 2, 4, 6, 8};  // the normal frame; lit is the next
// The zero for kNone only fills its place, as DrawEntries leaves that entry out.
constexpr int kEntryY[] = {0, 50, 100, 0, 170};
constexpr int kLitShift = 3;

int MoveCursor(int cursor, const ScreenKeys& keys) {
  // Up from quit (4) reaches 3 and goes on to sound (2); Down from sound goes on to quit. The ends
  // don't wrap.
  if (keys.up && --cursor == kNone) cursor = kSound;
  if (keys.down && ++cursor == kNone) cursor = kQuit;
  return cursor < kNewGame ? kNewGame : cursor > kQuit ? kQuit : cursor;
}

struct Origin {
  int x, y;
};

// The entries are placed from the hot spot of the new game picture, so they all shift together
// with it.
Origin EntryOrigin() {
  const SpriteFrameHeader h = BankFrameHeader(g_screens.entries, kEntryFrames[kNewGame]);
  return {220 + h.hotX, 100 + h.hotY};
}

void DrawEntries(Origin o, int cursor) {
  for (int e : {kNewGame, kLoad, kSound, kQuit}) {
    const bool lit = e == cursor;
    // The lit entry stands 3 pixels further right.
    DrawBankFrame(g_screens.entries, kEntryFrames[e] + (lit ? 1 : 0), o.x - 70 + (lit ? kLitShift : 0), o.y + kEntryY[e]);
  }
}

void ShowBlankFrames() {
  for (int page = 0; page < 2; ++page) {
    ClearFrame();
    PresentFrame();
  }
}

// What Enter on an entry leads to; 0 stays on the title.
int32_t Choose(int cursor) {
  switch (cursor) {
    case kNewGame:
      return kStateNewGame;
    case kLoad:
      // Leaving the load screen without a game gives 0, unless a quit message came meanwhile.
      return LoadScreen() == kStatePlay ? kStatePlay : g_loop.gameState == kStateQuit ? kStateQuit : 0;
    case kQuit:
      ShowBlankFrames();
      return kStateQuit;
    case kSound:
      SoundOptions();
      return g_loop.gameState == kStateQuit ? kStateQuit : 0;
    default:
      return 0;
  }
}

int32_t RunTitle() {
  int cursor = kNewGame;
  for (;;) {
    if (PumpNested()) return kStateQuit;
    const uint32_t t0 = platform::Ticks();
    SetBackground(g_backgroundImage, 0);
    DrawBankFrame(g_screens.title, 0, 0, 0);
    DrawBankFrame(g_screens.title, 1, 30, 30);
    PollKeyEdges();
    const ScreenKeys keys = ReadScreenKeys();
    cursor = MoveCursor(cursor, keys);
    DrawEntries(EntryOrigin(), cursor);
    FinishScreenFrame(t0);
    // Comes after drawing, so the quit entry lights up on the next pass. Esc alone doesn't quit,
    // but Esc and Enter in one pass do.
    if (keys.escape) cursor = kQuit;
    if (!keys.enter) continue;
    PlayScreenSound(kChoiceSound);
    if (const int32_t next = Choose(cursor); next != 0) return next;
    g_loop.gameState = kStateTitle;  // back from the load screen
  }
}

}  // namespace

int32_t TitleScreen() {
  LoadSystemSprite(g_screens.title, "Ntitle.dat");
  LoadSystemSprite(g_screens.entries, "start.dat");
  LoadSystemSprite(g_screens.characters, "char.dat");
  g_view.cameraX = g_view.cameraY = 0;
  // Drops presses left from before, so that an old Enter can't choose an entry at once.
  for (int key : {vk::kReturn, vk::kLeft, vk::kRight, vk::kUp, vk::kDown}) g_input.pressed[key] = 0;
  PlaySoundFolderMusic(kDayMusic);
  g_loop.gameState = kStateTitle;
  const int32_t next = RunTitle();
  // The entries bank must last until RunTitle returns, since the load and sound screens draw their
  // headings from it.
  FreeSpriteBank(g_screens.title);
  FreeSpriteBank(g_screens.entries);
  return next;
}
