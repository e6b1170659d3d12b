#include "video/display.h"

#include <cstring>

#include "platform/platform.h"
#include "video/palette.h"
#include "video/spans.h"

DisplayState g_display;

namespace {

// Room for the 16-bit movie display as well (pitch 1280).
uint8_t g_frameStorage[1280 * kScreenHeight];

}  // namespace

void RecordFrameGeometry(int bitsPerPixel) {
  FrameBuffer& f = g_display.frame;
  f.width = kScreenWidth;
  f.height = kScreenHeight;
  f.bitsPerPixel = bitsPerPixel;
  f.bytesPerPixel = bitsPerPixel / 8;
  f.rowLength = kScreenWidth * f.bytesPerPixel;
}

void SetFramePitch(int pitch) {
  FrameBuffer& f = g_display.frame;
  f.pixels = g_frameStorage;
  f.pitch = pitch;
  for (int r = 0; r < kScreenHeight; ++r) f.rowOffset[r] = r * pitch;
}

bool SetUpFullScreen(int, int, int bitsPerPixel) {
  RecordFrameGeometry(bitsPerPixel);
  SetFramePitch(kScreenWidth * g_display.frame.bytesPerPixel);
  platform::SetFullScreen(true);
  g_display.mode = kDisplayFullScreen;
  g_display.up = true;
  return true;
}

bool SetUpWindowBitmap(int, int, bool eightBit) {
  RecordFrameGeometry(eightBit ? 8 : 16);
  SetFramePitch(g_display.frame.rowLength);
  std::memset(g_frameStorage, 0, sizeof g_frameStorage);
  g_display.mode = kDisplayWindowed;
  g_display.up = true;
  return true;
}

bool SetUpDisplayDepth(int bitsPerPixel) {
  ReleaseDisplay();
  std::memset(g_frameStorage, 0, sizeof g_frameStorage);
  if (g_display.mode == kDisplayWindowed) return SetUpWindowBitmap(kScreenWidth, kScreenHeight, bitsPerPixel == 8);
  return SetUpFullScreen(kScreenWidth, kScreenHeight, bitsPerPixel);
}

void ReleaseDisplay() { g_display.up = false; }

void ResetDisplay() { g_display = DisplayState{}; }

uint8_t* AccessFrameBuffer() {
  if (!g_display.frame.pixels) SetFramePitch(g_display.frame.pitch);
  return g_display.frame.pixels;
}

void ClearFrame() {
  uint8_t* pixels = AccessFrameBuffer();
  const FrameBuffer& f = g_display.frame;
  for (int r = 0; r < kScreenHeight; ++r) std::memset(pixels + f.rowOffset[r], 0, f.rowLength);
}

void MoveOffFadeEntries() {
  uint8_t* pixels = AccessFrameBuffer();
  const FrameBuffer& f = g_display.frame;
  for (int r = 0; r < kScreenHeight; ++r) {
    uint8_t* p = pixels + f.rowOffset[r];
    for (int x = 0; x < kScreenWidth; ++x) {  // without branches, so that it vectorises
      const uint8_t v = p[x];
      p[x] = v == 0 ? 254 : v == 255 ? 240 : v;
    }
  }
}

namespace {

void ComposeLine(uint8_t* row, const Span* span) {
  int column = 0;
  for (;;) {
    if (span->length > 0 && span->source) std::memcpy(row + column, span->source, span->length);
    column += span->length;
    if (column >= kLineWidth) return;  // the last span's next is never followed
    span = span->next;
  }
}

// The picture a line shows when it is one span of the whole line.
const uint8_t* WholeLineSource(int line) {
  const Span* span = g_spans.lines[line];
  return span->length == kLineWidth ? span->source : nullptr;
}

// The lines from `first` on that carry on the picture of line `first` without a
// break in the source or in the frame: one long copy runs at twice the speed of
// as many line copies (a full-screen picture, or a map as wide as the screen).
int UnbrokenLines(int first, int end) {
  const FrameBuffer& f = g_display.frame;
  const uint8_t* source = WholeLineSource(first);
  int n = 1;
  while (first + n < end && WholeLineSource(first + n) == source + n * kLineWidth &&
         f.rowOffset[first + n] == f.rowOffset[first] + n * kLineWidth)
    ++n;
  return n;
}

}  // namespace

// Row 0 and row 479 of the frame stay black; the lines between come from the
// chains.
void ComposeFrame() {
  if (g_display.outputSuspended) return;
  uint8_t* pixels = AccessFrameBuffer();
  const FrameBuffer& f = g_display.frame;
  for (int r = 1; r < kScreenHeight - 1;) {
    if (WholeLineSource(r)) {
      const int n = UnbrokenLines(r, kScreenHeight - 1);
      std::memcpy(pixels + f.rowOffset[r], WholeLineSource(r), static_cast<size_t>(n) * kLineWidth);
      r += n;
    } else {
      ComposeLine(pixels + f.rowOffset[r], g_spans.lines[r]);
      ++r;
    }
  }
  std::memset(pixels + f.rowOffset[kScreenHeight - 1], 0, f.pitch);
  std::memset(pixels, 0, f.pitch);
  if (g_display.overlay) g_display.overlay();
}

void PresentFrame() {
  if (g_display.outputSuspended) return;
  BlitWindow();
}

void BlitWindow() {
  const FrameBuffer& f = g_display.frame;
  if (!f.pixels) return;
  if (f.bytesPerPixel == 2) platform::PresentHighColour(f.pixels, f.pitch);
  else platform::Present(f.pixels, f.pitch, g_palette.display);
}
