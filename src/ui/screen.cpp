/*
 * Gives the menu loops their common start and end: a pass reads its keys through ReadScreenKeys,
 * draws, and closes with FinishScreenFrame. The banks in g_screens are shared by the screens and
 * freed together by ResetScreens.
 */
#include "ui/screen.h"

#include "common/frame_loop.h"
#include "input/input.h"
#include "platform/vk.h"
#include "sound/sound.h"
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
  FreeSpriteBank(g_screens.soundRows);
  FreeSpriteBank(g_screens.store);
}

ScreenKeys ReadScreenKeys() {
  const uint8_t* p = g_input.pressed;
  // Filled by position, so the order must match the members of ScreenKeys.
  const ScreenKeys keys{p[vk::kUp] != 0,     p[vk::kDown] != 0, p[vk::kReturn] != 0,
                        p[vk::kEscape] != 0, p[vk::kLeft] != 0, p[vk::kRight] != 0};
  // The keys are already copied, so clearing loses none of them and one press is not answered
  // twice.
  if (keys.up || keys.down || keys.enter || keys.escape || keys.left || keys.right) ClearKeyPresses();
  if (keys.up || keys.down) PlayScreenSound(kCursorSound);
  return keys;
}

void PlayScreenSound(int effect) { PlayEffect(effect, 320, 240, 0); }

void FinishScreenFrame(uint32_t t0) {
  ComposeFrame();
  FlushTextRequests();
  PresentFrame();
  PaceFrame(t0);
}
