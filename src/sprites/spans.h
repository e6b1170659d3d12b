#pragma once
// The span compositor: every screen line is a chain of spans pointing at
// pixels that already exist (the background image, loaded sprite frames).
// Only the compose step copies bytes.
#include <cstdint>

struct Span {
  int16_t length;          // pixels contributed to the line (0 allowed)
  const uint8_t* source;   // first source pixel
  Span* next;              // the next span to the right; never read past the line's end
};

constexpr int kLines = 480;
constexpr int kLineWidth = 640;
constexpr int kSpanBlock = 1024;
constexpr int kSpanBlocks = 64;
constexpr int kBackgroundImageSize = 4000000;

struct SpanState {
  Span* lines[kLines] = {};        // the ScanlineTable: head of each line's chain
  Span* blocks[kSpanBlocks] = {};  // the SpanPool: blocks of 1024 spans, kept once made
  int count = 0;                   // spans handed out this frame
  Span initial[kLines] = {};       // one source-less span per line before the first background
};
extern SpanState g_spans;

// The picture the map view and the full-screen pictures live in.
extern uint8_t* g_backgroundImage;

void InitSpans();
void ShutdownSpans();
// The next span of the pool, or null once the pool's 65,536 spans are used.
Span* AllocSpan();
// Recycles the pool and makes every line one span (two where it wraps) of
// the image at `offset`, advancing one stride per line; a null image only
// recycles the pool.
void SetBackground(const uint8_t* image, int32_t offset);
