/*
 * Hands out spans from a pool of blocks and starts each screen line's chain with them.
 * SetBackground rewinds the pool and rebuilds every chain, so spans handed out earlier are reused
 * from then on; blocks stay allocated until ShutdownSpans.
 */
#include "sprites/spans.h"

#include "common/memory.h"
#include "map/view.h"

SpanState g_spans;
uint8_t* g_backgroundImage = nullptr;

void InitSpans() {
  for (int line = 0; line < kLines; ++line) {
    g_spans.initial[line] = {kLineWidth, nullptr, nullptr};
    g_spans.lines[line] = &g_spans.initial[line];
  }
  g_spans.count = 0;
}

void ShutdownSpans() {
  for (Span*& block : g_spans.blocks) {
    if (!block) break;
    FreeChecked(block);
  }
  g_spans.count = 0;
}

Span* AllocSpan() {
  if (g_spans.count >= kSpanBlock * kSpanBlocks) return nullptr;
  // Blocks are made in order on first use: span 1500 is entry 476 of block 1.
  int block = g_spans.count / kSpanBlock;
  if (!g_spans.blocks[block]) AllocChecked(g_spans.blocks[block], sizeof(Span) * kSpanBlock);
  return &g_spans.blocks[block][g_spans.count++ % kSpanBlock];
}

void SetBackground(const uint8_t* image, int32_t offset) {
  g_spans.count = 0;
  if (!image) return;
  const int32_t size = g_view.size;
  offset %= size;
  if (offset < 0) offset += size;
  for (int line = 0; line < kLines; ++line) {
    Span* first = AllocSpan();
    if (offset >= size) offset -= size;
    // A line crossing the image's end continues at its start: with size 1000 and offset 700, 300
    // pixels come from the tail and 340 from the front.
    if (offset > size - kLineWidth) {
      Span* rest = AllocSpan();
      int16_t head = static_cast<int16_t>(size - offset);
      *first = {head, image + offset, rest};
      *rest = {static_cast<int16_t>(kLineWidth - head), image, nullptr};
    } else {
      *first = {kLineWidth, image + offset, nullptr};
    }
    g_spans.lines[line] = first;
    offset += g_view.width;
  }
}
