/*
 * Collects lines of text during a frame and draws them in one go. Hangul formats each line into
 * the next free slot, so its arguments need not outlive the call. FlushTextRequests draws the
 * slots in the order they were added and then the message line on top.
 */
#include "text/requests.h"

#include <cstdarg>
#include <cstdio>

#include "common/fatal.h"
#include "common/format.h"
#include "common/korean.h"
#include "text/draw_text.h"
#include "text/fonts.h"

TextRequestState g_textRequests;

namespace {

constexpr int kMessageY = 45;
constexpr int kMessageX = 7;
constexpr int kMessageXBesidePanel = 50;
constexpr uint8_t kMessageColour = 255;
constexpr uint8_t kMessageShadow = 0;

// The text with a shadow one pixel to the right and one to the left.
void DrawShadowed(int x, int y, uint8_t colour, uint8_t shadow, const char* text) {
  // DrawText takes its colour from g_fonts.textColour, so each change precedes its draws; the
  // shadow goes first to stay underneath.
  g_fonts.textColour = shadow;
  DrawText(x + 1, y, text);
  DrawText(x - 1, y, text);
  g_fonts.textColour = colour;
  DrawText(x, y, text);
}

}  // namespace

void ResetTextRequests() { g_textRequests = TextRequestState{}; }

void Hangul(int x, int y, uint8_t colour, uint8_t shadow, const char* format, ...) {
  TextRequestState& q = g_textRequests;
  if (q.count >= kTextRequestCapacity)
    FatalError("%s", K("화면에 출력할 Hangul()함수를 100개 이상 사용하셨읍니다.."));
  TextRequest& r = q.requests[q.count];
  r.x = static_cast<int16_t>(x);
  r.y = static_cast<int16_t>(y);
  r.colour = colour;
  r.shadow = shadow;
  va_list args;
  va_start(args, format);
  FormatArgsTo(r.text, sizeof r.text, format, args);
  va_end(args);
  // Counted only once the slot is filled.
  ++q.count;
}

void FlushTextRequests() {
  TextRequestState& q = g_textRequests;
  for (int k = 0; k < q.count; ++k) {
    const TextRequest& r = q.requests[k];
    DrawShadowed(r.x, r.y, r.colour, r.shadow, r.text);
  }
  q.count = 0;
  MessageLine& m = q.message;
  // The timer is lowered before drawing, so 0 still shows one frame: a timer of 2 gives three
  // frames.
  if (m.timer < 0) return;
  --m.timer;
  DrawShadowed(m.inventoryPanelOpen ? kMessageXBesidePanel : kMessageX, kMessageY, kMessageColour, kMessageShadow,
               m.text);
}

// Leaves the timer alone: the line shows only while message.timer is 0 or more.
void SetMessage(const char* format, ...) {
  va_list args;
  va_start(args, format);
  FormatArgsTo(g_textRequests.message.text, sizeof g_textRequests.message.text, format, args);
  va_end(args);
}
