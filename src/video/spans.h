#pragma once
// The span compositor: every screen line is a chain of spans pointing at
// pixels that already exist (the background image, loaded sprite frames).
// Drawing cuts spans into the chains; only the compose step copies bytes.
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
constexpr int kPoolSpans = kSpanBlock * kSpanBlocks;
constexpr int kBackgroundImageSize = 4000000;
constexpr int kFrameLastLine = 479;  // frame drawers stop above this line
constexpr int kViewBottom = 420;     // the lines below belong to the status panel
constexpr int kTileSide = 20;

// Head of each line's chain.
using ScanlineTable = Span* [kLines];

// Blocks of 1024 spans, made when first needed and kept; the count recycles
// every frame. A frame that needs more than the pool holds loses the spans
// that do not fit: those inserts are skipped, the chains stay whole.
struct SpanPool {
  Span* blocks[kSpanBlocks] = {};
  int32_t count = 0;
};

struct SpanState {
  ScanlineTable lines = {};
  SpanPool pool;
  Span initial[kLines] = {};  // one source-less span per line before the first background
};
extern SpanState g_spans;

// The picture the map view and the full-screen pictures live in.
extern uint8_t* g_backgroundImage;

void InitSpans();
// Spans whose pixels lie in [begin, end) stop copying: a picture freed while
// the last frame's chains still point into it (a fade composes them again)
// leaves its pixels on screen as they were and is never read.
void ForgetSpanSources(const uint8_t* begin, const uint8_t* end);
// Frees the pool and the background image.
void ShutdownSpans();
// The next span of the pool, or null once the pool's 65,536 spans are used.
Span* AllocSpan();
// Recycles the pool and makes every line one span (two where it wraps) of
// the image at `offset`, advancing one stride per line; a null image only
// recycles the pool.
void SetBackground(const uint8_t* image, int32_t offset, int32_t width = kLineWidth, int32_t height = kLines);
// Cuts [x, x + length) of the line out of its chain and puts a span of
// `source` in its place, clipped to the screen.
void InsertSpan(int x, int line, int16_t length, const uint8_t* source);
