#pragma once
// Text requests: lines of text that any screen adds during a frame and that
// are drawn together, each with a one-pixel shadow, just before the frame is
// presented; and the message line of item pick-ups and uses.
#include <cstdint>

constexpr int kTextRequestCapacity = 50;
constexpr int kTextLineSize = 260;  // 259 characters and the terminating zero

struct TextRequest {
  int16_t x = 0;
  int16_t y = 0;
  uint8_t colour = 0;
  uint8_t shadow = 0;
  char text[kTextLineSize] = {};  // already formatted
};

struct MessageLine {
  char text[kTextLineSize] = {};
  int8_t timer = -1;  // shown while 0 or more, one less every shown frame
  uint8_t inventoryPanelOpen = 0;  // the line then starts right of the panel
};

struct TextRequestState {
  TextRequest requests[kTextRequestCapacity];
  int16_t count = 0;
  MessageLine message;
};
extern TextRequestState g_textRequests;

void ResetTextRequests();
// Queues a line for this frame; a 51st request in one frame is fatal.
void Hangul(int x, int y, uint8_t colour, uint8_t shadow, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
// Draws the queued lines and the message line, then empties the queue.
void FlushTextRequests();
void SetMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
