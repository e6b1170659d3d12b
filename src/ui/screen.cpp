#include "ui/screen.h"

#include "common/frame_loop.h"
#include "input/input.h"
#include "platform/vk.h"
#include "text/requests.h"
#include "video/display.h"
#include "video/spans.h"

ScreenBanks g_screens;

void ResetScreens() {
  FreeSpriteBank(g_screens.title);
  FreeSpriteBank(g_screens.entries);
  FreeSpriteBank(g_screens.characters);
  FreeSpriteBank(g_screens.systemRows);
  FreeSpriteBank(g_screens.slotRows);
}

ScreenKeys ReadScreenKeys() {
  const uint8_t* p = g_input.pressed;
  const ScreenKeys keys{p[vk::kUp] != 0, p[vk::kDown] != 0, p[vk::kReturn] != 0, p[vk::kEscape] != 0};
  if (keys.up || keys.down || keys.enter || keys.escape) ClearKeyPresses();
  return keys;
}

void FinishScreenFrame(uint32_t t0) {
  ComposeFrame();
  FlushTextRequests();
  PresentFrame();
  PaceFrame(t0);
}
