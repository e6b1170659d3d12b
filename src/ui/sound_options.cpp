#include "ui/sound_options.h"

#include <algorithm>

#include "common/frame_loop.h"
#include "input/input.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "sound/sound.h"
#include "sprites/picture.h"
#include "ui/screen.h"
#include "ui/status_panel.h"
#include "video/spans.h"

namespace {

enum Row { kMusic, kEffects, kRows };
constexpr int kLitFrame = 2;          // the rows' lit frames follow their normal ones
constexpr int kTickFrame = 12;        // of "NMenu.dat"
constexpr int kTitleHeading = 4;      // the title's sound entry
constexpr int kPlayHeading = 6;       // the system menu's sound row
constexpr int kConfirmSound = 6;

struct Origin {
  int x, y;
};

int& Volume(int row) { return row == kMusic ? g_sound.musicVolume : g_sound.effectVolume; }

void Draw(bool onTitle, Origin o, int row) {
  if (onTitle) SetBackground(g_backgroundImage, 0);
  else DrawWorldWithPanel();
  const SpriteBank& headings = onTitle ? g_screens.entries : g_screens.systemRows;
  const int heading = onTitle ? kTitleHeading : kPlayHeading;
  // In play the rows start at y = 100: the heading goes above them, where
  // the load and save screens have theirs, instead of behind them at 120.
  DrawBankFrame(headings, heading, o.x + BankFrameHeader(headings, heading).hotX, onTitle ? 120 : o.y - 70);
  for (int r = 0; r < kRows; ++r) DrawBankFrame(g_screens.soundRows, r, o.x, o.y + 50 * r);
  DrawBankFrame(g_screens.soundRows, kLitFrame + row, o.x, o.y + 50 * row);
  for (int r = 0; r < kRows; ++r)
    for (int i = 0; i < Volume(r); ++i) DrawBankFrame(g_sprites.menu, kTickFrame, o.x + 25 + 9 * i, o.y + 23 + 50 * r);
}

// A step of the selected slider, heard even where it stops.
void Step(int row, int by) {
  int& volume = Volume(row);
  volume = std::clamp(volume + by, 0, kFullVolume);
  ApplyVolumes();
  PlayScreenSound(kConfirmSound);
}

}  // namespace

void SoundOptions() {
  const bool onTitle = g_loop.gameState == kStateTitle;
  const Origin origin = onTitle ? Origin{30, 200} : Origin{216, 100};
  LoadSystemSprite(g_screens.soundRows, "nsound.dat");
  if (onTitle) LoadPicture("batang.pat");
  g_input.pressed[vk::kUp] = g_input.pressed[vk::kDown] = 0;
  int row = kMusic;
  for (;;) {
    if (PumpNested()) {
      g_loop.gameState = kStateQuit;
      break;
    }
    const uint32_t t0 = platform::Ticks();
    Draw(onTitle, origin, row);
    PollKeyEdges();
    const ScreenKeys keys = ReadScreenKeys();
    row = std::clamp(row + keys.down - keys.up, 0, kRows - 1);
    if (keys.right) Step(row, 1);
    if (keys.left) Step(row, -1);
    FinishScreenFrame(t0);
    if (keys.escape || keys.enter) break;
  }
  FreeSpriteBank(g_screens.soundRows);
}
