/*
 * Keeps, for each screen line, a chain of spans whose lengths add up to the line width.
 * SetBackground starts a frame by recycling the pool and rebuilding the chains, then InsertSpan
 * cuts sprites into them, later ones covering earlier ones. Spans come from a shared pool and are
 * not returned singly. They point at pixels owned elsewhere, so those must outlive the chains or
 * be dropped with ForgetSpanSources.
 */
#include "video/spans.h"

#include <functional>

#include "common/files.h"

SpanState g_spans;
uint8_t* g_backgroundImage = nullptr;

namespace {

void UseInitialChains() {
  for (int line = 0; line < kLines; ++line) {
    g_spans.initial[line] = {kLineWidth, nullptr, nullptr};
    g_spans.lines[line] = &g_spans.initial[line];
  }
}

}  // namespace

void InitSpans() {
  UseInitialChains();
  g_spans.pool.count = 0;
}

void ForgetSpanSources(const uint8_t* begin, const uint8_t* end) {
  const auto inside = [&](const uint8_t* p) {
    // Sources may lie in unrelated buffers, where a plain < on pointers has no specified result;
    // std::less orders them all.
    return std::less_equal<>()(begin, p) && std::less<>()(p, end);
  };
  for (int line = 0; line < kLines; ++line) {
    int column = 0;
    for (Span* span = g_spans.lines[line]; span; span = span->next) {
      if (span->source && inside(span->source)) span->source = nullptr;
      column += span->length;
      if (column >= kLineWidth) break;  // the last span's next is never followed
    }
  }
}

void ShutdownSpans() {
  for (Span*& block : g_spans.pool.blocks) {
    if (!block) break;
    FreeChecked(block);
  }
  FreeChecked(g_backgroundImage);
  g_spans.pool.count = 0;
  UseInitialChains();  // nothing may point into the freed blocks
}

Span* AllocSpan() {
  SpanPool& pool = g_spans.pool;
  if (pool.count >= kPoolSpans) return nullptr;
  int block = pool.count / kSpanBlock;
  if (!pool.blocks[block]) AllocChecked(pool.blocks[block], sizeof(Span) * kSpanBlock);
  // The span still holds old contents, so callers set every field. A count of 1500 gives block 1,
  // place 476.
  return &pool.blocks[block][pool.count++ % kSpanBlock];
}

void SetBackground(const uint8_t* image, int32_t offset, int32_t width, int32_t height) {
  g_spans.pool.count = 0;
  if (!image) return;
  const int32_t size = width * height;
  offset %= size;
  if (offset < 0) offset += size;
  for (int line = 0; line < kLines; ++line) {
    Span* first = AllocSpan();
    if (offset >= size) offset -= size;
    // The line runs past the image's end and wraps: with 307200 pixels and offset 306900, head is
    // 300 and the other 340 come from the start.
    if (offset > size - kLineWidth) {
      Span* rest = AllocSpan();
      int16_t head = static_cast<int16_t>(size - offset);
      *first = {head, image + offset, rest};
      *rest = {static_cast<int16_t>(kLineWidth - head), image, nullptr};
    } else {
      *first = {kLineWidth, image + offset, nullptr};
    }
    g_spans.lines[line] = first;
    offset += width;
  }
}

void InsertSpan(int x, int line, int16_t length16, const uint8_t* source) {
  int length = length16;
  if (line < 0 || line >= kLines || length <= 0) return;
  bool newHead = false;
  if (x <= 0) {
    // With x = -10 and length 30, the source skips 10 pixels and 20 remain.
    source -= x;
    length += x;
    x = 0;
    newHead = true;
    if (length <= 0) return;  // wholly left of the screen
  }
  if (x >= kLineWidth) return;
  if (x + length >= kLineWidth) length = kLineWidth - x;
  const int end = x + length;

  // Both spans are taken before the chain changes, so a full pool leaves
  // the line as it was.
  Span* q = AllocSpan();
  Span* s = end < kLineWidth ? AllocSpan() : nullptr;
  if (!q || (end < kLineWidth && !s)) return;

  Span* p = g_spans.lines[line];
  int sum = p->length;
  while (sum < x) {
    p = p->next;
    sum += p->length;
  }
  *q = {static_cast<int16_t>(length), source, nullptr};
  // What p keeps left of x. In a single span of 640, x = 100 and length 50 give keep = 100, and s
  // gets 490 pixels from source + 150.
  const int keep = p->length - (sum - x);
  if (end >= kLineWidth) {
    p->length = static_cast<int16_t>(keep);
    p->next = q;
  } else {
    Span* r = p;
    while (sum <= end) {
      p = p->next;
      sum += p->length;
    }
    // The right remainder is worked out before r is shortened, because p and r may be the same
    // span.
    s->length = static_cast<int16_t>(sum - end);
    s->source = p->source ? p->source + p->length - s->length : nullptr;
    s->next = p->next;
    r->length = static_cast<int16_t>(keep);
    r->next = q;
    q->next = s;
  }
  // At x = 0 the old head keeps 0 pixels, so the line starts directly at q.
  if (newHead) g_spans.lines[line] = q;
}
