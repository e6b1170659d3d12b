#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/platform.h"
#include "video/display.h"
#include "video/spans.h"

class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDisplay();
    SetUpWindowBitmap(640, 480, true);
    InitSpans();
    image_.assign(640 * 480, 0);
    for (size_t i = 0; i < image_.size(); ++i) image_[i] = static_cast<uint8_t>(1 + i % 200);
  }
  void TearDown() override { ShutdownSpans(); }
  uint8_t Pixel(int x, int y) const { return g_display.frame.pixels[g_display.frame.rowOffset[y] + x]; }
  std::vector<uint8_t> image_;
};

TEST_F(DisplayTest, ComposeCopiesLinesAndBlanksTheFirstAndLast) {
  SetBackground(image_.data(), 0);
  ComposeFrame();
  EXPECT_EQ(Pixel(10, 5), image_[5 * 640 + 10]);
  EXPECT_EQ(Pixel(639, 478), image_[478 * 640 + 639]);
  for (int x = 0; x < 640; ++x) {
    EXPECT_EQ(Pixel(x, 0), 0);
    EXPECT_EQ(Pixel(x, 479), 0);
  }
}

TEST_F(DisplayTest, ComposeStopsWhenTheLineIsFull) {
  // A line of a zero-length span and two halves; the last span's next is
  // garbage and must never be followed.
  uint8_t left[320], right[320];
  std::memset(left, 7, sizeof left);
  std::memset(right, 9, sizeof right);
  Span spans[3];
  spans[0] = {0, nullptr, &spans[1]};
  spans[1] = {320, left, &spans[2]};
  spans[2] = {320, right, reinterpret_cast<Span*>(0x1)};
  SetBackground(image_.data(), 0);
  g_spans.lines[3] = &spans[0];
  ComposeFrame();
  EXPECT_EQ(Pixel(0, 3), 7);
  EXPECT_EQ(Pixel(319, 3), 7);
  EXPECT_EQ(Pixel(320, 3), 9);
}

TEST_F(DisplayTest, SuspendedOutputTouchesNothing) {
  platform::UseBackend(platform::MakeHeadlessBackend({}));
  SetBackground(image_.data(), 0);
  ClearFrame();
  g_display.outputSuspended = 1;
  int shown = platform::FramesShown();
  ComposeFrame();
  PresentFrame();
  EXPECT_EQ(Pixel(10, 10), 0);
  EXPECT_EQ(platform::FramesShown(), shown);
  g_display.outputSuspended = 0;
  PresentFrame();
  EXPECT_EQ(platform::FramesShown(), shown + 1);
  platform::DropBackend();
}

TEST_F(DisplayTest, BackgroundWrapsPastTheEndOfTheImage) {
  // One row and 100 pixels down: line 478 starts 540 pixels before the end
  // of the image and wraps to its start; line 479 starts over from the top.
  SetBackground(image_.data(), 640 + 100);
  const Span* wrapped = g_spans.lines[478];
  EXPECT_EQ(wrapped->length, 540);
  EXPECT_EQ(wrapped->source, image_.data() + 640 * 479 + 100);
  EXPECT_EQ(wrapped->next->length, 100);
  EXPECT_EQ(wrapped->next->source, image_.data());
  EXPECT_EQ(g_spans.lines[479]->length, 640);
  EXPECT_EQ(g_spans.lines[479]->source, image_.data() + 100);
}

// Whole lines that follow on in the source are copied together; every break
// in that (a cut line, a line of another picture, a line with no picture, a
// wrap, a frame with a wider pitch) must still come out line by line.
TEST_F(DisplayTest, LinesCopiedTogetherStopAtEveryBreak) {
  std::vector<uint8_t> other(640, 33);
  const uint8_t sprite[5] = {90, 91, 92, 93, 94};
  struct Case {
    const char* name;
    int pitch;
    int offset;
    void (*cut)(const uint8_t* other, const uint8_t* sprite);
  };
  const Case cases[] = {
      {"one picture", 640, 0, [](const uint8_t*, const uint8_t*) {}},
      {"cut lines", 640, 0,
       [](const uint8_t*, const uint8_t* sprite) {
         InsertSpan(100, 1, 5, sprite);
         InsertSpan(0, 200, 5, sprite);
         InsertSpan(635, 477, 5, sprite);
       }},
      {"other pictures", 640, 0,
       [](const uint8_t* other, const uint8_t*) {
         g_spans.lines[50]->source = other;
         g_spans.lines[51]->source = nullptr;
       }},
      {"a wrap", 640, 640 * 400 + 3, [](const uint8_t*, const uint8_t*) {}},
      {"a wider pitch", 1280, 0, [](const uint8_t*, const uint8_t*) {}},
  };
  for (const Case& c : cases) {
    SetFramePitch(c.pitch);
    std::memset(g_display.frame.pixels, 0xEE, static_cast<size_t>(c.pitch) * 480);
    SetBackground(image_.data(), c.offset);
    c.cut(other.data(), sprite);
    ComposeFrame();
    for (int y = 1; y < 479; ++y) {
      int x = 0;
      for (const Span* s = g_spans.lines[y]; x < 640; s = s->next)
        for (int i = 0; i < s->length; ++i, ++x)
          ASSERT_EQ(Pixel(x, y), s->source ? s->source[i] : 0xEE) << c.name << ": " << x << ", " << y;
    }
    EXPECT_EQ(Pixel(0, 0), 0) << c.name;
    EXPECT_EQ(Pixel(639, 479), 0) << c.name;
  }
  SetFramePitch(640);
}

// A picture freed while the last frame's chains still draw it (a fade
// composes them again) is let go first: what it drew stays on screen, the
// rest of the frame composes as before, and the freed bytes are never read.
TEST_F(DisplayTest, AForgottenPictureLeavesItsPixelsAndIsNotRead) {
  std::vector<uint8_t> face(40, 77);
  SetBackground(image_.data(), 0);
  InsertSpan(100, 50, 40, face.data());
  ComposeFrame();
  ASSERT_EQ(Pixel(120, 50), 77);
  ForgetSpanSources(face.data(), face.data() + face.size());
  face.assign(face.size(), 5);  // as if the block now held something else
  ComposeFrame();               // the same chains again, as a fade composes them
  EXPECT_EQ(Pixel(100, 50), 77);
  EXPECT_EQ(Pixel(139, 50), 77);
  EXPECT_EQ(Pixel(99, 50), image_[50 * 640 + 99]);
  EXPECT_EQ(Pixel(140, 50), image_[50 * 640 + 140]);
}
