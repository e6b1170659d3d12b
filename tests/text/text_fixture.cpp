/*
 * Gives the text tests a known starting state and lets them read what was drawn back off the frame
 * buffer. TextTest::SetUp starts a headless backend, clears input, queued requests, dialogue and
 * script variables, then installs solid glyphs and fills the frame with kPaper; TearDown drops the
 * backend and the fatal-error mode again. The pixel helpers find rows through the frame's
 * rowOffset table and do not check coordinates, so callers must stay on the screen.
 */
#include "tests/text/text_fixture.h"

#include <algorithm>
#include <cstring>

#include "common/fatal.h"
#include "common/korean.h"
#include "common/variables.h"
#include "input/input.h"
#include "platform/platform.h"
#include "text/dialogue.h"
#include "text/fonts.h"
#include "text/requests.h"
#include "video/display.h"

std::string Ks(const char* utf8) { return Utf8ToCp949(utf8); }

void UseBlockFonts() {
  // The reset comes first, because it would otherwise undo the solid glyphs.
  ResetFonts();
  std::memset(&g_fonts.hangul.initial, 0xFF, sizeof g_fonts.hangul.initial);
  std::memset(g_fonts.ascii, 0xFF, sizeof g_fonts.ascii);
}

void FillFrame(uint8_t colour) {
  uint8_t* pixels = AccessFrameBuffer();
  for (int y = 0; y < kScreenHeight; ++y) std::memset(pixels + g_display.frame.rowOffset[y], colour, kScreenWidth);
}

uint8_t PixelAt(int x, int y) { return AccessFrameBuffer()[g_display.frame.rowOffset[y] + x]; }

Box InkBox(uint8_t colour) {
  // Starts inside out: if no pixel matches, right stays -1, below left, and Empty() is true.
  Box b{kScreenWidth, kScreenHeight, -1, -1};
  for (int y = 0; y < kScreenHeight; ++y)
    for (int x = 0; x < kScreenWidth; ++x)
      if (PixelAt(x, y) == colour) {
        b.left = std::min(b.left, x);
        b.top = std::min(b.top, y);
        b.right = std::max(b.right, x);
        b.bottom = std::max(b.bottom, y);
      }
  return b;
}

std::string RowInk(int y, uint8_t colour, int x0, int x1) {
  std::string s;
  for (int x = x0; x <= x1; ++x) s += PixelAt(x, y) == colour ? '#' : '.';
  return s;
}

void TextTest::SetUp() {
  ThrowOnFatal(true);
  platform::UseBackend(platform::MakeHeadlessBackend({}));
  ResetInput();
  ResetTextRequests();
  ResetDialogue();
  ClearScriptVariables();
  UseBlockFonts();
  FillFrame(kPaper);
}

void TextTest::TearDown() {
  platform::ReleaseAllKeys();
  ResetInput();
  platform::DropBackend();
  ThrowOnFatal(false);
}
