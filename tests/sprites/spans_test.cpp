/*
 * Tests the span chains that make up each screen line against a plain model: a list with the
 * source address of every pixel. InsertSpan changes the chain, ApplyToModel makes the same change
 * to the list, and LineSources walks the chain so that the two can be compared. SetBackground
 * rebuilds the chains and empties the pool, so a test that calls it must also start its model
 * afresh from BackgroundSources.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "fixtures.h"
#include "video/spans.h"

namespace {

using Sources = std::vector<const uint8_t*>;

// Where each pixel of the line comes from, walking the chain as compose does.
Sources LineSources(int line) {
  // Addresses are compared, not colours: sprite_ is 200 throughout, so colours could not reveal a
  // span that starts at the wrong source pixel.
  Sources out;
  const Span* s = g_spans.lines[line];
  for (;;) {
    for (int i = 0; i < s->length; ++i) out.push_back(s->source + i);
    if (out.size() >= kLineWidth) break;
    s = s->next;
  }
  EXPECT_EQ(out.size(), static_cast<size_t>(kLineWidth));
  return out;
}

// What an insert must do: every screen pixel it covers now comes from the source.
void ApplyToModel(Sources& model, int x, int length, const uint8_t* source) {
  // The source is counted from the unclipped start: with x = -5, column 0 comes from source + 5. A
  // span of no length or wholly off the line leaves the model as it was.
  for (int p = std::max(x, 0); p < std::min(x + length, kLineWidth); ++p) model[p] = source + (p - x);
}

class SpanTest : public ScreenTest {
 protected:
  Sources BackgroundSources(int line) const {
    Sources out;
    for (int x = 0; x < kLineWidth; ++x) out.push_back(image_.data() + line * 640 + x);
    return out;
  }
  // The buffer must outreach the largest offset plus length used below, which is 2999 + 5.
  std::vector<uint8_t> sprite_ = std::vector<uint8_t>(4096, 200);
};

struct InsertCase {
  const char* what;
  int x;
  int length;
};

TEST_F(SpanTest, InsertCoversExactlyItsVisiblePart) {
  const InsertCase cases[] = {
      {"inside the line", 100, 50},        {"clipped at the left", -5, 10},  {"starting at 0", 0, 10},
      {"ending exactly at the right", 630, 10}, {"crossing the right", 635, 20}, {"starting at the right", 640, 5},
      {"wholly left", -20, 10},            {"zero length", 100, 0},          {"over the whole line", -3, 700},
  };
  for (const InsertCase& c : cases) {
    SetBackground(image_.data(), 0);
    Sources model = BackgroundSources(9);
    InsertSpan(c.x, 9, static_cast<int16_t>(c.length), sprite_.data());
    ApplyToModel(model, c.x, c.length, sprite_.data());
    EXPECT_EQ(LineSources(9), model) << c.what;
  }
}

TEST_F(SpanTest, InsertAtOrLeftOfZeroBecomesTheHead) {
  InsertSpan(-5, 3, 10, sprite_.data());
  EXPECT_EQ(g_spans.lines[3]->length, 5);
  EXPECT_EQ(g_spans.lines[3]->source, sprite_.data() + 5);

  InsertSpan(0, 4, 10, sprite_.data() + 100);
  EXPECT_EQ(g_spans.lines[4]->source, sprite_.data() + 100);
  EXPECT_EQ(g_spans.lines[4]->length, 10);
}

TEST_F(SpanTest, RandomInsertsOnOneLineMatchTheModel) {
  std::mt19937 random(7);
  Sources model = BackgroundSources(200);
  for (int i = 0; i < 3000; ++i) {
    // x runs from -300 to 699 and length from 0 to 299, so clipped, empty and wholly hidden spans
    // all can occur. The fixed seed repeats the same sequence on each run.
    int x = static_cast<int>(random() % 1000) - 300;
    int length = static_cast<int>(random() % 300);
    const uint8_t* source = sprite_.data() + random() % 1000;
    // Now and then exactly over the boundary of an earlier span.
    if (i % 5 == 0) x = (i * 13) % 600;
    InsertSpan(x, 200, static_cast<int16_t>(length), source);
    ApplyToModel(model, x, length, source);
    ASSERT_EQ(LineSources(200), model) << "after insert " << i << " at " << x << " of " << length;
    // Starting over returns the spans to the pool. A full pool would skip inserts that the model
    // still applies, and the two would part.
    if (i % 400 == 399) {
      SetBackground(image_.data(), 0);
      model = BackgroundSources(200);
    }
  }
}

TEST_F(SpanTest, LinesOffTheScreenAreIgnored) {
  int before = g_spans.pool.count;
  InsertSpan(10, 480, 10, sprite_.data());
  InsertSpan(10, -1, 10, sprite_.data());
  EXPECT_EQ(g_spans.pool.count, before);
}

TEST_F(SpanTest, BackgroundWrapsPastThePictureEnd) {
  const int size = 640 * 480;
  SetBackground(image_.data(), 479 * 640 + 100);
  const Span* first = g_spans.lines[0];
  EXPECT_EQ(first->length, 540);
  EXPECT_EQ(first->source, image_.data() + 479 * 640 + 100);
  EXPECT_EQ(first->next->length, 100);
  EXPECT_EQ(first->next->source, image_.data());
  EXPECT_EQ(g_spans.lines[1]->source, image_.data() + 100);
  EXPECT_EQ(g_spans.lines[1]->length, 640);

  // An offset beyond the picture is reduced first.
  SetBackground(image_.data(), size + 640 * 3);
  EXPECT_EQ(LineSources(0), BackgroundSources(3));
}

TEST_F(SpanTest, NullBackgroundOnlyRecyclesThePool) {
  InsertSpan(10, 5, 10, sprite_.data());
  Span* head = g_spans.lines[5];
  SetBackground(nullptr, 0);
  // The line heads still point at spans the pool now counts as free, so a real background has to
  // be set before the lines are used again.
  EXPECT_EQ(g_spans.pool.count, 0);
  EXPECT_EQ(g_spans.lines[5], head);
}

TEST_F(SpanTest, AFullPoolSkipsInsertsAndKeepsEveryLineWhole) {
  std::vector<Sources> models;
  for (int line = 0; line < kLines; ++line) models.push_back(BackgroundSources(line));
  int applied = 0;
  for (int i = 0; i < 40000; ++i) {
    // x stays within 1 to 600, so a span of 5 never touches either edge. It can then split one
    // span in two, which takes two new ones: itself and the remainder on its right.
    int line = i % kLines, x = 1 + (i * 37) % 600;
    const uint8_t* source = sprite_.data() + i % 3000;
    // This must be read before the insert changes the count. With fewer than two spans left, the
    // insert must leave its line untouched.
    bool fits = g_spans.pool.count + 2 <= kPoolSpans;
    InsertSpan(x, line, 5, source);
    if (fits) {
      ApplyToModel(models[line], x, 5, source);
      ++applied;
    }
    ASSERT_LE(g_spans.pool.count, kPoolSpans);
  }
  // Proves that the pool did fill up, without which the skipping would go untested.
  EXPECT_LT(applied, 40000);
  for (int line = 0; line < kLines; ++line) ASSERT_EQ(LineSources(line), models[line]) << "line " << line;
}

}  // namespace
