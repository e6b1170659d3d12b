#include "ui/title.h"
// Until the title menu exists, the title shows its backdrop (loaded by the
// logo step): Enter starts a new game, Escape leaves the game.

#include "common/frame_loop.h"
#include "input/input.h"
#include "platform/platform.h"
#include "platform/vk.h"
#include "video/display.h"
#include "video/spans.h"

int32_t TitleScreen() {
  ClearKeyPresses();
  for (;;) {
    if (PumpNested()) return kStateQuit;
    uint32_t t0 = platform::Ticks();
    PollKeyEdges();
    if (g_input.pressed[vk::kReturn] || g_input.pressed[vk::kEscape]) {
      const int32_t next = g_input.pressed[vk::kReturn] ? kStateNewGame : kStateQuit;
      ClearKeyPresses();
      return next;
    }
    SetBackground(g_backgroundImage, 0);
    ComposeFrame();
    PresentFrame();
    PaceFrame(t0);
  }
}
